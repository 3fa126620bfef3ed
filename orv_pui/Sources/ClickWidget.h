// Behaviour of widgets that report clicks and double clicks (buttons, checkboxes, radio
// buttons, labels, sliders): the user's callbacks, the Cocoa target that brings the control's
// action to them through the event bridge, and the record of the last clicked widget.
#pragma once

#include "utils/Callback.h"

class k9m33mCocoaCallback;

namespace cocoa
{
class Control;
}

namespace orv
{
namespace pui
{

class Widget;

class ClickWidget
{
public:
    ClickWidget();
    virtual ~ClickWidget();

    // Records the widget as the last clicked one, then runs the click callback with the host's
    // context pushed, unless the widget is disabled, has no callback, or the callback is
    // running already.
    virtual void click();
    virtual utils::Callback* clickCallback() const;
    // Takes ownership; deletes the previous callback unless it is the same.
    virtual void setClickCallback(utils::Callback* callback);
    virtual void doubleClick();
    virtual utils::Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(utils::Callback* callback);
    // Makes the control's Cocoa target a bridge object that runs __clickNotifierMac after the
    // delay (0.001 s for push buttons, 0 for the other clickable controls). The control may
    // outlive the widget (a click on its way, the help tag's click): the widget keeps it and,
    // as it goes, takes its target back.
    virtual void _setupClickCallback(double delay);

    // The bridge's callback: a left-mouse-up with a click count other than 1 is a double
    // click, anything else a click.
    void __clickNotifierMac();

    static Widget* lastClickedWidget();
    static Widget* lastDoubleClickedWidget();

    k9m33mCocoaCallback* clickTarget() const { return __clickTarget; }

protected:
    // Sets the click callback and makes the double-click slot hold the very same object, so
    // that the second click of a double click reports like the first; a widget that does this
    // calls _unshareClickCallback in its destructor, so that the object is deleted once.
    void _setSharedClickCallback(utils::Callback* callback);
    void _unshareClickCallback() { __doubleClickCallback = nullptr; }

    bool __clickRunning;
    utils::Callback* __clickCallback;
    bool __doubleClickRunning;
    utils::Callback* __doubleClickCallback;
    k9m33mCocoaCallback* __clickTarget;
    cocoa::Control* __clickControl;

private:
    void __releaseClickTarget();

    ClickWidget(const ClickWidget&) = delete;
    ClickWidget& operator=(const ClickWidget&) = delete;
};

} // namespace pui
} // namespace orv
