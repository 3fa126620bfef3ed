/*
 * Connects the text field view to the framework's text field widget. Taking focus sets the field
 * editor's insets for the window kind and scale. If no other field holds it, taking focus also
 * installs the single application-wide key monitor kept in the globals, which records each key and
 * moves focus on Tab and Back-Tab. Ending editing removes that monitor unless the last key was
 * Return or Enter. Command-A and Command-V are handled against the field editor, and drags offer
 * and drop strings through the drag helpers.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextField.h"

#include "aip/plugin/Illustrator.h"
#include "orv_plat/Sources/ModifierKey.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/TabOrder.h"
#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextFieldCell.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Window.h"

namespace
{

// The field editor's insets (width, height) by window kind and scaling factor.
cocoa::NSSize insetFor(int kind, double s)
{
    // Picks a band from the scaling factor, from band 0 above 2.01 down to band 5 at 1.01 or less:
    // s = 1.5 falls in band 3, giving (−1.5, 1.5) for a dialog.
    const int band = s > 2.01 ? 0 : s > 1.76 ? 1 : s > 1.51 ? 2 : s > 1.26 ? 3 : s > 1.01 ? 4 : 5;
    static const double dialog[6][2] = {{-2, 4}, {-2, 3.5}, {-2, 2.5}, {-1.5, 1.5}, {-1.5, 0.5}, {-2, -1.5}};
    static const double panel[6][2] = {{-2, 5}, {-2, 5}, {-2, 3}, {-1.5, 2}, {-1.5, 1}, {-0.5, 0.5}};
    if (kind == 2 || kind == 4)
        return cocoa::NSMakeSize(dialog[band][0], dialog[band][1]);
    // Kind −1 shares the panel insets; any other kind gets (−2, 0).
    if (kind == 1 || kind == 3 || kind == -1)
        return cocoa::NSMakeSize(panel[band][0], panel[band][1]);
    return cocoa::NSMakeSize(-2, 0);
}

// The key monitor of text fields: notes the last key typed in the monitored field and moves
// the focus along its tab order. The event always goes on.
cocoa::Event* keyMonitor(cocoa::Event* event)
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    auto* field = globals != nullptr
                      ? dynamic_cast<orv::pui::TextField*>(globals->textFieldKeyMonitorWidget)
                      : nullptr;
    if (field == nullptr)
        return event;
    const std::string& characters = event->characters();
    // Return and Enter are both recorded as a newline, which is the value textDidEndEditing
    // checks.
    orv::pui::NSTextFieldEventFriend::setLastCharTyped(
        field, characters == cocoa::ReturnCharacter || characters == cocoa::EnterCharacter ? "\n"
                                                                                            : characters);
    orv::pui::NSTextFieldEventFriend::setLastModifierKeys(
        field, orv::plat::modifierKeysFromEventFlags(event->modifierFlags()));
    // Tab moves focus forward and Back-Tab moves it back, only when the field has a tab order; the
    // key is still returned.
    if (orv::pui::TabOrder* order = field->tabOrder())
    {
        if (characters == cocoa::BackTabCharacter)
            order->focusPrevious(field);
        else if (characters == cocoa::TabCharacter)
            order->focusNext(field);
    }
    return event;
}

} // namespace

k9m33mCocoaTextField::k9m33mCocoaTextField(cocoa::NSRect frame)
    : cocoa::TextField(frame), __fieldWidget(nullptr)
{
}

void k9m33mCocoaTextField::setTextFieldWidget(orv::pui::TextField* field)
{
    __fieldWidget = field;
    static_cast<k9m33mCocoaTextFieldCell*>(cell())->setTextFieldWidget(field);
}

cocoa::Cell* k9m33mCocoaTextField::cellClass() const
{
    return new k9m33mCocoaTextFieldCell;
}

void k9m33mCocoaTextField::removeFromSuperview()
{
    // The delegate is detached while the base removes the view and restored afterwards, and retain
    // keeps the view alive through the removal.
    cocoa::TextFieldDelegate* kept = delegate();
    setDelegate(nullptr);
    retain();
    cocoa::TextField::removeFromSuperview();
    setDelegate(kept);
    release();
}

bool k9m33mCocoaTextField::becomeFirstResponder()
{
    const bool accepted = cocoa::TextField::becomeFirstResponder();
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    if (!accepted || globals == nullptr)
        return accepted;
    cocoa::Window* w = window();
    // Insets are set only when the field editor has become the window's first responder for a
    // field that has a framework window.
    if (__fieldWidget != nullptr && __fieldWidget->window() != nullptr && w != nullptr &&
        w->firstResponder() == w->fieldEditor(false, nullptr))
    {
        orv::aip::Illustrator* facade = orv::aip::Illustrator::instance();
        const double s = facade != nullptr ? facade->uiScalingFactor() : 1.0;
        w->fieldEditor(false, nullptr)->setTextContainerInset(insetFor(__fieldWidget->window()->windowType(), s));
    }
    setNeedsDisplay(true);
    // A single monitor serves all fields: a second field taking focus while one is watched
    // installs nothing.
    if (globals->textFieldKeyMonitor == nullptr && globals->textFieldKeyMonitorWidget == nullptr &&
        __fieldWidget != nullptr)
    {
        globals->textFieldKeyMonitorWidget = __fieldWidget;
        globals->textFieldKeyMonitor = cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
            cocoa::EventMaskKeyDown, keyMonitor);
    }
    return accepted;
}

void k9m33mCocoaTextField::textDidEndEditing(cocoa::TextView* editor)
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    if (globals == nullptr)
        return;
    auto* monitored = dynamic_cast<orv::pui::TextField*>(globals->textFieldKeyMonitorWidget);
    // The monitor stays after editing that ended with Return or Enter, and is removed in every
    // other case, including when no field is watched.
    if (monitored == nullptr || monitored->lastCharTyped() != "\n")
        __removeKeypressMonitor();
    cocoa::TextField::textDidEndEditing(editor);
}

bool k9m33mCocoaTextField::hasFocus() const
{
    cocoa::Window* w = window();
    if (w == nullptr)
        return false;
    auto* editor = dynamic_cast<cocoa::TextView*>(w->firstResponder());
    // Focus means the window's first responder is its field editor and that editor's delegate is
    // this field.
    return editor != nullptr && editor == w->fieldEditor(false, nullptr) && editor->delegate() == this;
}

bool k9m33mCocoaTextField::performKeyEquivalent(cocoa::Event* event)
{
    const bool command = (event->modifierFlags() & cocoa::EventModifierFlagCommand) != 0;
    const std::string& characters = event->characters();
    // Any 'a' in the characters counts, and a Command key combined with 'a' never tries paste.
    const bool a = characters.find('a') != std::string::npos;
    if (command && a && __selectAllKeyEquivalent(event))
        return true;
    if (command && !a && characters.find('v') != std::string::npos && __pasteKeyEquivalent(event))
        return true;
    return cocoa::TextField::performKeyEquivalent(event);
}

bool k9m33mCocoaTextField::__selectAllKeyEquivalent(cocoa::Event*)
{
    if (window() == nullptr || window()->fieldEditor(false, nullptr) == nullptr)
        return false;
    cocoa::TextView* editor = window()->fieldEditor(false, nullptr);
    // Command-A is consumed whenever a field editor exists.
    editor->setSelectedRange(cocoa::NSMakeRange(0, editor->length()));
    return true;
}

bool k9m33mCocoaTextField::__pasteKeyEquivalent(cocoa::Event*)
{
    cocoa::Pasteboard* pasteboard = cocoa::Pasteboard::generalPasteboard();
    std::vector<cocoa::String*> strings =
        pasteboard != nullptr ? pasteboard->readStrings() : std::vector<cocoa::String*>();
    if (strings.empty() || window() == nullptr || window()->fieldEditor(false, nullptr) == nullptr)
        return false;
    cocoa::TextView* editor = window()->fieldEditor(false, nullptr);
    const unsigned long start = editor->selectedRange().location;
    // Only the first pasteboard string is used; a null UTF-8 form pastes nothing.
    const std::string pasted = strings.front()->UTF8String() != nullptr ? strings.front()->UTF8String() : "";
    editor->insertText(pasted);
    // The new selection covers the pasted text measured in UTF-16 units, as the text system counts
    // them: "é" is one unit but two UTF-8 bytes.
    editor->setSelectedRange(cocoa::NSMakeRange(start, cocoa::utf8ToUtf16(pasted).size()));
    return true;
}

void k9m33mCocoaTextField::__removeKeypressMonitor()
{
    orv::pui::Globals* globals = orv::pui::liveGlobals();
    if (globals == nullptr)
        return;
    if (globals->textFieldKeyMonitor != nullptr)
        cocoa::Application::sharedApplication()->removeMonitor(globals->textFieldKeyMonitor);
    // Both globals are cleared even when no monitor was installed, which frees the slot for the
    // next field.
    globals->textFieldKeyMonitor = nullptr;
    globals->textFieldKeyMonitorWidget = nullptr;
}

unsigned long k9m33mCocoaTextField::draggingEntered(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::offerCopy(this, __fieldWidget, info);
}

bool k9m33mCocoaTextField::prepareForDragOperation(cocoa::DraggingInfo* info)
{
    // Accepts the drop only when the offer is a copy.
    return draggingEntered(info) == cocoa::DragOperationCopy;
}

bool k9m33mCocoaTextField::performDragOperation(cocoa::DraggingInfo* info)
{
    return orv::pui::drag::dropString(this, __fieldWidget, info);
}
