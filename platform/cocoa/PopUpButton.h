// A pop-up button of the headless stand-in: a button that shows the title of its selected menu
// item and opens its menu when pressed.
//
// Rules (platform/cocoa/README.md, Pop-up buttons):
// - Items are listed in order; adding an item whose title another item has already removes
//   that item first (as AppKit does), separators excepted.
// - A mouse-down opens the menu; the item the driver chose for this opening (chooseItem) is
//   selected and the action sent, when it is enabled and not a separator; with no choice the
//   menu closes and nothing changes.
#pragma once

#include "platform/cocoa/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace cocoa
{

class MenuItem : public Object
{
public:
    ~MenuItem() override;
    // Owned by the caller.
    explicit MenuItem(const std::string& title) : __title(title) {}
    // A new separator item (owned by the caller).
    static MenuItem* separatorItem();

    const std::string& title() const { return __title; }
    void setTitle(const std::string& title) { __title = title; }
    bool isEnabled() const { return __enabled; }
    void setEnabled(bool enabled) { __enabled = enabled; }
    bool isSeparatorItem() const { return __separator; }

private:
    // A title and flags: nothing of anyone's.
    std::string __title;
    bool __enabled = true;
    bool __separator = false;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class PopUpButtonCell : public ButtonCell
{
public:
    // The stand-in's look: a white face, a grey frame and a small arrow at the right.
    void drawBezelWithFrame(NSRect frame, View* view) override;
    // The title at the left of the title rectangle.
    NSRect drawTitle(const AttributedString& title, NSRect frame, View* view) override;
    NSRect titleRectForBounds(NSRect bounds) const override;

    // Its size: it adds no member (Layout.h).
    void __layout(Layout& layout) const override;
};

class PopUpButton : public Button
{
public:
    // initWithFrame:pullsDown:
    PopUpButton(NSRect frame, bool pullsDown);
    ~PopUpButton() override;

    const char* className() const override { return "NSPopUpButton"; }
    // As AppKit's buttons: y counts downwards from the top edge.
    bool isFlipped() const override { return true; }

    bool pullsDown() const { return __pullsDown; }
    bool autoenablesItems() const { return __autoenables; }
    void setAutoenablesItems(bool flag) { __autoenables = flag; }

    long numberOfItems() const;
    MenuItem* itemAtIndex(long index) const;
    long indexOfItemWithTitle(const std::string& title) const;
    void addItemWithTitle(const std::string& title);
    // Appends the item (retained, in a slot: Slot.h), e.g. a separator, whatever its title:
    // items of equal titles stand side by side. The first item that is no separator is
    // selected when nothing is. An item handed in while a refusal picks the caller is refused;
    // an item forgotten leaves the menu.
    [[gnu::noinline]] void addItem(MenuItem* item);
    void removeAllItems();
    // -1 selects nothing; an index outside the items changes nothing.
    void selectItemAtIndex(long index);
    void selectItemWithTitle(const std::string& title);
    long indexOfSelectedItem() const { return __selected; }
    std::string titleOfSelectedItem() const;

    // The selected item's title.
    std::string stringValue() const override { return titleOfSelectedItem(); }

    // The driver: the item the next opening of the menu chooses (-1 none).
    void chooseItemOnNextOpening(long index) { __pendingChoice = index; }
    long menuOpenings() const { return __openings; }

    void mouseDown(Event* event) override;
    Cell* cellClass() const override;

private:
    using ItemSlot = RetainedSlot<MenuItem>;
    // Appends the item as handed in; false when it is refused.
    bool __append(MenuItem* item, const Provenance& handedIn);
    // Drops the places that forgotten items left empty (a forgotten item leaves the menu).
    void __dropEmptyPlaces() const;

    bool __pullsDown;
    bool __autoenables;
    mutable std::vector<std::unique_ptr<ItemSlot>> __items;
    long __selected;
    long __pendingChoice;
    long __openings;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
