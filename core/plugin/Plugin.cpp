/*
 * Implements the public plug-in object as a thin front over a private record that owns the
 * intermediate plug-in object and the event dispatcher. The four life-cycle entry points set
 * progress flags on the intermediate object, run the product's callbacks and hand each step down.
 * Post-start-up runs at most once; pre-shut-down runs once until a new start-up or post-start-up
 * makes it due again, and shut-down runs a missed pre-shut-down itself. Every other member
 * forwards to the intermediate object and answers null, empty, false or NoOptions when there is
 * none.
 */
#include "core/plugin/Plugin.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/dispatch/Dispatcher.h"
#include "core/dispatch/MenuItem.h"
#include "core/net/InternetPing.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/plugin/Localizer.h"
#include "core/ui/ModalDialog.h"

#include <vector>

namespace orv
{
namespace core
{

// How long the pre-shut-down waits for reachability probes still running to end.
constexpr double kProbeCancelSeconds = 5.0;

// The private record of the plug-in object.
class __IntPluginData
{
public:
    __IntPluginData() : plugin(nullptr), dispatcher(nullptr) {}
    // The dispatcher normally goes at shut-down; one still here (the object is deleted without
    // having been shut down) goes first, while the layers it talks to still exist.
    virtual ~__IntPluginData()
    {
        delete dispatcher;
        // Deleting the intermediate object also frees the framework globals record.
        delete plugin;
    }

    __IntPluginSubclass* plugin;
    Dispatcher* dispatcher;

private:
    __IntPluginData(const __IntPluginData&) = delete;
    __IntPluginData& operator=(const __IntPluginData&) = delete;
};

namespace
{

// Writes a life-cycle line to "StartupLog", when that stream is set.
void startupLog(const __IntPluginSubclass* plugin, const char* line)
{
    // The stream is looked up on each call, so one set or cleared mid-sequence takes effect at the
    // next line; each line is flushed at once rather than held in the stream's buffer.
    std::ostream* stream = plugin->loggingStream("StartupLog");
    if (stream == nullptr)
        return;
    *stream << line;
    stream->flush();
}

} // namespace

Plugin* Plugin::__instance = nullptr;

Plugin* Plugin::instance()
{
    return __instance;
}

Plugin::Plugin(void* spPluginRef, const std::string& name) : __data(new __IntPluginData())
{
    // With a null reference the record stays empty: no intermediate object or dispatcher is made,
    // and every member below finds no plug-in and answers neutrally.
    if (spPluginRef == nullptr)
        return;
    __data->plugin = new __IntPluginSubclass(static_cast<SPPluginRef>(spPluginRef), name);
    __data->dispatcher = new Dispatcher();
}

Plugin::~Plugin()
{
    delete __data;
}

// Life cycle.

void Plugin::__startup()
{
    // Without an intermediate object the whole start-up is skipped, flags included.
    __IntPluginSubclass* plugin = __data != nullptr ? __data->plugin : nullptr;
    if (plugin == nullptr)
        return;

    startupLog(plugin, "Beginning orv_core plugin startup\n");
    // A start-up after the pre-shut-down makes again what the pre-shut-down took down (the
    // product's panel, its dialogs): the pre-shut-down is due once more, at the next quit
    // notification or before the shut-down.
    plugin->__hasPreShutdown = false;
    // Set before the lower layers run, so startingUp() answers true during their start-up and
    // during the product callback.
    plugin->__startingUp = true;
    startupLog(plugin, "Passing startup event to intermediate plugin\n");
    plugin->startup();

    // Both stay acquired until the base releases every suite at shut-down.
    if (__orvplugin_sAIPluginGroup == nullptr)
        orv::aip::Suite::Acquire(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion,
                                 __orvplugin_sAIPluginGroup);
    // Each suite is acquired only while its pointer is null, so a second start-up acquires nothing
    // twice.
    if (__orvplugin_sAIPreference == nullptr)
        orv::aip::Suite::Acquire(kAIPreferenceSuite, kAIPreferenceSuiteVersion,
                                 __orvplugin_sAIPreference);

    // This host version would otherwise quit without sending the plug-ins their shut-down.
    orv::aip::Illustrator* host = orv::aip::Illustrator::instance();
    if (host != nullptr && host->majorVersion() == 25 && host->minorVersion() == 1 &&
        __orvplugin_sAIPreference != nullptr)
        __orvplugin_sAIPreference->PutBooleanPreference(nullptr, "AiFastExit", false);

    Globals* record = globals();
    // Without the record the start-up stops here: no group is made, the product's start-up
    // callback does not run, and the flags leave startingUp true and hasStartedUp false.
    if (record == nullptr)
    {
        startupLog(plugin, "orv_core plugin globals appear to be missing\n");
        return;
    }

    startupLog(plugin, "Registering generic plugin custom art group\n");
    if (__orvplugin_sAIPluginGroup != nullptr)
    {
        // Example: a plug-in named X gets the group name "X Custom Art"; the call receives a char
        // pointer into this null-terminated copy, which lives until the call returns.
        const std::string groupName = name() + " Custom Art";
        std::vector<char> text(groupName.begin(), groupName.end());
        text.push_back('\0');
        AIAddPluginGroupData data = {1, 0, text.data()};
        AIPluginGroupHandle group = nullptr;
        __orvplugin_sAIPluginGroup->AddAIPluginGroup(plugin->pluginRef(), text.data(), &data,
                                                     0x1000, &group);
        // A refusal (a second start-up finds the name taken) keeps the group made first.
        if (group != nullptr)
            record->customArtGroup = group;
    }

    startupLog(plugin, "Passing startup event to client of orv_core plugin\n");
    // The product's start-up callback runs after the lower layers' start-up and the group
    // registration.
    if (plugin->__startupCB != nullptr)
        plugin->__startupCB->execute();

    plugin->__startingUp = false;
    plugin->__hasStartedUp = true;
    startupLog(plugin, "Ending orv_core plugin startup\n");
}

void Plugin::__postStartup()
{
    __IntPluginSubclass* plugin = __data != nullptr ? __data->plugin : nullptr;
    if (plugin == nullptr)
        return;

    // The application starts once: a second notification (one the host sends to a subscription
    // it could not switch off, or sends twice) finds the step done.
    if (plugin->__postStartingUp || plugin->__hasPostStartedUp)
        return;

    startupLog(plugin, "Beginning orv_core plugin post-startup\n");
    // As at start-up: what a post-start-up after the pre-shut-down makes (the About box, the
    // usage session) goes at the pre-shut-down it makes due again.
    plugin->__hasPreShutdown = false;
    // Set before the lower layer runs, so a post-start-up notification arriving during this step
    // is turned away by the guard above.
    plugin->__postStartingUp = true;
    startupLog(plugin, "Passing post-startup event to intermediate plugin\n");
    // The lower layer's code is not checked: the product callback and the done flag follow
    // whatever it returns.
    plugin->postStartup();

    startupLog(plugin, "Passing post-startup event to client of orv_core plugin\n");
    if (plugin->__postStartupCB != nullptr)
        plugin->__postStartupCB->execute();

    plugin->__postStartingUp = false;
    plugin->__hasPostStartedUp = true;
    startupLog(plugin, "Ending orv_core plugin post-startup\n");
}

void Plugin::__preShutdown()
{
    __IntPluginSubclass* plugin = __data != nullptr ? __data->plugin : nullptr;
    if (plugin == nullptr)
        return;

    // The application quits once, as it starts once.
    if (plugin->__preShuttingDown || plugin->__hasPreShutdown)
        return;

    startupLog(plugin, "Beginning orv_core plugin pre-shutdown\n");
    // Set before anything runs, so a repeated notification, or the call from __shutdown, is
    // refused while this step is in progress.
    plugin->__preShuttingDown = true;
    startupLog(plugin, "Passing pre-shutdown event to client of orv_core plugin\n");
    if (plugin->__preShutdownCB != nullptr)
        plugin->__preShutdownCB->execute();

    // The product's callback above runs while the held dialogs still exist; they are destroyed
    // after it and before the lower layers' pre-shut-down.
    if (plugin->__aboutBox != nullptr)
    {
        startupLog(plugin, "Cleaning up \"about\" dialog\n");
        // destroy() takes down the platform dialog; the held handle stays for the intermediate
        // object's destructor to delete.
        plugin->__aboutBox->destroy();
    }
    if (plugin->__prefsDialog != nullptr)
    {
        startupLog(plugin, "Cleaning up prefs dialog\n");
        plugin->__prefsDialog->destroy();
    }

    startupLog(plugin, "Passing pre-shutdown event to intermediate plugin\n");
    plugin->preShutdown();
    // Probe threads read the user-interface globals before handing a callback over: end them
    // while those globals still exist (the host-side layer stops the HTTP requests).
    InternetPing::__cancelAllRuns(kProbeCancelSeconds);

    plugin->__preShuttingDown = false;
    plugin->__hasPreShutdown = true;
    startupLog(plugin, "Ending orv_core plugin pre-shutdown\n");
}

void Plugin::__shutdown()
{
    __IntPluginSubclass* plugin = __data != nullptr ? __data->plugin : nullptr;
    if (plugin == nullptr)
        return;

    // A host that never sent the pre-shut-down (or could not reach the plug-in with it: its
    // notifier was never subscribed) still has start-up's work taken down in the usual order.
    if (plugin->__hasStartedUp && !plugin->__preShuttingDown && !plugin->__hasPreShutdown)
    {
        startupLog(plugin, "Shutdown came without pre-shutdown: running pre-shutdown first\n");
        // After this call __hasPreShutdown is true, so any later pre-shut-down notification is
        // turned away.
        __preShutdown();
    }

    startupLog(plugin, "Beginning orv_core plugin shutdown\n");
    plugin->__shuttingDown = true;
    startupLog(plugin, "Passing shutdown event to client of orv_core plugin\n");
    if (plugin->__shutdownCB != nullptr)
        plugin->__shutdownCB->execute();

    // Menu items are taken down here, after the product's shut-down callback, not at pre-shut-down
    // with the dialogs.
    if (plugin->__aboutMenuItem != nullptr)
    {
        startupLog(plugin, "Cleaning up \"about\" menu item\n");
        plugin->__aboutMenuItem->destroy();
    }
    if (plugin->__prefsMenuItem != nullptr)
    {
        startupLog(plugin, "Cleaning up prefs menu item\n");
        plugin->__prefsMenuItem->destroy();
    }

    startupLog(plugin, "Cleaning up event dispatcher\n");
    delete __data->dispatcher;
    // Nulled so the record's destructor, which deletes the dispatcher too, finds nothing;
    // dispatcher() answers null from here on.
    __data->dispatcher = nullptr;

    startupLog(plugin, "Passing shutdown event to intermediate plugin\n");
    // The intermediate shut-down frees the registered tools and then shuts the user-interface
    // layer down.
    plugin->shutdown();

    if (Globals* record = globals())
    {
        // The localizer's and the host facade's destructors clear their fields; clearing them
        // here as well keeps the record right whatever the destructors do. Both are made on
        // first use and would outlive the plug-in otherwise.
        delete record->localizer;
        record->localizer = nullptr;
        delete record->illustrator;
        record->illustrator = nullptr;
    }

    plugin->__shuttingDown = false;
    plugin->__hasShutdown = true;
    startupLog(plugin, "Ending orv_core plugin shutdown\n");
}

// Identity, files and host settings.

namespace
{
__IntPluginSubclass* intermediate(__IntPluginData* data)
{
    // A missing record and a record without an intermediate object both give null, which each
    // forwarding member below treats as no plug-in.
    return data != nullptr ? data->plugin : nullptr;
}
} // namespace

SPPlugin* Plugin::spPluginRef() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->pluginRef() : nullptr;
}

std::string Plugin::filePath() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->pluginFilePath() : std::string();
}

std::string Plugin::fileName() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->pluginFileName() : std::string();
}

std::string Plugin::name() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->pluginName() : std::string();
}

void Plugin::setName(const std::string& name)
{
    if (__IntPluginSubclass* plugin = intermediate(__data))
        plugin->setPluginName(name);
}

Plugin::Options Plugin::options() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    if (plugin == nullptr)
        return NoOptions;
    // The public options are bits 1 and 2 of the host value shifted down. Example: host options 6
    // (binary 110) give (6 >> 1) & 3 = 3; host options 1 give 0.
    return static_cast<Options>((plugin->options() >> 1) & 3);
}

void Plugin::setOptions(Options options)
{
    // Only bits 1 and 2 are set in the value passed down. Example: options 3 give (3 << 1) & 6 =
    // 6, and options 4 give 8 & 6 = 0.
    if (__IntPluginSubclass* plugin = intermediate(__data))
        plugin->setOptions((static_cast<int32_t>(options) << 1) & 6);
}

Dispatcher* Plugin::dispatcher() const
{
    return __data != nullptr ? __data->dispatcher : nullptr;
}

Tool* Plugin::currentTool() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    // Callers may keep this pointer while the intermediate object exists; it is freed with that
    // object.
    return plugin != nullptr ? plugin->__currentTool : nullptr;
}

void Plugin::undo()
{
    if (__IntPluginSubclass* plugin = intermediate(__data))
        plugin->undo();
}

bool Plugin::setUndoKind(UndoContext kind)
{
    if (intermediate(__data) == nullptr)
        return false;
    AIUndoContextKind hostKind = 0;
    // Each public kind maps to its host value; any other value is refused with false before the
    // undo suite is touched.
    switch (kind)
    {
    case StandardUndoContext:
        hostKind = 0;
        break;
    case SilentUndoContext:
        hostKind = 1;
        break;
    case AppendUndoContext:
        hostKind = 2;
        break;
    default:
        return false;
    }
    // The suite is acquired on first use; when that fails the call answers false and sets nothing.
    if (__orvplugin_sAIUndo == nullptr)
        orv::aip::Suite::Acquire(kAIUndoSuite, kAIUndoSuiteVersion, __orvplugin_sAIUndo);
    if (__orvplugin_sAIUndo == nullptr)
        return false;
    return __orvplugin_sAIUndo->SetUndoContextKind(hostKind) == kNoErr;
}

namespace
{
// Hands the base's new buffer over to the vector, which keeps its contents on failure.
bool takeResource(bool found, char* buffer, uint32_t size, std::vector<char>& data)
{
    // When the resource is not found, data is left untouched and no buffer is freed.
    if (!found)
        return false;
    // Example: a 12-byte resource fills data with those 12 bytes, replacing what it held; the
    // base's buffer is then freed with delete[].
    data.assign(buffer, buffer + size);
    delete[] buffer;
    return true;
}
} // namespace

bool Plugin::resourceData(int32_t type, int16_t id, std::vector<char>& data) const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    if (plugin == nullptr)
        return false;
    char* buffer = nullptr;
    uint32_t size = 0;
    return takeResource(plugin->resourceData(type, id, buffer, size), buffer, size, data);
}

bool Plugin::resourceData(int32_t type, const std::string& name, std::vector<char>& data) const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    if (plugin == nullptr)
        return false;
    char* buffer = nullptr;
    uint32_t size = 0;
    return takeResource(plugin->resourceData(type, name, buffer, size), buffer, size, data);
}

cocoa::Bundle* Plugin::platformPlugin() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->platformPlugin() : nullptr;
}

// Dialogs and menu items held for clean-up.

namespace
{
// Keeps a copy of the handle in place of the one held before.
template <class Handle> void holdHandle(Handle*& held, const Handle& handle)
{
    // Copied before the old handle is deleted, so passing in the very handle already held still
    // works.
    Handle* copy = new Handle(handle);
    delete held;
    held = copy;
}
} // namespace

ModalDialog* Plugin::aboutBox() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->__aboutBox : nullptr;
}

void Plugin::setAboutBox(const ModalDialog& dialog)
{
    // The intermediate object keeps its own copy; that copy's dialog is the one pre-shut-down
    // destroys.
    if (__IntPluginSubclass* plugin = intermediate(__data))
        holdHandle(plugin->__aboutBox, dialog);
}

ModalDialog* Plugin::prefsDialog() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->__prefsDialog : nullptr;
}

void Plugin::setPrefsDialog(const ModalDialog& dialog)
{
    if (__IntPluginSubclass* plugin = intermediate(__data))
        holdHandle(plugin->__prefsDialog, dialog);
}

MenuItem* Plugin::aboutMenuItem() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->__aboutMenuItem : nullptr;
}

void Plugin::setAboutMenuItem(const MenuItem& item)
{
    if (__IntPluginSubclass* plugin = intermediate(__data))
        holdHandle(plugin->__aboutMenuItem, item);
}

MenuItem* Plugin::prefsMenuItem() const
{
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->__prefsMenuItem : nullptr;
}

void Plugin::setPrefsMenuItem(const MenuItem& item)
{
    if (__IntPluginSubclass* plugin = intermediate(__data))
        holdHandle(plugin->__prefsMenuItem, item);
}

// Tool snapping.

#define ORV_PLUGIN_FLAG(getter, setter)                                                            \
    bool Plugin::getter() const                                                                    \
    {                                                                                              \
        __IntPluginSubclass* plugin = intermediate(__data);                                        \
        return plugin != nullptr && plugin->getter();                                              \
    }                                                                                              \
    void Plugin::setter(bool value)                                                                \
    {                                                                                              \
        if (__IntPluginSubclass* plugin = intermediate(__data))                                    \
            plugin->setter(value);                                                                 \
    }

// Without an intermediate object each getter answers false and each setter does nothing.
ORV_PLUGIN_FLAG(toolsSnapToArt, setToolsSnapToArt)
ORV_PLUGIN_FLAG(toolsSnapToArtBounds, setToolsSnapToArtBounds)
ORV_PLUGIN_FLAG(toolsSnapToArtboard, setToolsSnapToArtboard)
ORV_PLUGIN_FLAG(toolsSnapToGrids, setToolsSnapToGrids)

#undef ORV_PLUGIN_FLAG

// Life-cycle state.

#define ORV_PLUGIN_STATE(query)                                                                    \
    bool Plugin::query() const                                                                     \
    {                                                                                              \
        __IntPluginSubclass* plugin = intermediate(__data);                                        \
        return plugin != nullptr && plugin->query();                                               \
    }

ORV_PLUGIN_STATE(startingUp)
ORV_PLUGIN_STATE(hasStartedUp)
ORV_PLUGIN_STATE(postStartingUp)
ORV_PLUGIN_STATE(hasPostStartedUp)
ORV_PLUGIN_STATE(preShuttingDown)
ORV_PLUGIN_STATE(hasPreShutdown)
ORV_PLUGIN_STATE(shuttingDown)
ORV_PLUGIN_STATE(hasShutdown)

#undef ORV_PLUGIN_STATE

// Logging.

std::ostream* Plugin::loggingStream(const std::string& name) const
{
    // This is the same per-name stream that startupLog writes to when the name is "StartupLog".
    __IntPluginSubclass* plugin = intermediate(__data);
    return plugin != nullptr ? plugin->loggingStream(name) : nullptr;
}

void Plugin::setLoggingStream(const std::string& name, std::ostream* stream)
{
    // Setting a stream under "StartupLog" before start-up makes the life-cycle steps above write
    // their progress lines to it.
    if (__IntPluginSubclass* plugin = intermediate(__data))
        plugin->setLoggingStream(name, stream);
}

// The product's callbacks.

#define ORV_PLUGIN_CALLBACK(getter, setter, field)                                                 \
    Callback* Plugin::getter() const                                                               \
    {                                                                                              \
        __IntPluginSubclass* plugin = intermediate(__data);                                        \
        return plugin != nullptr ? plugin->field : nullptr;                                        \
    }                                                                                              \
    void Plugin::setter(const Callback& cb)                                                        \
    {                                                                                              \
        if (__IntPluginSubclass* plugin = intermediate(__data))                                    \
            __IntPluginSubclass::__setCallback(plugin->field, cb);                                 \
    }

// Each setter stores a clone that the intermediate object owns and frees in its destructor; the
// getter returns that clone, or null while none is set.
ORV_PLUGIN_CALLBACK(startupCallback, setStartupCallback, __startupCB)
ORV_PLUGIN_CALLBACK(postStartupCallback, setPostStartupCallback, __postStartupCB)
ORV_PLUGIN_CALLBACK(preShutdownCallback, setPreShutdownCallback, __preShutdownCB)
ORV_PLUGIN_CALLBACK(shutdownCallback, setShutdownCallback, __shutdownCB)
ORV_PLUGIN_CALLBACK(menuItemSelectedCallback, setMenuItemSelectedCallback, __menuItemSelectedCB)
ORV_PLUGIN_CALLBACK(menuItemsUpdateCallback, setMenuItemsUpdateCallback, __menuItemsUpdateCB)
ORV_PLUGIN_CALLBACK(brightnessAdjustedCallback, setBrightnessAdjustedCallback,
                    __brightnessAdjustedCB)
ORV_PLUGIN_CALLBACK(toolPreSelectedCallback, setToolPreSelectedCallback, __toolPreSelectedCB)
ORV_PLUGIN_CALLBACK(toolPostSelectedCallback, setToolPostSelectedCallback, __toolPostSelectedCB)
ORV_PLUGIN_CALLBACK(toolPreDeselectedCallback, setToolPreDeselectedCallback, __toolPreDeselectedCB)
ORV_PLUGIN_CALLBACK(toolPostDeselectedCallback, setToolPostDeselectedCallback,
                    __toolPostDeselectedCB)
ORV_PLUGIN_CALLBACK(toolPreReselectedCallback, setToolPreReselectedCallback, __toolPreReselectedCB)
ORV_PLUGIN_CALLBACK(toolPostReselectedCallback, setToolPostReselectedCallback,
                    __toolPostReselectedCB)
ORV_PLUGIN_CALLBACK(toolPreTrackedCallback, setToolPreTrackedCallback, __toolPreTrackedCB)
ORV_PLUGIN_CALLBACK(toolPostTrackedCallback, setToolPostTrackedCallback, __toolPostTrackedCB)
ORV_PLUGIN_CALLBACK(toolPreMouseDownCallback, setToolPreMouseDownCallback, __toolPreMouseDownCB)
ORV_PLUGIN_CALLBACK(toolPostMouseDownCallback, setToolPostMouseDownCallback, __toolPostMouseDownCB)
ORV_PLUGIN_CALLBACK(toolPreDraggedCallback, setToolPreDraggedCallback, __toolPreDraggedCB)
ORV_PLUGIN_CALLBACK(toolPostDraggedCallback, setToolPostDraggedCallback, __toolPostDraggedCB)
ORV_PLUGIN_CALLBACK(toolPreMouseUpCallback, setToolPreMouseUpCallback, __toolPreMouseUpCB)
ORV_PLUGIN_CALLBACK(toolPostMouseUpCallback, setToolPostMouseUpCallback, __toolPostMouseUpCB)
ORV_PLUGIN_CALLBACK(toolPreDiameterDecreasedCallback, setToolPreDiameterDecreasedCallback,
                    __toolPreDiameterDecreasedCB)
ORV_PLUGIN_CALLBACK(toolPostDiameterDecreasedCallback, setToolPostDiameterDecreasedCallback,
                    __toolPostDiameterDecreasedCB)
ORV_PLUGIN_CALLBACK(toolPreDiameterIncreasedCallback, setToolPreDiameterIncreasedCallback,
                    __toolPreDiameterIncreasedCB)
ORV_PLUGIN_CALLBACK(toolPostDiameterIncreasedCallback, setToolPostDiameterIncreasedCallback,
                    __toolPostDiameterIncreasedCB)
ORV_PLUGIN_CALLBACK(toolPreEditedCallback, setToolPreEditedCallback, __toolPreEditedCB)
ORV_PLUGIN_CALLBACK(toolPostEditedCallback, setToolPostEditedCallback, __toolPostEditedCB)

#undef ORV_PLUGIN_CALLBACK

} // namespace core
} // namespace orv
