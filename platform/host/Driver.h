// The driver: loads plug-ins and sends them the application's messages, in the order the
// application would, through their PluginMain. Every message is recorded in the log; between
// top-level messages the run loop is pumped. platform/host/README.md gives the order of the
// life-cycle messages and what each driver call sends.
#pragma once

#include "platform/host/Document.h"
#include "platform/host/PluginRecord.h"
#include "platform/host/Tools.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIPanel.h"
#include "platform/sdk/AITool.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class Host;

// What an entry point answers when it let an exception out (the host catches it).
constexpr SPErr kPluginThrewError = SPFourCharCode('T', 'h', 'r', 'w');

struct SentMessage
{
    std::string plugin;
    std::string caller;
    std::string selector;
    std::string detail; // the notifier type, timer, annotator or menu item text, when there is one
    SPErr result;
    int depth; // 0 for a message the application sent itself, more for nested sends
};

// One event of a tool over the frontmost document: the cursor in artwork coordinates, the
// modifier keys held (AIEvent bits: kAIEventShiftKey, kAIEventOptionKey, kAIEventControlKey,
// kAIEventCommandKey) and the pen's values (a mouse: the middle pressure and wheel, angles 0).
struct ToolEvent
{
    AIRealPoint cursor = {0, 0};
    uint16_t modifiers = 0;
    uint16_t pressure = kAIToolNormalPressure;
    uint16_t stylusWheel = kAIToolNormalPressure;
    int16_t tilt = 0;
    int16_t bearing = 0;
    int16_t rotation = 0;
};

class Driver
{
public:
    explicit Driver(Host& host);

    // Loading. The plug-in's host name starts as the bundle's name. Null on failure, with the
    // reason in error.
    PluginRecord* load(const std::string& bundlePath, std::string* error = nullptr);
    // An entry point linked into this process, treated as a loaded plug-in.
    PluginRecord* attach(const std::string& name, SPPluginMainProc entry,
                         const std::string& bundlePath = std::string());
    // Closes the plug-in's bundle and removes the plug-in with its notifiers, timers,
    // annotators, menu items, plug-in groups, tools, panels and bars. Before the bundle closes
    // the host lets go of what it holds of the bundle's code (its views in the host's panels
    // and bars, its objects in their windows, its work with the application and on the main
    // run loop): the host never runs a closed bundle's code. What it cannot let go of keeps
    // the bundle open (Plugins::keptOpen, and a line in the application's log).
    void unload(PluginRecord* plugin);

    // Sends one message. A non-null record begins with SPMessageData, which the driver fills
    // (check word, plug-in, its globals, the basic suite); afterwards the plug-in's globals are
    // taken from it. A plug-in without an entry point or already shut down is not sent
    // anything (kSPPluginNotFoundError).
    SPErr send(PluginRecord& plugin, const char* caller, const char* selector, void* record,
               const std::string& detail = std::string());

    // A message of the plug-in's own (or any other) caller and selector whose record is the
    // bare header, as the application sends messages it has no record for.
    SPErr sendCustom(PluginRecord& plugin, const char* caller, const char* selector);

    // Life cycle. startup and shutdown send one plug-in ("SP Interface", "Startup") or
    // ("SP Interface", "Shutdown"); postStartup and preShutdown send every subscriber the
    // application-started or application-shutdown notification (answering how many were
    // sent).
    SPErr startup(PluginRecord& plugin);
    int postStartup();
    int preShutdown();
    SPErr shutdown(PluginRecord& plugin);
    // Starts every plug-in not yet started (list order), then sends the application-started
    // notification.
    void startApplication();
    // Sends the application-shutdown notification, then shuts every started plug-in down
    // (reverse list order).
    void quitApplication();

    // Sends the notification to every active notifier of the type, in the order the notifiers
    // were added; answers how many were sent.
    int notify(const std::string& type, void* notifyData = nullptr);
    // Moves the clock by the given number of ticks (1/60 s each). For each tick the main run
    // loop first catches up with the tick's moment (virtual time: its clock moves there,
    // running what falls due at its time; real time: it runs until that moment has come), then
    // the timers due on the tick fire; answers how many timer messages were sent.
    int advance(uint32_t ticks = 1);
    // One annotation pass over the frontmost document's current view for every active
    // annotator; answers how many were sent.
    int annotate(bool drawPass = true);
    // The user chooses an item: kNotFoundErr for an unknown item or one no plug-in owns,
    // kBadParameterErr for a disabled one; else what the plug-in answered.
    SPErr chooseMenuItem(AIMenuItemHandle item);
    // Before a menu is shown: ("AI Menu", "AI Update") for every item that asked for it.
    int updateMenus();

    // Document changes, with the notifications the application sends for them.
    Document* newDocument(const std::string& title);
    // Opens a document file the host saved ("AI Document New Notifier" and "AI Document
    // Changed Notifier" follow, as for a new document); null with the reason in error, nothing
    // changed, when the file cannot be read or is not such a document.
    Document* openDocument(const std::string& path, std::string* error = nullptr);
    // Writes the document to the path (its own file when the path is empty), which becomes its
    // file; false with the reason when it cannot be written or the document has no file.
    bool saveDocument(Document* document, const std::string& path = std::string(),
                      std::string* error = nullptr);
    bool activateDocument(Document* document);
    bool closeDocument(Document* document);
    // Layer changes the user makes, with the notifications the application sends after them:
    // the layer becomes the current layer of its document ("AI Current Layer Notifier"), or
    // takes the options ("AI Layer Options Notifier"). Nothing is sent when nothing changes;
    // false for a handle that names no layer of an open document.
    bool setCurrentLayer(AILayerHandle layer);
    bool setLayerOptions(AILayerHandle layer, const LayerOptions& options);
    // Switches the interface theme and sends the brightness notification.
    void setDarkTheme(bool dark);
    // Sets the background of panels and dialogs of the current theme to a grey (0 black to 1
    // white) and sends the brightness notification.
    void setThemeBrightness(double grey);

    // What the user does to panels, their flyout menus and control bars; each is false for a
    // handle that names none.
    // Shows or hides the panel (Window menu, close box): the visibility procedure hears a
    // change.
    bool showPanel(AIPanelRef panel, bool show);
    // Drags the panel's corner: the size is kept within the panel's limits and the view
    // follows, then the resize procedure runs. False for a panel that is not resizable.
    bool resizePanel(AIPanelRef panel, double width, double height);
    // Clicks the panel's menu button: the flyout's pre-visibility procedure runs. False without
    // a flyout menu.
    bool openFlyoutMenu(AIPanelRef panel);
    // Opens the flyout menu and chooses the item of that number: false (nothing chosen) for a
    // missing, disabled or separator item; otherwise the selection procedure runs.
    bool chooseFlyoutItem(AIPanelRef panel, uint32_t itemNumber);
    bool showControlBar(AIControlBarRef bar, bool show);
    // Drags the bar's edge: the width changes, then the resize procedure runs.
    bool resizeControlBar(AIControlBarRef bar, double width);
    // A picture of the panel's window (title bar and content) as a PNG file.
    bool writePanelPicture(AIPanelRef panel, const std::string& path);
    // A picture of the frontmost document's current view with what the annotators drew in
    // the last annotation pass (see AnnotationPicture); false without a document or a pass.
    bool writeAnnotationPicture(const std::string& path);

    // The toolbox (see Tools). Tool messages ("AI Tool", <selector>) carry an AIToolMessage
    // naming the tool and go to the plug-in that added it; the application's own tools take
    // none. Each answers what the plug-in answered, kSPNoError when nothing was sent, and
    // kBadParameterErr for a handle that names no tool.
    // A click on the tool in the toolbox: the selected tool is reselected ("AI Reselect");
    // another one is first deselected ("AI Deselect" to its plug-in), then selected
    // ("AI Select").
    SPErr selectTool(AIToolHandle tool);
    // A double-click on the tool: selected as above, then asked for its options
    // ("AI Edit Options").
    SPErr editToolOptions(AIToolHandle tool);
    // The selected tool over the frontmost document (kNoDocumentErr without one): the mouse
    // moves ("AI Track Cursor", only to a tool with kToolWantsToTrackCursorOption), goes down,
    // is dragged and goes up.
    SPErr trackCursor(const ToolEvent& event);
    SPErr mouseDown(const ToolEvent& event);
    SPErr mouseDrag(const ToolEvent& event);
    SPErr mouseUp(const ToolEvent& event);
    // A stroke of the selected tool: mouse-down at the first point, a drag to each further
    // point and mouse-up at the last, the modifiers held throughout; answers how many
    // messages were sent.
    int stroke(const std::vector<AIRealPoint>& points, uint16_t modifiers = 0);
    // The "]" and "[" keys: only to a selected tool with kToolWantsDiameterKeysOption.
    SPErr increaseDiameter();
    SPErr decreaseDiameter();

    // Live effects and file formats (see the README).
    // The user applies the effect to the art from the Effect menu: the effect's plug-in fills
    // a new parameter dictionary ("AI Live Effect Edit Parameters"); the art then takes a new
    // anonymous style, its old one with the effect added after its effects, and the effects
    // run. False, nothing changed, for an effect or art the host does not know or a plug-in
    // that answers an error.
    bool applyEffect(AILiveEffectHandle effect, AIArtHandle art);
    // The effect goes into the style of every selected art of the frontmost document, its
    // plug-in asked for the parameters of each ("AI Live Effect Handle Merge"): action 0 adds
    // it after the style's effects, 1 makes it the live effect of every fill, 2 of every
    // stroke; then the effects run. kBadParameterErr for another action, kNoDocumentErr
    // without a document.
    AIErr mergeEffectIntoSelection(AILiveEffectHandle effect, int32_t action);
    // Runs the visible effects of the art's style, before and after its paint, in order, on a
    // copy of the art ("AI Live Effect Go Live"): what the last one answers is the art's styled
    // art. An effect no loaded plug-in has is passed over; one that answers no art leaves the
    // art without styled art.
    void runEffects(ArtRecord* art);
    // Opens the file through the first format that reads its extension: a new document, made
    // frontmost without notifications, which the format's plug-in fills ("AI File Format",
    // "AI Go" with the read option). A plug-in that reports an error meanwhile (an error
    // alert) refuses the file: the new document closes again and every open document is as it
    // was. Otherwise the document takes the file and "AI Document New Notifier" and
    // "AI Document Changed Notifier" follow. Null with the reason in error when it is refused
    // or no format reads such files.
    Document* openThroughFormat(const std::string& path, std::string* error = nullptr);
    // Writes the document to the file through the first format that writes its extension (the
    // document is frontmost while the plug-in writes; the message names all its artboards). A
    // plug-in that reports an error refuses; otherwise the document takes the file. False with
    // the reason when it is refused or no format writes such files.
    bool saveThroughFormat(Document* document, const std::string& path,
                           std::string* error = nullptr);

    const std::vector<SentMessage>& log() const { return __log; }
    void clearLog() { __log.clear(); }
    // Called for every message sent, after the plug-in answered.
    std::function<void(const SentMessage&)> onMessage;

    // The host checks its promise as every unload ends (see the README, Unloading): before a
    // close that nothing of the bundle's code is left held, and after it that nothing holds or
    // links to what closed. Each violation is handed to this, one line each ("<plug-in> broke
    // the promise of its unload: …"); by default the line is logged and the process aborts, so
    // that a hole fails whatever test or storm cycle found it.
    std::function<void(const std::string&)> onBrokenPromise;
    // Testing aid: runs on the closing thread once a bundle's close has unmapped its code, before
    // the host closes what survived and checks its promise, so that a test does for certain what
    // another thread may do then.
    std::function<void()> onClosed;

    // One pass of the main run loop in the default mode, running what is due; called after
    // every top-level message. Nothing off the main thread or while a run of the main loop is
    // in progress (that run handles what is due when control returns to it).
    void pumpRunLoop();

private:
    static bool mayRunTheRunLoop();
    // A violation of the promise of an unload (onBrokenPromise).
    void __brokenPromise(const std::string& line);
    // Sends the tool's plug-in the tool message; kSPNoError when the tool has no plug-in.
    SPErr __toolMessage(ToolRecord* tool, const char* selector, const ToolEvent& event);
    // The selected tool's mouse event over the frontmost document.
    SPErr __mouseEvent(const char* selector, const ToolEvent& event);
    // Lets the main run loop reach the given moment of its clock (see advance).
    static void catchUpRunLoop(double until);

    Host& __host;
    std::vector<SentMessage> __log;
    int __depth = 0;
    int64_t __annotationPasses = 0;
};

} // namespace host
} // namespace orv
