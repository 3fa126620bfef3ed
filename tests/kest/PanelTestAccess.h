// What the panel's tests reach inside the panel: its widgets, and the Cocoa outline views of its
// list and of the dialog's layer list, on which a person clicks rows and cells.
#pragma once

#include "kest/Panel.h"
#include "orv_pui/Sources/ColumnView.h"
#include "orv_pui/Sources/HierColumnView.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"
#include "platform/cocoa/OutlineView.h"

#include <string>

namespace orv
{
namespace kest
{

class PanelTestAccess
{
public:
    explicit PanelTestAccess(Panel* panel) : p(panel) {}
    core::Panel& panel() { return p->__panel; }
    core::HierarchicalColumnView& list() { return p->__groupList; }
    core::Label& countLabel() { return p->__countLabel; }
    core::Label& newButton() { return p->__newButton; }
    core::Label& editButton() { return p->__editButton; }
    core::Label& deleteButton() { return p->__deleteButton; }
    core::ModalDialog& dialog() { return p->__lgDialog; }
    core::Label& nameLabel() { return p->__lgDialogNameLabel; }
    core::TextField& nameField() { return p->__lgDialogNameField; }
    core::ColumnView& layerList() { return p->__lgDialogLayerList; }
    core::Button& okButton() { return p->__lgDialogOKButton; }
    core::Button& cancelButton() { return p->__lgDialogCancelButton; }
    // What the label under the list says for this many listed groups.
    void showGroupCount(size_t groups) { p->__showGroupCount(groups); }

    cocoa::OutlineView* listOutline()
    {
        return dynamic_cast<pui::HierColumnView*>(core::__accessImpl(list()))->outlineView();
    }
    cocoa::OutlineView* layerListOutline()
    {
        return dynamic_cast<pui::ColumnView*>(core::__accessImpl(layerList()))->outlineView();
    }
    // The visible row of the list whose entry ID is the given one; -1 when none shows it.
    long rowOf(const std::string& id)
    {
        cocoa::OutlineView* outline = listOutline();
        for (long row = 0; row < outline->numberOfRows(); ++row)
            if (static_cast<k9m33mCocoaTreeColumnEntryData*>(outline->itemAtRow(row))
                    ->entry()
                    ->entryID() == id)
                return row;
        return -1;
    }

private:
    Panel* p;
};

} // namespace kest
} // namespace orv
