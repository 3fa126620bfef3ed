// What the two public tree views (HierarchicalColumnView over TreeColumnEntry rows,
// HierarchicalView over TreeEntry rows) do alike with their rows: sending the rows' own
// platform rows with their children linked afresh, finding the public row of a platform row
// by identity, and walking an index path through both trees.
#pragma once

#include "core/lists/RowCopies.h"
#include "utils/Vector.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orv
{
namespace core
{

// Whether two platform rows stand for one entry: the same row (the usual case, where a public
// row and the list share it, and its entry ID need not be read), or two with one entry ID.
template <class Row> bool __sameTreeEntry(const Row* a, const Row* b)
{
    return a == b || a->__entryIDText() == b->__entryIDText();
}

// Links the public children's platform rows below the platform row, replacing what an
// earlier send linked there: the first child of an entry ID is linked with its subtree, later
// ones are not. Children without a platform row are left out.
template <class Entry, class Row> void __linkTreeKids(Row* platformRow, const Entry& row)
{
    if (platformRow == nullptr)
        return;
    platformRow->__releaseChildren();
    const uint32_t count = row.childCount();
    // A few children are checked against the ones linked before them; past that their entry IDs
    // go into a set, so that a group of thousands of members links in linear time. The views
    // point into the rows' own IDs, which stay as they are while the rows are linked.
    constexpr uint32_t kScannedChildren = 16;
    std::unordered_set<std::string_view> linkedIDs;
    for (uint32_t i = 0; i < count; ++i)
    {
        const Entry* child = row.__childAt(i);
        Row* childRow = child != nullptr ? static_cast<Row*>(__accessImpl(*child)) : nullptr;
        if (childRow == nullptr)
            continue;
        bool taken = false;
        if (count <= kScannedChildren)
        {
            for (Row* linked : platformRow->children)
                if (linked != nullptr && __sameTreeEntry<Row>(linked, childRow))
                    taken = true;
        }
        else
            taken = !linkedIDs.insert(childRow->__entryIDText()).second;
        if (taken)
            continue;
        platformRow->children.push_back(childRow);
        __linkTreeKids<Entry, Row>(childRow, *child);
    }
}

// The platform rows to send for the rows (a vector of rows or of shared handles).
template <class Entry, class Row, class Rows>
utils::Vector<Row*> __platformTreeRows(const Rows& rows)
{
    utils::Vector<Row*> list;
    for (const auto& row : rows)
    {
        const Entry& entry = *&row;
        if (Row* platformRow = static_cast<Row*>(__accessImpl(entry)))
        {
            list.push_back(platformRow);
            __linkTreeKids<Entry, Row>(platformRow, entry);
        }
    }
    return list;
}

template <class Entry, class Row, class Rows>
utils::Vector<Row*> __platformTreeRowsOfCopy(const Rows& rows)
{
    utils::Vector<Row*> list;
    for (const auto& row : rows)
        if (row)
            if (Row* platformRow = static_cast<Row*>(__accessImpl(*row)))
            {
                list.push_back(platformRow);
                __linkTreeKids<Entry, Row>(platformRow, *row);
            }
    return list;
}

// The child of the public row whose platform row this is, or null.
template <class Entry, class Row>
std::unique_ptr<Entry> __publicKid(const Entry& parent, const Row* row)
{
    const uint32_t count = parent.childCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<Entry> child = parent.childAtIndex(i);
        if (child && __accessImpl(*child) == row)
            return child;
    }
    return nullptr;
}

// The public row that owns the platform row, found from the roots down its parent links.
template <class Entry, class Row>
std::unique_ptr<Entry> __publicTreeRow(const __RowCopy<Entry>& copy, const Row* row)
{
    if (row == nullptr)
        return nullptr;
    std::vector<const Row*> chain;
    for (const Row* at = row; at != nullptr; at = at->parent())
        chain.insert(chain.begin(), at);
    std::unique_ptr<Entry> found;
    for (const std::shared_ptr<Entry>& root : copy)
        if (root && __accessImpl(*root) == chain.front())
        {
            found.reset(new Entry(*root));
            break;
        }
    for (size_t i = 1; found && i < chain.size(); ++i)
        found = __publicKid<Entry, Row>(*found, chain[i]);
    return found;
}

// The public row at the index path of the platform tree, or null.
template <class Entry, class Row>
std::unique_ptr<Entry> __publicTreeRowAt(const __RowCopy<Entry>& copy,
                                         const utils::Vector<Row*>* roots,
                                         const std::vector<int32_t>& path)
{
    if (roots == nullptr || path.empty() || path[0] < 0 || size_t(path[0]) >= roots->size() ||
        size_t(path[0]) >= copy.size() || !copy[size_t(path[0])])
        return nullptr;
    const Row* row = (*roots)[size_t(path[0])];
    if (row == nullptr || __accessImpl(*copy[size_t(path[0])]) != row)
        return nullptr;
    std::unique_ptr<Entry> found(new Entry(*copy[size_t(path[0])]));
    for (size_t i = 1; found && i < path.size(); ++i)
    {
        if (path[i] < 0 || size_t(path[i]) >= row->children.size())
            return nullptr;
        row = row->children[size_t(path[i])];
        found = __publicKid<Entry, Row>(*found, row);
    }
    if (found)
        found->setExpanded(row->expanded());
    return found;
}

// Copies expanded flags from the platform tree into the public rows at the same places.
template <class Entry, class Row>
void __copyTreeExpansion(const Row* platformRow, const Entry& row)
{
    if (platformRow == nullptr || row.childCount() == 0 || platformRow->children.empty())
        return;
    const size_t count = std::min(size_t(row.childCount()), platformRow->children.size());
    for (size_t i = 0; i < count; ++i)
    {
        const Row* platformChild = platformRow->children[i];
        const Entry* child = row.__childAt(uint32_t(i));
        Row* childRow = child != nullptr ? static_cast<Row*>(__accessImpl(*child)) : nullptr;
        if (platformChild != nullptr && childRow != nullptr &&
            __sameTreeEntry<Row>(childRow, platformChild))
        {
            // The handle shares its row with the list's: setting the flag through it is setting
            // it on the row.
            childRow->setExpanded(platformChild->expanded());
            __copyTreeExpansion<Entry, Row>(platformChild, *child);
        }
    }
}

template <class Entry, class Row>
void __copyTreeExpansion(const utils::Vector<Row*>* roots, __RowCopy<Entry>& copy)
{
    if (roots == nullptr)
        return;
    for (size_t i = 0; i < copy.size() && i < roots->size(); ++i)
    {
        Row* row = copy[i] ? static_cast<Row*>(__accessImpl(*copy[i])) : nullptr;
        if (row != nullptr && (*roots)[i] != nullptr && __sameTreeEntry<Row>(row, (*roots)[i]))
        {
            row->setExpanded((*roots)[i]->expanded());
            __copyTreeExpansion<Entry, Row>((*roots)[i], *copy[i]);
        }
    }
}

} // namespace core
} // namespace orv
