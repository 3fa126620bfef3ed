// The plug-in-wide record of the public framework layer.
//
// It holds the registries through which every public handle finds the shared internal record
// of the object it stands for, the lookup tables that turn host names back into public
// enumerations (filled once, on first use), the dispatcher's plug-in-wide state and a few
// singletons. The intermediate plug-in object builds it; everybody reaches it as
// orv::pui::BasePlugin::puiInstance()->puiGlobals()->coreGlobals.
//
// The record has no behaviour. The registries never own what they point to: a handle adds
// its record under its key and the last handle on the record erases the key and deletes the
// record (see the protocol in Globals.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"
#include "utils/HandleRegistry.h"
#include "utils/Map.h"
#include "utils/Vector.h"

// The host's art-style handle; the style suites that use it are not declared yet.
struct _t_AIArtStyle;

namespace orv
{
namespace json
{
class Node;
}

namespace pui
{
class Panel;
}

namespace core
{
// Public enumerations of the reverse tables; each is declared with its converters.
enum MessageType : int32_t;
enum NotifierType : int32_t;
enum BuiltinMenuGroup : int32_t;

class Localizer;
class Illustrator;
class NotifyMessage;

class __IntPrefsData;
class __IntPrefData;
class __IntWidgetGroupContainer;
class __IntRadioGroupContainer;
class __IntTabOrderContainer;
class __IntCursorContainer;
class __IntWidgetContainer;
class __IntWindowContainer;
class __IntListEntryContainer;
class __IntColumnEntryContainer;
class __IntTreeEntryContainer;
class __IntTreeColumnEntryContainer;
class __IntMenuItemContainer;
class __IntTimerData;
class __Int3PPluginData;
class __IntDocData;
class __IntLayerData;
class __IntNotifierContainer;
class __IntAnnotatorData;
class __IntArtData;
class __IntArtboardData;
class __IntArtStyleData;
class __IntDocViewData;
class __IntGradientData;
class __IntPatternData;
class __IntToolData;
class __IntMenuGroupContainer;
class __IntDispatcherData;

struct Globals
{
    typedef std::pair<int32_t, int32_t> InFlightEntry; // (message type, notifier type)

    Globals() = default;
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
    ~Globals() = default;

    // Registries of shared handle records, keyed by host handle or object id.
    orv::utils::Map<orv::json::Node*, __IntPrefsData*> prefsRegistry;
    orv::utils::Map<orv::json::Node*, __IntPrefData*> prefDataRegistry;
    orv::utils::Map<std::string, __IntWidgetGroupContainer*> widgetGroupRegistry;
    orv::utils::Map<std::string, __IntRadioGroupContainer*> radioGroupRegistry;
    orv::utils::Map<std::string, __IntTabOrderContainer*> tabOrderRegistry;
    orv::utils::Map<std::string, __IntCursorContainer*> cursorRegistry;
    orv::utils::Map<std::string, __IntWidgetContainer*> widgetRegistry;
    orv::utils::Map<std::string, __IntWindowContainer*> windowRegistry;
    orv::utils::Map<std::string, __IntListEntryContainer*> listEntryRegistry;
    orv::utils::Map<std::string, __IntColumnEntryContainer*> columnEntryRegistry;
    orv::utils::Map<std::string, __IntTreeEntryContainer*> treeEntryRegistry;
    orv::utils::Map<std::string, __IntTreeColumnEntryContainer*> treeColumnEntryRegistry;
    orv::utils::Map<_t_AIMenuItemOpaque*, __IntMenuItemContainer*> menuItemRegistry;
    orv::utils::Map<_t_AITimerOpaque*, __IntTimerData*> timerRegistry;
    orv::utils::Map<SPPlugin*, __Int3PPluginData*> thirdPartyPluginRegistry;
    orv::utils::Map<_t_AIDocument*, __IntDocData*> documentRegistry;
    // Art and layer handles come and go by the thousand (a layer group's members): hashed.
    utils::HandleRegistry<_t_AILayerOpaque*, __IntLayerData*> layerRegistry;
    orv::utils::Map<std::string, __IntNotifierContainer*> notifierRegistry;
    orv::utils::Map<_t_AIAnnotatorOpaque*, __IntAnnotatorData*> annotatorRegistry;
    utils::HandleRegistry<_t_AIArtOpaque*, __IntArtData*> artRegistry;
    orv::utils::Map<int, __IntArtboardData*> artboardRegistry;
    orv::utils::Map<_t_AIArtStyle*, __IntArtStyleData*> artStyleRegistry;
    orv::utils::Map<_t_AIDocumentViewOpaque*, __IntDocViewData*> docViewRegistry;
    orv::utils::Map<void*, __IntGradientData*> gradientRegistry;
    orv::utils::Map<void*, __IntPatternData*> patternRegistry;
    orv::utils::Map<_t_AIToolOpaque*, __IntToolData*> toolRegistry;
    orv::utils::Map<_t_AIMenuGroupOpaque*, __IntMenuGroupContainer*> menuGroupRegistry;

    // What the plug-in put into the host's menus, so that a group's destroy() takes its
    // contents away without asking the host to list them: every item still there with the
    // group it went into (null for one of the host's own groups), and every submenu the
    // plug-in made with the group it went under (null under a host group) and its header item.
    orv::utils::Map<_t_AIMenuItemOpaque*, _t_AIMenuGroupOpaque*> addedMenuItems;
    orv::utils::Map<_t_AIMenuGroupOpaque*, std::pair<_t_AIMenuGroupOpaque*, _t_AIMenuItemOpaque*>>
        addedMenuGroups;

    // The public localizer; made by Localizer::instance(), deleted at shut-down.
    Localizer* localizer = nullptr;

    // Set by the Async factory of each request class around its construction, so that the
    // constructor knows to build an asynchronous request.
    bool internetGETAsync = false;
    bool internetPingAsync = false;
    bool internetPOSTAsync = false;

    // Platform panel → window id of its public Panel.
    std::map<orv::pui::Panel*, std::string> panelMap;

    // Set by the dispatcher while it delivers a message.
    bool inMessage = false;

    int32_t artboardWatchTicks = 0;

    // The dispatcher's plug-in-wide data, stored whenever it subscribes a notifier.
    __IntDispatcherData* dispatcherData = nullptr;

    bool menuGroupTableFilled = false;
    orv::utils::Map<std::string, BuiltinMenuGroup> menuGroupTable;

    bool messageTypeTableFilled = false;
    orv::utils::Map<std::pair<std::string, std::string>, MessageType> messageTypeTable;

    // The host's handle of the plug-in's custom-art group, registered at start-up.
    AIPluginGroupHandle customArtGroup = nullptr;

    // The public host-application facade; made by Illustrator::instance(), kept.
    Illustrator* illustrator = nullptr;

    // One entry per message being delivered, to refuse re-entry.
    orv::utils::Vector<InFlightEntry> inFlight;

    // Owned; the notify messages of the notification being delivered (null entries allowed).
    orv::utils::Vector<NotifyMessage*> notifyMessages;

    bool notifierNameTableFilled = false;
    orv::utils::Map<std::string, NotifierType> notifierNameTable;
};

// The record when the UI plug-in object, its globals and the record all exist; else null.
// Every handle goes through this before touching a registry.
Globals* globals();

} // namespace core
} // namespace orv
