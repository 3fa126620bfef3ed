// The bundle's exported functions: the host's entry point and the load hooks. The entry point
// creates the plug-in object on the host's first start-up message, runs the four life-cycle
// sequences, hands every other message to the dispatcher and deletes the object after the
// shut-down message.
#include "core/dispatch/Dispatcher.h"
#include "core/messages/MessageType.h"
#include "core/net/InternetPing.h"
#include "core/plugin/Plugin.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Suites.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/URLRequest.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/SPMessageData.h"
#include "platform/sdk/SPPlugins.h"

#include <cstdlib>
#include <cstring>
#include <string>

#define ORV_EXPORT extern "C" __attribute__((visibility("default")))

namespace orv
{
namespace core
{

namespace
{

// What pluginSetup answering false is reported as ("SUFE").
constexpr int32_t kPluginSetupFailed = 0x53554645;

// The host's name of the plug-in, read before any framework object exists.
std::string hostPluginName(SPBasicSuite* basic, SPPluginRef plugin)
{
    if (basic == nullptr || plugin == nullptr)
        return std::string();
    const bool held = __orvplugin_sSPPlugins != nullptr;
    const SPPluginsSuite* plugins = __orvplugin_sSPPlugins;
    if (!held)
    {
        const void* table = nullptr;
        if (basic->AcquireSuite(kSPPluginsSuite, kSPPluginsSuiteVersion, &table) != kSPNoError)
            return std::string();
        plugins = static_cast<const SPPluginsSuite*>(table);
    }
    const char* name = nullptr;
    std::string result;
    if (plugins != nullptr && plugins->GetPluginName(plugin, &name) == kSPNoError &&
        name != nullptr)
        result = name;
    if (!held)
        basic->ReleaseSuite(kSPPluginsSuite, kSPPluginsSuiteVersion);
    return result;
}

// How long the end of the process waits for reachability probes still running to end, as the
// pre-shut-down does (the request threads have a bound of their own).
constexpr double kProbeCancelSeconds = 5.0;

// The process is ending (exit, or a return from main) with the bundle open; set by the
// bundle's exit handler, which a dlclose runs only after orvcoreBundleClosing began.
bool processEnding = false;
bool bundleClosing = false;

void endingWithTheProcess()
{
    if (bundleClosing)
        return;
    processEnding = true;
    // Request and probe threads still running would go on into objects that the exit handlers
    // after this one destroy (the run loop's, the host's, the bundle's own): they are cancelled
    // and joined now, before those go. No callback runs and no host suite is called.
    orv::plat::InternetGET::stopAllCallbacks();
    orv::plat::InternetPOST::stopAllCallbacks();
    InternetPing::__cancelAllRuns(kProbeCancelSeconds);
}

// The exit handler is registered from the bundle, so it belongs to the bundle: at exit() it runs
// among the process's exit handlers, before any module's destructor function, and before the
// static objects made before it are destroyed (the handlers run in reverse order of
// registration); at a dlclose it runs after this bundle's destructor function, from the
// bundle's finalizer. It is registered when the first start-up makes the plug-in object, before
// any of its threads runs, so that it comes before whatever the bundle and the host made until
// then; the HTTP and TLS libraries that those threads use are readied first, so that their own
// exit handlers (which free the TLS library's state) come after it too.
void registerProcessEndOnce()
{
    static bool registered = false;
    if (registered)
        return;
    orv::plat::__prepareInternet();
    registered = std::atexit(endingWithTheProcess) == 0;
}

} // namespace

int32_t __pluginMain(const char* caller, const char* selector, void* message)
{
    if (caller == nullptr || selector == nullptr)
        return 0;

    SPMessageData* header = static_cast<SPMessageData*>(message);
    if (header != nullptr)
        sSPBasic = header->basic;

    const std::string theCaller(caller);
    const std::string theSelector(selector);

    if (Plugin::__instance == nullptr)
    {
        if (theCaller != kSPInterfaceCaller || theSelector != kSPInterfaceStartupSelector)
            return 0;
        SPPluginRef ref = header != nullptr ? header->self : nullptr;
        Plugin::__instance = new Plugin(ref, hostPluginName(sSPBasic, ref));
        registerProcessEndOnce();
        if (!pluginSetup(Plugin::__instance))
            orv::aip::BasePlugin::genericError(kPluginSetupFailed);
    }
    Plugin* plugin = Plugin::__instance;

    if (theCaller == kSPAccessCaller)
        return 0;

    if (theCaller == kSPInterfaceCaller)
    {
        if (theSelector == kSPInterfaceStartupSelector)
            plugin->__startup();
        else if (theSelector == kSPInterfaceShutdownSelector)
        {
            plugin->__shutdown();
            pluginDestroy(plugin);
            // Cleared before the deletion, so that nothing the destructors run reaches a
            // half-deleted object.
            Plugin::__instance = nullptr;
            delete plugin;
        }
        return 0;
    }

    if (theCaller == kAINotifierCaller && header != nullptr)
    {
        const char* type = static_cast<AINotifierMessage*>(message)->type;
        if (type != nullptr && std::strcmp(type, kAIApplicationStartedNotifier) == 0)
        {
            plugin->__postStartup();
            return 0;
        }
        if (type != nullptr && std::strcmp(type, kAIApplicationShutdownNotifier) == 0)
        {
            plugin->__preShutdown();
            return 0;
        }
    }

    Dispatcher* dispatcher = plugin->dispatcher();
    if (dispatcher == nullptr)
        return 0;
    MessageType type = CustomMessageType;
    if (__intMessageTypeToPubMessageType(theCaller, theSelector, type))
        dispatcher->message(type, message);
    else
        dispatcher->message(theCaller, theSelector, message);
    return 0;
}

} // namespace core
} // namespace orv

ORV_EXPORT int32_t PluginMain(const char* caller, const char* selector, void* message)
{
    try
    {
        return orv::core::__pluginMain(caller, selector, message);
    }
    catch (...)
    {
        // Nothing may cross into the host; the rest of the message's steps are skipped.
    }
    return 0;
}

ORV_EXPORT void orvcoreDylibLoaded() __attribute__((constructor));
ORV_EXPORT void orvcoreDylibLoaded()
{
    orv::core::pluginLoaded();
}

ORV_EXPORT void orvcoreDylibUnloading() {}

// A host may close the bundle without its shut-down (a validator does). The plug-in then ends
// itself here, before the bundle's static objects and its code go: what it holds of the host
// (menu items, panels, host objects, suites) and of the process (windows, work on the run loop,
// threads, memory) is given back as at a shut-down, in the same bounded time. At a dlclose a
// bundle's destructor functions run before its static objects are destroyed.
//
// A process that ends with the bundle open is another matter: by the time the destructor
// functions run, the exit handlers have destroyed the static objects of every module, this
// bundle's and the host's, so a shut-down would reach destroyed objects and host suites that no
// longer work. The plug-in then ends with the process as it is (its exit handler only ended its
// threads), and nothing is saved here: settings survive only because they are written to their
// files when they change, as the shell writes each preference and usage counter; the shell's
// usage session is not reported as ended.
__attribute__((destructor)) static void orvcoreBundleClosing()
{
    if (orv::core::processEnding)
        return;
    orv::core::bundleClosing = true;
    // The shut-down message, as the host would have sent it; one that was sent finds no plug-in
    // object and does nothing.
    if (sSPBasic == nullptr)
        return;
    SPMessageData message = {};
    message.SPCheck = kSPValidSPMessageData;
    message.basic = sSPBasic;
    PluginMain(kSPInterfaceCaller, kSPInterfaceShutdownSelector, &message);
}
