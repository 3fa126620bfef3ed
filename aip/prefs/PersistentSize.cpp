/*
 * Keeps a Size as two number members of a JSON object. __constructCommon, run by both
 * constructors, wraps the node in a platform dictionary and takes a number view for width and
 * height. size() and setSize() go through the shared helpers in PersistentRecognition, so nothing
 * but the JSON holds the value.
 */
#include "aip/prefs/PersistentSize.h"

#include "aip/prefs/PersistentRecognition.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"

namespace orv
{
namespace aip
{

const char* const __persistentSizeWName = "__w";
const char* const __persistentSizeHName = "__h";

PersistentSize::PersistentSize(json::Node* node) : plat::PersistentData(node, SizeType)
{
    __constructCommon();
}

PersistentSize::PersistentSize(const Size& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), SizeType)
{
    __constructCommon();
    // Must run after __constructCommon, because setSize writes through the member views it
    // creates.
    setSize(value);
}

PersistentSize::~PersistentSize()
{
    delete __heightMember;
    delete __widthMember;
    delete __dict;
}

void PersistentSize::__constructCommon()
{
    // A member of another kind gives no view (the dictionary refuses to replace it): the
    // getter then reads the default and the setter answers false.
    __dict = new plat::PersistentDictionary(dataNode());
    __widthMember = __dict->getOrCreateDoubleMember(__persistentSizeWName, 0.0);
    __heightMember = __dict->getOrCreateDoubleMember(__persistentSizeHName, 0.0);
}

Size PersistentSize::size() const
{
    return Size(__numberMemberOr(__widthMember, 0.0), __numberMemberOr(__heightMember, 0.0));
}

bool PersistentSize::setSize(const Size& value)
{
    // Both writes happen before the results are combined, so a failing width still leaves height
    // written.
    const bool widthWritten = __setNumberMember(__widthMember, value.width);
    const bool heightWritten = __setNumberMember(__heightMember, value.height);
    return widthWritten && heightWritten;
}

bool PersistentSize::validSizeNode(json::Node* node)
{
    // An object with extra members still passes.
    return __nodeHoldsMembers(node, {__persistentSizeWName, __persistentSizeHName});
}

} // namespace aip
} // namespace orv
