// The platform container of widgets: one content view (a k9m33mCocoaView, not owned) into
// which the widgets' Cocoa views go, and the list of those widgets (not owned). Every platform
// window kind (panel, modal dialog, control bar, floating dialog, borderless pop-up) keeps one
// while its content view exists. Boxes and divider lines stay behind every other widget.
#pragma once

#include "aip/values/Rect.h"
#include "utils/List.h"

class k9m33mCocoaView;

namespace orv
{
namespace pui
{

class Widget;

class Window
{
public:
    explicit Window(k9m33mCocoaView* contentView);
    // Empties and deletes the widget list; the widgets and the view stay.
    virtual ~Window();

    virtual k9m33mCocoaView* platformWindow() const;
    // The content view's Cocoa frame (not divided by any scale).
    virtual aip::Rect frame() const;
    virtual void addWidget(Widget* widget);
    virtual void removeWidget(Widget* widget);
    virtual utils::List<Widget*>* widgetList() const;
    // 1 panel, 2 modal dialog, 3 control bar, 4 floating dialog, -1 borderless pop-up; 0 at
    // construction.
    virtual int windowType() const;
    virtual void adjustBrightness();
    // The content view is in a Cocoa window that is visible.
    virtual bool visible() const;
    virtual void update() const;
    // The backing scale factor of the content view's window; 1 without one.
    virtual double scalingFactor() const;

    void setWindowType(int type) { __windowType = type; }
    // Drops a widget that is going from the list, without touching it.
    void __forget(Widget* widget);

private:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void __constructCommon(k9m33mCocoaView* contentView);
    void __destructCommon();

    utils::List<Widget*>* __widgets;
    k9m33mCocoaView* __contentView;
    int __windowType;
};

} // namespace pui
} // namespace orv
