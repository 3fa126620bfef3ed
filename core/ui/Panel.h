// The public handle of a host panel: one of the host's dockable panels, made through the
// host's panel suite, whose content the plug-in fills with widgets. Copies share the window
// record, which holds the platform panel and, once attached, a copy of the flyout menu.
//
// The framework keeps a map from platform panel to window ID, so that a handle made later
// from the platform panel alone (the adopting constructor) shares the record that made it.
#pragma once

#include "core/ui/Window.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"

#include <string>

struct _opaque_AIPanel;

namespace orv
{
namespace pui
{
class Panel;
}

namespace core
{

class Callback;
class Flyout;
class ImageIDs;
class SVGIDs;

class Panel : public Window
{
public:
    static const double typicalWidth;

    Panel();
    Panel(const Panel& other);
    // A new host panel with PNG icons: the scale-1 and scale-2 ids of each theme reach the
    // host, 0 replaced by the framework's default icon.
    Panel(const std::string& title, const Size& size, bool resizableWidth, bool resizableHeight,
          const ImageIDs& icons);
    // A new host panel with SVG icons (0 replaced by the default icon).
    Panel(const std::string& title, const Size& size, bool resizableWidth, bool resizableHeight,
          const SVGIDs& icons);
    // A handle on a platform panel that a public panel made: it shares that panel's record. A
    // platform panel that no public panel made gives an empty handle; the caller keeps it.
    explicit Panel(pui::Panel* panel);
    ~Panel() override;

    Panel* clone() const override;
    bool visible() const override;
    void show() override;
    bool addWidget(const Widget& widget) override;
    bool removeWidget(const Widget& widget) override;
    void update() const override;
    using Window::operator=;
    virtual Panel& operator=(const Panel& other);
    // Ends the platform and host panel now; every handle on the record turns empty.
    virtual void destroy();
    virtual _opaque_AIPanel* platformPanel() const;
    virtual void hide();
    virtual void setVisible(bool visible);
    virtual Rect frame() const;
    virtual void setFrame(const Rect& frame);
    virtual void setSize(const Size& size);
    virtual void setHeight(double height);
    virtual Size minimumSize() const;
    virtual void setMinimumSize(const Size& size);
    virtual Size maximumSize() const;
    virtual void setMaximumSize(const Size& size);
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    // The attached flyout (owned by the record), or null.
    virtual Flyout* flyoutMenu() const;
    // Attaches the flyout: the host menu is built from its rows.
    virtual void setFlyoutMenu(const Flyout& flyout);
    virtual Callback* showCallback() const;
    virtual void setShowCallback(const Callback& callback);
    virtual Callback* hideCallback() const;
    virtual void setHideCallback(const Callback& callback);
    virtual Callback* resizeCallback() const;
    virtual void setResizeCallback(const Callback& callback);

    // The platform panel, or null.
    pui::Panel* __impl() const;

private:
    void __enterInPanelMap();
};

pui::Panel* __accessImpl(const Panel& panel);
// A new handle (the caller owns it) built with the adopting constructor.
Panel* __accessCtor(pui::Panel* panel);

} // namespace core
} // namespace orv
