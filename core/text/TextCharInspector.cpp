/*
 * Wraps a host-side character inspector behind a public handle whose getters each return one
 * vector per character attribute. Every handle owns a private __IntTextCharInsp record, and that
 * record's impl field holds a counted reference to the shared host-side object. Constructors fill
 * the record either with a fresh object or through acquire, and assignment swaps one reference for
 * another. Each getter first asks __impl() and returns an empty vector when it gives null.
 * Otherwise it forwards the host-side result, mapping engine enum codes, fonts and colours into
 * public types on the way.
 */
#include "core/text/TextCharInspector.h"

#include "aip/text/Font.h"
#include "aip/text/TextCharInspector.h"
#include "aip/paint/ArtColor.h"
#include "core/bridge/Converters.h"
#include "core/bridge/PathStyleConverters.h"
#include "core/text/Font.h"
#include "core/text/IntTextCharInsp.h"
#include "core/text/TextHandles.h"

namespace orv
{
namespace core
{

// Creates a brand-new host-side inspector rather than an empty handle, so isEmpty is false here
// unless __newTextObject yields null.
TextCharInspector::TextCharInspector() : __data(new __IntTextCharInsp())
{
    __data->impl = __newTextObject<orv::aip::TextCharInspector, ATE::ICharInspector>();
}

// Each copy gets its own record rather than sharing other's, so the two handles can be destroyed
// independently; only the host-side object is shared, through one more reference taken by acquire.
TextCharInspector::TextCharInspector(const TextCharInspector& other)
    : __data(new __IntTextCharInsp())
{
    __data->impl = orv::aip::TextCharInspector::acquire(other.__impl());
}

// GetRef() gives the engine reference behind the host-side object, and acquire turns it back into
// the host-side pointer, so handles built on one engine object hold the pointer that operator==
// compares.
TextCharInspector::TextCharInspector(const orv::aip::TextCharInspector& object)
    : __data(new __IntTextCharInsp())
{
    __data->impl = orv::aip::TextCharInspector::acquire(object.iCharInspector().GetRef());
}

// The record is owned by this handle alone, so deleting it here cannot touch other handles, which
// each hold a record of their own.
TextCharInspector::~TextCharInspector()
{
    delete __data;
    __data = nullptr;
}

// Self-assignment returns early so the release below cannot drop the only reference before it is
// re-acquired; a missing record on either side leaves this handle unchanged.
TextCharInspector& TextCharInspector::operator=(const TextCharInspector& other)
{
    if (this == &other || __data == nullptr || other.__data == nullptr)
        return *this;
    if (__data->impl != nullptr)
        __data->impl->release();
    // Clearing impl between release and acquire means that if acquire throws, the record holds
    // null instead of a pointer that was already released.
    __data->impl = nullptr;
    __data->impl = orv::aip::TextCharInspector::acquire(other.__data->impl);
    return *this;
}

// Two handles with records are equal when both point at the same host-side object, including both
// null; if either record is missing they are equal only when both are, so a recordless handle
// differs from an empty handle that still has a record.
bool TextCharInspector::operator==(const TextCharInspector& other) const
{
    if (__data != nullptr && other.__data != nullptr)
        return __data->impl == other.__data->impl;
    return __data == nullptr && other.__data == nullptr;
}

bool TextCharInspector::operator!=(const TextCharInspector& other) const
{
    return !(*this == other);
}

// Each call builds a separate wrapper from iCharInspector(), so two calls on one handle yield two
// distinct objects, each owned by its caller through the unique_ptr.
std::unique_ptr<ATE::ICharInspector> TextCharInspector::ateCharInspector() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ICharInspector>(
        new ATE::ICharInspector(inspector->iCharInspector()));
}

// Depends only on the host-side pointer, so a handle with no record and one whose record holds
// null both count as empty.
bool TextCharInspector::isEmpty() const
{
    return __impl() == nullptr;
}

// Every getter goes through this, so a missing record is never dereferenced.
orv::aip::TextCharInspector* TextCharInspector::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

// Friend of the class, so code outside it can make a handle from a host-side object through the
// private constructor; the font and colour conversions in this file call other overloads of the
// same name.
TextCharInspector __accessCtor(const orv::aip::TextCharInspector& object)
{
    return TextCharInspector(object);
}

// Friend that gives other code the raw host-side pointer of a handle without a public accessor; it
// is null for an empty handle.
orv::aip::TextCharInspector* __accessImpl(const TextCharInspector& handle)
{
    return handle.__impl();
}

// Builds one shared Font per non-null entry of the host-side list, so the result can be shorter
// than that list; for example, three entries with the middle one null give two fonts, first and
// third in order.
std::vector<std::shared_ptr<Font>> TextCharInspector::font() const
{
    std::vector<std::shared_ptr<Font>> fonts;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return fonts;
    // The entries of found are released by this method, either in the loop or by the guard below.
    std::vector<orv::aip::Font*> found = inspector->font();
    // Every count of the list goes, whatever happens on the way.
    struct Counts
    {
        std::vector<orv::aip::Font*>& fonts;
        // Runs on every exit, normal or by exception, and releases whichever entries are still
        // non-null; entries already handled are null by then, so none is released twice.
        ~Counts()
        {
            for (orv::aip::Font* font : fonts)
                if (font != nullptr)
                    font->release();
        }
    } counts{found};
    for (orv::aip::Font*& font : found)
    {
        if (font == nullptr)
            continue;
        // If wrapping or push_back throws, this entry is still non-null, so the guard releases it
        // along with every later entry.
        fonts.push_back(std::make_shared<Font>(__accessCtor(*font)));
        // Released right after wrapping and then cleared, which both ends this method's hold on
        // the entry and tells the guard to skip it.
        font->release();
        font = nullptr;
    }
    return fonts;
}

// Forwards the host-side list unchanged; an empty handle gives an empty vector and asks the engine
// nothing, and the plain getters below follow the same pattern, differing only in element type.
std::vector<double> TextCharInspector::fontSize() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->fontSize() : std::vector<double>();
}

std::vector<double> TextCharInspector::horizontalScale() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->horizontalScale() : std::vector<double>();
}

std::vector<double> TextCharInspector::verticalScale() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->verticalScale() : std::vector<double>();
}

std::vector<bool> TextCharInspector::syntheticBold() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->syntheticBold() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::syntheticItalic() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->syntheticItalic() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::autoLeading() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->autoLeading() : std::vector<bool>();
}

std::vector<double> TextCharInspector::leading() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->leading() : std::vector<double>();
}

// Tracking comes back as whole numbers, unlike the double-valued spacing getters around it.
std::vector<int> TextCharInspector::tracking() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->tracking() : std::vector<int>();
}

std::vector<double> TextCharInspector::baselineShift() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->baselineShift() : std::vector<double>();
}

std::vector<double> TextCharInspector::characterRotation() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->characterRotation() : std::vector<double>();
}

// Each engine code is mapped one to one by a converter, so the result keeps the length and order
// of the engine's list; the other enum getters below work the same way.
std::vector<FontCapsType> TextCharInspector::fontCaps() const
{
    std::vector<FontCapsType> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::FontCapsOption code : inspector->fontCapsOption())
        values.push_back(__intFontCapsToPubFontCaps(code));
    return values;
}

std::vector<FontBaseline> TextCharInspector::fontBaseline() const
{
    std::vector<FontBaseline> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::FontBaselineOption code : inspector->fontBaselineOption())
        values.push_back(__intFontBaselineToPubFontBaseline(code));
    return values;
}

std::vector<FontOpenTypePosition> TextCharInspector::fontOpenTypePosition() const
{
    std::vector<FontOpenTypePosition> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::FontOpenTypePositionOption code : inspector->fontOpenTypePositionOption())
        values.push_back(__intFontOTPositionToPubFontOTPosition(code));
    return values;
}

std::vector<StrikethroughPosition> TextCharInspector::strikethroughPosition() const
{
    std::vector<StrikethroughPosition> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::StrikethroughPosition code : inspector->strikethroughPosition())
        values.push_back(__intStrikethroughPositionToPubStrikethroughPosition(code));
    return values;
}

std::vector<UnderlinePosition> TextCharInspector::underlinePosition() const
{
    std::vector<UnderlinePosition> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::UnderlinePosition code : inspector->underlinePosition())
        values.push_back(__intUnderlinePositionToPubUnderlinePosition(code));
    return values;
}

std::vector<double> TextCharInspector::underlineOffset() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->underlineOffset() : std::vector<double>();
}

std::vector<bool> TextCharInspector::ligature() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->ligature() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::discretionaryLigatures() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->discretionaryLigatures() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::contextualLigatures() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->contextualLigatures() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::alternateLigatures() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->alternateLigatures() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::oldStyle() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->oldStyle() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::fractions() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->fractions() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::ordinals() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->ordinals() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::swash() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->swash() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::titling() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->titling() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::connectionForms() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->connectionForms() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::stylisticAlternates() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->stylisticAlternates() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::ornaments() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->ornaments() : std::vector<bool>();
}

// Figure style uses the same one-to-one code mapping as the font option getters above.
std::vector<FigureStyle> TextCharInspector::figureStyle() const
{
    std::vector<FigureStyle> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::FigureStyle code : inspector->figureStyle())
        values.push_back(__intFigureStyleToPubFigureStyle(code));
    return values;
}

std::vector<bool> TextCharInspector::noBreak() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->noBreak() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::fill() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->fill() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::fillVisible() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->fillVisible() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::fillFirst() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->fillFirst() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::fillOverPrint() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->fillOverPrint() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::fillBackground() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->fillBackground() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::stroke() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->stroke() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::strokeVisible() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->strokeVisible() : std::vector<bool>();
}

std::vector<bool> TextCharInspector::strokeOverPrint() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->strokeOverPrint() : std::vector<bool>();
}

namespace
{

// Wraps every host colour through the ArtColor overload of __accessCtor, keeping count and order;
// an empty input gives an empty result.
std::vector<ArtColor> publicColors(const std::vector<orv::aip::ArtColor>& colors)
{
    std::vector<ArtColor> out;
    for (const orv::aip::ArtColor& color : colors)
        out.push_back(__accessCtor(color));
    return out;
}

} // namespace

// The empty check comes before publicColors, so an empty handle never calls into the host to fetch
// colours; the other two colour getters do the same.
std::vector<ArtColor> TextCharInspector::fillColor() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? publicColors(inspector->fillColor()) : std::vector<ArtColor>();
}

std::vector<ArtColor> TextCharInspector::fillBackgroundColor() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? publicColors(inspector->fillBackgroundColor())
                                : std::vector<ArtColor>();
}

std::vector<ArtColor> TextCharInspector::strokeColor() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? publicColors(inspector->strokeColor()) : std::vector<ArtColor>();
}

// Cap and join codes from the engine become the public StrokeStyle enums through the converters,
// one output entry per engine entry.
std::vector<StrokeStyle::CapStyle> TextCharInspector::lineCap() const
{
    std::vector<StrokeStyle::CapStyle> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::LineCapType code : inspector->lineCap())
        values.push_back(__intCapStyleToPubCapStyle(code));
    return values;
}

std::vector<StrokeStyle::JoinStyle> TextCharInspector::lineJoin() const
{
    std::vector<StrokeStyle::JoinStyle> values;
    orv::aip::TextCharInspector* inspector = __impl();
    if (inspector == nullptr)
        return values;
    for (ATE::LineJoinType code : inspector->lineJoin())
        values.push_back(__intJoinStyleToPubJoinStyle(code));
    return values;
}

std::vector<double> TextCharInspector::lineWidth() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->lineWidth() : std::vector<double>();
}

std::vector<double> TextCharInspector::miterLimit() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->miterLimit() : std::vector<double>();
}

std::vector<double> TextCharInspector::lineDashOffset() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->lineDashOffset() : std::vector<double>();
}

// Each element is itself a dash array, one inner vector per entry of the engine's list.
std::vector<std::vector<double>> TextCharInspector::lineDashArray() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->lineDashArray() : std::vector<std::vector<double>>();
}

// Passes the host-side integers through unchanged; unlike the other getters it is not virtual, so
// a subclass cannot replace it.
std::vector<int> TextCharInspector::stylisticSets() const
{
    orv::aip::TextCharInspector* inspector = __impl();
    return inspector != nullptr ? inspector->stylisticSets() : std::vector<int>();
}

} // namespace core
} // namespace orv
