/*
 * Draws the framework's text field cell from the host's panel theme. The interior is filled with
 * the field background and the text is drawn in the field text colour, centred vertically by
 * titleRectForBounds. drawWithFrame then adds a one-point outline around the whole view. All theme
 * drawing is skipped while the UI plug-in object or the Illustrator facade is missing, and the
 * outline also needs the back-pointer set through setTextFieldWidget.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextFieldCell.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/TextField.h"
#include "platform/cocoa/Color.h"

namespace
{
using orv::aip::Illustrator;

// Looks the colour up in the panel window type of the host theme; callers must first have checked
// that the Illustrator instance exists, as drawing does.
orv::aip::Color theme(Illustrator::ThemeComponentType component)
{
    return Illustrator::instance()->uiThemeColor(Illustrator::ThemeWindowType_Panel, component);
}

// True only while both the UI plug-in object and the Illustrator facade exist; every theme lookup
// below is guarded by it.
bool drawing()
{
    return orv::pui::BasePlugin::puiInstance() != nullptr && Illustrator::instance() != nullptr;
}
} // namespace

k9m33mCocoaTextFieldCell::k9m33mCocoaTextFieldCell() : __tf(nullptr) {}

// Keeps the base rectangle's horizontal placement but replaces its vertical extent with one
// centred line of the font. With bounds 22 high and a 16-point line height, origin.y becomes
// bounds.origin.y + 3 and the height becomes 16.
cocoa::NSRect k9m33mCocoaTextFieldCell::titleRectForBounds(cocoa::NSRect bounds) const
{
    cocoa::NSRect rect = cocoa::TextFieldCell::titleRectForBounds(bounds);
    // Without a cell font the 13-point system font is measured, the same fallback
    // drawInteriorWithFrame uses, so the rectangle matches the drawn text.
    cocoa::Font* font = Cell::font() != nullptr ? Cell::font() : cocoa::Font::systemFontOfSize(13);
    const double textHeight = font->lineHeight();
    rect.origin.y = bounds.origin.y + (bounds.size.height - textHeight) * 0.5;
    rect.size.height = textHeight;
    return rect;
}

void k9m33mCocoaTextFieldCell::drawInteriorWithFrame(cocoa::NSRect frame, cocoa::View*)
{
    if (!drawing())
        return;
    theme(Illustrator::ThemeComponentType_FieldBackground).toNSColor()->set();
    cocoa::NSRectFill(frame);
    cocoa::GraphicsContext* context = cocoa::GraphicsContext::currentContext();
    // The background is already filled when no graphics context is current; only the text is
    // skipped.
    if (context == nullptr)
        return;
    cocoa::AttributedString text = attributedStringValue();
    const orv::aip::Color color = theme(Illustrator::ThemeComponentType_FieldText);
    cocoa::Font* font = text.font != nullptr ? text.font : cocoa::Font::systemFontOfSize(13);
    context->drawText(text.string, titleRectForBounds(frame), font,
                      cocoa::RGBA{color.r, color.g, color.b, color.a}, 0, false);
}

void k9m33mCocoaTextFieldCell::drawWithFrame(cocoa::NSRect frame, cocoa::View* view)
{
    // The base draws first, so the outline is painted over it.
    cocoa::TextFieldCell::drawWithFrame(frame, view);
    if (!drawing() || __tf == nullptr || view == nullptr)
        return;
    cocoa::GraphicsContext::saveGraphicsState();
    orv::aip::Color border = theme(Illustrator::ThemeComponentType_Highlight);
    // Highlight only when the field has the focus and is enabled; a focused but disabled field
    // gets the darkened background, like an unfocused one.
    if (!(__tf->hasFocus() && __tf->enabled()))
    {
        border = theme(Illustrator::ThemeComponentType_Background);
        border.darken(Illustrator::instance()->uiThemeDark() ? 0.25 : 0.1);
    }
    // The outline covers the view's own rectangle from its origin, not the frame passed in, and
    // the clip keeps the line inside it.
    const cocoa::NSRect outline =
        cocoa::NSMakeRect(0, 0, view->frame().size.width, view->frame().size.height);
    cocoa::NSRectClip(outline);
    border.toNSColor()->set();
    cocoa::NSFrameRect(outline);
    cocoa::GraphicsContext::restoreGraphicsState();
}
