// A record of character attributes (font, size, scales, leading, kerning, OpenType options, paint,
// line style, language), each assigned or not.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ICharFeatures and throw ATE::Exception on its errors. Objects answered
// are acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class ArtColor;
class Font;

class TextCharFeatures : public InternedText<TextCharFeatures, ATE::ICharFeatures,
                                             ATE::CharFeaturesSuite, &__orvplugin_sCharFeatures>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ICharFeatures iCharFeatures() const;
    TextCharFeatures* duplicate() const;
    // Each getter answers whether its attribute is assigned; numbers, flags and codes are
    // written whatever it answers (the engine's value for an unassigned one), the font
    // (with one count for the caller) and the dash array only when assigned. Language
    // goes through the engine's features directly (the public side).
    bool font(Font*& font) const;
    // Nothing for null or for a font without a text-engine font.
    void setFont(const Font* font);
    void clearFont();
    bool fontSize(double& value) const;
    void setFontSize(double value);
    void clearFontSize();
    bool horizontalScale(double& value) const;
    void setHorizontalScale(double value);
    void clearHorizontalScale();
    bool verticalScale(double& value) const;
    void setVerticalScale(double value);
    void clearVerticalScale();
    bool autoLeading(bool& value) const;
    void setAutoLeading(bool value);
    void clearAutoLeading();
    bool leading(double& value) const;
    void setLeading(double value);
    void clearLeading();
    bool tracking(int32_t& value) const;
    void setTracking(int32_t value);
    void clearTracking();
    bool baselineShift(double& value) const;
    void setBaselineShift(double value);
    void clearBaselineShift();
    bool characterRotation(double& value) const;
    void setCharacterRotation(double value);
    void clearCharacterRotation();
    bool autoKernType(ATE::AutoKernType& value) const;
    void setAutoKernType(ATE::AutoKernType value);
    void clearAutoKernType();
    bool fontCapsOption(ATE::FontCapsOption& value) const;
    void setFontCapsOption(ATE::FontCapsOption value);
    void clearFontCapsOption();
    bool fontBaselineOption(ATE::FontBaselineOption& value) const;
    void setFontBaselineOption(ATE::FontBaselineOption value);
    void clearFontBaselineOption();
    bool fontOpenTypePositionOption(ATE::FontOpenTypePositionOption& value) const;
    void setFontOpenTypePositionOption(ATE::FontOpenTypePositionOption value);
    void clearFontOpenTypePositionOption();
    bool strikethroughPosition(ATE::StrikethroughPosition& value) const;
    void setStrikethroughPosition(ATE::StrikethroughPosition value);
    void clearStrikethroughPosition();
    bool underlinePosition(ATE::UnderlinePosition& value) const;
    void setUnderlinePosition(ATE::UnderlinePosition value);
    void clearUnderlinePosition();
    bool underlineOffset(double& value) const;
    void setUnderlineOffset(double value);
    void clearUnderlineOffset();
    bool ligature(bool& value) const;
    void setLigature(bool value);
    void clearLigature();
    bool discretionaryLigatures(bool& value) const;
    void setDiscretionaryLigatures(bool value);
    void clearDiscretionaryLigatures();
    bool contextualLigatures(bool& value) const;
    void setContextualLigatures(bool value);
    void clearContextualLigatures();
    bool alternateLigatures(bool& value) const;
    void setAlternateLigatures(bool value);
    void clearAlternateLigatures();
    bool oldStyle(bool& value) const;
    void setOldStyle(bool value);
    void clearOldStyle();
    bool fractions(bool& value) const;
    void setFractions(bool value);
    void clearFractions();
    bool ordinals(bool& value) const;
    void setOrdinals(bool value);
    void clearOrdinals();
    bool swash(bool& value) const;
    void setSwash(bool value);
    void clearSwash();
    bool titling(bool& value) const;
    void setTitling(bool value);
    void clearTitling();
    bool connectionForms(bool& value) const;
    void setConnectionForms(bool value);
    void clearConnectionForms();
    bool stylisticAlternates(bool& value) const;
    void setStylisticAlternates(bool value);
    void clearStylisticAlternates();
    bool stylisticSets(int32_t& value) const;
    void setStylisticSets(int32_t value);
    void clearStylisticSets();
    bool ornaments(bool& value) const;
    void setOrnaments(bool value);
    void clearOrnaments();
    bool figureStyle(ATE::FigureStyle& value) const;
    void setFigureStyle(ATE::FigureStyle value);
    void clearFigureStyle();
    bool noBreak(bool& value) const;
    void setNoBreak(bool value);
    void clearNoBreak();
    bool fill(bool& value) const;
    void setFill(bool value);
    void clearFill();
    bool fillVisible(bool& value) const;
    void setFillVisible(bool value);
    void clearFillVisible();
    bool stroke(bool& value) const;
    void setStroke(bool value);
    void clearStroke();
    bool strokeVisible(bool& value) const;
    void setStrokeVisible(bool value);
    void clearStrokeVisible();
    bool fillFirst(bool& value) const;
    void setFillFirst(bool value);
    void clearFillFirst();
    bool fillOverPrint(bool& value) const;
    void setFillOverPrint(bool value);
    void clearFillOverPrint();
    bool strokeOverPrint(bool& value) const;
    void setStrokeOverPrint(bool value);
    void clearStrokeOverPrint();
    bool fillBackground(bool& value) const;
    void setFillBackground(bool value);
    void clearFillBackground();
    // The colours go through the host's paint suite: a paint it cannot turn into a colour
    // reads as unassigned (the colour left alone), a colour it refuses is not set.
    bool fillColor(ArtColor& color) const;
    void setFillColor(const ArtColor& color);
    void clearFillColor();
    bool strokeColor(ArtColor& color) const;
    void setStrokeColor(const ArtColor& color);
    void clearStrokeColor();
    bool fillBackgroundColor(ArtColor& color) const;
    void setFillBackgroundColor(const ArtColor& color);
    void clearFillBackgroundColor();
    bool lineCap(ATE::LineCapType& value) const;
    void setLineCap(ATE::LineCapType value);
    void clearLineCap();
    bool lineJoin(ATE::LineJoinType& value) const;
    void setLineJoin(ATE::LineJoinType value);
    void clearLineJoin();
    bool lineWidth(double& value) const;
    void setLineWidth(double value);
    void clearLineWidth();
    bool miterLimit(double& value) const;
    void setMiterLimit(double value);
    void clearMiterLimit();
    bool lineDashOffset(double& value) const;
    void setLineDashOffset(double value);
    void clearLineDashOffset();
    bool lineDashArray(std::vector<double>& values) const;
    // At most the first six values, each in single precision; nothing when the host
    // refuses the array.
    void setLineDashArray(const std::vector<double>& values);
    void clearLineDashArray();

private:
    friend class InternedText<TextCharFeatures, ATE::ICharFeatures, ATE::CharFeaturesSuite,
                              &__orvplugin_sCharFeatures>;
    explicit TextCharFeatures(const ATE::CharFeaturesRef& ref);
    ~TextCharFeatures();
    static orv::utils::Map<ATE::CharFeaturesRef, TextCharFeatures*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
