// A free-standing floating window of widgets (platform window type 4) with close, focus and
// blur callbacks, made afresh at every show and taken down at every hide or close. A dialog
// that is shown again only comes to the front, and one destroyed while shown closes its window
// first, so the window never keeps a delegate that is gone.
#pragma once

#include "aip/values/Size.h"
#include "utils/Callback.h"
#include "utils/List.h"

#include <string>

namespace cocoa
{
class Window;
}

class k9m33mCocoaFloatingDialogDelegate;

namespace orv
{
namespace pui
{

class Widget;
class Window;

class FloatingDialog
{
public:
    FloatingDialog(const std::string& title, const aip::Size& size);
    virtual ~FloatingDialog();

    bool visible() const;
    void show();
    void hide();
    std::string title() const;
    void setTitle(const std::string& title);
    // While shown: the window's frame in points, less the 22-point title bar.
    aip::Size size() const;
    void setSize(const aip::Size& size);
    utils::Callback* closeCallback() const { return __closeCallback; }
    utils::Callback* focusCallback() const { return __focusCallback; }
    utils::Callback* blurCallback() const { return __blurCallback; }
    void setCloseCallback(utils::Callback* callback);
    void setFocusCallback(utils::Callback* callback);
    void setBlurCallback(utils::Callback* callback);
    cocoa::Window* platformFloatingDialog() const { return __nsWindow; }
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    double scalingFactor() const;
    Window* window() const { return __window; }

    static void __allAdjustBrightness();
    // The close steps: widgets out, container and window forgotten, the close callback
    // scheduled 0.01 s later in the host's context.
    void __windowWillCloseMac();

private:
    FloatingDialog(const FloatingDialog&) = delete;
    FloatingDialog& operator=(const FloatingDialog&) = delete;

    Window* __window;
    cocoa::Window* __nsWindow;
    std::string __title;
    aip::Size __size;
    utils::List<Widget*>* __widgets;
    utils::Callback* __closeCallback;
    utils::Callback* __focusCallback;
    utils::Callback* __blurCallback;
    k9m33mCocoaFloatingDialogDelegate* __delegate;
};

} // namespace pui
} // namespace orv
