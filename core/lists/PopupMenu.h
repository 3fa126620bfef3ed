// The public handle of a popup menu: a pop-up button listing PopupEntry rows (a row whose
// value is "-" shows as a separator), one of them selected. For a selection that matches no
// row it can show a blank row ("ORVBlankEntry"), which is never among entries().
//
// The rows' own platform rows are shown, a second handle on each keeps them alive; rows built
// with an empty entry ID are neither shown nor kept, so the rows and the items stand place by
// place (the blank row, when shown, stays last).
#pragma once

#include "core/lists/PopupEntry.h"
#include "core/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class BaseEntryData;
class PopupMenu;
} // namespace pui

namespace core
{

class Callback;
class Font;
class __IntPopupData;

class PopupMenu : public Widget
{
public:
    PopupMenu();
    PopupMenu(const PopupMenu& other);
    PopupMenu(const Point& origin, double width);
    PopupMenu(const Point& origin, double width, const std::vector<PopupEntry>& rows,
              int32_t index);
    // The first row with the entry ID selected.
    PopupMenu(const Point& origin, double width, const std::vector<PopupEntry>& rows,
              const std::string& entryID);
    ~PopupMenu() override;

    // A popup of the host's fonts: one row per font name (the first font of a name wins),
    // entry ID and value the name, user data a Font of its own (const Font*) that the popup
    // owns until its last handle goes; the row of the font's name selected, none when no font
    // bears it. Fonts without a name get no row.
    static PopupMenu FontMenu(const Point& origin, double width, const Font& font);

    PopupMenu* clone() const override;
    // A new popup with copies of the rows (no user data, but a font menu's own fonts) and a
    // clone of the callback.
    PopupMenu* duplicate() const override;
    // Re-sends the rows and selects the same entry ID again.
    void update() override;
    using Widget::operator=;
    virtual PopupMenu& operator=(const PopupMenu& other);
    // Shows and selects the blank row; deselectUnknownEntry removes it and selects row 0.
    virtual void selectUnknownEntry();
    virtual void deselectUnknownEntry();
    virtual int32_t currentIndex() const;
    virtual bool setCurrentIndex(int32_t index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(const std::string& entryID);
    virtual std::string currentValue() const;
    virtual bool setCurrentValue(const std::string& value);
    // Null for the blank row.
    virtual std::unique_ptr<PopupEntry> currentEntry() const;
    virtual bool currentUserData(void*& data) const;
    // The rows (empty for an unbound handle).
    virtual const std::vector<std::shared_ptr<PopupEntry>>& entries() const;
    virtual void setEntries(const std::vector<PopupEntry>& rows);
    virtual bool hasEntry(const std::string& entryID) const;
    // Each change of the rows rebuilds the items: nothing is selected from code afterwards.
    virtual bool pushEntry(const PopupEntry& row);
    virtual bool popEntry(PopupEntry& out);
    virtual bool insertEntry(const std::string& afterID, const PopupEntry& row);
    virtual bool removeEntry(const std::string& entryID, PopupEntry& out);
    virtual void clearEntries();
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);

    __IntPopupData* __popupData() const;

private:
    void __make(pui::PopupMenu* popup, const std::vector<PopupEntry>& rows);
    pui::PopupMenu* __popup() const;
    void __releaseData();
    // The blank row when the platform popup shows it, or null.
    pui::BaseEntryData* __ownRow() const;
    // Sends the public rows, the popup's own blank row (found before the rows changed) kept last.
    void __send(pui::BaseEntryData* own);
};

} // namespace core
} // namespace orv
