// The public handle of one row of a multi-column tree: an entry ID, one cell value per column,
// per-column editable flags and user data, enabled and expanded flags, and child rows. Copies
// share one reference-counted record that owns the row's platform row and its list of public
// children, so every handle sees the same children and a child pushed twice (or under two
// parents) is one row in every place. A row built with an empty entry ID, or without the
// plug-in's user interface, is empty and answers every getter with its empty value.
//
// The children show in a view once the view has been given (or updated with) the rows again.
#pragma once

#include "core/lists/EntryValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class BaseTreeColumnEntryData;
}

namespace core
{

class __IntTreeColumnEntryContainer;
class TreeColumnEntry;

pui::BaseTreeColumnEntryData* __accessImpl(const TreeColumnEntry& entry);

class TreeColumnEntry
{
public:
    TreeColumnEntry();
    TreeColumnEntry(const TreeColumnEntry& other);
    TreeColumnEntry(const std::string& entryID, const std::vector<EntryValue>& values,
                    const std::vector<void*>& userData, bool enabled, bool expanded,
                    const std::vector<bool>& editable);
    virtual ~TreeColumnEntry();
    virtual TreeColumnEntry& operator=(const TreeColumnEntry& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(const std::string& entryID);
    virtual std::vector<EntryValue> values() const;
    // Replaces the texts, PNG ids and SVG ids of every column.
    virtual void setValues(const std::vector<EntryValue>& values);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual std::vector<bool> editable() const;
    virtual void setEditable(const std::vector<bool>& editable);
    virtual std::vector<void*> userData() const;
    virtual void setUserData(const std::vector<void*>& data);
    virtual uint32_t childCount() const;
    // A new handle on the child; null for an empty row or an index not below childCount().
    virtual std::unique_ptr<TreeColumnEntry> childAtIndex(uint32_t index) const;
    // False for an empty row or child, and for a child that is this row or holds it below
    // itself (a row never becomes its own descendant).
    virtual bool pushChild(const TreeColumnEntry& child);
    // Gives the last child to out and removes it; false for an empty row or no children.
    virtual bool popChild(TreeColumnEntry& out);
    virtual bool operator==(const TreeColumnEntry& other) const;
    virtual bool operator!=(const TreeColumnEntry& other) const;

    // Whether the row is the container's or holds it anywhere below itself.
    bool __holds(const __IntTreeColumnEntryContainer* container) const;
    // The handle on the child kept in this row's list (valid while the list is unchanged), or
    // null: what childAtIndex hands out, without making a new handle.
    const TreeColumnEntry* __childAt(uint32_t index) const;

private:
    friend pui::BaseTreeColumnEntryData* __accessImpl(const TreeColumnEntry& entry);

    pui::BaseTreeColumnEntryData* __impl() const;

    __IntTreeColumnEntryContainer* __data;
};

} // namespace core
} // namespace orv
