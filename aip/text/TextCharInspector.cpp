#include "aip/text/TextCharInspector.h"

#include "aip/text/Font.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextCharInspector::TextCharInspector(const ATE::CharInspectorRef& ref) : InternedText(ref) {}

TextCharInspector::~TextCharInspector() {}

void TextCharInspector::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::WithPaint);
}

orv::utils::Map<ATE::CharInspectorRef, TextCharInspector*>&
TextCharInspector::__map(Globals& globals)
{
    return globals.refMaps.charInspectors;
}

ATE::ICharInspector TextCharInspector::iCharInspector() const
{
    return __wrapper();
}

namespace
{

// The items of an engine array of values; none for a null array or a size of 0 or less.
template <class Array> auto itemsOf(const Array& array) -> std::vector<decltype(array.Item(0))>
{
    std::vector<decltype(array.Item(0))> items;
    if (array.IsNull())
        return items;
    const int32_t size = array.GetSize();
    for (int32_t i = 0; i < size; ++i)
        items.push_back(array.Item(i));
    return items;
}

} // namespace

std::vector<Font*> TextCharInspector::font() const
{
    std::vector<Font*> fonts;
    ATE::IArrayFontRef array = __wrapper().GetFont();
    if (array.IsNull())
        return fonts;
    const int32_t size = array.GetSize();
    try
    {
        for (int32_t i = 0; i < size; ++i)
        {
            ATE::IFont item = array.Item(i);
            if (item.IsNull() || item.GetRef() == nullptr)
                continue;
            fonts.push_back(Font::acquire(item.GetRef()));
        }
    }
    catch (...)
    {
        for (Font* font : fonts)
            if (font != nullptr)
                font->release();
        throw;
    }
    return fonts;
}

std::vector<double> TextCharInspector::fontSize() const
{
    return itemsOf(__wrapper().GetFontSize());
}

std::vector<double> TextCharInspector::horizontalScale() const
{
    return itemsOf(__wrapper().GetHorizontalScale());
}

std::vector<double> TextCharInspector::verticalScale() const
{
    return itemsOf(__wrapper().GetVerticalScale());
}

std::vector<bool> TextCharInspector::syntheticBold() const
{
    return itemsOf(__wrapper().GetSyntheticBold());
}

std::vector<bool> TextCharInspector::syntheticItalic() const
{
    return itemsOf(__wrapper().GetSyntheticItalic());
}

std::vector<bool> TextCharInspector::autoLeading() const
{
    return itemsOf(__wrapper().GetAutoLeading());
}

std::vector<double> TextCharInspector::leading() const
{
    return itemsOf(__wrapper().GetLeading());
}

std::vector<int32_t> TextCharInspector::tracking() const
{
    return itemsOf(__wrapper().GetTracking());
}

std::vector<double> TextCharInspector::baselineShift() const
{
    return itemsOf(__wrapper().GetBaselineShift());
}

std::vector<double> TextCharInspector::characterRotation() const
{
    return itemsOf(__wrapper().GetCharacterRotation());
}

std::vector<ATE::FontCapsOption> TextCharInspector::fontCapsOption() const
{
    return itemsOf(__wrapper().GetFontCapsOption());
}

std::vector<ATE::FontBaselineOption> TextCharInspector::fontBaselineOption() const
{
    return itemsOf(__wrapper().GetFontBaselineOption());
}

std::vector<ATE::FontOpenTypePositionOption> TextCharInspector::fontOpenTypePositionOption() const
{
    return itemsOf(__wrapper().GetFontOpenTypePositionOption());
}

std::vector<ATE::StrikethroughPosition> TextCharInspector::strikethroughPosition() const
{
    return itemsOf(__wrapper().GetStrikethroughPosition());
}

std::vector<ATE::UnderlinePosition> TextCharInspector::underlinePosition() const
{
    return itemsOf(__wrapper().GetUnderlinePosition());
}

std::vector<double> TextCharInspector::underlineOffset() const
{
    return itemsOf(__wrapper().GetUnderlineOffset());
}

std::vector<bool> TextCharInspector::ligature() const
{
    return itemsOf(__wrapper().GetLigature());
}

std::vector<bool> TextCharInspector::discretionaryLigatures() const
{
    return itemsOf(__wrapper().GetDiscretionaryLigatures());
}

std::vector<bool> TextCharInspector::contextualLigatures() const
{
    return itemsOf(__wrapper().GetContextualLigatures());
}

std::vector<bool> TextCharInspector::alternateLigatures() const
{
    return itemsOf(__wrapper().GetAlternateLigatures());
}

std::vector<bool> TextCharInspector::oldStyle() const
{
    return itemsOf(__wrapper().GetOldStyle());
}

std::vector<bool> TextCharInspector::fractions() const
{
    return itemsOf(__wrapper().GetFractions());
}

std::vector<bool> TextCharInspector::ordinals() const
{
    return itemsOf(__wrapper().GetOrdinals());
}

std::vector<bool> TextCharInspector::swash() const
{
    return itemsOf(__wrapper().GetSwash());
}

std::vector<bool> TextCharInspector::titling() const
{
    return itemsOf(__wrapper().GetTitling());
}

std::vector<bool> TextCharInspector::connectionForms() const
{
    return itemsOf(__wrapper().GetConnectionForms());
}

std::vector<bool> TextCharInspector::stylisticAlternates() const
{
    return itemsOf(__wrapper().GetStylisticAlternates());
}

std::vector<int32_t> TextCharInspector::stylisticSets() const
{
    return itemsOf(__wrapper().GetStylisticSets());
}

std::vector<bool> TextCharInspector::ornaments() const
{
    return itemsOf(__wrapper().GetOrnaments());
}

std::vector<ATE::FigureStyle> TextCharInspector::figureStyle() const
{
    return itemsOf(__wrapper().GetFigureStyle());
}

std::vector<bool> TextCharInspector::noBreak() const
{
    return itemsOf(__wrapper().GetNoBreak());
}

std::vector<bool> TextCharInspector::fill() const
{
    return itemsOf(__wrapper().GetFill());
}

std::vector<bool> TextCharInspector::fillVisible() const
{
    return itemsOf(__wrapper().GetFillVisible());
}

std::vector<bool> TextCharInspector::fillFirst() const
{
    return itemsOf(__wrapper().GetFillFirst());
}

std::vector<bool> TextCharInspector::fillOverPrint() const
{
    return itemsOf(__wrapper().GetFillOverPrint());
}

std::vector<bool> TextCharInspector::fillBackground() const
{
    return itemsOf(__wrapper().GetFillBackground());
}

std::vector<bool> TextCharInspector::stroke() const
{
    return itemsOf(__wrapper().GetStroke());
}

std::vector<bool> TextCharInspector::strokeVisible() const
{
    return itemsOf(__wrapper().GetStrokeVisible());
}

std::vector<bool> TextCharInspector::strokeOverPrint() const
{
    return itemsOf(__wrapper().GetStrokeOverPrint());
}

std::vector<ATE::LineCapType> TextCharInspector::lineCap() const
{
    return itemsOf(__wrapper().GetLineCap());
}

std::vector<ATE::LineJoinType> TextCharInspector::lineJoin() const
{
    return itemsOf(__wrapper().GetLineJoin());
}

std::vector<double> TextCharInspector::lineWidth() const
{
    return itemsOf(__wrapper().GetLineWidth());
}

std::vector<double> TextCharInspector::miterLimit() const
{
    return itemsOf(__wrapper().GetMiterLimit());
}

std::vector<double> TextCharInspector::lineDashOffset() const
{
    return itemsOf(__wrapper().GetLineDashOffset());
}

std::vector<std::vector<double>> TextCharInspector::lineDashArray() const
{
    std::vector<std::vector<double>> patterns;
    ATE::IArrayArrayReal array = __wrapper().GetLineDashArray();
    if (array.IsNull())
        return patterns;
    const int32_t size = array.GetSize();
    for (int32_t i = 0; i < size; ++i)
    {
        ATE::IArrayReal pattern = array.Item(i);
        if (pattern.IsNull())
            continue;
        patterns.push_back(itemsOf(pattern));
    }
    return patterns;
}

} // namespace aip
} // namespace orv
