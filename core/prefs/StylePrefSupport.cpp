/*
 * Shared helpers for the style records, in four groups. Validators check that a stored dictionary
 * has the members a style needs, testing scalar members for presence and recursing into nested
 * dictionaries and stored colours. Readers copy a typed member into an output only when it is
 * present, and writers get or create a member and then set it. Word tables translate cap and join
 * to and from strings. Each member wrapper fetched from a dictionary is held in a unique_ptr and
 * deleted when the helper returns.
 */
#include "core/prefs/StylePrefSupport.h"

#include "aip/paint/ArtColor.h"
#include "aip/prefs/PersistentArtColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "core/bridge/Accessors.h"
#include "core/prefs/PrefData.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"
#include "json/Node.h"

#include <initializer_list>
#include <memory>

namespace orv
{
namespace core
{

namespace
{

// Stops at the first key with no member and returns false; an empty list returns true. Only
// presence is tested, not the member's kind.
bool present(aip::PersistentDictionary* dictionary, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
    {
        // Owned by unique_ptr, so each fetched wrapper is deleted before the next key.
        std::unique_ptr<plat::PersistentData> member(dictionary->member(key));
        if (member == nullptr)
            return false;
    }
    return true;
}

// The member's object as a host-side dictionary, passing the test; false otherwise.
bool nestedPasses(aip::PersistentDictionary* dictionary, const char* key,
                  bool (*test)(aip::PersistentDictionary*))
{
    std::unique_ptr<plat::PersistentData> member(dictionary->member(key));
    // Both the cast and the stored data type must say dictionary before the test runs on it.
    auto* nested = dynamic_cast<aip::PersistentDictionary*>(member.get());
    return nested != nullptr && member->dataType() == plat::PersistentData::DictionaryType &&
           test(nested);
}

// The member's node holds the nine members of a stored art colour.
bool colorPasses(aip::PersistentDictionary* dictionary, const char* key)
{
    std::unique_ptr<plat::PersistentData> member(dictionary->member(key));
    if (member == nullptr)
        return false;
    // Released after the check whether it validated or not.
    json::Node* node = member->dataNode();
    const bool valid = aip::PersistentArtColor::validArtColorNode(node);
    if (node != nullptr)
        node->release();
    return valid;
}

// Also passed straight to nestedPasses for the path style's fill map, where nestedPasses already
// ensures a non-null dictionary.
bool fillMapMembers(aip::PersistentDictionary* dictionary)
{
    return present(dictionary,
                   {__prefDataFillStyleColorKnownName, __prefDataFillStyleOverprintKnownName});
}

} // namespace

// Values outside the three caps map to an empty word.
std::string __capEnumToStr(StrokeStyle::CapStyle cap)
{
    switch (cap)
    {
    case StrokeStyle::ButtCap:
        return "butt";
    case StrokeStyle::RoundCap:
        return "round";
    case StrokeStyle::ProjectingCap:
        return "proj";
    default:
        return "";
    }
}

// Any other word, including "butt" and the empty word, gives ButtCap; for example "square" reads
// as ButtCap.
StrokeStyle::CapStyle __capStrToEnum(const std::string& word)
{
    return word == "round"  ? StrokeStyle::RoundCap
           : word == "proj" ? StrokeStyle::ProjectingCap
                            : StrokeStyle::ButtCap;
}

std::string __joinEnumToStr(StrokeStyle::JoinStyle join)
{
    switch (join)
    {
    case StrokeStyle::MiterJoin:
        return "miter";
    case StrokeStyle::RoundJoin:
        return "round";
    case StrokeStyle::BevelJoin:
        return "bevel";
    default:
        return "";
    }
}

// Like caps: only "round" and "bevel" are matched, so "miter", an empty word or any unknown word
// gives MiterJoin.
StrokeStyle::JoinStyle __joinStrToEnum(const std::string& word)
{
    return word == "round"   ? StrokeStyle::RoundJoin
           : word == "bevel" ? StrokeStyle::BevelJoin
                             : StrokeStyle::MiterJoin;
}

bool __validDashStyleNode(aip::PersistentDictionary* d)
{
    return d != nullptr && present(d, {__prefDataDashStyleLengthsName, __prefDataDashStyleCountName,
                                       __prefDataDashStyleOffsetName});
}

bool __validDashStyleMapNode(aip::PersistentDictionary* d)
{
    return d != nullptr &&
           present(d, {__prefDataDashStyleLengthsKnownName, __prefDataDashStyleCountKnownName,
                       __prefDataDashStyleOffsetKnownName});
}

// Unlike the scalar members, the colour must pass full validation; overprint need only be present.
bool __validFillStyleNode(aip::PersistentDictionary* d)
{
    return d != nullptr && colorPasses(d, __prefDataFillStyleColorName) &&
           present(d, {__prefDataFillStyleOverprintName});
}

bool __validFillStyleMapNode(aip::PersistentDictionary* d)
{
    return d != nullptr && fillMapMembers(d);
}

// Checks run in order and stop at the first failure: colour, then the nested dash record, then the
// five scalar members.
bool __validStrokeStyleNode(aip::PersistentDictionary* d)
{
    return d != nullptr && colorPasses(d, __prefDataStrokeStyleColorName) &&
           nestedPasses(d, __prefDataStrokeStyleDashName, __validDashStyleNode) &&
           present(d, {__prefDataStrokeStyleOverprintName, __prefDataStrokeStyleWidthName,
                       __prefDataStrokeStyleCapName, __prefDataStrokeStyleJoinName,
                       __prefDataStrokeStyleMiterLimitName});
}

// The map variant checks the nested dash map and six flag keys, the flags by presence alone.
bool __validStrokeStyleMapNode(aip::PersistentDictionary* d)
{
    return d != nullptr &&
           nestedPasses(d, __prefDataStrokeStyleDashKnownName, __validDashStyleMapNode) &&
           present(d,
                   {__prefDataStrokeStyleColorKnownName, __prefDataStrokeStyleOverprintKnownName,
                    __prefDataStrokeStyleWidthKnownName, __prefDataStrokeStyleCapKnownName,
                    __prefDataStrokeStyleJoinKnownName, __prefDataStrokeStyleMiterLimitKnownName});
}

bool __validPathStyleNode(aip::PersistentDictionary* d)
{
    return d != nullptr && nestedPasses(d, __prefDataPathStyleFillName, __validFillStyleNode) &&
           nestedPasses(d, __prefDataPathStyleStrokeName, __validStrokeStyleNode) &&
           present(d, {__prefDataPathStyleUseFillName, __prefDataPathStyleUseStrokeName,
                       __prefDataPathStyleEvenOddName, __prefDataPathStyleResolutionName});
}

// The fill map is checked with fillMapMembers, so it needs only the colour and overprint flags.
bool __validPathStyleMapNode(aip::PersistentDictionary* d)
{
    return d != nullptr && nestedPasses(d, __prefDataPathStyleFillKnownName, fillMapMembers) &&
           nestedPasses(d, __prefDataPathStyleStrokeKnownName, __validStrokeStyleMapNode) &&
           present(d,
                   {__prefDataPathStyleUseFillKnownName, __prefDataPathStyleUseStrokeKnownName,
                    __prefDataPathStyleEvenOddKnownName, __prefDataPathStyleResolutionKnownName});
}

bool __styleReadBool(const aip::PersistentDictionary* d, const char* key, bool& value)
{
    // A null member from getBoolMember leaves value untouched and returns false, which lets
    // callers keep their defaults.
    std::unique_ptr<plat::PersistentBool> member(d->getBoolMember(key));
    if (member == nullptr)
        return false;
    value = member->boolValue();
    return true;
}

// Same rule for numbers; width and miter limit are read this way.
bool __styleReadNumber(const aip::PersistentDictionary* d, const char* key, double& value)
{
    std::unique_ptr<plat::PersistentNumber> member(d->getNumberMember(key));
    if (member == nullptr)
        return false;
    value = member->doubleValue();
    return true;
}

// Reads through intValue rather than doubleValue, with the same untouched-on-miss rule.
bool __styleReadInt(const aip::PersistentDictionary* d, const char* key, long long& value)
{
    std::unique_ptr<plat::PersistentNumber> member(d->getNumberMember(key));
    if (member == nullptr)
        return false;
    value = member->intValue();
    return true;
}

bool __styleReadString(const aip::PersistentDictionary* d, const char* key, std::string& value)
{
    std::unique_ptr<plat::PersistentString> member(d->getStringMember(key));
    if (member == nullptr)
        return false;
    value = member->stringValue();
    return true;
}

// The stored colour is converted to the core ArtColor through __accessCtor.
bool __styleReadColor(const aip::PersistentDictionary* d, const char* key, ArtColor& value)
{
    std::unique_ptr<aip::PersistentArtColor> member(d->getArtColorMember(key));
    if (member == nullptr)
        return false;
    value = __accessCtor(member->artColor());
    return true;
}

bool __styleWriteBool(aip::PersistentDictionary* d, const char* key, bool value)
{
    // The set call runs whether the member was found or created, so an existing member also takes
    // the new value; a null from getOrCreate means false with nothing written.
    std::unique_ptr<plat::PersistentBool> member(d->getOrCreateBoolMember(key, value));
    return member != nullptr && member->setBoolValue(value);
}

bool __styleWriteDouble(aip::PersistentDictionary* d, const char* key, double value)
{
    std::unique_ptr<plat::PersistentNumber> member(d->getOrCreateDoubleMember(key, value));
    return member != nullptr && member->setDoubleValue(value);
}

bool __styleWriteInt(aip::PersistentDictionary* d, const char* key, long long value)
{
    std::unique_ptr<plat::PersistentNumber> member(d->getOrCreateIntMember(key, value));
    return member != nullptr && member->setIntValue(value);
}

bool __styleWriteString(aip::PersistentDictionary* d, const char* key, const std::string& value)
{
    std::unique_ptr<plat::PersistentString> member(d->getOrCreateStringMember(key, value));
    return member != nullptr && member->setStringValue(value);
}

bool __styleWriteColor(aip::PersistentDictionary* d, const char* key, const ArtColor& value)
{
    // A colour with no implementation returns false before the dictionary is touched.
    const aip::ArtColor* color = __accessImpl(value);
    if (color == nullptr)
        return false;
    std::unique_ptr<aip::PersistentArtColor> member(d->getOrCreateArtColorMember(key, *color));
    return member != nullptr && member->setArtColor(*color);
}

bool __styleReplaceNested(aip::PersistentDictionary* d, const char* key, const PrefData& record)
{
    // The old member is removed and deleted first, so if the record is empty the key ends up
    // absent and the call returns false.
    delete d->removeMember(key);
    plat::PersistentData* data = __accessImpl(record);
    return data != nullptr && d->addMember(data);
}

} // namespace core
} // namespace orv
