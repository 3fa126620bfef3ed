#include "core/ui/IntWindowData.h"

#include "core/plugin/Globals.h"
#include "core/ui/Flyout.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWidgetData.h"
#include "core/ui/Widget.h"
#include "core/ui/Window.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/ControlBar.h"
#include "orv_pui/Sources/FloatingDialog.h"
#include "orv_pui/Sources/ModalDialog.h"
#include "orv_pui/Sources/Panel.h"

namespace orv
{
namespace core
{

namespace
{

// A platform widget that its window owns is about to go: handles on it turn empty.
void forgetOwnedWidget(pui::Widget* widget)
{
    Globals* globals = core::globals();
    if (widget == nullptr || globals == nullptr)
        return;
    __IntWidgetContainer* container = nullptr;
    if (!globals->widgetRegistry.find(widget->getID(), container))
        return;
    globals->widgetRegistry.erase(widget->getID());
    if (container->data != nullptr && container->data->platformWidget == widget)
    {
        container->data->ownsPlatformWidget = false;
        container->data->platformWidget = nullptr;
    }
}

} // namespace

__IntWindowData::__IntWindowData()
    : kind(0), platformWindow(nullptr), tabOrder(nullptr), flyout(nullptr), self(nullptr)
{
}

__IntWindowData::~__IntWindowData()
{
    for (const std::shared_ptr<Widget>& widget : widgets)
        if (widget)
            widget->__setWindow(nullptr);
    widgets.clear();
    __deletePlatformWindow();
    // The attached flyout's copy is the record's own; with the panel gone it is released, so
    // the flyout's record goes with its last handle instead of living on.
    if (flyout != nullptr)
    {
        flyout->__detach();
        Flyout* copy = flyout;
        flyout = nullptr;
        delete copy;
    }
    Window* own = self;
    self = nullptr;
    delete own;
}

void __IntWindowData::__deletePlatformWindow()
{
    void* platform = platformWindow;
    platformWindow = nullptr;
    if (platform == nullptr)
        return;
    switch (kind)
    {
    case 1:
        // The panel deletes its flyout menu: the flyout must stop naming it first.
        if (flyout != nullptr)
            flyout->__detach();
        delete static_cast<pui::Panel*>(platform);
        break;
    case 2:
    {
        pui::ModalDialog* dialog = static_cast<pui::ModalDialog*>(platform);
        forgetOwnedWidget(dialog->okButton());
        forgetOwnedWidget(dialog->cancelButton());
        delete dialog;
        break;
    }
    case 3:
        delete static_cast<pui::ControlBar*>(platform);
        break;
    case 4:
        delete static_cast<pui::FloatingDialog*>(platform);
        break;
    default:
        break;
    }
}

} // namespace core
} // namespace orv
