// A combo box of the headless stand-in (NSComboBox): a text field with a list of items that
// the person opens with the button at its right end and picks one from.
//
// Rules (platform/cocoa/README.md, Combo boxes):
// - Selecting an item from code shows its text in the field and tells nobody; a pick by the
//   person selects the item, shows its text and then tells the delegate
//   (comboBoxSelectionDidChange).
// - Any change the person types into the field leaves no item selected (index -1).
// - A press in the button area (the right 20 points) opens the list: the item the driver
//   chose for this opening is picked; otherwise the list closes and nothing changes. A press
//   elsewhere edits the text as in any text field.
#pragma once

#include "platform/cocoa/TextField.h"

#include <string>
#include <vector>

namespace cocoa
{

class ComboBoxCell : public TextFieldCell
{
public:
    // The stand-in's look: the field, then a button area with a small arrow at the right.
    void drawWithFrame(NSRect frame, View* view) override;

    // Its size: it adds no member (Layout.h).
    void __layout(Layout& layout) const override;
};

class ComboBox : public TextField
{
public:
    static constexpr double buttonWidth = 20;

    explicit ComboBox(NSRect frame);
    const char* className() const override { return "NSComboBox"; }
    // As AppKit's combo boxes: y counts downwards from the top edge.
    bool isFlipped() const override { return true; }

    long numberOfItems() const { return long(__items.size()); }
    void addItemWithObjectValue(const std::string& value);
    void removeAllItems();
    // The item's text; empty outside the items.
    std::string itemObjectValueAtIndex(long index) const;
    // Shows the item's text in the field; -1, or an index outside the items, deselects.
    void selectItemAtIndex(long index);
    long indexOfSelectedItem() const { return __selected; }
    // The selected item's text; empty when none is selected.
    std::string objectValueOfSelectedItem() const;

    // The driver: the item the next opening of the list picks (-1 none).
    void chooseItemOnNextOpening(long index) { __pendingChoice = index; }
    long listOpenings() const { return __openings; }

    void mouseDown(Event* event) override;
    void textDidChange(TextView* editor) override;
    Cell* cellClass() const override;

private:
    // Texts and numbers only: nothing of anyone's besides what a text field holds.
    std::vector<std::string> __items;
    long __selected;
    long __pendingChoice;
    long __openings;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
