#include "orv_pui/Sources/ControlBar.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaView.h"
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
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}
} // namespace

ControlBar::ControlBar(const aip::Rect& frame, double minimumWidth, double maximumWidth)
    : __hostBar(nullptr), __window(nullptr), __showCallback(nullptr), __hideCallback(nullptr),
      __resizeCallback(nullptr)
{
    if (__orvplugin_sAIControlBar == nullptr)
        aip::Suite::Acquire(kAIControlBarSuite, kAIControlBarSuiteVersion, __orvplugin_sAIControlBar);
    const aip::BasePlugin* plugin = aip::BasePlugin::instance();
    // No user data, as for a panel: what the host keeps of a bar it would not destroy names
    // nothing of ours.
    if (__orvplugin_sAIControlBar != nullptr && plugin != nullptr &&
        __orvplugin_sAIControlBar->Create(plugin->pluginRef(), aip::Size(frame.size).toAISize(), minimumWidth,
                                          maximumWidth, nullptr, __hostBar) == kNoErr)
    {
        __constructMac(frame);
        __orvplugin_sAIControlBar->SetVisibilityChangedNotifyProc(__hostBar, __visibilityNotifier);
        __orvplugin_sAIControlBar->SetSizeChangedNotifyProc(__hostBar, __resizeNotifier);
    }
    else
        __hostBar = nullptr;
    if (__window != nullptr)
        __window->setWindowType(3);
    if (Globals* globals = liveGlobals())
        globals->controlBars.push_back(this);
}

void ControlBar::__constructMac(const aip::Rect& frame)
{
    AIControlBarPlatformWindow hostView = nullptr;
    if (__orvplugin_sAIControlBar->GetPlatformWindow(__hostBar, hostView) != kNoErr)
        hostView = nullptr;
    AISize size{0, frame.size.height};
    __orvplugin_sAIControlBar->GetSize(__hostBar, size);
    const double s = scaling();
    k9m33mCocoaView* content = new k9m33mCocoaView(cocoa::NSMakeRect(
        0, 0, double(utils::round(s * size.width)), double(utils::round(s * size.height))));
    if (auto* view = static_cast<cocoa::View*>(hostView))
        view->addSubview(content);
    // The bar keeps its own reference of the content view while it holds the window (see
    // Panel).
    __window = new Window(content);
    __orvplugin_sAIControlBar->Move(__hostBar, aip::Point(frame.origin).toAIPoint());
}

ControlBar::~ControlBar()
{
    if (Globals* globals = liveGlobals())
        globals->controlBars.remove(this);
    k9m33mCocoaView* content = __window != nullptr ? __window->platformWindow() : nullptr;
    if (__hostBar != nullptr && __orvplugin_sAIControlBar != nullptr)
        __orvplugin_sAIControlBar->Show(__hostBar, false);
    // Out of the host's view before the bar is destroyed, as for a panel.
    if (content != nullptr)
        content->removeFromSuperview();
    if (__hostBar != nullptr && __orvplugin_sAIControlBar != nullptr)
        __orvplugin_sAIControlBar->Destroy(__hostBar);
    __hostBar = nullptr;
    delete __showCallback;
    delete __hideCallback;
    delete __resizeCallback;
    delete __window;
    cocoa::releaseAndClear(content);
}

void ControlBar::show()
{
    if (__hostBar != nullptr && __orvplugin_sAIControlBar != nullptr)
        __orvplugin_sAIControlBar->Show(__hostBar, true);
}

void ControlBar::hide()
{
    if (__hostBar != nullptr && __orvplugin_sAIControlBar != nullptr)
        __orvplugin_sAIControlBar->Show(__hostBar, false);
}

bool ControlBar::visible() const
{
    AIBoolean shown = 0;
    if (__hostBar != nullptr && __orvplugin_sAIControlBar != nullptr)
        __orvplugin_sAIControlBar->IsShown(__hostBar, shown);
    return shown != 0;
}

void ControlBar::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void ControlBar::toggleVisibility()
{
    if (visible())
        hide();
    else
        show();
}

utils::List<Widget*>* ControlBar::widgetList() const
{
    return __window != nullptr ? __window->widgetList() : nullptr;
}

void ControlBar::move(const aip::Point& point)
{
    if (__hostBar != nullptr && __orvplugin_sAIControlBar != nullptr)
        __orvplugin_sAIControlBar->Move(__hostBar, point.toAIPoint());
}

double ControlBar::width() const
{
    if (__hostBar == nullptr || __orvplugin_sAIControlBar == nullptr)
        return 0;
    AIControlBarPlatformWindow hostView = nullptr;
    if (__orvplugin_sAIControlBar->GetPlatformWindow(__hostBar, hostView) != kNoErr || hostView == nullptr)
    {
        AISize size{0, 0};
        __orvplugin_sAIControlBar->GetSize(__hostBar, size);
        return size.width;
    }
    cocoa::Window* window = static_cast<cocoa::View*>(hostView)->window();
    const double frameWidth = window != nullptr ? window->frame().size.width : 0;
    return frameWidth / scaling() - 28;
}

void ControlBar::setWidth(double width)
{
    if (__hostBar != nullptr && __orvplugin_sAIControlBar != nullptr)
        __orvplugin_sAIControlBar->SetWidth(__hostBar, width);
}

void ControlBar::setShowCallback(utils::Callback* callback)
{
    replaceCallback(__showCallback, callback);
}

void ControlBar::setHideCallback(utils::Callback* callback)
{
    replaceCallback(__hideCallback, callback);
}

void ControlBar::setResizeCallback(utils::Callback* callback)
{
    replaceCallback(__resizeCallback, callback);
}

void ControlBar::addWidget(Widget* widget)
{
    if (widget == nullptr || __window == nullptr)
        return;
    if (!__window->widgetList()->contains(widget))
        __window->addWidget(widget);
}

void ControlBar::removeWidget(Widget* widget)
{
    if (widget != nullptr && __window != nullptr && __window->widgetList()->contains(widget))
        __window->removeWidget(widget);
}

void ControlBar::update() const
{
    if (__window != nullptr)
        __window->update();
}

double ControlBar::scalingFactor() const
{
    return __window != nullptr ? __window->scalingFactor() : 1.0;
}

void ControlBar::__allAdjustBrightness()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return;
    const utils::List<ControlBar*> bars = globals->controlBars;
    for (ControlBar* bar : bars)
        if (bar != nullptr && bar->__window != nullptr)
            bar->__window->adjustBrightness();
}

ControlBar* ControlBar::__fromHost(AIControlBarRef ref)
{
    // Among the live bars, never from the host's user data (see Panel::__fromHost).
    Globals* globals = liveGlobals();
    if (globals == nullptr || ref == nullptr)
        return nullptr;
    for (ControlBar* bar : globals->controlBars)
        if (bar != nullptr && bar->__hostBar == ref)
            return bar;
    return nullptr;
}

void ControlBar::__visibilityNotifier(AIControlBarRef ref, AIBoolean visible)
{
    ControlBar* bar = __fromHost(ref);
    if (bar != nullptr)
        runInContext(visible ? bar->__showCallback : bar->__hideCallback);
}

void ControlBar::__moveViewToUpperLeft()
{
    if (__window == nullptr || __window->platformWindow() == nullptr)
        return;
    cocoa::View* content = __window->platformWindow();
    const cocoa::NSSize own = content->frame().size;
    const cocoa::NSSize parent =
        content->superview() != nullptr ? content->superview()->frame().size : cocoa::NSMakeSize(0, 0);
    content->setFrameSize(cocoa::NSMakeSize(own.width + (parent.width - own.width),
                                            own.height + (parent.height - own.height)));
}

void ControlBar::__resizeNotifier(AIControlBarRef ref)
{
    ControlBar* bar = __fromHost(ref);
    if (bar == nullptr)
        return;
    bar->__moveViewToUpperLeft();
    if (bar->__resizeCallback != nullptr)
        runInContext(bar->__resizeCallback);
}

} // namespace pui
} // namespace orv
