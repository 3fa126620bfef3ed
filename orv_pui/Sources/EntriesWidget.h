// The flat-row base of the row-based platform widgets (popup menu, combo box): the list of
// row pointers, lookups by entry ID, adding and removing rows, and the selection last set. The
// widgets on top put the rows on screen (_setEntries) and answer the live selection of their
// control. Rows are deleted with the widget only while the user-interface state says that
// flat rows are owned by their widgets.
#pragma once

#include "orv_pui/Sources/BaseEntryData.h"
#include "orv_pui/Sources/Widget.h"
#include "utils/Vector.h"

#include <string>

namespace orv
{
namespace pui
{

class EntriesWidget : public virtual Widget
{
public:
    EntriesWidget(Type type, const aip::Rect& frame, const std::string& text);
    ~EntriesWidget() override;

    // Re-sends the rows to the control (_setEntries).
    void update() const override;
    // Always -1 in the base.
    virtual int32_t currentIndex() const;
    // Stores an index below the number of rows; false otherwise.
    virtual bool setCurrentIndex(int32_t index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(const std::string& id);
    virtual std::string currentValue() const;
    virtual bool setCurrentValue(const std::string& value);
    // The widget's own list (read-only).
    virtual const utils::Vector<BaseEntryData*>* entries() const;
    virtual bool hasEntry(const std::string& id) const;
    virtual void setEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld);
    // Appends the row; a null row, or one whose entry ID is present already, is refused and
    // stays the caller's.
    virtual void pushEntry(BaseEntryData* row);
    // The last row, now the caller's; null without rows.
    virtual BaseEntryData* popEntry();
    // After the first row with the entry ID; refused (false, the row stays the caller's) for a
    // present entry ID or a missing anchor.
    virtual bool insertEntry(BaseEntryData* row, const std::string& afterID);
    // The first row with the entry ID, now the caller's; null when none.
    virtual BaseEntryData* removeEntry(const std::string& id);
    virtual void clearEntries(bool deleteOld);
    virtual void _setEntries();
    virtual void _cleanupAndCopyEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld);

protected:
    int32_t __storedIndex() const { return __currentIndex; }
    const std::string& __storedID() const { return __currentID; }
    const std::string& __storedValue() const { return __currentValue; }

    utils::Vector<BaseEntryData*>* __entries;
    int32_t __currentIndex;
    std::string __currentID;
    std::string __currentValue;

private:
    bool __setCurrentIDCommon(const std::string& id);
    bool __setCurrentValueCommon(const std::string& value);
    void __destructCommon();
};

} // namespace pui
} // namespace orv
