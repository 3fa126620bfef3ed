// What the characters of a text take for each character attribute.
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
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class TextCharInspector;
}

namespace core
{

class __IntTextCharInsp;

class TextCharInspector
{
public:
    // A new, blank object of the text engine (empty only without a plug-in); an engine that
    // refuses throws ATE::Exception.
    TextCharInspector();
    TextCharInspector(const TextCharInspector& other);
    virtual ~TextCharInspector();

    virtual TextCharInspector& operator=(const TextCharInspector& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextCharInspector& other) const;
    virtual bool operator!=(const TextCharInspector& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ICharInspector> ateCharInspector() const;
    virtual bool isEmpty() const;
    virtual std::vector<std::shared_ptr<Font>> font() const;
    virtual std::vector<double> fontSize() const;
    virtual std::vector<double> horizontalScale() const;
    virtual std::vector<double> verticalScale() const;
    virtual std::vector<bool> syntheticBold() const;
    virtual std::vector<bool> syntheticItalic() const;
    virtual std::vector<bool> autoLeading() const;
    virtual std::vector<double> leading() const;
    virtual std::vector<int> tracking() const;
    virtual std::vector<double> baselineShift() const;
    virtual std::vector<double> characterRotation() const;
    virtual std::vector<FontCapsType> fontCaps() const;
    virtual std::vector<FontBaseline> fontBaseline() const;
    virtual std::vector<FontOpenTypePosition> fontOpenTypePosition() const;
    virtual std::vector<StrikethroughPosition> strikethroughPosition() const;
    virtual std::vector<UnderlinePosition> underlinePosition() const;
    virtual std::vector<double> underlineOffset() const;
    virtual std::vector<bool> ligature() const;
    virtual std::vector<bool> discretionaryLigatures() const;
    virtual std::vector<bool> contextualLigatures() const;
    virtual std::vector<bool> alternateLigatures() const;
    virtual std::vector<bool> oldStyle() const;
    virtual std::vector<bool> fractions() const;
    virtual std::vector<bool> ordinals() const;
    virtual std::vector<bool> swash() const;
    virtual std::vector<bool> titling() const;
    virtual std::vector<bool> connectionForms() const;
    virtual std::vector<bool> stylisticAlternates() const;
    virtual std::vector<bool> ornaments() const;
    virtual std::vector<FigureStyle> figureStyle() const;
    virtual std::vector<bool> noBreak() const;
    virtual std::vector<bool> fill() const;
    virtual std::vector<bool> fillVisible() const;
    // The colours as the host's paint suite tells them; a paint it cannot tell is left out.
    virtual std::vector<ArtColor> fillColor() const;
    virtual std::vector<bool> fillFirst() const;
    virtual std::vector<bool> fillOverPrint() const;
    virtual std::vector<bool> fillBackground() const;
    virtual std::vector<ArtColor> fillBackgroundColor() const;
    virtual std::vector<bool> stroke() const;
    virtual std::vector<bool> strokeVisible() const;
    virtual std::vector<ArtColor> strokeColor() const;
    virtual std::vector<bool> strokeOverPrint() const;
    virtual std::vector<StrokeStyle::CapStyle> lineCap() const;
    virtual std::vector<StrokeStyle::JoinStyle> lineJoin() const;
    virtual std::vector<double> lineWidth() const;
    virtual std::vector<double> miterLimit() const;
    virtual std::vector<double> lineDashOffset() const;
    virtual std::vector<std::vector<double>> lineDashArray() const;

    // Not virtual.
    std::vector<int> stylisticSets() const;

private:
    friend TextCharInspector __accessCtor(const orv::aip::TextCharInspector& object);
    friend orv::aip::TextCharInspector* __accessImpl(const TextCharInspector& handle);

    explicit TextCharInspector(const orv::aip::TextCharInspector& object);
    // The record's host-side object; null without record or object.
    orv::aip::TextCharInspector* __impl() const;

    __IntTextCharInsp* __data;
};

} // namespace core
} // namespace orv
