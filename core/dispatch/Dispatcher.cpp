/*
 * Routes host messages into the plug-in's public message objects, and keeps the registries of
 * timers, annotators, notifiers and key monitors that those messages are matched against.
 * message() records each delivery in the globals record's in-flight list and refuses a re-entered
 * delivery of an in-flight type. It then builds the matching message object for lastMessage and
 * hands the raw record to the host-side dispatcher. All notifiers of one type share a single host
 * subscription whose callback is the subscription's executeAll, and each delivery makes one notify
 * message per notifier that lasts as long as the delivery. Per-dispatcher state lives in the
 * __IntDispatcherData record that the constructor allocates, and most calls do nothing while no
 * host dispatcher is reachable.
 */
#include "core/dispatch/Dispatcher.h"

#include "aip/dispatch/Annotator.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/Dispatcher.h"
#include "aip/dispatch/Notifier.h"
#include "aip/plugin/Runtime.h"
#include "aip/dispatch/Timer.h"
#include "core/bridge/Accessors.h"
#include "core/dispatch/Annotator.h"
#include "core/plugin/Callback.h"
#include "core/bridge/Converters.h"
#include "core/plugin/Globals.h"
#include "core/dispatch/IntDispatcherData.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/dispatch/MenuItem.h"
#include "core/messages/Messages.h"
#include "core/dispatch/Notifier.h"
#include "core/dispatch/NotifierMonolith.h"
#include "core/plugin/Plugin.h"
#include "core/dispatch/Timer.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/KeyMonitors.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AITool.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AITimer.h"
#include "utils/Callback.h"
#include "utils/Strings.h"

namespace orv
{
namespace core
{

namespace
{

// Null both before the intermediate plug-in layer exists and when the base plug-in is missing, so
// every caller treats null as "the host cannot be reached now".
orv::aip::Dispatcher* hostDispatcher()
{
    if (orv::pui::BasePlugin::puiInstance() == nullptr)
        return nullptr;
    orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
    return base != nullptr ? base->dispatcher() : nullptr;
}

// The plug-in object or its intermediate layer is shutting down or has shut down.
bool shuttingDown()
{
    Plugin* plugin = Plugin::instance();
    if (plugin != nullptr && (plugin->shuttingDown() || plugin->hasShutdown()))
        return true;
    // Either layer alone being in shutdown is enough; a missing object counts as not shutting
    // down.
    orv::pui::BasePlugin* pui = orv::pui::BasePlugin::puiInstance();
    return pui != nullptr && (pui->shuttingDown() || pui->hasShutdown());
}

bool isArtboardType(NotifierType type)
{
    // Covers exactly the four values 184 to 187; registerNotifier and unregisterNotifier use it to
    // start and stop the shared artboard timer.
    const int32_t value = static_cast<int32_t>(type);
    return value >= 184 && value <= 187;
}

std::string hostNotifierName(NotifierType type)
{
    // A type without a host name gets a made-up name ending in its number, e.g. type 5000 becomes
    // "__ORV_CORE_CUSTOM_NOTIFIER_5000", so each such type still gets its own host name.
    std::string name = __pubNotifierTypeToIntNotifierType(type);
    if (name.empty())
        name = "__ORV_CORE_CUSTOM_NOTIFIER_" + orv::utils::ltoa(static_cast<int32_t>(type));
    return name;
}

NotifierType notifierTypeOf(void* rawMessage)
{
    // A record with no type name yields 0, and the re-entry check in message() compares these
    // values, so two such notifications count as the same type.
    const AINotifierMessage* record = static_cast<const AINotifierMessage*>(rawMessage);
    if (record->type == nullptr)
        return static_cast<NotifierType>(0);
    return __intNotifierTypeToPubNotifierType(record->type);
}

// The message of a type that carries nothing beyond the host record.
Message* plainMessage(MessageType type, void* raw)
{
    // Picks the message class from numeric ranges of the type. A type in no range gives null, and
    // the delivery then sets no last message: lastMessage stays cleared for an outermost delivery
    // and stays as it was for a nested one.
    const int32_t t = static_cast<int32_t>(type);
    if (t == 10)
        return new ActionMessage(type, raw);
    if (t >= 40 && t <= 70)
        return new ClipboardMessage(type, raw);
    // Only these five values qualify; for example 85 matches no branch and ends in null.
    if (t == 80 || t == 81 || t == 90 || t == 100 || t == 110)
        return new FileFormatMessage(type, raw);
    if (t >= 120 && t <= 130)
        return new FilterMessage(type, raw);
    if (t >= 140 && t <= 160)
        return new LayerListMessage(type, raw);
    switch (t)
    {
    case 170:
        return new LiveEffectEditParamsMessage(type, raw);
    case 180:
        return new LiveEffectGoMessage(type, raw);
    case 190:
        return new LiveEffectInterpolateMessage(type, raw);
    case 200:
        return new LiveEffectInputMessage(type, raw);
    case 210:
        return new LiveEffectConvertColorSpaceMessage(type, raw);
    case 220:
        return new LiveEffectScaleParamsMessage(type, raw);
    case 230:
        return new LiveEffectMergeMessage(type, raw);
    case 240:
        return new LiveEffectGetSVGFilterMessage(type, raw);
    case 250:
        return new LiveEffectAdjustColorsMessage(type, raw);
    case 260:
        return new LiveEffectIsCompatibleMessage(type, raw);
    default:
        break;
    }
    // Values between the listed ranges, such as 270 to 290 or 540 to 670, also give null.
    if (t >= 300 && t <= 380)
        return new ObjectSetMessage(type, raw);
    if (t >= 390 && t <= 490)
        return new CustomArtMessage(type, raw);
    if (t >= 500 && t <= 530)
        return new PreferencesMessage(type, raw);
    if (t >= 680 && t <= 790)
        return new ToolboxMessage(type, raw);
    if (t == 800)
        return new TransformAgainMessage(type, raw);
    if (t >= 810 && t <= 830)
        return new WorkspaceMessage(type, raw);
    if (t == 840 || t == 850 || t == 860)
        return new PluginMessage(type, raw);
    if (t >= 870 && t <= 940)
        return new AdapterMessage(type, raw);
    if (t == 950 || t == 960)
        return new PropertiesMessage(type, raw);
    return nullptr;
}

orv::utils::Callback* toHostCallback(const Callback& callback)
{
    return __pubCallbackToIntCallback(callback);
}

} // namespace

// Owns the __IntDispatcherData for its whole life; every method checks the pointer, which the
// destructor nulls after deleting the record.
Dispatcher::Dispatcher() : __data(new __IntDispatcherData()) {}

Dispatcher::~Dispatcher()
{
    delete __data;
    __data = nullptr;
}

// Converts the public type to its caller and selector pair. A type with no pair, or a missing host
// dispatcher, returns false and registers nothing.
bool Dispatcher::registerMessageCallback(MessageType type, const Callback& callback)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    std::string caller, selector;
    if (dispatcher == nullptr || !__pubMessageTypeToIntMessageType(type, caller, selector))
        return false;
    dispatcher->registerMessageCallback(caller, selector, toHostCallback(callback));
    return true;
}

void Dispatcher::unregisterMessageCallback(MessageType type)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    std::string caller, selector;
    if (dispatcher == nullptr || !__pubMessageTypeToIntMessageType(type, caller, selector))
        return;
    // The host-side dispatcher hands back the callback it held for the pair, and that callback is
    // deleted here.
    delete dispatcher->unregisterMessageCallback(caller, selector);
}

// Only for pairs that have no public message type: a pair that converts to one returns false, so a
// known message goes through the typed overload instead.
bool Dispatcher::registerMessageCallback(const std::string& caller, const std::string& selector,
                                         const Callback& callback)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    MessageType type;
    if (dispatcher == nullptr || __intMessageTypeToPubMessageType(caller, selector, type))
        return false;
    dispatcher->registerMessageCallback(caller, selector, toHostCallback(callback));
    return true;
}

void Dispatcher::unregisterMessageCallback(const std::string& caller, const std::string& selector)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    MessageType type;
    if (dispatcher == nullptr || __intMessageTypeToPubMessageType(caller, selector, type))
        return;
    delete dispatcher->unregisterMessageCallback(caller, selector);
}

// Returns MessageHandled without delivering when the host, the data record or the globals record
// is missing. It returns MessageInvalid for a null record or a type with no caller and selector
// pair.
int32_t Dispatcher::message(MessageType type, void* rawMessage)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    Globals* globals = orv::core::globals();
    if (dispatcher == nullptr || __data == nullptr || globals == nullptr)
        return MessageHandled;
    if (rawMessage == nullptr)
        return MessageInvalid;
    std::string caller, selector;
    if (!__pubMessageTypeToIntMessageType(type, caller, selector))
        return MessageInvalid;

    const int32_t t = static_cast<int32_t>(type);
    // While any message is in flight, a second delivery of an in-flight type is refused; for
    // notifications only a matching notifier type counts. For example, a notify of type 7 arriving
    // inside a notify of type 7 is refused, but inside one of type 9 it goes ahead.
    if (globals->inMessage)
    {
        for (const Globals::InFlightEntry& entry : globals->inFlight)
        {
            if (entry.first != t)
                continue;
            if (t != NotifyMessageType)
                return MessageReentered;
            if (static_cast<int32_t>(notifierTypeOf(rawMessage)) == entry.second)
                return MessageReentered;
        }
    }

    // A delivery is nested when another message or a custom message is already running. Nesting is
    // passed to every setLastMessage call below and decides whether this delivery clears
    // lastMessage first.
    const bool nested = globals->inMessage || __data->customDepth > 0;
    const bool wasInMessage = globals->inMessage;
    globals->inMessage = true;
    // The entry's second value stays 0 except for notifications, which set it to their notifier
    // type once that is known.
    globals->inFlight.push_back(Globals::InFlightEntry(t, 0));

    if (!nested)
        __data->setLastMessage(nullptr, false);

    // Where this delivery's notify messages begin, when it is a notification.
    size_t notifyStart = globals->notifyMessages.size();

    if (t == AnnotationDrawMessageType || t == AnnotationInvalidateMessageType)
    {
        const AIAnnotatorMessage* record = static_cast<const AIAnnotatorMessage*>(rawMessage);
        // The annotator is found by comparing its host handle with the record's handle; with no
        // match, no last message is set for this delivery.
        for (auto& entry : __data->annotators)
        {
            orv::aip::Annotator* impl = __accessImpl(*entry.second);
            if (impl != nullptr && impl->annotatorHandle() == record->annotator)
            {
                __data->setLastMessage(new AnnotatorMessage(*entry.second, type, rawMessage),
                                       nested);
                break;
            }
        }
    }
    else if (t == MenuGoMessageType || t == MenuUpdateMessageType)
    {
        const AIMenuMessage* record = static_cast<const AIMenuMessage*>(rawMessage);
        MenuMessage* menuMessage = new MenuMessage(MenuItem(record->menuItem), type, rawMessage);
        __data->setLastMessage(menuMessage, nested);
        // Menu go is handled entirely here: the item's callback runs and the host-side dispatcher
        // is never asked. For that reason the in-flight entry and the inMessage flag have to be
        // restored before this early return.
        if (t == MenuGoMessageType)
        {
            const MenuItem* item = menuMessage->menuItem();
            if (item != nullptr && item->callback() != nullptr)
            {
                // The message holds a handle on the item, so its callback outlives a destroy().
                item->callback()->execute();
            }
            globals->inFlight.pop_back();
            globals->inMessage = wasInMessage;
            if (!globals->inMessage && __data->customDepth == 0)
                __data->releaseDisplaced();
            return MessageHandled;
        }
    }
    else if (t == NotifyMessageType)
    {
        const NotifierType notifierType = notifierTypeOf(rawMessage);
        // Stores the notifier type on this delivery's in-flight entry, which the re-entry check
        // above compares against.
        globals->inFlight.back().second = static_cast<int32_t>(notifierType);
        const AINotifierMessage* record = static_cast<const AINotifierMessage*>(rawMessage);
        __NotifierMonolith* monolith = nullptr;
        // Each type has one subscription record, and it is found by the host notifier handle in
        // the raw record, not by the type.
        for (auto& entry : __data->subscriptions)
        {
            if (entry.second != nullptr && entry.second->notifier != nullptr &&
                entry.second->notifier->notifierHandle() == record->notifier)
            {
                monolith = entry.second;
                break;
            }
        }
        if (monolith != nullptr && monolith->notifiers != nullptr)
        {
            // Makes one notify message per list position and keeps a null for an emptied position,
            // so the positions appended here line up with positions in the notifier list.
            for (Notifier* n : *monolith->notifiers)
                globals->notifyMessages.push_back(
                    n == nullptr ? nullptr : new NotifyMessage(*n, type, rawMessage));
        }
        // Pushed for the length of the host call and popped right after it, marking where this
        // delivery's notify messages begin.
        __data->deliveryStarts.push_back(notifyStart);
    }
    else if (t == TimerGoMessageType)
    {
        const AITimerMessage* record = static_cast<const AITimerMessage*>(rawMessage);
        for (auto& entry : __data->timers)
        {
            orv::aip::Timer* impl = __accessImpl(*entry.second);
            if (impl != nullptr && impl->timerHandle() == record->timer)
            {
                __data->setLastMessage(new TimerMessage(*entry.second, type, rawMessage), nested);
                break;
            }
        }
    }
    else if (t >= ToolEditOptionsMessageType && t <= ToolAlternateSelectionDeactivateMessageType)
    {
        const AIToolMessage* record = static_cast<const AIToolMessage*>(rawMessage);
        // A null record gives a tool built from a null handle. Two separate ToolMessage objects
        // are made, one for lastMessage and one for lastToolMessage.
        const Tool tool = __accessCtorTool(record != nullptr ? record->tool : nullptr);
        __data->setLastMessage(new ToolMessage(tool, type, rawMessage), nested);
        __data->setLastToolMessage(new ToolMessage(tool, type, rawMessage), nested);
    }
    else
    {
        Message* plain = plainMessage(type, rawMessage);
        if (plain != nullptr)
            __data->setLastMessage(plain, nested);
    }

    // The host-side dispatcher does the actual handling; an answer of 1 becomes MessageNotHandled
    // and any other answer becomes MessageHandled.
    const int answer = dispatcher->message(caller, selector, rawMessage);

    if (t == NotifyMessageType)
    {
        __data->deliveryStarts.pop_back();
        // Deletes only the notify messages this delivery added, from notifyStart up, and keeps
        // those of enclosing notifications. For example, with 3 outer messages and 2 added here,
        // the size goes from 5 back to 3.
        while (globals->notifyMessages.size() > notifyStart)
        {
            delete globals->notifyMessages.back();
            globals->notifyMessages.pop_back();
        }
        // Runs after the notify messages are deleted, so positions that unregisterNotifier left
        // empty during the delivery are removed only once nothing of this delivery still lines up
        // with them.
        __data->compactLists();
    }

    globals->inFlight.pop_back();
    globals->inMessage = wasInMessage;
    // Only the outermost delivery, with no message in flight and no custom message running, calls
    // releaseDisplaced.
    if (!globals->inMessage && __data->customDepth == 0)
        __data->releaseDisplaced();
    return answer == 1 ? MessageNotHandled : MessageHandled;
}

// Custom messages skip the type conversion and the re-entry check, and they work even without the
// globals record. customDepth counts them, so a message delivered inside one counts as nested.
int32_t Dispatcher::message(const std::string& caller, const std::string& selector,
                            void* rawMessage)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    if (dispatcher == nullptr || __data == nullptr)
        return MessageHandled;
    Globals* globals = orv::core::globals();
    const bool nested = (globals != nullptr && globals->inMessage) || __data->customDepth > 0;
    __data->setLastMessage(new CustomMessage(caller, selector, CustomMessageType, rawMessage),
                           nested);
    ++__data->customDepth;
    const int answer = dispatcher->message(caller, selector, rawMessage);
    --__data->customDepth;
    if ((globals == nullptr || !globals->inMessage) && __data->customDepth == 0)
        __data->releaseDisplaced();
    return answer == 1 ? MessageNotHandled : MessageHandled;
}

// Hands the delay straight to the host layer, without checking for a host dispatcher.
void Dispatcher::scheduleCallback(const Callback& callback, double delay)
{
    orv::aip::scheduleCallbackContextualized(toHostCallback(callback), delay);
}

// Null once the data record is gone, or when the latest outermost delivery built no message.
const Message* Dispatcher::lastMessage() const
{
    return __data != nullptr ? __data->lastMessage : nullptr;
}

const ToolMessage* Dispatcher::lastToolMessage() const
{
    return __data != nullptr ? __data->lastToolMessage : nullptr;
}

// Ignored while shutting down, for an empty timer, or without a host dispatcher. The registry is
// keyed by the timer's given name, and a name already held by a live copy makes the call do
// nothing, so a second registration of the same timer never reaches the host.
void Dispatcher::registerTimer(const Timer& timer)
{
    if (shuttingDown())
        return;
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    if (dispatcher == nullptr || __data == nullptr)
        return;
    if (timer.isEmpty())
        return;
    const std::string name = __accessImpl(timer)->givenName();
    Timer* present = nullptr;
    if (__data->timers.find(name, present))
    {
        // A copy whose timer was destroyed meanwhile no longer holds the name.
        if (present != nullptr && !present->isEmpty())
            return;
        __data->timers.erase(name);
        delete present;
    }
    // The registry keeps its own copy of the handle, while the host-side dispatcher is given the
    // timer's implementation.
    __data->timers.insert(name, new Timer(timer));
    dispatcher->registerTimer(__accessImpl(timer));
}

bool Dispatcher::unregisterTimer(const Timer& timer)
{
    // Reports success during shutdown without touching anything. Otherwise it returns false for an
    // empty timer or for a name not in the registry.
    if (shuttingDown())
        return true;
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    if (dispatcher == nullptr || __data == nullptr || timer.isEmpty())
        return false;
    // By the name the timer was made with: the host may not be able to say it.
    const std::string name = __accessImpl(timer)->givenName();
    Timer* copy = nullptr;
    if (!__data->timers.find(name, copy))
        return false;
    __data->timers.erase(name);
    delete copy;
    // The handle's record owns the host-side timer; the host-side dispatcher only lets go.
    return dispatcher->unregisterTimer(name) != nullptr;
}

// Same rules as registerTimer, except that shutdown does not stop it.
void Dispatcher::registerAnnotator(const Annotator& annotator)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    if (dispatcher == nullptr || __data == nullptr)
        return;
    if (annotator.isEmpty())
        return;
    const std::string name = __accessImpl(annotator)->givenName();
    Annotator* present = nullptr;
    if (__data->annotators.find(name, present))
    {
        if (present != nullptr && !present->isEmpty())
            return;
        __data->annotators.erase(name);
        delete present;
    }
    __data->annotators.insert(name, new Annotator(annotator));
    dispatcher->registerAnnotator(__accessImpl(annotator));
}

// Same rules as unregisterTimer, without the shutdown shortcut.
bool Dispatcher::unregisterAnnotator(const Annotator& annotator)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    if (dispatcher == nullptr || __data == nullptr || annotator.isEmpty())
        return false;
    const std::string name = __accessImpl(annotator)->givenName();
    Annotator* copy = nullptr;
    if (!__data->annotators.find(name, copy))
        return false;
    __data->annotators.erase(name);
    delete copy;
    return dispatcher->unregisterAnnotator(name) != nullptr;
}

// The first registration of a type creates the list, a __NotifierMonolith and its host notifier,
// whose callback is the monolith's executeAll. Later registrations of the type only append to the
// list.
void Dispatcher::registerNotifier(const Notifier& notifier)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    Globals* globals = orv::core::globals();
    if (dispatcher == nullptr || __data == nullptr || globals == nullptr)
        return;
    const NotifierType type = notifier.type();
    const std::string hostName = hostNotifierName(type);

    orv::utils::Vector<Notifier*>* list = nullptr;
    if (!__data->notifierLists.find(type, list) || list == nullptr)
    {
        // Removes any entry holding a null list before the fresh list is inserted.
        __data->notifierLists.erase(type);
        list = new orv::utils::Vector<Notifier*>();
        __data->notifierLists.insert(type, list);
        globals->dispatcherData = __data;
        __NotifierMonolith* monolith = new __NotifierMonolith(type);
        orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
        // The host notifier is named from the plug-in name, " Notifier " and the type number, e.g.
        // "<plug-in name> Notifier 42" for type 42.
        const std::string name = (base != nullptr ? base->pluginName() : std::string()) +
                                 " Notifier " + orv::utils::ltoa(static_cast<int32_t>(type));
        monolith->hostType = hostName;
        monolith->notifier = new orv::aip::Notifier(name, hostName,
                                                    new orv::utils::__Callback<__NotifierMonolith>(
                                                        monolith, &__NotifierMonolith::executeAll));
        monolith->notifiers = list;
        if (monolith->notifier->notifierHandle() == nullptr)
        {
            // The host made no subscription (its suite refused): nothing is registered, and
            // the next registration of the type tries again.
            __data->notifierLists.erase(type);
            delete monolith;
            delete list;
            return;
        }
        monolith->notifier->activate();
        // The host-side dispatcher owns what it is given and may displace it; the subscription
        // keeps its own notifier and hands over a copy on the same host registration.
        dispatcher->registerNotifier(new orv::aip::Notifier(*monolith->notifier));
        __data->subscriptions.erase(type);
        __data->subscriptions.insert(type, monolith);
    }
    else
    {
        // A notifier equal to one already listed is not added twice.
        for (Notifier* n : *list)
            if (n != nullptr && *n == notifier)
                return;
    }
    // The list keeps its own copy; the caller's notifier object is not stored.
    list->push_back(new Notifier(notifier));

    // Artboard types share one timer with a period of 0.02. It is created deactivated on first
    // need and registered with the host once, and it is activated only when a type newly joins the
    // watched set.
    if (isArtboardType(type))
    {
        if (__data->artboardTimer == nullptr)
        {
            orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
            const std::string name = (base != nullptr ? base->pluginName() : std::string()) +
                                     " __ORV_CORE_ARTBOARD_TIMER";
            __data->artboardTimer =
                new orv::aip::Timer(name, 0.02,
                                    new orv::utils::__Callback<__IntDispatcherData>(
                                        __data, &__IntDispatcherData::artboardTimerCB));
            __data->artboardTimer->deactivate();
            dispatcher->registerTimer(__data->artboardTimer);
        }
        if (__data->watchedArtboardTypes.insert(type))
            __data->artboardTimer->activate();
    }
}

// Returns copies, so changes to the result never reach the registry. The result is empty for a
// type with no list, or while the data record is gone.
std::vector<std::shared_ptr<Notifier>> Dispatcher::registeredNotifiersOfType(NotifierType type)
{
    std::vector<std::shared_ptr<Notifier>> result;
    orv::utils::Vector<Notifier*>* list = nullptr;
    if (__data == nullptr || !__data->notifierLists.find(type, list) || list == nullptr)
        return result;
    for (Notifier* n : *list)
        if (n != nullptr)
            result.push_back(std::make_shared<Notifier>(*n));
    return result;
}

// Returns false only when there is no host dispatcher, no data record or no list for the type; a
// list that holds no equal notifier still gives true.
bool Dispatcher::unregisterNotifier(const Notifier& notifier)
{
    orv::aip::Dispatcher* dispatcher = hostDispatcher();
    if (dispatcher == nullptr || __data == nullptr)
        return false;
    const NotifierType type = notifier.type();
    orv::utils::Vector<Notifier*>* list = nullptr;
    if (!__data->notifierLists.find(type, list) || list == nullptr)
        return false;

    // Only the first equal notifier is removed.
    for (size_t i = 0; i < list->size(); ++i)
    {
        Notifier* n = list->at(i);
        if (n == nullptr || !(*n == notifier))
            continue;
        delete n;
        (*list)[i] = nullptr;
        // While the type is being delivered its positions stay, so that every notifier still
        // meets its own notify message; the emptied position goes when the delivery ends.
        if (__data->delivering(type))
            __data->pendingCompaction.insert(type);
        else
            list->erase(i);
        break;
    }

    // The subscription goes with the type's last notifier, but not while the type is being
    // delivered.
    bool anyLeft = false;
    for (Notifier* n : *list)
        anyLeft = anyLeft || n != nullptr;
    if (!anyLeft && !__data->delivering(type))
        __data->dropSubscription(type);

    // The watch for an artboard type ends with its last notifier only: the others registered
    // for it go on being raised.
    if (isArtboardType(type) && !anyLeft)
    {
        __data->watchedArtboardTypes.erase(type);
        if (__data->watchedArtboardTypes.empty() && __data->artboardTimer != nullptr)
            __data->artboardTimer->deactivate();
    }
    return true;
}

namespace
{

// A key is accepted only as a multiple of 10 inside one of the listed ranges. For example, 120
// passes, 125 fails the multiple test, and 130 lies between two ranges and fails.
bool isVirtualKey(int32_t key)
{
    static const int32_t ranges[][2] = {{10, 50},    {100, 120},   {200, 230},   {300, 330},  {400, 440},
                                        {500, 690},  {800, 890},   {1000, 1040}, {2010, 2470}};
    if (key % 10 != 0)
        return false;
    for (const auto& range : ranges)
        if (key >= range[0] && key <= range[1])
            return true;
    return false;
}

// Null when the host dispatcher is missing, which makes the add calls return 0 without creating a
// monitor.
orv::utils::Callback* monitorCallback(const Callback& callback)
{
    return hostDispatcher() != nullptr ? toHostCallback(callback) : nullptr;
}

// True as soon as the platform layer reports a monitor for the key. The callback comes back cloned
// only when the stored one is a core Callback; otherwise it is reset to null while the call still
// returns true.
bool getMonitor(bool down, Dispatcher::VirtualKey key, uint32_t& id, std::unique_ptr<Callback>& callback)
{
    if (hostDispatcher() == nullptr)
        return false;
    orv::pui::KeyMonitorMetadata monitor;
    const orv::pui::VirtualKey platformKey = orv::pui::VirtualKey(__pubVKToIntVK(key));
    if (!(down ? orv::pui::getKeyDownMonitor(platformKey, monitor) : orv::pui::getKeyUpMonitor(platformKey, monitor)))
        return false;
    id = monitor.id;
    Callback* own = dynamic_cast<Callback*>(monitor.callback);
    callback.reset(own != nullptr ? own->clone() : nullptr);
    return true;
}

} // namespace

// Both directions are the identity on accepted keys and map every other value to 0.
int32_t __pubVKToIntVK(int32_t key)
{
    return isVirtualKey(key) ? key : 0;
}

int32_t __intVKToPubVK(int32_t key)
{
    return isVirtualKey(key) ? key : 0;
}

// Returns 0 when there is no host dispatcher or when the platform layer refuses the monitor;
// otherwise the converted callback is handed to the platform layer with the converted key.
uint32_t Dispatcher::addKeyDownMonitor(VirtualKey key, const Callback& callback)
{
    orv::utils::Callback* own = monitorCallback(callback);
    if (own == nullptr)
        return 0;
    const uint32_t id = orv::pui::addKeyDownMonitor(orv::pui::VirtualKey(__pubVKToIntVK(key)), own);
    // A refused monitor leaves the clone with its maker.
    if (id == 0)
        delete own;
    return id;
}

// Same rules as addKeyDownMonitor, for key release.
uint32_t Dispatcher::addKeyUpMonitor(VirtualKey key, const Callback& callback)
{
    orv::utils::Callback* own = monitorCallback(callback);
    if (own == nullptr)
        return 0;
    const uint32_t id = orv::pui::addKeyUpMonitor(orv::pui::VirtualKey(__pubVKToIntVK(key)), own);
    if (id == 0)
        delete own;
    return id;
}

bool Dispatcher::getKeyDownMonitor(VirtualKey key, uint32_t& id, std::unique_ptr<Callback>& callback) const
{
    return getMonitor(true, key, id, callback);
}

bool Dispatcher::getKeyUpMonitor(VirtualKey key, uint32_t& id, std::unique_ptr<Callback>& callback) const
{
    return getMonitor(false, key, id, callback);
}

// Does nothing without a host dispatcher; otherwise the id is passed on unchecked.
void Dispatcher::removeKeyDownMonitor(uint32_t id)
{
    if (hostDispatcher() != nullptr)
        orv::pui::removeKeyDownMonitor(id);
}

void Dispatcher::removeKeyUpMonitor(uint32_t id)
{
    if (hostDispatcher() != nullptr)
        orv::pui::removeKeyUpMonitor(id);
}

// False without a host dispatcher, in which case down keeps whatever value the caller gave it.
bool Dispatcher::isKeyDown(VirtualKey key, bool& down)
{
    return hostDispatcher() != nullptr && orv::pui::keyIsDown(orv::pui::VirtualKey(__pubVKToIntVK(key)), down);
}

} // namespace core
} // namespace orv
