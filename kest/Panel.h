// Kestrin's one panel: the current document's layer groups with their layers, each row showing
// whether it is visible, locked and printed, a flyout that acts on all groups or on all but the
// selected one, and buttons that create, edit and delete groups through the layer-group dialog
// the panel owns. One instance per process, reached through instance(); everything runs on the
// host's main thread.
#pragma once

#include "core/controls/Button.h"
#include "core/controls/Label.h"
#include "core/controls/TextField.h"
#include "core/dispatch/Notifier.h"
#include "core/document/CurrentDocument.h"
#include "core/lists/ColumnView.h"
#include "core/lists/HierarchicalColumnView.h"
#include "core/lists/PopupEntry.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/Panel.h"
#include "kest/LayerGroupStore.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
class ColumnEntry;
class Dispatcher;
class Layer;
} // namespace core

namespace kest
{

// Flyout entry IDs, in the order the flyout shows them.
extern const std::string __ksFlyoutAllShowKey;
extern const std::string __ksFlyoutAllHideKey;
extern const std::string __ksFlyoutAllLockKey;
extern const std::string __ksFlyoutAllUnlockKey;
extern const std::string __ksFlyoutAllPrintOnKey;
extern const std::string __ksFlyoutAllPrintOffKey;
extern const std::string __ksFlyoutSeparatorKey;
extern const std::string __ksFlyoutOthersShowKey;
extern const std::string __ksFlyoutOthersHideKey;
extern const std::string __ksFlyoutOthersLockKey;
extern const std::string __ksFlyoutOthersUnlockKey;
extern const std::string __ksFlyoutOthersPrintOnKey;
extern const std::string __ksFlyoutOthersPrintOffKey;

// The member of the shell's metrics file that holds the panel's usage counters ("Kestrin").
extern const char* const __metricsPanelKey;

// Row ID prefixes; the stored group or member index follows in decimal.
extern const std::string __ksListLayerGroupEntryPrefix;
extern const std::string __ksListLayerEntryPrefix;
extern const std::string __ksDialogLayerEntryPrefix;

class LayerGroup;
class Metrics;
class MetricsSender;

class Panel : public LayerGroupStore
{
public:
    // One row of the dialog's layer list: the list row and the top-level layer it offers.
    class __LGDialogRow
    {
    public:
        __LGDialogRow();
        virtual ~__LGDialogRow();

        core::ColumnEntry* entry;
        core::Layer* layer;

    private:
        __LGDialogRow(const __LGDialogRow&) = delete;
        __LGDialogRow& operator=(const __LGDialogRow&) = delete;
    };

    // Makes the singleton on the first call and subscribes it, through the dispatcher, to the
    // document and layer notifications that rebuild its list (no dispatcher: no
    // subscriptions). The panel keeps its usage counters in the shell plug-in's metrics file,
    // adding the counters the file lacks and saving it at once; without a shell plug-in it
    // counts nothing. Later calls return the same panel.
    static Panel* create(core::Dispatcher* dispatcher);
    static Panel* instance();
    static void destroy();

    ~Panel() override;

    // Builds the host panel, its flyout and widgets, and the layer-group dialog.
    void populate();

    // Lists the current document's groups that have a member left, each with its layers, and
    // counts them under the list; keeps the column widths and the expanded groups, and the
    // selection while the document stays the same. Never writes the document.
    void updateLayerGroupList();

    bool visible() const;
    void show();
    void hide();

    // Run by the shell's usage-data timer while the person consents: once a metrics session
    // runs and one counter has reached 100, sends every counter above 0 as one usage event.
    // The counts sent leave the counters only when the server has accepted them.
    void checkSendMetrics() const;

private:
    explicit Panel(core::Dispatcher* dispatcher);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void __populateDialog();
    void __updateFlyoutEntries();
    void __enableDisableButtons();
    void __prepareLGDialog();
    // Counts the listed groups under the list, in the label's singular or plural text.
    void __showGroupCount(size_t groups);
    // Widens the count label to its text, within the room left of the buttons under the list.
    void __fitCountLabel();

    // The stored group the list's selection leads to, with its index and, for a layer row, the
    // member's entry index (-1 for a group row); null when the selection leads to none.
    std::unique_ptr<LayerGroup> __selectedGroup(uint32_t& groupIndex, int64_t& memberIndex) const;

    // What one row of the list shows: the stored index of its group or member, the name as
    // stored, and the state values of its three icon columns (a group's: -1 mixed, 1 all, 0
    // none; a layer's: 1 or 0).
    struct __ShownRow
    {
        uint32_t index = 0;
        std::string name;
        int states[3] = {0, 0, 0};
        bool operator==(const __ShownRow& other) const;
    };
    // A listed group's row and its members' rows, in list order. named: the members' names
    // were read with their states (a collapsed group's are read when it is expanded).
    struct __ShownGroup
    {
        __ShownRow row;
        std::vector<__ShownRow> members;
        bool named = true;
    };

    void __docChangedCB();
    void __layersChangedCB();
    void __showCB();
    // Reads what the list shows of the current document's groups: every group with a member
    // left, in stored order, each with those members; the members' names only of the groups
    // whose stored indexes are in named (null: of every group).
    void __readShownGroups(std::vector<__ShownGroup>& groups,
                           const std::set<uint32_t>* named = nullptr) const;
    // Makes the list anew from what was read of the current document (readable: it has a
    // dictionary and groups holds its groups, which the panel then keeps as what the rows
    // show), keeping the widths, the expanded groups, and the selection and scroll within one
    // document.
    void __showGroups(core::CurrentDocument* document, bool readable,
                      std::vector<__ShownGroup>& groups);
    // Takes what the current document's groups show now into the list: into the rows where
    // they changed, while the rows still stand for the same groups and members of the same
    // document; by a rebuild otherwise. What the list shows ends as a rebuild would make it;
    // the names of a collapsed group's members, which no one sees, are read when the group is
    // expanded (__groupExpandedCB).
    void __refreshLayerGroupList();
    void __groupExpandedCB();
    // Writes the cells of a shown row of the group (a member's, or the group's own) from what
    // was read, and notes the row to be shown anew.
    static void __writeRow(const core::TreeColumnEntry* row, uint32_t group,
                           const __ShownRow& cells, bool member,
                           std::vector<core::TreeColumnEntry>& changed);
    void __resizeCB();
    void __groupSelectionCB();
    void __flyoutCB();
    void __groupIconClickCB();
    void __deleteLayerGroupCB();
    void __editLayerGroupCB();
    void __newLayerGroupCB();
    void __lgDialogLayerListImageCB();
    void __lgDialogOKCB();
    void __lgDialogCancelCB();

    // Adds one to a counter and saves the metrics file.
    void __raiseCounter(int (Metrics::*count)() const, void (Metrics::*setCount)(int));

    static Panel* __instance;

    std::unique_ptr<Metrics> __metrics;
    std::unique_ptr<MetricsSender> __metricsSender;

    core::Dispatcher* __dispatcher;
    std::vector<core::Notifier> __notifiers;

    std::unique_ptr<LayerGroup> __editedGroup;
    int32_t __editedGroupIndex;
    AIDocumentHandle __lastDocHandle;
    // A notification came while the panel was hidden: the list is rebuilt when it shows.
    bool __rebuildWhenShown;
    // What the rows show, once a rebuild has read __lastDocHandle's groups (__shownRead);
    // __reading is the next reading, kept so that its room serves again.
    std::vector<__ShownGroup> __shown;
    std::vector<__ShownGroup> __reading;
    bool __shownRead;

    core::Panel __panel;
    core::PopupEntry __flyoutAllShow;
    core::PopupEntry __flyoutAllHide;
    core::PopupEntry __flyoutAllLock;
    core::PopupEntry __flyoutAllUnlock;
    core::PopupEntry __flyoutAllPrintOn;
    core::PopupEntry __flyoutAllPrintOff;
    core::PopupEntry __flyoutOthersShow;
    core::PopupEntry __flyoutOthersHide;
    core::PopupEntry __flyoutOthersLock;
    core::PopupEntry __flyoutOthersUnlock;
    core::PopupEntry __flyoutOthersPrintOn;
    core::PopupEntry __flyoutOthersPrintOff;
    core::HierarchicalColumnView __groupList;
    core::Label __countLabel;
    core::Label __editButton;
    core::Label __newButton;
    core::Label __deleteButton;

    core::ModalDialog __lgDialog;
    core::Label __lgDialogNameLabel;
    core::TextField __lgDialogNameField;
    core::ColumnView __lgDialogLayerList;
    core::Button __lgDialogOKButton;
    core::Button __lgDialogCancelButton;
    std::vector<std::unique_ptr<__LGDialogRow>> __lgDialogRows;

    friend class PanelTestAccess;
};

} // namespace kest
} // namespace orv
