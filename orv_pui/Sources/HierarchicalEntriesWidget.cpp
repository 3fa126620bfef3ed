/*
 * Keeps the tree's root rows in a heap vector that lives from construction to destruction, and
 * keeps the selection as an index path of child positions, one per level. Entry-ID and value paths
 * are turned into positions by resolveTextPath and stored through the virtual setCurrentIndexPath,
 * so a subclass that overrides it also shows them. update() and setEntries() both end in
 * _setEntries, which walks every row and writes its parent link.
 */
#include "orv_pui/Sources/HierarchicalEntriesWidget.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/RowLists.h"
#include "orv_pui/Sources/TreeRows.h"

namespace orv
{
namespace pui
{

namespace
{
// The entry-ID key given to resolveTextPath and textPath.
std::string idOf(const BaseTreeEntryData* row)
{
    return row->entryID();
}

// The value key, used the same way for value paths.
std::string valueOf(const BaseTreeEntryData* row)
{
    return row->value();
}
} // namespace

HierarchicalEntriesWidget::HierarchicalEntriesWidget(Type type, const aip::Rect& frame)
    : Widget(type, frame, std::string()), __entries(new utils::Vector<BaseTreeEntryData*>())
{
}

HierarchicalEntriesWidget::~HierarchicalEntriesWidget()
{
    __destructCommon();
}

// Rows are deleted only while the globals are still live and treeEntriesOwned is set. Otherwise
// only the vector is freed and the rows are left to whoever holds them.
void HierarchicalEntriesWidget::__destructCommon()
{
    Globals* globals = liveGlobals();
    if (globals != nullptr && globals->treeEntriesOwned)
        deleteRows(*__entries);
    delete __entries;
    __entries = nullptr;
}

void HierarchicalEntriesWidget::update() const
{
    // The const_cast is needed because update() is const while _setEntries is not; the base
    // _setEntries writes only parent links.
    const_cast<HierarchicalEntriesWidget*>(this)->_setEntries();
}

bool HierarchicalEntriesWidget::__verifyIndexPath(const std::vector<int32_t>& path) const
{
    return verifyIndexPath(*__entries, path);
}

bool HierarchicalEntriesWidget::__verifyIDPath(const std::vector<std::string>& path) const
{
    return resolveTextPath(*__entries, path, idOf, nullptr);
}

bool HierarchicalEntriesWidget::__verifyValuePath(const std::vector<std::string>& path) const
{
    return resolveTextPath(*__entries, path, valueOf, nullptr);
}

std::vector<int32_t> HierarchicalEntriesWidget::currentIndexPath() const
{
    return std::vector<int32_t>();
}

bool HierarchicalEntriesWidget::setCurrentIndexPath(const std::vector<int32_t>& path)
{
    if (!__verifyIndexPath(path))
        return false;
    // A stored index path replaces any ID or value path, so the index path alone stands for the
    // selection.
    __currentIndexPath = path;
    __currentIDPath.clear();
    __currentValuePath.clear();
    return true;
}

std::vector<std::string> HierarchicalEntriesWidget::currentIDPath() const
{
    return textPath(*__entries, currentIndexPath(), idOf, false);
}

bool HierarchicalEntriesWidget::setCurrentIDPath(const std::vector<std::string>& path)
{
    // For IDs {"a","b"}, where "a" is the second root and "b" is its first child, the positions
    // are {1,0}.
    std::vector<int32_t> positions;
    if (!resolveTextPath(*__entries, path, idOf, &positions))
        return false;
    __currentIndexPath.clear();
    __currentValuePath.clear();
    // The virtual call lets a subclass select the row in its view; true is returned once the IDs
    // resolve, whatever this call reports.
    setCurrentIndexPath(positions);
    return true;
}

std::vector<std::string> HierarchicalEntriesWidget::currentValuePath() const
{
    return textPath(*__entries, currentIndexPath(), valueOf, false);
}

bool HierarchicalEntriesWidget::setCurrentValuePath(const std::vector<std::string>& path)
{
    std::vector<int32_t> positions;
    if (!resolveTextPath(*__entries, path, valueOf, &positions))
        return false;
    __currentIndexPath.clear();
    __currentIDPath.clear();
    setCurrentIndexPath(positions);
    return true;
}

const utils::Vector<BaseTreeEntryData*>* HierarchicalEntriesWidget::entries() const
{
    return __entries;
}

bool HierarchicalEntriesWidget::hasEntry(const std::vector<std::string>& path) const
{
    return __verifyIDPath(path);
}

void HierarchicalEntriesWidget::setEntries(const utils::Vector<BaseTreeEntryData*>& rows,
                                           bool deleteOld)
{
    _cleanupAndCopyEntries(rows, deleteOld);
    // The virtual update() relinks the parents and lets a subclass reload its view.
    update();
}

void HierarchicalEntriesWidget::clearEntries(bool deleteOld)
{
    // Clearing is setEntries with no rows, so the same deletion rule and update() apply.
    setEntries(utils::Vector<BaseTreeEntryData*>(), deleteOld);
}

void HierarchicalEntriesWidget::_setEntries()
{
    // Null roots are skipped, and each root gets a null parent.
    for (BaseTreeEntryData* root : *__entries)
        if (root != nullptr)
            _setEntryParents(nullptr, root);
}

void HierarchicalEntriesWidget::_setEntryParents(BaseTreeEntryData* parent, BaseTreeEntryData* row)
{
    if (row == nullptr)
        return;
    // The recursion goes as deep as the tree, and null children are skipped.
    row->__setParent(parent);
    for (BaseTreeEntryData* child : row->children)
        if (child != nullptr)
            _setEntryParents(row, child);
}

void HierarchicalEntriesWidget::_cleanupAndCopyEntries(
    const utils::Vector<BaseTreeEntryData*>& rows, bool deleteOld)
{
    replaceRows(*__entries, rows, deleteOld);
}

} // namespace pui
} // namespace orv
