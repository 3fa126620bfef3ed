/*
 * Routes the host's messages to the plug-in's objects. message() replaces its heap copy of the
 * record, laid out per caller and selector by layoutFor, checks whether the view or the tool
 * cursor moved so that annotations are invalidated, and then hands annotation, timer and notifier
 * messages to registries keyed by host handle. Every other caller and selector pair goes to a
 * registered callback, and what the callback changed in the copy is written back into the host
 * record afterwards. Notifier registration displaces entries with the same given name or type, and
 * unregistering re-creates the automatic document and layer subscriptions. A separate
 * last-tool-message record serves modifier queries, and the destructor deletes every callback and
 * registered object still held.
 */
#include "aip/dispatch/Dispatcher.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "aip/dispatch/Annotate.h"
#include "aip/dispatch/Annotator.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/DocumentView.h"
#include "aip/document/Layer.h"
#include "aip/plugin/Illustrator.h"
#include "aip/dispatch/Notifier.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/values/Color.h"
#include "aip/dispatch/Timer.h"
#include "aip/plugin/SharedNames.h"
#include "platform/sdk/AIAnnotatorDrawer.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AIMessageRecords.h"
#include "utils/Strings.h"

namespace orv
{
namespace aip
{

namespace
{

// The frontmost document's object, from the host application facade; null without one.
CurrentDocument* frontDocument()
{
    Illustrator* app = Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}

// These strings must match the host's caller and selector names exactly, because routing and
// layouts compare them as std::string.
const char* const kAnnotationCaller = "AI Annotation";
const char* const kTimerCaller = "AI Timer";
const char* const kTimerGoSelector = "AI Go";
const char* const kNotifierCaller = "AI Notifier";
const char* const kToolCaller = "AI Tool";
const char* const kLiveEffectCaller = "AI Live Effect";
const char* const kIncreaseDiameterSelector = "AI Increase Diameter";
const char* const kDecreaseDiameterSelector = "AI Decrease Diameter";

// Notifier type names that notify() filters or tracks; the two application types are exempt from
// type lookup and type unregistration.
const char* const kDocumentChangedType = "AI Document Changed Notifier";
const char* const kCurrentLayerType = "AI Current Layer Notifier";
const char* const kDocumentViewChangedType = "AI Document View Changed Notifier";
const char* const kLayerOptionsType = "AI Layer Options Notifier";
const char* const kAppStartedType = "AI Application Started Notifier";
const char* const kAppShutdownType = "AI Application Shutdown Notifier";

// The notifications that still pass while no document is open.
const char* const kNoDocNotifiers[] = {
    "AI Current Language Changed Notifier",
    "AI UI Brightness Changed Notifier",
    "AI Application Activated Notifier",
    "AI Application Deactivated Notifier",
    "AI Art Symbol List Changed Notifier",
    "AI All Plug-ins Started Notifier",
    "AI Art Custom Color Changed Notifier",
    "AI Edit Transparency Notifier",
    "AI Art Symbol Set Changed Notifier",
    "AI Art Symbol Set Detailed Change Notifier",
    "AI Begin Import CompFont Notifier",
    "AI Begin Import Styles Notifier",
    "AI Color Calibration Changed Notifier",
    "AI Document Closed Notifier",
    "AI End Import CompFont Notifier",
    "AI End Import Styles Notifier",
    "AI Font List Changed Notifier",
    "AI Launch Project Bridge Notifier",
    "AI Menu Changed Notifier",
    "AI Metadata Sync Notifier",
    "AI Named Style List Changed Notifier",
    "AI Paint Style Fill Stroke Changed Notifier",
    "AI Paint Style Gradient Stop Changed Notifier",
    "AI All Plug-ins Stopping Notifier",
    "AI Preference Changed Notifier",
    "AI Swatch Library Changed Notifier",
    "AI Tool Selected Notifier",
    "AI Tool Deselected Notifier",
    "AI Tool Clear State Notifier",
    "AI Tool Title Changed Notifier",
    "AI Tool Tooltip Changed Notifier",
    "AI Tool Changed Notifier",
    "AI User Tool Changed Notifier",
};

// Every annotator starts from font type 0, black at full opacity and a pen one unit wide,
// whatever the one before it left.
void resetDrawer(AIAnnotatorDrawer* drawer)
{
    // Font type and colour go through the annotate module's state, while the line width is set on
    // this drawer, and only once the drawer suite has been acquired.
    annotate::setFontType(annotate::FontType0);
    annotate::setColor(Color::black());
    if (__orvplugin_sAIAnnotatorDrawer != nullptr)
        __orvplugin_sAIAnnotatorDrawer->SetLineWidth(drawer, 1.0);
}

bool isApplicationType(const std::string& type)
{
    return type == kAppStartedType || type == kAppShutdownType;
}

// One member of a host record that the dispatcher copies: position and width in bytes.
struct Member
{
    size_t offset;
    size_t width;
};

// How the record of one caller family (for "AI Live Effect": one selector) is copied.
struct Layout
{
    // The number of bytes allocated for the copy; bytes outside the listed members stay zero in
    // the copy and are never written back.
    size_t size;
    std::vector<Member> members;
    // "AI Notifier" records are never written back (notifications take no callback route).
    bool writeBack;
};

// The 32-byte message header that starts every record except the tool record, which lists its
// header pieces itself.
const Member kHeader = {0, 32};

// The annotation record's rectangles (88) and the tool record's event (64) are deep members
// handled apart from the table.
bool layoutFor(const std::string& caller, const std::string& selector, Layout& layout)
{
    // Each branch below assigns the whole layout, so this default matters only to the false
    // returns.
    layout.writeBack = true;
    // For example, an "AI Menu" record gets a 40-byte copy holding bytes 0–31 and 32–39 of the
    // host record.
    if (caller == kAnnotationCaller)
        layout = {
            112,
            {kHeader, {32, 8}, {40, 8}, {48, 4}, {64, 4}, {72, 8}, {80, 1}, {96, 4}, {104, 8}},
            true};
    else if (caller == "AI Clipboard")
        layout = {56, {kHeader, {32, 8}, {40, 8}, {48, 4}}, true};
    else if (caller == "Plugin Command Manager")
        layout = {64, {kHeader, {32, 4}, {36, 4}, {40, 4}, {48, 16}}, true};
    else if (caller == "AI Filter" || caller == "AI Layer List")
        layout = {48, {kHeader, {32, 8}, {40, 8}}, true};
    else if (caller == kLiveEffectCaller)
    {
        // Live effect records differ by selector; an unknown selector gives false, so no copy is
        // made, lastMessage()->data stays null and nothing is written back.
        if (selector == "AI Live Effect Go Live")
            layout = {64, {kHeader, {32, 8}, {40, 16}, {56, 8}}, true};
        else if (selector == "AI Live Effect Edit Parameters")
            layout = {64, {kHeader, {32, 8}, {40, 8}, {48, 8}, {56, 1}, {57, 1}}, true};
        else if (selector == "AI Live Effect Interpolate Parameters")
            layout = {72, {kHeader, {32, 8}, {40, 16}, {56, 8}, {64, 8}}, true};
        else if (selector == "AI Live Effect Input Type")
            layout = {64, {kHeader, {32, 8}, {40, 8}, {48, 8}, {56, 4}}, true};
        else if (selector == "AI Live Effect Convert Color Space")
            layout = {56, {kHeader, {32, 8}, {40, 8}, {48, 4}}, true};
        else if (selector == "AI Live Effect Adjust Colors")
            layout = {80, {kHeader, {32, 40}, {72, 2}, {74, 1}}, true};
        else if (selector == "AI Live Effect Scale Parameters")
            layout = {64, {kHeader, {32, 8}, {40, 8}, {48, 8}, {56, 1}}, true};
        else if (selector == "AI Live Effect Handle Merge")
            layout = {64, {kHeader, {32, 16}, {48, 1}, {49, 1}, {56, 8}}, true};
        else if (selector == "AI Live Effect Get SVG Filter")
            layout = {56, {kHeader, {32, 8}, {40, 8}, {48, 8}}, true};
        else if (selector == "AI Live Effect Is Compatible")
            layout = {64, {kHeader, {32, 8}, {40, 4}, {48, 8}, {56, 1}}, true};
        else
            return false;
    }
    else if (caller == "AI Menu")
        layout = {40, {kHeader, {32, 8}}, true};
    else if (caller == kNotifierCaller)
        layout = {56, {kHeader, {32, 8}, {40, 8}}, false};
    else if (caller == "AI Object Set")
        layout = {
            96, {kHeader, {32, 8}, {40, 8}, {48, 2}, {56, 16}, {72, 4}, {80, 8}, {88, 4}}, true};
    else if (caller == "AI Plugin Group")
        layout = {224,
                  {kHeader,
                   {32, 8},
                   {40, 8},
                   {48, 32},
                   {80, 4},
                   {88, 64},
                   {152, 8},
                   {160, 8},
                   {168, 4},
                   {176, 8},
                   {184, 8},
                   {192, 4},
                   {200, 8},
                   {208, 8},
                   {216, 4},
                   {220, 4}},
                  true};
    else if (caller == kTimerCaller)
        layout = {40, {kHeader, {32, 8}}, true};
    else if (caller == kToolCaller)
        // The check word and the three 8-byte members of the header, not its padding.
        layout = {104,
                  {{0, 4}, {8, 24}, {32, 8}, {40, 16}, {56, 2}, {72, 2}, {74, 2}, {76, 2}, {78, 2}},
                  true};
    else if (caller == "AI Toolbox")
        layout = {96, {kHeader, {32, 8}, {40, 2}, {48, 8}, {56, 16}, {72, 8}, {80, 4}}, true};
    else if (caller == "AI Transform Again")
        layout = {32, {kHeader}, true};
    else if (caller == "Workspace Manager")
        layout = {56, {kHeader, {32, 8}, {40, 8}, {48, 1}, {52, 4}}, true};
    else
        return false;
    return true;
}

bool toolEventCopied(const std::string& selector)
{
    // The diameter selectors never have their event copied, into the message copy, the last tool
    // message or the write-back.
    return selector != kIncreaseDiameterSelector && selector != kDecreaseDiameterSelector;
}

AIEvent* copyEvent(const AIEvent* event)
{
    // calloc leaves every field not copied below zero; the copy is released with std::free by the
    // cleanup and refresh methods.
    AIEvent* copy = static_cast<AIEvent*>(std::calloc(1, sizeof(AIEvent)));
    copy->what = event->what;
    copy->message = event->message;
    copy->when = event->when;
    copy->where = event->where;
    copy->modifiers = event->modifiers;
    return copy;
}

// A coordinate moved when it differs by the tolerance or more.
bool moved(double a, double b, double tolerance)
{
    // Written as a negated less-than so that a NaN difference counts as moved; with tolerance 0.5,
    // 10.0 against 10.5 is moved and 10.0 against 10.25 is not.
    return !(std::fabs(a - b) < tolerance);
}

// Switches a notifier that leaves the registry for good off and deletes it; one that shares
// the host registration of the notifier taking its place leaves that registration on.
void retire(Notifier* notifier, AINotifierHandle keep)
{
    // Only a notifier whose host registration stays with its replacement loses its callback
    // instead of being switched off.
    if (notifier->notifierHandle() == keep)
        notifier->setCallback(nullptr);
    else
        notifier->deactivate();
    delete notifier;
}

} // namespace

Dispatcher::Dispatcher()
    : __annotationContext(nullptr), __lastDocHandle(nullptr), __lastLayerHandle(nullptr),
      __lastViewBounds(ArtboardRect::XYWidthHeight(0.0, 0.0, 0.0, 0.0)), __lastTool(nullptr),
      __lastCursor(0.0, 0.0)
{
    // notify() looks these up by exact type to let them through while no document is open.
    for (const char* name : kNoDocNotifiers)
        __noDocNotifiers.insert(name);

    // Zeroing first leaves the tool null, so modifier queries answer false until the first tool
    // message.
    std::memset(&__lastToolMessage, 0, sizeof(__lastToolMessage));
    __lastToolMessage.d.SPCheck = kSPValidSPMessageData;
    BasePlugin* base = BasePlugin::instance();
    __lastToolMessage.d.self = base != nullptr ? base->pluginRef() : nullptr;
    __lastToolMessage.d.globals = nullptr;
    __lastToolMessage.d.basic = sSPBasic;
    __lastToolMessage.pressure = 127;
    __lastToolMessage.stylusWheel = 127;
    // The starting record has a zeroed event stamped with the current time;
    // __refreshLastToolMessage frees and replaces it.
    AIEvent* event = static_cast<AIEvent*>(std::calloc(1, sizeof(AIEvent)));
    event->when = static_cast<uint64_t>(std::time(nullptr));
    __lastToolMessage.event = event;
}

Dispatcher::~Dispatcher()
{
    // Frees the copy of the last routed message and its deep members before the tool record's own
    // event.
    __cleanupLastMessageData();
    std::free(__lastToolMessage.event);
    __lastToolMessage.event = nullptr;

    // Only objects still in the registries are deleted; timers and annotators removed through
    // unregister or take stay with whoever took them.
    for (auto& entry : __callbacks)
        delete entry.second;
    __callbacks.clear();
    for (auto& entry : __annotators)
        delete entry.second;
    __annotators.clear();
    for (auto& entry : __notifiers)
        delete entry.second;
    __notifiers.clear();
    for (auto& entry : __timers)
        delete entry.second;
    __timers.clear();
}

// ---- message callbacks ----

void Dispatcher::registerMessageCallback(const std::string& caller, const std::string& selector,
                                         orv::utils::Callback* cb)
{
    // Registering the same callback again keeps it, while registering another one deletes the old
    // one; a null callback just removes and deletes whatever was there.
    orv::utils::Callback* previous = unregisterMessageCallback(caller, selector);
    // A replaced callback is not run again by anyone; the dispatcher owned it, so it goes.
    if (previous != cb)
        delete previous;
    if (cb != nullptr)
        __callbacks.insert(Pair(caller, selector), cb);
}

orv::utils::Callback* Dispatcher::unregisterMessageCallback(const std::string& caller,
                                                            const std::string& selector)
{
    orv::utils::Callback* cb = nullptr;
    // The removed callback goes back to the caller, who then owns it.
    if (!__callbacks.find(Pair(caller, selector), cb) || cb == nullptr)
        return nullptr;
    __unregisterMessageCallback(caller, selector, cb);
    return cb;
}

void Dispatcher::__unregisterMessageCallback(const std::string& caller, const std::string& selector,
                                             orv::utils::Callback*)
{
    __callbacks.erase(Pair(caller, selector));
}

// ---- routing ----

int Dispatcher::message(const std::string& caller, const std::string& selector, void* record)
{
    // Only one copy lives at a time: each message frees the previous one before making its own.
    __cleanupLastMessageData();
    __lastMessage.caller = caller;
    __lastMessage.selector = selector;
    // Null when there is no record or layoutFor knows no layout for the pair.
    __lastMessage.data = __copyMessageData(caller, selector, record);

    // These checks run before routing, so an annotation pass sees the invalidation caused by the
    // same message.
    __checkView();
    if (caller == kToolCaller && record != nullptr)
        __checkTool(static_cast<const AIToolMessage*>(record));

    // Annotation, timer and notifier messages never reach the callback table and are never written
    // back.
    if (caller == kAnnotationCaller)
        return annotate(static_cast<AIAnnotatorMessage*>(record));
    if (caller == kTimerCaller && selector == kTimerGoSelector)
        return timerGo(static_cast<AITimerMessage*>(record));
    if (caller == kNotifierCaller)
        return notify(static_cast<AINotifierMessage*>(record));

    orv::utils::Callback* cb = nullptr;
    // Answers 1 for a pair with no callback and 0 once a callback has run.
    if (!__callbacks.find(Pair(caller, selector), cb) || cb == nullptr)
        return 1;
    cb->execute();
    // Callbacks edit the copy through lastMessage(); this pushes those edits into the host's
    // record.
    __updateMessageData(caller, selector, record);
    return 0;
}

void Dispatcher::__checkView()
{
    CurrentDocument* document = frontDocument();
    DocumentView* view = document != nullptr ? document->currentView() : nullptr;
    if (view == nullptr)
        return;
    // Corners are compared instead of sizes; the first call compares against a zero rectangle, so
    // any view of non-zero size invalidates.
    const ArtboardRect bounds = view->bounds();
    const ArtboardPoint topLeft = bounds.origin;
    const ArtboardPoint bottomRight(bounds.origin.x + bounds.size.width,
                                    bounds.origin.y + bounds.size.height);
    const ArtboardPoint lastTopLeft = __lastViewBounds.origin;
    const ArtboardPoint lastBottomRight(__lastViewBounds.origin.x + __lastViewBounds.size.width,
                                        __lastViewBounds.origin.y + __lastViewBounds.size.height);
    const double tolerance = 0.1;
    if (moved(topLeft.x, lastTopLeft.x, tolerance) || moved(topLeft.y, lastTopLeft.y, tolerance) ||
        moved(bottomRight.x, lastBottomRight.x, tolerance) ||
        moved(bottomRight.y, lastBottomRight.y, tolerance))
    {
        __lastViewBounds = bounds;
        annotate::invalidateAll();
    }
}

void Dispatcher::__checkTool(const AIToolMessage* record)
{
    // On a tool switch the stored cursor is left as it was, so the next message from the new tool
    // is compared against the old tool's last cursor.
    if (record->tool != __lastTool)
    {
        __lastTool = record->tool;
        annotate::invalidateAll();
        return;
    }
    const ArtboardPoint cursor(record->cursor);
    const double tolerance = 0.001;
    if (moved(cursor.x, __lastCursor.x, tolerance) || moved(cursor.y, __lastCursor.y, tolerance))
    {
        __lastCursor = cursor;
        annotate::invalidateAll();
    }
}

int Dispatcher::annotate(AIAnnotatorMessage* record)
{
    // With no front document or no record the message is taken quietly with 0.
    if (frontDocument() == nullptr || record == nullptr)
        return 0;
    // A drawing pass with no invalidation rectangles has nothing to draw and ends here, before the
    // annotator lookup.
    if (record->drawPass != 0 && record->invalidationRectCount <= 0)
        return 0;
    Annotator* annotator = nullptr;
    // An unknown annotator handle answers 1.
    if (!__annotators.find(record->annotator, annotator) || annotator == nullptr)
        return 1;
    // Pass 0 only invalidates everything, without drawing.
    if (record->drawPass == 0)
    {
        annotate::invalidateAll();
        return 0;
    }
    if (__orvplugin_sAIAnnotatorDrawer == nullptr)
        Suite::Acquire(kAIAnnotatorDrawerSuite, kAIAnnotatorDrawerSuiteVersion,
                       __orvplugin_sAIAnnotatorDrawer);
    if (record->view == nullptr || record->drawer == nullptr)
        return 0;
    // The context is set only while go() runs, so annotate calls made by the callback reach this
    // drawer; at any other time it is null.
    __annotationContext = record->drawer;
    resetDrawer(record->drawer);
    annotator->go();
    // Puts the pen back to 1 for whatever draws after this annotator.
    if (__orvplugin_sAIAnnotatorDrawer != nullptr)
        __orvplugin_sAIAnnotatorDrawer->SetLineWidth(record->drawer, 1.0);
    __annotationContext = nullptr;
    return 0;
}

int Dispatcher::timerGo(AITimerMessage* record)
{
    if (record == nullptr)
        return 0;
    Timer* timer = nullptr;
    if (!__timers.find(record->timer, timer) || timer == nullptr)
        return 1;
    // An inactive timer answers 1 and does not run.
    if (!timer->active())
        return 1;
    timer->go();
    return 0;
}

int Dispatcher::notify(AINotifierMessage* record)
{
    if (record == nullptr)
        return 0;
    // A null type becomes the empty string, which matches neither the pass-list nor any tracked
    // type.
    const std::string type = record->type != nullptr ? record->type : "";
    // Stored before any filtering, so lastNotifierData describes even a notification that is
    // dropped below.
    __lastNotifyData = NotifyData(record->notifier, type, nullptr);

    CurrentDocument* front = frontDocument();
    AIDocumentHandle document = front != nullptr ? front->docHandle() : nullptr;
    if (document == nullptr && !__noDocNotifiers.contains(type))
    {
        // Forgetting the document means the next document-changed notification that has a document
        // always passes.
        __lastDocHandle = nullptr;
        return 0;
    }

    if (type == kDocumentChangedType && document != nullptr)
    {
        // A repeat for the document already seen is dropped; the first one after start or after a
        // closed spell always passes.
        if (__lastDocHandle != nullptr && document == __lastDocHandle)
            return 0;
        __lastDocHandle = document;
    }
    else if (type == kCurrentLayerType)
    {
        Layer* current = front != nullptr ? front->currentLayer() : nullptr;
        AILayerHandle layer = current != nullptr ? current->layerHandle() : nullptr;
        // No current layer, or the same layer as last time, drops the notification.
        if (layer == nullptr)
            return 0;
        if (__lastLayerHandle != nullptr && layer == __lastLayerHandle)
            return 0;
        __lastLayerHandle = layer;
    }

    Notifier* notifier = nullptr;
    // The document and layer tracking above has already been updated even when the handle turns
    // out unknown and 1 is answered.
    if (!__notifiers.find(record->notifier, notifier) || notifier == nullptr)
        return 1;

    if (type == kDocumentViewChangedType)
    {
        // View and layer-options notifications are dropped when there is no view or layer for the
        // callback to look at.
        if (front == nullptr || front->viewCount() == 0 || front->currentView() == nullptr)
            return 0;
    }
    else if (type == kLayerOptionsType)
    {
        if (front == nullptr || front->currentLayer() == nullptr)
            return 0;
    }

    notifier->go();
    return 0;
}

Message* Dispatcher::lastMessage()
{
    return &__lastMessage;
}

NotifyData* Dispatcher::lastNotifierData()
{
    return &__lastNotifyData;
}

AIToolMessage* Dispatcher::lastToolMessage()
{
    return &__lastToolMessage;
}

AIAnnotatorDrawer* Dispatcher::annotationContext() const
{
    return __annotationContext;
}

// ---- record copies ----

void* Dispatcher::__copyMessageData(const std::string& caller, const std::string& selector,
                                    void* record)
{
    if (record == nullptr)
        return nullptr;
    Layout layout;
    if (!layoutFor(caller, selector, layout))
        return nullptr;

    // Padding and unlisted bytes stay zero, so the copy never carries stray host bytes.
    char* copy = static_cast<char*>(std::calloc(1, layout.size));
    const char* source = static_cast<const char*>(record);
    for (const Member& member : layout.members)
        std::memcpy(copy + member.offset, source + member.offset, member.width);

    if (caller == kAnnotationCaller)
    {
        const AIAnnotatorMessage* host = static_cast<const AIAnnotatorMessage*>(record);
        AIAnnotatorMessage* own = reinterpret_cast<AIAnnotatorMessage*>(copy);
        // The copied pointer would point into host memory; it is replaced by an array owned by the
        // copy, or null.
        own->invalidationRects = nullptr;
        if (host->invalidationRectCount > 0 && host->invalidationRects != nullptr)
        {
            AIRealRect* rects = static_cast<AIRealRect*>(
                std::calloc(static_cast<size_t>(host->invalidationRectCount), sizeof(AIRealRect)));
            std::memcpy(rects, host->invalidationRects,
                        sizeof(AIRealRect) * static_cast<size_t>(host->invalidationRectCount));
            own->invalidationRects = rects;
        }
    }
    else if (caller == kNotifierCaller)
    {
        // The notification's data pointer is not followed; the copy holds null.
        reinterpret_cast<AINotifierMessage*>(copy)->notifyData = nullptr;
    }
    else if (caller == kToolCaller)
    {
        const AIToolMessage* host = static_cast<const AIToolMessage*>(record);
        AIToolMessage* own = reinterpret_cast<AIToolMessage*>(copy);
        // The copied event pointer is cleared first, so a diameter message or an event-less record
        // leaves null here.
        own->event = nullptr;
        if (host->event != nullptr && toolEventCopied(selector))
            own->event = copyEvent(host->event);
        // The last tool message is refreshed only from tool messages that come with a record.
        __refreshLastToolMessage(selector, host);
    }
    return copy;
}

void Dispatcher::__refreshLastToolMessage(const std::string& selector, const AIToolMessage* host)
{
    AIToolMessage& last = __lastToolMessage;
    last.d.SPCheck = host->d.SPCheck;
    last.d.self = host->d.self;
    last.d.globals = host->d.globals;
    last.d.basic = host->d.basic;
    last.tool = host->tool;
    last.cursor = host->cursor;
    last.pressure = host->pressure;
    last.stylusWheel = host->stylusWheel;
    last.tilt = host->tilt;
    last.bearing = host->bearing;
    last.rotation = host->rotation;
    // The old event is freed before the new one is taken, so the record holds at most one event.
    std::free(last.event);
    last.event = nullptr;
    if (host->event != nullptr && toolEventCopied(selector))
        last.event = copyEvent(host->event);
}

void Dispatcher::__updateMessageData(const std::string& caller, const std::string& selector,
                                     void* record)
{
    // A pair with no layout made no copy, so there is nothing to write back.
    if (record == nullptr || __lastMessage.data == nullptr)
        return;
    // A message that arrived while the callback ran has replaced the copy.
    if (__lastMessage.caller != caller || __lastMessage.selector != selector)
        return;
    Layout layout;
    // The layout is worked out again instead of being stored with the copy; a layout with
    // writeBack false is never written back.
    if (!layoutFor(caller, selector, layout) || !layout.writeBack)
        return;

    char* target = static_cast<char*>(record);
    const char* copy = static_cast<const char*>(__lastMessage.data);
    for (const Member& member : layout.members)
    {
        // The host's own rectangles stay where they are.
        if (caller == kAnnotationCaller && member.offset == 96)
            continue;
        std::memcpy(target + member.offset, copy + member.offset, member.width);
    }

    if (caller == kToolCaller)
    {
        AIToolMessage* host = static_cast<AIToolMessage*>(record);
        const AIToolMessage* own = reinterpret_cast<const AIToolMessage*>(copy);
        // The event is updated field by field so the host keeps its own event pointer.
        if (host->event != nullptr && own->event != nullptr && toolEventCopied(selector))
        {
            host->event->what = own->event->what;
            host->event->message = own->event->message;
            host->event->when = own->event->when;
            host->event->where = own->event->where;
            host->event->modifiers = own->event->modifiers;
        }
    }
}

void Dispatcher::__cleanupLastMessageData()
{
    if (__lastMessage.data == nullptr)
        return;
    // Deep members are freed according to the caller of the message that made the copy, then the
    // block itself.
    if (__lastMessage.caller == kAnnotationCaller)
    {
        AIAnnotatorMessage* own = static_cast<AIAnnotatorMessage*>(__lastMessage.data);
        std::free(const_cast<AIRealRect*>(own->invalidationRects));
    }
    else if (__lastMessage.caller == kToolCaller)
    {
        std::free(static_cast<AIToolMessage*>(__lastMessage.data)->event);
    }
    std::free(__lastMessage.data);
    __lastMessage.data = nullptr;
}

// ---- registries ----
//
// Registrations are told apart by their host handles and by the names and types they were made
// with, never by what the host answers when asked: a host that cannot say a name must not make
// two registrations one. A registration the host never made (no handle) can never be reached
// and is not entered.

void Dispatcher::registerNotifier(Notifier* n)
{
    // The dispatcher takes ownership of the notifier: it is stored, or else retired, which deletes
    // it.
    if (n == nullptr)
        return;
    const AINotifierHandle handle = n->notifierHandle();
    Notifier* present = nullptr;
    // Known means the handle is already entered, and present is the object held under it.
    const bool known = handle != nullptr && __notifiers.find(handle, present);
    // Registering the same object twice changes nothing.
    if (known && present == n)
        return;
    if (handle == nullptr)
    {
        // A notifier the host never registered is switched off and deleted at once; the caller
        // must not use it afterwards.
        retire(n, nullptr);
        return;
    }
    const std::string name = n->givenName();
    const std::string type = n->givenType();

    // A framework subscription (no callback) of a type that a notifier with a callback serves
    // already would only displace it: that one feeds the document and layer tracking as well.
    if (!isApplicationType(type) && n->callback() == nullptr)
        for (auto it = __notifiers.begin(); it != __notifiers.end(); ++it)
            if (it->second != nullptr && it->second != present && it->second->givenType() == type &&
                it->second->callback() != nullptr)
            {
                retire(n, nullptr);
                return;
            }

    // What the new notifier displaces leaves without the automatic replacement that an
    // unregistration brings: the new one takes the type's place. A displaced notifier is
    // switched off before it goes, also a callback-less automatic one, so that it cannot
    // swallow a document or layer change before the new one sees it. A notifier of the same
    // name is the same subscription made again (a second start-up), whatever its type; and the
    // framework's own subscription (no callback) is one per type, the application's start and
    // shut-down included, whatever names it was made under: the application's start must not
    // reach the plug-in twice.
    std::vector<Notifier*> displaced;
    // Displaced notifiers are gathered first and erased after the loop, so the loop's iterators
    // stay valid.
    for (auto it = __notifiers.begin(); it != __notifiers.end(); ++it)
    {
        Notifier* other = it->second;
        if (other == nullptr || other == n || other == present)
            continue;
        const bool sameType = other->givenType() == type;
        const bool bothFramework = n->callback() == nullptr && other->callback() == nullptr;
        // Two application-start notifiers with callbacks and different names both stay, while two
        // callback-less ones of that type displace each other.
        if (other->givenName() == name || (sameType && (!isApplicationType(type) || bothFramework)))
            displaced.push_back(other);
    }
    for (Notifier* other : displaced)
    {
        __notifiers.erase(other->notifierHandle());
        // Passing the new handle keeps a displaced notifier's host registration on when it is the
        // one the newcomer uses.
        retire(other, handle);
    }
    if (known)
    {
        __notifiers.erase(handle);
        // Another object held under the same handle is replaced, and the host registration stays
        // on for the newcomer.
        retire(present, handle);
    }
    __notifiers.insert(handle, n);
}

Notifier* Dispatcher::unregisterNotifierByName(const std::string& name)
{
    for (auto it = __notifiers.begin(); it != __notifiers.end(); ++it)
    {
        Notifier* n = it->second;
        if (n == nullptr || n->givenName() != name)
            continue;
        const std::string type = n->givenType();
        // The application start and shut-down notifiers cannot be removed by name; they stay, and
        // the answer is null.
        if (isApplicationType(type))
            return nullptr;
        // Returns straight after erasing, so the invalidated iterator is never used; the removed
        // notifier goes back to the caller.
        __notifiers.erase(it);
        // Removing a document-changed or current-layer notifier brings back the automatic
        // subscription of that type.
        __fixupAutomaticNotifiers(type, name);
        return n;
    }
    return nullptr;
}

Notifier* Dispatcher::unregisterNotifierByType(const std::string& type)
{
    if (isApplicationType(type))
        return nullptr;
    for (auto it = __notifiers.begin(); it != __notifiers.end(); ++it)
    {
        Notifier* n = it->second;
        if (n == nullptr || n->givenType() != type)
            continue;
        const std::string name = n->givenName();
        __notifiers.erase(it);
        __fixupAutomaticNotifiers(type, name);
        return n;
    }
    return nullptr;
}

Notifier* Dispatcher::unregisterNotifierByHandle(AINotifierHandle handle)
{
    Notifier* n = nullptr;
    if (handle == nullptr || !__notifiers.find(handle, n) || n == nullptr)
        return nullptr;
    __notifiers.erase(handle);
    // Unlike removal by name or type, removal by handle also takes out application-type notifiers.
    __fixupAutomaticNotifiers(n->givenType(), n->givenName());
    return n;
}

Notifier* Dispatcher::notifierByName(const std::string& name) const
{
    for (auto it = __notifiers.begin(); it != __notifiers.end(); ++it)
        if (it->second != nullptr && it->second->givenName() == name)
            return it->second;
    return nullptr;
}

Notifier* Dispatcher::notifierByType(const std::string& type) const
{
    if (isApplicationType(type))
        return nullptr;
    for (auto it = __notifiers.begin(); it != __notifiers.end(); ++it)
        if (it->second != nullptr && it->second->givenType() == type)
            return it->second;
    return nullptr;
}

void Dispatcher::__fixupAutomaticNotifiers(const std::string& type, const std::string& name)
{
    BasePlugin* base = BasePlugin::instance();
    if (base == nullptr)
        return;
    // The automatic name is the type's id followed by the plug-in file name with spaces turned
    // into underscores, so "My Plugin" adds "My_Plugin".
    const std::string escaped = orv::utils::stringReplaceAll(base->pluginFileName(), " ", "_");
    std::string automatic;
    if (type == kDocumentChangedType)
        automatic = __docChangedNotifierID + escaped;
    else if (type == kCurrentLayerType)
        automatic = __currentLayerNotifierID + escaped;
    else
        return;
    // When the notifier removed was the automatic one itself, it is not made again.
    if (name == automatic)
        return;
    // The new notifier has no callback, so registerNotifier deletes it at once when a notifier of
    // the same type with a callback is still registered.
    registerNotifier(new Notifier(automatic, type, nullptr));
}

void Dispatcher::registerTimer(Timer* t)
{
    if (t == nullptr)
        return;
    // A timer already entered is left as it is.
    for (auto it = __timers.begin(); it != __timers.end(); ++it)
        if (it->second == t)
            return;
    // An object registered under the same name leaves the registry, switched off unless it
    // shares the new one's host timer; it stays its owner's, who deletes it.
    Timer* previous = unregisterTimer(t->givenName());
    if (previous != nullptr && previous->timerHandle() != t->timerHandle())
        previous->deactivate();
    // A timer without a host handle is not entered and stays its owner's; unlike a notifier, it is
    // not deleted.
    if (t->timerHandle() != nullptr)
        __timers.insert(t->timerHandle(), t);
}

Timer* Dispatcher::unregisterTimer(const std::string& name)
{
    for (auto it = __timers.begin(); it != __timers.end(); ++it)
    {
        if (it->second != nullptr && it->second->givenName() == name)
        {
            Timer* t = it->second;
            // Erasing and returning at once keeps the loop from touching the invalidated iterator;
            // the timer stays active.
            __timers.erase(it);
            return t;
        }
    }
    return nullptr;
}

Timer* Dispatcher::takeTimer(Timer* timer)
{
    // Removes the timer without switching it off and hands it back; a null or unknown timer gives
    // null.
    for (auto it = __timers.begin(); it != __timers.end(); ++it)
        if (timer != nullptr && it->second == timer)
        {
            __timers.erase(it);
            return timer;
        }
    return nullptr;
}

Timer* Dispatcher::timer(const std::string& name) const
{
    for (auto it = __timers.begin(); it != __timers.end(); ++it)
        if (it->second != nullptr && it->second->givenName() == name)
            return it->second;
    return nullptr;
}

void Dispatcher::registerAnnotator(Annotator* a)
{
    if (a == nullptr)
        return;
    // The same rules as for timers: an annotator already entered is left as it is, one of the same
    // name is removed and switched off unless it shares the host handle, and one without a handle
    // is not entered.
    for (auto it = __annotators.begin(); it != __annotators.end(); ++it)
        if (it->second == a)
            return;
    Annotator* previous = unregisterAnnotator(a->givenName());
    if (previous != nullptr && previous->annotatorHandle() != a->annotatorHandle())
        previous->deactivate();
    if (a->annotatorHandle() != nullptr)
        __annotators.insert(a->annotatorHandle(), a);
}

Annotator* Dispatcher::unregisterAnnotator(const std::string& name)
{
    for (auto it = __annotators.begin(); it != __annotators.end(); ++it)
    {
        if (it->second != nullptr && it->second->givenName() == name)
        {
            Annotator* a = it->second;
            __annotators.erase(it);
            return a;
        }
    }
    return nullptr;
}

Annotator* Dispatcher::takeAnnotator(Annotator* annotator)
{
    // Removes without switching off and hands the annotator back to the caller.
    for (auto it = __annotators.begin(); it != __annotators.end(); ++it)
        if (annotator != nullptr && it->second == annotator)
        {
            __annotators.erase(it);
            return annotator;
        }
    return nullptr;
}

Annotator* Dispatcher::annotator(const std::string& name) const
{
    for (auto it = __annotators.begin(); it != __annotators.end(); ++it)
        if (it->second != nullptr && it->second->givenName() == name)
            return it->second;
    return nullptr;
}

} // namespace aip
} // namespace orv
