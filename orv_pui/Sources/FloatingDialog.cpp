/*
 * Builds a floating, closable, titled window on demand. While hidden, the dialog keeps its title,
 * size in interface points, listed widgets and three owned callbacks. show creates the platform
 * window, a content view and a Window that takes the listed widgets. hide (through
 * __windowWillCloseMac) and the destructor take widgets off the Window, delete it and null both
 * window pointers, so visible then reads false. Each dialog lists itself in the live globals, so
 * __allAdjustBrightness can recolour the shown ones.
 */
#include "orv_pui/Sources/FloatingDialog.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaFloatingDialogDelegate.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"

namespace orv
{
namespace pui
{

namespace
{
double scaling()
{
    // Converts interface points to window units; 1 without the host facade.
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

cocoa::Color* dialogBackground()
{
    // Null without the facade, else the host theme's dialog background.
    aip::Illustrator* facade = aip::Illustrator::instance();
    if (facade == nullptr)
        return nullptr;
    return facade->uiThemeColor(aip::Illustrator::ThemeWindowType_Dialog,
                                aip::Illustrator::ThemeComponentType_Background)
        .toNSColor();
}
} // namespace

FloatingDialog::FloatingDialog(const std::string& title, const aip::Size& size)
    : __window(nullptr), __nsWindow(nullptr), __title(title), __size(size),
      __widgets(new utils::List<Widget*>()), __closeCallback(nullptr), __focusCallback(nullptr),
      __blurCallback(nullptr), __delegate(new k9m33mCocoaFloatingDialogDelegate(this))
{
    // Listed for theme passes; the destructor unlists it.
    if (Globals* globals = liveGlobals())
        globals->floatingDialogs.push_back(this);
}

FloatingDialog::~FloatingDialog()
{
    // Unlisted first, so a theme pass during teardown never reaches this dialog.
    if (Globals* globals = liveGlobals())
        globals->floatingDialogs.remove(this);
    // Shown still: the window goes first, so that it never keeps the delegate that goes now.
    if (__nsWindow != nullptr)
    {
        cocoa::Window* window = __nsWindow;
        // The delegate is cut loose on both sides first, so no window notice reaches a dialog
        // being destroyed.
        window->setDelegate(nullptr);
        __delegate->setFloater(nullptr);
        // close gives up the reference held since show, because the window is released when
        // closed; this extra reference keeps it alive until the release below.
        window->retain();
        window->orderOut(nullptr);
        // A copy is walked, so changes to the list during removal cannot disturb the loop.
        const utils::List<Widget*> listed = *__widgets;
        if (__window != nullptr)
            for (Widget* widget : listed)
                __window->removeWidget(widget);
        delete __window;
        __window = nullptr;
        __nsWindow = nullptr;
        window->close();
        window->release();
    }
    // The widgets themselves are not deleted; the dialog only lists them.
    __widgets->clear();
    delete __widgets;
    delete __closeCallback;
    delete __focusCallback;
    delete __blurCallback;
    // Repeated for the hidden case, where the block above did not run.
    __delegate->setFloater(nullptr);
    cocoa::releaseAndClear(__delegate);
}

bool FloatingDialog::visible() const
{
    // Tied to the Window, which exists only between show and hide or close.
    return __window != nullptr;
}

void FloatingDialog::show()
{
    // Shown already: it only comes to the front.
    if (__nsWindow != nullptr)
    {
        __nsWindow->makeKeyAndOrderFront(nullptr);
        return;
    }
    const double s = scaling();
    // A 300 by 200 dialog at scale 2 gets a 600 by 400 rectangle.
    __nsWindow = new cocoa::Window(cocoa::NSMakeRect(0, 0, __size.width * s, __size.height * s),
                                   cocoa::WindowStyleMaskTitled | cocoa::WindowStyleMaskClosable,
                                   cocoa::BackingStoreBuffered, false);
    __nsWindow->setLevel(cocoa::FloatingWindowLevel);
    // The reference made here is given up by close or, in hide, by the explicit release.
    __nsWindow->setReleasedWhenClosed(true);
    __nsWindow->setHidesOnDeactivate(true);
    __nsWindow->setDelegate(__delegate);
    __nsWindow->setTitle(singleLineInterfaceText(__title));
    __nsWindow->setBackgroundColor(dialogBackground());
    // The superview keeps the content view, so the reference from new is released at once.
    k9m33mCocoaView* content = new k9m33mCocoaView(__nsWindow->contentView()->frame());
    __nsWindow->contentView()->addSubview(content);
    content->release();
    __window = new Window(content);
    __window->setWindowType(4);
    // Widgets added while hidden reach the platform only here.
    const utils::List<Widget*> listed = *__widgets;
    for (Widget* widget : listed)
        if (widget != nullptr)
            __window->addWidget(widget);
    __nsWindow->center();
    __nsWindow->makeKeyAndOrderFront(nullptr);
    // After the window is key: the first enabled text field takes focus.
    for (Widget* widget : listed)
        if (widget != nullptr && widget->type() == Widget::TextFieldType && widget->enabled())
        {
            widget->focus();
            break;
        }
}

void FloatingDialog::hide()
{
    if (__nsWindow == nullptr)
        return;
    cocoa::Window* window = __nsWindow;
    window->orderOut(nullptr);
    // Tears down the Window and schedules the close callback, with __nsWindow nulled.
    __windowWillCloseMac();
    // Ordered out and forgotten: the window goes with the reference the dialog held.
    window->setDelegate(nullptr);
    window->release();
}

void FloatingDialog::__windowWillCloseMac()
{
    // A second call finds __window null and returns, so the close callback is scheduled once per
    // showing.
    if (__window == nullptr)
        return;
    const utils::List<Widget*> listed = *__widgets;
    for (Widget* widget : listed)
        __window->removeWidget(widget);
    delete __window;
    __window = nullptr;
    __nsWindow = nullptr;
    if (__closeCallback != nullptr)
        aip::scheduleCallbackContextualized(__closeCallback->clone(), 0.01);
}

std::string FloatingDialog::title() const
{
    // The live title while shown, else the stored one.
    return __nsWindow != nullptr ? __nsWindow->title() : __title;
}

void FloatingDialog::setTitle(const std::string& title)
{
    __title = title;
    if (__nsWindow != nullptr)
        __nsWindow->setTitle(singleLineInterfaceText(title));
}

aip::Size FloatingDialog::size() const
{
    if (__nsWindow == nullptr)
        return __size;
    const double s = scaling();
    const cocoa::NSRect frame = __nsWindow->frame();
    // Back to points, less 22 in height: a 600 by 444 frame at scale 2 gives 300 by 200.
    return aip::Size(double(utils::round(frame.size.width / s)),
                     double(utils::round(frame.size.height / s)) - 22);
}

void FloatingDialog::setSize(const aip::Size& size)
{
    // The old size is kept to size the change by the difference.
    const aip::Size old = __size;
    __size = size;
    if (__nsWindow == nullptr)
        return;
    const double s = scaling();
    // Inset by half the difference on each side, so the window keeps its centre: growing 300 to
    // 400 at scale 2 insets by -100, 200 wider in all.
    __nsWindow->setFrame(cocoa::NSInsetRect(__nsWindow->frame(), (old.width - size.width) * 0.5 * s,
                                            (old.height - size.height) * 0.5 * s),
                         true);
    // The Window's platform view grows by the same difference in window units.
    if (__window != nullptr && __window->platformWindow() != nullptr)
    {
        const cocoa::NSRect f = __window->platformWindow()->frame();
        __window->platformWindow()->setFrameSize(
            cocoa::NSMakeSize(f.size.width + (size.width - old.width) * s,
                              f.size.height + (size.height - old.height) * s));
    }
}

void FloatingDialog::setCloseCallback(utils::Callback* callback)
{
    // Owned: the previous callback is deleted unless it is the same.
    replaceCallback(__closeCallback, callback);
}

void FloatingDialog::setFocusCallback(utils::Callback* callback)
{
    replaceCallback(__focusCallback, callback);
}

void FloatingDialog::setBlurCallback(utils::Callback* callback)
{
    replaceCallback(__blurCallback, callback);
}

void FloatingDialog::addWidget(Widget* widget)
{
    if (widget == nullptr)
        return;
    // Listed once, but handed again to a shown Window on each call.
    if (!__widgets->contains(widget))
        __widgets->push_back(widget);
    if (__window != nullptr)
        __window->addWidget(widget);
}

void FloatingDialog::removeWidget(Widget* widget)
{
    if (widget == nullptr)
        return;
    // Taken off the list and the shown Window; the widget itself stays the caller's.
    __widgets->remove(widget);
    if (__window != nullptr)
        __window->removeWidget(widget);
}

void FloatingDialog::update() const
{
    if (__window != nullptr)
        __window->update();
}

double FloatingDialog::scalingFactor() const
{
    // 1 while hidden.
    return __window != nullptr ? __window->scalingFactor() : 1.0;
}

void FloatingDialog::__allAdjustBrightness()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return;
    // Fetched once for every dialog in the pass.
    cocoa::Color* color = dialogBackground();
    // A copy, so dialogs created or destroyed during the pass cannot disturb the loop.
    const utils::List<FloatingDialog*> dialogs = globals->floatingDialogs;
    for (FloatingDialog* dialog : dialogs)
        if (dialog != nullptr && dialog->__window != nullptr)
        {
            if (dialog->__nsWindow != nullptr)
                dialog->__nsWindow->setBackgroundColor(color);
            dialog->__window->adjustBrightness();
        }
}

} // namespace pui
} // namespace orv
