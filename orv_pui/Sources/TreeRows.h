// What the two tree row kinds (BaseTreeColumnEntryData, BaseTreeEntryData) and the widgets
// that hold them share: unlinking rows from each other when they go, and walking a list of
// root rows by index path or by a path of texts (entry IDs or values), always taking the first
// match of a level.
#pragma once

#include "utils/Vector.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace pui
{

// The children lose their link to the row and leave its list; none is deleted.
template <class Row> void releaseTreeChildren(Row* row)
{
    for (Row* child : row->children)
        if (child != nullptr && child->parent() == row)
            child->__setParent(nullptr);
    row->children.clear();
}

// The child leaves the parent's list (every place it holds) and its link to that parent.
template <class Row> void unlinkTreeChild(Row* parent, Row* child)
{
    if (parent == nullptr || child == nullptr)
        return;
    for (size_t i = parent->children.size(); i-- > 0;)
        if (parent->children[i] == child)
            parent->children.erase(i);
    if (child->parent() == parent)
        child->__setParent(nullptr);
}

// A row going: it leaves its parent's list, and deletes the children it still lists.
template <class Row> void destroyTreeRow(Row* row, Row* parent)
{
    if (parent != nullptr)
        for (size_t i = parent->children.size(); i-- > 0;)
            if (parent->children[i] == row)
                parent->children.erase(i);
    utils::Vector<Row*> children;
    std::swap(children, row->children);
    for (Row* child : children)
        if (child != nullptr)
        {
            child->__setParent(nullptr);
            delete child;
        }
}

// Whether every element names an existing, non-null row, level by level.
template <class Row>
bool verifyIndexPath(const utils::Vector<Row*>& roots, const std::vector<int32_t>& path)
{
    if (path.empty())
        return false;
    const utils::Vector<Row*>* level = &roots;
    for (int32_t index : path)
    {
        if (index < 0 || size_t(index) >= level->size() || (*level)[size_t(index)] == nullptr)
            return false;
        level = &(*level)[size_t(index)]->children;
    }
    return true;
}

// Resolves a path of texts (key(row) compared byte for byte) to positions, the first matching
// non-null row of each level winning; false when the path is empty or a level has no match.
template <class Row, class Key>
bool resolveTextPath(const utils::Vector<Row*>& roots, const std::vector<std::string>& path,
                     Key key, std::vector<int32_t>* positions)
{
    if (path.empty() || roots.empty())
        return false;
    const utils::Vector<Row*>* level = &roots;
    std::vector<int32_t> found;
    for (const std::string& text : path)
    {
        int32_t match = -1;
        for (size_t i = 0; i < level->size(); ++i)
            if ((*level)[i] != nullptr && key((*level)[i]) == text)
            {
                match = int32_t(i);
                break;
            }
        if (match < 0)
            return false;
        found.push_back(match);
        level = &(*level)[size_t(match)]->children;
    }
    if (positions != nullptr)
        *positions = found;
    return true;
}

// The texts (key(row)) of the rows along an index path, from the root down. An index outside
// a level gives the empty list; a null row gives the empty list too, or, when keepOnNull is
// set and it is below the root, the texts collected so far.
template <class Row, class Key>
std::vector<std::string> textPath(const utils::Vector<Row*>& roots,
                                  const std::vector<int32_t>& path, Key key, bool keepOnNull)
{
    std::vector<std::string> texts;
    if (path.empty() || path[0] < 0 || size_t(path[0]) >= roots.size() ||
        roots[size_t(path[0])] == nullptr)
        return texts;
    Row* row = roots[size_t(path[0])];
    texts.push_back(key(row));
    for (size_t i = 1; i < path.size(); ++i)
    {
        if (path[i] < 0 || size_t(path[i]) >= row->children.size())
            return std::vector<std::string>();
        Row* child = row->children[size_t(path[i])];
        if (child == nullptr)
            return keepOnNull ? texts : std::vector<std::string>();
        row = child;
        texts.push_back(key(row));
    }
    return texts;
}

// The row an index path names, or null.
template <class Row>
Row* rowAtIndexPath(const utils::Vector<Row*>& roots, const std::vector<int32_t>& path)
{
    if (!verifyIndexPath(roots, path))
        return nullptr;
    Row* row = roots[size_t(path[0])];
    for (size_t i = 1; i < path.size(); ++i)
        row = row->children[size_t(path[i])];
    return row;
}

} // namespace pui
} // namespace orv
