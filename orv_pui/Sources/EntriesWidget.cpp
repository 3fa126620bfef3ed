/*
 * Keeps a widget's rows in a heap-allocated vector of row pointers, together with the last
 * selection set as an index, an ID or a value. Every change to the rows ends in update, which
 * calls the virtual _setEntries (empty here) so that subclasses can send the rows to their
 * control. popEntry and removeEntry hand rows back to the caller. On destruction, rows are deleted
 * only while the live globals say that flat rows are owned.
 */
#include "orv_pui/Sources/EntriesWidget.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/RowLists.h"

namespace orv
{
namespace pui
{

EntriesWidget::EntriesWidget(Type type, const aip::Rect& frame, const std::string& text)
    : Widget(type, frame, text), __entries(new utils::Vector<BaseEntryData*>()), __currentIndex(-1)
{
}

EntriesWidget::~EntriesWidget()
{
    __destructCommon();
}

void EntriesWidget::__destructCommon()
{
    // With no live globals, or rows not owned, the row objects are left to their owners and only
    // the vector goes.
    Globals* globals = liveGlobals();
    if (globals != nullptr && globals->entriesOwned)
        deleteRows(*__entries);
    delete __entries;
    __entries = nullptr;
}

void EntriesWidget::update() const
{
    // update is const but _setEntries may change the widget, so the const is cast away.
    const_cast<EntriesWidget*>(this)->_setEntries();
}

int32_t EntriesWidget::currentIndex() const
{
    // The base has no control to ask, so the stored index is never returned here.
    return -1;
}

bool EntriesWidget::setCurrentIndex(int32_t index)
{
    // With 3 rows, 0 to 2 are stored; -1 or 3 give false and keep the previous selection.
    if (index < 0 || size_t(index) >= __entries->size())
        return false;
    __currentIndex = index;
    __currentID.clear();
    __currentValue.clear();
    return true;
}

std::string EntriesWidget::currentID() const
{
    // Goes through the virtual currentIndex, so in the base, which answers -1, the ID is always
    // empty.
    const int32_t index = currentIndex();
    if (index < 0 || size_t(index) >= __entries->size() || (*__entries)[size_t(index)] == nullptr)
        return std::string();
    return (*__entries)[size_t(index)]->entryID();
}

bool EntriesWidget::__setCurrentIDCommon(const std::string& id)
{
    // A negative result means no row has the ID; nothing is changed then.
    if (findRowByID(*__entries, id) < 0)
        return false;
    __currentID = id;
    return true;
}

bool EntriesWidget::setCurrentID(const std::string& id)
{
    if (!__setCurrentIDCommon(id))
        return false;
    __currentIndex = -1;
    __currentValue.clear();
    // The index comes from the lookup just made, so it is in range.
    setCurrentIndex(findRowByID(*__entries, id));
    return true;
}

std::string EntriesWidget::currentValue() const
{
    // The widget's text, not the stored value.
    return text();
}

bool EntriesWidget::__setCurrentValueCommon(const std::string& value)
{
    // Compares each row's value; a combo box's free text is accepted but not stored, and
    // setCurrentValue still clears index and ID.
    if (findRow(*__entries, value, [](const BaseEntryData* row) { return row->value(); }) >= 0)
    {
        __currentValue = value;
        return true;
    }
    // A combo box takes any text as free text.
    return type() == ComboBoxType;
}

bool EntriesWidget::setCurrentValue(const std::string& value)
{
    if (!__setCurrentValueCommon(value))
        return false;
    __currentIndex = -1;
    __currentID.clear();
    return true;
}

const utils::Vector<BaseEntryData*>* EntriesWidget::entries() const
{
    return __entries;
}

bool EntriesWidget::hasEntry(const std::string& id) const
{
    return findRowByID(*__entries, id) >= 0;
}

void EntriesWidget::setEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld)
{
    _cleanupAndCopyEntries(rows, deleteOld);
    // Rows are replaced first, then re-sent to the control.
    update();
}

void EntriesWidget::pushEntry(BaseEntryData* row)
{
    // A refused row stays the caller's: it may belong to a public row.
    if (row == nullptr || hasEntry(row->entryID()))
        return;
    __entries->push_back(row);
    update();
}

BaseEntryData* EntriesWidget::popEntry()
{
    if (__entries->empty())
        return nullptr;
    BaseEntryData* row = __entries->back();
    __entries->pop_back();
    update();
    return row;
}

bool EntriesWidget::insertEntry(BaseEntryData* row, const std::string& afterID)
{
    if (row == nullptr || hasEntry(row->entryID()))
        return false;
    // With rows a, b, c and afterID b the anchor is 1, so the row goes in at 2, before c.
    const int32_t anchor = findRowByID(*__entries, afterID);
    if (anchor < 0)
        return false;
    __entries->insert(__entries->begin() + anchor + 1, row);
    update();
    return true;
}

BaseEntryData* EntriesWidget::removeEntry(const std::string& id)
{
    const int32_t index = findRowByID(*__entries, id);
    if (index < 0)
        return nullptr;
    // Fetched before the erase, which drops only the pointer.
    BaseEntryData* row = (*__entries)[size_t(index)];
    __entries->erase(size_t(index));
    update();
    return row;
}

void EntriesWidget::clearEntries(bool deleteOld)
{
    // An empty list, with deleteOld passed on for the rows now held.
    setEntries(utils::Vector<BaseEntryData*>(), deleteOld);
}

// Empty in the base: rows stay only in the list until a subclass sends them.
void EntriesWidget::_setEntries() {}

void EntriesWidget::_cleanupAndCopyEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld)
{
    replaceRows(*__entries, rows, deleteOld);
}

} // namespace pui
} // namespace orv
