/*
 * Maps message types to the host's (caller, selector) pairs and back, both driven by one static
 * table. The forward direction binary-searches the table by type. The reverse direction fills a
 * map from the same rows once per globals record, then looks pairs up in it. The rows must stay in
 * ascending type order and match the enum count; the static_assert checks only the count, so a row
 * out of order compiles but breaks the forward search.
 */
#include "core/messages/MessageType.h"

#include "core/plugin/Globals.h"

#include <algorithm>
#include <iterator>

namespace orv
{
namespace core
{

namespace
{

// One table row: a type and the two literals the host uses for it; the row points at string
// literals and owns nothing.
struct MessageTypeRow
{
    MessageType type;
    const char* caller;
    const char* selector;
};

// The single source of both directions, in ascending order of value. The literals are the
// host's own and are matched exactly as they stand ("Preference Dialog Upadate" included).
const MessageTypeRow messageTypeRows[] = {
    {ActionManagerDoActionMessageType, "Action Manager", "Do Action"},
    {AnnotationDrawMessageType, "AI Annotation", "AI Draw"},
    {AnnotationInvalidateMessageType, "AI Annotation", "AI Invalidate"},
    {ClipboardGoMessageType, "AI Clipboard", "AI Go"},
    {ClipboardCanCopyMessageType, "AI Clipboard", "AI Can Copy"},
    {ClipboardCloneMessageType, "AI Clipboard", "AI Clone"},
    {ClipboardDisposeMessageType, "AI Clipboard", "AI Dispose"},
    {FileFormatGetParametersMessageType, "AI File Format", "AI Get Parameters"},
    {FileFormatSetParametersMessageType, "AI File Format", "AI Set Parameters"},
    {FileFormatGoMessageType, "AI File Format", "AI Go"},
    {FileFormatCheckMessageType, "AI File Format", "AI Check"},
    {FileFormatUpdateMessageType, "AI File Format", "AI Update AI140"},
    {FilterGetParametersMessageType, "AI Filter", "AI Get Parameters"},
    {FilterGoMessageType, "AI Filter", "AI Go"},
    {LayerListPushMessageType, "AI Layer List", "AI Push Layer List"},
    {LayerListPopMessageType, "AI Layer List", "AI Pop Layer List"},
    {LayerListDeleteMessageType, "AI Layer List", "AI Delete Layer List"},
    {LiveEffectEditParamsMessageType, "AI Live Effect", "AI Live Effect Edit Parameters"},
    {LiveEffectGoLiveMessageType, "AI Live Effect", "AI Live Effect Go Live"},
    {LiveEffectInterpolateParamsMessageType, "AI Live Effect",
     "AI Live Effect Interpolate Parameters"},
    {LiveEffectInputTypeMessageType, "AI Live Effect", "AI Live Effect Input Type"},
    {LiveEffectConvertColorSpaceMessageType, "AI Live Effect",
     "AI Live Effect Convert Color Space"},
    {LiveEffectScaleParamsMessageType, "AI Live Effect", "AI Live Effect Scale Parameters"},
    {LiveEffectHandleMergeMessageType, "AI Live Effect", "AI Live Effect Handle Merge"},
    {LiveEffectGetSVGFilterMessageType, "AI Live Effect", "AI Live Effect Get SVG Filter"},
    {LiveEffectAdjustColorsMessageType, "AI Live Effect", "AI Live Effect Adjust Colors"},
    {LiveEffectIsCompatibleMessageType, "AI Live Effect", "AI Live Effect Is Compatible"},
    {MenuGoMessageType, "AI Menu", "AI Go"},
    {MenuUpdateMessageType, "AI Menu", "AI Update"},
    {NotifyMessageType, "AI Notifier", "AI Notify"},
    {ObjectSetDisposeContentsMessageType, "AI Object Set", "AI Object Set Dispose Contents"},
    {ObjectSetMarkUsageMessageType, "AI Object Set", "AI Object Set Mark Usage"},
    {ObjectSetUpdateInternalMessageType, "AI Object Set", "AI Object Set Update Internal"},
    {ObjectSetUpdateExternalMessageType, "AI Object Set", "AI Object Set Update External"},
    {ObjectSetPurgeMessageType, "AI Object Set", "AI Object Set Purge"},
    {ObjectSetChangeMessageType, "AI Object Set", "AI Object Set Change"},
    {ObjectSetChangeIndirectMessageType, "AI Object Set", "AI Object Set Change Indirect"},
    {ObjectSetCopyMessageType, "AI Object Set", "AI Object Set Copy"},
    {ObjectSetInitializationDoneMessageType, "AI Object Set", "AI Object Set Initialization Done"},
    {PluginGroupNotifyEditsMessageType, "AI Plugin Group", "AI Notify Edits"},
    {PluginGroupUpdateMessageType, "AI Plugin Group", "AI Update"},
    {PluginGroupShowContentsMessageType, "AI Plugin Group", "AI Show Contents"},
    {PluginGroupInterpolateDataMessageType, "AI Plugin Group", "AI Interpolate Data"},
    {PluginGroupReplaceSymbolMessageType, "AI Plugin Group", "AI Art Replace Symbol"},
    {PluginGroupDisallowArtTypeMessageType, "AI Plugin Group", "AI Plugin Group Disallow Art Type"},
    {PluginGroupCustomHitTestMessageType, "AI Plugin Group",
     "AI Plugin Group Perform Custom Hit Test"},
    {PluginGroupCollectPaintStylesMessageType, "AI Plugin Group",
     "AI Plugin Group Collect Paint Styles"},
    {PluginGroupApplyPaintStylesMessageType, "AI Plugin Group",
     "AI Plugin Group Apply Paint Styles"},
    {PluginGroupAdjustColorsMessageType, "AI Plugin Group", "AI Plugin Group Adjust Colors"},
    {PluginGroupShowContents2MessageType, "AI Plugin Group", "AI Plugin Group Show Contents"},
    {PreferenceInitPanelMessageType, "AI Preference", "Init Preference Panel"},
    {PreferenceDialogOKMessageType, "AI Preference", "Preference Dialog OK"},
    {PreferenceDialogCancelMessageType, "AI Preference", "Preference Dialog Cancel"},
    {PreferenceDialogUpdateMessageType, "AI Preference", "Preference Dialog Upadate"},
    {TimerGoMessageType, "AI Timer", "AI Go"},
    {ToolEditOptionsMessageType, "AI Tool", "AI Edit Options"},
    {ToolTrackCursorMessageType, "AI Tool", "AI Track Cursor"},
    {ToolMouseDownMessageType, "AI Tool", "AI Mouse Down"},
    {ToolMouseDragMessageType, "AI Tool", "AI Mouse Drag"},
    {ToolMouseUpMessageType, "AI Tool", "AI Mouse Up"},
    {ToolSelectMessageType, "AI Tool", "AI Select"},
    {ToolReselectMessageType, "AI Tool", "AI Reselect"},
    {ToolDeselectMessageType, "AI Tool", "AI Deselect"},
    {ToolDecreaseDiameterMessageType, "AI Tool", "AI Decrease Diameter"},
    {ToolIncreaseDiameterMessageType, "AI Tool", "AI Increase Diameter"},
    {ToolAlternateSelectionQueryMessageType, "AI Tool", "AI Alternate Selection Tool Query"},
    {ToolAlternateSelectionActivateMessageType, "AI Tool", "AI Alternate Selection Tool Activate"},
    {ToolAlternateSelectionDeactivateMessageType, "AI Tool",
     "AI Alternate Selection Tool DeActivate"},
    {ToolboxStartMessageType, "AI Toolbox", "AI Toolbox Start Toolbox"},
    {ToolboxEndMessageType, "AI Toolbox", "AI Toolbox End Toolbox"},
    {ToolboxStartGroupMessageType, "AI Toolbox", "AI Toolbox Start Tool Group"},
    {ToolboxEndGroupMessageType, "AI Toolbox", "AI Toolbox End Tool Group"},
    {ToolboxStartSetMessageType, "AI Toolbox", "AI Toolbox Start Tool Set"},
    {ToolboxEndSetMessageType, "AI Toolbox", "AI Toolbox End Tool Set"},
    {ToolboxAddToolMessageType, "AI Toolbox", "AI Toolbox Add Tool"},
    {ToolboxAddRolloverMessageType, "AI Toolbox", "AI Toolbox Add Rollover"},
    {ToolboxToolSelectedMessageType, "AI Toolbox", "AI Toolbox Tool Selected"},
    {ToolboxAlternateActionSelectedMessageType, "AI Toolbox",
     "AI Toolbox Alternate Tool Action Selected"},
    {ToolboxCycleToolMessageType, "AI Toolbox", "AI Toolbox Cycle Tool"},
    {ToolboxSoftCycleToolMessageType, "AI Toolbox", "AI Toolbox Soft Cycle Tool"},
    {TransformAgainGoMessageType, "AI Transform Again", "AI Go"},
    {WorkspaceWriteMessageType, "Workspace Manager", "Write Workspace"},
    {WorkspaceRestoreMessageType, "Workspace Manager", "Restore Workspace"},
    {WorkspaceDefaultMessageType, "Workspace Manager", "Default Workspace"},
    {AccessReloadMessageType, "SP Access", "Reload"},
    {CachePurgeMessageType, "SP Cache", "Plug-in Purge"},
    {AccessUnloadMessageType, "SP Access", "Unload"},
    {AdaptersStartUpMessageType, "SP Adapters", "Start up"},
    {AdaptersShutDownMessageType, "SP Adapters", "Shut down"},
    {AdaptersDisposeInfoMessageType, "SP Adapters", "Dispose info"},
    {AdaptersFlushMessageType, "SP Adapters", "Flush"},
    {AdaptersRegisterPluginsMessageType, "SP Adapters", "Register plugins"},
    {AdaptersLoadPluginMessageType, "SP Adapters", "Load plugin"},
    {AdaptersReleasePluginMessageType, "SP Adapters", "Release plugin"},
    {AdaptersSendMessageMessageType, "SP Adapters", "Send message"},
    {PropertiesAcquireMessageType, "SP Properties", "Acquire"},
    {PropertiesReleaseMessageType, "SP Properties", "Release"},
};

// Catches a row added or removed without updating __messageTypeCount; a wrong order passes this
// check unnoticed.
static_assert(std::size(messageTypeRows) == static_cast<size_t>(__messageTypeCount),
              "one row per message type");

// Binary search by type, correct only because the rows ascend by value; a row out of place could
// make some types unfindable.
const MessageTypeRow* findRow(MessageType type)
{
    const MessageTypeRow* const end = std::end(messageTypeRows);
    // The comparator takes the row first and the bare value second, the argument order lower_bound
    // uses with a key of a different type.
    const MessageTypeRow* row =
        std::lower_bound(std::begin(messageTypeRows), end, type,
                         [](const MessageTypeRow& r, MessageType t) { return r.type < t; });
    // lower_bound gives the first row not below the type: for 81 that row matches exactly; for 85
    // it is the 90 row, so null; for -10 it is the 10 row, also null; for 1000 it is the end.
    return (row != end && row->type == type) ? row : nullptr;
}

} // namespace

// Forward lookup: finds the row for the type and copies its two literals into the caller's
// strings.
bool __pubMessageTypeToIntMessageType(MessageType type, std::string& caller, std::string& selector)
{
    const MessageTypeRow* row = findRow(type);
    if (!row)
        return false;
    // Assignment copies the literal text, so the caller ends up with its own std::string values.
    caller = row->caller;
    selector = row->selector;
    return true;
}

// Works on whatever flag and table it is given; the first call inserts every row, later calls only
// search.
bool __lookUpMessageType(bool& filled, __MessageTypeTable& table, const std::string& caller,
                         const std::string& selector, MessageType& type)
{
    if (!filled)
    {
        // The flag goes first, so that the table is filled at most once per record.
        filled = true;
        // Inserts each row's pair with its type, 97 insertions in all, the count the static_assert
        // fixes.
        for (const MessageTypeRow& row : messageTypeRows)
            table.insert(__MessageTypePair(row.caller, row.selector), row.type);
    }
    // Read into a local first, so a failed find cannot touch the caller's type.
    MessageType found = MessageType(0);
    // For ("AI Menu", "AI Update") this finds 280; ("AI Menu", "AI Updated") finds nothing and the
    // call answers false.
    if (!table.find(__MessageTypePair(caller, selector), found))
        return false;
    type = found;
    return true;
}

// Reverse lookup on the globals record, whose table and flag persist between calls, so the map is
// built at most once per record.
bool __intMessageTypeToPubMessageType(const std::string& caller, const std::string& selector,
                                      MessageType& type)
{
    // When globals() answers null there is no table to fill or search.
    Globals* record = globals();
    if (!record)
        return false;
    // Passes the record's own flag and table by reference, so the fill done here stays in the
    // record for later calls.
    return __lookUpMessageType(record->messageTypeTableFilled, record->messageTypeTable, caller,
                               selector, type);
}

} // namespace core
} // namespace orv
