/*
 * Holds the style shared by the text widgets (bold, italic, alignment), applies it to the Cocoa
 * control, owns the optional field delegate and measures text. Setters store the value and reapply
 * it at once. Measuring builds a throwaway Cocoa text field with the requested font size and asks
 * its cell for the size the text needs.
 */
#include "orv_pui/Sources/TextWidget.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaFieldDelegate.h"
#include "platform/cocoa/TextField.h"

#include <cmath>

namespace orv
{
namespace pui
{

namespace
{
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    // Without the host facade, measurements are unscaled.
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

cocoa::NSSize measured(const std::string& text, cocoa::NSRect frame, cocoa::NSRect bounds,
                       double fontSize)
{
    cocoa::TextField* field = new cocoa::TextField(frame);
    field->setFont(basePlainFontMac(fontSize));
    field->setStringValue(interfaceText(text));
    const cocoa::NSSize size = field->cell()->cellSizeForBounds(bounds);
    field->release();
    return size;
}
} // namespace

TextWidget::TextWidget(Type type, const aip::Rect& frame, const std::string& text,
                       bool wantsFieldDelegate)
    : Widget(type, frame, text), __bold(false), __italic(false), __alignment(LeftAlignment),
      __wantsFieldDelegate(wantsFieldDelegate), __fieldDelegate(nullptr)
{
}

TextWidget::~TextWidget()
{
    cocoa::releaseAndClear(__fieldDelegate);
}

bool TextWidget::bold() const
{
    return __bold;
}

void TextWidget::setBold(bool bold)
{
    __bold = bold;
    // Outside a window _setFont returns at once, so the flag is only stored.
    _setFont();
}

bool TextWidget::italic() const
{
    return __italic;
}

void TextWidget::setItalic(bool italic)
{
    __italic = italic;
    _setFont();
}

TextWidget::AlignmentType TextWidget::alignment() const
{
    return __alignment;
}

void TextWidget::setAlignment(AlignmentType alignment)
{
    __alignment = alignment;
    // A view that is not a Cocoa control keeps the stored alignment but shows no change.
    cocoa::Control* control = dynamic_cast<cocoa::Control*>(platformWidget());
    if (control == nullptr)
        return;
    switch (alignment)
    {
    case LeftAlignment:
        control->setAlignment(cocoa::TextAlignmentLeft);
        break;
    case CenterAlignment:
        control->setAlignment(cocoa::TextAlignmentCenter);
        break;
    case RightAlignment:
        control->setAlignment(cocoa::TextAlignmentRight);
        break;
    default:
        control->setAlignment(cocoa::TextAlignmentNatural);
        break;
    }
}

void TextWidget::_setFont()
{
    if (window() == nullptr)
        return;
    Widget::_setFont();
    cocoa::Control* control = dynamic_cast<cocoa::Control*>(platformWidget());
    if (control == nullptr)
        return;
    const int type = window()->windowType();
    const bool dialog = type == 2 || type == 4;
    // Types 2 and 4 take modal fonts, and -1, 1 and 3 panel ones; any other type keeps what
    // Widget::_setFont set.
    if (!dialog && type != 1 && type != 3 && type != -1)
        return;
    cocoa::Font* font = nullptr;
    if (__bold && __italic)
        font = dialog ? modalBoldItalicFontMac() : panelBoldItalicFontMac();
    else if (__bold)
        font = dialog ? modalBoldFontMac() : panelBoldFontMac();
    else if (__italic)
        font = dialog ? modalItalicFontMac() : panelItalicFontMac();
    else
        font = dialog ? modalPlainFontMac() : panelPlainFontMac();
    control->setFont(font);
}

void TextWidget::_constructMac()
{
    // The delegate is created at most once, and only for widgets built with wantsFieldDelegate.
    if (__wantsFieldDelegate && __fieldDelegate == nullptr)
        __fieldDelegate = new k9m33mCocoaFieldDelegate(this);
}

double TextWidget::idealHeight(const std::string& text, double width, double fontSize)
{
    const double s = scaling();
    // The width is scaled to Cocoa points, and the bound height of 99999 leaves the height free.
    // For example, width 100 at scale 2 is measured at 200 points, and a cell 30 high returns (30
    // + 2) / 2 = 16.
    const cocoa::NSRect frame = cocoa::NSMakeRect(0, 0, width * s, 100);
    const cocoa::NSSize size =
        measured(text, frame, cocoa::NSMakeRect(0, 0, frame.size.width, 99999), fontSize);
    return (size.height + 2) / s;
}

double TextWidget::idealWidth(const std::string& text, double height, double fontSize)
{
    const cocoa::NSRect frame = cocoa::NSMakeRect(0, 0, 100, height);
    // The height is used unscaled here. Subtracting 1e-9 keeps a whole width with rounding noise
    // from rising a point: 40.0000000001 gives 40, not 41.
    const cocoa::NSSize size = measured(text, frame, cocoa::NSMakeRect(0, 0, 99999, height), fontSize);
    // Whole Cocoa points: frames handed to Cocoa are rounded, and a label rounded below its
    // text's width wraps its last character out of sight.
    return std::ceil(size.width - 1e-9) / scaling();
}

} // namespace pui
} // namespace orv
