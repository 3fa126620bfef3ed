// The host-side router of host messages. The public dispatcher hands it every host message
// as (caller, selector, record); it sends annotation passes, timer ticks and notifications to
// the host-side annotator, timer or notifier registered under the host handle the record
// names, and every other message to the callback registered for its (caller, selector) pair.
//
// On the way it keeps a private copy of the host's record until the next message (written
// back into the host's record after a pair callback has run), a longer-lived copy of the last
// tool message, filters notifications (with no document open only a fixed set passes; a
// document-changed notification only for a new document, a current-layer notification only
// for a new current layer) and invalidates the annotations of every view when the view
// scrolls or zooms, the tool changes or the tool's cursor moves.
//
// It owns every callback and notifier registered with it; timers and annotators stay their
// makers' (the public handles' records), which take them out before they delete them, and those
// still registered when the dispatcher goes go with it. Registrations are told apart by their
// host handles and by the names they were made with, never by what the host answers. One exists
// per plug-in, made by the host-side plug-in base on first request and deleted at its shut-down.
#pragma once

#include <string>
#include <utility>

#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/messages/Message.h"
#include "aip/messages/NotifyData.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIEvent.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AITimer.h"
#include "platform/sdk/AITool.h"
#include "utils/Callback.h"
#include "utils/Map.h"
#include "utils/Set.h"

namespace orv
{
namespace aip
{

class Annotator;
class Notifier;
class Timer;

class Dispatcher
{
public:
    Dispatcher();
    ~Dispatcher();

    // Takes ownership of cb. A callback the pair had before is replaced and deleted (unless it
    // is cb itself).
    void registerMessageCallback(const std::string& caller, const std::string& selector,
                                 orv::utils::Callback* cb);
    // Takes the pair's callback out and hands it to the caller; null when there is none.
    orv::utils::Callback* unregisterMessageCallback(const std::string& caller,
                                                    const std::string& selector);

    // 0 when the message was handled or filtered out, 1 when nothing is registered for it.
    int message(const std::string& caller, const std::string& selector, void* record);

    int annotate(AIAnnotatorMessage* record);
    int timerGo(AITimerMessage* record);
    int notify(AINotifierMessage* record);

    Message* lastMessage();
    NotifyData* lastNotifierData();
    // Valid for the dispatcher's life; refreshed by every tool message.
    AIToolMessage* lastToolMessage();
    // The host drawer of the annotation pass in progress; null outside a pass.
    AIAnnotatorDrawer* annotationContext() const;

    // Takes ownership of n. A notifier registered earlier under the same name, or under the
    // same host type (the application start and shut-down types only when neither has a
    // callback), leaves the registry and is switched off and deleted; a callback-less one (the
    // framework's own) of a type that a notifier with a callback serves already is switched off and
    // deleted at once, and so is one the host never made (no handle). Registering n again does
    // nothing.
    void registerNotifier(Notifier* n);
    // The caller owns what these return.
    Notifier* unregisterNotifierByName(const std::string& name);
    Notifier* unregisterNotifierByType(const std::string& type);
    // The notifier registered under the host handle.
    Notifier* unregisterNotifierByHandle(AINotifierHandle handle);
    Notifier* notifierByName(const std::string& name) const;
    Notifier* notifierByType(const std::string& type) const;

    // An object registered earlier under the same name leaves the registry (switched off unless
    // it shares the new one's host object; not deleted). Registering an object again does
    // nothing; one the host never made (no handle) is not entered.
    void registerTimer(Timer* t);
    Timer* unregisterTimer(const std::string& name);
    // Takes this very object out; null when it is not registered.
    Timer* takeTimer(Timer* timer);
    Timer* timer(const std::string& name) const;

    void registerAnnotator(Annotator* a);
    Annotator* unregisterAnnotator(const std::string& name);
    Annotator* takeAnnotator(Annotator* annotator);
    Annotator* annotator(const std::string& name) const;

private:
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    void __unregisterMessageCallback(const std::string& caller, const std::string& selector,
                                     orv::utils::Callback* cb);
    void __fixupAutomaticNotifiers(const std::string& type, const std::string& name);
    void* __copyMessageData(const std::string& caller, const std::string& selector,
                            void* record);
    void __updateMessageData(const std::string& caller, const std::string& selector,
                             void* record);
    void __cleanupLastMessageData();
    void __refreshLastToolMessage(const std::string& selector, const AIToolMessage* record);
    void __checkView();
    void __checkTool(const AIToolMessage* record);

    typedef std::pair<std::string, std::string> Pair;

    orv::utils::Map<Pair, orv::utils::Callback*> __callbacks;
    orv::utils::Map<AINotifierHandle, Notifier*> __notifiers;
    orv::utils::Map<AITimerHandle, Timer*> __timers;
    orv::utils::Map<AIAnnotatorHandle, Annotator*> __annotators;
    Message __lastMessage;
    NotifyData __lastNotifyData;
    AIToolMessage __lastToolMessage;
    AIAnnotatorDrawer* __annotationContext;
    orv::utils::Set<std::string> __noDocNotifiers;
    AIDocumentHandle __lastDocHandle;
    AILayerHandle __lastLayerHandle;
    ArtboardRect __lastViewBounds;
    AIToolHandle __lastTool;
    ArtboardPoint __lastCursor;
};

} // namespace aip
} // namespace orv
