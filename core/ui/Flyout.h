// The public handle of a host panel's flyout menu: popup rows (a "-" row is a separator) kept
// in an off-screen platform popup menu, attached once to a panel (Panel::setFlyoutMenu), whose
// host menu is then built from them. The selection callback reads the chosen row through
// currentIndex(), currentID() and currentEntry().
//
// Copies share one widget record (the popup menu is its platform widget, owned until the
// flyout is attached, then owned by the platform panel). Check marks asked for before
// attachment are kept by entry ID (the last one asked wins) and given to the host menu at
// attachment; afterwards they live in the host menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class Panel;
class PopupMenu;
} // namespace pui

namespace core
{

class Callback;
class Panel;
class PopupEntry;
class __IntFlyoutData;
class __IntWidgetContainer;

class Flyout
{
public:
    Flyout();
    explicit Flyout(const std::vector<PopupEntry>& rows);
    Flyout(const Flyout& other);
    virtual ~Flyout();
    virtual Flyout& operator=(const Flyout& other);
    // -1 when none.
    virtual int32_t currentIndex() const;
    virtual std::string currentID() const;
    virtual std::string currentValue() const;
    // A copy of the current row; null when none.
    virtual std::unique_ptr<PopupEntry> currentEntry() const;
    virtual bool currentUserData(void*& data) const;
    // The flyout's own rows; null without data.
    virtual std::vector<std::shared_ptr<PopupEntry>>* entries() const;
    virtual void setEntries(const std::vector<PopupEntry>& rows);
    virtual bool hasEntry(const std::string& entryID) const;
    // Refused for a row whose entry ID is present or that has no platform row.
    virtual bool pushEntry(const PopupEntry& row);
    virtual bool popEntry(PopupEntry& out);
    // After the row with the entry ID.
    virtual bool insertEntry(const std::string& afterID, const PopupEntry& row);
    virtual bool removeEntry(const std::string& entryID, PopupEntry& out);
    virtual void clearEntries();
    // The panel handle it is attached through, or null.
    virtual Panel* panel() const;
    // Runs the selection-made callback as if the user had chosen the current row.
    virtual void selectionMade();
    virtual Callback* selectionMadeCallback() const;
    virtual void setSelectionMadeCallback(const Callback& callback);
    // Attached only: the callback run just before the host opens the menu.
    virtual Callback* showingCallback() const;
    virtual void setShowingCallback(const Callback& callback);
    virtual bool entryChecked(int32_t index) const;
    virtual bool checkEntry(int32_t index, bool checked);
    virtual bool entryChecked(const std::string& entryID) const;
    virtual bool checkEntry(const std::string& entryID, bool checked);
    // Attached only: rebuilds the host menu from the rows.
    virtual void update();

    // The panel record that holds this copy: attaches (the panel owns the popup from then on)
    // and forgets the panel again when it goes.
    void __attach(Panel* panel);
    void __detach();
    pui::PopupMenu* __popup() const;
    __IntWidgetContainer* __container() const { return __data; }

private:
    void __build(const std::vector<PopupEntry>& rows);
    void __release();
    __IntFlyoutData* __flyoutData() const;
    // The platform panel when attached to a panel that still has one.
    pui::Panel* __attachedPanel() const;

    __IntWidgetContainer* __data;
};

} // namespace core
} // namespace orv
