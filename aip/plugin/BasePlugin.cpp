/*
 * The plug-in's base object. It records one instance and owns the globals (the host facade,
 * localizer, suite list and tables of menu items and tools), the dispatcher, the preferences and
 * the logging streams. The constructor acquires the base's own suites. startup locks the plug-in,
 * names it and registers notifiers and message callbacks on the dispatcher. The callbacks route
 * menu and tool messages to handlers here, which forward them to the current tool chosen by the
 * select message. shutdown deletes what startup and later work built, unlocks, and releases the
 * suites; the destructor frees whatever shutdown left.
 */
#include "aip/plugin/BasePlugin.h"

#include "aip/dispatch/BaseTool.h"
#include "aip/dispatch/Dispatcher.h"
#include "aip/document/CurrentDocument.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/messages/Message.h"
#include "aip/dispatch/Notifier.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/plugin/SharedNames.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/Runtime.h"
#include "platform/cocoa/Bundle.h"
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AITool.h"
#include "platform/sdk/AIUnicodeString.h"
#include "utils/Callback.h"
#include "utils/Strings.h"

#include <syslog.h>

#include <vector>

namespace orv
{
namespace aip
{

// Set by the first base constructed and cleared only by that same object's destructor.
BasePlugin* BasePlugin::_instance = nullptr;

namespace
{

// The name under which _log looks up its stream; without a stream under this name, logging does
// nothing.
const char* const startupLogName = "StartupLog";

typedef utils::__Callback<BasePlugin> BaseCallback;

// The base's own suites, acquired by its constructor in this order.
struct OwnSuite
{
    const char* name;
    int32_t version;
    const void** pointer;
};

// Turns a typed suite pointer's address into const void**, so one table can fill pointers of
// different suite types through one acquire call.
template <class T> const void** slot(const T*& pointer)
{
    return reinterpret_cast<const void**>(&pointer);
}

} // namespace

BasePlugin::BasePlugin(SPPluginRef pluginRef, const std::string& name)
    : __preferences(nullptr), __toolsSnapToArt(false), __toolsSnapToArtBounds(false),
      __toolsSnapToArtboard(false), __toolsSnapToGrids(false), __globals(nullptr),
      __loggingStreams(nullptr), __pluginRef(nullptr), __startingUp(false), __hasStartedUp(false),
      __postStartingUp(false), __hasPostStartedUp(false), __preShuttingDown(false),
      __hasPreShutdown(false), __shuttingDown(false), __hasShutdown(false), __dispatcher(nullptr),
      __currentTool(nullptr), __lockCount(0), __accessRef(nullptr), __startupLocked(false),
      __dragCount(0),
      __pngResources(nullptr), __svgResources(nullptr)
{
    // A later base leaves the recorded instance as it is.
    if (_instance == nullptr)
        _instance = this;

    // The globals must exist before the constructor stores the facade and localizer in them.
    __initGlobals();

    const OwnSuite ownSuites[] = {
        {kSPAccessSuite, kSPAccessSuiteVersion, slot(__orvplugin_sSPAccess)},
        {kSPBlocksSuite, kSPBlocksSuiteVersion, slot(__orvplugin_sSPBlocks)},
        {kSPPluginsSuite, kSPPluginsSuiteVersion, slot(__orvplugin_sSPPlugins)},
        {kSPSuitesSuite, kSPSuitesSuiteVersion, slot(__orvplugin_sSPSuites)},
        {kAICursorSnapSuite, kAICursorSnapSuiteVersion, slot(__orvplugin_sAICursorSnap)},
        {kAIDataFilterSuite, kAIDataFilterSuiteVersion, slot(__orvplugin_sAIDataFilter)},
        {kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, slot(__orvplugin_sAIDocumentView)},
        {kAIFoldersSuite, kAIFoldersSuiteVersion, slot(__orvplugin_sAIFolders)},
        {kAIMenuSuite, kAIMenuSuiteVersion, slot(__orvplugin_sAIMenu)},
        {kAIPluginSuite, kAIPluginSuiteVersion, slot(__orvplugin_sAIPlugin)},
        {kAIUndoSuite, kAIUndoSuiteVersion, slot(__orvplugin_sAIUndo)},
        {kAIUserSuite, kAIUserSuiteVersion, slot(__orvplugin_sAIUser)},
        {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, slot(__orvplugin_sAIUnicodeString)},
        {kAIFilePathSuite, kAIFilePathSuiteVersion, slot(__orvplugin_sAIFilePath)},
    };
    // Pointers that are already set are left alone; only null ones are acquired.
    for (const OwnSuite& own : ownSuites)
        if (*own.pointer == nullptr)
            Suite::Acquire(own.name, own.version, *own.pointer);

    __pluginRef = pluginRef;
    __name = name;
    // All four snapping flags start on; __snapControlText reads them on every cursor update.
    __toolsSnapToArt = true;
    __toolsSnapToArtBounds = true;
    __toolsSnapToArtboard = true;
    __toolsSnapToGrids = true;

    // The facade reads the interface scale factor now, while a host message is in progress.
    __globals->illustrator = new Illustrator();
    __globals->illustrator->uiScalingFactor();

    __globals->localizer = new Localizer();
    plat::__createUtilDlog();
    __globals->localizer->registerButtonTexts();
}

BasePlugin::~BasePlugin()
{
    // Logging still works here because the logging streams map is deleted last, below.
    _log("Cleaning up globals\n");

    // Shut-down normally deleted these. A base destroyed without one must not lose them; they
    // go while the suites they may call are still there.
    delete __dispatcher;
    __dispatcher = nullptr;
    delete __preferences;
    __preferences = nullptr;

    if (__globals != nullptr)
    {
        delete __globals->localizer;
        __globals->localizer = nullptr;
        delete __globals->illustrator;
        __globals->illustrator = nullptr;
        // releaseAll deleted the Suite objects at shut-down. Any still listed were kept
        // acquired by a failed unlock: the host keeps them, the objects are only freed.
        Suite::forgetAll(__globals->suites);
        delete __globals;
        __globals = nullptr;
    }
    _log("Setting base plugin instance to NULL\n");

    // Only the instance clears the instance: destroying a second base must not leave the
    // live one unreachable.
    if (_instance == this)
        _instance = nullptr;

    // Deleted only after the last _log call above, which needs the map to find its stream.
    delete __loggingStreams;
    delete __pngResources;
    delete __svgResources;
}

BasePlugin* BasePlugin::instance()
{
    return _instance;
}

void BasePlugin::genericError(int32_t code)
{
    // Only logs the code to the system log at error level; nothing else is changed.
    syslog(LOG_ERR, "General plugin error: %d", static_cast<int>(code));
}

void BasePlugin::__initGlobals()
{
    if (__globals == nullptr)
        __globals = new Globals();
}

Globals* BasePlugin::globals() const
{
    return __globals;
}

cocoa::Bundle* BasePlugin::platformPlugin() const
{
    // A new bundle for the plug-in file's path, which is empty when the path cannot be had.
    return cocoa::Bundle::bundleWithPath(pluginFilePath());
}

SPPluginRef BasePlugin::pluginRef() const
{
    return __pluginRef;
}

std::string BasePlugin::pluginFilePath() const
{
    // An empty string when the plugins suite is missing or the host gives no file reference.
    if (__orvplugin_sSPPlugins == nullptr)
        return std::string();
    SPPlatformFileReference file = {nullptr};
    if (__orvplugin_sSPPlugins->GetPluginFileReference(__pluginRef, &file) != kSPNoError)
        return std::string();
    return uStringToStdString(ai::FilePath(file).GetFullPath(false));
}

std::string BasePlugin::pluginFileName() const
{
    // The file's name alone, taken from the full path that pluginFilePath gives.
    const ai::FilePath path(stdStringToUString(pluginFilePath()), true);
    return uStringToStdString(path.GetFileName(false));
}

bool BasePlugin::pluginFileOnNetwork() const
{
    // False both when the host cannot be asked and when the file is local.
    if (__orvplugin_sSPPlugins == nullptr)
        return false;
    SPPlatformFileReference file = {nullptr};
    if (__orvplugin_sSPPlugins->GetPluginFileReference(__pluginRef, &file) != kSPNoError)
        return false;
    return ai::FilePath(file).IsOnNetwork();
}

std::string BasePlugin::pluginName() const
{
    return __name;
}

void BasePlugin::setPluginName(const std::string& name)
{
    // The name is kept even when the host cannot be told; startup sends a non-empty name again.
    __name = name;
    if (__orvplugin_sSPPlugins == nullptr)
        return;
    // The host receives the name in the platform character encoding.
    const std::string hostName =
        stdStringToUString(name).getInStdString(kAIPlatformCharacterEncoding);
    __orvplugin_sSPPlugins->SetPluginName(__pluginRef, hostName.c_str());
}

AIPluginOptions BasePlugin::options() const
{
    // 0 both on failure and when no options are set, so callers cannot tell these apart.
    AIPluginOptions options = 0;
    if (__orvplugin_sAIPlugin == nullptr ||
        __orvplugin_sAIPlugin->GetPluginOptions(__pluginRef, &options) != kSPNoError)
        return 0;
    return options;
}

void BasePlugin::setOptions(AIPluginOptions options)
{
    if (__orvplugin_sAIPlugin != nullptr)
        __orvplugin_sAIPlugin->SetPluginOptions(__pluginRef, options);
}

void BasePlugin::undo()
{
    // The drag and mouse-up handlers use this to take back the previous drag's changes.
    if (__orvplugin_sAIUndo != nullptr)
        __orvplugin_sAIUndo->UndoChanges();
}

BasePlugin::Preferences* BasePlugin::preferences() const
{
    return __preferences;
}

Dispatcher* BasePlugin::dispatcher()
{
    // Made on first use. shutdown deletes it, and a later call makes a new, empty one.
    if (__dispatcher == nullptr)
        __dispatcher = new Dispatcher();
    return __dispatcher;
}

BaseTool* BasePlugin::currentTool() const
{
    return __currentTool;
}

void BasePlugin::toolDeleted(const BaseTool* tool)
{
    // Tools call this so that the current tool never names a deleted one.
    if (__currentTool == tool)
        __currentTool = nullptr;
}

bool BasePlugin::startingUp() const
{
    return __startingUp;
}

bool BasePlugin::hasStartedUp() const
{
    return __hasStartedUp;
}

bool BasePlugin::postStartingUp() const
{
    return __postStartingUp;
}

bool BasePlugin::hasPostStartedUp() const
{
    return __hasPostStartedUp;
}

bool BasePlugin::preShuttingDown() const
{
    return __preShuttingDown;
}

bool BasePlugin::hasPreShutdown() const
{
    return __hasPreShutdown;
}

bool BasePlugin::shuttingDown() const
{
    return __shuttingDown;
}

bool BasePlugin::hasShutdown() const
{
    return __hasShutdown;
}

std::ostream* BasePlugin::loggingStream(const std::string& name) const
{
    std::ostream* stream = nullptr;
    // Null when no map exists yet or nothing is stored under the name.
    if (__loggingStreams == nullptr || !__loggingStreams->find(name, stream))
        return nullptr;
    return stream;
}

void BasePlugin::setLoggingStream(const std::string& name, std::ostream* stream)
{
    // The map is made on the first insertion.
    if (__loggingStreams == nullptr)
        __loggingStreams = new utils::Map<std::string, std::ostream*>();
    __loggingStreams->insert(name, stream);
}

void BasePlugin::_log(const std::string& line) const
{
    std::ostream* stream = loggingStream(startupLogName);
    if (stream == nullptr)
        return;
    // A stream set to throw must not carry an exception out of a life-cycle step.
    try
    {
        *stream << line;
        stream->flush();
    }
    catch (...)
    {
    }
}

// ---- Life cycle -------------------------------------------------------------------------

bool BasePlugin::lock()
{
    // The first lock counts 0 to 1 and asks the host; a second counts 1 to 2 and returns true
    // without a host call.
    if (__lockCount++ != 0)
        return true;
    if (__orvplugin_sSPAccess != nullptr &&
        __orvplugin_sSPAccess->AcquirePlugin(__pluginRef, &__accessRef) == kSPNoError)
        return true;
    // Nothing is held: counting it would make the next lock skip the host and the matching
    // unlock give back a hold that does not exist (failing shut-down).
    __lockCount = 0;
    __accessRef = nullptr;
    return false;
}

bool BasePlugin::unlock()
{
    // With nothing locked there is nothing to give back.
    if (__lockCount <= 0)
        return true;
    // Only the unlock that brings the count to zero releases the host hold; going from 2 to 1 just
    // returns true.
    if (--__lockCount != 0)
        return true;
    // Without the access suite the release reports failure.
    SPErr error = kSPUnimplementedError;
    if (__orvplugin_sSPAccess != nullptr)
        error = __orvplugin_sSPAccess->ReleasePlugin(__accessRef);
    // The reference is cleared even when the release failed.
    __accessRef = nullptr;
    return error == kSPNoError;
}

int32_t BasePlugin::startup()
{
    __startingUp = true;
    // Every return path, failures included, clears the in-progress flag and marks start-up as
    // done.
    const auto end = [this](int32_t code)
    {
        __startingUp = false;
        __hasStartedUp = true;
        return code;
    };

    _log("Beginning base plugin startup\n");
    _log("Locking plugin (to prevent unloading)\n");
    // A second start-up message finds the lock of the first still held; counting it again
    // would leave the plug-in locked after shut-down's one unlock.
    if (!__startupLocked)
    {
        if (!lock())
        {
            _log("Locking plugin failed\n");
            return end(lockFailedError);
        }
        __startupLocked = true;
    }
    _log("Plugin locked\n");

    if (!__name.empty())
    {
        _log("Setting plugin name\n");
        SPErr error = kSPUnimplementedError;
        if (__orvplugin_sSPPlugins != nullptr)
        {
            const std::string hostName =
                stdStringToUString(__name).getInStdString(kAIPlatformCharacterEncoding);
            error = __orvplugin_sSPPlugins->SetPluginName(__pluginRef, hostName.c_str());
        }
        if (error != kSPNoError)
        {
            _log("Setting plugin name failed\n");
            return end(setNameFailedError);
        }
    }

    // Makes the dispatcher if it is absent, so every registration below has a target.
    Dispatcher* router = dispatcher();

    _log("Subscribing to post-startup and pre-shutdown notifiers\n");
    // Spaces in the file name become underscores, so "Big Tool" gives "Big_Tool". The notifier IDs
    // are a shared prefix plus this name.
    const std::string fileName = utils::stringReplaceAll(pluginFileName(), " ", "_");
    router->registerNotifier(new Notifier(__appStartedNotifierID + fileName,
                                          "AI Application Started Notifier", nullptr));
    router->registerNotifier(new Notifier(__appShutdownNotifierID + fileName,
                                          "AI Application Shutdown Notifier", nullptr));

    _log("Subscribing to required messages\n");
    // Both the menu go message and the About message reach menuItemGo, which acts only on messages
    // from "AI Menu".
    router->registerMessageCallback("AI Menu", "AI Go",
                                    new BaseCallback(this, &BasePlugin::menuItemGo));
    router->registerMessageCallback("SP Interface", "About",
                                    new BaseCallback(this, &BasePlugin::menuItemGo));
    router->registerMessageCallback("AI Menu", "AI Update",
                                    new BaseCallback(this, &BasePlugin::updateMenuItems));

    _log("Subscribing to tool messages\n");
    // Each tool message selector is paired with its handler; all are registered under the caller
    // "AI Tool".
    const std::pair<const char*, void (BasePlugin::*)()> toolHandlers[] = {
        {"AI Edit Options", &BasePlugin::_editTool},
        {"AI Track Cursor", &BasePlugin::_trackToolCursor},
        {"AI Mouse Down", &BasePlugin::_toolMouseDown},
        {"AI Mouse Drag", &BasePlugin::_toolMouseDrag},
        {"AI Mouse Up", &BasePlugin::_toolMouseUp},
        {"AI Select", &BasePlugin::_selectTool},
        {"AI Deselect", &BasePlugin::_deselectTool},
        {"AI Reselect", &BasePlugin::_reselectTool},
        {"AI Increase Diameter", &BasePlugin::_increaseDiameter},
        {"AI Decrease Diameter", &BasePlugin::_decreaseDiameter},
    };
    for (const auto& handler : toolHandlers)
        router->registerMessageCallback("AI Tool", handler.first,
                                        new BaseCallback(this, handler.second));

    _log("Subscribing to document and layer changed notifiers\n");
    router->registerNotifier(
        new Notifier(__docChangedNotifierID + fileName, "AI Document Changed Notifier", nullptr));
    router->registerNotifier(
        new Notifier(__currentLayerNotifierID + fileName, "AI Current Layer Notifier", nullptr));

    _log("Ending base plugin startup\n");
    return end(0);
}

int32_t BasePlugin::postStartup()
{
    __postStartingUp = true;
    _log("Beginning base plugin post-startup\n");
    _log("Ending base plugin post-startup\n");
    __postStartingUp = false;
    __hasPostStartedUp = true;
    return 0;
}

int32_t BasePlugin::preShutdown()
{
    __preShuttingDown = true;
    _log("Beginning base plugin pre-shutdown\n");
    _log("Stopping all pending HTTP GET callbacks\n");
    // Pending HTTP callbacks are stopped before shut-down deletes what they might reach.
    plat::InternetGET::stopAllCallbacks();
    _log("Stopping all pending HTTP POST callbacks\n");
    plat::InternetPOST::stopAllCallbacks();
    _log("Ending base plugin pre-shutdown\n");
    __preShuttingDown = false;
    __hasPreShutdown = true;
    return 0;
}

int32_t BasePlugin::shutdown()
{
    __shuttingDown = true;
    const auto end = [this](int32_t code)
    {
        __shuttingDown = false;
        __hasShutdown = true;
        return code;
    };

    _log("Beginning base plugin shutdown\n");
    if (__globals != nullptr)
    {
        _log("Cleaning up menu items\n");
        // The table is emptied before the items are deleted, so nothing deleted can be found
        // through it.
        std::vector<BaseMenuItem*> items;
        for (const auto& entry : __globals->refMaps.menuItems)
            items.push_back(entry.second);
        __globals->refMaps.menuItems.clear();
        for (BaseMenuItem* item : items)
            delete item;

        _log("Cleaning up tools\n");
        // Cleared first, so no tool handler can reach a tool while tools are being deleted.
        __currentTool = nullptr;
        // Each tool leaves the table as it goes; the table is walked from a copy.
        std::vector<BaseTool*> tools;
        for (const auto& entry : __globals->refMaps.tools)
            tools.push_back(entry.second);
        __globals->refMaps.tools.clear();
        for (BaseTool* tool : tools)
            delete tool;
    }

    _log("Cleaning up preferences\n");
    // Preferences go before the facade and localizer they might use.
    delete __preferences;
    __preferences = nullptr;

    _log("Cleaning up localizer and Illustrator singletons\n");
    if (__globals != nullptr)
    {
        delete __globals->localizer;
        __globals->localizer = nullptr;
        delete __globals->illustrator;
        __globals->illustrator = nullptr;
    }

    _log("Cleaning up event dispatcher\n");
    delete __dispatcher;
    __dispatcher = nullptr;

    _log("Unlocking the plugin (to allow unloading)\n");
    // Only the lock taken by startup is given back; without one, this counts as success. The flag
    // is cleared even when unlock fails, so a second shutdown does not release again.
    const bool unlocked = !__startupLocked || unlock();
    __startupLocked = false;
    if (!unlocked)
    {
        _log("Unlocking plugin failed\n");
        return end(unlockFailedError);
    }
    _log("Plugin unlocked\n");
    _log("Cleaning up all suites\n");
    // Reached only after a successful unlock; on failure the suites stay listed for the
    // destructor.
    Suite::releaseAll();
    _log("Ending base plugin shutdown\n");
    return end(0);
}

// ---- Host message handlers --------------------------------------------------------------

void BasePlugin::menuItemGo()
{
    // Handlers can run before startup makes the dispatcher or after shutdown deletes it.
    if (__globals == nullptr || __dispatcher == nullptr)
        return;
    Message* last = __dispatcher->lastMessage();
    if (last == nullptr || last->data == nullptr || last->caller != "AI Menu")
        return;
    // The data is cast to a menu message only after the caller has been checked as "AI Menu".
    const AIMenuItemHandle item = static_cast<AIMenuMessage*>(last->data)->menuItem;
    BaseMenuItem* entry = nullptr;
    // Menu items missing from the table are ignored.
    if (__globals->refMaps.menuItems.find(item, entry) && entry != nullptr)
        entry->go();
}

void BasePlugin::updateMenuItems() {}

void BasePlugin::_selectTool()
{
    if (__globals == nullptr)
        return;
    // Cleared first, so a message naming an unknown tool leaves no current tool.
    __currentTool = nullptr;
    AIToolMessage* message = __dispatcher != nullptr ? __dispatcher->lastToolMessage() : nullptr;
    if (message != nullptr)
        __globals->refMaps.tools.find(message->tool, __currentTool);
}

void BasePlugin::_deselectTool()
{
    if (__currentTool == nullptr)
        return;
    // The tool's cursor locations are reset before it stops being current.
    __currentTool->resetCursorLocs();
    __currentTool = nullptr;
}

void BasePlugin::_reselectTool() {}

void BasePlugin::_trackToolCursor()
{
    if (__currentTool == nullptr)
        return;
    __commonSetCursorLoc();
    __currentTool->trackCursor();
}

void BasePlugin::_toolMouseDown()
{
    if (__currentTool == nullptr)
        return;
    __commonSetCursorLoc();
    __currentTool->mouseDown();
}

void BasePlugin::_toolMouseDrag()
{
    if (__currentTool == nullptr)
        return;
    // Every drag after the first takes back the previous drag's changes before the tool acts, so
    // only the latest drag's edit remains; the third drag undoes the second.
    if (__dragCount > 0)
        undo();
    __commonSetCursorLoc();
    __currentTool->mouseDrag();
    ++__dragCount;
}

void BasePlugin::_toolMouseUp()
{
    if (__currentTool == nullptr)
        return;
    // The last drag's change is taken back before mouseUp. The reset count makes the next drag
    // sequence start without an undo.
    undo();
    __commonSetCursorLoc();
    __currentTool->mouseUp();
    __dragCount = 0;
}

void BasePlugin::_increaseDiameter()
{
    if (__currentTool != nullptr)
        __currentTool->increaseDiameter();
}

void BasePlugin::_decreaseDiameter()
{
    if (__currentTool != nullptr)
        __currentTool->decreaseDiameter();
}

void BasePlugin::_editTool()
{
    if (__currentTool != nullptr)
        __currentTool->editTool();
}

std::string BasePlugin::__snapControlText(bool snapOn) const
{
    // With snapping on and all flags set, the text is "AFGLPM v i o"; with snapping off it is "G"
    // or empty, depending only on the grid flag.
    std::string control;
    if (snapOn && __toolsSnapToArt)
        control += "AF";
    if (__toolsSnapToGrids)
        control += "G";
    if (snapOn)
    {
        if (__toolsSnapToArtBounds)
            control += "L";
        if (__toolsSnapToArtboard)
            control += "PM";
        control += " v i o";
    }
    return control;
}

void BasePlugin::__commonSetCursorLoc()
{
    // Without the suites, a dispatcher, a view or a tool message, the tool keeps its previous
    // cursor location.
    if (__orvplugin_sAIDocumentView == nullptr || __orvplugin_sAICursorSnap == nullptr ||
        __dispatcher == nullptr)
        return;
    AIDocumentViewHandle view = nullptr;
    if (__orvplugin_sAIDocumentView->GetDocumentView(nullptr, &view) != kSPNoError ||
        view == nullptr)
        return;
    AIToolMessage* message = __dispatcher->lastToolMessage();
    if (message == nullptr)
        return;

    // The scale stays 1 when there is no current document.
    double scale = 1.0;
    Illustrator* illustrator = __globals != nullptr ? __globals->illustrator : nullptr;
    if (illustrator != nullptr && illustrator->currentDocument() != nullptr)
        scale = illustrator->currentDocument()->scale();
    const bool snapOn = __orvplugin_sAICursorSnap->UseSnap(view) != 0;
    const std::string control = __snapControlText(snapOn);
    AIRealPoint result = {0, 0};
    __orvplugin_sAICursorSnap->Track(view, message->cursor, message->event, control.c_str(),
                                     &result);
    // The snapped point is multiplied by the document scale, the inverse of newInstance's
    // division: (50, 20) at scale 2 becomes (100, 40).
    result.h *= scale;
    result.v *= scale;
    __currentTool->setCursorLoc(ArtboardPoint(result));
}

// ---- Resources --------------------------------------------------------------------------

bool BasePlugin::resourceData(int32_t type, int16_t id, char*& data, uint32_t& size)
{
    // A zero type or id is refused before any lookup. This overload passes an empty name; the one
    // below passes id 0.
    if (type == 0 || id == 0)
        return false;
    return __resourceData(type, id, std::string(), data, size);
}

bool BasePlugin::resourceData(int32_t type, const std::string& name, char*& data, uint32_t& size)
{
    if (type == 0 || name.empty())
        return false;
    return __resourceData(type, 0, name, data, size);
}

} // namespace aip
} // namespace orv
