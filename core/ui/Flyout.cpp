/*
 * Keeps a host panel's flyout menu as two parallel lists. One is a platform pui::PopupMenu, stored
 * as the platform widget of a shared __IntWidgetContainer. The other is an __IntFlyoutData extra
 * holding shared copies of the public PopupEntry rows, check marks kept by entry ID, and the
 * attached panel. Handles share the container through a reference count, and the last one to
 * release it erases the widget registry entry and deletes the container, then the extra. Before
 * __attach, check marks live in the map; afterwards check, callback and update calls go to the
 * platform panel, and after __detach the methods that need the popup return early.
 */
#include "core/ui/Flyout.h"

#include "core/bridge/Converters.h"
#include "core/lists/PopupEntry.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/ui/IntFlyoutData.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWidgetData.h"
#include "core/ui/Panel.h"
#include "orv_pui/Sources/EntryData.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/PopupMenu.h"

namespace orv
{
namespace core
{

namespace
{

// Rows whose PopupEntry has no platform data are left out, so the result can be shorter than the
// list given.
utils::Vector<pui::BaseEntryData*> platformRows(const std::vector<PopupEntry>& rows)
{
    utils::Vector<pui::BaseEntryData*> result;
    for (const PopupEntry& row : rows)
        if (pui::BaseEntryData* data = __accessImpl(row))
            result.push_back(data);
    return result;
}

} // namespace

Flyout::Flyout() : __data(new __IntWidgetContainer)
{
    __build({});
}

Flyout::Flyout(const std::vector<PopupEntry>& rows) : __data(new __IntWidgetContainer)
{
    __build(rows);
}

void Flyout::__build(const std::vector<PopupEntry>& rows)
{
    // The count is set before the globals check, so a handle built without globals still owns a
    // container, just without data.
    __data->count = 1;
    Globals* globals = core::globals();
    if (globals == nullptr)
        return;
    pui::PopupMenu* menu = pui::PopupMenu::FlyoutMenu(platformRows(rows));
    __IntWidgetData* data = new __IntWidgetData;
    data->platformWidget = menu;
    __data->data = data;
    // The record is registered under the popup's own widget ID, the key that __release and
    // __detach later erase.
    globals->widgetRegistry.insert(menu->getID(), __data);
    __IntFlyoutData* own = new __IntFlyoutData;
    // The public rows are copied into shared pointers; entries() hands these out and currentEntry
    // copies from them.
    for (const PopupEntry& row : rows)
        own->rows.push_back(std::make_shared<PopupEntry>(row));
    data->extra = static_cast<__IntWidgetExtra*>(own);
}

Flyout::Flyout(const Flyout& other) : __data(other.__data)
{
    // A copy of a handle without a container gets a fresh empty one instead of sharing null.
    if (__data != nullptr)
        ++__data->count;
    else
    {
        __data = new __IntWidgetContainer;
        __data->count = 1;
    }
}

Flyout::~Flyout()
{
    __release();
}

void Flyout::__release()
{
    Globals* globals = core::globals();
    pui::Globals* ui = pui::liveGlobals();
    if (globals == nullptr || ui == nullptr || __data == nullptr)
        return;
    // The popup's rows belong to the public rows.
    const bool owned = ui->entriesOwned;
    // The flag stays cleared only while the record may be deleted. It is restored afterwards only
    // if the same platform globals are still live.
    ui->entriesOwned = false;
    __IntWidgetContainer* container = __data;
    __data = nullptr;
    // Post-decrement: only the holder that sees a count of 1 deletes, while a count of 2 just
    // falls to 1.
    if (container->count-- <= 1)
    {
        __IntFlyoutData* own = nullptr;
        if (container->data != nullptr)
        {
            if (container->data->platformWidget != nullptr)
                globals->widgetRegistry.erase(container->data->platformWidget->getID());
            // The extra is taken off the record so that it is deleted separately, after the
            // container.
            own = dynamic_cast<__IntFlyoutData*>(
                static_cast<__IntWidgetExtra*>(container->data->extra));
            container->data->extra = nullptr;
        }
        // The popup goes before the rows it points to.
        delete container;
        delete own;
    }
    if (pui::liveGlobals() == ui)
        ui->entriesOwned = owned;
}

Flyout& Flyout::operator=(const Flyout& other)
{
    if (&other == this || core::globals() == nullptr || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __IntWidgetContainer* shared = other.__data;
    ++shared->count;
    __release();
    __data = shared;
    return *this;
}

__IntFlyoutData* Flyout::__flyoutData() const
{
    if (__data == nullptr || __data->data == nullptr)
        return nullptr;
    // Null when the record has no data or its extra is not an __IntFlyoutData.
    return dynamic_cast<__IntFlyoutData*>(static_cast<__IntWidgetExtra*>(__data->data->extra));
}

pui::PopupMenu* Flyout::__popup() const
{
    if (__data == nullptr || __data->data == nullptr)
        return nullptr;
    // Yields null once __detach has cleared the platform widget, which is what makes the methods
    // below return early.
    return dynamic_cast<pui::PopupMenu*>(__data->data->platformWidget);
}

pui::Panel* Flyout::__attachedPanel() const
{
    __IntFlyoutData* own = __flyoutData();
    if (own == nullptr || own->panel == nullptr)
        return nullptr;
    // The panel handle can remain while its platform panel is gone, in which case this is null
    // too.
    return own->panel->__impl();
}

int32_t Flyout::currentIndex() const
{
    pui::PopupMenu* menu = __popup();
    return menu != nullptr ? menu->currentIndex() : -1;
}

std::string Flyout::currentID() const
{
    pui::PopupMenu* menu = __popup();
    return menu != nullptr ? menu->currentID() : std::string();
}

std::string Flyout::currentValue() const
{
    pui::PopupMenu* menu = __popup();
    return menu != nullptr ? menu->currentValue() : std::string();
}

std::unique_ptr<PopupEntry> Flyout::currentEntry() const
{
    __IntFlyoutData* own = __flyoutData();
    if (own == nullptr || __popup() == nullptr)
        return nullptr;
    // The menu's index is checked against the public list; an out-of-range index or an empty slot
    // gives null instead of a row.
    const int32_t index = currentIndex();
    if (index < 0 || size_t(index) >= own->rows.size() || !own->rows[size_t(index)])
        return nullptr;
    return std::unique_ptr<PopupEntry>(new PopupEntry(*own->rows[size_t(index)]));
}

bool Flyout::currentUserData(void*& data) const
{
    std::unique_ptr<PopupEntry> row = currentEntry();
    // On false, data is left untouched.
    if (!row || row->isEmpty())
        return false;
    data = row->userData();
    return true;
}

std::vector<std::shared_ptr<PopupEntry>>* Flyout::entries() const
{
    __IntFlyoutData* own = __flyoutData();
    return own != nullptr ? &own->rows : nullptr;
}

void Flyout::setEntries(const std::vector<PopupEntry>& rows)
{
    pui::PopupMenu* menu = __popup();
    __IntFlyoutData* own = __flyoutData();
    if (menu == nullptr || own == nullptr)
        return;
    // The platform rows are replaced first, then the public list is rebuilt from every given row.
    menu->setEntries(platformRows(rows), false);
    own->rows.clear();
    for (const PopupEntry& row : rows)
        own->rows.push_back(std::make_shared<PopupEntry>(row));
}

bool Flyout::hasEntry(const std::string& entryID) const
{
    pui::PopupMenu* menu = __popup();
    return menu != nullptr && menu->hasEntry(entryID);
}

bool Flyout::pushEntry(const PopupEntry& row)
{
    pui::PopupMenu* menu = __popup();
    __IntFlyoutData* own = __flyoutData();
    pui::BaseEntryData* data = __accessImpl(row);
    // A duplicate entry ID is refused before anything changes. The public copy is appended before
    // the platform row, so both grow at the same end.
    if (menu == nullptr || own == nullptr || data == nullptr || menu->hasEntry(row.entryID()))
        return false;
    own->rows.push_back(std::make_shared<PopupEntry>(row));
    menu->pushEntry(data);
    return true;
}

bool Flyout::popEntry(PopupEntry& out)
{
    pui::PopupMenu* menu = __popup();
    __IntFlyoutData* own = __flyoutData();
    if (menu == nullptr || own == nullptr || own->rows.empty())
        return false;
    // The platform row stays its public row's.
    menu->popEntry();
    // Returns true even when the last slot held no row and out was left unchanged.
    if (own->rows.back())
        out = *own->rows.back();
    own->rows.pop_back();
    return true;
}

bool Flyout::insertEntry(const std::string& afterID, const PopupEntry& row)
{
    pui::PopupMenu* menu = __popup();
    __IntFlyoutData* own = __flyoutData();
    pui::BaseEntryData* data = __accessImpl(row);
    if (menu == nullptr || own == nullptr || data == nullptr || !menu->hasEntry(afterID) ||
        menu->hasEntry(row.entryID()))
        return false;
    // The anchor is looked up in the public list. If the menu knows afterID but the list does not,
    // nothing changes and false is returned. Otherwise the result is the menu's own insertEntry
    // result; example: rows a, c with insertEntry("a", b) give a, b, c.
    for (auto it = own->rows.begin(); it != own->rows.end(); ++it)
        if (*it && (*it)->entryID() == afterID)
        {
            own->rows.insert(it + 1, std::make_shared<PopupEntry>(row));
            return menu->insertEntry(data, afterID);
        }
    return false;
}

bool Flyout::removeEntry(const std::string& entryID, PopupEntry& out)
{
    pui::PopupMenu* menu = __popup();
    __IntFlyoutData* own = __flyoutData();
    if (menu == nullptr || own == nullptr || own->rows.empty() || !menu->hasEntry(entryID))
        return false;
    // The platform row goes first. True is returned whenever the menu had the ID, even if the
    // public list held no such row and out stays unchanged.
    menu->removeEntry(entryID);
    for (auto it = own->rows.begin(); it != own->rows.end(); ++it)
        if (*it && (*it)->entryID() == entryID)
        {
            out = **it;
            own->rows.erase(it);
            break;
        }
    return true;
}

void Flyout::clearEntries()
{
    pui::PopupMenu* menu = __popup();
    __IntFlyoutData* own = __flyoutData();
    if (menu == nullptr || own == nullptr)
        return;
    own->rows.clear();
    menu->clearEntries(false);
}

Panel* Flyout::panel() const
{
    __IntFlyoutData* own = __flyoutData();
    return own != nullptr && __popup() != nullptr ? own->panel : nullptr;
}

void Flyout::selectionMade()
{
    if (pui::PopupMenu* menu = __popup())
        menu->valueChanged();
}

Callback* Flyout::selectionMadeCallback() const
{
    pui::PopupMenu* menu = __popup();
    // Null when there is no popup or when the stored callback is not a core Callback.
    return menu != nullptr ? dynamic_cast<Callback*>(menu->valueChangedCallback()) : nullptr;
}

void Flyout::setSelectionMadeCallback(const Callback& callback)
{
    pui::PopupMenu* menu = __popup();
    if (menu == nullptr)
        return;
    // Unattached, only the menu gets the callback; attached, the platform panel also gets its own
    // converted copy.
    menu->setValueChangedCallback(__pubCallbackToIntCallback(callback));
    if (pui::Panel* panel = __attachedPanel())
        panel->setFlyoutSelectionCallback(__pubCallbackToIntCallback(callback));
}

Callback* Flyout::showingCallback() const
{
    // An unattached flyout reports no showing callback.
    pui::Panel* panel = __popup() != nullptr ? __attachedPanel() : nullptr;
    return panel != nullptr ? dynamic_cast<Callback*>(panel->flyoutShowingCallback()) : nullptr;
}

void Flyout::setShowingCallback(const Callback& callback)
{
    if (__popup() == nullptr)
        return;
    // Unattached, the callback is dropped, not stored for later.
    if (pui::Panel* panel = __attachedPanel())
        panel->setFlyoutShowingCallback(__pubCallbackToIntCallback(callback));
}

bool Flyout::entryChecked(int32_t index) const
{
    __IntFlyoutData* own = __flyoutData();
    if (own == nullptr || __popup() == nullptr)
        return false;
    // Attached, the host menu holds the marks and the map is not read.
    if (own->panel != nullptr)
    {
        pui::Panel* panel = __attachedPanel();
        return panel != nullptr && panel->flyoutEntryChecked(index);
    }
    if (index < 0 || size_t(index) >= own->rows.size() || !own->rows[size_t(index)])
        return false;
    // Unattached, a mark is found through the row's entry ID. Example: with rows "a" and "b",
    // checkEntry(1, true) stores checks["b"] = true, after which entryChecked(1) and
    // entryChecked("b") both return true.
    auto found = own->checks.find(own->rows[size_t(index)]->entryID());
    return found != own->checks.end() && found->second;
}

bool Flyout::checkEntry(int32_t index, bool checked)
{
    __IntFlyoutData* own = __flyoutData();
    if (own == nullptr || __popup() == nullptr)
        return false;
    if (own->panel != nullptr)
    {
        pui::Panel* panel = __attachedPanel();
        return panel != nullptr && panel->checkFlyoutEntry(index, checked);
    }
    if (index < 0 || size_t(index) >= own->rows.size() || !own->rows[size_t(index)])
        return false;
    // The last mark asked for stands.
    own->checks[own->rows[size_t(index)]->entryID()] = checked;
    return true;
}

bool Flyout::entryChecked(const std::string& entryID) const
{
    __IntFlyoutData* own = __flyoutData();
    if (own == nullptr || __popup() == nullptr)
        return false;
    if (own->panel != nullptr)
    {
        pui::Panel* panel = __attachedPanel();
        return panel != nullptr && panel->flyoutEntryChecked(entryID);
    }
    auto found = own->checks.find(entryID);
    return found != own->checks.end() && found->second;
}

bool Flyout::checkEntry(const std::string& entryID, bool checked)
{
    __IntFlyoutData* own = __flyoutData();
    if (own == nullptr || __popup() == nullptr)
        return false;
    if (own->panel != nullptr)
    {
        pui::Panel* panel = __attachedPanel();
        return panel != nullptr && panel->checkFlyoutEntry(entryID, checked);
    }
    // Stored even for an ID not among the rows; it is still handed to the panel at __attach.
    own->checks[entryID] = checked;
    return true;
}

void Flyout::update()
{
    if (__popup() == nullptr)
        return;
    // Unattached, nothing is rebuilt.
    if (pui::Panel* panel = __attachedPanel())
        panel->updateFlyoutMenu();
}

void Flyout::__attach(Panel* panel)
{
    __IntFlyoutData* own = __flyoutData();
    pui::Panel* platform = panel != nullptr ? panel->__impl() : nullptr;
    if (own == nullptr || platform == nullptr)
        return;
    pui::PopupMenu* menu = __popup();
    platform->setFlyoutMenu(menu);
    // The panel owns the popup from now on.
    __data->data->ownsPlatformWidget = false;
    // An existing selection callback is cloned onto the panel, so one set before attachment keeps
    // working.
    if (menu != nullptr && menu->valueChangedCallback() != nullptr)
        platform->setFlyoutSelectionCallback(menu->valueChangedCallback()->clone());
    // The panel is set before the marks are replayed, so each checkEntry call takes the attached
    // branch and reaches the host menu. The map itself is kept.
    own->panel = panel;
    for (const auto& mark : own->checks)
        checkEntry(mark.first, mark.second);
}

void Flyout::__detach()
{
    __IntFlyoutData* own = __flyoutData();
    // A flyout that was never attached is left alone.
    if (own == nullptr || own->panel == nullptr)
        return;
    own->panel = nullptr;
    // The popup went (or goes) with the panel that owned it.
    if (!__data->data->ownsPlatformWidget && __data->data->platformWidget != nullptr)
    {
        // Clearing the platform widget makes __popup return null from then on, so the handle stops
        // touching the popup.
        if (Globals* globals = core::globals())
            globals->widgetRegistry.erase(__data->data->platformWidget->getID());
        __data->data->platformWidget = nullptr;
    }
}

} // namespace core
} // namespace orv
