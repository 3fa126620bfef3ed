// Kestrin's layer-groups panel: construction, layout of the panel and of its dialog, resizing.
#include "kest/Panel.h"

#include "common/strings/SharedStrings.h"
#include "core/dispatch/Dispatcher.h"
#include "core/document/Layer.h"
#include "core/lists/ColumnEntry.h"
#include "core/messages/NotifierType.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Localizer.h"
#include "core/ui/Flyout.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "kest/Strings.h"

namespace orv
{
namespace kest
{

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

const std::string __ksListLayerGroupEntryPrefix = "ORV_QWTM_KS_LAYERGROUP_";
const std::string __ksListLayerEntryPrefix = "ORV_QWTM_KS_LAYER_";
const std::string __ksDialogLayerEntryPrefix = "ORV_QWTM_KS_LG_ROW_";

namespace
{

constexpr double kPanelWidth = 280;
constexpr double kPanelHeight = 170;
constexpr double kListTop = 24;
constexpr double kListBottomBand = 32;
constexpr double kButtonWidth = 28;
constexpr double kButtonHeight = 24;

constexpr double kDialogWidth = 300;
constexpr double kDialogHeight = 400;
constexpr double kDialogButtonWidth = 80;

std::string localText(const char* key)
{
    core::Localizer* localizer = core::Localizer::instance();
    return localizer != nullptr ? localizer->getLocalString(key) : std::string();
}

core::Label imageButton(const core::Rect& frame, int16_t light, int16_t dark,
                        const char* tooltipKey)
{
    core::Label button(frame, core::ImageWithRolloverIDs(light, 0, dark, 0));
    button.setEnabled(false);
    button.setBackgroundRollover(true);
    button.setTooltip(localText(tooltipKey));
    return button;
}

} // namespace

Panel* Panel::__instance = nullptr;

Panel::__LGDialogRow::__LGDialogRow() : entry(nullptr), layer(nullptr) {}

Panel::__LGDialogRow::~__LGDialogRow()
{
    delete layer;
    delete entry;
}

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

Panel::Panel(core::Dispatcher* dispatcher) : __dispatcher(dispatcher), __editedGroupIndex(-1)
{
    if (__dispatcher == nullptr)
        return;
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

void Panel::populate()
{
    const double w = kPanelWidth;
    const double h = kPanelHeight;
    __panel = core::Panel(localText(ksPanelNameStrKey), core::Size(w, h), true, true,
                          core::ImageIDs(10003, 10001));
    __panel.setResizeCallback(core::__Callback<Panel>(this, &Panel::__resizeCB));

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
            rows.emplace_back(*row.id, "-", nullptr, true);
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

    __groupList = core::HierarchicalColumnView(
        core::Rect(4, kListTop, w - 8, h - kListTop - kListBottomBand), 5);
    __groupList.setColumnWidths({2, 20, 20, 20, 194});
    __groupList.setOutlineColumnIndex(4);
    __groupList.setValueChangedCallback(core::__Callback<Panel>(this, &Panel::__groupSelectionCB));
    __groupList.setCellClickCallback(core::__Callback<Panel>(this, &Panel::__groupIconClickCB));
    __panel.addWidget(__groupList);

    const core::Rect list = __groupList.frame();
    __countLabel = core::Label(core::Point(4, list.origin.y + list.size.height + 6), "", 100.0);
    __panel.addWidget(__countLabel);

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
}

void Panel::__lgDialogCancelCB()
{
    __lgDialog.dismiss();
}

// Not built yet: these act on the document's layer groups through the group store
// (kest/LayerGroupStore), which this branch does not have yet; until then they do nothing.
void Panel::__docChangedCB() {}
void Panel::__layersChangedCB() {}
void Panel::__groupSelectionCB() {}
void Panel::__flyoutCB() {}
void Panel::__groupIconClickCB() {}
void Panel::__deleteLayerGroupCB() {}
void Panel::__editLayerGroupCB() {}
void Panel::__newLayerGroupCB() {}
void Panel::__lgDialogLayerListImageCB() {}
void Panel::__lgDialogOKCB() {}

} // namespace kest
} // namespace orv
