/*
 * Builds and runs a modal dialog. The constructors record the title, the content size and the
 * widget list, and create the OK and Cancel buttons from their options; show() then creates the
 * Cocoa window, a content view and a Window, attaches every listed widget and blocks in the
 * application's modal loop. Button presses go through __okCb or __cancelCb into __chose, which
 * records the choice, runs the user callback and dismisses when the options say so. dismiss() and
 * __takeDown() delete the Window, while the Cocoa window lives until show() returns. __life is a
 * token whose weak copies tell code running after a callback or the loop whether the dialog was
 * destroyed meanwhile, and every dialog registers in the globals' modalDialogs list.
 */
#include "orv_pui/Sources/ModalDialog.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_plat/Sources/ButtonTexts.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"

namespace orv
{
namespace pui
{

namespace
{

// Height in points added to the content for the button row; size() subtracts it and setSize() adds
// it back, so callers only ever see their own area.
const double buttonBand = 60;
// Height of the window's title bar in points, taken off the frame height in size() while the Cocoa
// window exists.
const double titleBar = 22;

// The host interface scale factor, or 1.0 when no host facade instance exists. Content sizes are
// multiplied by it for Cocoa, and Cocoa frames are divided by it.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

} // namespace

// Looks the key up through the host localizer; without a localizer the caption is an empty string.
std::string ModalDialog::__buttonText(const std::string& key)
{
    aip::Localizer* localizer = aip::Localizer::aipInstance();
    return localizer != nullptr ? localizer->getLocalString(key) : std::string();
}

// A default option shows no button, would dismiss if it were shown, and owns no callback.
ModalDialog::ButtonOptions::ButtonOptions()
    : shown(false), dismissesDialog(true), callback(nullptr)
{
}

ModalDialog::ButtonOptions::ButtonOptions(bool shown, utils::Callback* callback,
                                          bool dismissesDialog, const std::string& title)
    : shown(shown), dismissesDialog(dismissesDialog), title(title), callback(callback)
{
}

// Clones the callback so that each ButtonOptions owns and deletes its own copy; sharing the
// pointer would delete it twice.
ModalDialog::ButtonOptions::ButtonOptions(const ButtonOptions& other)
    : shown(other.shown), dismissesDialog(other.dismissesDialog), title(other.title),
      callback(other.callback != nullptr ? other.callback->clone() : nullptr)
{
}

ModalDialog::ButtonOptions& ModalDialog::ButtonOptions::operator=(const ButtonOptions& other)
{
    // Self-assignment returns early, because otherwise the callback would be deleted and then
    // cloned from the freed object.
    if (&other == this)
        return *this;
    shown = other.shown;
    dismissesDialog = other.dismissesDialog;
    title = other.title;
    delete callback;
    callback = other.callback != nullptr ? other.callback->clone() : nullptr;
    return *this;
}

ModalDialog::ButtonOptions::~ButtonOptions()
{
    delete callback;
}

// A dialog with no standard buttons: the size is stored as given and no band is added.
ModalDialog::ModalDialog(const std::string& title, const aip::Size& size)
    : __window(nullptr), __nsWindow(nullptr), __okDismisses(true), __cancelDismisses(true),
      __okCallback(nullptr), __cancelCallback(nullptr), __okButton(nullptr),
      __cancelButton(nullptr), __chosenButton(0), __widgets(nullptr),
      __life(std::make_shared<int>(0))
{
    // Each suite is acquired only while its shared global is still null, so suites already held
    // are left alone.
    if (__orvplugin_sAIContext == nullptr)
        aip::Suite::Acquire(kAIContextSuite, kAIContextSuiteVersion, __orvplugin_sAIContext);
    if (__orvplugin_sAIUserInterfaceTheme == nullptr)
        aip::Suite::Acquire(kAIUserInterfaceThemeSuite, kAIUserInterfaceThemeSuiteVersion,
                            __orvplugin_sAIUserInterfaceTheme);
    // __constructMac runs before __constructCommon; neither creates a window, which waits for
    // show().
    __constructMac();
    __constructCommon(title, size, ButtonOptions(), ButtonOptions());
}

ModalDialog::ModalDialog(const std::string& title, const aip::Size& size, const ButtonOptions& ok,
                         const ButtonOptions& cancel)
    : __window(nullptr), __nsWindow(nullptr), __okDismisses(true), __cancelDismisses(true),
      __okCallback(nullptr), __cancelCallback(nullptr), __okButton(nullptr),
      __cancelButton(nullptr), __chosenButton(0), __widgets(nullptr),
      __life(std::make_shared<int>(0))
{
    __constructMac();
    // The band is added when either button is shown. For example, a 300×200 request with OK shown
    // stores 300×260.
    const bool band = ok.shown || cancel.shown;
    __constructCommon(title, aip::Size(size.width, size.height + (band ? buttonBand : 0)), ok, cancel);
}

void ModalDialog::__constructMac()
{
    __nsWindow = nullptr;
}

void ModalDialog::__constructCommon(const std::string& title, const aip::Size& size,
                                    const ButtonOptions& ok, const ButtonOptions& cancel)
{
    __title = title;
    __contentSize = size;
    __widgets = new utils::List<Widget*>();
    // Resets every button field, so the shared body starts from the same state whichever
    // constructor called it.
    __okButton = __cancelButton = nullptr;
    __okCallback = __cancelCallback = nullptr;
    __okDismisses = __cancelDismisses = true;
    __chosenButton = 0;
    const double w = size.width;
    const double h = size.height;
    if (ok.shown)
    {
        __okDismisses = ok.dismissesDialog;
        __okCallback = ok.callback != nullptr ? ok.callback->clone() : nullptr;
        // OK sits 100 points in from the right edge and 36 up from the bottom, and is 80 wide; in
        // a 300×260 content it lands at x 200, y 224. Its press is bound to this dialog's __okCb.
        __okButton = new Button(aip::Point(w - 100, h - 36), 80,
                                ok.title.empty() ? __buttonText(plat::okayButtonTextKey) : ok.title,
                                new utils::__Callback<ModalDialog>(this, &ModalDialog::__okCb));
        __okButton->setStyle(Button::DefaultStyle);
        // The contains check keeps each widget in the list only once, as addWidget does.
        if (!__widgets->contains(__okButton))
            __widgets->push_back(__okButton);
    }
    if (cancel.shown)
    {
        __cancelDismisses = cancel.dismissesDialog;
        __cancelCallback = cancel.callback != nullptr ? cancel.callback->clone() : nullptr;
        // Cancel goes to the left of OK when OK exists (w - 190, which leaves 10 points before OK
        // at w - 100); otherwise it takes OK's place.
        const double x = __okButton != nullptr ? w - 190 : w - 100;
        __cancelButton = new Button(aip::Point(x, h - 36), 80,
                                    cancel.title.empty() ? __buttonText(plat::cancelButtonTextKey) : cancel.title,
                                    new utils::__Callback<ModalDialog>(this, &ModalDialog::__cancelCb));
        __cancelButton->setStyle(Button::CancelStyle);
        if (!__widgets->contains(__cancelButton))
            __widgets->push_back(__cancelButton);
    }
    // Registration lets __allAdjustBrightness reach this dialog.
    if (Globals* globals = liveGlobals())
        globals->modalDialogs.push_back(this);
}

// Unregisters first, so a theme update cannot reach a dialog that is being destroyed. The Window
// is then taken down, and if a Cocoa window is still held (the dialog was deleted while shown),
// the loop is aborted only when that window is the current modal one, and the window is hidden and
// released.
ModalDialog::~ModalDialog()
{
    if (Globals* globals = liveGlobals())
        globals->modalDialogs.remove(this);
    // A dialog destroyed while shown takes its window down first.
    __takeDown();
    if (__nsWindow != nullptr)
    {
        cocoa::Application* app = cocoa::Application::sharedApplication();
        if (app->modalWindow() == __nsWindow)
            app->abortModal();
        __nsWindow->orderOut(nullptr);
        cocoa::releaseAndClear(__nsWindow);
    }
    // The dialog owns both callback clones, both buttons and the list itself, but not the other
    // widgets in the list.
    delete __okCallback;
    delete __cancelCallback;
    delete __okButton;
    delete __cancelButton;
    delete __widgets;
}

// Returns at once if already shown; otherwise it builds the window, runs the modal loop, and
// returns only after that loop ends.
void ModalDialog::show()
{
    if (__nsWindow != nullptr)
        return;
    // Resetting the choice means a dismissal that does not come from a button reports 0.
    __chosenButton = 0;
    const double s = scaling();
    // The content size is scaled into Cocoa points; for example, 300×260 at scale 2 gives a
    // 600×520 rect.
    __nsWindow = new cocoa::Window(
        cocoa::NSMakeRect(0, 0, __contentSize.width * s, __contentSize.height * s),
        cocoa::WindowStyleMaskTitled, cocoa::BackingStoreBuffered, false);
    __nsWindow->setTitle(singleLineInterfaceText(__title));
    // Closing must not release the window, because the dialog releases it itself through
    // releaseAndClear.
    __nsWindow->setReleasedWhenClosed(false);
    if (aip::Illustrator* facade = aip::Illustrator::instance())
        __nsWindow->setBackgroundColor(facade->uiThemeColor(aip::Illustrator::ThemeWindowType_Dialog,
                                                            aip::Illustrator::ThemeComponentType_Background)
                                           .toNSColor());
    // The view takes the frame of the window's own content view and is added to it; the release
    // then leaves the superview holding it.
    k9m33mCocoaView* content = new k9m33mCocoaView(__nsWindow->contentView()->frame());
    __nsWindow->contentView()->addSubview(content);
    content->release();
    __window = new Window(content);
    __window->setWindowType(2);
    // Iterates over a copy, so a widget that changes the list while being attached cannot disturb
    // the loop.
    const utils::List<Widget*> listed = *__widgets;
    for (Widget* widget : listed)
        __window->addWidget(widget);
    __nsWindow->center();
    __nsWindow->makeKeyAndOrderFront(nullptr);
    // Focuses the first enabled text field in list order; a dialog without one gets no focus
    // change.
    for (Widget* widget : listed)
        if (widget != nullptr && widget->type() == Widget::TextFieldType && widget->enabled())
        {
            widget->focus();
            break;
        }

    // If a callback deletes the dialog during the modal loop, this weak copy expires, and nothing
    // below may touch any member.
    std::weak_ptr<int> alive = __life;
    // The extra retain keeps the window valid for the loop even if the destructor releases
    // __nsWindow while the loop is running.
    cocoa::Window* shown = cocoa::retained(__nsWindow);
    cocoa::Application::sharedApplication()->runModalForWindow(shown);
    shown->release();
    if (alive.expired())
        return;
    // The loop may have ended by another road than dismiss(): finish the dismissal here.
    if (__window != nullptr)
    {
        if (__nsWindow != nullptr)
            __nsWindow->orderOut(nullptr);
        __takeDown();
    }
    // Releasing and clearing the Cocoa window lets a later show() build a new one.
    cocoa::releaseAndClear(__nsWindow);
}

// Each listed widget is removed from the Window, over a copy of the list, before the Window is
// deleted. A second call does nothing, because __window is then null.
void ModalDialog::__takeDown()
{
    if (__window == nullptr)
        return;
    const utils::List<Widget*> listed = *__widgets;
    for (Widget* widget : listed)
        __window->removeWidget(widget);
    delete __window;
    __window = nullptr;
}

// Does nothing unless the dialog is shown and not yet taken down. The window itself is released by
// show() after runModalForWindow returns.
void ModalDialog::dismiss()
{
    if (__nsWindow == nullptr || __window == nullptr)
        return;
    // Only the dialog's own loop ends; a loop running on top of it keeps running.
    cocoa::Application* app = cocoa::Application::sharedApplication();
    if (app->modalWindow() == __nsWindow)
        app->abortModal();
    __nsWindow->orderOut(nullptr);
    __takeDown();
}

// Shown means the Window exists. Between dismiss() and the return of show(), the Cocoa window can
// still exist while this reports false.
bool ModalDialog::visible() const
{
    return __window != nullptr;
}

std::string ModalDialog::title() const
{
    // While the Cocoa window exists, this returns its title, which holds
    // singleLineInterfaceText(__title) rather than __title itself.
    return __nsWindow != nullptr ? __nsWindow->title() : __title;
}

void ModalDialog::setTitle(const std::string& title)
{
    __title = title;
    if (__nsWindow != nullptr)
        __nsWindow->setTitle(singleLineInterfaceText(title));
}

// While shown, the size comes from the Cocoa frame: a 600×542 frame at scale 2 gives 300×271, and
// the 60-point band and the 22-point title bar leave 300×189. While hidden, it is the stored
// content size minus the band.
aip::Size ModalDialog::size() const
{
    const bool band = __okButton != nullptr || __cancelButton != nullptr;
    if (__nsWindow != nullptr)
    {
        const double s = scaling();
        const cocoa::NSRect frame = __nsWindow->frame();
        return aip::Size(double(utils::round(frame.size.width / s)),
                         double(utils::round(frame.size.height / s)) - (band ? buttonBand : 0) - titleBar);
    }
    return aip::Size(__contentSize.width, __contentSize.height - (band ? buttonBand : 0));
}

// Stores the request plus the band. While shown, the frame grows evenly on both sides: growing the
// content from 300×260 to 400×260 at scale 2 insets by -100 per side, 200 Cocoa points wider. The
// content view is resized, and both buttons move by the interface-point difference.
void ModalDialog::setSize(const aip::Size& size)
{
    const bool band = __okButton != nullptr || __cancelButton != nullptr;
    const aip::Size old = __contentSize;
    __contentSize = aip::Size(size.width, size.height + (band ? buttonBand : 0));
    if (__nsWindow == nullptr)
        return;
    const double dw = __contentSize.width - old.width;
    const double dh = __contentSize.height - old.height;
    const double s = scaling();
    __nsWindow->setFrame(cocoa::NSInsetRect(__nsWindow->frame(), -dw * 0.5 * s, -dh * 0.5 * s), true);
    if (__window != nullptr && __window->platformWindow() != nullptr)
    {
        const cocoa::NSRect f = __window->platformWindow()->frame();
        __window->platformWindow()->setFrameSize(
            cocoa::NSMakeSize(f.size.width + dw * s, f.size.height + dh * s));
    }
    if (__okButton != nullptr)
        __okButton->offset(dw, dh);
    if (__cancelButton != nullptr)
        __cancelButton->offset(dw, dh);
}

// Null is ignored. The list keeps each widget once; a shown dialog also attaches it to the live
// Window, and a hidden one attaches it on the next show().
void ModalDialog::addWidget(Widget* widget)
{
    if (widget == nullptr)
        return;
    if (!__widgets->contains(widget))
        __widgets->push_back(widget);
    if (__window != nullptr)
        __window->addWidget(widget);
}

// Null is ignored; the widget leaves the list, and also the live Window when the dialog is shown.
void ModalDialog::removeWidget(Widget* widget)
{
    if (widget == nullptr)
        return;
    __widgets->remove(widget);
    if (__window != nullptr)
        __window->removeWidget(widget);
}

void ModalDialog::update() const
{
    if (__window != nullptr)
        __window->update();
}

// Reports 1.0 while no Window exists.
double ModalDialog::scalingFactor() const
{
    return __window != nullptr ? __window->scalingFactor() : 1.0;
}

// 0 when no standard button ended the last show(), 1 for OK, 2 for Cancel.
int32_t ModalDialog::chosenButton() const
{
    return __chosenButton;
}

cocoa::Window* ModalDialog::platformModalDialog() const
{
    return __nsWindow;
}

Button* ModalDialog::okButton() const
{
    return __okButton;
}

Button* ModalDialog::cancelButton() const
{
    return __cancelButton;
}

utils::Callback* ModalDialog::okCallback() const
{
    return __okCallback;
}

utils::Callback* ModalDialog::cancelCallback() const
{
    return __cancelCallback;
}

// Takes ownership of the callback and deletes the previous one, unless the same pointer is passed
// again; setting the current callback again therefore does not free it.
void ModalDialog::setOKCallback(utils::Callback* callback)
{
    if (callback != __okCallback)
        delete __okCallback;
    __okCallback = callback;
}

// The same ownership rule as setOKCallback, for Cancel.
void ModalDialog::setCancelCallback(utils::Callback* callback)
{
    if (callback != __cancelCallback)
        delete __cancelCallback;
    __cancelCallback = callback;
}

// The choice is recorded before the callback runs, so the callback can read chosenButton().
void ModalDialog::__chose(int32_t button, utils::Callback* callback, bool dismisses)
{
    __chosenButton = button;
    std::weak_ptr<int> alive = __life;
    if (callback != nullptr)
        callback->execute();
    // The callback may have destroyed the dialog.
    if (alive.expired() || !dismisses)
        return;
    // A button whose options say it does not dismiss leaves the dialog open after its callback.
    dismiss();
}

void ModalDialog::__okCb()
{
    // OK is reported as choice 1.
    __chose(1, __okCallback, __okDismisses);
}

void ModalDialog::__cancelCb()
{
    // Cancel is reported as choice 2.
    __chose(2, __cancelCallback, __cancelDismisses);
}

// Iterates over a copy of the globals' list, so a dialog that registers or unregisters during the
// update cannot disturb the loop. Dialogs without a Window, that is hidden ones, are skipped.
void ModalDialog::__allAdjustBrightness()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return;
    const utils::List<ModalDialog*> dialogs = globals->modalDialogs;
    for (ModalDialog* dialog : dialogs)
        if (dialog != nullptr && dialog->__window != nullptr)
            dialog->__window->adjustBrightness();
}

} // namespace pui
} // namespace orv
