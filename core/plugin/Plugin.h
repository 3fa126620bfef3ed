// The product's handle on the running plug-in: one object per process, made by the entry
// point on the host's start-up message and deleted after its shut-down message.
//
// It tells the plug-in's identity and files, reads bundle resources, sets host options and
// undo behaviour, holds the product's callbacks for the life cycle, menus, tools and
// interface brightness, and holds the about box, the preferences dialog and their menu items
// so that the framework can clean them up at the right moment. Every operation goes through
// the private record to the intermediate plug-in object; without it getters answer their
// empty value and setters do nothing.
//
// The product does not derive from Plugin: it defines the three hooks below and sets its
// callbacks on the object handed to pluginSetup.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/plugin/Callback.h"
#include "platform/sdk/SPTypes.h"

namespace cocoa
{
class Bundle;
}

namespace orv
{
namespace core
{
class Plugin;
class Dispatcher;
class MenuItem;
class ModalDialog;
class Tool;
class __IntPluginData;

// Product hooks: declared here, defined by the product.
// Called once by the bundle's load-time initialiser, before the host's first message.
void pluginLoaded();
// Called once right after the plug-in object is made and before its start-up sequence; the
// product makes its own objects and sets its callbacks here. False is reported to the system
// log; start-up goes on.
bool pluginSetup(Plugin* plugin);
// Called once after the shut-down sequence, before the plug-in object is deleted.
void pluginDestroy(Plugin* plugin);

// The entry point's body (PluginMain forwards to it); declared here so that it can reach
// the life-cycle steps, which nothing else may call.
int32_t __pluginMain(const char* caller, const char* selector, void* message);

class Plugin
{
public:
    enum Options : int32_t
    {
        // The host's plug-in option bits 2 and 4, one place lower.
        NoOptions = 0,
        OptionFlag1 = 1,
        OptionFlag2 = 2
    };

    enum UndoContext : int32_t
    {
        // The host's undo-context kinds 0, 1 and 2.
        StandardUndoContext = 10,
        SilentUndoContext = 20,
        AppendUndoContext = 30
    };

    // The one object, or null before PluginMain made it and after it deleted it.
    static Plugin* instance();

    // With a null reference neither the intermediate object nor the dispatcher is made.
    Plugin(void* spPluginRef, const std::string& name);

    virtual SPPlugin* spPluginRef() const;
    virtual std::string filePath() const;
    virtual std::string fileName() const;
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual Options options() const;
    virtual void setOptions(Options options);
    virtual Dispatcher* dispatcher() const;
    // The handle of the host's current tool: a tool of this plug-in while one is selected,
    // empty otherwise. The same handle object for the plug-in's life; null only without the
    // plug-in object.
    virtual Tool* currentTool() const;
    virtual void undo();
    virtual bool setUndoKind(UndoContext kind);
    virtual bool resourceData(int32_t type, int16_t id, std::vector<char>& data) const;
    virtual bool resourceData(int32_t type, const std::string& name, std::vector<char>& data) const;

    virtual bool toolsSnapToArt() const;
    virtual void setToolsSnapToArt(bool snap);
    virtual bool toolsSnapToArtBounds() const;
    virtual void setToolsSnapToArtBounds(bool snap);
    virtual bool toolsSnapToArtboard() const;
    virtual void setToolsSnapToArtboard(bool snap);
    virtual bool toolsSnapToGrids() const;
    virtual void setToolsSnapToGrids(bool snap);

    virtual bool startingUp() const;
    virtual bool hasStartedUp() const;
    virtual bool postStartingUp() const;
    virtual bool hasPostStartedUp() const;
    virtual bool preShuttingDown() const;
    virtual bool hasPreShutdown() const;
    virtual bool shuttingDown() const;
    virtual bool hasShutdown() const;

    // Streams are not owned; a name can be set once only (a second stream under a name that
    // is already set is ignored).
    virtual std::ostream* loggingStream(const std::string& name) const;
    virtual void setLoggingStream(const std::string& name, std::ostream* stream);

    // Getters answer the held clone (owned by the plug-in object) or null; setters replace
    // it with a clone of their argument.
    virtual Callback* startupCallback() const;
    virtual void setStartupCallback(const Callback& cb);
    virtual Callback* postStartupCallback() const;
    virtual void setPostStartupCallback(const Callback& cb);
    virtual Callback* preShutdownCallback() const;
    virtual void setPreShutdownCallback(const Callback& cb);
    virtual Callback* shutdownCallback() const;
    virtual void setShutdownCallback(const Callback& cb);
    virtual Callback* menuItemSelectedCallback() const;
    virtual void setMenuItemSelectedCallback(const Callback& cb);
    virtual Callback* menuItemsUpdateCallback() const;
    virtual void setMenuItemsUpdateCallback(const Callback& cb);
    virtual Callback* brightnessAdjustedCallback() const;
    virtual void setBrightnessAdjustedCallback(const Callback& cb);
    virtual Callback* toolPreSelectedCallback() const;
    virtual void setToolPreSelectedCallback(const Callback& cb);
    virtual Callback* toolPostSelectedCallback() const;
    virtual void setToolPostSelectedCallback(const Callback& cb);
    virtual Callback* toolPreDeselectedCallback() const;
    virtual void setToolPreDeselectedCallback(const Callback& cb);
    virtual Callback* toolPostDeselectedCallback() const;
    virtual void setToolPostDeselectedCallback(const Callback& cb);
    virtual Callback* toolPreReselectedCallback() const;
    virtual void setToolPreReselectedCallback(const Callback& cb);
    virtual Callback* toolPostReselectedCallback() const;
    virtual void setToolPostReselectedCallback(const Callback& cb);
    virtual Callback* toolPreTrackedCallback() const;
    virtual void setToolPreTrackedCallback(const Callback& cb);
    virtual Callback* toolPostTrackedCallback() const;
    virtual void setToolPostTrackedCallback(const Callback& cb);
    virtual Callback* toolPreMouseDownCallback() const;
    virtual void setToolPreMouseDownCallback(const Callback& cb);
    virtual Callback* toolPostMouseDownCallback() const;
    virtual void setToolPostMouseDownCallback(const Callback& cb);
    virtual Callback* toolPreDraggedCallback() const;
    virtual void setToolPreDraggedCallback(const Callback& cb);
    virtual Callback* toolPostDraggedCallback() const;
    virtual void setToolPostDraggedCallback(const Callback& cb);
    virtual Callback* toolPreMouseUpCallback() const;
    virtual void setToolPreMouseUpCallback(const Callback& cb);
    virtual Callback* toolPostMouseUpCallback() const;
    virtual void setToolPostMouseUpCallback(const Callback& cb);
    virtual Callback* toolPreDiameterDecreasedCallback() const;
    virtual void setToolPreDiameterDecreasedCallback(const Callback& cb);
    virtual Callback* toolPostDiameterDecreasedCallback() const;
    virtual void setToolPostDiameterDecreasedCallback(const Callback& cb);
    virtual Callback* toolPreDiameterIncreasedCallback() const;
    virtual void setToolPreDiameterIncreasedCallback(const Callback& cb);
    virtual Callback* toolPostDiameterIncreasedCallback() const;
    virtual void setToolPostDiameterIncreasedCallback(const Callback& cb);
    virtual Callback* toolPreEditedCallback() const;
    virtual void setToolPreEditedCallback(const Callback& cb);
    virtual Callback* toolPostEditedCallback() const;
    virtual void setToolPostEditedCallback(const Callback& cb);

    // Held for clean-up at pre-shut-down, where destroy() deletes the platform dialog (and so
    // empties every handle on it). A setter deletes the handle held before (the dialog itself
    // lives on while other handles share it) and keeps a copy of the handle given; the getter
    // answers the held copy, which lives until the next set or the plug-in's deletion.
    virtual ModalDialog* aboutBox() const;
    virtual void setAboutBox(const ModalDialog& dialog);
    virtual ModalDialog* prefsDialog() const;
    virtual void setPrefsDialog(const ModalDialog& dialog);

    // Held for clean-up at shut-down (destroy() removes the host item), as the dialogs above.
    virtual MenuItem* aboutMenuItem() const;
    virtual void setAboutMenuItem(const MenuItem& item);
    virtual MenuItem* prefsMenuItem() const;
    virtual void setPrefsMenuItem(const MenuItem& item);

    virtual ~Plugin();

    // The plug-in's bundle object, or null.
    cocoa::Bundle* platformPlugin() const;

private:
    friend int32_t __pluginMain(const char* caller, const char* selector, void* message);

    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    void __startup();
    void __postStartup();
    void __preShutdown();
    void __shutdown();

    static Plugin* __instance;

    __IntPluginData* __data;
};

inline Plugin::Options operator|(Plugin::Options a, Plugin::Options b)
{
    return static_cast<Plugin::Options>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

inline Plugin::Options& operator|=(Plugin::Options& a, Plugin::Options b)
{
    a = a | b;
    return a;
}

} // namespace core
} // namespace orv
