// The public types of the host's messages. The host names each message by a caller and a
// selector; the framework gives each pair it knows one value, so that callbacks and the
// dispatcher speak of types instead of byte strings. A pair outside the table is a custom
// message.
#pragma once

#include "utils/Map.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orv
{
namespace core
{

enum MessageType : int32_t
{
    // A message whose (caller, selector) pair has no type of its own.
    CustomMessageType = -10,

    ActionManagerDoActionMessageType = 10,
    AnnotationDrawMessageType = 20,
    AnnotationInvalidateMessageType = 30,
    ClipboardGoMessageType = 40,
    ClipboardCanCopyMessageType = 50,
    ClipboardCloneMessageType = 60,
    ClipboardDisposeMessageType = 70,
    FileFormatGetParametersMessageType = 80,
    FileFormatSetParametersMessageType = 81,
    FileFormatGoMessageType = 90,
    FileFormatCheckMessageType = 100,
    FileFormatUpdateMessageType = 110,
    FilterGetParametersMessageType = 120,
    FilterGoMessageType = 130,
    LayerListPushMessageType = 140,
    LayerListPopMessageType = 150,
    LayerListDeleteMessageType = 160,
    LiveEffectEditParamsMessageType = 170,
    LiveEffectGoLiveMessageType = 180,
    LiveEffectInterpolateParamsMessageType = 190,
    LiveEffectInputTypeMessageType = 200,
    LiveEffectConvertColorSpaceMessageType = 210,
    LiveEffectScaleParamsMessageType = 220,
    LiveEffectHandleMergeMessageType = 230,
    LiveEffectGetSVGFilterMessageType = 240,
    LiveEffectAdjustColorsMessageType = 250,
    LiveEffectIsCompatibleMessageType = 260,
    MenuGoMessageType = 270,
    MenuUpdateMessageType = 280,
    NotifyMessageType = 290,
    ObjectSetDisposeContentsMessageType = 300,
    ObjectSetMarkUsageMessageType = 310,
    ObjectSetUpdateInternalMessageType = 320,
    ObjectSetUpdateExternalMessageType = 330,
    ObjectSetPurgeMessageType = 340,
    ObjectSetChangeMessageType = 350,
    ObjectSetChangeIndirectMessageType = 360,
    ObjectSetCopyMessageType = 370,
    ObjectSetInitializationDoneMessageType = 380,
    PluginGroupNotifyEditsMessageType = 390,
    PluginGroupUpdateMessageType = 400,
    PluginGroupShowContentsMessageType = 410,
    PluginGroupInterpolateDataMessageType = 420,
    PluginGroupReplaceSymbolMessageType = 430,
    PluginGroupDisallowArtTypeMessageType = 440,
    PluginGroupCustomHitTestMessageType = 450,
    PluginGroupCollectPaintStylesMessageType = 460,
    PluginGroupApplyPaintStylesMessageType = 470,
    PluginGroupAdjustColorsMessageType = 480,
    PluginGroupShowContents2MessageType = 490,
    PreferenceInitPanelMessageType = 500,
    PreferenceDialogOKMessageType = 510,
    PreferenceDialogCancelMessageType = 520,
    PreferenceDialogUpdateMessageType = 530,
    TimerGoMessageType = 540,
    ToolEditOptionsMessageType = 550,
    ToolTrackCursorMessageType = 560,
    ToolMouseDownMessageType = 570,
    ToolMouseDragMessageType = 580,
    ToolMouseUpMessageType = 590,
    ToolSelectMessageType = 600,
    ToolReselectMessageType = 610,
    ToolDeselectMessageType = 620,
    ToolDecreaseDiameterMessageType = 630,
    ToolIncreaseDiameterMessageType = 640,
    ToolAlternateSelectionQueryMessageType = 650,
    ToolAlternateSelectionActivateMessageType = 660,
    ToolAlternateSelectionDeactivateMessageType = 670,
    ToolboxStartMessageType = 680,
    ToolboxEndMessageType = 690,
    ToolboxStartGroupMessageType = 700,
    ToolboxEndGroupMessageType = 710,
    ToolboxStartSetMessageType = 720,
    ToolboxEndSetMessageType = 730,
    ToolboxAddToolMessageType = 740,
    ToolboxAddRolloverMessageType = 750,
    ToolboxToolSelectedMessageType = 760,
    ToolboxAlternateActionSelectedMessageType = 770,
    ToolboxCycleToolMessageType = 780,
    ToolboxSoftCycleToolMessageType = 790,
    TransformAgainGoMessageType = 800,
    WorkspaceWriteMessageType = 810,
    WorkspaceRestoreMessageType = 820,
    WorkspaceDefaultMessageType = 830,
    AccessReloadMessageType = 840,
    CachePurgeMessageType = 850,
    AccessUnloadMessageType = 860,
    AdaptersStartUpMessageType = 870,
    AdaptersShutDownMessageType = 880,
    AdaptersDisposeInfoMessageType = 890,
    AdaptersFlushMessageType = 900,
    AdaptersRegisterPluginsMessageType = 910,
    AdaptersLoadPluginMessageType = 920,
    AdaptersReleasePluginMessageType = 930,
    AdaptersSendMessageMessageType = 940,
    PropertiesAcquireMessageType = 950,
    PropertiesReleaseMessageType = 960,
};

// The number of (caller, selector) pairs that have a type.
constexpr int32_t __messageTypeCount = 97;

// The (caller, selector) pair of a message type, as the host spells it.
typedef std::pair<std::string, std::string> __MessageTypePair;

// The table from (caller, selector) pairs back to their types, kept by the globals record.
typedef orv::utils::Map<__MessageTypePair, MessageType> __MessageTypeTable;

// Assigns the caller and selector of a type of the table and answers true; for any other
// value answers false and leaves both strings as they were.
bool __pubMessageTypeToIntMessageType(MessageType type, std::string& caller, std::string& selector);

// Answers true and stores the type of a pair of the table. Answers false and leaves the type
// as it was for any other pair, and also while the plug-in object or its globals record does
// not exist. The pair is compared byte for byte.
bool __intMessageTypeToPubMessageType(const std::string& caller, const std::string& selector,
                                      MessageType& type);

// The reverse lookup over a given table: fills the table on the first call (setting `filled`
// first), then looks the pair up. __intMessageTypeToPubMessageType runs it on the globals
// record's table.
bool __lookUpMessageType(bool& filled, __MessageTypeTable& table, const std::string& caller,
                         const std::string& selector, MessageType& type);

} // namespace core
} // namespace orv
