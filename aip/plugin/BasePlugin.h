// The host-side layer of the one plug-in object of the process. The user-interface layer
// (orv::pui::BasePlugin) derives from it and the framework's intermediate plug-in object from
// that, so every layer's override of a virtual operation below is what runs.
//
// It is the only host-side object that lives for the whole run. Every host-side class reaches
// plug-in-wide state through instance() and globals(): the suite counts, the localizer, the
// application facade and the reference maps. It also runs the bottom of the four life-cycle
// steps (startup, postStartup, preShutdown, shutdown), holds the host's unload lock, and
// handles the host's menu and tool messages that it subscribes at start-up.
//
// Life-cycle steps return 0 or an error code and trace themselves to the stream registered
// under "StartupLog" (setLoggingStream), when there is one.
#pragma once

#include "aip/plugin/Globals.h"
#include "platform/sdk/AIPlugin.h"
#include "platform/sdk/SPTypes.h"
#include "utils/Map.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace cocoa
{
class Bundle;
} // namespace cocoa

namespace orv
{
namespace aip
{

class BaseTool;
class Dispatcher;

class BasePlugin
{
public:
    // What start-up and shut-down answer besides 0.
    enum : int32_t
    {
        lockFailedError = 1000,
        setNameFailedError = 1001,
        unlockFailedError = 4000
    };

    // The plug-in's own preferences object. Nothing in the framework sets one; the base only
    // owns and deletes it.
    class Preferences
    {
    public:
        virtual ~Preferences() {}
    };

    // Runs while the host's first start-up message is handled, after the entry point has set
    // sSPBasic: makes the globals record, acquires the base's suites, makes the application
    // facade and the localizer.
    BasePlugin(SPPluginRef pluginRef, const std::string& name);
    virtual ~BasePlugin();

    // The base of the process, or null before the first is made and after one is destroyed.
    static BasePlugin* instance();
    // Writes "General plugin error: <code>" to the system log.
    static void genericError(int32_t code);

    // The plug-in's bundle object, not retained by the base.
    virtual cocoa::Bundle* platformPlugin() const;
    virtual SPPluginRef pluginRef() const;
    // Full path of the plug-in bundle, UTF-8.
    virtual std::string pluginFilePath() const;
    // Last component of pluginFilePath(), extension kept.
    virtual std::string pluginFileName() const;
    virtual bool pluginFileOnNetwork() const;
    virtual std::string pluginName() const;
    // Stores the name and hands it to the host (whose answer is ignored).
    virtual void setPluginName(const std::string& name);
    // 0 when the host cannot tell.
    virtual AIPluginOptions options() const;
    virtual void setOptions(AIPluginOptions options);
    // Made on the first call; null again only after shut-down.
    virtual Dispatcher* dispatcher();
    virtual Preferences* preferences() const;

    virtual int32_t startup();
    virtual int32_t postStartup();
    virtual int32_t preShutdown();
    virtual int32_t shutdown();

    virtual bool startingUp() const;
    virtual bool hasStartedUp() const;
    virtual bool postStartingUp() const;
    virtual bool hasPostStartedUp() const;
    virtual bool preShuttingDown() const;
    virtual bool hasPreShutdown() const;
    virtual bool shuttingDown() const;
    virtual bool hasShutdown() const;

    // The counted unload guard: the first lock takes an access hold on the plug-in from the
    // host, the last unlock gives it back. Not a thread lock.
    virtual bool lock();
    virtual bool unlock();

    // Handlers of ("AI Menu", "AI Go") and ("AI Menu", "AI Update").
    virtual void menuItemGo();
    virtual void updateMenuItems();

    virtual BaseTool* currentTool() const;
    // A tool object calls this as it goes, so that the base never keeps a deleted tool as the
    // current one.
    void toolDeleted(const BaseTool* tool);
    // Undoes the changes of the current undo context.
    virtual void undo();

    // The bytes of a bundle resource (type "PNGI" or "SVG " as a four-character code) by id or
    // by name, in a new array the caller frees with delete[], followed by one zero byte that
    // size does not count. False, with data and size untouched, on any failure.
    virtual bool resourceData(int32_t type, int16_t id, char*& data, uint32_t& size);
    virtual bool resourceData(int32_t type, const std::string& name, char*& data, uint32_t& size);

    // Null before the record is made and after destruction.
    virtual Globals* globals() const;

    // The stream registered under name, or null. Streams belong to the caller.
    virtual std::ostream* loggingStream(const std::string& name) const;
    // Registers stream under name unless the name has one already (the first one stays).
    virtual void setLoggingStream(const std::string& name, std::ostream* stream);

    // Handlers of the host's "AI Tool" messages; each passes the event to the current tool.
    virtual void _selectTool();
    virtual void _deselectTool();
    virtual void _reselectTool();
    virtual void _toolMouseUp();
    virtual void _toolMouseDown();
    virtual void _toolMouseDrag();
    virtual void _trackToolCursor();
    virtual void _increaseDiameter();
    virtual void _decreaseDiameter();
    virtual void _editTool();

protected:
    // The deriving layers make the object they build the instance.
    static BasePlugin* _instance;

    // Writes a line to "StartupLog" (when set) and flushes it.
    void _log(const std::string& line) const;

private:
    BasePlugin(const BasePlugin&) = delete;
    BasePlugin& operator=(const BasePlugin&) = delete;

    void __initGlobals();
    // Hands the snapped cursor of the last tool message to the current tool.
    void __commonSetCursorLoc();
    // The snapping control text the cursor snap suite is given.
    std::string __snapControlText(bool snapOn) const;
    bool __resourceData(int32_t type, int16_t id, const std::string& name, char*& data,
                        uint32_t& size);

    Preferences* __preferences;
    bool __toolsSnapToArt;
    bool __toolsSnapToArtBounds;
    bool __toolsSnapToArtboard;
    bool __toolsSnapToGrids;
    Globals* __globals;
    utils::Map<std::string, std::ostream*>* __loggingStreams;
    SPPluginRef __pluginRef;
    std::string __name;
    bool __startingUp;
    bool __hasStartedUp;
    bool __postStartingUp;
    bool __hasPostStartedUp;
    bool __preShuttingDown;
    bool __hasPreShutdown;
    bool __shuttingDown;
    bool __hasShutdown;
    Dispatcher* __dispatcher;
    BaseTool* __currentTool;
    int32_t __lockCount;
    SPAccessRef __accessRef;
    // Whether start-up holds one count of the lock, which shut-down gives back: however many
    // start-up messages came, the plug-in holds one count for them.
    bool __startupLocked;
    int64_t __dragCount;
    utils::Map<std::string, std::string>* __pngResources;
    utils::Map<std::string, std::string>* __svgResources;

public:
    bool toolsSnapToArt() const { return __toolsSnapToArt; }
    void setToolsSnapToArt(bool snap) { __toolsSnapToArt = snap; }
    bool toolsSnapToArtBounds() const { return __toolsSnapToArtBounds; }
    void setToolsSnapToArtBounds(bool snap) { __toolsSnapToArtBounds = snap; }
    bool toolsSnapToArtboard() const { return __toolsSnapToArtboard; }
    void setToolsSnapToArtboard(bool snap) { __toolsSnapToArtboard = snap; }
    bool toolsSnapToGrids() const { return __toolsSnapToGrids; }
    void setToolsSnapToGrids(bool snap) { __toolsSnapToGrids = snap; }
};

} // namespace aip
} // namespace orv
