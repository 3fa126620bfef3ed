/*
 * Builds and drives a multi-line text view whose Cocoa side is a scroll view around a document
 * view. Text, enabled state, alignment, fonts, colours and selection act on the document view,
 * while the back pointer and the focus test go through the outer view. Construction applies the
 * editable flag and panel font, then sets up the value callbacks and theme colours; no field
 * delegate is made. Selections are translated through TextPositions, and the Cocoa side records
 * the last character through NSTextViewEventFriend.
 */
#include "orv_pui/Sources/TextView.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/TextPositions.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextView.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Window.h"

namespace orv
{
namespace pui
{

TextView::TextView(const aip::Rect& frame, const std::string& text, bool editable)
    : Widget(TextViewType, frame, text), TextWidget(TextViewType, frame, text, false),
      __linkedLabel(nullptr), __editable(editable)
{
    // __editable is set in the initializer list because __constructMac reads it.
    __constructMac(frame);
    __linkedLabel = nullptr;
    __lastCharTyped.clear();
    setText(text);
}

TextView::TextView(const TextView& other)
    : Widget(TextViewType, other._uiFrame(), other.text()),
      TextWidget(TextViewType, other._uiFrame(), other.text(), false), ValueChangedWidget(),
      ValueChangingWidget(), __linkedLabel(nullptr), __editable(other.__editable)
{
    // The copy takes size compensation before its view is built, and gets its own clone of each
    // callback the source has.
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
    setText(other.text());
    if (other.valueChangingCallback() != nullptr)
        setValueChangingCallback(other.valueChangingCallback()->clone());
    if (other.valueChangedCallback() != nullptr)
        setValueChangedCallback(other.valueChangedCallback()->clone());
}

TextView::~TextView()
{
    // The label drops its link and the outer view its back pointer, so neither reaches this widget
    // afterwards.
    if (__linkedLabel != nullptr)
        __linkedLabel->setLinkedTextView(nullptr);
    if (k9m33mCocoaTextView* view = textView())
        view->setTextViewWidget(nullptr);
}

Widget* TextView::clone() const
{
    return new TextView(*this);
}

k9m33mCocoaTextView* TextView::textView() const
{
    return dynamic_cast<k9m33mCocoaTextView*>(platformWidget());
}

__k9m33mCocoaTextView* TextView::documentView() const
{
    k9m33mCocoaTextView* view = textView();
    return view != nullptr ? view->document() : nullptr;
}

void TextView::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaTextView* view = new k9m33mCocoaTextView(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setTextViewWidget(this);
    // A read-only view is made so once here; setEnabled later keeps it read-only by and-ing with
    // __editable.
    if (!__editable)
        view->document()->setEditable(false);
    view->document()->setFont(panelPlainFontMac());
    // Because the constructors pass false, no field delegate is created here.
    TextWidget::_constructMac();
    _setupValueChangedCallback();
    _setupValueChangingCallback();
    _adjustBrightness();
}

void TextView::valueChanging()
{
    // If the callback destroyed the widget, the token has expired and the last character is left
    // alone.
    std::weak_ptr<int> alive = lifeToken();
    ValueChangingWidget::valueChanging();
    if (!alive.expired())
        __lastCharTyped.clear();
}

void TextView::valueChanged()
{
    std::weak_ptr<int> alive = lifeToken();
    ValueChangedWidget::valueChanged();
    if (!alive.expired())
        __lastCharTyped.clear();
}

bool TextView::editable() const
{
    return __editable;
}

std::string TextView::text() const
{
    __k9m33mCocoaTextView* document = documentView();
    return document != nullptr ? document->string() : std::string();
}

void TextView::setText(const std::string& text)
{
    // The text goes in as given, without interfaceText; without a document view nothing happens.
    if (__k9m33mCocoaTextView* document = documentView())
        document->setString(text);
}

std::string TextView::lastCharTyped() const
{
    return __lastCharTyped;
}

bool TextView::enabled() const
{
    return __enabled;
}

void TextView::setEnabled(bool enabled)
{
    __enabled = enabled;
    __k9m33mCocoaTextView* document = documentView();
    // The flag is stored even without a document view, so enabled() still reports it.
    if (document == nullptr)
        return;
    document->setSelectable(enabled);
    document->setEditable(enabled && __editable);
    document->setTextColor(enabled ? cocoa::Color::controlTextColor()
                                   : cocoa::Color::disabledControlTextColor());
}

bool TextView::hasFocus() const
{
    k9m33mCocoaTextView* view = textView();
    return view != nullptr && view->hasFocus();
}

void TextView::focus() const
{
    __k9m33mCocoaTextView* document = documentView();
    cocoa::Window* w = platformWidget() != nullptr ? platformWidget()->window() : nullptr;
    // There is no fallback as in TextField: without a document view or a window nothing happens.
    if (document == nullptr || w == nullptr)
        return;
    w->makeKeyAndOrderFront(nullptr);
    w->makeFirstResponder(document);
}

Label* TextView::linkedLabel() const
{
    return __linkedLabel;
}

void TextView::setLinkedLabel(Label* label)
{
    if (label != nullptr)
        label->setLinkedTextView(this);
    else if (__linkedLabel != nullptr)
        __linkedLabel->setLinkedTextView(nullptr);
    __linkedLabel = label;
}

bool TextView::selectionRangeUTF32(uint32_t& start, uint32_t& length) const
{
    __k9m33mCocoaTextView* document = documentView();
    // The document view holds its own selection, so no field editor is involved; of several
    // ranges, only the first is reported.
    if (!hasFocus() || document == nullptr || document->selectedRanges().empty())
        return false;
    const std::u16string text = cocoa::utf8ToUtf16(document->string());
    const cocoa::NSRange range = document->selectedRanges().front();
    // In "a😀b", a range at unit 3 of length 1 gives start 2 and length 1.
    start = codePointsBeforeUnit(text, range.location);
    length = codePointsBeforeUnit(text, range.location + range.length) - start;
    return true;
}

void TextView::setSelectionRangeUTF32(uint32_t start, uint32_t length) const
{
    focus();
    __k9m33mCocoaTextView* document = documentView();
    if (document == nullptr || document->window() == nullptr)
        return;
    const std::u16string text = cocoa::utf8ToUtf16(document->string());
    const unsigned long from = unitOfCodePoint(text, start);
    const unsigned long to =
        unitOfCodePoint(text, start + length < start ? UINT32_MAX : start + length);
    document->setSelectedRange(cocoa::NSMakeRange(from, to - from));
}

void TextView::setAlignment(AlignmentType alignment)
{
    __alignment = alignment;
    // The outer view is a scroll view, so the alignment goes to the document view; any value other
    // than the three named ones maps to natural.
    if (__k9m33mCocoaTextView* document = documentView())
        document->setAlignment(alignment == LeftAlignment     ? cocoa::TextAlignmentLeft
                               : alignment == CenterAlignment ? cocoa::TextAlignmentCenter
                               : alignment == RightAlignment  ? cocoa::TextAlignmentRight
                                                              : cocoa::TextAlignmentNatural);
}

void TextView::_setFont()
{
    Window* w = window();
    __k9m33mCocoaTextView* document = documentView();
    if (w == nullptr || document == nullptr)
        return;
    const int kind = w->windowType();
    // Window types -1, 1 and 3 take panel fonts, 2 and 4 modal ones; any other type leaves the
    // font alone. Unlike TextWidget::_setFont, Widget::_setFont is not called.
    const bool panelFonts = kind == -1 || kind == 1 || kind == 3;
    const bool modalFonts = kind == 2 || kind == 4;
    if (!panelFonts && !modalFonts)
        return;
    cocoa::Font* font = nullptr;
    if (__bold && __italic)
        font = panelFonts ? panelBoldItalicFontMac() : modalBoldItalicFontMac();
    else if (__bold)
        font = panelFonts ? panelBoldFontMac() : modalBoldFontMac();
    else if (__italic)
        font = panelFonts ? panelItalicFontMac() : modalItalicFontMac();
    else
        font = panelFonts ? panelPlainFontMac() : modalPlainFontMac();
    document->setFont(font);
}

void TextView::_adjustBrightness()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    __k9m33mCocoaTextView* document = documentView();
    if (facade == nullptr || document == nullptr)
        return;
    // Both colours come from the panel theme; without the facade the view keeps its colours.
    document->setBackgroundColor(
        facade
            ->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel,
                           aip::Illustrator::ThemeComponentType_FieldBackground)
            .toNSColor());
    document->setTextColor(facade
                               ->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel,
                                              aip::Illustrator::ThemeComponentType_FieldText)
                               .toNSColor());
}

void NSTextViewEventFriend::setLastCharTyped(TextView* view, const std::string& text)
{
    if (view != nullptr)
        view->__lastCharTyped = text;
}

} // namespace pui
} // namespace orv
