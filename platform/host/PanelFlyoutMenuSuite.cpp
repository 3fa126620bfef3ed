// "AI Panel Flyout Menu Suite": the menus that open from panels' menu buttons.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIPanelFlyoutMenuSuite;

// Like enter, but also resolves the flyout handle. A handle that names no live menu gives
// kBadParameterErr. On any failure it returns null with err holding the code the caller returns.
Host* enterMenu(const char* function, AIPanelFlyoutMenuRef ref, FlyoutMenuRecord*& menu, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    menu = host->panels().flyout(ref);
    if (menu == nullptr)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return host;
}

// The item of the number, or null with err set.
FlyoutItem* itemOf(FlyoutMenuRecord* menu, uint32_t number, SPErr& err)
{
    // menu must be non-null; every caller passes the one enterMenu just found.
    FlyoutItem* item = menu->item(number);
    if (item == nullptr)
        err = kNotFoundErr;
    return item;
}

// The new menu starts with no items. menu is written only when enter succeeds.
AIErr Create(AIPanelFlyoutMenuRef& menu)
{
    SPErr err;
    Host* host = enter(kSuite, "Create", err);
    if (host == nullptr)
        return err;
    menu = host->panels().createFlyout()->handle();
    return kNoErr;
}

AIErr Destroy(AIPanelFlyoutMenuRef ref)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    // enterMenu checks the handle first, so an unknown or already destroyed menu answers
    // kBadParameterErr. destroyFlyout also detaches the menu from any panel that used it.
    Host* host = enterMenu("Destroy", ref, menu, err);
    if (host == nullptr)
        return err;
    host->panels().destroyFlyout(ref);
    return kNoErr;
}

AIErr GetItemCount(AIPanelFlyoutMenuRef ref, uint32_t& count)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    if (enterMenu("GetItemCount", ref, menu, err) == nullptr)
        return err;
    // Separators are stored as items, so they count here.
    count = uint32_t(menu->items.size());
    return kNoErr;
}

// Shared by AppendItem and AppendSeparator. Item numbers must be unique within a menu: a number
// already present gives kBadParameterErr and leaves the menu unchanged. New items always go at the
// end.
AIErr append(const char* function, AIPanelFlyoutMenuRef ref, uint32_t number,
             const std::string& text, bool separator)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    if (enterMenu(function, ref, menu, err) == nullptr)
        return err;
    if (menu->item(number) != nullptr)
        return kBadParameterErr;
    menu->items.push_back(FlyoutItem{number, text, separator, !separator, 0});
    return kNoErr;
}

AIErr AppendItem(AIPanelFlyoutMenuRef ref, uint32_t number, const ai::UnicodeString& text)
{
    return append("AppendItem", ref, number, textOf(text), false);
}

AIErr AppendSeparator(AIPanelFlyoutMenuRef ref, uint32_t number)
{
    // A separator has empty text but still takes a number, so it can be queried or removed by that
    // number later.
    return append("AppendSeparator", ref, number, std::string(), true);
}

AIErr RemoveItem(AIPanelFlyoutMenuRef ref, uint32_t number)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    if (enterMenu("RemoveItem", ref, menu, err) == nullptr)
        return err;
    // Erases the first item with the number and returns at once, so the erased iterator is never
    // advanced. No match gives kNotFoundErr.
    for (auto it = menu->items.begin(); it != menu->items.end(); ++it)
        if (it->number == number)
        {
            menu->items.erase(it);
            return kNoErr;
        }
    return kNotFoundErr;
}

AIErr SetItemEnabled(AIPanelFlyoutMenuRef ref, uint32_t number, AIBoolean enabled)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    if (enterMenu("SetItemEnabled", ref, menu, err) == nullptr)
        return err;
    FlyoutItem* item = itemOf(menu, number, err);
    if (item == nullptr)
        return err;
    // A separator can never become enabled: the call still succeeds, but enabled stays false.
    item->enabled = enabled != 0 && !item->separator;
    return kNoErr;
}

AIErr SetItemMark(AIPanelFlyoutMenuRef ref, uint32_t number, int32_t mark)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    if (enterMenu("SetItemMark", ref, menu, err) == nullptr)
        return err;
    FlyoutItem* item = itemOf(menu, number, err);
    if (item == nullptr)
        return err;
    // Only the NONE and CHECK marks are accepted, and a separator takes no mark at all. Either
    // failure gives kBadParameterErr with the mark unchanged.
    if (item->separator || (mark != kAIPanelFlyoutMenuItemMark_NONE &&
                            mark != kAIPanelFlyoutMenuItemMark_CHECK))
        return kBadParameterErr;
    item->mark = mark;
    return kNoErr;
}

AIErr GetItemMark(AIPanelFlyoutMenuRef ref, uint32_t number, int32_t& mark)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    if (enterMenu("GetItemMark", ref, menu, err) == nullptr)
        return err;
    FlyoutItem* item = itemOf(menu, number, err);
    if (item == nullptr)
        return err;
    mark = item->mark;
    return kNoErr;
}

AIErr GetItemIsSeparator(AIPanelFlyoutMenuRef ref, uint32_t number, AIBoolean& isSeparator)
{
    SPErr err;
    FlyoutMenuRecord* menu = nullptr;
    if (enterMenu("GetItemIsSeparator", ref, menu, err) == nullptr)
        return err;
    FlyoutItem* item = itemOf(menu, number, err);
    if (item == nullptr)
        return err;
    isSeparator = item->separator ? 1 : 0;
    return kNoErr;
}

AIPanelFlyoutMenuSuite makeTable()
{
    // Any suite entry not assigned below stays null from the {} initialization.
    AIPanelFlyoutMenuSuite table = {};
    table.Create = Create;
    table.Destroy = Destroy;
    table.GetItemCount = GetItemCount;
    table.AppendItem = AppendItem;
    table.AppendSeparator = AppendSeparator;
    table.RemoveItem = RemoveItem;
    table.SetItemEnabled = SetItemEnabled;
    table.SetItemMark = SetItemMark;
    table.GetItemMark = GetItemMark;
    table.GetItemIsSeparator = GetItemIsSeparator;
    return table;
}

} // namespace

// The table is built once, during static initialization.
const AIPanelFlyoutMenuSuite gPanelFlyoutMenuSuite = makeTable();

} // namespace host
} // namespace orv
