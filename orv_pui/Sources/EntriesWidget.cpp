#include "orv_pui/Sources/EntriesWidget.h"

#include "orv_pui/Sources/Globals.h"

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
    Globals* globals = liveGlobals();
    if (globals != nullptr && globals->entriesOwned)
        for (BaseEntryData*& row : *__entries)
        {
            delete row;
            row = nullptr;
        }
    delete __entries;
    __entries = nullptr;
}

void EntriesWidget::update() const
{
    const_cast<EntriesWidget*>(this)->_setEntries();
}

int32_t EntriesWidget::currentIndex() const
{
    return -1;
}

bool EntriesWidget::setCurrentIndex(int32_t index)
{
    if (index < 0 || size_t(index) >= __entries->size())
        return false;
    __currentIndex = index;
    __currentID.clear();
    __currentValue.clear();
    return true;
}

std::string EntriesWidget::currentID() const
{
    const int32_t index = currentIndex();
    if (index < 0 || size_t(index) >= __entries->size() || (*__entries)[size_t(index)] == nullptr)
        return std::string();
    return (*__entries)[size_t(index)]->entryID();
}

bool EntriesWidget::__setCurrentIDCommon(const std::string& id)
{
    for (BaseEntryData* row : *__entries)
        if (row != nullptr && row->entryID() == id)
        {
            __currentID = id;
            return true;
        }
    return false;
}

bool EntriesWidget::setCurrentID(const std::string& id)
{
    if (!__setCurrentIDCommon(id))
        return false;
    __currentIndex = -1;
    __currentValue.clear();
    for (size_t i = 0; i < __entries->size(); ++i)
        if ((*__entries)[i] != nullptr && (*__entries)[i]->entryID() == id)
        {
            setCurrentIndex(int32_t(i));
            break;
        }
    return true;
}

std::string EntriesWidget::currentValue() const
{
    return text();
}

bool EntriesWidget::__setCurrentValueCommon(const std::string& value)
{
    for (BaseEntryData* row : *__entries)
        if (row != nullptr && row->value() == value)
        {
            __currentValue = value;
            return true;
        }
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
    for (BaseEntryData* row : *__entries)
        if (row != nullptr && row->entryID() == id)
            return true;
    return false;
}

void EntriesWidget::setEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld)
{
    _cleanupAndCopyEntries(rows, deleteOld);
    update();
}

void EntriesWidget::pushEntry(BaseEntryData* row)
{
    if (row == nullptr)
        return;
    if (hasEntry(row->entryID()))
    {
        delete row;
        return;
    }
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
    if (row == nullptr)
        return false;
    if (hasEntry(row->entryID()) || !hasEntry(afterID))
    {
        delete row;
        return false;
    }
    for (auto it = __entries->begin(); it != __entries->end(); ++it)
        if (*it != nullptr && (*it)->entryID() == afterID)
        {
            __entries->insert(it + 1, row);
            break;
        }
    update();
    return true;
}

BaseEntryData* EntriesWidget::removeEntry(const std::string& id)
{
    if (__entries->empty() || !hasEntry(id))
        return nullptr;
    for (auto it = __entries->begin(); it != __entries->end(); ++it)
        if (*it != nullptr && (*it)->entryID() == id)
        {
            BaseEntryData* row = *it;
            __entries->erase(it);
            update();
            return row;
        }
    return nullptr;
}

void EntriesWidget::clearEntries(bool deleteOld)
{
    setEntries(utils::Vector<BaseEntryData*>(), deleteOld);
}

void EntriesWidget::_setEntries() {}

void EntriesWidget::_cleanupAndCopyEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld)
{
    if (deleteOld)
        for (BaseEntryData*& row : *__entries)
        {
            delete row;
            row = nullptr;
        }
    __entries->clear();
    for (BaseEntryData* row : rows)
        __entries->push_back(row);
}

} // namespace pui
} // namespace orv
