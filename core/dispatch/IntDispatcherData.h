// The private record of the public dispatcher: the registered timers, annotators and
// notifiers, the one host subscription per notifier type, the last message and last tool
// message, and the artboard watch.
//
// The host does not report changes of artboards, so four notifier types (an artboard added,
// removed, changed, or made current) have no host notification behind them: while a notifier
// of one of them is registered, a host timer polls the current document's artboards on every
// third tick and runs the notifiers of these types itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dispatch/ArtboardStats.h"
#include "core/messages/NotifierType.h"
#include "platform/sdk/AITypes.h"
#include "utils/Map.h"
#include "utils/Set.h"
#include "utils/Vector.h"

namespace orv
{
namespace aip
{
class Timer;
}

namespace core
{

class Annotator;
class Message;
class Notifier;
class Timer;
class ToolMessage;
class __NotifierMonolith;

class __IntDispatcherData
{
public:
    __IntDispatcherData();
    // Unregisters everything still registered.
    virtual ~__IntDispatcherData();

    void artboardTimerCB();

    // Replaces the last message. In a nested dispatch the one it replaces is kept until the
    // outermost dispatch has returned, since a callback of the outer dispatch may still read it.
    void setLastMessage(Message* message, bool nested);
    void setLastToolMessage(ToolMessage* message, bool nested);
    // Frees the messages kept by setLastMessage; called when no dispatch is in progress.
    void releaseDisplaced();

    // Notification deliveries in progress, per type: while one runs, unregistering a notifier
    // of that type empties its position instead of erasing it.
    void beginDelivery(NotifierType type);
    void endDelivery(NotifierType type);
    bool delivering(NotifierType type) const;
    // Erases emptied positions of the types no longer being delivered, and drops the host
    // subscription of a type that has no notifier left.
    void compactLists();
    void dropSubscription(NotifierType type);
    void raise(NotifierType type);

    orv::aip::Timer* artboardTimer;
    AIDocumentHandle watchedDocument;
    int32_t currentArtboardID;
    orv::utils::Map<int32_t, __ArtboardStats> artboardStats;
    orv::utils::Set<NotifierType> watchedArtboardTypes;
    orv::utils::Map<NotifierType, orv::utils::Vector<Notifier*>*> notifierLists;
    orv::utils::Map<NotifierType, __NotifierMonolith*> subscriptions;
    orv::utils::Map<std::string, Annotator*> annotators;
    ToolMessage* lastToolMessage;
    orv::utils::Map<std::string, Timer*> timers;
    Message* lastMessage;

    // Beyond the record's fields: the start of each notification delivery in the globals
    // record's notify messages, innermost last; how deep the custom route is nested; the
    // messages displaced by nested dispatches; deliveries in progress per type; the types
    // whose list has emptied positions.
    std::vector<size_t> deliveryStarts;
    int32_t customDepth;
    std::vector<Message*> displacedMessages;
    std::vector<ToolMessage*> displacedToolMessages;
    orv::utils::Map<NotifierType, int32_t> deliveries;
    orv::utils::Set<NotifierType> pendingCompaction;

private:
    __IntDispatcherData(const __IntDispatcherData&) = delete;
    __IntDispatcherData& operator=(const __IntDispatcherData&) = delete;
    void __statsOf(int32_t index, __ArtboardStats& stats) const;
};

} // namespace core
} // namespace orv
