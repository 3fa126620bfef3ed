// Kestrin's layer-groups panel: construction, layout of the panel and of its dialog, resizing.
#include "kest/Panel.h"

#include "common/shell/Plugin.h"
#include "common/shell/Widgets.h"
#include "common/strings/SharedStrings.h"
#include "core/dispatch/Dispatcher.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/Layer.h"
#include "core/lists/ColumnEntry.h"
#include "core/lists/TreeColumnEntry.h"
#include "core/messages/NotifierType.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Localizer.h"
#include "core/ui/Alerts.h"
#include "core/ui/Flyout.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "core/values/Strings.h"
#include "kest/LayerGroup.h"
#include "kest/Metrics.h"
#include "kest/MetricsSender.h"
#include "kest/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

namespace orv
{
namespace kest
{

// The flyout's entry IDs. __flyoutCB matches the chosen ID against them to pick an action, so each
// one must stay distinct.
const std::string __ksFlyoutAllShowKey = "ORV_QWTM_KS_FO_ALL_SHOW";
const std::string __ksFlyoutAllHideKey = "ORV_QWTM_KS_FO_ALL_HIDE";
const std::string __ksFlyoutAllLockKey = "ORV_QWTM_KS_FO_ALL_LOCK";
const std::string __ksFlyoutAllUnlockKey = "ORV_QWTM_KS_FO_ALL_UNLOCK";
const std::string __ksFlyoutAllPrintOnKey = "ORV_QWTM_KS_FO_ALL_PRINTON";
const std::string __ksFlyoutAllPrintOffKey = "ORV_QWTM_KS_FO_ALL_PRINTOFF";
const std::string __ksFlyoutSeparatorKey = "ORV_QWTM_KS_FO_SEP1";
const std::string __ksFlyoutOthersShowKey = "ORV_QWTM_KS_FO_OTHERS_SHOW";
const std::string __ksFlyoutOthersHideKey = "ORV_QWTM_KS_FO_OTHERS_HIDE";
const std::string __ksFlyoutOthersLockKey = "ORV_QWTM_KS_FO_OTHERS_LOCK";
const std::string __ksFlyoutOthersUnlockKey = "ORV_QWTM_KS_FO_OTHERS_UNLOCK";
const std::string __ksFlyoutOthersPrintOnKey = "ORV_QWTM_KS_FO_OTHERS_PRINTON";
const std::string __ksFlyoutOthersPrintOffKey = "ORV_QWTM_KS_FO_OTHERS_PRINTOFF";

// The member of the shell's metrics file that holds the panel's counters. The constructor adds it
// if it is missing.
const char* const __metricsPanelKey = "Kestrin";

// Row ID prefixes. __selectedGroup parses the digits after them back into indexes, and
// __groupIconClickCB tells a group row from a layer row by the group prefix. Neither list prefix
// may become a prefix of the other.
const std::string __ksListLayerGroupEntryPrefix = "ORV_QWTM_KS_LAYERGROUP_";
const std::string __ksListLayerEntryPrefix = "ORV_QWTM_KS_LAYER_";
const std::string __ksDialogLayerEntryPrefix = "ORV_QWTM_KS_LG_ROW_";

namespace
{

constexpr double kPanelWidth = 280;
constexpr double kPanelHeight = 170;
// The list's height is the panel height less these two bands. At the default height of 170 that is
// 170 - 24 - 32 = 114.
constexpr double kListTop = 24;
constexpr double kListBottomBand = 32;
constexpr double kButtonWidth = 28;
constexpr double kButtonHeight = 24;
// The count label's width, which it keeps while its text fits; a longer text (a count in
// Japanese, a large count) takes the room up to the buttons.
constexpr double kCountLabelWidth = 100;
constexpr double kCountLabelGap = 4;
// The list's columns beside the name column, and the room the name column leaves at the list's
// right edge (border and scroller): a resize gives the name column the rest of the list.
constexpr double kIconColumnsWidth = 2 + 20 + 20 + 20;
// At the default width the name column gets 280 - 8 - 62 - 16 = 194, which is the width populate
// sets. This is also the narrowest width a resize gives it.
constexpr double kNameColumnMargin = 16;

constexpr double kDialogWidth = 300;
constexpr double kDialogHeight = 400;
constexpr double kDialogButtonWidth = 80;

// The columns are a spacer, the visibility, lock and print icons, and the name. User data follows
// the same order, so data[1..3] hold the states and data[4] holds the index word.
constexpr size_t kListColumns = 5;

// A layer row's index word holds the group index above the member index, each 32 bits wide, so
// that no index aliases another however many groups or members there are.
static_assert(sizeof(void*) >= 8, "the index word needs 64-bit row data");
// For example, group 3 with member 7 packs to 0x0000000300000007. Shifting right by 32 gives 3,
// and masking gives 7.
constexpr unsigned kMemberBits = 32;
constexpr uint64_t kMemberMask = 0xFFFFFFFFu;

void* indexData(uint64_t group, uint64_t member)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>((group << kMemberBits) | member));
}

// The state value -1, 0 or 1 is stored as a pointer, so a click can read back what the row shows.
void* stateData(intptr_t state)
{
    return reinterpret_cast<void*>(state);
}

core::ImageIDs blankIcon()
{
    return core::ImageIDs(10005, 10005, 10006, 10005, 10005, 10006);
}

// The on and mixed icons of the visibility, lock and print columns.
const struct
{
    core::ImageIDs on;
    core::ImageIDs mixed;
} kStateIcons[3] = {
    {core::ImageIDs(10015, 10015, 10016, 10011, 10011, 10012),
     core::ImageIDs(10017, 10017, 10018, 10013, 10013, 10014)},
    {core::ImageIDs(10023, 10023, 10024, 10019, 10019, 10020),
     core::ImageIDs(10025, 10025, 10026, 10021, 10021, 10022)},
    {core::ImageIDs(10035, 10035, 10036, 10031, 10031, 10032),
     core::ImageIDs(10037, 10037, 10038, 10033, 10033, 10034)},
};

// How many of a group's layers have a state and how many lack it.
struct StateCount
{
    unsigned with = 0;
    unsigned without = 0;
    // A layer that has the state counts toward with, and one that lacks it counts toward without.
    void add(bool state) { ++(state ? with : without); }
    // -1 mixed, 1 all, 0 none.
    int state() const { return with > 0 ? (without > 0 ? -1 : 1) : 0; }
};

using common::widgets::checkboxOffImageIDs;
using common::widgets::checkboxOnImageIDs;

// A dialog row is ticked when its checkbox shows the on images; the tick lives only there.
bool ticked(const core::ColumnEntry& row)
{
    // Column 1 holds the checkbox. Only the first and last of its six image IDs are compared with
    // the on set.
    const std::vector<core::EntryValue> values = row.values();
    if (values.size() < 2)
        return false;
    const core::ImageIDs ids = values[1].imageIDs();
    const core::ImageIDs on = checkboxOnImageIDs();
    return ids.ids[0] == on.ids[0] && ids.ids[5] == on.ids[5];
}

// The decimal index that follows the prefix of a row ID.
bool indexAfter(const std::string& id, const std::string& prefix, uint64_t& index)
{
    // The prefix must be followed by 1 to 10 decimal digits and nothing else. Ten digits always
    // fit in 64 bits, so strtoull cannot overflow. For example, "ORV_QWTM_KS_LAYER_12" with the
    // layer prefix gives 12.
    if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string digits = id.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 10)
        return false;
    index = std::strtoull(digits.c_str(), nullptr, 10);
    return true;
}

core::CurrentDocument* currentDocument()
{
    core::Illustrator* host = core::Illustrator::instance();
    return host != nullptr ? host->currentDocument() : nullptr;
}

std::string localText(const char* key)
{
    // Without a localizer every text reads empty.
    core::Localizer* localizer = core::Localizer::instance();
    return localizer != nullptr ? localizer->getLocalString(key) : std::string();
}

// A row's entry ID: the prefix of its kind and its index, made in one allocation.
std::string entryIDOf(const std::string& prefix, uint64_t index)
{
    const std::string digits = std::to_string(index);
    std::string id;
    id.reserve(prefix.size() + digits.size());
    id += prefix;
    id += digits;
    return id;
}

// A layer or a group as the lists show it: a name of nothing but blanks would leave its row
// blank, as if nothing were there, so it shows as "(no name)" instead.
std::string shownName(const std::string& name)
{
    // Trimming is only used for the test; a name with visible characters is shown as stored,
    // blanks included.
    return core::strings::trim(name).empty() ? localText(ksUnnamedStrKey) : name;
}

// The cells of a row: its three state icons (a state value of -1 shows the mixed icon, 1 the
// state's icon, 0 the blank one), its name, and in the user data the state values and the
// group and member indexes (a group row's member index is 0).
void rowCells(const int (&states)[3], const std::string& name, uint64_t group, uint64_t member,
              std::vector<core::EntryValue>& values, std::vector<void*>& data)
{
    // values and data are reused across calls. assign empties them down to the spacer cell, so
    // nothing is left over from the previous row.
    values.reserve(kListColumns);
    data.reserve(kListColumns);
    values.assign(1, core::EntryValue(""));
    data.assign(1, nullptr);
    for (int column = 0; column < 3; ++column)
    {
        const int state = states[column];
        values.emplace_back(state < 0    ? kStateIcons[column].mixed
                            : state == 1 ? kStateIcons[column].on
                                         : blankIcon());
        data.push_back(stateData(state));
    }
    values.emplace_back(shownName(name));
    data.push_back(indexData(group, member));
}

bool saveMetricsFile()
{
    // Returns false when there is no shell or the save fails. Callers ignore the result.
    common::Plugin* shell = common::Plugin::baseInstance();
    return shell != nullptr && shell->saveMetrics();
}

core::Label imageButton(const core::Rect& frame, int16_t light, int16_t dark,
                        const char* tooltipKey)
{
    // Each button starts disabled; __enableDisableButtons turns them on once a document or
    // selection allows it.
    core::Label button(frame, core::ImageWithRolloverIDs(light, 0, dark, 0));
    button.setEnabled(false);
    button.setBackgroundRollover(true);
    button.setTooltip(localText(tooltipKey));
    return button;
}

} // namespace

Panel* Panel::__instance = nullptr;

// The row owns both pointers and deletes them in its destructor, so each row must own its own
// entry and layer.
Panel::__LGDialogRow::__LGDialogRow() : entry(nullptr), layer(nullptr) {}

Panel::__LGDialogRow::~__LGDialogRow()
{
    delete layer;
    delete entry;
}

// Only the first call builds the panel; later calls return it unchanged and ignore their
// dispatcher.
Panel* Panel::create(core::Dispatcher* dispatcher)
{
    if (__instance == nullptr)
        __instance = new Panel(dispatcher);
    return __instance;
}

Panel* Panel::instance()
{
    return __instance;
}

void Panel::destroy()
{
    delete __instance;
    __instance = nullptr;
}

// The sender saves the metrics file after an accepted send. __metrics stays null when there is no
// shell, in which case nothing is counted or sent.
Panel::Panel(core::Dispatcher* dispatcher)
    : __metricsSender(new MetricsSender(saveMetricsFile)), __dispatcher(dispatcher),
      __editedGroupIndex(-1), __lastDocHandle(nullptr), __rebuildWhenShown(false),
      __shownRead(false)
{
    if (common::Plugin* shell = common::Plugin::baseInstance())
    {
        core::DictionaryPref file = shell->metrics();
        core::DictionaryPref counters;
        // A member of another kind under the key is left alone: the panel then counts nothing.
        if (file.getOrCreateDictMember(__metricsPanelKey, nullptr, counters))
        {
            __metrics.reset(new Metrics(counters));
            // The save writes any counters the view has just added at 0.
            shell->saveMetrics();
        }
    }

    // Without a dispatcher the panel subscribes to nothing, and the destructor unregisters
    // nothing.
    if (__dispatcher == nullptr)
        return;
    // Document changes also refresh the flyout and the buttons, because the set of groups may
    // differ. Layer changes refresh only the list.
    const struct
    {
        core::NotifierType type;
        void (Panel::*callback)();
    } subscriptions[] = {
        {core::DocumentChangedNotifierType, &Panel::__docChangedCB},
        {core::DocumentClosedNotifierType, &Panel::__docChangedCB},
        {core::CurrentLayerNotifierType, &Panel::__layersChangedCB},
        {core::LayerSetNotifierType, &Panel::__layersChangedCB},
        {core::LayerOptionsNotifierType, &Panel::__layersChangedCB},
    };
    for (const auto& subscription : subscriptions)
    {
        // Each notifier is kept so that the destructor unregisters the same objects it registered.
        __notifiers.emplace_back(subscription.type,
                                 core::__Callback<Panel>(this, subscription.callback));
        __dispatcher->registerNotifier(__notifiers.back());
    }
}

Panel::~Panel()
{
    // The subscriptions end with the panel: a notification must never reach a destroyed one.
    if (__dispatcher != nullptr)
        for (const core::Notifier& notifier : __notifiers)
            __dispatcher->unregisterNotifier(notifier);
    __panel.destroy();
    __lgDialog.destroy();
    __lgDialogRows.clear();
}

// Builds the panel's widgets and then the dialog. The callbacks assume this has run.
void Panel::populate()
{
    const double w = kPanelWidth;
    const double h = kPanelHeight;
    __panel = core::Panel(localText(ksPanelNameStrKey), core::Size(w, h), true, true,
                          core::ImageIDs(10003, 10001));
    __panel.setResizeCallback(core::__Callback<Panel>(this, &Panel::__resizeCB));
    __panel.setShowCallback(core::__Callback<Panel>(this, &Panel::__showCB));

    // member points at the field that __updateFlyoutEntries later enables or disables. The
    // separator has no field and is always made disabled.
    const struct
    {
        core::PopupEntry* member;
        const std::string* id;
        const char* textKey;
    } flyoutRows[] = {
        {&__flyoutAllShow, &__ksFlyoutAllShowKey, ksPanelFlyoutAllShowStrKey},
        {&__flyoutAllHide, &__ksFlyoutAllHideKey, ksPanelFlyoutAllHideStrKey},
        {&__flyoutAllLock, &__ksFlyoutAllLockKey, ksPanelFlyoutAllLockStrKey},
        {&__flyoutAllUnlock, &__ksFlyoutAllUnlockKey, ksPanelFlyoutAllUnlockStrKey},
        {&__flyoutAllPrintOn, &__ksFlyoutAllPrintOnKey, ksPanelFlyoutAllPrintOnStrKey},
        {&__flyoutAllPrintOff, &__ksFlyoutAllPrintOffKey, ksPanelFlyoutAllPrintOffStrKey},
        {nullptr, &__ksFlyoutSeparatorKey, nullptr},
        {&__flyoutOthersShow, &__ksFlyoutOthersShowKey, ksPanelFlyoutOthersShowStrKey},
        {&__flyoutOthersHide, &__ksFlyoutOthersHideKey, ksPanelFlyoutOthersHideStrKey},
        {&__flyoutOthersLock, &__ksFlyoutOthersLockKey, ksPanelFlyoutOthersLockStrKey},
        {&__flyoutOthersUnlock, &__ksFlyoutOthersUnlockKey, ksPanelFlyoutOthersUnlockStrKey},
        {&__flyoutOthersPrintOn, &__ksFlyoutOthersPrintOnKey, ksPanelFlyoutOthersPrintOnStrKey},
        {&__flyoutOthersPrintOff, &__ksFlyoutOthersPrintOffKey, ksPanelFlyoutOthersPrintOffStrKey},
    };
    std::vector<core::PopupEntry> rows;
    for (const auto& row : flyoutRows)
    {
        if (row.member == nullptr)
        {
            rows.emplace_back(*row.id, core::ListEntry::separatorValue, nullptr, true);
            continue;
        }
        *row.member = core::PopupEntry(*row.id, localText(row.textKey), nullptr, false);
        rows.push_back(*row.member);
    }
    core::Flyout flyout(rows);
    flyout.setSelectionMadeCallback(core::__Callback<Panel>(this, &Panel::__flyoutCB));
    __panel.setFlyoutMenu(flyout);

    core::Label instructions(core::Point(4, 4), localText(ksPanelInstructionsStrKey),
                             core::WindowTypePanel);
    instructions.setItalic(true);
    __panel.addWidget(instructions);

    // The widths 2 + 20 + 20 + 20 + 194 = 256 leave 16 of the list's 272 for border and scroller.
    // Column 4, the name, carries the tree outline.
    __groupList = core::HierarchicalColumnView(
        core::Rect(4, kListTop, w - 8, h - kListTop - kListBottomBand), 5);
    __groupList.setColumnWidths({2, 20, 20, 20, 194});
    __groupList.setOutlineColumnIndex(4);
    __groupList.setValueChangedCallback(core::__Callback<Panel>(this, &Panel::__groupSelectionCB));
    __groupList.setExpansionCallback(core::__Callback<Panel>(this, &Panel::__groupExpandedCB));
    __groupList.setCellClickCallback(core::__Callback<Panel>(this, &Panel::__groupIconClickCB));
    __panel.addWidget(__groupList);

    const core::Rect list = __groupList.frame();
    __countLabel =
        core::Label(core::Point(4, list.origin.y + list.size.height + 6), "", kCountLabelWidth);
    __panel.addWidget(__countLabel);

    // The buttons are laid out from the right: delete, edit, new, each 1 apart. At 280 × 170 they
    // sit at x 232, 203 and 174, with top 140.
    const double buttonTop = h - 6 - kButtonHeight;
    const double deleteLeft = w - 4 - kButtonWidth - 16;
    const double editLeft = deleteLeft - kButtonWidth - 1;
    const double newLeft = editLeft - kButtonWidth - 1;
    __deleteButton = imageButton(core::Rect(deleteLeft, buttonTop, kButtonWidth, kButtonHeight),
                                 10041, 10039, ksClickToDeleteLayerGroupTooltipKey);
    __deleteButton.setClickCallback(core::__Callback<Panel>(this, &Panel::__deleteLayerGroupCB));
    __panel.addWidget(__deleteButton);
    __editButton = imageButton(core::Rect(editLeft, buttonTop, kButtonWidth, kButtonHeight), 10009,
                               10007, ksClickToEditLayerGroupTooltipKey);
    __editButton.setClickCallback(core::__Callback<Panel>(this, &Panel::__editLayerGroupCB));
    __panel.addWidget(__editButton);
    __newButton = imageButton(core::Rect(newLeft, buttonTop, kButtonWidth, kButtonHeight), 10029,
                              10027, ksClickToCreateLayerGroupTooltipKey);
    __newButton.setClickCallback(core::__Callback<Panel>(this, &Panel::__newLayerGroupCB));
    __panel.addWidget(__newButton);

    __populateDialog();
}

// The dialog's layer list has a spacer, a checkbox and a name column, with widths locked. The name
// row is placed above the OK button.
void Panel::__populateDialog()
{
    const double w = kDialogWidth;
    const double h = kDialogHeight;
    __lgDialog = core::ModalDialog(localText(ksLayerGroupDialogTitleNewStrKey), core::Size(w, h));

    core::Label instructions(core::Point(10, 8), localText(ksLayerGroupInstructionsLabelStrKey),
                             core::WindowTypeModalDialog);
    __lgDialog.addWidget(instructions);

    const core::Rect instructionsFrame = instructions.frame();
    __lgDialogLayerList = core::ColumnView(
        core::Rect(10, instructionsFrame.origin.y + instructionsFrame.size.height + 5, w - 20, 300),
        3);
    __lgDialogLayerList.setColumnWidths({3, 24, 250});
    __lgDialogLayerList.setColumnWidthsLocked(true);
    __lgDialogLayerList.setCellClickCallback(
        core::__Callback<Panel>(this, &Panel::__lgDialogLayerListImageCB));
    __lgDialog.addWidget(__lgDialogLayerList);

    // At a width of 300 this puts OK at x = 300 - 12 - 80 = 208. Cancel goes 12 further left, at
    // 116 when OK is 80 wide.
    __lgDialogOKButton = core::Button(core::Point(w - 12 - kDialogButtonWidth, h - 28),
                                      localText(common::generalOkayStrKey), kDialogButtonWidth);
    __lgDialogOKButton.setStyle(core::Button::DefaultStyle);
    __lgDialogOKButton.setClickCallback(core::__Callback<Panel>(this, &Panel::__lgDialogOKCB));
    __lgDialog.addWidget(__lgDialogOKButton);

    const core::Rect ok = __lgDialogOKButton.frame();
    __lgDialogCancelButton =
        core::Button(core::Point(w - 12 - ok.size.width - 12 - kDialogButtonWidth, h - 28),
                     localText(common::generalCancelStrKey), kDialogButtonWidth);
    __lgDialogCancelButton.setStyle(core::Button::CancelStyle);
    __lgDialogCancelButton.setClickCallback(
        core::__Callback<Panel>(this, &Panel::__lgDialogCancelCB));
    __lgDialog.addWidget(__lgDialogCancelButton);

    __lgDialogNameLabel =
        core::Label(core::Point(10, ok.origin.y - 30), localText(ksLayerGroupNameFieldLabelStrKey),
                    core::WindowTypeModalDialog);
    __lgDialog.addWidget(__lgDialogNameLabel);

    const core::Rect nameLabel = __lgDialogNameLabel.frame();
    __lgDialogNameField = core::TextField(
        core::Point(nameLabel.origin.x + nameLabel.size.width + 4, ok.origin.y - 32), "",
        w - 20 - nameLabel.size.width - 6);
    __lgDialog.addWidget(__lgDialogNameField);
}

bool Panel::visible() const
{
    return __panel.visible();
}

void Panel::show()
{
    __panel.show();
}

void Panel::hide()
{
    __panel.hide();
}

// The list keeps its origin and follows the panel's size, and the count label follows the list's
// bottom. The buttons stay anchored to the bottom right, as in populate.
void Panel::__resizeCB()
{
    const core::Size size = __panel.frame().size;
    const core::Rect list = __groupList.frame();
    __groupList.setSize(core::Size(size.width - 8, size.height - kListTop - kListBottomBand));
    const double listBottom = list.origin.y + size.height - kListTop - kListBottomBand;
    __countLabel.setOrigin(core::Point(__countLabel.frame().origin.x, listBottom + 6));

    const double deleteLeft = size.width - 4 - __deleteButton.frame().size.width - 16;
    const double buttonTop = size.height - 6 - kButtonHeight;
    __deleteButton.setOrigin(core::Point(deleteLeft, buttonTop));
    const double editLeft = deleteLeft - __editButton.frame().size.width - 1;
    __editButton.setOrigin(core::Point(editLeft, size.height - 30));
    __newButton.setOrigin(
        core::Point(editLeft - __newButton.frame().size.width - 1, size.height - 30));

    // The name column takes the width the list gained or lost, so that long names use it.
    std::vector<double> widths = __groupList.columnWidths();
    if (widths.size() == kListColumns)
    {
        // For example, a width of 400 gives 400 - 8 - 62 - 16 = 314. A width of 200 would give
        // less than the default, so the column stays at 194.
        widths[4] = std::max(kPanelWidth - 8 - kIconColumnsWidth - kNameColumnMargin,
                             size.width - 8 - kIconColumnsWidth - kNameColumnMargin);
        __groupList.setColumnWidths(widths);
    }
    __fitCountLabel();
}

// The label's width is kept between 100 and the room up to the new button. With the label at x 4
// and new at 174, the room is 166: a text needing 130 gets 130, one needing 40 gets 100, and one
// needing 200 gets 166.
void Panel::__fitCountLabel()
{
    if (__countLabel.isEmpty())
        return;
    const core::Rect frame = __countLabel.frame();
    const double room = __newButton.isEmpty()
                            ? kCountLabelWidth
                            : __newButton.frame().origin.x - kCountLabelGap - frame.origin.x;
    const double needed = std::ceil(
        core::Label::idealWidth(__countLabel.text(), frame.size.height, core::WindowTypePanel));
    const double width = std::max(kCountLabelWidth, std::min(needed, room));
    if (width != frame.size.width)
        __countLabel.setSize(core::Size(width, frame.size.height));
}

void Panel::__lgDialogCancelCB()
{
    __lgDialog.dismiss();
}

// With no metrics record, check returns false and nothing is sent.
void Panel::checkSendMetrics() const
{
    __metricsSender->check(__metrics.get());
}

// The file is saved after every click that is counted, so a count survives even if the session
// ends before the next save.
void Panel::__raiseCounter(int (Metrics::*count)() const, void (Metrics::*setCount)(int))
{
    if (__metrics == nullptr)
        return;
    // A count read at the 32-bit limit may stand for a larger one in the file: never lower it.
    const int current = ((*__metrics).*count)();
    // A count read as INT_MAX is left as it is rather than being set to INT_MAX.
    if (current < std::numeric_limits<int>::max())
        ((*__metrics).*setCount)(current + 1);
    saveMetricsFile();
}

// Compares everything a row shows, so two equal rows need no rewrite.
bool Panel::__ShownRow::operator==(const __ShownRow& other) const
{
    return index == other.index && states[0] == other.states[0] && states[1] == other.states[1] &&
           states[2] == other.states[2] && name == other.name;
}

// This is a full rebuild. __reading is a buffer that is reused so the group vectors are not
// reallocated each time.
void Panel::updateLayerGroupList()
{
    core::CurrentDocument* document = currentDocument();
    // The group array is made by the first group stored, never by looking at a document.
    const bool readable = document != nullptr && document->dictionary() != nullptr;
    if (readable)
        __readShownGroups(__reading);
    else
        __reading.clear();
    __showGroups(document, readable, __reading);
}

// Fills groups in place, reusing its elements. With named null every member name is read;
// otherwise only groups whose stored index is in named get names. Row indexes are positions in the
// stored arrays, including entries that are skipped.
void Panel::__readShownGroups(std::vector<__ShownGroup>& groups,
                              const std::set<uint32_t>* named) const
{
    size_t listed = 0;
    std::vector<std::unique_ptr<LayerGroup>> stored = layerGroups();
    for (unsigned int i = 0; i < stored.size(); ++i)
    {
        // Each group's record goes as soon as it is read, while it is still in the cache.
        const std::unique_ptr<LayerGroup> group = std::move(stored[i]);
        if (group == nullptr)
            continue;
        if (listed == groups.size())
            groups.emplace_back();
        __ShownGroup& shown = groups[listed];
        shown.members.clear();
        shown.named = named == nullptr || named->count(i) != 0;
        StateCount counts[3];
        const std::vector<std::unique_ptr<core::Layer>> members = group->layers();
        for (unsigned int j = 0; j < members.size(); ++j)
        {
            const std::unique_ptr<core::Layer>& layer = members[j];
            if (layer == nullptr)
                continue;
            shown.members.emplace_back();
            __ShownRow& row = shown.members.back();
            row.index = j;
            row.states[0] = layer->visible() ? 1 : 0;
            row.states[1] = layer->locked() ? 1 : 0;
            row.states[2] = layer->printed() ? 1 : 0;
            for (int column = 0; column < 3; ++column)
                counts[column].add(row.states[column] == 1);
            // Unread names stay empty here. A refresh carries the shown names over, and an
            // expansion reads them.
            if (shown.named)
                row.name = layer->name();
            else
                row.name.clear();
        }
        // A group is listed only while one of its members is still in the document.
        if (shown.members.empty())
            continue;
        shown.row.index = i;
        shown.row.name = group->name();
        for (int column = 0; column < 3; ++column)
            shown.row.states[column] = counts[column].state();
        ++listed;
    }
    // Drops the buffer's leftover groups from a longer earlier read.
    groups.resize(listed);
}

// Records the column widths, selection, scroll position and expanded group IDs, clears the list
// and builds it from groups. Selection and scroll are put back only when the document is the same
// one. On success groups is swapped with __shown.
void Panel::__showGroups(core::CurrentDocument* document, bool readable,
                         std::vector<__ShownGroup>& groups)
{
    const std::vector<double> widths = __groupList.columnWidths();
    const std::vector<std::string> selectedPath = __groupList.currentIDPath();
    // A person working far down the list stays there when it is rebuilt under them.
    const double scrolled = __groupList.scrollPosition();
    std::set<std::string> expandedIDs;
    if (const auto* shown = __groupList.entries())
        for (const auto& row : *shown)
            if (row != nullptr && row->expanded())
                expandedIDs.insert(row->entryID());

    __groupList.clearEntries();
    __countLabel.setText("");
    // Until the rebuild completes, a refresh always falls back to a full rebuild.
    __shownRead = false;

    if (document == nullptr)
    {
        __lastDocHandle = nullptr;
        __shown.clear();
        return;
    }
    const AIDocumentHandle previous = __lastDocHandle;
    __lastDocHandle = document->aiDocumentHandle();
    if (!readable)
    {
        __shown.clear();
        return;
    }

    // The cells of each row are written into the same two lists, and a group's row is made once
    // its members' rows are: a rebuild makes thousands of rows.
    const std::vector<bool> notEditable(kListColumns, false);
    std::vector<core::EntryValue> values;
    std::vector<void*> data;
    std::vector<core::TreeColumnEntry> memberRows;
    std::vector<core::TreeColumnEntry> rows;
    rows.reserve(groups.size());
    for (const __ShownGroup& group : groups)
    {
        const uint32_t i = group.row.index;
        memberRows.clear();
        memberRows.reserve(group.members.size());
        for (const __ShownRow& member : group.members)
        {
            rowCells(member.states, member.name, i, member.index, values, data);
            memberRows.emplace_back(entryIDOf(__ksListLayerEntryPrefix, member.index), values, data,
                                    true, false, notEditable);
        }
        rowCells(group.row.states, group.row.name, i, 0, values, data);
        const std::string groupID = entryIDOf(__ksListLayerGroupEntryPrefix, i);
        // Expansion follows the group's row ID, which is its stored index, so a group whose index
        // changed comes back collapsed.
        rows.emplace_back(groupID, values, data, true, expandedIDs.count(groupID) != 0,
                          notEditable);
        for (const core::TreeColumnEntry& member : memberRows)
            rows.back().pushChild(member);
    }

    __groupList.setEntries(rows);
    // The widths read before clearing are set again, so a resize's name width survives the
    // rebuild.
    __groupList.setColumnWidths(widths);
    if (__lastDocHandle == previous)
    {
        __groupList.setCurrentIDPath(selectedPath);
        __groupList.setScrollPosition(scrolled);
    }

    // This counts listed groups only; stored groups with no member left in the document are not
    // included.
    __showGroupCount(rows.size());
    // The old __shown becomes the caller's buffer for the next read.
    __shown.swap(groups);
    __shownRead = true;
}

void Panel::__showGroupCount(size_t groups)
{
    // Exactly one uses the singular text; zero and any other count use the plural.
    const std::string text =
        localText(groups == 1 ? ksLayerGroupCountSingularStrKey : ksLayerGroupCountPluralStrKey);
    __countLabel.setText(
        core::strings::replaceAll(text, ksLayerGroupsCountToken, std::to_string(groups)));
    __fitCountLabel();
}

// path[0] must be a group row, and an optional path[1] a member row. memberIndex stays -1 for a
// group row. The result is null on no selection, a malformed ID or a group index past the stored
// count, and groupIndex is set only when a group is returned.
std::unique_ptr<LayerGroup> Panel::__selectedGroup(uint32_t& groupIndex, int64_t& memberIndex) const
{
    const std::vector<std::string> path = __groupList.currentIDPath();
    uint64_t group = 0;
    if (path.empty() || !indexAfter(path[0], __ksListLayerGroupEntryPrefix, group) ||
        group >= layerGroupCount())
        return nullptr;
    uint64_t member = 0;
    memberIndex = -1;
    if (path.size() > 1)
    {
        if (!indexAfter(path[1], __ksListLayerEntryPrefix, member))
            return nullptr;
        memberIndex = static_cast<int64_t>(member);
    }
    groupIndex = static_cast<uint32_t>(group);
    return layerGroupAtIndex(groupIndex);
}

void Panel::__updateFlyoutEntries()
{
    core::PopupEntry* all[] = {&__flyoutAllShow,   &__flyoutAllHide,    &__flyoutAllLock,
                               &__flyoutAllUnlock, &__flyoutAllPrintOn, &__flyoutAllPrintOff};
    core::PopupEntry* others[] = {&__flyoutOthersShow,    &__flyoutOthersHide,
                                  &__flyoutOthersLock,    &__flyoutOthersUnlock,
                                  &__flyoutOthersPrintOn, &__flyoutOthersPrintOff};
    // The "all" entries need any stored group; the "others" entries also need a selected one.
    const bool anyGroup = currentDocument() != nullptr && layerGroupCount() > 0;
    uint32_t groupIndex = 0;
    int64_t memberIndex = -1;
    const bool selected = anyGroup && __selectedGroup(groupIndex, memberIndex) != nullptr;
    for (core::PopupEntry* entry : all)
        entry->setEnabled(anyGroup);
    for (core::PopupEntry* entry : others)
        entry->setEnabled(selected);
    if (core::Flyout* flyout = __panel.flyoutMenu())
        flyout->update();
}

void Panel::__enableDisableButtons()
{
    const bool document = currentDocument() != nullptr;
    uint32_t groupIndex = 0;
    int64_t memberIndex = -1;
    const bool selected =
        document && layerGroupCount() > 0 && __selectedGroup(groupIndex, memberIndex) != nullptr;
    __newButton.setEnabled(document);
    __editButton.setEnabled(selected);
    __deleteButton.setEnabled(selected);
}

// A hidden panel only records that it is stale; __showCB rebuilds once it is shown.
void Panel::__docChangedCB()
{
    // A hidden panel catches up when it shows.
    if (!visible())
    {
        __rebuildWhenShown = true;
        return;
    }
    __refreshLayerGroupList();
    __updateFlyoutEntries();
    __enableDisableButtons();
}

void Panel::__layersChangedCB()
{
    if (!visible())
    {
        __rebuildWhenShown = true;
        return;
    }
    __refreshLayerGroupList();
}

// A show without missed notifications rebuilds nothing.
void Panel::__showCB()
{
    if (!__rebuildWhenShown)
        return;
    __rebuildWhenShown = false;
    updateLayerGroupList();
    __updateFlyoutEntries();
    __enableDisableButtons();
}

void Panel::__refreshLayerGroupList()
{
    // Most notifications change nothing the panel shows (a path moved), or only a state or a
    // name: the document is read as a rebuild reads it, less the names no row shows, and only
    // rows that differ are written.
    core::CurrentDocument* document = currentDocument();
    const std::vector<std::shared_ptr<core::TreeColumnEntry>>* shown = __groupList.entries();
    // Any doubt about the shown rows matching __shown (another document, no complete rebuild, a
    // changed group count) leads to a full rebuild.
    if (document == nullptr || !__shownRead || shown == nullptr ||
        shown->size() != __shown.size() || document->aiDocumentHandle() != __lastDocHandle ||
        document->dictionary() == nullptr)
    {
        updateLayerGroupList();
        return;
    }
    // Stored indexes of the expanded groups; only these get their member names read.
    std::set<uint32_t> expanded;
    for (size_t g = 0; g < shown->size(); ++g)
        if ((*shown)[g] != nullptr && (*shown)[g]->expanded())
            expanded.insert(__shown[g].row.index);
    __readShownGroups(__reading, &expanded);
    // The rows must stand for the same groups and members, in the same order.
    bool same = __reading.size() == __shown.size();
    for (size_t g = 0; same && g < __reading.size(); ++g)
    {
        const __ShownGroup& now = __reading[g];
        const __ShownGroup& before = __shown[g];
        same = now.row.index == before.row.index && now.members.size() == before.members.size() &&
               (*shown)[g] != nullptr && (*shown)[g]->childCount() == now.members.size();
        for (size_t m = 0; same && m < now.members.size(); ++m)
            same = now.members[m].index == before.members[m].index;
    }
    if (!same)
    {
        // Rows made anew need every name.
        updateLayerGroupList();
        return;
    }

    std::vector<core::TreeColumnEntry> changed;
    for (size_t g = 0; g < __reading.size(); ++g)
    {
        __ShownGroup& now = __reading[g];
        __ShownGroup& before = __shown[g];
        // Names not read stay those the rows show, until the group is expanded (what was
        // shown before is not needed again once compared).
        if (!now.named)
            for (size_t m = 0; m < now.members.size(); ++m)
                now.members[m].name.swap(before.members[m].name);
        const core::TreeColumnEntry& groupRow = *(*shown)[g];
        for (size_t m = 0; m < now.members.size(); ++m)
        {
            const __ShownRow& member = now.members[m];
            const __ShownRow& was = before.members[m];
            const bool same = now.named ? member == was
                                        : member.states[0] == was.states[0] &&
                                              member.states[1] == was.states[1] &&
                                              member.states[2] == was.states[2];
            if (!same)
                __writeRow(groupRow.__childAt(uint32_t(m)), now.row.index, member, true, changed);
        }
        if (!(now.row == before.row))
            __writeRow(&groupRow, now.row.index, now.row, false, changed);
    }
    // The old __shown becomes the next read's buffer.
    __shown.swap(__reading);
    std::vector<const core::TreeColumnEntry*> rows;
    rows.reserve(changed.size());
    for (const core::TreeColumnEntry& row : changed)
        rows.push_back(&row);
    // The pointers point into changed, which lives until this call returns.
    __groupList.updateRows(rows);
}

void Panel::__writeRow(const core::TreeColumnEntry* row, uint32_t group, const __ShownRow& cells,
                       bool member, std::vector<core::TreeColumnEntry>& changed)
{
    if (row == nullptr)
        return;
    std::vector<core::EntryValue> values;
    std::vector<void*> data;
    rowCells(cells.states, cells.name, group, member ? cells.index : 0, values, data);
    // A copy of the handle shares the shown row.
    changed.push_back(*row);
    changed.back().setValues(values);
    changed.back().setUserData(data);
}

// Finds the shown group equal to the expanded entry. It reads its members' names by their stored
// member index and rewrites only the rows whose name differs.
void Panel::__groupExpandedCB()
{
    // The names of an expanded group's members, which a refresh left as they were while the
    // group was collapsed, are read before the person sees them.
    std::unique_ptr<core::TreeColumnEntry> expanded = __groupList.expansionEntry();
    const std::vector<std::shared_ptr<core::TreeColumnEntry>>* shown = __groupList.entries();
    if (expanded == nullptr || !expanded->expanded() || shown == nullptr ||
        shown->size() != __shown.size())
        return;
    size_t g = 0;
    while (g < shown->size() && !((*shown)[g] != nullptr && *(*shown)[g] == *expanded))
        ++g;
    // A group already named has had its names read, so nothing is done.
    if (g == shown->size() || __shown[g].named)
        return;
    __ShownGroup& group = __shown[g];
    std::unique_ptr<LayerGroup> stored = layerGroupAtIndex(group.row.index);
    if (stored == nullptr)
        return;
    const std::vector<std::unique_ptr<core::Layer>> members = stored->layers();
    std::vector<core::TreeColumnEntry> changed;
    for (size_t m = 0; m < group.members.size(); ++m)
    {
        __ShownRow& member = group.members[m];
        // A member no longer there is the next notification's to take up.
        if (member.index >= members.size() || members[member.index] == nullptr)
            continue;
        std::string name = members[member.index]->name();
        if (name == member.name)
            continue;
        member.name.swap(name);
        __writeRow(expanded->__childAt(uint32_t(m)), group.row.index, member, true, changed);
    }
    // The group is marked named even if no name changed; a refresh then reads its names.
    group.named = true;
    std::vector<const core::TreeColumnEntry*> rows;
    for (const core::TreeColumnEntry& row : changed)
        rows.push_back(&row);
    __groupList.updateRows(rows);
}

void Panel::__groupSelectionCB()
{
    __updateFlyoutEntries();
    __enableDisableButtons();
}

// Applies the chosen flyout action to every stored group, or to every group but the selected one.
// It then rebuilds the list.
void Panel::__flyoutCB()
{
    core::Flyout* flyout = __panel.flyoutMenu();
    if (flyout == nullptr || currentDocument() == nullptr)
        return;
    const unsigned int count = layerGroupCount();
    if (count == 0)
        return;
    uint32_t selectedIndex = 0;
    int64_t memberIndex = -1;
    std::unique_ptr<LayerGroup> selected = __selectedGroup(selectedIndex, memberIndex);

    // The selected group's states, put back after an action on the other groups so that a
    // layer it shares with them ends as it was.
    struct MemberStates
    {
        bool visible, locked, printed;
    };
    // Keyed by the member's index in the selected group. Invalid layers are not recorded and so
    // are not restored.
    std::map<uint32_t, MemberStates> snapshot;
    if (selected != nullptr)
        for (unsigned int j = 0; j < selected->layerCount(); ++j)
            if (std::unique_ptr<core::Layer> layer = selected->layerAtIndex(j))
                if (layer->valid())
                    snapshot[j] = {layer->visible(), layer->locked(), layer->printed()};

    const struct
    {
        const std::string* id;
        bool others;
        void (LayerGroup::*apply)(bool);
        bool value;
    } actions[] = {
        {&__ksFlyoutAllShowKey, false, &LayerGroup::setAllLayersVisible, true},
        {&__ksFlyoutAllHideKey, false, &LayerGroup::setAllLayersVisible, false},
        {&__ksFlyoutAllLockKey, false, &LayerGroup::setAllLayersLocked, true},
        {&__ksFlyoutAllUnlockKey, false, &LayerGroup::setAllLayersLocked, false},
        {&__ksFlyoutAllPrintOnKey, false, &LayerGroup::setAllLayersPrinted, true},
        {&__ksFlyoutAllPrintOffKey, false, &LayerGroup::setAllLayersPrinted, false},
        {&__ksFlyoutOthersShowKey, true, &LayerGroup::setAllLayersVisible, true},
        {&__ksFlyoutOthersHideKey, true, &LayerGroup::setAllLayersVisible, false},
        {&__ksFlyoutOthersLockKey, true, &LayerGroup::setAllLayersLocked, true},
        {&__ksFlyoutOthersUnlockKey, true, &LayerGroup::setAllLayersLocked, false},
        {&__ksFlyoutOthersPrintOnKey, true, &LayerGroup::setAllLayersPrinted, true},
        {&__ksFlyoutOthersPrintOffKey, true, &LayerGroup::setAllLayersPrinted, false},
    };
    // At most one action matches. The separator or an unknown ID does nothing.
    const std::string chosen = flyout->currentID();
    for (const auto& action : actions)
    {
        if (chosen != *action.id)
            continue;
        // An "others" action without a selected group returns before any change or rebuild.
        if (action.others && selected == nullptr)
            return;
        for (unsigned int i = 0; i < count; ++i)
        {
            std::unique_ptr<LayerGroup> group = layerGroupAtIndex(i);
            // The selected group is recognised by LayerGroup's == and skipped.
            if (group != nullptr && !(action.others && *group == *selected))
                ((*group).*action.apply)(action.value);
        }
        if (action.others)
            for (unsigned int j = 0; j < selected->layerCount(); ++j)
            {
                const auto states = snapshot.find(j);
                std::unique_ptr<core::Layer> layer = selected->layerAtIndex(j);
                if (states == snapshot.end() || layer == nullptr || !layer->valid())
                    continue;
                layer->setVisible(states->second.visible);
                layer->setLocked(states->second.locked);
                layer->setPrinted(states->second.printed);
            }
        // The host does not report a plug-in's own changes of layer options: the icons would
        // show the states from before the action until the next notification.
        updateLayerGroupList();
        return;
    }
}

// A click on state column 1, 2 or 3 flips that state for the row's layer, or for all of a group
// row's layers. It then raises the column's counter and rebuilds.
void Panel::__groupIconClickCB()
{
    std::unique_ptr<core::TreeColumnEntry> row = __groupList.clickedEntry();
    const int32_t column = __groupList.clickedColumnIndex();
    if (row == nullptr || column < 0)
        return;
    const std::vector<void*> data = row->userData();
    if (static_cast<size_t>(column) >= row->values().size() ||
        static_cast<size_t>(column) >= data.size() || data.size() < kListColumns)
        return;
    if (column < 1 || column > 3)
        return;
    const bool groupRow = row->entryID().rfind(__ksListLayerGroupEntryPrefix, 0) == 0;
    // The index word from data[4] is decoded as indexData packed it.
    const uint64_t word = reinterpret_cast<uintptr_t>(data[4]);
    const uint32_t groupIndex = static_cast<uint32_t>(word >> kMemberBits);
    const uint32_t memberIndex = static_cast<uint32_t>(word & kMemberMask);
    if (groupIndex >= layerGroupCount())
        return;
    std::unique_ptr<LayerGroup> group = layerGroupAtIndex(groupIndex);
    if (group == nullptr)
        return;
    // The new state is "on" unless the row shows all on. For example, a mixed group (-1) or an off
    // layer (0) becomes on, while a row showing 1 becomes off.
    const bool state = reinterpret_cast<intptr_t>(data[column]) != 1;
    if (groupRow)
    {
        if (column == 1)
            group->setAllLayersVisible(state);
        else if (column == 2)
            group->setAllLayersLocked(state);
        else
            group->setAllLayersPrinted(state);
    }
    else
    {
        std::unique_ptr<core::Layer> layer = group->layerAtIndex(memberIndex);
        if (layer == nullptr || !layer->valid())
            return;
        if (column == 1)
            layer->setVisible(state);
        else if (column == 2)
            layer->setLocked(state);
        else
            layer->setPrinted(state);
    }
    // One click counts once, whether it was on a group row or a layer row.
    if (column == 1)
        __raiseCounter(&Metrics::visToggle, &Metrics::setVisToggle);
    else if (column == 2)
        __raiseCounter(&Metrics::lockToggle, &Metrics::setLockToggle);
    else
        __raiseCounter(&Metrics::printToggle, &Metrics::setPrintToggle);
    updateLayerGroupList();
}

// With a member selected, only that layer leaves the group after confirmation, and a group left
// with no layers is removed. With a group row selected, the whole group is removed.
void Panel::__deleteLayerGroupCB()
{
    if (layerGroupCount() == 0)
        return;
    uint32_t groupIndex = 0;
    int64_t memberIndex = -1;
    std::unique_ptr<LayerGroup> group = __selectedGroup(groupIndex, memberIndex);
    if (group == nullptr)
        return;
    const std::string groupName = group->name();
    if (memberIndex >= 0)
    {
        // A stale member index past the group's layers does nothing.
        if (memberIndex >= static_cast<int64_t>(group->layerCount()))
            return;
        std::unique_ptr<core::Layer> layer =
            group->layerAtIndex(static_cast<unsigned int>(memberIndex));
        if (layer == nullptr || !layer->valid())
            return;
        std::string text = core::strings::replaceAll(localText(ksPanelConfirmDeleteLayerKey),
                                                     ksLayerGroupNameToken, groupName);
        text = core::strings::replaceAll(text, ksLayerNameToken, layer->name());
        if (core::alerts::confirm(text) != core::alerts::YesResponse)
            return;
        group->removeLayer(*layer);
        if (group->layerCount() == 0)
            removeLayerGroup(*group);
    }
    else
    {
        const std::string text = core::strings::replaceAll(localText(ksPanelConfirmDeleteGroupKey),
                                                           ksLayerGroupNameToken, groupName);
        if (core::alerts::confirm(text) != core::alerts::YesResponse)
            return;
        removeLayerGroup(*group);
    }
    updateLayerGroupList();
    __updateFlyoutEntries();
}

// Prepares the dialog with every layer unticked, then ticks the group's members. __editedGroup and
// its index are held only for the span of the show() call; the OK callback reads them to tell an
// edit from a new group.
void Panel::__editLayerGroupCB()
{
    if (currentDocument() == nullptr || layerGroupCount() == 0)
        return;
    uint32_t groupIndex = 0;
    int64_t memberIndex = -1;
    std::unique_ptr<LayerGroup> group = __selectedGroup(groupIndex, memberIndex);
    if (group == nullptr)
        return;
    __prepareLGDialog();
    __lgDialogNameField.setText(group->name());
    for (const auto& row : __lgDialogRows)
        if (row->entry != nullptr && row->layer != nullptr && group->hasLayer(*row->layer))
            row->entry->setValues({"", checkboxOnImageIDs(), shownName(row->layer->name())});
    __editedGroup = std::move(group);
    __editedGroupIndex = static_cast<int32_t>(groupIndex);
    __lgDialogLayerList.update();
    __lgDialog.setTitle(localText(ksLayerGroupDialogTitleEditStrKey));
    __lgDialog.show();
    __editedGroup.reset();
    __editedGroupIndex = -1;
}

// __editedGroup stays null, so OK stores a new group.
void Panel::__newLayerGroupCB()
{
    if (currentDocument() == nullptr)
        return;
    __prepareLGDialog();
    __lgDialogLayerList.update();
    __lgDialog.setTitle(localText(ksLayerGroupDialogTitleNewStrKey));
    __lgDialog.show();
}

// Makes one row per document layer index n, with an ID built from n; a null layer leaves a gap in
// the IDs. The list receives copies of the entries, while __lgDialogRows keeps the originals and
// the layers.
void Panel::__prepareLGDialog()
{
    core::CurrentDocument* document = currentDocument();
    if (document == nullptr)
        return;
    __lgDialogNameField.setText("");
    __lgDialogRows.clear();
    __lgDialogLayerList.clearEntries();
    std::vector<core::ColumnEntry> entries;
    const uint32_t count = document->layerCount();
    for (uint32_t n = 0; n < count; ++n)
    {
        std::unique_ptr<core::Layer> layer = document->layerAtIndex(n);
        if (layer == nullptr)
            continue;
        auto row = std::make_unique<__LGDialogRow>();
        row->entry =
            new core::ColumnEntry(__ksDialogLayerEntryPrefix + std::to_string(n),
                                  {"", checkboxOffImageIDs(), shownName(layer->name())},
                                  {nullptr, nullptr, nullptr}, true, {false, false, false});
        // The row owns the layer from here on; __LGDialogRow's destructor deletes it.
        row->layer = layer.release();
        entries.push_back(*row->entry);
        __lgDialogRows.push_back(std::move(row));
    }
    __lgDialogLayerList.setEntries(entries);
}

// Only clicks on the checkbox column flip the tick, and the name cell is written back as it was.
void Panel::__lgDialogLayerListImageCB()
{
    std::unique_ptr<core::ColumnEntry> row = __lgDialogLayerList.clickedEntry();
    if (row == nullptr || __lgDialogLayerList.clickedColumnIndex() != 1)
        return;
    const std::vector<core::EntryValue> values = row->values();
    const std::string name = values.size() > 2 ? values[2].stringValue() : std::string();
    row->setValues({"", ticked(*row) ? checkboxOffImageIDs() : checkboxOnImageIDs(), name});
    __lgDialogLayerList.update();
}

namespace
{

// A member of a record as it was before a store, to be put back when the store does not take
// whole: the entry itself (any kind), or none.
struct Kept
{
    core::ai::Entry entry;
    bool present = false;
};

// False when the member is there but cannot be read now: nothing could put it back.
bool keep(const core::ai::Dictionary& record, const char* key, Kept& kept)
{
    // A member counts as present when it reads as a non-empty entry. The result is false only when
    // the key is there but reads as nothing.
    kept.present = record.getEntry(key, kept.entry) && !kept.entry.isEmpty();
    return kept.present || !record.hasKey(key);
}

// A member that was absent before is deleted rather than left with the failed write.
void putBack(core::ai::Dictionary& record, const char* key, const Kept& kept)
{
    if (kept.present)
        record.setEntry(key, kept.entry);
    else
        record.deleteEntry(key);
}

// Whether the record holds its name as given, a version (text that is not empty, or a member
// of another kind a later version may have written) and this many member entries.
bool holds(const LayerGroup& group, const std::string& name, unsigned int members)
{
    // A version member of another kind counts as versioned; an empty version text does not.
    const core::ai::Dictionary& record = group.dictionary();
    std::string text;
    const bool versioned = record.getStringEntry(__layerGroupVersionKey, text)
                               ? !text.empty()
                               : record.hasKey(__layerGroupVersionKey);
    return versioned && record.getStringEntry(__layerGroupNameKey, text) && text == name &&
           group.layerCount() == members;
}

} // namespace

void Panel::__lgDialogOKCB()
{
    // The name is stored trimmed. Stored names are compared exactly, so " A" and "A" clash only
    // after trimming.
    const std::string name = core::strings::trim(__lgDialogNameField.text());
    if (name.empty())
    {
        core::alerts::error(localText(ksErrorLayerGroupNameRequiredStrKey));
        return;
    }
    const unsigned int count = layerGroupCount();
    for (unsigned int i = 0; i < count; ++i)
    {
        std::unique_ptr<LayerGroup> stored = layerGroupAtIndex(i);
        // The edited group may keep its own name.
        if (stored != nullptr && static_cast<int64_t>(i) != __editedGroupIndex &&
            stored->name() == name)
        {
            core::alerts::error(core::strings::replaceAll(
                localText(ksErrorLayerGroupNameAlreadyExistsStrKey), ksLayerGroupNameToken, name));
            return;
        }
    }

    // The group is first made whole outside the document: its name, then the ticked layers in
    // row order and, for an edited group, the members the dialog did not offer (sublayers,
    // layers no longer top-level); entries of deleted layers go.
    std::vector<const core::Layer*> wanted;
    // The handles of every layer the dialog offered, ticked or not. The edited group's other
    // members are kept below even though they were never shown.
    std::set<AILayerHandle> offered;
    for (const auto& row : __lgDialogRows)
        if (row->entry != nullptr && row->layer != nullptr)
        {
            offered.insert(row->layer->aiLayerHandle());
            if (ticked(*row->entry))
                wanted.push_back(row->layer);
        }
    std::vector<std::unique_ptr<core::Layer>> unshown;
    // Members that were offered but unticked leave the group; members that were not offered stay,
    // after the ticked ones.
    if (__editedGroup != nullptr)
        for (std::unique_ptr<core::Layer>& member : __editedGroup->layers())
            if (member != nullptr && member->valid() && offered.count(member->aiLayerHandle()) == 0)
                unshown.push_back(std::move(member));
    for (const std::unique_ptr<core::Layer>& member : unshown)
        wanted.push_back(member.get());

    LayerGroup collected;
    // whole stays false from the first write the collected group does not take.
    bool whole = collected.setName(name);
    unsigned int members = 0;
    for (const core::Layer* layer : wanted)
    {
        // An invalid layer or a repeated one is no member, as pushLayer has it.
        if (!layer->valid() || collected.hasLayer(*layer))
            continue;
        ++members;
        whole = collected.pushLayer(*layer) && whole;
    }
    // No usable layer stops the store, with a message rather than an error.
    if (members == 0)
    {
        core::alerts::message(localText(ksErrorLayerGroupLayersRequiredStrKey));
        return;
    }
    // A write the document did not take whole (a text it could not convert, a key it could not
    // make) fails the store as a whole: the person is told, the dialog keeps the input and the
    // stored groups stay as they were.
    whole = whole && holds(collected, name, members);

    if (__editedGroup == nullptr)
    {
        // The group array may also be missing or of another kind.
        if (!whole || !pushLayerGroup(collected))
        {
            core::alerts::error(localText(ksErrorLayerGroupNotStoredStrKey));
            return;
        }
        __lgDialog.dismiss();
        // The counter is raised only after a store has succeeded.
        __raiseCounter(&Metrics::layerGroupCreated, &Metrics::setLayerGroupCreated);
    }
    else
    {
        // The edited record takes the new name and, in one write, the new member list; what it
        // held before goes back when it does not then hold the group whole.
        core::ai::Dictionary record = __editedGroup->dictionary();
        core::ai::Array list(static_cast<AIArrayRef>(nullptr));
        Kept keptName, keptLayers, keptVersion;
        // All three members are saved before anything is written. If one cannot be read, nothing
        // is written and the store fails.
        whole = whole && collected.dictionary().getArrayEntry(__layerGroupLayersKey, list) &&
                keep(record, __layerGroupNameKey, keptName) &&
                keep(record, __layerGroupLayersKey, keptLayers) &&
                keep(record, __layerGroupVersionKey, keptVersion);
        if (whole)
        {
            whole =
                __editedGroup->setName(name) && record.setArrayEntry(__layerGroupLayersKey, list);
            // A record kept from before versions were written gets one.
            std::string version;
            // An empty version text or a missing key counts as unversioned. A member of another
            // kind is left as it is.
            const bool unversioned = record.getStringEntry(__layerGroupVersionKey, version)
                                         ? version.empty()
                                         : !record.hasKey(__layerGroupVersionKey);
            if (whole && unversioned)
                whole = __editedGroup->setVersion(__layerGroupVersionCurrent);
            whole = whole && holds(*__editedGroup, name, members);
            if (!whole)
            {
                // The three members are restored in full, including the name that setName wrote.
                putBack(record, __layerGroupNameKey, keptName);
                putBack(record, __layerGroupLayersKey, keptLayers);
                putBack(record, __layerGroupVersionKey, keptVersion);
            }
        }
        if (!whole)
        {
            core::alerts::error(localText(ksErrorLayerGroupNotStoredStrKey));
            return;
        }
        __lgDialog.dismiss();
        __raiseCounter(&Metrics::layerGroupEdited, &Metrics::setLayerGroupEdited);
    }
    // The buttons are not refreshed here, since the selection may still point at the same row.
    updateLayerGroupList();
    __updateFlyoutEntries();
}

} // namespace kest
} // namespace orv
