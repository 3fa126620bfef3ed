// The public handle of a flat list: ListEntry rows, each an entry ID, one text, enabled and
// editable flags and user data, one below the other, one selectable row and in-place editing
// of editable rows. It has no platform list of its own: it shows its rows through the
// platform tree view as rows without children, made anew from the public rows at every send
// (snapshots); its public widget type is 110 all the same.
//
// Changes made through a handle on a shown row show after update() or setEntries; an edit by
// the person is written into the public row before the cell-changed callback runs, so the
// next send keeps it. Rows built with an empty entry ID are shown as empty rows.
#pragma once

#include "core/lists/ListEntry.h"
#include "core/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class HierarchicalView;
}

namespace core
{

class Callback;
template <class Entry> class __IntRowCopy;

class ListView : public Widget
{
public:
    ListView();
    ListView(const ListView& other);
    explicit ListView(const Rect& frame);
    ListView(const Rect& frame, const std::vector<ListEntry>& rows, int32_t index);
    // The first row with the entry ID is selected; none when no row has it.
    ListView(const Rect& frame, const std::vector<ListEntry>& rows, const std::string& entryID);
    ~ListView() override;

    ListView* clone() const override;
    // An independent list with copies of the rows (no user data) and no callbacks.
    ListView* duplicate() const override;
    // Always 110, bound or not.
    WidgetType type() const override;
    // Re-sends the rows as they are now and selects the same entry ID again.
    void update() override;
    using Widget::operator=;
    virtual ListView& operator=(const ListView& other);
    virtual void deselectAll();
    virtual int32_t currentIndex() const;
    virtual bool setCurrentIndex(int32_t index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(const std::string& entryID);
    virtual std::string currentValue() const;
    virtual bool setCurrentValue(const std::string& value);
    virtual std::unique_ptr<ListEntry> currentEntry() const;
    virtual bool currentUserData(void*& data) const;
    virtual const std::vector<std::shared_ptr<ListEntry>>* entries() const;
    virtual bool hasEntry(const std::string& entryID) const;
    virtual void setEntries(const std::vector<ListEntry>& rows);
    // Each of these four re-sends the whole list: nothing is selected afterwards.
    virtual bool pushEntry(const ListEntry& row);
    virtual bool popEntry(ListEntry& out);
    virtual bool insertEntry(const std::string& afterID, const ListEntry& row);
    virtual bool removeEntry(const std::string& entryID, ListEntry& out);
    virtual void clearEntries();
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);
    virtual Callback* cellChangedCallback() const;
    virtual void setCellChangedCallback(const Callback& callback);
    virtual std::unique_ptr<ListEntry> changedEntry() const;

private:
    void __make(pui::HierarchicalView* view, const std::vector<ListEntry>& rows);
    pui::HierarchicalView* __view() const;
    __IntRowCopy<ListEntry>* __rows() const;
    void __releaseRows();
    // Sends the rows (made anew) and keeps handles on them.
    void __send(const std::vector<ListEntry>& rows);
    std::vector<ListEntry> __kept() const;
};

} // namespace core
} // namespace orv
