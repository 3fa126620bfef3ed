/*
 * Builds and drives a single-line text field over a k9m33mCocoaTextField. Construction makes the
 * Cocoa view, points it back at the widget, has TextWidget create the field delegate and installs
 * it for both value callbacks, then applies theme colours; the destructor undoes the view's links.
 * Text, focus and selection are read from and written to the view, with selections translated
 * between code points and the field editor's UTF-16 units through TextPositions. The Cocoa side
 * records the last key and its modifiers through NSTextFieldEventFriend, and each value callback
 * forgets them afterwards unless the widget is gone.
 */
#include "orv_pui/Sources/TextField.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/TextPositions.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaFieldDelegate.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextField.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"

namespace orv
{
namespace pui
{

TextField::TextField(const aip::Point& origin, double width, const std::string& text)
    : Widget(TextFieldType, aip::Rect(origin.x, origin.y, width, 20), text),
      TextWidget(TextFieldType, aip::Rect(origin.x, origin.y, width, 20), text, true),
      __linkedLabel(nullptr), __lastModifierKeys(0)
{
    // The view is built at the 20-high frame given to the bases; it must exist before setText,
    // which writes into it.
    __constructMac(aip::Rect(origin.x, origin.y, width, 20));
    __lastCharTyped.clear();
    __lastModifierKeys = 0;
    setText(text);
}

TextField::TextField(const TextField& other)
    : Widget(TextFieldType, other._uiFrame(), other.text()),
      TextWidget(TextFieldType, other._uiFrame(), other.text(), true), DroppableWidget(),
      ValueChangedWidget(), ValueChangingWidget(), __linkedLabel(nullptr), __lastModifierKeys(0)
{
    // The copy takes the source's size compensation before its view is built, and gets its own
    // clone of each callback the source has, so no callback object is shared.
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
    setText(other.text());
    if (other.valueChangingCallback() != nullptr)
        setValueChangingCallback(other.valueChangingCallback()->clone());
    if (other.valueChangedCallback() != nullptr)
        setValueChangedCallback(other.valueChangedCallback()->clone());
    if (other.dropCallback() != nullptr)
        setDropCallback(other.dropCallback()->clone());
}

TextField::~TextField()
{
    // The label drops its link, and the view loses its delegate and back pointer, so none of them
    // reach this widget afterwards.
    if (__linkedLabel != nullptr)
        __linkedLabel->setLinkedTextField(nullptr);
    if (k9m33mCocoaTextField* view = textFieldView())
    {
        view->setDelegate(nullptr);
        view->setTextFieldWidget(nullptr);
    }
}

Widget* TextField::clone() const
{
    return new TextField(*this);
}

k9m33mCocoaTextField* TextField::textFieldView() const
{
    return dynamic_cast<k9m33mCocoaTextField*>(platformWidget());
}

void TextField::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaTextField* view = new k9m33mCocoaTextField(_cocoaFrame(frame));
    _setView(view);
    // The reference from new is given up once _setView has the view, which from here lives by
    // whatever reference _setView keeps.
    view->release();
    view->setTextFieldWidget(this);
    view->setTextColor(cocoa::Color::blackColor());
    view->setFont(panelPlainFontMac());
    view->setFocusRingType(1);
    // The order matters: TextWidget::_constructMac creates the field delegate (this class asks for
    // one), and the two setup calls then install it on the view. _adjustBrightness runs last and
    // replaces the black text with the theme colour when the host facade exists.
    TextWidget::_constructMac();
    _setupValueChangedCallback();
    _setupValueChangingCallback();
    _adjustBrightness();
}

void TextField::setDroppable(bool droppable)
{
    DroppableWidget::setDroppable(droppable);
    // The registration follows the flag both ways, so turning droppability off unregisters the
    // view for strings.
    drag::registerForStrings(platformWidget(), droppable);
}

void TextField::valueChanging()
{
    // The callback may destroy the widget; the weak token then expires, and the members below are
    // not touched.
    std::weak_ptr<int> alive = lifeToken();
    ValueChangingWidget::valueChanging();
    if (alive.expired())
        return;
    // The key is forgotten only after the callback, so the callback can still read lastCharTyped
    // and lastModifierKeys.
    __lastCharTyped.clear();
    __lastModifierKeys = 0;
}

void TextField::valueChanged()
{
    std::weak_ptr<int> alive = lifeToken();
    ValueChangedWidget::valueChanged();
    if (alive.expired())
        return;
    __lastCharTyped.clear();
    __lastModifierKeys = 0;
}

std::string TextField::text() const
{
    k9m33mCocoaTextField* view = textFieldView();
    return view != nullptr ? view->stringValue() : std::string();
}

void TextField::setText(const std::string& text)
{
    // Widget keeps the raw text, and the view shows it after interfaceText.
    Widget::setText(text);
    if (k9m33mCocoaTextField* view = textFieldView())
        view->setStringValue(interfaceText(text));
}

std::string TextField::lastCharTyped() const
{
    return __lastCharTyped;
}

uint32_t TextField::lastModifierKeys() const
{
    return __lastModifierKeys;
}

void TextField::setEnabled(bool enabled)
{
    Widget::setEnabled(enabled);
}

bool TextField::hasFocus() const
{
    k9m33mCocoaTextField* view = textFieldView();
    return view != nullptr && view->hasFocus();
}

void TextField::focus() const
{
    k9m33mCocoaTextField* view = textFieldView();
    // Without a view or a window there is no delegate swap, and Widget::focus acts alone.
    if (view == nullptr || view->window() == nullptr)
    {
        Widget::focus();
        return;
    }
    // Focusing fires no value callback: the delegate is away meanwhile.
    cocoa::TextFieldDelegate* delegate = view->delegate();
    view->setDelegate(nullptr);
    Widget::focus();
    // The saved delegate is put back even when it was null.
    view->setDelegate(delegate);
}

void TextField::blur() const
{
    k9m33mCocoaTextField* view = textFieldView();
    if (view != nullptr && view->window() != nullptr)
        view->__removeKeypressMonitor();
    Widget::blur();
}

Label* TextField::linkedLabel() const
{
    return __linkedLabel;
}

void TextField::setLinkedLabel(Label* label)
{
    if (label != nullptr)
        label->setLinkedTextField(this);
    else if (__linkedLabel != nullptr)
        __linkedLabel->setLinkedTextField(nullptr);
    __linkedLabel = label;
}

bool TextField::selectionRangeUTF32(uint32_t& start, uint32_t& length) const
{
    k9m33mCocoaTextField* view = textFieldView();
    // Only the field editor carries a selection. Without focus, a view or a window the result is
    // false, and start and length are left untouched.
    if (!hasFocus() || view == nullptr || view->window() == nullptr)
        return false;
    cocoa::TextView* editor = view->currentEditor();
    if (editor == nullptr || editor->selectedRanges().empty())
        return false;
    // NSRange counts UTF-16 units, so the editor's text is converted before mapping. In "a😀b"
    // (units a, pair, b), a range at 1 of length 2 gives start 1 and length 1.
    const std::u16string text = cocoa::utf8ToUtf16(editor->string());
    const cocoa::NSRange range = editor->selectedRanges().front();
    start = codePointsBeforeUnit(text, range.location);
    length = codePointsBeforeUnit(text, range.location + range.length) - start;
    return true;
}

void TextField::setSelectionRangeUTF32(uint32_t start, uint32_t length) const
{
    // Focusing first gives the field the editor whose selection is set below; without an editor
    // nothing is selected.
    focus();
    k9m33mCocoaTextField* view = textFieldView();
    if (view == nullptr || view->window() == nullptr)
        return;
    cocoa::TextView* editor = view->currentEditor();
    if (editor == nullptr)
        return;
    const std::u16string text = cocoa::utf8ToUtf16(editor->string());
    const unsigned long from = unitOfCodePoint(text, start);
    // If start plus length wraps past uint32_t, the end becomes UINT32_MAX, and unitOfCodePoint
    // stops at the text's end. For example, start 1 and length 2 in "a😀b" select units 1 to 4.
    const unsigned long to = unitOfCodePoint(text, start + length < start ? UINT32_MAX : start + length);
    editor->setSelectedRange(cocoa::NSMakeRange(from, to - from));
}

void TextField::_adjustBrightness()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    k9m33mCocoaTextField* view = textFieldView();
    if (facade == nullptr || view == nullptr)
        return;
    // Both colours come from the panel theme, whatever window holds the field.
    view->setTextColor(facade->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel,
                                            aip::Illustrator::ThemeComponentType_FieldText)
                           .toNSColor());
    view->setBackgroundColor(facade->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel,
                                                  aip::Illustrator::ThemeComponentType_FieldBackground)
                                 .toNSColor());
}

void TextField::_setupValueChangingCallback()
{
    ValueChangingWidget::_setupValueChangingCallback();
    // Both setup methods put the same field delegate on the view, so either one alone installs it.
    if (k9m33mCocoaTextField* view = textFieldView())
        view->setDelegate(fieldDelegate());
}

void TextField::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    if (k9m33mCocoaTextField* view = textFieldView())
        view->setDelegate(fieldDelegate());
}

void NSTextFieldEventFriend::setLastCharTyped(TextField* field, const std::string& text)
{
    if (field != nullptr)
        field->__lastCharTyped = text;
}

void NSTextFieldEventFriend::setLastModifierKeys(TextField* field, uint32_t keys)
{
    if (field != nullptr)
        field->__lastModifierKeys = keys;
}

} // namespace pui
} // namespace orv
