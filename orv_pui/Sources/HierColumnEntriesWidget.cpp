/*
 * Keeps the root rows and column names of a multi-column tree in vectors the widget owns. A
 * selection is stored only after it is checked against the rows. Entry-ID paths are turned into
 * positions by the tree-row helpers, with entryID as the key of each level. update() links each
 * row to its parent again. The platform view overrides the selection and update methods, so the
 * base methods that call them virtually reach the live outline view.
 */
#include "orv_pui/Sources/HierColumnEntriesWidget.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/RowLists.h"
#include "orv_pui/Sources/TreeRows.h"

namespace orv
{
namespace pui
{

namespace
{
// The key of each level in ID-path lookups; the first row whose entryID matches wins.
std::string idOf(const BaseTreeColumnEntryData* row)
{
    return row->entryID();
}
} // namespace

// Without names there is no header. For example, a count of 3 stores three empty names, so
// columnCount() is 3 while columnNames() answers null.
HierColumnEntriesWidget::HierColumnEntriesWidget(Type type, const aip::Rect& frame,
                                                 uint16_t columnCount)
    : Widget(type, frame, std::string()), __hasHeader(false),
      __columnNames(new utils::Vector<std::string>()),
      __entries(new utils::Vector<BaseTreeColumnEntryData*>())
{
    for (uint16_t i = 0; i < columnCount; ++i)
        __columnNames->push_back(std::string());
}

HierColumnEntriesWidget::HierColumnEntriesWidget(Type type, const aip::Rect& frame,
                                                 const utils::Vector<std::string>& columnNames)
    : Widget(type, frame, std::string()), __hasHeader(true),
      __columnNames(new utils::Vector<std::string>(columnNames)),
      __entries(new utils::Vector<BaseTreeColumnEntryData*>())
{
}

HierColumnEntriesWidget::~HierColumnEntriesWidget()
{
    __destructCommon();
}

// The rows are deleted only while a user-interface record exists and its tree-column ownership
// flag is set; otherwise they are left to their holder. The vectors themselves are always freed.
void HierColumnEntriesWidget::__destructCommon()
{
    delete __columnNames;
    __columnNames = nullptr;
    Globals* globals = liveGlobals();
    if (globals != nullptr && globals->treeColumnEntriesOwned)
        deleteRows(*__entries);
    delete __entries;
    __entries = nullptr;
}

// Copies into the existing name vector and leaves the rows alone; the caller supplies the rows.
void HierColumnEntriesWidget::__copyColumns(const HierColumnEntriesWidget& other)
{
    __hasHeader = other.__hasHeader;
    *__columnNames = *other.__columnNames;
}

void HierColumnEntriesWidget::update() const
{
    // update() is const, but relinking the parents changes rows, so the const is cast away.
    const_cast<HierColumnEntriesWidget*>(this)->_setEntries();
}

bool HierColumnEntriesWidget::__verifyIndexPath(const std::vector<int32_t>& path) const
{
    return verifyIndexPath(*__entries, path);
}

bool HierColumnEntriesWidget::__verifyIDPath(const std::vector<std::string>& path) const
{
    return resolveTextPath(*__entries, path, idOf, nullptr);
}

std::vector<int32_t> HierColumnEntriesWidget::currentIndexPath() const
{
    // Subclasses reach the stored path through __storedIndexPath instead.
    return std::vector<int32_t>();
}

bool HierColumnEntriesWidget::setCurrentIndexPath(const std::vector<int32_t>& path)
{
    if (!__verifyIndexPath(path))
        return false;
    // The stored ID path is cleared so it never disagrees with the new positions.
    __currentIndexPath = path;
    __currentIDPath.clear();
    return true;
}

std::vector<std::string> HierColumnEntriesWidget::currentIDPath() const
{
    // Goes through the virtual currentIndexPath, so in a subclass the live selection feeds the
    // IDs.
    return textPath(*__entries, currentIndexPath(), idOf, false);
}

bool HierColumnEntriesWidget::setCurrentIDPath(const std::vector<std::string>& path)
{
    std::vector<int32_t> positions;
    // The positions are filled only when every level resolves.
    if (!resolveTextPath(*__entries, path, idOf, &positions))
        return false;
    __currentIndexPath.clear();
    // The call is virtual, so in the platform view it also selects the row in the outline view.
    setCurrentIndexPath(positions);
    return true;
}

bool HierColumnEntriesWidget::hasHeader() const
{
    return __hasHeader;
}

uint16_t HierColumnEntriesWidget::columnCount() const
{
    // The count is narrowed to 16 bits, the type the constructor takes.
    return uint16_t(__columnNames->size());
}

const utils::Vector<std::string>* HierColumnEntriesWidget::columnNames() const
{
    // A widget built from a column count answers null here, not its empty names.
    return __hasHeader ? __columnNames : nullptr;
}

const utils::Vector<BaseTreeColumnEntryData*>* HierColumnEntriesWidget::entries() const
{
    return __entries;
}

bool HierColumnEntriesWidget::hasEntry(const std::vector<std::string>& path) const
{
    return __verifyIDPath(path);
}

void HierColumnEntriesWidget::setEntries(const utils::Vector<BaseTreeColumnEntryData*>& rows,
                                         bool deleteOld)
{
    // The rows are replaced first and then update() runs; being virtual, it lets a subclass reload
    // its view.
    _cleanupAndCopyEntries(rows, deleteOld);
    update();
}

void HierColumnEntriesWidget::clearEntries(bool deleteOld)
{
    // Goes through the virtual setEntries, so subclass bookkeeping also runs on a clear.
    setEntries(utils::Vector<BaseTreeColumnEntryData*>(), deleteOld);
}

void HierColumnEntriesWidget::_setEntries()
{
    // Roots get a null parent; null roots and null children are skipped.
    for (BaseTreeColumnEntryData* root : *__entries)
        if (root != nullptr)
            _setEntryParents(nullptr, root);
}

// Depth-first; the recursion is as deep as the tree.
void HierColumnEntriesWidget::_setEntryParents(BaseTreeColumnEntryData* parent,
                                               BaseTreeColumnEntryData* row)
{
    if (row == nullptr)
        return;
    row->__setParent(parent);
    for (BaseTreeColumnEntryData* child : row->children)
        if (child != nullptr)
            _setEntryParents(row, child);
}

void HierColumnEntriesWidget::_cleanupAndCopyEntries(
    const utils::Vector<BaseTreeColumnEntryData*>& rows, bool deleteOld)
{
    // The replacement, and whether the old rows are deleted, are left to replaceRows under
    // deleteOld.
    replaceRows(*__entries, rows, deleteOld);
}

} // namespace pui
} // namespace orv
