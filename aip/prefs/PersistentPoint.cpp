/*
 * Keeps a Point as two number members of a JSON object. __constructCommon, run by both
 * constructors, wraps the node in a platform dictionary and takes a number view for each
 * coordinate. point() and setPoint() go through the shared helpers in PersistentRecognition, so
 * nothing but the JSON holds the value.
 */
#include "aip/prefs/PersistentPoint.h"

#include "aip/prefs/PersistentRecognition.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"

namespace orv
{
namespace aip
{

const char* const __persistentPointXName = "__x";
const char* const __persistentPointYName = "__y";

PersistentPoint::PersistentPoint(json::Node* node) : plat::PersistentData(node, PointType)
{
    __constructCommon();
}

PersistentPoint::PersistentPoint(const Point& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), PointType)
{
    __constructCommon();
    // Must run after __constructCommon, because setPoint writes through the member views it
    // creates.
    setPoint(value);
}

PersistentPoint::~PersistentPoint()
{
    delete __yMember;
    delete __xMember;
    delete __dict;
}

void PersistentPoint::__constructCommon()
{
    // A member of another kind gives no view (the dictionary refuses to replace it): the
    // getter then reads the default and the setter answers false.
    __dict = new plat::PersistentDictionary(dataNode());
    __xMember = __dict->getOrCreateDoubleMember(__persistentPointXName, 0.0);
    __yMember = __dict->getOrCreateDoubleMember(__persistentPointYName, 0.0);
}

Point PersistentPoint::point() const
{
    return Point(__numberMemberOr(__xMember, 0.0), __numberMemberOr(__yMember, 0.0));
}

bool PersistentPoint::setPoint(const Point& value)
{
    // Both writes happen before the results are combined, so a failing x still leaves y written.
    const bool xWritten = __setNumberMember(__xMember, value.x);
    const bool yWritten = __setNumberMember(__yMember, value.y);
    return xWritten && yWritten;
}

bool PersistentPoint::validPointNode(json::Node* node)
{
    // An object with extra members still passes.
    return __nodeHoldsMembers(node, {__persistentPointXName, __persistentPointYName});
}

} // namespace aip
} // namespace orv
