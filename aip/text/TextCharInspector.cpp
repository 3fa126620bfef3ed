/*
 * Builds, for each character attribute, the list of values that the characters of a text take.
 * Each getter asks the engine's inspector wrapper for a fresh array and turns it into a
 * std::vector. Most arrays go through __textItems; fonts, colours and dash patterns are walked
 * item by item here, skipping null items. Fonts are acquired one at a time and released again if a
 * later step throws. Colours are converted through the host's paint suite. Instances are interned
 * per engine reference in the map kept in the shared globals.
 */
#include "aip/text/TextCharInspector.h"

#include "aip/paint/ArtColor.h"
#include "aip/plugin/Suites.h"
#include "aip/text/Font.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextCharInspector::TextCharInspector(const ATE::CharInspectorRef& ref) : InternedText(ref) {}

TextCharInspector::~TextCharInspector() {}

void TextCharInspector::__acquireSuites()
{
    // Asks for the suite block with paint, because the colour getters convert each engine paint
    // through the host's paint suite.
    __acquireTextSuites(TextSuiteBlock::WithPaint);
}

orv::utils::Map<ATE::CharInspectorRef, TextCharInspector*>&
TextCharInspector::__map(Globals& globals)
{
    // The interning table, held in the globals, that maps each engine inspector reference to its
    // single host object.
    return globals.refMaps.charInspectors;
}

ATE::ICharInspector TextCharInspector::iCharInspector() const
{
    return __wrapper();
}

std::vector<Font*> TextCharInspector::font() const
{
    std::vector<Font*> fonts;
    ATE::IArrayFontRef array = __wrapper().GetFont();
    // A null engine array gives an empty list, not an error.
    if (array.IsNull())
        return fonts;
    const int32_t size = array.GetSize();
    // Font::acquire or the engine calls may throw; without this guard, the counts already taken
    // for earlier fonts would never be given back.
    try
    {
        for (int32_t i = 0; i < size; ++i)
        {
            ATE::IFont item = array.Item(i);
            // Null items and items without a reference are skipped, so the list can be shorter
            // than the engine's array: three items with a null middle one give two fonts.
            if (item.IsNull() || item.GetRef() == nullptr)
                continue;
            fonts.push_back(Font::acquire(item.GetRef()));
        }
    }
    catch (...)
    {
        // Font::acquire can hand back null, and that entry stays in the list, so only non-null
        // entries are released before the exception is rethrown.
        for (Font* font : fonts)
            if (font != nullptr)
                font->release();
        throw;
    }
    return fonts;
}

std::vector<double> TextCharInspector::fontSize() const
{
    // Like the scalar getters below, this hands the engine's array straight to __textItems, which
    // builds the vector. Nothing is cached, so each call reads the engine again.
    return __textItems(__wrapper().GetFontSize());
}

std::vector<double> TextCharInspector::horizontalScale() const
{
    return __textItems(__wrapper().GetHorizontalScale());
}

std::vector<double> TextCharInspector::verticalScale() const
{
    return __textItems(__wrapper().GetVerticalScale());
}

std::vector<bool> TextCharInspector::syntheticBold() const
{
    return __textItems(__wrapper().GetSyntheticBold());
}

std::vector<bool> TextCharInspector::syntheticItalic() const
{
    return __textItems(__wrapper().GetSyntheticItalic());
}

std::vector<bool> TextCharInspector::autoLeading() const
{
    return __textItems(__wrapper().GetAutoLeading());
}

std::vector<double> TextCharInspector::leading() const
{
    return __textItems(__wrapper().GetLeading());
}

std::vector<int32_t> TextCharInspector::tracking() const
{
    return __textItems(__wrapper().GetTracking());
}

std::vector<double> TextCharInspector::baselineShift() const
{
    return __textItems(__wrapper().GetBaselineShift());
}

std::vector<double> TextCharInspector::characterRotation() const
{
    return __textItems(__wrapper().GetCharacterRotation());
}

std::vector<ATE::FontCapsOption> TextCharInspector::fontCapsOption() const
{
    return __textItems(__wrapper().GetFontCapsOption());
}

std::vector<ATE::FontBaselineOption> TextCharInspector::fontBaselineOption() const
{
    return __textItems(__wrapper().GetFontBaselineOption());
}

std::vector<ATE::FontOpenTypePositionOption> TextCharInspector::fontOpenTypePositionOption() const
{
    return __textItems(__wrapper().GetFontOpenTypePositionOption());
}

std::vector<ATE::StrikethroughPosition> TextCharInspector::strikethroughPosition() const
{
    return __textItems(__wrapper().GetStrikethroughPosition());
}

std::vector<ATE::UnderlinePosition> TextCharInspector::underlinePosition() const
{
    return __textItems(__wrapper().GetUnderlinePosition());
}

std::vector<double> TextCharInspector::underlineOffset() const
{
    return __textItems(__wrapper().GetUnderlineOffset());
}

std::vector<bool> TextCharInspector::ligature() const
{
    return __textItems(__wrapper().GetLigature());
}

std::vector<bool> TextCharInspector::discretionaryLigatures() const
{
    return __textItems(__wrapper().GetDiscretionaryLigatures());
}

std::vector<bool> TextCharInspector::contextualLigatures() const
{
    return __textItems(__wrapper().GetContextualLigatures());
}

std::vector<bool> TextCharInspector::alternateLigatures() const
{
    return __textItems(__wrapper().GetAlternateLigatures());
}

std::vector<bool> TextCharInspector::oldStyle() const
{
    return __textItems(__wrapper().GetOldStyle());
}

std::vector<bool> TextCharInspector::fractions() const
{
    return __textItems(__wrapper().GetFractions());
}

std::vector<bool> TextCharInspector::ordinals() const
{
    return __textItems(__wrapper().GetOrdinals());
}

std::vector<bool> TextCharInspector::swash() const
{
    return __textItems(__wrapper().GetSwash());
}

std::vector<bool> TextCharInspector::titling() const
{
    return __textItems(__wrapper().GetTitling());
}

std::vector<bool> TextCharInspector::connectionForms() const
{
    return __textItems(__wrapper().GetConnectionForms());
}

std::vector<bool> TextCharInspector::stylisticAlternates() const
{
    return __textItems(__wrapper().GetStylisticAlternates());
}

std::vector<int32_t> TextCharInspector::stylisticSets() const
{
    return __textItems(__wrapper().GetStylisticSets());
}

std::vector<bool> TextCharInspector::ornaments() const
{
    return __textItems(__wrapper().GetOrnaments());
}

std::vector<ATE::FigureStyle> TextCharInspector::figureStyle() const
{
    return __textItems(__wrapper().GetFigureStyle());
}

std::vector<bool> TextCharInspector::noBreak() const
{
    return __textItems(__wrapper().GetNoBreak());
}

std::vector<bool> TextCharInspector::fill() const
{
    return __textItems(__wrapper().GetFill());
}

std::vector<bool> TextCharInspector::fillVisible() const
{
    return __textItems(__wrapper().GetFillVisible());
}

std::vector<bool> TextCharInspector::fillFirst() const
{
    return __textItems(__wrapper().GetFillFirst());
}

std::vector<bool> TextCharInspector::fillOverPrint() const
{
    return __textItems(__wrapper().GetFillOverPrint());
}

std::vector<bool> TextCharInspector::fillBackground() const
{
    return __textItems(__wrapper().GetFillBackground());
}

std::vector<bool> TextCharInspector::stroke() const
{
    return __textItems(__wrapper().GetStroke());
}

std::vector<bool> TextCharInspector::strokeVisible() const
{
    return __textItems(__wrapper().GetStrokeVisible());
}

std::vector<bool> TextCharInspector::strokeOverPrint() const
{
    return __textItems(__wrapper().GetStrokeOverPrint());
}

namespace
{

// Turns an engine paint array into colours, skipping null paints and any paint the host suite
// cannot convert. Positions in the result therefore need not match the engine's array: paints [a,
// null, b] give at most two colours.
std::vector<ArtColor> colorsOf(const ATE::IArrayApplicationPaintRef& array)
{
    std::vector<ArtColor> colors;
    if (array.IsNull())
        return colors;
    const int32_t size = array.GetSize();
    for (int32_t i = 0; i < size; ++i)
    {
        const ATE::IApplicationPaint paint = array.Item(i);
        if (paint.IsNull())
            continue;
        // The record is zeroed before the suite fills it; on failure the item is skipped anyway.
        AIColor record = {};
        // The suite pointer is checked for every item, so a missing paint suite drops every colour
        // and yields an empty list rather than a null call.
        if (__orvplugin_sAIATEPaint == nullptr ||
            __orvplugin_sAIATEPaint->GetAIColor(paint.GetRef(), &record) != kNoErr)
            continue;
        colors.push_back(ArtColor(record));
    }
    return colors;
}

} // namespace

std::vector<ArtColor> TextCharInspector::fillColor() const
{
    // Fill, stroke and background colours all share colorsOf, so they skip paints in the same way.
    return colorsOf(__wrapper().GetFillColor());
}

std::vector<ArtColor> TextCharInspector::strokeColor() const
{
    return colorsOf(__wrapper().GetStrokeColor());
}

std::vector<ArtColor> TextCharInspector::fillBackgroundColor() const
{
    return colorsOf(__wrapper().GetFillBackgroundColor());
}

std::vector<ATE::LineCapType> TextCharInspector::lineCap() const
{
    return __textItems(__wrapper().GetLineCap());
}

std::vector<ATE::LineJoinType> TextCharInspector::lineJoin() const
{
    return __textItems(__wrapper().GetLineJoin());
}

std::vector<double> TextCharInspector::lineWidth() const
{
    return __textItems(__wrapper().GetLineWidth());
}

std::vector<double> TextCharInspector::miterLimit() const
{
    return __textItems(__wrapper().GetMiterLimit());
}

std::vector<double> TextCharInspector::lineDashOffset() const
{
    return __textItems(__wrapper().GetLineDashOffset());
}

std::vector<std::vector<double>> TextCharInspector::lineDashArray() const
{
    std::vector<std::vector<double>> patterns;
    // An array of arrays: the outer array holds one entry per distinct dash pattern, and each
    // entry is a list of reals.
    ATE::IArrayArrayReal array = __wrapper().GetLineDashArray();
    if (array.IsNull())
        return patterns;
    const int32_t size = array.GetSize();
    for (int32_t i = 0; i < size; ++i)
    {
        ATE::IArrayReal pattern = array.Item(i);
        // A null pattern is dropped, while an empty one still adds an empty inner vector: [null,
        // [2, 1], []] gives {{2, 1}, {}}.
        if (pattern.IsNull())
            continue;
        patterns.push_back(__textItems(pattern));
    }
    return patterns;
}

} // namespace aip
} // namespace orv
