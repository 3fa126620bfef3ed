// What the characters of a text take for each character attribute.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ICharInspector and throw ATE::Exception on its errors. Objects answered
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

class TextCharInspector : public InternedText<TextCharInspector, ATE::ICharInspector,
                                              ATE::CharInspectorSuite, &__orvplugin_sCharInspector>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ICharInspector iCharInspector() const;
    // Every getter reads the engine's array anew: its items in the engine's order.
    // Fonts with one count each for the caller; a null font is left out, one the host has
    // no key for is a null entry.
    std::vector<Font*> font() const;
    std::vector<double> fontSize() const;
    std::vector<double> horizontalScale() const;
    std::vector<double> verticalScale() const;
    std::vector<bool> syntheticBold() const;
    std::vector<bool> syntheticItalic() const;
    std::vector<bool> autoLeading() const;
    std::vector<double> leading() const;
    std::vector<int32_t> tracking() const;
    std::vector<double> baselineShift() const;
    std::vector<double> characterRotation() const;
    std::vector<ATE::FontCapsOption> fontCapsOption() const;
    std::vector<ATE::FontBaselineOption> fontBaselineOption() const;
    std::vector<ATE::FontOpenTypePositionOption> fontOpenTypePositionOption() const;
    std::vector<ATE::StrikethroughPosition> strikethroughPosition() const;
    std::vector<ATE::UnderlinePosition> underlinePosition() const;
    std::vector<double> underlineOffset() const;
    std::vector<bool> ligature() const;
    std::vector<bool> discretionaryLigatures() const;
    std::vector<bool> contextualLigatures() const;
    std::vector<bool> alternateLigatures() const;
    std::vector<bool> oldStyle() const;
    std::vector<bool> fractions() const;
    std::vector<bool> ordinals() const;
    std::vector<bool> swash() const;
    std::vector<bool> titling() const;
    std::vector<bool> connectionForms() const;
    std::vector<bool> stylisticAlternates() const;
    std::vector<int32_t> stylisticSets() const;
    std::vector<bool> ornaments() const;
    std::vector<ATE::FigureStyle> figureStyle() const;
    std::vector<bool> noBreak() const;
    std::vector<bool> fill() const;
    std::vector<bool> fillVisible() const;
    std::vector<bool> fillFirst() const;
    std::vector<bool> fillOverPrint() const;
    std::vector<bool> fillBackground() const;
    std::vector<bool> stroke() const;
    std::vector<bool> strokeVisible() const;
    std::vector<bool> strokeOverPrint() const;
    // The colours the engine lists, as the host's paint suite tells them; a paint it cannot
    // turn into a colour is left out.
    std::vector<ArtColor> fillColor() const;
    std::vector<ArtColor> strokeColor() const;
    std::vector<ArtColor> fillBackgroundColor() const;
    std::vector<ATE::LineCapType> lineCap() const;
    std::vector<ATE::LineJoinType> lineJoin() const;
    std::vector<double> lineWidth() const;
    std::vector<double> miterLimit() const;
    std::vector<double> lineDashOffset() const;
    // One inner vector per pattern; a null pattern is left out, an empty one stays.
    std::vector<std::vector<double>> lineDashArray() const;

private:
    friend class InternedText<TextCharInspector, ATE::ICharInspector, ATE::CharInspectorSuite,
                              &__orvplugin_sCharInspector>;
    explicit TextCharInspector(const ATE::CharInspectorRef& ref);
    ~TextCharInspector();
    static orv::utils::Map<ATE::CharInspectorRef, TextCharInspector*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
