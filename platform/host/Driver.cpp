/*
 * Plays the application's part towards plug-ins: it loads and unloads their bundles, starts and
 * stops them, and turns simulated user actions (documents, tools, menus, timers, annotation
 * passes, panels, live effects and file formats) into selector messages. Every message goes
 * through send(), which fills the message header, counts the nesting depth, brackets the call with
 * the host's delivery and message context, logs a SentMessage and, once back at depth 0, lets the
 * main run loop run. A plug-in may remove records during any message, so each loop over notifiers,
 * timers, annotators or menu items looks its record up again before sending, and callers re-find
 * documents, tools and panels after a send. unload() orders the termination code, the letting go
 * of library objects, the bundle's close, the removal of registrations and the check of what
 * survived.
 */
#include "platform/host/Driver.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Era.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Window.h"
#include "platform/host/AnnotationPicture.h"
#include "platform/host/Bundle.h"
#include "platform/host/BundleLeftovers.h"
#include "platform/host/BundleSurvivors.h"
#include "platform/host/CloseCheck.h"
#include "platform/host/DocumentFile.h"
#include "platform/host/Host.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AILiveEffect.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AIMessageRecords.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AITimer.h"
#include "platform/sdk/AITool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <thread>

namespace orv
{
namespace host
{

// Holds a reference to the host, which has to outlive the driver.
Driver::Driver(Host& host) : __host(host) {}

PluginRecord* Driver::load(const std::string& bundlePath, std::string* error)
{
    Bundle::Loaded loaded;
    std::string reason;
    // Bundle::open fills loaded only on success; on failure just its reason is passed on, and no
    // plug-in record is made.
    if (!Bundle::open(bundlePath, loaded, reason))
    {
        if (error != nullptr)
            *error = reason;
        return nullptr;
    }
    return __host.plugins().add(loaded.name, loaded.path, loaded.entry, loaded.library,
                                loaded.code);
}

PluginRecord* Driver::attach(const std::string& name, SPPluginMainProc entry,
                             const std::string& bundlePath)
{
    // For an entry already in the process: no library handle is passed, so the record has no
    // bundle of its own to close.
    return __host.plugins().add(name, bundlePath, entry, nullptr);
}

namespace
{

// Everything the plug-in registered with the host goes, calling none of its code: its
// notifiers, timers, annotators, plug-in groups, effects, formats, menu items, tools, panels and
// bars.
void removeRegistrationsOf(Host& host, SPPluginRef ref)
{
    // The host's own work, whichever plug-in's message unloads this one.
    cocoa::OwnerScope owner(nullptr);
    // Each list drops the records whose plugin field is ref and keeps all others.
    host.notifiers().removeIf([ref](const NotifierRecord& r) { return r.plugin == ref; });
    host.timers().removeIf([ref](const TimerRecord& r) { return r.plugin == ref; });
    host.annotators().removeIf([ref](const AnnotatorRecord& r) { return r.plugin == ref; });
    host.pluginGroups().removeIf([ref](const PluginGroupRecord& r) { return r.plugin == ref; });
    host.liveEffects().removeIf([ref](const LiveEffectRecord& r) { return r.plugin == ref; });
    host.fileFormats().removeIf([ref](const FileFormatRecord& r) { return r.plugin == ref; });
    host.menus().removeItemsOf(ref);
    host.tools().removeAllOf(ref);
    host.panels().removeAllOf(ref);
}

} // namespace

void Driver::unload(PluginRecord* plugin)
{
    // Unloading a plug-in that is no longer registered does nothing.
    if (__host.plugins().find(plugin->ref()) == nullptr)
        return;
    const SPPluginRef ref = plugin->ref();
    // The bundle's termination code runs first, on the plug-in's account as its messages are:
    // a plug-in that was not shut down gives back there what it still holds. The host then
    // takes away whatever the plug-in left. Before the close, while the bundle's code is still
    // there to run as it goes, every library object lets go of what it holds of that code (the
    // plug-in's views in its panels and bars among them), so that nothing kept or removed
    // afterwards runs the closed code; what cannot be let go of keeps the bundle open.
    // Meanwhile the code can hand nothing more in. What survives the close is closed, kept and
    // cut loose; what the plug-in registered with the host goes, what its closing code
    // registered too; and the host checks that nothing holds what closed.
    // Only the code this close unmaps counts: code that stays loaded (linked into the host,
    // loaded by another plug-in too, a library another bundle needs) leaves nothing to let go
    // of.
    __host.beginDelivery(plugin);
    // The code this close would unmap; everything below is measured against it.
    const BundleCode closing = __host.plugins().codeClosingWith(plugin);
    // Broken promises are gathered here and reported only at the very end, after the plug-in
    // record is removed, since the default report aborts.
    std::vector<std::string> broken;
    {
        BundleSurvivors survivors(closing);
        bool closed = false;
        // Dates what comes while the code closes by whether it is still there (cocoa/Era.h).
        std::optional<cocoa::CodeWatch> watch;
        {
            // From here until the close, what the bundle's code hands in (its own threads, its
            // static destructors, what goes as the host lets go) is refused as it comes. Once
            // the close begins, only this thread runs its code by address (its static
            // destructors): another thread may open a library where the closed code was.
            std::atomic<bool> closeBegun{false};
            const std::thread::id closingThread = std::this_thread::get_id();
            cocoa::HandInRefusal refusal(
                [&closing, &closeBegun, closingThread](const cocoa::Provenance& handedIn)
                {
                    // A hand-in owned by the closing code counts as the bundle's, whichever thread
                    // makes it.
                    if (closing.ownedBy(handedIn.owner))
                        return true;
                    // Once the close has begun, another thread's hand-in is not matched by
                    // address, since that address may by then belong to another library; this
                    // acquire load pairs with the release store below.
                    if (closeBegun.load(std::memory_order_acquire) &&
                        std::this_thread::get_id() != closingThread)
                        return false;
                    // Otherwise the caller's address and era decide whether the hand-in came from
                    // the closing code.
                    return closing.heldIn(handedIn.caller, handedIn.era);
                });
            BundleLeftovers leftovers(closing, __host.panels(), refusal);
            // letGo answers what is still in use; an empty answer is the only way the bundle gets
            // closed.
            std::vector<std::string> inUse = leftovers.letGo(ref);
            for (const std::string& what : leftovers.popped())
                cocoa::NSLog(plugin->name() + " left " + what +
                             " pushed on the main thread; popped before its close");
            for (const std::string& held : leftovers.stillHeld())
                broken.push_back("before the close, " + held);
            if (inUse.empty())
            {
                // Counted before the close, so that survivors can later tell what the close left
                // behind.
                survivors.countBeforeClose();
                // Its static destructors run as it closes: what they hand in goes at once.
                refusal.letGoAtOnce();
                // The watch starts before the close begins, so every hand-in during the close gets
                // dated.
                watch.emplace([&closing] { return closing.moduleMapped(); });
                // Set just before closeLibrary, so the refusal's thread test holds for the whole
                // close.
                closeBegun.store(true, std::memory_order_release);
                plugin->closeLibrary();
                // Ended right after the close, so its record covers the close alone.
                watch->end();
                // A close that leaves the module mapped is no close: the bundle stays open.
                if (closing.moduleMapped())
                {
                    inUse.push_back(closing.whyKept());
                    // A module still mapped gives its reason to the kept list, and the library
                    // handle is taken back.
                    plugin->reopenKeptLibrary();
                }
                else
                    closed = true;
            }
            for (const std::string& reason : inUse)
                cocoa::NSLog(plugin->name() + " stays loaded: " + reason);
            // The reasons are stored with the plug-ins, and the bundle stays open for them.
            if (!inUse.empty())
                __host.plugins().keepOpen(plugin, inUse);
        }
        // Objects that survive the close; it stays empty when the bundle was not closed.
        std::vector<cocoa::Object*> left;
        if (closed)
        {
            // An optional hook, run once the code is gone and under no plug-in's name.
            if (onClosed)
            {
                // As another thread would: in nobody's name.
                cocoa::OwnerScope nobody(nullptr);
                onClosed();
            }
            __host.plugins().passOnOwnersOf(plugin);
            left = survivors.closeAfter(plugin->name(), *watch);
        }
        // When the bundle stayed open the watch was never started, so 0 is passed instead of
        // reading it, and left is empty.
        const CloseCheck check(survivors.codeGone(), survivors.modulesGone(),
                               closed ? watch->whileThere() : 0, left);
        // For a closed bundle only: what its code left pushed on the main thread is popped and
        // logged, and links to its code are dropped, with their total logged only when non-zero.
        if (closed)
        {
            for (const std::string& what : check.popWhatItPushed())
                cocoa::NSLog(plugin->name() + " left " + what +
                             " pushed on the main thread; popped after its close");
            // A procedure its closing code set on a panel or bar of another's is a link too,
            // never called.
            if (const size_t dropped =
                    check.dropLinks() + check.forgetProcedures(__host.panels(), ref))
                cocoa::NSLog(plugin->name() + ": " + std::to_string(dropped) +
                             " links to its closed code dropped");
        }
        // What the closing code registered through the host's suites (as the host let go, and
        // as it closed) goes with the rest before the check, never called: the termination code
        // was written for a live host, and a refusal would send it down error paths it meets
        // nowhere else.
        removeRegistrationsOf(__host, ref);
        // Violations are collected only for a bundle that actually closed.
        if (closed)
        {
            for (const std::string& held : check.violations(__host.panels()))
                broken.push_back("after the close, " + held);
        }
    }
    // Ends the delivery begun before the close, once all hand-ins are settled.
    __host.endDelivery();
    // The name is copied before remove(), and the record is not read after it.
    const std::string name = plugin->name();
    __host.plugins().remove(plugin);
    for (const std::string& line : broken)
        __brokenPromise(name + " broke the promise of its unload: " + line);
}

// A set handler takes every report and the driver carries on; without one the line is logged and
// the process aborts.
void Driver::__brokenPromise(const std::string& line)
{
    if (onBrokenPromise)
    {
        onBrokenPromise(line);
        return;
    }
    cocoa::NSLog(line);
    std::abort();
}

SPErr Driver::send(PluginRecord& plugin, const char* caller, const char* selector, void* record,
                   const std::string& detail)
{
    // A plug-in without an entry, or already shut down, gets nothing and the caller sees
    // kSPPluginNotFoundError, which the counting loops below leave out.
    if (plugin.entry() == nullptr || plugin.shutDown)
        return kSPPluginNotFoundError;
    SPMessageData* header = static_cast<SPMessageData*>(record);
    if (header != nullptr)
    {
        // The header is stamped only for a non-null record: the validity tag, the receiver's ref,
        // the globals to hand back and the basic suite.
        header->SPCheck = kSPValidSPMessageData;
        header->self = plugin.ref();
        header->globals = plugin.globals;
        header->basic = __host.basicSuite();
    }
    // depth holds the nesting level before this message: 0 for a message the driver sends on its
    // own, 1 for one sent while another is being handled.
    SentMessage sent{plugin.name(), caller, selector, detail, kSPNoError, __depth};
    ++plugin.messagesReceived;
    ++__depth;
    __host.beginDelivery(&plugin);
    __host.contexts().enterMessage();
    // Any exception from plug-in code becomes kPluginThrewError, so the contexts below are always
    // left and the depth restored.
    try
    {
        sent.result = plugin.entry()(caller, selector, record);
    }
    catch (...)
    {
        sent.result = kPluginThrewError;
    }
    __host.contexts().leaveMessage();
    __host.endDelivery();
    --__depth;
    // The record may have been for a plug-in that unloaded itself meanwhile; only a live one
    // keeps its globals.
    if (header != nullptr && __host.plugins().find(plugin.ref()) != nullptr)
        plugin.globals = header->globals;
    // The entry is logged after the message returns, so nested messages appear in the log before
    // the one that caused them.
    __log.push_back(sent);
    if (onMessage)
        onMessage(sent);
    // Only the outermost message lets the run loop run; nested ones leave that to it.
    if (__depth == 0)
        pumpRunLoop();
    return sent.result;
}

SPErr Driver::sendCustom(PluginRecord& plugin, const char* caller, const char* selector)
{
    // A zeroed header with no payload; send fills in the header.
    SPMessageData message = {};
    return send(plugin, caller, selector, &message);
}

// Both application notifications answer how many plug-ins received them.
int Driver::postStartup()
{
    return notify(kAIApplicationStartedNotifier);
}

int Driver::preShutdown()
{
    return notify(kAIApplicationShutdownNotifier);
}

SPErr Driver::startup(PluginRecord& plugin)
{
    SPMessageData message = {};
    SPErr result = send(plugin, kSPInterfaceCaller, kSPInterfaceStartupSelector, &message);
    // started is set only on a successful startup, so a plug-in that fails stays unstarted and
    // quitApplication does not shut it down.
    if (result == kSPNoError)
        plugin.started = true;
    return result;
}

SPErr Driver::shutdown(PluginRecord& plugin)
{
    SPMessageData message = {};
    SPErr result = send(plugin, kSPInterfaceCaller, kSPInterfaceShutdownSelector, &message);
    // shutDown is set whatever the plug-in answers, so send refuses it from then on; started is
    // cleared too.
    plugin.shutDown = true;
    plugin.started = false;
    return result;
}

void Driver::startApplication()
{
    // Plug-ins with no entry, already started or already shut down are skipped; the started
    // notification follows all startups.
    for (PluginRecord* plugin : __host.plugins().all())
        if (plugin->entry() != nullptr && !plugin->started && !plugin->shutDown)
            startup(*plugin);
    postStartup();
}

void Driver::quitApplication()
{
    preShutdown();
    // The shutdown notification goes out first; plug-ins then shut down in reverse list order,
    // from a copy taken beforehand because a shutdown may unload plug-ins, and each is re-found so
    // that a removed one is skipped.
    std::vector<PluginRecord*> plugins = __host.plugins().all();
    for (auto it = plugins.rbegin(); it != plugins.rend(); ++it)
        if (__host.plugins().find((*it)->ref()) != nullptr && (*it)->started && !(*it)->shutDown)
            shutdown(**it);
}

int Driver::notify(const std::string& type, void* notifyData)
{
    int sent = 0;
    // The count leaves out skipped notifiers and plug-ins refused by send; a delivered message
    // counts whatever it answers.
    for (NotifierRecord* notifier : __host.notifiers().ofType(type))
    {
        // A notifier deactivated or removed by an earlier delivery is skipped.
        if (__host.notifiers().find(notifier) == nullptr || !notifier->active)
            continue;
        // A notifier whose plug-in is gone is skipped without counting.
        PluginRecord* plugin = __host.plugins().find(notifier->plugin);
        if (plugin == nullptr)
            continue;
        AINotifierMessage message = {};
        message.notifier = notifier->handle();
        message.type = type.c_str();
        message.notifyData = notifyData;
        if (send(*plugin, kAINotifierCaller, kAINotifySelector, &message, type) !=
            kSPPluginNotFoundError)
            ++sent;
    }
    return sent;
}

int Driver::advance(uint32_t ticks)
{
    int sent = 0;
    // Every tick is measured from one start time, so tick i's moment is start plus i + 1 tick
    // lengths, and work that makes one tick late does not push back the later ones.
    const double start = cocoa::RunLoop::now();
    for (uint32_t i = 0; i < ticks; ++i)
    {
        // The run loop first catches up with the tick's moment, so that what the plug-ins
        // scheduled before it runs before the timers of the tick.
        catchUpRunLoop(start + static_cast<double>(i + 1) / kAITicksPerSecond);
        for (TimerRecord* timer : __host.timers().tick())
        {
            if (__host.timers().find(timer) == nullptr || !timer->active)
                continue;
            PluginRecord* plugin = __host.plugins().find(timer->plugin);
            if (plugin == nullptr)
                continue;
            AITimerMessage message = {};
            message.timer = timer->handle();
            // fired counts attempts: it rises before the send, whatever the send answers.
            ++timer->fired;
            if (send(*plugin, kAITimerCaller, kAITimerGoSelector, &message, timer->name) !=
                kSPPluginNotFoundError)
                ++sent;
        }
    }
    return sent;
}

int Driver::annotate(bool drawPass)
{
    // Annotation works on the frontmost document's current view; without one nothing is sent and 0
    // is answered.
    Document* document = __host.documents().frontmost();
    ViewRecord* view = document == nullptr ? nullptr : document->currentView();
    if (view == nullptr)
        return 0;
    std::vector<AIRealRect> areas;
    if (drawPass)
    {
        // The marked areas for this view are converted from integer to real rectangles.
        for (const AIRect& area : __host.annotators().takeInvalid(view->handle()))
            areas.push_back(
                AIRealRect{static_cast<AIReal>(area.left), static_cast<AIReal>(area.top),
                           static_cast<AIReal>(area.right), static_cast<AIReal>(area.bottom)});
        if (areas.empty())
        {
            // Nothing marked: the whole view, in view coordinates.
            const AIReal width = (view->bounds.right - view->bounds.left) * view->zoom;
            const AIReal height = (view->bounds.top - view->bounds.bottom) * view->zoom;
            areas.push_back(AIRealRect{0, 0, width, height});
        }
    }
    _t_AIAnnotatorDrawer drawer;
    drawer.view = view->handle();
    // Every call counts a pass, invalidation passes included; writeAnnotationPicture needs the
    // count to be non-zero.
    drawer.pass = ++__annotationPasses;
    int sent = 0;
    for (AnnotatorRecord* annotator : __host.annotators().snapshot())
    {
        if (__host.annotators().find(annotator) == nullptr || !annotator->active)
            continue;
        PluginRecord* plugin = __host.plugins().find(annotator->plugin);
        if (plugin == nullptr)
            continue;
        AIAnnotatorMessage message = {};
        message.annotator = annotator->handle();
        message.view = view->handle();
        message.drawPass = drawPass ? 1 : 0;
        message.showEdges = 1;
        // An invalidation pass carries no areas and no drawer.
        message.invalidationRects = areas.empty() ? nullptr : areas.data();
        message.invalidationRectCount = static_cast<int32_t>(areas.size());
        message.drawer = drawPass ? &drawer : nullptr;
        // Each annotator starts from the drawer's initial state.
        drawer.color = AIRGBColor{0, 0, 0};
        drawer.opacity = 1.0;
        drawer.lineWidth = 1.0;
        drawer.font = __host.fonts().defaultFont()->key();
        drawer.fontSize = 12.0;
        // The outer active drawer is saved and put back after each send, so an annotation pass
        // started from inside another annotator's message does not leave its own drawer active.
        AIAnnotatorDrawer* outer = __host.annotators().activeDrawer();
        const std::string outerAnnotator = __host.annotators().drawingAnnotator();
        const std::string name = annotator->name;
        if (drawPass)
            __host.annotators().setActiveDrawer(&drawer, name);
        const SPErr result =
            send(*plugin, kAIAnnotationCaller,
                 drawPass ? kAIDrawAnnotationSelector : kAIInvalAnnotationSelector, &message, name);
        // Restored for invalidation passes too, where it was never changed.
        __host.annotators().setActiveDrawer(outer, outerAnnotator);
        if (result != kSPPluginNotFoundError)
            ++sent;
    }
    return sent;
}

SPErr Driver::__toolMessage(ToolRecord* tool, const char* selector, const ToolEvent& event)
{
    // A tool with no plug-in, or whose plug-in is gone, is answered with kSPNoError and no message
    // is sent.
    PluginRecord* plugin = tool->plugin != nullptr ? __host.plugins().find(tool->plugin) : nullptr;
    if (plugin == nullptr)
        return kSPNoError;
    AIEvent record = {};
    // what is 1 for mouse down, 2 for mouse up and 0 for every other selector.
    record.what = std::strcmp(selector, kAIToolMouseDownSelector) == 0 ? 1
                  : std::strcmp(selector, kAIToolMouseUpSelector) == 0 ? 2
                                                                       : 0;
    // Seconds from std::time, not ticks.
    record.when = static_cast<uint64_t>(std::time(nullptr));
    // The cursor is rounded to whole points for the event record; the message itself keeps the
    // real cursor.
    record.where = AIPoint{static_cast<int32_t>(std::lround(event.cursor.h)),
                           static_cast<int32_t>(std::lround(event.cursor.v))};
    record.modifiers = event.modifiers;
    AIToolMessage message = {};
    message.tool = tool->handle();
    message.cursor = event.cursor;
    message.pressure = event.pressure;
    message.event = &record;
    message.stylusWheel = event.stylusWheel;
    message.tilt = event.tilt;
    message.bearing = event.bearing;
    message.rotation = event.rotation;
    return send(*plugin, kAIToolCaller, selector, &message, tool->title);
}

SPErr Driver::selectTool(AIToolHandle handle)
{
    ToolRecord* tool = __host.tools().find(handle);
    if (tool == nullptr)
        return kBadParameterErr;
    ToolRecord* previous = __host.tools().selected();
    // Choosing the selected tool again sends only the reselect message.
    if (previous == tool)
        return __toolMessage(tool, kAIToolReselectSelector, ToolEvent());
    if (previous != nullptr)
        __toolMessage(previous, kAIToolDeselectSelector, ToolEvent());
    // A deselected plug-in may have unloaded the tool meanwhile.
    if (__host.tools().find(handle) == nullptr)
        return kBadParameterErr;
    // The tool is marked selected before its select message goes out.
    __host.tools().setSelected(tool);
    return __toolMessage(tool, kAIToolSelectSelector, ToolEvent());
}

SPErr Driver::editToolOptions(AIToolHandle handle)
{
    // The tool is selected first; if that failed but the tool still exists, the options message is
    // sent anyway and only its answer is returned.
    const SPErr selected = selectTool(handle);
    ToolRecord* tool = __host.tools().find(handle);
    if (tool == nullptr)
        return selected != kSPNoError ? selected : static_cast<SPErr>(kBadParameterErr);
    return __toolMessage(tool, kAIToolEditOptionsSelector, ToolEvent());
}

SPErr Driver::__mouseEvent(const char* selector, const ToolEvent& event)
{
    // Without a document, mouse events fail with kNoDocumentErr even when no tool is selected;
    // with a document but no tool they succeed with nothing sent.
    if (__host.documents().frontmost() == nullptr)
        return kNoDocumentErr;
    ToolRecord* tool = __host.tools().selected();
    return tool != nullptr ? __toolMessage(tool, selector, event) : kSPNoError;
}

SPErr Driver::trackCursor(const ToolEvent& event)
{
    ToolRecord* tool = __host.tools().selected();
    // A tool that does not track the cursor gets no message, but the call still answers by the
    // same document check as __mouseEvent.
    if (tool != nullptr && !tool->tracksCursor())
        return __host.documents().frontmost() == nullptr ? static_cast<SPErr>(kNoDocumentErr)
                                                         : static_cast<SPErr>(kSPNoError);
    return __mouseEvent(kAIToolTrackCursorSelector, event);
}

SPErr Driver::mouseDown(const ToolEvent& event)
{
    return __mouseEvent(kAIToolMouseDownSelector, event);
}

SPErr Driver::mouseDrag(const ToolEvent& event)
{
    return __mouseEvent(kAIToolMouseDragSelector, event);
}

SPErr Driver::mouseUp(const ToolEvent& event)
{
    return __mouseEvent(kAIToolMouseUpSelector, event);
}

int Driver::stroke(const std::vector<AIRealPoint>& points, uint16_t modifiers)
{
    ToolRecord* tool = __host.tools().selected();
    // Needs points, a document and a selected tool with a plug-in; otherwise it answers 0 with
    // nothing sent.
    if (points.empty() || __host.documents().frontmost() == nullptr || tool == nullptr ||
        tool->plugin == nullptr)
        return 0;
    // The log position before the stroke, so that only its own messages are counted.
    const size_t before = __log.size();
    ToolEvent event;
    event.modifiers = modifiers;
    event.cursor = points.front();
    // Down at the first point, one drag for every later point and up at the last: points p0, p1,
    // p2 give down p0, drag p1, drag p2, up p2.
    mouseDown(event);
    for (size_t i = 1; i < points.size(); ++i)
    {
        event.cursor = points[i];
        mouseDrag(event);
    }
    event.cursor = points.back();
    mouseUp(event);
    int sent = 0;
    // Only tool messages at the driver's own depth count, so messages a plug-in causes while
    // handling one are left out; three points give 4 when the plug-in receives them all.
    for (size_t i = before; i < __log.size(); ++i)
        if (__log[i].depth == __depth && __log[i].caller == kAIToolCaller)
            ++sent;
    return sent;
}

SPErr Driver::increaseDiameter()
{
    ToolRecord* tool = __host.tools().selected();
    // Diameter keys go only to a selected tool that takes them; otherwise kSPNoError is answered
    // with nothing sent.
    if (tool == nullptr || !tool->takesDiameterKeys())
        return kSPNoError;
    return __toolMessage(tool, kAIToolIncreaseDiameterSelector, ToolEvent());
}

SPErr Driver::decreaseDiameter()
{
    ToolRecord* tool = __host.tools().selected();
    if (tool == nullptr || !tool->takesDiameterKeys())
        return kSPNoError;
    return __toolMessage(tool, kAIToolDecreaseDiameterSelector, ToolEvent());
}

SPErr Driver::chooseMenuItem(AIMenuItemHandle handle)
{
    MenuItemRecord* item = __host.menus().item(handle);
    // An unknown item or a vanished plug-in answers kNotFoundErr; a disabled item answers
    // kBadParameterErr, checked after those.
    if (item == nullptr)
        return kNotFoundErr;
    PluginRecord* plugin = __host.plugins().find(item->plugin);
    if (plugin == nullptr)
        return kNotFoundErr;
    if (!item->enabled)
        return kBadParameterErr;
    AIMenuMessage message = {};
    message.menuItem = item->handle();
    return send(*plugin, kAIMenuCaller, kAIMenuGoSelector, &message, item->text);
}

int Driver::updateMenus()
{
    int sent = 0;
    // Iterates a snapshot and re-finds each item, since an update may remove items; only items
    // with the wants-update option get the message.
    for (MenuItemRecord* item : __host.menus().items().snapshot())
    {
        if (__host.menus().item(item) == nullptr ||
            (item->options & kAIMenuItemWantsUpdateOption) == 0)
            continue;
        PluginRecord* plugin = __host.plugins().find(item->plugin);
        if (plugin == nullptr)
            continue;
        AIMenuMessage message = {};
        message.menuItem = item->handle();
        if (send(*plugin, kAIMenuCaller, kAIMenuUpdateSelector, &message, item->text) !=
            kSPPluginNotFoundError)
            ++sent;
    }
    return sent;
}

Document* Driver::newDocument(const std::string& title)
{
    // create makes the new document frontmost before the notifications, so notifiers see it at the
    // front.
    Document* document = __host.documents().create(title);
    notify(kAIDocumentNewNotifier);
    notify(kAIDocumentChangedNotifier);
    return document;
}

Document* Driver::openDocument(const std::string& path, std::string* error)
{
    std::string reason;
    // The file is read into a document not yet listed; adopt lists it and brings it to the front.
    std::unique_ptr<Document> read = loadDocumentFile(path, reason);
    if (read == nullptr)
    {
        if (error != nullptr)
            *error = reason;
        return nullptr;
    }
    Document* document = __host.documents().adopt(std::move(read));
    notify(kAIDocumentNewNotifier);
    notify(kAIDocumentChangedNotifier);
    return document;
}

bool Driver::saveDocument(Document* document, const std::string& path, std::string* error)
{
    std::string reason;
    // An empty path means the document's own file path: saving with "" a document whose path is
    // "/a/b.ai" writes "/a/b.ai".
    const std::string target = path.empty() && document != nullptr ? document->filePath() : path;
    if (document == nullptr || __host.documents().find(document) == nullptr)
        reason = "no open document";
    else if (target.empty())
        reason = "the document has no file";
    else if (saveDocumentFile(*document, target, reason))
    {
        // Only a successful write updates the file path and clears modified; a failure leaves both
        // as they were.
        document->setFilePath(target);
        document->modified = false;
        return true;
    }
    if (error != nullptr)
        *error = reason;
    return false;
}

bool Driver::activateDocument(Document* document)
{
    // Changed is notified whenever the document is open, even if it was already frontmost.
    if (!__host.documents().activate(document))
        return false;
    notify(kAIDocumentChangedNotifier);
    return true;
}

bool Driver::closeDocument(Document* document)
{
    if (__host.documents().find(document) == nullptr)
        return false;
    // AboutToClose goes out while the document is still open, and the annotators forget each of
    // its views before the close.
    notify(kAIDocumentAboutToCloseNotifier);
    for (size_t i = 0; i < document->viewCount(); ++i)
        __host.annotators().forgetView(document->viewAt(i)->handle());
    __host.documents().close(document);
    // Closed and then Changed follow the close, in that order.
    notify(kAIDocumentClosedNotifier);
    notify(kAIDocumentChangedNotifier);
    return true;
}

bool Driver::setCurrentLayer(AILayerHandle layer)
{
    LayerRecord* record = __host.documents().findLayer(layer);
    if (record == nullptr)
        return false;
    // Notifies only when the current layer actually changes; naming the current layer again still
    // answers true.
    if (record->document->currentLayer() != record)
    {
        record->document->setCurrentLayer(record);
        notify(kAICurrentLayerNotifier);
    }
    return true;
}

bool Driver::setLayerOptions(AILayerHandle layer, const LayerOptions& options)
{
    LayerRecord* record = __host.documents().findLayer(layer);
    if (record == nullptr)
        return false;
    const LayerOptions& now = record->options;
    // The options are compared field by field; only a difference replaces them and notifies.
    const bool same =
        now.title == options.title && now.visible == options.visible &&
        now.editable == options.editable && now.preview == options.preview &&
        now.printed == options.printed && now.dimsPlacedImages == options.dimsPlacedImages &&
        now.color.red == options.color.red && now.color.green == options.color.green &&
        now.color.blue == options.color.blue;
    if (!same)
    {
        record->options = options;
        notify(kAILayerOptionsNotifier);
    }
    return true;
}

void Driver::setDarkTheme(bool dark)
{
    __host.application().darkTheme = dark;
    // Notifies even when the theme does not change.
    notify(kAIUIBrightnessChangedNotifier);
}

void Driver::setThemeBrightness(double grey)
{
    // The same color goes to entries (0, 0) and (1, 0) of whichever theme is current.
    const AIUIThemeColor color{1.0, grey, grey, grey};
    Application& application = __host.application();
    application.setThemeColor(application.darkTheme, 0, 0, color);
    application.setThemeColor(application.darkTheme, 1, 0, color);
    notify(kAIUIBrightnessChangedNotifier);
}

bool Driver::showPanel(AIPanelRef ref, bool show)
{
    PanelRecord* panel = __host.panels().panel(ref);
    if (panel == nullptr)
        return false;
    __host.panels().showPanel(panel, show);
    return true;
}

bool Driver::resizePanel(AIPanelRef ref, double width, double height)
{
    PanelRecord* panel = __host.panels().panel(ref);
    // A panel that is not resizable answers false and keeps its size; otherwise the size is
    // clamped by Panels::clamped before it is set.
    if (panel == nullptr || !panel->resizable)
        return false;
    __host.panels().setPanelSize(panel, Panels::clamped(*panel, AISize{width, height}));
    if (panel->resizeProc != nullptr)
    {
        AIPanelSizeChangedNotifyProc proc = panel->resizeProc;
        // The procedure is copied out and run through callFor under the panel's plug-in.
        __host.panels().callFor(panel->plugin, [proc, ref] { proc(ref); });
    }
    return true;
}

bool Driver::openFlyoutMenu(AIPanelRef ref)
{
    PanelRecord* panel = __host.panels().panel(ref);
    if (panel == nullptr || panel->flyout == nullptr)
        return false;
    // Opening the menu answers true even without a showing procedure.
    if (panel->flyoutShowingProc != nullptr)
    {
        AIPanelFlyoutMenuPreVisibilityProc proc = panel->flyoutShowingProc;
        __host.panels().callFor(panel->plugin, [proc, ref] { proc(ref); });
    }
    return true;
}

bool Driver::chooseFlyoutItem(AIPanelRef ref, uint32_t itemNumber)
{
    if (!openFlyoutMenu(ref))
        return false;
    // The panel may have gone while its menu opened.
    PanelRecord* panel = __host.panels().panel(ref);
    FlyoutMenuRecord* menu = panel != nullptr ? __host.panels().flyout(panel->flyout) : nullptr;
    FlyoutItem* item = menu != nullptr ? menu->item(itemNumber) : nullptr;
    // An unknown number, a separator or a disabled item answers false; panel is non-null past this
    // point, since item is.
    if (item == nullptr || item->separator || !item->enabled)
        return false;
    if (panel->flyoutProc != nullptr)
    {
        AIPanelFlyoutMenuProc proc = panel->flyoutProc;
        __host.panels().callFor(panel->plugin, [proc, ref, itemNumber] { proc(ref, itemNumber); });
    }
    return true;
}

bool Driver::showControlBar(AIControlBarRef ref, bool show)
{
    ControlBarRecord* bar = __host.panels().controlBar(ref);
    if (bar == nullptr)
        return false;
    __host.panels().showControlBar(bar, show);
    return true;
}

bool Driver::resizeControlBar(AIControlBarRef ref, double width)
{
    ControlBarRecord* bar = __host.panels().controlBar(ref);
    if (bar == nullptr)
        return false;
    // Only the width changes; the bar keeps its current height.
    __host.panels().setControlBarSize(bar, AISize{width, bar->size.height});
    if (bar->resizeProc != nullptr)
    {
        AIControlBarSizeChangedNotifyProc proc = bar->resizeProc;
        __host.panels().callFor(bar->plugin, [proc, ref] { proc(ref); });
    }
    return true;
}

bool Driver::writePanelPicture(AIPanelRef ref, const std::string& path)
{
    PanelRecord* panel = __host.panels().panel(ref);
    if (panel == nullptr)
        return false;
    // The host draws a panel's flyout button at the right of its title bar.
    panel->window->setShowsTitlebarMenuButton(panel->flyout != nullptr);
    // The picture is taken after the title-bar button is set to match whether the panel has a
    // flyout.
    return cocoa::Renderer::writeWindowPNG(panel->window, path);
}

bool Driver::writeAnnotationPicture(const std::string& path)
{
    Document* document = __host.documents().frontmost();
    ViewRecord* view = document == nullptr ? nullptr : document->currentView();
    // Needs a current view and at least one earlier annotation pass.
    if (view == nullptr || __annotationPasses == 0)
        return false;
    return AnnotationPicture::write(*view, __host.annotators().drawings(), __annotationPasses,
                                   path);
}

bool Driver::mayRunTheRunLoop()
{
    // The driver runs the main loop only from the main thread and only when no run of it is in
    // progress: a message sent from inside a run (a perform that drives the host) leaves what
    // is due to that run, which goes on when the perform returns.
    return cocoa::RunLoop::isMainThread() && cocoa::RunLoop::mainRunLoop()->nestingLevel() == 0;
}

void Driver::pumpRunLoop()
{
    // One pass of the main loop in the default mode: what is due runs now, between two
    // messages, as the application's own event loop would run it.
    if (mayRunTheRunLoop())
        cocoa::RunLoop::mainRunLoop()->runInMode(cocoa::DefaultRunLoopMode, 0.0, false);
}

void Driver::catchUpRunLoop(double until)
{
    // Off the main thread nothing runs at all.
    if (!cocoa::RunLoop::isMainThread())
        return;
    if (cocoa::RunLoop::virtualTime())
    {
        // Virtual time: the clock moves to the moment, running each perform and timer of the
        // default mode at its own time. This counts as a run, so it is allowed inside one.
        const double left = until - cocoa::RunLoop::now();
        if (left > 0)
            cocoa::RunLoop::advance(left);
        return;
    }
    if (cocoa::RunLoop::mainRunLoop()->nestingLevel() != 0)
        return;
    // Real time: the loop runs (and waits for work) until the moment has come; a driver that
    // fell behind gets one pass.
    const double left = until - cocoa::RunLoop::now();
    cocoa::RunLoop::mainRunLoop()->runInMode(cocoa::DefaultRunLoopMode, left > 0 ? left : 0.0,
                                             false);
}

// ---- live effects and file formats

namespace
{

// Used as a before-and-after count: a plug-in that posts an error alert during a format message is
// taken to have refused.
size_t errorAlerts(Host& host)
{
    const auto& alerts = host.application().alerts;
    return static_cast<size_t>(std::count_if(alerts.begin(), alerts.end(), [](const auto& alert)
                                             { return alert.kind == Application::Alert::Error; }));
}

std::string fileNameOf(const std::string& path)
{
    // Everything after the last '/': "/a/b/c.ai" gives "c.ai", and a path without '/' is returned
    // whole.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool Driver::applyEffect(AILiveEffectHandle effect, AIArtHandle art)
{
    LiveEffectRecord* record = __host.liveEffects().find(effect);
    ArtRecord* target = __host.documents().findArt(art);
    PluginRecord* plugin = record != nullptr ? __host.plugins().find(record->plugin) : nullptr;
    // The effect, its plug-in and the art must all be known; art whose layer or owner is set, or
    // which is a definition, is refused.
    if (plugin == nullptr || target == nullptr || target->layer != nullptr ||
        target->owner != nullptr || target->definition)
        return false;
    // A new dictionary, released if the plug-in declines the edit; otherwise the style keeps it.
    DictionaryRecord* parameters = __host.dictionaries().newDictionary();
    AILiveEffectEditParamsMessage message = {};
    message.effect = effect;
    message.parameters = parameters->handle();
    if (send(*plugin, kAILiveEffectCaller, kAILiveEffectEditParamsSelector, &message,
             record->name) != kSPNoError)
    {
        __host.dictionaries().release(parameters);
        return false;
    }
    Document* document = target->document;
    // The style is copied before it changes, and the art is pointed at the copy.
    ArtStyleRecord* style = document->copyArtStyle(target->style);
    auto added = std::make_unique<StyleEffectRecord>();
    added->effect = record->name;
    added->parameters = parameters; // the style takes our reference
    style->postEffects.push_back(std::move(added));
    target->style = style;
    document->modified = true;
    // The style's effects run on the art at once.
    runEffects(target);
    return true;
}

AIErr Driver::mergeEffectIntoSelection(AILiveEffectHandle effect, int32_t action)
{
    LiveEffectRecord* record = __host.liveEffects().find(effect);
    PluginRecord* plugin = record != nullptr ? __host.plugins().find(record->plugin) : nullptr;
    // action must lie between kAppendLiveEffectToStyle and kReplaceStrokeWithLiveEffect.
    if (plugin == nullptr || action < kAppendLiveEffectToStyle ||
        action > kReplaceStrokeWithLiveEffect)
        return kBadParameterErr;
    Document* document = __host.documents().frontmost();
    if (document == nullptr)
        return kNoDocumentErr;
    std::vector<ArtRecord*> selected;
    // Collects selected art under each layer: layer groups are never collected, and the walker is
    // answered false once a selected art is taken.
    for (LayerRecord* layer : document->layers())
        art::preorder(layer->group,
                      [&selected](ArtRecord* art)
                      {
                          if (art->layer != nullptr || !(art->attributes & kAIArtAttrSelected))
                              return true;
                          selected.push_back(art);
                          return false;
                      });
    const std::string name = record->name;
    for (ArtRecord* art : selected)
    {
        // The plug-in may have changed the document meanwhile.
        if (__host.documents().findArt(art) != art)
            continue;
        // Each art's dictionary is created with one reference, retained once per use and released
        // once at the end: appending leaves 1, held by the style, two matching paint fields leave
        // 2, and no matching field leaves 0.
        DictionaryRecord* parameters = __host.dictionaries().newDictionary();
        AILiveEffectHandleMergeMessage message = {};
        message.effects[0] = effect;
        message.mergeAction = static_cast<AIBoolean>(action);
        message.parameters = parameters->handle();
        // The merge answer is not checked; the style changes whatever the plug-in says.
        send(*plugin, kAILiveEffectCaller, kAILiveEffectHandleMergeSelector, &message, name);
        ArtStyleRecord* style = document->copyArtStyle(art->style);
        if (action == kAppendLiveEffectToStyle)
        {
            auto added = std::make_unique<StyleEffectRecord>();
            added->effect = name;
            added->parameters = parameters;
            __host.dictionaries().retain(parameters);
            style->postEffects.push_back(std::move(added));
        }
        else
            for (const auto& field : style->paintFields)
                if (field->fill == (action == kReplaceFillWithLiveEffect))
                {
                    // Only fields matching the action change: kReplaceFillWithLiveEffect picks
                    // fill fields and the other replace action the rest, and each field's old
                    // parameters are released before the new ones are retained.
                    if (field->liveEffect.parameters != nullptr)
                        __host.dictionaries().release(field->liveEffect.parameters);
                    field->liveEffect.effect = name;
                    field->liveEffect.parameters = parameters;
                    __host.dictionaries().retain(parameters);
                }
        __host.dictionaries().release(parameters);
        art->style = style;
        document->modified = true;
        runEffects(art);
    }
    return kNoErr;
}

void Driver::runEffects(ArtRecord* art)
{
    // Null or dead art is left alone.
    if (art == nullptr || !art->alive)
        return;
    Document* document = art->document;
    std::vector<const StyleEffectRecord*> effects;
    // Visible pre-effects come before visible post-effects, each list in its own order.
    if (art->style != nullptr)
        for (auto* list : {&art->style->preEffects, &art->style->postEffects})
            for (const auto& effect : *list)
                if (effect->visible)
                    effects.push_back(effect.get());
    if (effects.empty())
    {
        // With no visible effect, any styled copy the art had is dropped.
        document->dropStyledArt(art);
        return;
    }
    // A styled copy for the effects to work on; each effect is sent the same working art.
    ArtRecord* working = document->newStyledArt(art);
    for (const StyleEffectRecord* effect : effects)
    {
        LiveEffectRecord* record = __host.liveEffects().byName(effect->effect);
        PluginRecord* plugin = record != nullptr ? __host.plugins().find(record->plugin) : nullptr;
        // An effect whose name is no longer registered, or whose plug-in is gone, is skipped.
        if (plugin == nullptr)
            continue;
        AILiveEffectGoMessage message = {};
        message.effect = record->handle();
        message.parameters[0] =
            effect->parameters != nullptr ? effect->parameters->handle() : nullptr;
        message.art = working->handle();
        send(*plugin, kAILiveEffectCaller, kAILiveEffectGoSelector, &message, record->name);
        // The effect works on the copy it was given; no art back is no result.
        if (!art->alive || art->styledArt != working)
            return;
        // A plug-in that hands back other art, or none, ends the run and the styled copy is
        // dropped.
        if (message.art != working->handle())
        {
            document->dropStyledArt(art);
            return;
        }
    }
}

Document* Driver::openThroughFormat(const std::string& path, std::string* error)
{
    FileFormatRecord* format = __host.fileFormats().forPath(path, kFileFormatRead);
    PluginRecord* plugin = format != nullptr ? __host.plugins().find(format->plugin) : nullptr;
    if (plugin == nullptr)
    {
        if (error != nullptr)
            *error = "no file format reads " + fileNameOf(path);
        return nullptr;
    }
    // The empty document is created first, frontmost and named after the file, for the format to
    // fill.
    Document* document = __host.documents().create(fileNameOf(path));
    const size_t alertsBefore = errorAlerts(__host);
    AIFileFormatMessage message = {};
    message.fileFormat = format->handle();
    message.option = kFileFormatRead;
    message.filePath = ai::FilePath(ai::UnicodeString(path));
    send(*plugin, kAIFileFormatCaller, kAIFileFormatGoSelector, &message, format->name);
    // Refusal is a new error alert or the document being gone; a document still open is closed
    // directly through Documents, so no close notifications are sent.
    if (errorAlerts(__host) != alertsBefore || __host.documents().find(document) == nullptr)
    {
        if (__host.documents().find(document) != nullptr)
            __host.documents().close(document);
        if (error != nullptr)
            *error = format->name + " refused " + fileNameOf(path);
        return nullptr;
    }
    // Path, modified flag and notifications follow only a successful read.
    document->setFilePath(path);
    document->modified = false;
    notify(kAIDocumentNewNotifier);
    notify(kAIDocumentChangedNotifier);
    return document;
}

bool Driver::saveThroughFormat(Document* document, const std::string& path, std::string* error)
{
    FileFormatRecord* format = __host.fileFormats().forPath(path, kFileFormatWrite);
    PluginRecord* plugin = format != nullptr ? __host.plugins().find(format->plugin) : nullptr;
    std::string reason;
    if (document == nullptr || __host.documents().find(document) == nullptr)
        reason = "no open document";
    else if (plugin == nullptr)
        reason = "no file format writes " + fileNameOf(path);
    if (!reason.empty())
    {
        if (error != nullptr)
            *error = reason;
        return false;
    }
    // The document is made frontmost for the write, and the previous front document is put back
    // afterwards if it is still open.
    Document* front = __host.documents().frontmost();
    __host.documents().activate(document);
    // The range lists every artboard index, so three artboards give 0, 1, 2; it is destroyed right
    // after the message.
    _t_AIArtboardRangeOpaque* range = __host.artboardRanges().create();
    for (size_t i = 0; i < document->artboards().size(); ++i)
        range->indices.push_back(static_cast<int32_t>(i));
    const size_t alertsBefore = errorAlerts(__host);
    AIFileFormatMessage message = {};
    message.fileFormat = format->handle();
    message.option = kFileFormatWrite;
    message.filePath = ai::FilePath(ai::UnicodeString(path));
    message.artboardRange = range;
    send(*plugin, kAIFileFormatCaller, kAIFileFormatGoSelector, &message, format->name);
    __host.artboardRanges().destroy(range);
    if (front != nullptr && front != document && __host.documents().find(front) != nullptr)
        __host.documents().activate(front);
    // A new error alert means refusal, and the path and modified flag are left as they were.
    if (errorAlerts(__host) != alertsBefore)
    {
        if (error != nullptr)
            *error = format->name + " refused to write " + fileNameOf(path);
        return false;
    }
    // The path is updated only if the document is still open after the message.
    if (__host.documents().find(document) != nullptr)
    {
        document->setFilePath(path);
        document->modified = false;
    }
    return true;
}

} // namespace host
} // namespace orv
