/*
 * Reads, sets and clears the character attributes of one text-engine character-features object,
 * which the InternedText base interns per engine reference in the globals record's charFeatures
 * map and holds in its SDK wrapper. Each getter asks the wrapper for an attribute together with
 * its assigned flag, writes the value to its out-parameter and answers the flag. Each setter
 * assigns the attribute on that same engine object, and each clear call takes the assignment away.
 * Fonts pass through the interned Font objects, colours through the paint suite as ArtColor
 * values, and dash arrays through a dash record that the paint suite turns into an engine real
 * array.
 */
#include "aip/text/TextCharFeatures.h"

#include "aip/paint/ArtColor.h"
#include "aip/plugin/Suites.h"
#include "aip/text/Font.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

#include <algorithm>

namespace orv
{
namespace aip
{

// All the work is in the base, which takes an engine reference of its own on ref through the
// engine suite and enters the charFeatures map. That suite therefore has to be there already,
// which is why InternedText::acquire calls __acquireSuites before constructing.
TextCharFeatures::TextCharFeatures(const ATE::CharFeaturesRef& ref) : InternedText(ref) {}

TextCharFeatures::~TextCharFeatures() {}

void TextCharFeatures::__acquireSuites()
{
    // InternedText::acquire calls this before any lookup or construction, so each object of this
    // class is made after the block was asked for.
    __acquireTextSuites(TextSuiteBlock::WithPaint);
}

orv::utils::Map<ATE::CharFeaturesRef, TextCharFeatures*>& TextCharFeatures::__map(Globals& globals)
{
    // The base looks objects up in this map, inserts them on construction and erases them on
    // destruction.
    return globals.refMaps.charFeatures;
}

ATE::ICharFeatures TextCharFeatures::iCharFeatures() const
{
    // Answers a copy of the wrapper, so the caller's copy is a reference of its own and can
    // outlive a release of this object.
    return __wrapper();
}

TextCharFeatures* TextCharFeatures::duplicate() const
{
    // Clone makes a separate engine features object with the same assignments, so setters called
    // on the answer leave this object as it was.
    return __singleText<TextCharFeatures>(__wrapper().Clone());
}

bool TextCharFeatures::font(Font*& font) const
{
    bool assigned = false;
    ATE::IFont engineFont = __wrapper().GetFont(&assigned);
    // An unassigned font or a null engine font answers false and leaves the out-parameter as it
    // was.
    if (!assigned || engineFont.IsNull() || engineFont.GetRef() == nullptr)
        return false;
    // The engine font is turned into a font key and interned, so the caller receives a Font with
    // one count of its own and gives it back with release.
    font = Font::acquire(engineFont.GetRef());
    return true;
}

void TextCharFeatures::setFont(const Font* font)
{
    // A null font, or one whose key the font suite cannot turn into an engine font, leaves the
    // assignment as it was instead of clearing it.
    if (font == nullptr)
        return;
    const ATE::FontRef ref = font->fontRef();
    if (ref == nullptr)
        return;
    __wrapper().SetFont(ATE::IFont(ref));
}

void TextCharFeatures::clearFont()
{
    // Clearing leaves the attribute unassigned, so font() answers false until the next setFont.
    __wrapper().ClearFont();
}

bool TextCharFeatures::fontSize(double& value) const
{
    bool assigned = false;
    // The engine's answer is written even when the attribute is unassigned; only the returned flag
    // tells whether value means anything, so callers test the flag first.
    value = __wrapper().GetFontSize(&assigned);
    return assigned;
}

void TextCharFeatures::setFontSize(double value)
{
    // The value goes to the engine as given, with no range check here; an engine refusal passes
    // out as ATE::Exception.
    __wrapper().SetFontSize(value);
}

void TextCharFeatures::clearFontSize()
{
    __wrapper().ClearFontSize();
}

bool TextCharFeatures::horizontalScale(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetHorizontalScale(&assigned);
    return assigned;
}

void TextCharFeatures::setHorizontalScale(double value)
{
    __wrapper().SetHorizontalScale(value);
}

void TextCharFeatures::clearHorizontalScale()
{
    __wrapper().ClearHorizontalScale();
}

bool TextCharFeatures::verticalScale(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetVerticalScale(&assigned);
    return assigned;
}

void TextCharFeatures::setVerticalScale(double value)
{
    __wrapper().SetVerticalScale(value);
}

void TextCharFeatures::clearVerticalScale()
{
    __wrapper().ClearVerticalScale();
}

bool TextCharFeatures::autoLeading(bool& value) const
{
    bool assigned = false;
    // For bool attributes value and flag are separate: value false with flag true means explicitly
    // off, while flag false means unassigned whatever value holds.
    value = __wrapper().GetAutoLeading(&assigned);
    return assigned;
}

void TextCharFeatures::setAutoLeading(bool value)
{
    __wrapper().SetAutoLeading(value);
}

void TextCharFeatures::clearAutoLeading()
{
    __wrapper().ClearAutoLeading();
}

bool TextCharFeatures::leading(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetLeading(&assigned);
    return assigned;
}

void TextCharFeatures::setLeading(double value)
{
    __wrapper().SetLeading(value);
}

void TextCharFeatures::clearLeading()
{
    __wrapper().ClearLeading();
}

bool TextCharFeatures::tracking(int32_t& value) const
{
    bool assigned = false;
    value = __wrapper().GetTracking(&assigned);
    // Tracking is an integer, unlike the other spacing values, and is passed through without
    // conversion.
    return assigned;
}

void TextCharFeatures::setTracking(int32_t value)
{
    __wrapper().SetTracking(value);
}

void TextCharFeatures::clearTracking()
{
    __wrapper().ClearTracking();
}

bool TextCharFeatures::baselineShift(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetBaselineShift(&assigned);
    return assigned;
}

void TextCharFeatures::setBaselineShift(double value)
{
    __wrapper().SetBaselineShift(value);
}

void TextCharFeatures::clearBaselineShift()
{
    __wrapper().ClearBaselineShift();
}

bool TextCharFeatures::characterRotation(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetCharacterRotation(&assigned);
    return assigned;
}

void TextCharFeatures::setCharacterRotation(double value)
{
    __wrapper().SetCharacterRotation(value);
}

void TextCharFeatures::clearCharacterRotation()
{
    __wrapper().ClearCharacterRotation();
}

bool TextCharFeatures::autoKernType(ATE::AutoKernType& value) const
{
    bool assigned = false;
    // The enumerated attributes from here on keep the same rule: the out-parameter is written even
    // when the flag is false.
    value = __wrapper().GetAutoKernType(&assigned);
    return assigned;
}

void TextCharFeatures::setAutoKernType(ATE::AutoKernType value)
{
    __wrapper().SetAutoKernType(value);
}

void TextCharFeatures::clearAutoKernType()
{
    __wrapper().ClearAutoKernType();
}

bool TextCharFeatures::fontCapsOption(ATE::FontCapsOption& value) const
{
    bool assigned = false;
    value = __wrapper().GetFontCapsOption(&assigned);
    return assigned;
}

void TextCharFeatures::setFontCapsOption(ATE::FontCapsOption value)
{
    __wrapper().SetFontCapsOption(value);
}

void TextCharFeatures::clearFontCapsOption()
{
    __wrapper().ClearFontCapsOption();
}

bool TextCharFeatures::fontBaselineOption(ATE::FontBaselineOption& value) const
{
    bool assigned = false;
    value = __wrapper().GetFontBaselineOption(&assigned);
    return assigned;
}

void TextCharFeatures::setFontBaselineOption(ATE::FontBaselineOption value)
{
    __wrapper().SetFontBaselineOption(value);
}

void TextCharFeatures::clearFontBaselineOption()
{
    __wrapper().ClearFontBaselineOption();
}

bool TextCharFeatures::fontOpenTypePositionOption(ATE::FontOpenTypePositionOption& value) const
{
    bool assigned = false;
    value = __wrapper().GetFontOpenTypePositionOption(&assigned);
    return assigned;
}

void TextCharFeatures::setFontOpenTypePositionOption(ATE::FontOpenTypePositionOption value)
{
    __wrapper().SetFontOpenTypePositionOption(value);
}

void TextCharFeatures::clearFontOpenTypePositionOption()
{
    __wrapper().ClearFontOpenTypePositionOption();
}

bool TextCharFeatures::strikethroughPosition(ATE::StrikethroughPosition& value) const
{
    bool assigned = false;
    value = __wrapper().GetStrikethroughPosition(&assigned);
    return assigned;
}

void TextCharFeatures::setStrikethroughPosition(ATE::StrikethroughPosition value)
{
    __wrapper().SetStrikethroughPosition(value);
}

void TextCharFeatures::clearStrikethroughPosition()
{
    __wrapper().ClearStrikethroughPosition();
}

bool TextCharFeatures::underlinePosition(ATE::UnderlinePosition& value) const
{
    bool assigned = false;
    value = __wrapper().GetUnderlinePosition(&assigned);
    return assigned;
}

void TextCharFeatures::setUnderlinePosition(ATE::UnderlinePosition value)
{
    __wrapper().SetUnderlinePosition(value);
}

void TextCharFeatures::clearUnderlinePosition()
{
    __wrapper().ClearUnderlinePosition();
}

bool TextCharFeatures::underlineOffset(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetUnderlineOffset(&assigned);
    return assigned;
}

void TextCharFeatures::setUnderlineOffset(double value)
{
    __wrapper().SetUnderlineOffset(value);
}

void TextCharFeatures::clearUnderlineOffset()
{
    __wrapper().ClearUnderlineOffset();
}

bool TextCharFeatures::ligature(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetLigature(&assigned);
    return assigned;
}

void TextCharFeatures::setLigature(bool value)
{
    __wrapper().SetLigature(value);
}

void TextCharFeatures::clearLigature()
{
    __wrapper().ClearLigature();
}

bool TextCharFeatures::discretionaryLigatures(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetDiscretionaryLigatures(&assigned);
    return assigned;
}

void TextCharFeatures::setDiscretionaryLigatures(bool value)
{
    __wrapper().SetDiscretionaryLigatures(value);
}

void TextCharFeatures::clearDiscretionaryLigatures()
{
    __wrapper().ClearDiscretionaryLigatures();
}

bool TextCharFeatures::contextualLigatures(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetContextualLigatures(&assigned);
    return assigned;
}

void TextCharFeatures::setContextualLigatures(bool value)
{
    __wrapper().SetContextualLigatures(value);
}

void TextCharFeatures::clearContextualLigatures()
{
    __wrapper().ClearContextualLigatures();
}

bool TextCharFeatures::alternateLigatures(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetAlternateLigatures(&assigned);
    return assigned;
}

void TextCharFeatures::setAlternateLigatures(bool value)
{
    __wrapper().SetAlternateLigatures(value);
}

void TextCharFeatures::clearAlternateLigatures()
{
    __wrapper().ClearAlternateLigatures();
}

bool TextCharFeatures::oldStyle(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetOldStyle(&assigned);
    return assigned;
}

void TextCharFeatures::setOldStyle(bool value)
{
    __wrapper().SetOldStyle(value);
}

void TextCharFeatures::clearOldStyle()
{
    __wrapper().ClearOldStyle();
}

bool TextCharFeatures::fractions(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetFractions(&assigned);
    return assigned;
}

void TextCharFeatures::setFractions(bool value)
{
    __wrapper().SetFractions(value);
}

void TextCharFeatures::clearFractions()
{
    __wrapper().ClearFractions();
}

bool TextCharFeatures::ordinals(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetOrdinals(&assigned);
    return assigned;
}

void TextCharFeatures::setOrdinals(bool value)
{
    __wrapper().SetOrdinals(value);
}

void TextCharFeatures::clearOrdinals()
{
    __wrapper().ClearOrdinals();
}

bool TextCharFeatures::swash(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetSwash(&assigned);
    return assigned;
}

void TextCharFeatures::setSwash(bool value)
{
    __wrapper().SetSwash(value);
}

void TextCharFeatures::clearSwash()
{
    __wrapper().ClearSwash();
}

bool TextCharFeatures::titling(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetTitling(&assigned);
    return assigned;
}

void TextCharFeatures::setTitling(bool value)
{
    __wrapper().SetTitling(value);
}

void TextCharFeatures::clearTitling()
{
    __wrapper().ClearTitling();
}

bool TextCharFeatures::connectionForms(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetConnectionForms(&assigned);
    return assigned;
}

void TextCharFeatures::setConnectionForms(bool value)
{
    __wrapper().SetConnectionForms(value);
}

void TextCharFeatures::clearConnectionForms()
{
    __wrapper().ClearConnectionForms();
}

bool TextCharFeatures::stylisticAlternates(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetStylisticAlternates(&assigned);
    return assigned;
}

void TextCharFeatures::setStylisticAlternates(bool value)
{
    __wrapper().SetStylisticAlternates(value);
}

void TextCharFeatures::clearStylisticAlternates()
{
    __wrapper().ClearStylisticAlternates();
}

bool TextCharFeatures::stylisticSets(int32_t& value) const
{
    bool assigned = false;
    value = __wrapper().GetStylisticSets(&assigned);
    // Stylistic sets are kept as the one integer the engine answers; it is not split up here.
    return assigned;
}

void TextCharFeatures::setStylisticSets(int32_t value)
{
    __wrapper().SetStylisticSets(value);
}

void TextCharFeatures::clearStylisticSets()
{
    __wrapper().ClearStylisticSets();
}

bool TextCharFeatures::ornaments(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetOrnaments(&assigned);
    return assigned;
}

void TextCharFeatures::setOrnaments(bool value)
{
    __wrapper().SetOrnaments(value);
}

void TextCharFeatures::clearOrnaments()
{
    __wrapper().ClearOrnaments();
}

bool TextCharFeatures::figureStyle(ATE::FigureStyle& value) const
{
    bool assigned = false;
    value = __wrapper().GetFigureStyle(&assigned);
    return assigned;
}

void TextCharFeatures::setFigureStyle(ATE::FigureStyle value)
{
    __wrapper().SetFigureStyle(value);
}

void TextCharFeatures::clearFigureStyle()
{
    __wrapper().ClearFigureStyle();
}

bool TextCharFeatures::noBreak(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetNoBreak(&assigned);
    return assigned;
}

void TextCharFeatures::setNoBreak(bool value)
{
    __wrapper().SetNoBreak(value);
}

void TextCharFeatures::clearNoBreak()
{
    __wrapper().ClearNoBreak();
}

bool TextCharFeatures::fill(bool& value) const
{
    bool assigned = false;
    // This flag says whether the text is filled at all; the fill's colour is a separate attribute,
    // read through fillColor below.
    value = __wrapper().GetFill(&assigned);
    return assigned;
}

void TextCharFeatures::setFill(bool value)
{
    __wrapper().SetFill(value);
}

void TextCharFeatures::clearFill()
{
    __wrapper().ClearFill();
}

bool TextCharFeatures::fillVisible(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetFillVisible(&assigned);
    return assigned;
}

void TextCharFeatures::setFillVisible(bool value)
{
    __wrapper().SetFillVisible(value);
}

void TextCharFeatures::clearFillVisible()
{
    __wrapper().ClearFillVisible();
}

bool TextCharFeatures::stroke(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetStroke(&assigned);
    return assigned;
}

void TextCharFeatures::setStroke(bool value)
{
    __wrapper().SetStroke(value);
}

void TextCharFeatures::clearStroke()
{
    __wrapper().ClearStroke();
}

bool TextCharFeatures::strokeVisible(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetStrokeVisible(&assigned);
    return assigned;
}

void TextCharFeatures::setStrokeVisible(bool value)
{
    __wrapper().SetStrokeVisible(value);
}

void TextCharFeatures::clearStrokeVisible()
{
    __wrapper().ClearStrokeVisible();
}

bool TextCharFeatures::fillFirst(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetFillFirst(&assigned);
    return assigned;
}

void TextCharFeatures::setFillFirst(bool value)
{
    __wrapper().SetFillFirst(value);
}

void TextCharFeatures::clearFillFirst()
{
    __wrapper().ClearFillFirst();
}

bool TextCharFeatures::fillOverPrint(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetFillOverPrint(&assigned);
    return assigned;
}

void TextCharFeatures::setFillOverPrint(bool value)
{
    __wrapper().SetFillOverPrint(value);
}

void TextCharFeatures::clearFillOverPrint()
{
    __wrapper().ClearFillOverPrint();
}

bool TextCharFeatures::strokeOverPrint(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetStrokeOverPrint(&assigned);
    return assigned;
}

void TextCharFeatures::setStrokeOverPrint(bool value)
{
    __wrapper().SetStrokeOverPrint(value);
}

void TextCharFeatures::clearStrokeOverPrint()
{
    __wrapper().ClearStrokeOverPrint();
}

bool TextCharFeatures::fillBackground(bool& value) const
{
    bool assigned = false;
    value = __wrapper().GetFillBackground(&assigned);
    return assigned;
}

void TextCharFeatures::setFillBackground(bool value)
{
    __wrapper().SetFillBackground(value);
}

void TextCharFeatures::clearFillBackground()
{
    __wrapper().ClearFillBackground();
}

bool TextCharFeatures::lineCap(ATE::LineCapType& value) const
{
    bool assigned = false;
    value = __wrapper().GetLineCap(&assigned);
    return assigned;
}

void TextCharFeatures::setLineCap(ATE::LineCapType value)
{
    __wrapper().SetLineCap(value);
}

void TextCharFeatures::clearLineCap()
{
    __wrapper().ClearLineCap();
}

bool TextCharFeatures::lineJoin(ATE::LineJoinType& value) const
{
    bool assigned = false;
    value = __wrapper().GetLineJoin(&assigned);
    return assigned;
}

void TextCharFeatures::setLineJoin(ATE::LineJoinType value)
{
    __wrapper().SetLineJoin(value);
}

void TextCharFeatures::clearLineJoin()
{
    __wrapper().ClearLineJoin();
}

bool TextCharFeatures::lineWidth(double& value) const
{
    bool assigned = false;
    // Stroke geometry is held per character like the other attributes and passed to and from the
    // engine without unit conversion.
    value = __wrapper().GetLineWidth(&assigned);
    return assigned;
}

void TextCharFeatures::setLineWidth(double value)
{
    __wrapper().SetLineWidth(value);
}

void TextCharFeatures::clearLineWidth()
{
    __wrapper().ClearLineWidth();
}

bool TextCharFeatures::miterLimit(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetMiterLimit(&assigned);
    return assigned;
}

void TextCharFeatures::setMiterLimit(double value)
{
    __wrapper().SetMiterLimit(value);
}

void TextCharFeatures::clearMiterLimit()
{
    __wrapper().ClearMiterLimit();
}

bool TextCharFeatures::lineDashOffset(double& value) const
{
    bool assigned = false;
    value = __wrapper().GetLineDashOffset(&assigned);
    return assigned;
}

void TextCharFeatures::setLineDashOffset(double value)
{
    __wrapper().SetLineDashOffset(value);
}

void TextCharFeatures::clearLineDashOffset()
{
    __wrapper().ClearLineDashOffset();
}

namespace
{

// The colour of an assigned engine paint; false when it is not assigned or the paint suite
// cannot tell its colour.
bool colorOf(const ATE::IApplicationPaint& paint, bool assigned, ArtColor& color)
{
    // An unassigned attribute and a null paint both answer false before the paint suite is asked,
    // and color is written only on success.
    if (!assigned || paint.IsNull())
        return false;
    // The record starts zeroed and is copied into color only after the suite reports no error, so
    // on failure color keeps its old value.
    AIColor record = {};
    if (__orvplugin_sAIATEPaint == nullptr ||
        __orvplugin_sAIATEPaint->GetAIColor(paint.GetRef(), &record) != kNoErr)
        return false;
    color = ArtColor(record);
    return true;
}

// A new engine paint of the colour (a Lab colour as CMYK, an HSB one as RGB); null when the
// paint suite refuses it.
ATE::ApplicationPaintRef paintOf(const ArtColor& color)
{
    const AIColor record = color.toAIColor();
    // made stays null on any failure, which each setter below reads as leaving its colour as it
    // was.
    ATE::ApplicationPaintRef made = nullptr;
    if (__orvplugin_sAIATEPaint == nullptr ||
        __orvplugin_sAIATEPaint->GetApplicationPaint(&record, &made) != kNoErr)
        return nullptr;
    return made;
}

} // namespace

bool TextCharFeatures::fillColor(ArtColor& color) const
{
    bool assigned = false;
    // Each colour getter reads its paint with the assigned flag and leaves the test and conversion
    // to colorOf, so all three answer in the same way.
    const ATE::IApplicationPaint paint = __wrapper().GetFillColor(&assigned);
    return colorOf(paint, assigned, color);
}

void TextCharFeatures::setFillColor(const ArtColor& color)
{
    const ATE::ApplicationPaintRef made = paintOf(color);
    // A colour the paint suite refuses leaves the fill colour as it was; it is not cleared.
    if (made == nullptr)
        return;
    const ATE::IApplicationPaint paint(made);
    if (!paint.IsNull())
        __wrapper().SetFillColor(paint);
}

void TextCharFeatures::clearFillColor()
{
    // Unassigns the fill colour; fillColor then answers false and leaves its argument untouched.
    __wrapper().ClearFillColor();
}

bool TextCharFeatures::strokeColor(ArtColor& color) const
{
    bool assigned = false;
    const ATE::IApplicationPaint paint = __wrapper().GetStrokeColor(&assigned);
    return colorOf(paint, assigned, color);
}

void TextCharFeatures::setStrokeColor(const ArtColor& color)
{
    const ATE::ApplicationPaintRef made = paintOf(color);
    if (made == nullptr)
        return;
    const ATE::IApplicationPaint paint(made);
    if (!paint.IsNull())
        __wrapper().SetStrokeColor(paint);
}

void TextCharFeatures::clearStrokeColor()
{
    __wrapper().ClearStrokeColor();
}

bool TextCharFeatures::fillBackgroundColor(ArtColor& color) const
{
    bool assigned = false;
    const ATE::IApplicationPaint paint = __wrapper().GetFillBackgroundColor(&assigned);
    return colorOf(paint, assigned, color);
}

void TextCharFeatures::setFillBackgroundColor(const ArtColor& color)
{
    const ATE::ApplicationPaintRef made = paintOf(color);
    if (made == nullptr)
        return;
    const ATE::IApplicationPaint paint(made);
    // Same order as setFillColor: the paint is made first and assigned only when the suite gives
    // one, so a refused colour leaves the background colour as it was.
    if (!paint.IsNull())
        __wrapper().SetFillBackgroundColor(paint);
}

void TextCharFeatures::clearFillBackgroundColor()
{
    __wrapper().ClearFillBackgroundColor();
}

bool TextCharFeatures::lineDashArray(std::vector<double>& values) const
{
    bool assigned = false;
    ATE::IArrayReal array = __wrapper().GetLineDashArray(&assigned);
    // An unassigned or null array answers false with values untouched; values is cleared only once
    // an array is in hand.
    if (!assigned || array.IsNull())
        return false;
    values.clear();
    const int32_t size = array.GetSize();
    // Items are copied in engine order; an array of size 0 answers true with an empty vector.
    for (int32_t i = 0; i < size; ++i)
        values.push_back(array.Item(i));
    return true;
}

void TextCharFeatures::setLineDashArray(const std::vector<double>& values)
{
    AIATEDashRecord dash = {};
    // At most 6 components go into the record: 8 values give count 6 and the last two are dropped,
    // and an empty vector gives count 0.
    dash.count = static_cast<int16_t>(std::min<size_t>(values.size(), 6));
    // The dash offset is not taken from the vector; it is 0 here, and the offset attribute is set
    // apart through setLineDashOffset.
    dash.offset = 0;
    for (int16_t i = 0; i < dash.count; ++i)
        dash.components[i] = static_cast<float>(values[static_cast<size_t>(i)]);
    ATE::ArrayRealRef made = nullptr;
    if (__orvplugin_sAIATEPaint == nullptr ||
        __orvplugin_sAIATEPaint->CreateArrayReal(&dash, &made) != kNoErr || made == nullptr)
        return;
    ATE::IArrayReal array(made);
    if (!array.IsNull())
        __wrapper().SetLineDashArray(array);
}

void TextCharFeatures::clearLineDashArray()
{
    // Unassigns the dash array; lineDashArray then answers false and leaves its vector untouched.
    __wrapper().ClearLineDashArray();
}

} // namespace aip
} // namespace orv
