// A record of character attributes (font, size, scales, leading, kerning, OpenType options, paint,
// line style, language), each assigned or not.
// The public handle: it shares one interned host-side object per engine object with every
// other handle on it (equal handles stand for the same engine object). An empty handle answers
// 0, -1 for counts and sizes, false, an empty text or value, or null, and asks the engine
// nothing; errors of the engine pass out as ATE::Exception.
#pragma once

#include "core/paint/ArtColor.h"
#include "core/paint/StrokeStyle.h"
#include "core/text/Font.h"
#include "core/text/TextAccessors.h"
#include "core/text/TextTypes.h"
#include "core/values/Angle.h"
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class TextCharFeatures;
}

namespace core
{

class TextCharFeatures
{
public:
    // The languages of text, each standing for one language code of the engine.
    enum Language : int32_t
    {
        Language10 = 10,
        Language20 = 20,
        Language30 = 30,
        Language40 = 40,
        Language50 = 50,
        Language60 = 60,
        Language65 = 65,
        Language70 = 70,
        Language80 = 80,
        Language90 = 90,
        Language100 = 100,
        Language110 = 110,
        Language120 = 120,
        Language130 = 130,
        Language140 = 140,
        Language150 = 150,
        Language160 = 160,
        Language170 = 170,
        Language180 = 180,
        Language190 = 190,
        Language200 = 200,
        Language210 = 210,
        Language220 = 220,
        Language230 = 230,
        Language240 = 240,
        Language250 = 250,
        Language260 = 260,
        Language270 = 270,
        Language280 = 280,
        Language285 = 285,
        Language290 = 290,
        Language300 = 300,
        Language310 = 310,
        Language315 = 315,
        Language320 = 320,
        Language330 = 330,
        Language340 = 340,
        Language350 = 350,
        Language360 = 360,
        Language370 = 370,
        Language380 = 380,
        Language390 = 390,
        Language400 = 400,
        Language410 = 410,
        Language420 = 420,
        Language430 = 430,
        Language440 = 440,
        Language450 = 450,
        Language455 = 455,
        Language460 = 460,
        Language470 = 470,
        Language480 = 480,
        Language490 = 490,
        Language500 = 500,
        Language510 = 510,
        Language520 = 520,
        Language530 = 530,
        Language540 = 540,
        Language550 = 550
    };

    // A new, blank object of the text engine (empty only without a plug-in); an engine that
    // refuses throws ATE::Exception.
    TextCharFeatures();
    TextCharFeatures(const TextCharFeatures& other);
    virtual ~TextCharFeatures();

    virtual TextCharFeatures& operator=(const TextCharFeatures& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextCharFeatures& other) const;
    virtual bool operator!=(const TextCharFeatures& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ICharFeatures> ateCharFeatures() const;
    virtual bool isEmpty() const;
    virtual std::unique_ptr<TextCharFeatures> duplicate() const;
    virtual bool font(Font& value) const;
    virtual bool fontSize(double& value) const;
    virtual bool horizontalScale(double& value) const;
    virtual bool verticalScale(double& value) const;
    virtual bool autoLeading(bool& value) const;
    virtual bool leading(double& value) const;
    virtual bool tracking(int& value) const;
    virtual bool baselineShift(double& value) const;
    virtual bool characterRotation(Angle& value) const;
    virtual bool autoKernType(AutoKernType& value) const;
    virtual bool fontCapsOption(FontCapsType& value) const;
    virtual bool fontBaselineOption(FontBaseline& value) const;
    virtual bool fontOpenTypePositionOption(FontOpenTypePosition& value) const;
    virtual bool strikethroughPosition(StrikethroughPosition& value) const;
    virtual bool underlinePosition(UnderlinePosition& value) const;
    virtual bool underlineOffset(double& value) const;
    virtual bool ligature(bool& value) const;
    virtual bool discretionaryLigatures(bool& value) const;
    virtual bool contextualLigatures(bool& value) const;
    virtual bool alternateLigatures(bool& value) const;
    virtual bool oldStyle(bool& value) const;
    virtual bool fractions(bool& value) const;
    virtual bool ordinals(bool& value) const;
    virtual bool swash(bool& value) const;
    virtual bool titling(bool& value) const;
    virtual bool connectionForms(bool& value) const;
    virtual bool stylisticAlternates(bool& value) const;
    virtual bool ornaments(bool& value) const;
    virtual bool figureStyle(FigureStyle& value) const;
    virtual bool noBreak(bool& value) const;
    // The colours as the host's paint suite tells them; a paint it cannot tell reads as
    // false, the colour left alone.
    virtual bool fillColor(ArtColor& value) const;
    virtual bool fill(bool& value) const;
    virtual bool fillVisible(bool& value) const;
    virtual bool strokeColor(ArtColor& value) const;
    virtual bool stroke(bool& value) const;
    virtual bool strokeVisible(bool& value) const;
    virtual bool fillFirst(bool& value) const;
    virtual bool fillOverPrint(bool& value) const;
    virtual bool strokeOverPrint(bool& value) const;
    virtual bool fillBackgroundColor(ArtColor& value) const;
    virtual bool fillBackground(bool& value) const;
    virtual bool lineCap(StrokeStyle::CapStyle& value) const;
    virtual bool lineJoin(StrokeStyle::JoinStyle& value) const;
    virtual bool lineWidth(double& value) const;
    virtual bool miterLimit(double& value) const;
    virtual bool lineDashOffset(double& value) const;
    virtual bool lineDashArray(std::vector<double>& value) const;
    virtual bool language(Language& value) const;
    virtual void setFont(const Font& value);
    virtual void setFontSize(double value);
    virtual void setHorizontalScale(double value);
    virtual void setVerticalScale(double value);
    virtual void setAutoLeading(bool value);
    virtual void setLeading(double value);
    virtual void setTracking(int value);
    virtual void setBaselineShift(double value);
    virtual void setCharacterRotation(const Angle& value);
    virtual void setAutoKernType(AutoKernType value);
    virtual void setFontCapsOption(FontCapsType value);
    virtual void setFontBaselineOption(FontBaseline value);
    virtual void setFontOpenTypePositionOption(FontOpenTypePosition value);
    virtual void setStrikethroughPosition(StrikethroughPosition value);
    virtual void setUnderlinePosition(UnderlinePosition value);
    virtual void setUnderlineOffset(double value);
    virtual void setLigature(bool value);
    virtual void setDiscretionaryLigatures(bool value);
    virtual void setContextualLigatures(bool value);
    virtual void setAlternateLigatures(bool value);
    virtual void setOldStyle(bool value);
    virtual void setFractions(bool value);
    virtual void setOrdinals(bool value);
    virtual void setSwash(bool value);
    virtual void setTitling(bool value);
    virtual void setConnectionForms(bool value);
    virtual void setStylisticAlternates(bool value);
    virtual void setOrnaments(bool value);
    virtual void setFigureStyle(FigureStyle value);
    virtual void setNoBreak(bool value);
    // A colour the host's paint suite refuses is not set.
    virtual void setFillColor(const ArtColor& value);
    virtual void setFill(bool value);
    virtual void setFillVisible(bool value);
    virtual void setFillOverPrint(bool value);
    virtual void setStrokeColor(const ArtColor& value);
    virtual void setStroke(bool value);
    virtual void setStrokeVisible(bool value);
    virtual void setStrokeOverPrint(bool value);
    virtual void setFillFirst(bool value);
    virtual void setFillBackgroundColor(const ArtColor& value);
    virtual void setFillBackground(bool value);
    virtual void setLineCap(StrokeStyle::CapStyle value);
    virtual void setLineJoin(StrokeStyle::JoinStyle value);
    virtual void setLineWidth(double value);
    virtual void setMiterLimit(double value);
    virtual void setLineDashOffset(double value);
    virtual void setLineDashArray(const std::vector<double>& value);
    virtual void setLanguage(Language value);
    virtual void clearFont();
    virtual void clearFontSize();
    virtual void clearHorizontalScale();
    virtual void clearVerticalScale();
    virtual void clearAutoLeading();
    virtual void clearLeading();
    virtual void clearTracking();
    virtual void clearBaselineShift();
    virtual void clearCharacterRotation();
    virtual void clearAutoKernType();
    virtual void clearFontCapsOption();
    virtual void clearFontBaselineOption();
    virtual void clearFontOpenTypePositionOption();
    virtual void clearStrikethroughPosition();
    virtual void clearUnderlinePosition();
    virtual void clearUnderlineOffset();
    virtual void clearLigature();
    virtual void clearDiscretionaryLigatures();
    virtual void clearContextualLigatures();
    virtual void clearAlternateLigatures();
    virtual void clearOldStyle();
    virtual void clearFractions();
    virtual void clearOrdinals();
    virtual void clearSwash();
    virtual void clearTitling();
    virtual void clearConnectionForms();
    virtual void clearStylisticAlternates();
    virtual void clearOrnaments();
    virtual void clearFigureStyle();
    virtual void clearNoBreak();
    virtual void clearFillColor();
    virtual void clearStrokeColor();
    virtual void clearFill();
    virtual void clearFillVisible();
    virtual void clearStroke();
    virtual void clearStrokeVisible();
    virtual void clearFillFirst();
    virtual void clearFillOverPrint();
    virtual void clearStrokeOverPrint();
    virtual void clearFillBackgroundColor();
    virtual void clearFillBackground();
    virtual void clearLineCap();
    virtual void clearLineJoin();
    virtual void clearLineWidth();
    virtual void clearMiterLimit();
    virtual void clearLineDashOffset();
    virtual void clearLineDashArray();
    virtual void clearLanguage();

    // Not virtual.
    bool stylisticSets(int& value) const;
    void setStylisticSets(int value);
    void clearStylisticSets();

    // The engine code of a language, -1 for a value that is none; the language of an engine
    // code from 0 to 62 (codes 4, 5, 6 and 15 read as the language they share).
    static int32_t __pubLanguageToIntLanguage(Language language);
    static Language __intLanguageToPubLanguage(int32_t code);

private:
    friend TextCharFeatures __accessCtor(const orv::aip::TextCharFeatures& object);
    friend orv::aip::TextCharFeatures* __accessImpl(const TextCharFeatures& handle);

    explicit TextCharFeatures(const orv::aip::TextCharFeatures& object);

    orv::aip::TextCharFeatures* __impl;
};

} // namespace core
} // namespace orv
