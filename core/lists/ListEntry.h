// The public handle of one flat row of a list view (and, through PopupEntry, of popup menus,
// combo boxes and flyout menus). Copies share one reference-counted record that owns the
// row's platform row; a row built with an empty entry ID, or without the plug-in's user
// interface, is empty and answers every getter with its empty value.
#pragma once

#include <string>

namespace orv
{
namespace pui
{
template <class T> class EntryData;
}

namespace core
{

class __IntListEntryContainer;
class ListEntry;

pui::EntryData<void*>* __accessImpl(const ListEntry& entry);

class ListEntry
{
public:
    // The value that makes a row a separator line in popup and flyout menus.
    static const std::string separatorValue;

    ListEntry();
    ListEntry(const ListEntry& other);
    ListEntry(const std::string& entryID, const std::string& value, void* userData, bool enabled,
              bool editable);
    virtual ~ListEntry();
    virtual ListEntry& operator=(const ListEntry& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(const std::string& entryID);
    virtual std::string value() const;
    virtual void setValue(const std::string& value);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual void* userData() const;
    virtual void setUserData(void* data);
    // Equal when both are empty, or when both share one record.
    virtual bool operator==(const ListEntry& other) const;
    virtual bool operator!=(const ListEntry& other) const;

private:
    friend pui::EntryData<void*>* __accessImpl(const ListEntry& entry);

    pui::EntryData<void*>* __impl() const;
    void __release();

    __IntListEntryContainer* __data;
};

} // namespace core
} // namespace orv
