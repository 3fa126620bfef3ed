// The public handle of one row of a single-column tree: an entry ID, one cell value (a text,
// PNG ids or SVG ids), editable, enabled and expanded flags, user data, and child rows. Copies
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
class BaseTreeEntryData;
}

namespace core
{

class __IntTreeEntryContainer;
class TreeEntry;

pui::BaseTreeEntryData* __accessImpl(const TreeEntry& entry);

class TreeEntry
{
public:
    TreeEntry();
    TreeEntry(const TreeEntry& other);
    // A row built from an image or SVG value is not editable, whatever editable says.
    TreeEntry(const std::string& entryID, const EntryValue& value, void* userData, bool enabled,
              bool expanded, bool editable);
    virtual ~TreeEntry();
    virtual TreeEntry& operator=(const TreeEntry& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(const std::string& entryID);
    // An SVG value when the SVG ids are set, else an image value when the first light or dark
    // PNG id is, else the text.
    virtual EntryValue value() const;
    // Stores the value and clears the fields of the other two kinds, so that value() answers
    // what was set.
    virtual void setValue(const EntryValue& value);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual void* userData() const;
    virtual void setUserData(void* data);
    virtual uint32_t childCount() const;
    // A new handle on the child; null for an empty row or an index not below childCount().
    virtual std::unique_ptr<TreeEntry> childAtIndex(uint32_t index) const;
    // False for an empty row or child, and for a child that is this row or holds it below
    // itself (a row never becomes its own descendant).
    virtual bool pushChild(const TreeEntry& child);
    // Gives the last child to out and removes it; false for an empty row or no children.
    virtual bool popChild(TreeEntry& out);
    virtual bool operator==(const TreeEntry& other) const;
    virtual bool operator!=(const TreeEntry& other) const;

    // Whether the row is the container's or holds it anywhere below itself.
    bool __holds(const __IntTreeEntryContainer* container) const;
    // The handle on the child kept in this row's list (valid while the list is unchanged), or
    // null: what childAtIndex hands out, without making a new handle.
    const TreeEntry* __childAt(uint32_t index) const;

private:
    friend pui::BaseTreeEntryData* __accessImpl(const TreeEntry& entry);

    pui::BaseTreeEntryData* __impl() const;

    __IntTreeEntryContainer* __data;
};

} // namespace core
} // namespace orv
