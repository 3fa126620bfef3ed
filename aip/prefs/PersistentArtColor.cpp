/*
 * Stores an ArtColor in a JSON object as nine fixed members and keeps a decoded ArtColor beside
 * them. The members are four components, a colour kind, and the custom colour's flags, name, tint
 * and kind. __constructCommon binds a member view to each member, creating missing ones with
 * defaults, and decodes once. setArtColor resets every member, writes the new colour and decodes
 * again, so artColor() shows what was actually stored rather than the value passed in.
 * validArtColorNode tells whether an object carries all nine members.
 */
#include "aip/prefs/PersistentArtColor.h"

#include "aip/prefs/PersistentRecognition.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

namespace orv
{
namespace aip
{

// These member names are the stored format. Renaming one makes saved colours unreadable and makes
// validArtColorNode reject objects written before the change.
const char* const __persistentColorComponent1Name = "__c1";
const char* const __persistentColorComponent2Name = "__c2";
const char* const __persistentColorComponent3Name = "__c3";
const char* const __persistentColorComponent4Name = "__c4";
const char* const __persistentColorTypeName = "__type";
const char* const __persistentColorCustomFlagsName = "__customFlags";
const char* const __persistentColorCustomNameName = "__customName";
const char* const __persistentColorCustomTintName = "__customTint";
const char* const __persistentColorCustomTypeName = "__customType";

namespace
{

// A member of another kind has no view: it reads as the fallback and refuses writes.
long long intOr(const plat::PersistentNumber* member, long long fallback)
{
    return member != nullptr ? member->intValue() : fallback;
}

bool setInt(plat::PersistentNumber* member, long long value)
{
    return member != nullptr && member->setIntValue(value);
}

} // namespace

// __color starts as none so it has a value before __constructCommon decodes the stored members.
PersistentArtColor::PersistentArtColor(json::Node* node)
    : plat::PersistentData(node, ArtColorType), __color(ArtColor::none())
{
    __constructCommon();
}

// __constructCommon creates the members with defaults, and setArtColor then overwrites them. Its
// result is dropped, so a failed write leaves defaults or a partly written colour.
PersistentArtColor::PersistentArtColor(const ArtColor& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), ArtColorType),
      __color(ArtColor::none())
{
    __constructCommon();
    setArtColor(value);
}

PersistentArtColor::~PersistentArtColor()
{
    // Frees each member view, then the dictionary view they were taken from.
    delete __customName;
    delete __customType;
    delete __customTint;
    delete __customFlags;
    delete __type;
    delete __component4;
    delete __component3;
    delete __component2;
    delete __component1;
    delete __dict;
}

void PersistentArtColor::__constructCommon()
{
    // The dictionary view wraps this object's own data node, so member writes land in the stored
    // object.
    __dict = new plat::PersistentDictionary(dataNode());
    // An object read from storage keeps its members; a missing member is added with its default.
    // Tint 1.0 and flags 1 are the same values setArtColor resets to.
    __component1 = __dict->getOrCreateDoubleMember(__persistentColorComponent1Name, 0.0);
    __component2 = __dict->getOrCreateDoubleMember(__persistentColorComponent2Name, 0.0);
    __component3 = __dict->getOrCreateDoubleMember(__persistentColorComponent3Name, 0.0);
    __component4 = __dict->getOrCreateDoubleMember(__persistentColorComponent4Name, 0.0);
    __type = __dict->getOrCreateIntMember(__persistentColorTypeName, kNoneColor);
    __customFlags = __dict->getOrCreateIntMember(__persistentColorCustomFlagsName, 1);
    __customName = __dict->getOrCreateStringMember(__persistentColorCustomNameName, "");
    __customTint = __dict->getOrCreateDoubleMember(__persistentColorCustomTintName, 1.0);
    __customType = __dict->getOrCreateIntMember(__persistentColorCustomTypeName, 0);
    // Decodes once so artColor() is valid right after construction.
    __makeColor();
}

void PersistentArtColor::__makeColor()
{
    // A missing component view reads as 0.0, so an object with a malformed component still
    // decodes.
    const double c1 = __numberMemberOr(__component1, 0.0);
    const double c2 = __numberMemberOr(__component2, 0.0);
    const double c3 = __numberMemberOr(__component3, 0.0);
    const double c4 = __numberMemberOr(__component4, 0.0);
    // Each kind reads only the components it needs. Example: kind gray with c1 = 0.5 gives
    // ArtColor(0.5), whatever c2 to c4 hold.
    switch (intOr(__type, kNoneColor))
    {
    case kGrayColor:
        __color = ArtColor(c1);
        return;
    case kFourColor:
        __color = ArtColor(c1, c2, c3, c4);
        return;
    case kThreeColor:
        __color = ArtColor::FromRGB(c1, c2, c3);
        return;
    // setArtColor stores Lab and HSB colours under these kinds, so they decode back through
    // FromLab and FromHSB.
    case LabKind:
        __color = ArtColor::FromLab(c1, c2, c3);
        return;
    case HSBKind:
        __color = ArtColor::FromHSB(c1, c2, c3);
        return;
    case kCustomColor:
    {
        ArtColor plain = ArtColor::none();
        // Any custom kind other than the three listed decodes to none, and no name is applied.
        switch (intOr(__customType, 0))
        {
        case kCustomFourColor:
            plain = ArtColor(c1, c2, c3, c4);
            break;
        case kCustomThreeColor:
            plain = ArtColor::FromRGB(c1, c2, c3);
            break;
        case kCustomLabColor:
            plain = ArtColor::FromLab(c1, c2, c3);
            break;
        default:
            __color = ArtColor::none();
            return;
        }
        // A name the host refuses leaves the plain colour.
        plain.makeNamed(__customName != nullptr ? __customName->stringValue() : std::string(),
                        __numberMemberOr(__customTint, 1.0),
                        static_cast<int16_t>(intOr(__customFlags, 1)));
        __color = plain;
        return;
    }
    default:
        // No paint, patterns and gradients keep nothing to rebuild: the none colour, as a
        // view made afresh over the object reads.
        __color = ArtColor::none();
        return;
    }
}

ArtColor PersistentArtColor::artColor() const
{
    return __color;
}

bool PersistentArtColor::setArtColor(const ArtColor& value)
{
    // Reset.
    setInt(__type, kNoneColor);
    // The reset clears what the previous colour left behind. Example: writing a gray after a CMYK
    // colour leaves c2 to c4 at 0 and no custom name.
    for (plat::PersistentNumber* component :
         {__component1, __component2, __component3, __component4})
        __setNumberMember(component, 0.0);
    setInt(__customFlags, 1);
    if (__customName != nullptr)
        __customName->setStringValue("");
    __setNumberMember(__customTint, 1.0);
    setInt(__customType, 0);

    // The record supplies the kind, the gray, RGB and CMYK components, and the tint. Lab, HSB and
    // named colours take their components from the conversion calls instead.
    const AIColor record = value.toAIColor();
    double c[4] = {0, 0, 0, 0};
    // kind starts as the record's kind, and only Lab and HSB replace it. A named colour decodes
    // with its name only when that kind is kCustomColor.
    long long kind = record.kind;
    bool custom = false;
    long long customType = 0;
    switch (value.colorType())
    {
    case ArtColor::GrayTypeCode:
        c[0] = record.c.g.gray;
        break;
    case ArtColor::RGBTypeCode:
        c[0] = record.c.rgb.red;
        c[1] = record.c.rgb.green;
        c[2] = record.c.rgb.blue;
        break;
    case ArtColor::CMYKTypeCode:
        c[0] = record.c.f.cyan;
        c[1] = record.c.f.magenta;
        c[2] = record.c.f.yellow;
        c[3] = record.c.f.black;
        break;
    case ArtColor::LabTypeCode:
        kind = LabKind;
        value.toAILabColor(c[0], c[1], c[2]);
        break;
    case ArtColor::HSBTypeCode:
        kind = HSBKind;
        value.toAIHSBColor(c[0], c[1], c[2]);
        break;
    case ArtColor::NamedRGBTypeCode:
        custom = true;
        customType = kCustomThreeColor;
        value.toAIThreeColor(c[0], c[1], c[2]);
        break;
    case ArtColor::NamedCMYKTypeCode:
        custom = true;
        customType = kCustomFourColor;
        value.toAIFourColor(c[0], c[1], c[2], c[3]);
        break;
    case ArtColor::NamedLabTypeCode:
        custom = true;
        customType = kCustomLabColor;
        value.toAILabColor(c[0], c[1], c[2]);
        break;
    // Any other type stores just the record's kind with zero components.
    default:
        break;
    }
    // Every write is attempted even after one fails. Placing && all on the right keeps
    // short-circuiting from skipping a write; all only records whether each write succeeded.
    bool all = setInt(__type, kind);
    all = __setNumberMember(__component1, c[0]) && all;
    all = __setNumberMember(__component2, c[1]) && all;
    all = __setNumberMember(__component3, c[2]) && all;
    all = __setNumberMember(__component4, c[3]) && all;
    if (custom)
    {
        all = setInt(__customFlags, value.namedFlags()) && all;
        all = __customName != nullptr && __customName->setStringValue(value.name()) && all;
        all = __setNumberMember(__customTint, record.c.c.tint) && all;
        all = setInt(__customType, customType) && all;
    }
    // Decoding from the stored members rather than keeping value makes artColor() show what
    // survived the round trip. For example, a name the host refuses leaves the plain colour.
    __makeColor();
    return all;
}

bool PersistentArtColor::validArtColorNode(json::Node* node)
{
    // All nine names are required. An object missing any one is not recognised, even though a view
    // over it would create the missing member.
    return __nodeHoldsMembers(node,
                              {__persistentColorComponent1Name, __persistentColorComponent2Name,
                               __persistentColorComponent3Name, __persistentColorComponent4Name,
                               __persistentColorTypeName, __persistentColorCustomFlagsName,
                               __persistentColorCustomNameName, __persistentColorCustomTintName,
                               __persistentColorCustomTypeName});
}

} // namespace aip
} // namespace orv
