// The public handle of one row of a multi-column list: an entry ID, one cell value per column,
// per-column editable flags and user data, and an enabled flag. Copies share one
// reference-counted record that owns the row's platform row; a row built with an empty entry
// ID, or without the plug-in's user interface, is empty and answers every getter with its
// empty value.
#pragma once

#include "core/lists/EntryValue.h"

#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class BaseColumnEntryData;
}

namespace core
{

class __IntColumnEntryContainer;
class ColumnEntry;

pui::BaseColumnEntryData* __accessImpl(const ColumnEntry& entry);

class ColumnEntry
{
public:
    ColumnEntry();
    ColumnEntry(const ColumnEntry& other);
    ColumnEntry(const std::string& entryID, const std::vector<EntryValue>& values,
                const std::vector<void*>& userData, bool enabled,
                const std::vector<bool>& editable);
    virtual ~ColumnEntry();
    virtual ColumnEntry& operator=(const ColumnEntry& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(const std::string& entryID);
    virtual std::vector<EntryValue> values() const;
    // Replaces the texts, PNG ids and SVG ids of every column.
    virtual void setValues(const std::vector<EntryValue>& values);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual std::vector<bool> editable() const;
    virtual void setEditable(const std::vector<bool>& editable);
    virtual std::vector<void*> userData() const;
    virtual void setUserData(const std::vector<void*>& data);
    virtual bool operator==(const ColumnEntry& other) const;
    virtual bool operator!=(const ColumnEntry& other) const;

private:
    friend pui::BaseColumnEntryData* __accessImpl(const ColumnEntry& entry);

    pui::BaseColumnEntryData* __impl() const;

    __IntColumnEntryContainer* __data;
};

} // namespace core
} // namespace orv
