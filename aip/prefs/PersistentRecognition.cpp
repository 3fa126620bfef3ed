/*
 * Maps a JSON node to the view class that will stand for it, and supplies the small helpers the
 * typed views share. layoutOf holds the single ordering of shape tests. Both newObjectView and
 * __typedPersistentDataType rely on it, so a reported type code matches the view that would be
 * made. __newTypedPersistentData dispatches on JSON kind first: arrays and objects go to host-side
 * classes, and everything else goes to the platform factory.
 */
#include "aip/prefs/PersistentRecognition.h"

#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentArtColor.h"
#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentMatrix.h"
#include "aip/prefs/PersistentPoint.h"
#include "aip/prefs/PersistentRect.h"
#include "aip/prefs/PersistentSize.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "json/NodeRef.h"

namespace orv
{
namespace aip
{

namespace
{

// The typed layouts in the order in which they are tried; the first match decides. The
// order is part of the file format: it settles objects that hold the names of two layouts.
plat::PersistentData::Type layoutOf(json::Node* node)
{
    // Each test is only a name check through __nodeHoldsMembers. Both callers reach here only with
    // object nodes.
    if (PersistentArtboardPoint::validArtboardPointNode(node))
        return plat::PersistentData::ArtboardPointType;
    if (PersistentArtboardRect::validArtboardRectNode(node))
        return plat::PersistentData::ArtboardRectType;
    if (PersistentArtColor::validArtColorNode(node))
        return plat::PersistentData::ArtColorType;
    if (PersistentColor::validColorNode(node))
        return plat::PersistentData::ColorType;
    // Font is tried before rectangle, so an object holding "__face", "__origin" and "__size"
    // becomes a font although it also has a rectangle's names.
    if (PersistentFont::validFontNode(node))
        return plat::PersistentData::FontType;
    if (PersistentMatrix::validMatrixNode(node))
        return plat::PersistentData::MatrixType;
    if (PersistentPoint::validPointNode(node))
        return plat::PersistentData::PointType;
    if (PersistentRect::validRectNode(node))
        return plat::PersistentData::RectType;
    if (PersistentSize::validSizeNode(node))
        return plat::PersistentData::SizeType;
    // An object matching no layout, the empty object {} included, is viewed as a host dictionary.
    return plat::PersistentData::DictionaryType;
}

plat::PersistentData* newObjectView(json::Node* node)
{
    // The cases must stay in step with layoutOf's results; a type code with no case here would
    // fall to the dictionary view.
    switch (layoutOf(node))
    {
    case plat::PersistentData::ArtboardPointType:
        return new PersistentArtboardPoint(node);
    case plat::PersistentData::ArtboardRectType:
        return new PersistentArtboardRect(node);
    case plat::PersistentData::ArtColorType:
        return new PersistentArtColor(node);
    case plat::PersistentData::ColorType:
        return new PersistentColor(node);
    case plat::PersistentData::FontType:
        return new PersistentFont(node);
    case plat::PersistentData::MatrixType:
        return new PersistentMatrix(node);
    case plat::PersistentData::PointType:
        return new PersistentPoint(node);
    case plat::PersistentData::RectType:
        return new PersistentRect(node);
    case plat::PersistentData::SizeType:
        return new PersistentSize(node);
    default:
        return new PersistentDictionary(node);
    }
}

} // namespace

plat::PersistentData* __newTypedPersistentData(json::Node* node)
{
    // With no node there is no reference to take over, so no view is made.
    if (node == nullptr)
        return nullptr;
    switch (node->nodeType())
    {
    case json::Node::ArrayType:
        return new PersistentArray(node);
    case json::Node::ObjectType:
        return newObjectView(node);
    default:
        // Scalars and the JSON null are the plain layer's to view.
        return plat::__newPersistentDataForNode(node);
    }
}

int __typedPersistentDataType(json::Node* node)
{
    // 0 stands for "no view", matching the null that __newTypedPersistentData gives for the same
    // input.
    if (node == nullptr)
        return 0;
    switch (node->nodeType())
    {
    case json::Node::BoolType:
        return plat::PersistentData::BoolType;
    case json::Node::NumberType:
        return plat::PersistentData::NumberType;
    case json::Node::StringType:
        return plat::PersistentData::StringType;
    case json::Node::ArrayType:
        return plat::PersistentData::ArrayType;
    case json::Node::ObjectType:
        // Going through layoutOf again makes the code equal the type of the view newObjectView
        // would build, without allocating it.
        return layoutOf(node);
    default:
        return 0;
    }
}

bool __nodeHoldsMembers(json::Node* node, std::initializer_list<const char*> names)
{
    // A non-object fails every shape test.
    if (node == nullptr || node->nodeType() != json::Node::ObjectType)
        return false;
    for (const char* name : names)
    {
        // The first absent name ends the test. With an empty list of names, any object passes.
        if (!json::NodeRef(node->member(name)))
            return false;
    }
    return true;
}

double __numberMemberOr(const plat::PersistentNumber* member, double fallback)
{
    // A null view is how a member of another JSON kind shows up here.
    return member != nullptr ? member->doubleValue() : fallback;
}

bool __setNumberMember(plat::PersistentNumber* member, double value)
{
    // Short-circuiting means a null view is never called, and it answers false.
    return member != nullptr && member->setDoubleValue(value);
}

} // namespace aip
} // namespace orv
