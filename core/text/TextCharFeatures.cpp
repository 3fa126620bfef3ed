/*
 * Wraps one host-side character-attribute object in a copyable handle. Each handle holds a pointer
 * taken with acquire and gives it back with release when it is destroyed or reassigned. An empty
 * handle (null pointer) makes every getter return false and every setter or clear do nothing.
 * Getters of numbers and flags pass the caller's value in as a start value and copy the engine's
 * value back; getters of fonts, colours, angles and enumerations write the caller's value only on
 * success, after converting the engine form to the public one. Language goes both ways through a
 * separate engine wrapper from ateCharFeatures and the local kLanguages table, and the friends
 * __accessCtor and __accessImpl let other wrappers build a handle from a host object or borrow its
 * pointer.
 */
#include "core/text/TextCharFeatures.h"

#include "aip/paint/ArtColor.h"
#include "core/bridge/PathStyleConverters.h"

#include "aip/text/Font.h"
#include "aip/text/TextCharFeatures.h"
#include "core/bridge/Converters.h"
#include "core/text/Font.h"
#include "core/text/TextHandles.h"

namespace orv
{
namespace core
{

// Starts from a freshly made host object rather than an empty handle. Whether creation can yield
// null is decided by __newTextObject; the class stays consistent either way, because every method
// checks __impl before use.
TextCharFeatures::TextCharFeatures()
    : __impl(__newTextObject<orv::aip::TextCharFeatures, ATE::ICharFeatures>())
{
}

// Takes its own hold on other's host object through acquire, so each of the two handles later
// releases independently in its destructor.
TextCharFeatures::TextCharFeatures(const TextCharFeatures& other)
    : __impl(orv::aip::TextCharFeatures::acquire(other.__impl))
{
}

// Private, reached through __accessCtor. It finds the host object to hold from object's engine
// reference (iCharFeatures().GetRef()) rather than from object's own address.
TextCharFeatures::TextCharFeatures(const orv::aip::TextCharFeatures& object)
    : __impl(orv::aip::TextCharFeatures::acquire(object.iCharFeatures().GetRef()))
{
}

TextCharFeatures::~TextCharFeatures()
{
    // The null check lets an empty handle be destroyed without calling release on nothing.
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextCharFeatures& TextCharFeatures::operator=(const TextCharFeatures& other)
{
    // This guard is required. Without it, a = a would release the object, then null __impl (which
    // here is also other.__impl) before acquire reads it, so acquire would be handed null and the
    // handle would silently become empty.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextCharFeatures::acquire(other.__impl);
    return *this;
}

bool TextCharFeatures::operator==(const TextCharFeatures& other) const
{
    // Compares identity, not content: two handles on different host objects with identical
    // attributes compare unequal, and two empty handles compare equal.
    return __impl == other.__impl;
}

bool TextCharFeatures::operator!=(const TextCharFeatures& other) const
{
    return !(*this == other);
}

// Each call builds a separate ATE::ICharFeatures copy of the host object's engine wrapper, owned
// by the caller through the unique_ptr. language, setLanguage and clearLanguage use this wrapper
// for the engine's language calls instead of the host object.
std::unique_ptr<ATE::ICharFeatures> TextCharFeatures::ateCharFeatures() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ICharFeatures>(new ATE::ICharFeatures(__impl->iCharFeatures()));
}

bool TextCharFeatures::isEmpty() const
{
    // Only a null pointer counts as empty; a handle on an object with no attributes assigned is
    // not empty.
    return __impl == nullptr;
}

// Friend that exposes the private constructor, so other wrappers can turn a host object into a
// public handle that acquires its own hold.
TextCharFeatures __accessCtor(const orv::aip::TextCharFeatures& object)
{
    return TextCharFeatures(object);
}

// Returns the held pointer without acquire, so the caller only borrows it. It stays valid only
// while handle holds it, and the caller must not release it.
orv::aip::TextCharFeatures* __accessImpl(const TextCharFeatures& handle)
{
    return handle.__impl;
}

namespace
{

// (public value, engine code) of every language.
const int32_t kLanguages[][2] = {
    {10, 35},  {20, 39},  {30, 34},  {40, 51},  {50, 8},   {60, 20},  {65, 59},  {70, 17},
    {80, 29},  {90, 31},  {100, 22}, {110, 16}, {120, 43}, {130, 0},  {140, 14}, {150, 45},
    {160, 40}, {170, 41}, {180, 1},  {190, 2},  {200, 3},  {210, 42}, {220, 44}, {230, 25},
    {240, 53}, {250, 32}, {260, 49}, {270, 28}, {280, 27}, {285, 62}, {290, 7},  {300, 30},
    {310, 57}, {315, 61}, {320, 48}, {330, 37}, {340, 36}, {350, 58}, {360, 50}, {370, 9},
    {380, 54}, {390, 23}, {400, 10}, {410, 11}, {420, 52}, {430, 24}, {440, 18}, {450, 21},
    {455, 60}, {460, 38}, {470, 33}, {480, 12}, {490, 13}, {500, 55}, {510, 56}, {520, 46},
    {530, 26}, {540, 19}, {550, 47}};

} // namespace

// Linear search of the 59 rows by public value. A value matching no row, such as an arbitrary
// integer cast to Language, yields -1, which setLanguage treats as a reason to do nothing.
// Example: Language130 finds row {130, 0} and returns 0.
int32_t TextCharFeatures::__pubLanguageToIntLanguage(Language language)
{
    for (const auto& entry : kLanguages)
        if (entry[0] == language)
            return entry[1];
    return -1;
}

// Reverse lookup by engine code. The codes 0 to 62 missing from kLanguages are exactly 4, 5, 6 and
// 15, and the aliasing below folds them into listed codes, so every code in that range finds a
// row. Example: code 5 becomes 42, which matches row {210, 42}, so the result is Language210.
TextCharFeatures::Language TextCharFeatures::__intLanguageToPubLanguage(int32_t code)
{
    // The codes that read as another code's language.
    if (code == 4 || code == 5)
        code = 42;
    else if (code == 6)
        code = 44;
    else if (code == 15)
        code = 43;
    for (const auto& entry : kLanguages)
        if (entry[1] == code)
            return static_cast<Language>(entry[0]);
    // 0 is not one of the listed enumerators. language() never reaches this return, because it
    // rejects codes outside 0 to 62 before calling.
    return static_cast<Language>(0);
}

std::unique_ptr<TextCharFeatures> TextCharFeatures::duplicate() const
{
    // Returns null for an empty handle. Otherwise the host object's duplicate is handed to
    // __textHandle to become a new public handle owned by the caller.
    return __impl != nullptr ? __textHandle<TextCharFeatures>(__impl->duplicate()) : nullptr;
}

bool TextCharFeatures::font(Font& value) const
{
    // Out-pointer that the host object fills. A successful call that leaves it null still counts
    // as unassigned.
    orv::aip::Font* font = nullptr;
    if (__impl == nullptr || !__impl->font(font))
        return false;
    if (font == nullptr)
        return false;
    // The public Font is built from *font before font->release(), because the pointer must not be
    // touched after the release. value changes only on this path.
    value = __accessCtor(*font);
    font->release();
    return true;
}

bool TextCharFeatures::fontSize(double& value) const
{
    if (__impl == nullptr)
        return false;
    // The caller's value goes in as the start value, and engineValue is copied back whatever the
    // engine reports. After a false result, value therefore holds whatever the engine left there,
    // which is the caller's own value if the engine did not write. On an empty handle, value is
    // not touched at all.
    double engineValue = value;
    const bool assigned = __impl->fontSize(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::horizontalScale(double& value) const
{
    if (__impl == nullptr)
        return false;
    // Same seed-and-copy-back pattern as fontSize, so a false result can still leave value
    // rewritten.
    double engineValue = value;
    const bool assigned = __impl->horizontalScale(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::verticalScale(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->verticalScale(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::autoLeading(bool& value) const
{
    if (__impl == nullptr)
        return false;
    // Flags use the same pattern with bool: the caller's flag is the start value and is
    // overwritten with the engine's copy even when false comes back.
    bool engineValue = value;
    const bool assigned = __impl->autoLeading(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::leading(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->leading(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::tracking(int& value) const
{
    if (__impl == nullptr)
        return false;
    // The caller's int is carried through an int32_t for the engine call and converted back on the
    // copy.
    int32_t engineValue = value;
    const bool assigned = __impl->tracking(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::baselineShift(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->baselineShift(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::characterRotation(Angle& value) const
{
    // Unlike the scalar getters, the caller's Angle is not used as a seed. degrees starts at 0,
    // and value is replaced only when the engine reports a rotation; for example, 45 from the
    // engine becomes an Angle of 45 in degree units.
    double degrees = 0;
    if (__impl == nullptr || !__impl->characterRotation(degrees))
        return false;
    value = Angle(degrees, Angle::DegreeUnits);
    return true;
}

bool TextCharFeatures::autoKernType(AutoKernType& value) const
{
    // The zero code is only a start value that is thrown away on failure. On success the engine
    // code is mapped to the public enum by the converter, and value is written only then;
    // setAutoKernType uses the reverse converter.
    ATE::AutoKernType code = static_cast<ATE::AutoKernType>(0);
    if (__impl == nullptr || !__impl->autoKernType(code))
        return false;
    value = __intKernTypeToPubKernType(code);
    return true;
}

bool TextCharFeatures::fontCapsOption(FontCapsType& value) const
{
    // Same convert-on-success pattern as autoKernType, with the caps converter.
    ATE::FontCapsOption code = static_cast<ATE::FontCapsOption>(0);
    if (__impl == nullptr || !__impl->fontCapsOption(code))
        return false;
    value = __intFontCapsToPubFontCaps(code);
    return true;
}

bool TextCharFeatures::fontBaselineOption(FontBaseline& value) const
{
    ATE::FontBaselineOption code = static_cast<ATE::FontBaselineOption>(0);
    if (__impl == nullptr || !__impl->fontBaselineOption(code))
        return false;
    value = __intFontBaselineToPubFontBaseline(code);
    return true;
}

bool TextCharFeatures::fontOpenTypePositionOption(FontOpenTypePosition& value) const
{
    ATE::FontOpenTypePositionOption code = static_cast<ATE::FontOpenTypePositionOption>(0);
    if (__impl == nullptr || !__impl->fontOpenTypePositionOption(code))
        return false;
    value = __intFontOTPositionToPubFontOTPosition(code);
    return true;
}

bool TextCharFeatures::strikethroughPosition(StrikethroughPosition& value) const
{
    ATE::StrikethroughPosition code = static_cast<ATE::StrikethroughPosition>(0);
    // Same convert-on-success pattern; a failed read leaves the caller's position as it was.
    if (__impl == nullptr || !__impl->strikethroughPosition(code))
        return false;
    value = __intStrikethroughPositionToPubStrikethroughPosition(code);
    return true;
}

bool TextCharFeatures::underlinePosition(UnderlinePosition& value) const
{
    ATE::UnderlinePosition code = static_cast<ATE::UnderlinePosition>(0);
    if (__impl == nullptr || !__impl->underlinePosition(code))
        return false;
    value = __intUnderlinePositionToPubUnderlinePosition(code);
    return true;
}

bool TextCharFeatures::underlineOffset(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->underlineOffset(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::ligature(bool& value) const
{
    if (__impl == nullptr)
        return false;
    // Same seed-and-copy-back pattern as the other flags; this applies to every bool getter down
    // to fillBackground.
    bool engineValue = value;
    const bool assigned = __impl->ligature(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::discretionaryLigatures(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->discretionaryLigatures(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::contextualLigatures(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->contextualLigatures(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::alternateLigatures(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->alternateLigatures(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::oldStyle(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->oldStyle(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::fractions(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->fractions(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::ordinals(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->ordinals(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::swash(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->swash(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::titling(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->titling(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::connectionForms(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->connectionForms(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::stylisticAlternates(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->stylisticAlternates(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::ornaments(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->ornaments(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::figureStyle(FigureStyle& value) const
{
    // Convert-on-success, like the other enumerated getters: value is untouched unless the engine
    // reports a figure style.
    ATE::FigureStyle code = static_cast<ATE::FigureStyle>(0);
    if (__impl == nullptr || !__impl->figureStyle(code))
        return false;
    value = __intFigureStyleToPubFigureStyle(code);
    return true;
}

bool TextCharFeatures::noBreak(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->noBreak(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::fill(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->fill(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::fillVisible(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->fillVisible(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::stroke(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->stroke(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::strokeVisible(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->strokeVisible(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::fillFirst(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->fillFirst(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::fillOverPrint(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->fillOverPrint(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::strokeOverPrint(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->strokeOverPrint(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::fillBackground(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->fillBackground(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::lineWidth(double& value) const
{
    if (__impl == nullptr)
        return false;
    // Stroke measures follow the fontSize pattern, seeding with the caller's number and copying
    // back regardless of the result.
    double engineValue = value;
    const bool assigned = __impl->lineWidth(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::miterLimit(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->miterLimit(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::lineDashOffset(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->lineDashOffset(engineValue);
    value = engineValue;
    return assigned;
}

bool TextCharFeatures::fillColor(ArtColor& value) const
{
    // The host colour starts as kNoneColor and is passed by reference for the engine to fill. On
    // success __accessCtor wraps it into a public ArtColor; on failure value keeps its previous
    // colour.
    orv::aip::ArtColor color(kNoneColor);
    if (__impl == nullptr || !__impl->fillColor(color))
        return false;
    value = __accessCtor(color);
    return true;
}

bool TextCharFeatures::strokeColor(ArtColor& value) const
{
    // Same kNoneColor seeding as fillColor, so a failed read leaves the caller's colour unchanged.
    orv::aip::ArtColor color(kNoneColor);
    if (__impl == nullptr || !__impl->strokeColor(color))
        return false;
    value = __accessCtor(color);
    return true;
}

bool TextCharFeatures::fillBackgroundColor(ArtColor& value) const
{
    orv::aip::ArtColor color(kNoneColor);
    if (__impl == nullptr || !__impl->fillBackgroundColor(color))
        return false;
    value = __accessCtor(color);
    return true;
}

bool TextCharFeatures::lineCap(StrokeStyle::CapStyle& value) const
{
    // The engine's cap code is converted to StrokeStyle::CapStyle only on success; setLineCap uses
    // the reverse converter.
    ATE::LineCapType code = static_cast<ATE::LineCapType>(0);
    if (__impl == nullptr || !__impl->lineCap(code))
        return false;
    value = __intCapStyleToPubCapStyle(code);
    return true;
}

bool TextCharFeatures::lineJoin(StrokeStyle::JoinStyle& value) const
{
    ATE::LineJoinType code = static_cast<ATE::LineJoinType>(0);
    if (__impl == nullptr || !__impl->lineJoin(code))
        return false;
    value = __intJoinStyleToPubJoinStyle(code);
    return true;
}

bool TextCharFeatures::lineDashArray(std::vector<double>& value) const
{
    // The caller's vector is handed straight to the host object without a temporary. On an empty
    // handle, false is returned and the vector is left untouched.
    return __impl != nullptr && __impl->lineDashArray(value);
}

bool TextCharFeatures::language(Language& value) const
{
    // Language is read through a fresh engine wrapper rather than through the host object; the
    // wrapper is destroyed when features leaves scope.
    std::unique_ptr<ATE::ICharFeatures> features = ateCharFeatures();
    if (features == nullptr)
        return false;
    bool assigned = false;
    // GetLanguage reports through assigned whether the attribute is set; the returned code is used
    // only when assigned is true.
    const int32_t code = features->GetLanguage(&assigned);
    // A code outside the engine's languages is no language at all.
    if (!assigned || code < 0 || code > 62)
        return false;
    value = __intLanguageToPubLanguage(code);
    return true;
}

void TextCharFeatures::setFont(const Font& value)
{
    // The Font's pointer is lent through __accessImpl without an extra acquire, and an empty Font
    // passes null on to the host object.
    if (__impl != nullptr)
        __impl->setFont(__accessImpl(value));
}

void TextCharFeatures::setFillColor(const ArtColor& value)
{
    // An empty ArtColor makes the call a no-op, since its pointer is dereferenced here. To unset
    // the colour, use clearFillColor.
    if (__impl != nullptr && __accessImpl(value) != nullptr)
        __impl->setFillColor(*__accessImpl(value));
}

void TextCharFeatures::setStrokeColor(const ArtColor& value)
{
    // Same rule as setFillColor: an empty ArtColor is skipped, not used to unset the stroke
    // colour.
    if (__impl != nullptr && __accessImpl(value) != nullptr)
        __impl->setStrokeColor(*__accessImpl(value));
}

void TextCharFeatures::setFillBackgroundColor(const ArtColor& value)
{
    if (__impl != nullptr && __accessImpl(value) != nullptr)
        __impl->setFillBackgroundColor(*__accessImpl(value));
}

void TextCharFeatures::setLineCap(StrokeStyle::CapStyle value)
{
    // The public cap style is converted to the engine's code before the call; lineCap converts it
    // back on read.
    if (__impl != nullptr)
        __impl->setLineCap(__pubCapStyleToIntCapStyle(value));
}

void TextCharFeatures::setLineJoin(StrokeStyle::JoinStyle value)
{
    if (__impl != nullptr)
        __impl->setLineJoin(__pubJoinStyleToIntJoinStyle(value));
}

void TextCharFeatures::setFontSize(double value)
{
    // Passed on unchanged; no range check is made here, so any limit on the size is the host
    // object's.
    if (__impl != nullptr)
        __impl->setFontSize(value);
}

void TextCharFeatures::setHorizontalScale(double value)
{
    if (__impl != nullptr)
        __impl->setHorizontalScale(value);
}

void TextCharFeatures::setVerticalScale(double value)
{
    if (__impl != nullptr)
        __impl->setVerticalScale(value);
}

void TextCharFeatures::setAutoLeading(bool value)
{
    if (__impl != nullptr)
        __impl->setAutoLeading(value);
}

void TextCharFeatures::setLeading(double value)
{
    if (__impl != nullptr)
        __impl->setLeading(value);
}

void TextCharFeatures::setTracking(int value)
{
    if (__impl != nullptr)
        __impl->setTracking(value);
}

void TextCharFeatures::setBaselineShift(double value)
{
    if (__impl != nullptr)
        __impl->setBaselineShift(value);
}

void TextCharFeatures::setCharacterRotation(const Angle& value)
{
    // The engine takes degrees, so the Angle is converted with asDegrees whatever unit it was
    // built in; characterRotation rebuilds the result in degree units.
    if (__impl != nullptr)
        __impl->setCharacterRotation(value.asDegrees());
}

void TextCharFeatures::setAutoKernType(AutoKernType value)
{
    // Converted with the inverse of the mapping autoKernType applies on read.
    if (__impl != nullptr)
        __impl->setAutoKernType(__pubKernTypeToIntKernType(value));
}

void TextCharFeatures::setFontCapsOption(FontCapsType value)
{
    if (__impl != nullptr)
        __impl->setFontCapsOption(__pubFontCapsToIntFontCaps(value));
}

void TextCharFeatures::setFontBaselineOption(FontBaseline value)
{
    if (__impl != nullptr)
        __impl->setFontBaselineOption(__pubFontBaselineToIntFontBaseline(value));
}

void TextCharFeatures::setFontOpenTypePositionOption(FontOpenTypePosition value)
{
    if (__impl != nullptr)
        __impl->setFontOpenTypePositionOption(__pubFontOTPositionToIntFontOTPosition(value));
}

void TextCharFeatures::setStrikethroughPosition(StrikethroughPosition value)
{
    if (__impl != nullptr)
        __impl->setStrikethroughPosition(
            __pubStrikethroughPositionToIntStrikethroughPosition(value));
}

void TextCharFeatures::setUnderlinePosition(UnderlinePosition value)
{
    if (__impl != nullptr)
        __impl->setUnderlinePosition(__pubUnderlinePositionToIntUnderlinePosition(value));
}

void TextCharFeatures::setUnderlineOffset(double value)
{
    if (__impl != nullptr)
        __impl->setUnderlineOffset(value);
}

void TextCharFeatures::setLigature(bool value)
{
    if (__impl != nullptr)
        __impl->setLigature(value);
}

void TextCharFeatures::setDiscretionaryLigatures(bool value)
{
    if (__impl != nullptr)
        __impl->setDiscretionaryLigatures(value);
}

void TextCharFeatures::setContextualLigatures(bool value)
{
    if (__impl != nullptr)
        __impl->setContextualLigatures(value);
}

void TextCharFeatures::setAlternateLigatures(bool value)
{
    if (__impl != nullptr)
        __impl->setAlternateLigatures(value);
}

void TextCharFeatures::setOldStyle(bool value)
{
    if (__impl != nullptr)
        __impl->setOldStyle(value);
}

void TextCharFeatures::setFractions(bool value)
{
    if (__impl != nullptr)
        __impl->setFractions(value);
}

void TextCharFeatures::setOrdinals(bool value)
{
    if (__impl != nullptr)
        __impl->setOrdinals(value);
}

void TextCharFeatures::setSwash(bool value)
{
    if (__impl != nullptr)
        __impl->setSwash(value);
}

void TextCharFeatures::setTitling(bool value)
{
    if (__impl != nullptr)
        __impl->setTitling(value);
}

void TextCharFeatures::setConnectionForms(bool value)
{
    if (__impl != nullptr)
        __impl->setConnectionForms(value);
}

void TextCharFeatures::setStylisticAlternates(bool value)
{
    if (__impl != nullptr)
        __impl->setStylisticAlternates(value);
}

void TextCharFeatures::setOrnaments(bool value)
{
    if (__impl != nullptr)
        __impl->setOrnaments(value);
}

void TextCharFeatures::setFigureStyle(FigureStyle value)
{
    // The public figure style is converted to the engine's code first, mirroring figureStyle.
    if (__impl != nullptr)
        __impl->setFigureStyle(__pubFigureStyleToIntFigureStyle(value));
}

void TextCharFeatures::setNoBreak(bool value)
{
    if (__impl != nullptr)
        __impl->setNoBreak(value);
}

void TextCharFeatures::setFill(bool value)
{
    if (__impl != nullptr)
        __impl->setFill(value);
}

void TextCharFeatures::setFillVisible(bool value)
{
    if (__impl != nullptr)
        __impl->setFillVisible(value);
}

void TextCharFeatures::setFillOverPrint(bool value)
{
    if (__impl != nullptr)
        __impl->setFillOverPrint(value);
}

void TextCharFeatures::setStroke(bool value)
{
    if (__impl != nullptr)
        __impl->setStroke(value);
}

void TextCharFeatures::setStrokeVisible(bool value)
{
    if (__impl != nullptr)
        __impl->setStrokeVisible(value);
}

void TextCharFeatures::setStrokeOverPrint(bool value)
{
    if (__impl != nullptr)
        __impl->setStrokeOverPrint(value);
}

void TextCharFeatures::setFillFirst(bool value)
{
    if (__impl != nullptr)
        __impl->setFillFirst(value);
}

void TextCharFeatures::setFillBackground(bool value)
{
    if (__impl != nullptr)
        __impl->setFillBackground(value);
}

void TextCharFeatures::setLineWidth(double value)
{
    if (__impl != nullptr)
        __impl->setLineWidth(value);
}

void TextCharFeatures::setMiterLimit(double value)
{
    if (__impl != nullptr)
        __impl->setMiterLimit(value);
}

void TextCharFeatures::setLineDashOffset(double value)
{
    if (__impl != nullptr)
        __impl->setLineDashOffset(value);
}

void TextCharFeatures::setLineDashArray(const std::vector<double>& value)
{
    // An empty vector is passed on as it is, not treated as a clear; clearLineDashArray is the
    // separate call for that.
    if (__impl != nullptr)
        __impl->setLineDashArray(value);
}

void TextCharFeatures::setLanguage(Language value)
{
    // Mapped before touching the engine, so an unlisted value returns without even creating the
    // wrapper. Example: Language210 sends code 42.
    const int32_t code = __pubLanguageToIntLanguage(value);
    if (code < 0)
        return;
    std::unique_ptr<ATE::ICharFeatures> features = ateCharFeatures();
    if (features != nullptr)
        features->SetLanguage(static_cast<ATE::Language>(code));
}

void TextCharFeatures::clearFont()
{
    // Clears are no-ops on an empty handle, like the setters. What a later getter reports after a
    // clear is decided by the host object.
    if (__impl != nullptr)
        __impl->clearFont();
}

void TextCharFeatures::clearFillColor()
{
    if (__impl != nullptr)
        __impl->clearFillColor();
}

void TextCharFeatures::clearStrokeColor()
{
    if (__impl != nullptr)
        __impl->clearStrokeColor();
}

void TextCharFeatures::clearFillBackgroundColor()
{
    if (__impl != nullptr)
        __impl->clearFillBackgroundColor();
}

void TextCharFeatures::clearLineCap()
{
    if (__impl != nullptr)
        __impl->clearLineCap();
}

void TextCharFeatures::clearLineJoin()
{
    if (__impl != nullptr)
        __impl->clearLineJoin();
}

void TextCharFeatures::clearFontSize()
{
    if (__impl != nullptr)
        __impl->clearFontSize();
}

void TextCharFeatures::clearHorizontalScale()
{
    if (__impl != nullptr)
        __impl->clearHorizontalScale();
}

void TextCharFeatures::clearVerticalScale()
{
    if (__impl != nullptr)
        __impl->clearVerticalScale();
}

void TextCharFeatures::clearAutoLeading()
{
    if (__impl != nullptr)
        __impl->clearAutoLeading();
}

void TextCharFeatures::clearLeading()
{
    if (__impl != nullptr)
        __impl->clearLeading();
}

void TextCharFeatures::clearTracking()
{
    if (__impl != nullptr)
        __impl->clearTracking();
}

void TextCharFeatures::clearBaselineShift()
{
    if (__impl != nullptr)
        __impl->clearBaselineShift();
}

void TextCharFeatures::clearCharacterRotation()
{
    if (__impl != nullptr)
        __impl->clearCharacterRotation();
}

void TextCharFeatures::clearAutoKernType()
{
    if (__impl != nullptr)
        __impl->clearAutoKernType();
}

void TextCharFeatures::clearFontCapsOption()
{
    if (__impl != nullptr)
        __impl->clearFontCapsOption();
}

void TextCharFeatures::clearFontBaselineOption()
{
    if (__impl != nullptr)
        __impl->clearFontBaselineOption();
}

void TextCharFeatures::clearFontOpenTypePositionOption()
{
    if (__impl != nullptr)
        __impl->clearFontOpenTypePositionOption();
}

void TextCharFeatures::clearStrikethroughPosition()
{
    if (__impl != nullptr)
        __impl->clearStrikethroughPosition();
}

void TextCharFeatures::clearUnderlinePosition()
{
    if (__impl != nullptr)
        __impl->clearUnderlinePosition();
}

void TextCharFeatures::clearUnderlineOffset()
{
    if (__impl != nullptr)
        __impl->clearUnderlineOffset();
}

void TextCharFeatures::clearLigature()
{
    if (__impl != nullptr)
        __impl->clearLigature();
}

void TextCharFeatures::clearDiscretionaryLigatures()
{
    if (__impl != nullptr)
        __impl->clearDiscretionaryLigatures();
}

void TextCharFeatures::clearContextualLigatures()
{
    if (__impl != nullptr)
        __impl->clearContextualLigatures();
}

void TextCharFeatures::clearAlternateLigatures()
{
    if (__impl != nullptr)
        __impl->clearAlternateLigatures();
}

void TextCharFeatures::clearOldStyle()
{
    if (__impl != nullptr)
        __impl->clearOldStyle();
}

void TextCharFeatures::clearFractions()
{
    if (__impl != nullptr)
        __impl->clearFractions();
}

void TextCharFeatures::clearOrdinals()
{
    if (__impl != nullptr)
        __impl->clearOrdinals();
}

void TextCharFeatures::clearSwash()
{
    if (__impl != nullptr)
        __impl->clearSwash();
}

void TextCharFeatures::clearTitling()
{
    if (__impl != nullptr)
        __impl->clearTitling();
}

void TextCharFeatures::clearConnectionForms()
{
    if (__impl != nullptr)
        __impl->clearConnectionForms();
}

void TextCharFeatures::clearStylisticAlternates()
{
    if (__impl != nullptr)
        __impl->clearStylisticAlternates();
}

void TextCharFeatures::clearOrnaments()
{
    if (__impl != nullptr)
        __impl->clearOrnaments();
}

void TextCharFeatures::clearFigureStyle()
{
    if (__impl != nullptr)
        __impl->clearFigureStyle();
}

void TextCharFeatures::clearNoBreak()
{
    if (__impl != nullptr)
        __impl->clearNoBreak();
}

void TextCharFeatures::clearFill()
{
    if (__impl != nullptr)
        __impl->clearFill();
}

void TextCharFeatures::clearFillVisible()
{
    if (__impl != nullptr)
        __impl->clearFillVisible();
}

void TextCharFeatures::clearStroke()
{
    if (__impl != nullptr)
        __impl->clearStroke();
}

void TextCharFeatures::clearStrokeVisible()
{
    if (__impl != nullptr)
        __impl->clearStrokeVisible();
}

void TextCharFeatures::clearFillFirst()
{
    if (__impl != nullptr)
        __impl->clearFillFirst();
}

void TextCharFeatures::clearFillOverPrint()
{
    if (__impl != nullptr)
        __impl->clearFillOverPrint();
}

void TextCharFeatures::clearStrokeOverPrint()
{
    if (__impl != nullptr)
        __impl->clearStrokeOverPrint();
}

void TextCharFeatures::clearFillBackground()
{
    if (__impl != nullptr)
        __impl->clearFillBackground();
}

void TextCharFeatures::clearLineWidth()
{
    if (__impl != nullptr)
        __impl->clearLineWidth();
}

void TextCharFeatures::clearMiterLimit()
{
    if (__impl != nullptr)
        __impl->clearMiterLimit();
}

void TextCharFeatures::clearLineDashOffset()
{
    if (__impl != nullptr)
        __impl->clearLineDashOffset();
}

void TextCharFeatures::clearLineDashArray()
{
    if (__impl != nullptr)
        __impl->clearLineDashArray();
}

void TextCharFeatures::clearLanguage()
{
    // Like language and setLanguage, clearing goes through a temporary engine wrapper rather than
    // through the host object.
    std::unique_ptr<ATE::ICharFeatures> features = ateCharFeatures();
    if (features != nullptr)
        features->ClearLanguage();
}

// Same seed-and-copy-back pattern as tracking, including the int to int32_t round trip, so value
// may change even when false is returned.
bool TextCharFeatures::stylisticSets(int& value) const
{
    if (__impl == nullptr)
        return false;
    int32_t engineValue = value;
    const bool assigned = __impl->stylisticSets(engineValue);
    value = engineValue;
    return assigned;
}

void TextCharFeatures::setStylisticSets(int value)
{
    // Forwarded as it is, with no check on the set number.
    if (__impl != nullptr)
        __impl->setStylisticSets(value);
}

void TextCharFeatures::clearStylisticSets()
{
    // A no-op on an empty handle, like every other clear.
    if (__impl != nullptr)
        __impl->clearStylisticSets();
}

} // namespace core
} // namespace orv
