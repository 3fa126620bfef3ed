/*
 * Implements the panel handle on the shared window record. The constructors build a pui::Panel
 * from bitmap or vector icon ids and enter it in the globals' panel map, which keys each platform
 * panel to its record's window ID. That map lets Panel(pui::Panel*) and __accessCtor turn a
 * platform panel back into a handle on the same record. The entry is removed by the last counting
 * handle's destructor, by assignment away from a record this handle alone counts, and by
 * destroy(). The other methods forward to __impl(), doing nothing or answering empty when there is
 * no panel.
 */
#include "core/ui/Panel.h"

#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/controls/SVGIDs.h"
#include "core/ui/Flyout.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/IntWindowContainer.h"
#include "core/ui/IntWindowData.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Widget.h"
#include "orv_pui/Sources/Panel.h"

namespace orv
{
namespace core
{

const double Panel::typicalWidth = pui::Panel::typicalWidth;

namespace
{

// Zero means no id was given. For example, orDefault(0, 2501) gives 2501 and orDefault(7, 2501)
// gives 7.
int16_t orDefault(int16_t id, int16_t fallback)
{
    return id != 0 ? id : fallback;
}

aip::Size platformSize(const Size& size)
{
    return aip::Size(*__accessImpl(size));
}

} // namespace

Panel::Panel() : Window() {}

Panel::Panel(const Panel& other) : Window()
{
    _share(other);
    // A copy always counts fully, even when the original is weak, so its destructor takes part in
    // the panel-map bookkeeping.
    __weak = false;
}

Panel::Panel(const std::string& title, const Size& size, bool resizableWidth, bool resizableHeight,
             const ImageIDs& icons)
    : Window(WindowTypePanel)
{
    if (core::globals() == nullptr || __data == nullptr || __data->data == nullptr)
        return;
    // Only scales 1 and 2 of each theme reach the host; the intermediate one is kept as given
    // (defaulted) but never sent.
    pui::PanelImageIDs ids = {};
    const int16_t defaults[3] = {2501, 2502, 2503};
    for (int i = 0; i < 3; ++i)
    {
        // Index i is the light theme's slot and 5 + i the dark theme's; a zero id in either slot
        // falls back to the same default. For example, icons.ids[6] == 0 makes ids.ids[6] 2502.
        ids.ids[i] = orDefault(icons.ids[i], defaults[i]);
        ids.ids[5 + i] = orDefault(icons.ids[5 + i], defaults[i]);
    }
    __data->data->platformWindow =
        new pui::Panel(title, platformSize(size), resizableWidth, resizableHeight, ids);
    // The panel is entered only after the platform panel exists, because the map's key is its
    // pointer.
    __enterInPanelMap();
}

Panel::Panel(const std::string& title, const Size& size, bool resizableWidth, bool resizableHeight,
             const SVGIDs& icons)
    : Window(WindowTypePanel)
{
    if (core::globals() == nullptr || __data == nullptr || __data->data == nullptr)
        return;
    pui::PanelVectorIDs ids;
    // Both themes fall back to the same id when theirs is zero.
    ids.light = orDefault(icons.lightID, 2501);
    ids.dark = orDefault(icons.darkID, 2501);
    __data->data->platformWindow =
        new pui::Panel(title, platformSize(size), resizableWidth, resizableHeight, ids);
    __enterInPanelMap();
}

Panel::Panel(pui::Panel* panel) : Window(WindowTypePanel)
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr || __data->data == nullptr)
        return;
    // The platform panel is looked up in the panel map to get its window ID, and that ID in the
    // window registry to get the record.
    auto found = panel != nullptr ? globals->panelMap.find(panel) : globals->panelMap.end();
    __IntWindowContainer* shared = nullptr;
    if (found != globals->panelMap.end())
        globals->windowRegistry.find(found->second, shared);
    if (shared == nullptr || shared == __data)
    {
        // A platform panel no public panel made is not adopted: taking it over would free it
        // under its maker. The handle stays empty.
        return;
    }
    // Share the record that made the panel; the fresh one goes unused.
    __IntWindowContainer* fresh = __data;
    // The fresh record leaves the registry before it is freed, so the registry never names a freed
    // record.
    globals->windowRegistry.erase(fresh->winID());
    // The record's tab order is deleted by hand, because deleting the container frees only its
    // data, and the data's destructor leaves tabOrder alone.
    delete fresh->data->tabOrder;
    fresh->data->tabOrder = nullptr;
    delete fresh;
    __data = shared;
    // This handle now counts on the shared record like any copy.
    ++__data->count;
}

Panel::~Panel()
{
    // Weak handles take no part in the map bookkeeping.
    if (__weak)
        return;
    Globals* globals = core::globals();
    // Only the last counting handle removes the map entry, so while other handles remain the
    // platform panel can still be turned back into a handle.
    if (globals == nullptr || __data == nullptr || __data->count > 1)
        return;
    if (pui::Panel* panel = __impl())
        globals->panelMap.erase(panel);
}

void Panel::__enterInPanelMap()
{
    Globals* globals = core::globals();
    pui::Panel* panel = __impl();
    if (globals != nullptr && panel != nullptr)
        globals->panelMap.insert(std::make_pair(panel, __data->winID()));
}

Panel* Panel::clone() const
{
    return new Panel(*this);
}

Panel& Panel::operator=(const Panel& other)
{
    if (&other == this || core::globals() == nullptr || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    // When this handle is the only one counting on its record, the record's map entry goes before
    // the handle moves to the other record.
    if (!__weak && __data->count <= 1)
        if (pui::Panel* panel = __impl())
            core::globals()->panelMap.erase(panel);
    _assign(other);
    return *this;
}

pui::Panel* Panel::__impl() const
{
    // 1 is the window record's panel kind.
    return static_cast<pui::Panel*>(_platformWindow(1));
}

void Panel::destroy()
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr || __data->data == nullptr)
        return;
    // The map entry is erased first, while __impl() still finds the panel to use as the key.
    if (pui::Panel* panel = __impl())
        globals->panelMap.erase(panel);
    __data->data->__deletePlatformWindow();
    globals->windowRegistry.erase(__data->winID());
}

_opaque_AIPanel* Panel::platformPanel() const
{
    pui::Panel* panel = __impl();
    return panel != nullptr ? panel->platformPanel() : nullptr;
}

bool Panel::visible() const
{
    pui::Panel* panel = __impl();
    return panel != nullptr && panel->visible();
}

void Panel::show()
{
    if (pui::Panel* panel = __impl())
        panel->show();
}

void Panel::hide()
{
    if (pui::Panel* panel = __impl())
        panel->hide();
}

void Panel::setVisible(bool visible)
{
    if (pui::Panel* panel = __impl())
        panel->setVisible(visible);
}

Rect Panel::frame() const
{
    pui::Panel* panel = __impl();
    return panel != nullptr ? __accessCtor(panel->frame()) : Rect();
}

void Panel::setFrame(const Rect& frame)
{
    if (pui::Panel* panel = __impl())
        panel->setFrame(*__accessImpl(frame));
}

void Panel::setSize(const Size& size)
{
    if (pui::Panel* panel = __impl())
        panel->setSize(platformSize(size));
}

void Panel::setHeight(double height)
{
    if (pui::Panel* panel = __impl())
        panel->setHeight(height);
}

Size Panel::minimumSize() const
{
    pui::Panel* panel = __impl();
    // Without a panel this falls back to frame()'s size, which is then that of a default Rect.
    if (panel == nullptr)
        return frame().size;
    return __accessCtor(panel->minimumSize());
}

void Panel::setMinimumSize(const Size& size)
{
    if (pui::Panel* panel = __impl())
        panel->setMinimumSize(platformSize(size));
}

Size Panel::maximumSize() const
{
    pui::Panel* panel = __impl();
    if (panel == nullptr)
        return frame().size;
    return __accessCtor(panel->maximumSize());
}

void Panel::setMaximumSize(const Size& size)
{
    if (pui::Panel* panel = __impl())
        panel->setMaximumSize(platformSize(size));
}

bool Panel::addWidget(const Widget& widget)
{
    // The widget reaches the platform panel only after the record has accepted it.
    if (!Window::addWidget(widget))
        return false;
    if (pui::Panel* panel = __impl())
        panel->addWidget(__accessImpl(widget));
    return true;
}

bool Panel::removeWidget(const Widget& widget)
{
    // The widget leaves the platform panel while the record still holds it.
    if (pui::Panel* panel = __impl())
        panel->removeWidget(__accessImpl(widget));
    return Window::removeWidget(widget);
}

std::string Panel::title() const
{
    pui::Panel* panel = __impl();
    return panel != nullptr ? panel->title() : std::string();
}

void Panel::setTitle(const std::string& title)
{
    if (pui::Panel* panel = __impl())
        panel->setTitle(title);
}

Flyout* Panel::flyoutMenu() const
{
    // Returns the record's own copy; the record deletes it, so callers must not.
    return __data != nullptr && __data->data != nullptr ? __data->data->flyout : nullptr;
}

void Panel::setFlyoutMenu(const Flyout& flyout)
{
    if (__impl() == nullptr)
        return;
    __IntWindowData* data = __data->data;
    // The flyout is copied into the record, so the attachment outlives the caller's handle.
    Flyout* copy = new Flyout(flyout);
    if (data->flyout != nullptr)
    {
        // A flyout attached before gives its menu up to the new one; the earlier copy goes
        // rather than lingering unreleased.
        if (data->flyout->__container() != copy->__container())
            data->flyout->__detach();
        delete data->flyout;
    }
    data->flyout = copy;
    // The flyout attaches to the record's own handle rather than to this one, which may be a
    // temporary.
    copy->__attach(static_cast<Panel*>(__selfHandle()));
}

Callback* Panel::showCallback() const
{
    pui::Panel* panel = __impl();
    // dynamic_cast gives null when the platform's callback is not a public Callback.
    return panel != nullptr ? dynamic_cast<Callback*>(panel->showCallback()) : nullptr;
}

void Panel::setShowCallback(const Callback& callback)
{
    if (pui::Panel* panel = __impl())
        panel->setShowCallback(__pubCallbackToIntCallback(callback));
}

Callback* Panel::hideCallback() const
{
    pui::Panel* panel = __impl();
    return panel != nullptr ? dynamic_cast<Callback*>(panel->hideCallback()) : nullptr;
}

void Panel::setHideCallback(const Callback& callback)
{
    if (pui::Panel* panel = __impl())
        panel->setHideCallback(__pubCallbackToIntCallback(callback));
}

Callback* Panel::resizeCallback() const
{
    pui::Panel* panel = __impl();
    return panel != nullptr ? dynamic_cast<Callback*>(panel->resizeCallback()) : nullptr;
}

void Panel::setResizeCallback(const Callback& callback)
{
    if (pui::Panel* panel = __impl())
        panel->setResizeCallback(__pubCallbackToIntCallback(callback));
}

void Panel::update() const
{
    if (pui::Panel* panel = __impl())
    {
        panel->update();
        // The flyout menu is refreshed together with the panel.
        panel->updateFlyoutMenu();
    }
}

pui::Panel* __accessImpl(const Panel& panel)
{
    return panel.__impl();
}

Panel* __accessCtor(pui::Panel* panel)
{
    // Returns a new handle that the caller must delete. It stays empty when no public Panel made
    // the platform panel.
    return new Panel(panel);
}

} // namespace core
} // namespace orv
