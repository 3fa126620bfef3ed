/*
 * Holds and runs the dispatcher's private state. It owns the handle copies of registered timers,
 * annotators and notifiers, keeping notifiers in one list per notifier type with one host
 * subscription per type. It also holds the last-message slots, the messages displaced by nested
 * dispatches and the per-type delivery counters. raise runs a type's notifier callbacks between
 * beginDelivery and endDelivery; compactLists then prunes the lists of types no longer being
 * delivered and drops a subscription once its list is empty. artboardTimerCB polls the current
 * document every third tick and raises the four artboard notification types from differences
 * against its stored snapshot. The destructor takes each host-side object back from the host-side
 * dispatcher before deleting it.
 */
#include "core/dispatch/IntDispatcherData.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/Dispatcher.h"
#include "aip/document/Artboard.h"
#include "aip/document/CurrentDocument.h"
#include "aip/plugin/Illustrator.h"
#include "aip/dispatch/Annotator.h"
#include "aip/dispatch/Notifier.h"
#include "aip/dispatch/Timer.h"
#include "core/bridge/Accessors.h"
#include "core/dispatch/Annotator.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/messages/Message.h"
#include "core/dispatch/Notifier.h"
#include "core/dispatch/NotifierMonolith.h"
#include "core/messages/NotifyMessage.h"
#include "core/dispatch/Timer.h"
#include "core/messages/ToolMessage.h"
#include "orv_pui/Sources/BasePlugin.h"

#include <memory>

namespace orv
{
namespace core
{

namespace
{
const double kArtboardTolerance = 9.999999999999999e-05;

orv::aip::Dispatcher* hostDispatcher()
{
    orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
    return base != nullptr ? base->dispatcher() : nullptr;
}

// Takes the copy that the host-side dispatcher runs for the subscription out of it, by the host
// handle they share (unless another registration has displaced it: the host-side dispatcher has
// then freed it), and frees the subscription with its own notifier.
void releaseSubscription(__NotifierMonolith* monolith, orv::aip::Dispatcher* dispatcher)
{
    if (monolith == nullptr)
        return;
    if (dispatcher != nullptr && monolith->notifier != nullptr)
        delete dispatcher->unregisterNotifierByHandle(monolith->notifier->notifierHandle());
    // The monolith is deleted even when no host-side dispatcher is left to take its copy from.
    delete monolith;
}
} // namespace

// Starts with no watch timer, no watched document, current artboard id 0 and empty message slots.
__IntDispatcherData::__IntDispatcherData()
    : artboardTimer(nullptr), watchedDocument(nullptr), currentArtboardID(0),
      lastToolMessage(nullptr), lastMessage(nullptr), customDepth(0)
{
}

__IntDispatcherData::~__IntDispatcherData()
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    if (artboardTimer != nullptr)
    {
        // Deactivated first, before the stats and the watched types it reads are cleared.
        artboardTimer->deactivate();
        // Taken out, the timer is ours to delete; without a host-side dispatcher it went with it.
        if (dispatcher != nullptr)
        {
            dispatcher->takeTimer(artboardTimer);
            delete artboardTimer;
        }
        artboardTimer = nullptr;
    }
    watchedArtboardTypes.clear();
    watchedDocument = nullptr;
    artboardStats.clear();

    // The handles' records own the host-side objects: the host-side dispatcher lets go of them
    // by identity, whatever their host names read.
    for (auto& entry : timers)
    {
        if (dispatcher != nullptr && entry.second != nullptr)
            dispatcher->takeTimer(__accessImpl(*entry.second));
        delete entry.second;
    }
    timers.clear();
    for (auto& entry : notifierLists)
    {
        if (entry.second == nullptr)
            continue;
        // Each list owns its notifier copies; the host subscriptions are released separately
        // below.
        for (Notifier* n : *entry.second)
            delete n;
        delete entry.second;
    }
    notifierLists.clear();
    for (auto& entry : subscriptions)
        releaseSubscription(entry.second, dispatcher);
    subscriptions.clear();
    for (auto& entry : annotators)
    {
        if (dispatcher != nullptr && entry.second != nullptr)
            dispatcher->takeAnnotator(__accessImpl(*entry.second));
        delete entry.second;
    }
    annotators.clear();

    // The globals record stops pointing at this object, but only if it still points here.
    Globals* globals = orv::core::globals();
    if (globals != nullptr && globals->dispatcherData == this)
        globals->dispatcherData = nullptr;

    // Displaced messages go first: releaseDisplaced skips the ones still in the slots, and those
    // are deleted right after, so none is freed twice.
    releaseDisplaced();
    delete lastToolMessage;
    lastToolMessage = nullptr;
    delete lastMessage;
    lastMessage = nullptr;
}

namespace
{
// A notify message belongs to the delivery that made it (the globals record's array), not to
// the last-message slot it is lent to while its notifier's callback runs.
bool ownedByDelivery(const Message* message)
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr)
        return false;
    for (const NotifyMessage* m : globals->notifyMessages)
        if (m == message)
            return true;
    return false;
}
} // namespace

void __IntDispatcherData::setLastMessage(Message* message, bool nested)
{
    // The old message is kept when it is the new one or belongs to a notify delivery. In a nested
    // dispatch an outer callback may still read it, so it is parked in displacedMessages until
    // releaseDisplaced runs; otherwise it is freed at once.
    if (lastMessage != nullptr && lastMessage != message && !ownedByDelivery(lastMessage))
    {
        if (nested)
            displacedMessages.push_back(lastMessage);
        else
            delete lastMessage;
    }
    lastMessage = message;
}

void __IntDispatcherData::setLastToolMessage(ToolMessage* message, bool nested)
{
    // Follows the same rule as setLastMessage, but without the check for delivery-owned messages.
    if (lastToolMessage != nullptr && lastToolMessage != message)
    {
        if (nested)
            displacedToolMessages.push_back(lastToolMessage);
        else
            delete lastToolMessage;
    }
    lastToolMessage = message;
}

void __IntDispatcherData::releaseDisplaced()
{
    // Skips the message still in the slot, so nothing lastMessage points to is freed.
    for (Message* m : displacedMessages)
        if (m != lastMessage)
            delete m;
    displacedMessages.clear();
    for (ToolMessage* m : displacedToolMessages)
        if (m != lastToolMessage)
            delete m;
    displacedToolMessages.clear();
}

void __IntDispatcherData::beginDelivery(NotifierType type)
{
    // The counter map is updated by erase and insert. For example, a raise nested inside a raise
    // of the same type moves the count from 1 to 2; endDelivery brings it back to 1 and then
    // removes the entry.
    int32_t count = 0;
    deliveries.find(type, count);
    deliveries.erase(type);
    deliveries.insert(type, count + 1);
}

void __IntDispatcherData::endDelivery(NotifierType type)
{
    int32_t count = 0;
    deliveries.find(type, count);
    deliveries.erase(type);
    // At a count of 1 or less the entry is left out, so delivering answers false.
    if (count > 1)
        deliveries.insert(type, count - 1);
}

bool __IntDispatcherData::delivering(NotifierType type) const
{
    int32_t count = 0;
    return deliveries.find(type, count) && count > 0;
}

void __IntDispatcherData::dropSubscription(NotifierType type)
{
    __NotifierMonolith* monolith = nullptr;
    // The host subscription is released before the notifier copies the list owns are deleted.
    if (subscriptions.find(type, monolith))
    {
        subscriptions.erase(type);
        releaseSubscription(monolith, hostDispatcher());
    }
    orv::utils::Vector<Notifier*>* list = nullptr;
    if (notifierLists.find(type, list))
    {
        notifierLists.erase(type);
        if (list != nullptr)
            for (Notifier* n : *list)
                delete n;
        delete list;
    }
}

void __IntDispatcherData::compactLists()
{
    std::vector<NotifierType> done;
    for (NotifierType type : pendingCompaction)
    {
        // A type still being delivered stays pending, because its loop in raise still indexes into
        // the list.
        if (delivering(type))
            continue;
        done.push_back(type);
        orv::utils::Vector<Notifier*>* list = nullptr;
        if (!notifierLists.find(type, list) || list == nullptr)
            continue;
        // Null slots are erased from the back, so the indices still to visit do not shift.
        for (size_t i = list->size(); i > 0; --i)
            if (list->at(i - 1) == nullptr)
                list->erase(i - 1);
        // An emptied list takes its host subscription with it.
        if (list->empty())
            dropSubscription(type);
    }
    // Finished types, including those whose list is gone, are removed after the loop rather than
    // while pendingCompaction is walked.
    for (NotifierType type : done)
        pendingCompaction.erase(type);
}

void __IntDispatcherData::raise(NotifierType type)
{
    orv::utils::Vector<Notifier*>* list = nullptr;
    if (!notifierLists.find(type, list) || list == nullptr)
        return;
    beginDelivery(type);
    // The size is read on every pass, so notifiers appended by a callback run in the same
    // delivery; null slots are skipped.
    for (size_t i = 0; i < list->size(); ++i)
    {
        Notifier* n = list->at(i);
        if (n != nullptr && n->active() && n->callback() != nullptr)
        {
            // Keep the record alive while its callback runs, even if it unregisters itself.
            Notifier keep(*n);
            keep.callback()->execute();
        }
    }
    endDelivery(type);
    // Compaction runs after the counter drops, so this type's list can be pruned now unless an
    // outer raise of the same type is still running.
    compactLists();
}

void __IntDispatcherData::__statsOf(int32_t index, __ArtboardStats& stats) const
{
    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    orv::aip::CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    std::unique_ptr<orv::aip::Artboard> artboard(
        document != nullptr ? document->artboardAtIndex(index) : nullptr);
    // With no document or artboard, stats keeps whatever the caller passed in.
    if (artboard == nullptr)
        return;
    stats = __ArtboardStats(artboard->artboardID(), artboard->bounds(), artboard->rulerOrigin(),
                            artboard->name());
}

namespace
{
// The current artboard's id, when the document reports one.
bool currentArtboardOf(orv::aip::CurrentDocument* document, int32_t& id)
{
    orv::aip::Artboard* current = document->currentArtboard();
    if (current == nullptr)
        return false;
    id = current->artboardID();
    return true;
}
} // namespace

void __IntDispatcherData::artboardTimerCB()
{
    Globals* globals = orv::core::globals();
    if (orv::pui::BasePlugin::puiInstance() == nullptr || globals == nullptr ||
        artboardTimer == nullptr || !artboardTimer->active())
        return;
    // Only one tick in three does the work: ticks that find 0 or 1 step the counter, and the tick
    // that finds 2 resets it to 0 and polls.
    if (globals->artboardWatchTicks == 0 || globals->artboardWatchTicks == 1)
    {
        ++globals->artboardWatchTicks;
        return;
    }
    globals->artboardWatchTicks = 0;

    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    if (app == nullptr)
        return;
    orv::aip::CurrentDocument* front = app->currentDocument();
    if (front == nullptr)
    {
        // With no document the snapshot is reset, so the next document seen is treated as new.
        watchedDocument = nullptr;
        currentArtboardID = -1;
        artboardStats.clear();
        return;
    }
    AIDocumentHandle document = front->docHandle();
    const int32_t count = static_cast<int32_t>(front->artboardCount());
    // A newly seen document is only snapshotted; no notification is raised on this poll, whatever
    // changed.
    if (document != watchedDocument)
    {
        watchedDocument = document;
        int32_t current = 0;
        if (currentArtboardOf(front, current))
            currentArtboardID = current;
        artboardStats.clear();
        for (int32_t i = 0; i < count; ++i)
        {
            __ArtboardStats stats;
            __statsOf(i, stats);
            artboardStats.insert(stats.id, stats);
        }
        return;
    }

    if (watchedArtboardTypes.contains(ArtboardAddedNotifierType))
    {
        bool added = false;
        for (int32_t i = 0; i < count; ++i)
        {
            __ArtboardStats stats;
            __statsOf(i, stats);
            // Ids below 0 are never recorded.
            if (stats.id >= 0 && !artboardStats.contains(stats.id))
            {
                artboardStats.insert(stats.id, stats);
                added = true;
            }
        }
        if (added)
            raise(ArtboardAddedNotifierType);
    }
    if (watchedArtboardTypes.contains(ArtboardRemovedNotifierType))
    {
        std::vector<int32_t> gone;
        // Each stored id is looked up among all current artboards, reading every artboard's stats
        // again, so the cost grows with stored times current artboards. Missing ids are erased
        // after the walk, not during it.
        for (auto& entry : artboardStats)
        {
            bool present = false;
            for (int32_t i = 0; i < count && !present; ++i)
            {
                __ArtboardStats stats;
                __statsOf(i, stats);
                present = stats.id == entry.first;
            }
            if (!present)
                gone.push_back(entry.first);
        }
        for (int32_t id : gone)
            artboardStats.erase(id);
        if (!gone.empty())
            raise(ArtboardRemovedNotifierType);
    }
    if (watchedArtboardTypes.contains(ArtboardChangedNotifierType))
    {
        bool changed = false;
        for (int32_t i = 0; i < count; ++i)
        {
            __ArtboardStats now;
            __statsOf(i, now);
            __ArtboardStats stored;
            // An artboard without a stored entry counts as changed and is stored. When added
            // artboards are watched, the step above has already stored new ones, so they are not
            // also reported as changed on the same poll.
            const bool unchanged =
                artboardStats.find(now.id, stored) && stored.id == now.id &&
                now.bounds.equalWithinTol(stored.bounds, kArtboardTolerance) &&
                now.rulerOrigin.closeTo(stored.rulerOrigin, kArtboardTolerance) &&
                now.name == stored.name;
            if (!unchanged)
            {
                artboardStats.erase(now.id);
                artboardStats.insert(now.id, now);
                changed = true;
            }
        }
        if (changed)
            raise(ArtboardChangedNotifierType);
    }
    if (watchedArtboardTypes.contains(CurrentArtboardChangedNotifierType))
    {
        int32_t current = 0;
        if (currentArtboardOf(front, current))
        {
            const int32_t before = currentArtboardID;
            currentArtboardID = current;
            // Raised only when the id differs from the one last stored.
            if (current != before)
                raise(CurrentArtboardChangedNotifierType);
        }
    }
}

} // namespace core
} // namespace orv
