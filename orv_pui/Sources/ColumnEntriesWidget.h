// The base of the platform multi-column list (ColumnView): its flat rows of per-column values,
// its column names and whether it shows them as a header, lookups by entry ID, adding and
// removing rows one at a time or replacing them all, and the selection last set. The view on
// top answers the live selection of its outline view. Rows are deleted with the widget only
// while the user-interface state says that column rows are owned by their widgets.
#pragma once

#include "orv_pui/Sources/BaseColumnEntryData.h"
#include "orv_pui/Sources/Widget.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace pui
{

class ColumnEntriesWidget : public virtual Widget
{
public:
    // That many unnamed columns and no header.
    ColumnEntriesWidget(Type type, const aip::Rect& frame, uint16_t columnCount);
    // One column per name, shown as a header.
    ColumnEntriesWidget(Type type, const aip::Rect& frame,
                        const utils::Vector<std::string>& columnNames);
    ~ColumnEntriesWidget() override;

    // Re-sends the rows to the control (_setEntries).
    void update() const override;
    // Always -1 in the base.
    virtual int32_t currentIndex() const;
    // Stores an index below the number of rows; false otherwise.
    virtual bool setCurrentIndex(int32_t index);
    virtual std::string currentID() const;
    // Selects the first row with the entry ID through setCurrentIndex; false when none has it.
    virtual bool setCurrentID(const std::string& id);
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    // The names when the widget has a header, else null.
    virtual const utils::Vector<std::string>* columnNames() const;
    virtual const utils::Vector<BaseColumnEntryData*>* entries() const;
    virtual bool hasEntry(const std::string& id) const;
    virtual void setEntries(const utils::Vector<BaseColumnEntryData*>& rows, bool deleteOld);
    // Appends the row; a null row, or one whose entry ID is present already, is refused and
    // stays the caller's.
    virtual void pushEntry(BaseColumnEntryData* row);
    // The last row, now the caller's; null without rows.
    virtual BaseColumnEntryData* popEntry();
    // After the first row with the entry ID; refused (false, the row stays the caller's) for a
    // present entry ID or a missing anchor.
    virtual bool insertEntry(BaseColumnEntryData* row, const std::string& afterID);
    // The first row with the entry ID, now the caller's; null when none.
    virtual BaseColumnEntryData* removeEntry(const std::string& id);
    virtual void clearEntries(bool deleteOld);
    virtual void _setEntries();
    virtual void _cleanupAndCopyEntries(const utils::Vector<BaseColumnEntryData*>& rows,
                                        bool deleteOld);
    // The row at currentIndex(), null when there is none.
    BaseColumnEntryData* currentEntry() const;

protected:
    int32_t __storedIndex() const { return __currentIndex; }
    void __forgetStoredSelection();
    void __copyColumns(const ColumnEntriesWidget& other);

    bool __hasHeader;
    utils::Vector<std::string>* __columnNames;
    utils::Vector<BaseColumnEntryData*>* __entries;
    int32_t __currentIndex;
    std::string __currentID;

private:
    bool __setCurrentIDCommon(const std::string& id);
    void __destructCommon();
};

} // namespace pui
} // namespace orv
