/*
 * Wraps a platform PopupMenu in a public handle. An __IntPopupData kept as an extra on the shared
 * widget record holds the row copy of shared PopupEntry handles, a font-menu flag and the fonts
 * the menu owns. Unlike ListView, it hands the platform popup each public row's own platform row,
 * taken from its record. The popup may also list a blank row of its own; __ownRow finds it, and
 * every change re-sends the public rows with that blank row appended at the end. setEntries and
 * clearEntries delete the blank row, and the last handle's __releaseData removes and deletes it.
 */
#include "core/lists/PopupMenu.h"

#include "core/bridge/Converters.h"
#include "core/lists/IntPopupData.h"
#include "core/lists/RowCopies.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/text/Font.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/EntryData.h"
#include "orv_pui/Sources/PopupMenu.h"

#include <algorithm>
#include <set>

namespace orv
{
namespace core
{

namespace
{

using Row = pui::BaseEntryData;

// Without core globals, the constructors leave the handle unbound, and every other method answers
// with an empty value.
bool present()
{
    return core::globals() != nullptr;
}

// A static empty vector lets entries() return a reference even when unbound.
const std::vector<std::shared_ptr<PopupEntry>>& noRows()
{
    static const std::vector<std::shared_ptr<PopupEntry>> none;
    return none;
}

} // namespace

PopupMenu::PopupMenu() : Widget() {}

PopupMenu::PopupMenu(const PopupMenu& other) : Widget(other) {}

PopupMenu::PopupMenu(const Point& origin, double width) : Widget()
{
    if (present())
        __make(new pui::PopupMenu(*__accessImpl(origin), width), {});
}

PopupMenu::PopupMenu(const Point& origin, double width, const std::vector<PopupEntry>& rows,
                     int32_t index)
    : Widget()
{
    // The platform popup receives the rows' own platform rows, so those rows and the row copy
    // share records.
    if (present())
        __make(new pui::PopupMenu(*__accessImpl(origin), width, __platformRowsOf<Row>(rows), index),
               rows);
}

PopupMenu::PopupMenu(const Point& origin, double width, const std::vector<PopupEntry>& rows,
                     const std::string& entryID)
    : Widget()
{
    if (present())
        __make(
            new pui::PopupMenu(*__accessImpl(origin), width, __platformRowsOf<Row>(rows), entryID),
            rows);
}

void PopupMenu::__make(pui::PopupMenu* popup, const std::vector<PopupEntry>& rows)
{
    _bind(popup);
    if (__data == nullptr || __data->data == nullptr)
        return;
    // The row copy takes handles on the caller's rows, so it shares their records.
    __IntPopupData* data = new __IntPopupData();
    __fillRowCopy(data->rows, rows);
    __setExtra(__data->data, data);
}

PopupMenu PopupMenu::FontMenu(const Point& origin, double width, const Font& font)
{
    Illustrator* facade = Illustrator::instance();
    std::vector<std::shared_ptr<Font>> fonts;
    if (facade != nullptr)
        fonts = facade->allFonts();
    std::set<std::string> names;
    std::vector<PopupEntry> rows;
    std::vector<Font*> made;
    for (const std::shared_ptr<Font>& each : fonts)
    {
        if (!each)
            continue;
        const std::string name = each->name();
        // A nameless font would make an empty row, which a popup neither shows nor keeps.
        if (name.empty() || !names.insert(name).second)
            continue;
        // Each kept font is copied; the copy becomes the row's user data, and font menu data owns
        // it once it is recorded below.
        Font* own = new Font(*each);
        made.push_back(own);
        rows.push_back(PopupEntry(name, name, own, true));
    }
    PopupMenu popup(origin, width, rows, font.name());
    __IntPopupData* data = popup.__popupData();
    // With no popup data, for example without core globals, no one would own the copies, so they
    // are deleted here.
    if (data == nullptr)
    {
        for (Font* own : made)
            delete own;
        return popup;
    }
    data->fontMenu = true;
    // made and rows are pushed in step, so made[i] is the font behind rows[i]; fonts "A", "A", ""
    // give one row and one copy.
    for (size_t i = 0; i < rows.size(); ++i)
        data->fonts.push_back(__IntOwnedFont{made[i], std::make_shared<PopupEntry>(rows[i])});
    return popup;
}

PopupMenu::~PopupMenu()
{
    __releaseData();
}

void PopupMenu::__releaseData()
{
    pui::Globals* ui = pui::liveGlobals();
    __IntPopupData* data = __popupData();
    // Only the last handle releases the data, and only while both sets of globals are live.
    if (data == nullptr || ui == nullptr || !present() || __data->count >= 2)
        return;
    // The popup's own blank row goes with it; the platform popup will not delete it, since its
    // rows are released as the public rows' own.
    pui::PopupMenu* popup = __popup();
    if (pui::BaseEntryData* own = __ownRow())
        delete popup->removeEntry(own->entryID());
    // entriesOwned is turned off only while the popup data is deleted, then restored only if the
    // same globals are still live.
    const bool owned = ui->entriesOwned;
    ui->entriesOwned = false;
    delete data;
    __data->data->extra = nullptr;
    if (pui::liveGlobals() == ui)
        ui->entriesOwned = owned;
}

PopupMenu& PopupMenu::operator=(const PopupMenu& other)
{
    if (&other == this || !present() || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __releaseData();
    _assign(other);
    return *this;
}

pui::PopupMenu* PopupMenu::__popup() const
{
    return dynamic_cast<pui::PopupMenu*>(_impl());
}

__IntPopupData* PopupMenu::__popupData() const
{
    // Null when unbound or bound to something other than a platform PopupMenu.
    return __popup() != nullptr ? __extraOf<__IntPopupData>(__data->data) : nullptr;
}

pui::BaseEntryData* PopupMenu::__ownRow() const
{
    pui::PopupMenu* popup = __popup();
    __IntPopupData* data = __popupData();
    if (popup == nullptr || data == nullptr)
        return nullptr;
    for (pui::BaseEntryData* row : *popup->entries())
    {
        if (row == nullptr || row->entryID() != pui::__blankEntryID)
            continue;
        // A blank-ID row whose platform row belongs to a public row is a public row, not the
        // popup's own.
        const bool shared = std::any_of(data->rows.begin(), data->rows.end(),
                                        [row](const std::shared_ptr<PopupEntry>& entry)
                                        { return entry && __accessImpl(*entry) == row; });
        if (!shared)
            return row;
    }
    return nullptr;
}

void PopupMenu::__send(pui::BaseEntryData* own)
{
    __IntPopupData* data = __popupData();
    if (data == nullptr)
        return;
    // The blank row goes last, after every public row, so public indexes keep their positions.
    utils::Vector<Row*> list = __platformRowsOfCopy<Row>(data->rows);
    if (own != nullptr)
        list.push_back(own);
    __popup()->setEntries(list, false);
}

PopupMenu* PopupMenu::clone() const
{
    return new PopupMenu(*this);
}

PopupMenu* PopupMenu::duplicate() const
{
    pui::PopupMenu* popup = __popup();
    if (popup == nullptr)
        return nullptr;
    pui::PopupMenu* copy = new pui::PopupMenu(*popup);
    // The copy's own clones of the rows go at once; it shows copies of the public rows.
    copy->clearEntries(true);
    PopupMenu* fresh = new PopupMenu();
    fresh->__make(copy, {});
    // Without popup data, the fresh handle stays without rows.
    __IntPopupData* data = __popupData();
    if (data == nullptr)
        return fresh;
    // A font menu's own fonts are copied for the duplicate's rows, which the duplicate owns;
    // any other user data is left behind.
    std::vector<PopupEntry> rows;
    std::vector<Font*> made;
    for (const std::shared_ptr<PopupEntry>& row : data->rows)
    {
        if (!row)
            continue;
        Font* own = nullptr;
        // Only fonts owned by a font menu are copied; for other rows own stays null, so the
        // duplicate's rows carry no user data.
        if (data->fontMenu && data->ownsFont(row->userData()))
            own = new Font(*static_cast<const Font*>(row->userData()));
        made.push_back(own);
        rows.push_back(PopupEntry(row->entryID(), row->value(), own, row->enabled()));
    }
    fresh->setEntries(rows);
    __IntPopupData* freshData = fresh->__popupData();
    if (freshData == nullptr)
    {
        for (Font* own : made)
            delete own;
        return fresh;
    }
    freshData->fontMenu = data->fontMenu;
    // Only copied fonts are recorded; null slots in made stand for rows without user data.
    for (size_t i = 0; i < rows.size(); ++i)
        if (made[i] != nullptr)
            freshData->fonts.push_back(__IntOwnedFont{made[i], std::make_shared<PopupEntry>(rows[i])});
    return fresh;
}

void PopupMenu::update()
{
    if (__popupData() == nullptr)
        return;
    // The selection is kept by entry ID across the re-send and restored afterward.
    const std::string selected = currentID();
    __send(__ownRow());
    Widget::update();
    setCurrentID(selected);
}

void PopupMenu::selectUnknownEntry()
{
    if (pui::PopupMenu* popup = __popup())
        popup->selectUnknownEntry();
}

void PopupMenu::deselectUnknownEntry()
{
    if (pui::PopupMenu* popup = __popup())
        popup->deselectUnknownEntry();
}

int32_t PopupMenu::currentIndex() const
{
    pui::PopupMenu* popup = __popup();
    return popup != nullptr ? popup->currentIndex() : -1;
}

bool PopupMenu::setCurrentIndex(int32_t index)
{
    pui::PopupMenu* popup = __popup();
    return popup != nullptr && popup->setCurrentIndex(index);
}

std::string PopupMenu::currentID() const
{
    pui::PopupMenu* popup = __popup();
    return popup != nullptr ? popup->currentID() : std::string();
}

bool PopupMenu::setCurrentID(const std::string& entryID)
{
    pui::PopupMenu* popup = __popup();
    return popup != nullptr && popup->setCurrentID(entryID);
}

std::string PopupMenu::currentValue() const
{
    pui::PopupMenu* popup = __popup();
    return popup != nullptr ? popup->currentValue() : std::string();
}

bool PopupMenu::setCurrentValue(const std::string& value)
{
    pui::PopupMenu* popup = __popup();
    return popup != nullptr && popup->setCurrentValue(value);
}

std::unique_ptr<PopupEntry> PopupMenu::currentEntry() const
{
    __IntPopupData* data = __popupData();
    const int32_t index = currentIndex();
    // The blank row sits after every public row, so its index is at least rows.size() and yields
    // null here.
    if (data == nullptr || index < 0 || size_t(index) >= data->rows.size() ||
        !data->rows[size_t(index)])
        return nullptr;
    return std::unique_ptr<PopupEntry>(new PopupEntry(*data->rows[size_t(index)]));
}

bool PopupMenu::currentUserData(void*& data) const
{
    std::unique_ptr<PopupEntry> row = currentEntry();
    if (!row || row->isEmpty())
        return false;
    data = row->userData();
    return true;
}

const std::vector<std::shared_ptr<PopupEntry>>& PopupMenu::entries() const
{
    __IntPopupData* data = __popupData();
    // The returned reference is the row copy itself, which later sends and clears change in place.
    return data != nullptr ? data->rows : noRows();
}

void PopupMenu::setEntries(const std::vector<PopupEntry>& rows)
{
    __IntPopupData* data = __popupData();
    if (data == nullptr)
        return;
    // New rows end a shown blank row too; the popup made it, so it deletes it.
    pui::BaseEntryData* own = __ownRow();
    // The blank row is found before the send, since after it the popup no longer lists it and
    // __ownRow could not find it.
    __popup()->setEntries(__platformRowsOf<Row>(rows), false);
    delete own;
    __emptyRowCopy(data->rows);
    __fillRowCopy(data->rows, rows);
}

bool PopupMenu::hasEntry(const std::string& entryID) const
{
    pui::PopupMenu* popup = __popup();
    return popup != nullptr && popup->hasEntry(entryID);
}

bool PopupMenu::pushEntry(const PopupEntry& row)
{
    __IntPopupData* data = __popupData();
    // Empty rows are refused, as are IDs the platform popup already has.
    if (data == nullptr || row.isEmpty() || hasEntry(row.entryID()))
        return false;
    Row* own = __ownRow();
    data->rows.push_back(std::make_shared<PopupEntry>(row));
    __send(own);
    return true;
}

bool PopupMenu::popEntry(PopupEntry& out)
{
    __IntPopupData* data = __popupData();
    if (data == nullptr || data->rows.empty())
        return false;
    Row* own = __ownRow();
    if (data->rows.back())
        out = *data->rows.back();
    // Holds the popped row's record until __send has given the popup the new list.
    std::shared_ptr<PopupEntry> last = data->rows.back();
    data->rows.pop_back();
    __send(own);
    return true;
}

bool PopupMenu::insertEntry(const std::string& afterID, const PopupEntry& row)
{
    __IntPopupData* data = __popupData();
    if (data == nullptr || !hasEntry(afterID) || hasEntry(row.entryID()) || row.isEmpty())
        return false;
    for (auto it = data->rows.begin(); it != data->rows.end(); ++it)
        if (*it && (*it)->entryID() == afterID)
        {
            // The blank row is found before the insert, since __ownRow compares against the row
            // copy.
            Row* own = __ownRow();
            data->rows.insert(it + 1, std::make_shared<PopupEntry>(row));
            __send(own);
            return true;
        }
    return false;
}

bool PopupMenu::removeEntry(const std::string& entryID, PopupEntry& out)
{
    __IntPopupData* data = __popupData();
    if (data == nullptr || data->rows.empty() || !hasEntry(entryID))
        return false;
    Row* own = __ownRow();
    // Keeps the removed row's record alive until the re-send; hasEntry asks the platform popup, so
    // an ID found there but in no public row leaves this null and makes the result false after a
    // plain re-send.
    std::shared_ptr<PopupEntry> removed;
    for (auto it = data->rows.begin(); it != data->rows.end(); ++it)
        if (*it && (*it)->entryID() == entryID)
        {
            removed = *it;
            out = **it;
            data->rows.erase(it);
            break;
        }
    __send(own);
    return removed != nullptr;
}

void PopupMenu::clearEntries()
{
    __IntPopupData* data = __popupData();
    if (data == nullptr)
        return;
    // Found while the popup still lists it, because the clear below removes it from the list.
    pui::BaseEntryData* own = __ownRow();
    // The platform popup lets go of the rows first, so that it never lists a freed one.
    __popup()->clearEntries(false);
    delete own;
    __emptyRowCopy(data->rows);
}

void PopupMenu::valueChanged()
{
    if (pui::PopupMenu* popup = __popup())
        popup->valueChanged();
}

Callback* PopupMenu::valueChangedCallback() const
{
    pui::PopupMenu* popup = __popup();
    // Null when unbound or when the stored callback is not a public Callback.
    return popup != nullptr ? dynamic_cast<Callback*>(popup->valueChangedCallback()) : nullptr;
}

void PopupMenu::setValueChangedCallback(const Callback& callback)
{
    if (pui::PopupMenu* popup = __popup())
        popup->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

} // namespace core
} // namespace orv
