// A bar of the host's control-bar area, made through "AI Control Bar Suite", whose view holds
// the plug-in's widgets in a platform window of type 3. The host's procedures run its show,
// hide and resize callbacks with the host's application context pushed.
#pragma once

#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "platform/sdk/AIControlBar.h"
#include "utils/Callback.h"
#include "utils/List.h"

namespace orv
{
namespace pui
{

class Widget;
class Window;

class ControlBar
{
public:
    // The two numbers go to the host's creation unchanged (its least and most width).
    ControlBar(const aip::Rect& frame, double minimumWidth, double maximumWidth);
    virtual ~ControlBar();

    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void toggleVisibility();
    virtual utils::List<Widget*>* widgetList() const;

    void move(const aip::Point& point);
    // The width of the host view's window less 28, in points; without the view the host's
    // reported width.
    double width() const;
    void setWidth(double width);
    AIControlBarRef platformControlBar() const { return __hostBar; }
    utils::Callback* showCallback() const { return __showCallback; }
    utils::Callback* hideCallback() const { return __hideCallback; }
    utils::Callback* resizeCallback() const { return __resizeCallback; }
    void setShowCallback(utils::Callback* callback);
    void setHideCallback(utils::Callback* callback);
    void setResizeCallback(utils::Callback* callback);
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    double scalingFactor() const;
    Window* window() const { return __window; }

    static void __allAdjustBrightness();
    static void __visibilityNotifier(AIControlBarRef bar, AIBoolean visible);
    static void __resizeNotifier(AIControlBarRef bar);

private:
    ControlBar(const ControlBar&) = delete;
    ControlBar& operator=(const ControlBar&) = delete;

    void __constructMac(const aip::Rect& frame);
    void __moveViewToUpperLeft();
    static ControlBar* __fromHost(AIControlBarRef ref);

    AIControlBarRef __hostBar;
    Window* __window;
    utils::Callback* __showCallback;
    utils::Callback* __hideCallback;
    utils::Callback* __resizeCallback;
};

} // namespace pui
} // namespace orv
