#include "aip/PersistentRecognition.h"

#include "aip/PersistentArray.h"
#include "aip/PersistentArtboardPoint.h"
#include "aip/PersistentArtboardRect.h"
#include "aip/PersistentColor.h"
#include "aip/PersistentDictionary.h"
#include "aip/PersistentMatrix.h"
#include "aip/PersistentPoint.h"
#include "aip/PersistentRect.h"
#include "aip/PersistentSize.h"
#include "orv_plat/Sources/PersistentNumber.h"

namespace orv
{
namespace aip
{

namespace
{

// The typed layouts in the order in which they are tried; the first match decides. The
// order is part of the file format: it settles objects that hold the names of two layouts.
// The art colour belongs between the artboard rectangle and the colour, the font between
// the colour and the matrix; each goes in as one more row once its view exists.
plat::PersistentData* newTypedValue(json::Node* node)
{
    if (PersistentArtboardPoint::validArtboardPointNode(node))
        return new PersistentArtboardPoint(node);
    if (PersistentArtboardRect::validArtboardRectNode(node))
        return new PersistentArtboardRect(node);
    if (PersistentColor::validColorNode(node))
        return new PersistentColor(node);
    if (PersistentMatrix::validMatrixNode(node))
        return new PersistentMatrix(node);
    if (PersistentPoint::validPointNode(node))
        return new PersistentPoint(node);
    if (PersistentRect::validRectNode(node))
        return new PersistentRect(node);
    if (PersistentSize::validSizeNode(node))
        return new PersistentSize(node);
    return nullptr;
}

} // namespace

plat::PersistentData* __newTypedPersistentData(json::Node* node)
{
    if (node == nullptr)
        return nullptr;
    switch (node->nodeType())
    {
    case json::Node::ArrayType:
        return new PersistentArray(node);
    case json::Node::ObjectType:
        if (plat::PersistentData* value = newTypedValue(node))
            return value;
        return new PersistentDictionary(node);
    default:
        // Scalars and the JSON null are the plain layer's to view.
        return plat::__newPersistentDataForNode(node);
    }
}

bool __nodeHoldsMembers(json::Node* node, std::initializer_list<const char*> names)
{
    if (node == nullptr || node->nodeType() != json::Node::ObjectType)
        return false;
    for (const char* name : names)
    {
        json::Node* member = node->member(name);
        if (member == nullptr)
            return false;
        member->release();
    }
    return true;
}

double __numberMemberOr(const plat::PersistentNumber* member, double fallback)
{
    return member != nullptr ? member->doubleValue() : fallback;
}

bool __setNumberMember(plat::PersistentNumber* member, double value)
{
    return member != nullptr && member->setDoubleValue(value);
}

} // namespace aip
} // namespace orv
