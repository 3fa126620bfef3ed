/*
 * Keeps an interface colour as four number members and mirrors them in a cached Color.
 * __constructCommon gets or creates the member views and fills the cache; setColor writes each
 * member and then rebuilds the cache from what the members hold, not from its argument. color()
 * only returns the cache. The destructor deletes the four member views before the dictionary.
 */
#include "aip/prefs/PersistentColor.h"

#include "aip/prefs/PersistentRecognition.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"

namespace orv
{
namespace aip
{

const char* const __persistentColorRedName = "__r";
const char* const __persistentColorGreenName = "__g";
const char* const __persistentColorBlueName = "__b";
const char* const __persistentColorOpacityName = "__o";

PersistentColor::PersistentColor(json::Node* node) : plat::PersistentData(node, ColorType)
{
    __constructCommon();
}

PersistentColor::PersistentColor(const Color& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), ColorType)
{
    __constructCommon();
    setColor(value);
}

PersistentColor::~PersistentColor()
{
    delete __opacityMember;
    delete __blueMember;
    delete __greenMember;
    delete __redMember;
    delete __dict;
}

void PersistentColor::__constructCommon()
{
    // A member of another kind gives no view: it reads as its default and refuses writes.
    __dict = new plat::PersistentDictionary(dataNode());
    __redMember = __dict->getOrCreateDoubleMember(__persistentColorRedName, 0.0);
    __greenMember = __dict->getOrCreateDoubleMember(__persistentColorGreenName, 0.0);
    __blueMember = __dict->getOrCreateDoubleMember(__persistentColorBlueName, 0.0);
    // Opacity alone defaults to 1, so a new object, or one holding only "__r" at 0.5, reads as
    // (0.5, 0, 0, 1), which is opaque.
    __opacityMember = __dict->getOrCreateDoubleMember(__persistentColorOpacityName, 1.0);
    __makeColor();
}

void PersistentColor::__makeColor()
{
    // The defaults here match those given to get-or-create, so a member without a view reads as if
    // it had just been created.
    __color = Color(__numberMemberOr(__redMember, 0.0), __numberMemberOr(__greenMember, 0.0),
                    __numberMemberOr(__blueMember, 0.0), __numberMemberOr(__opacityMember, 1.0));
}

Color PersistentColor::color() const
{
    return __color;
}

bool PersistentColor::setColor(const Color& value)
{
    // Each write is made before && is applied, so all four are attempted: if only the green write
    // fails, red, blue and opacity are still stored and the result is false.
    bool all = __setNumberMember(__redMember, value.r);
    all = __setNumberMember(__greenMember, value.g) && all;
    all = __setNumberMember(__blueMember, value.b) && all;
    all = __setNumberMember(__opacityMember, value.a) && all;
    __makeColor();
    return all;
}

bool PersistentColor::validColorNode(json::Node* node)
{
    return __nodeHoldsMembers(node, {__persistentColorRedName, __persistentColorGreenName,
                                     __persistentColorBlueName, __persistentColorOpacityName});
}

} // namespace aip
} // namespace orv
