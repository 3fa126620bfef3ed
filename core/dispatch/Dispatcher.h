// The plug-in's one public dispatcher. The entry point hands it every host message it does
// not handle itself: a message whose (caller, selector) pair has a MessageType is wrapped in
// its typed message, kept as the last message while its callbacks run, refused when the same
// type (for notifications: the same notifier type) is already being dispatched, and passed to
// the host-side dispatcher; any other pair takes the custom route.
//
// It registers message callbacks with the host-side dispatcher and keeps its own copies of
// the timers, annotators and notifiers registered with it, so that a timer tick, an
// annotation pass or a notification reaches the public handle whose callback must run. All
// notifiers of one type share one host subscription; the four artboard notification types
// are raised by a watch timer that polls the current document (see __IntDispatcherData).
//
// Callbacks take no arguments: a callback learns what it runs for from lastMessage().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/messages/MessageType.h"
#include "core/messages/NotifierType.h"

namespace orv
{
namespace core
{

class Annotator;
class Callback;
class Message;
class Notifier;
class Timer;
class ToolMessage;
class __IntDispatcherData;

class Dispatcher
{
public:
    // Results of message().
    enum : int32_t
    {
        // Handed on and handled (also: nothing was done because the plug-in is not up).
        MessageHandled = 0,
        // Handed on, but the host-side dispatcher found nothing to run.
        MessageNotHandled = 10,
        // No raw message, or a type outside the table.
        MessageInvalid = 20,
        // Refused: a message of the same type is already being dispatched.
        MessageReentered = 30
    };

    Dispatcher();
    ~Dispatcher();

    bool registerMessageCallback(MessageType type, const Callback& callback);
    void unregisterMessageCallback(MessageType type);
    // Pairs that have a MessageType are refused: register those by type.
    bool registerMessageCallback(const std::string& caller, const std::string& selector,
                                 const Callback& callback);
    void unregisterMessageCallback(const std::string& caller, const std::string& selector);

    // The typed route; returns one of the results above.
    int32_t message(MessageType type, void* rawMessage);
    // The custom route, for pairs outside the table (a null raw message is accepted).
    int32_t message(const std::string& caller, const std::string& selector, void* rawMessage);

    // Runs the callback once on the main run loop after the delay (seconds), inside a pushed
    // host application context.
    void scheduleCallback(const Callback& callback, double delay);

    // Owned by the dispatcher; valid until the next dispatch that is not nested.
    const Message* lastMessage() const;
    const ToolMessage* lastToolMessage() const;

    void registerTimer(const Timer& timer);
    bool unregisterTimer(const Timer& timer);

    void registerNotifier(const Notifier& notifier);
    std::vector<std::shared_ptr<Notifier>> registeredNotifiersOfType(NotifierType type);
    bool unregisterNotifier(const Notifier& notifier);

    void registerAnnotator(const Annotator& annotator);
    bool unregisterAnnotator(const Annotator& annotator);

private:
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    __IntDispatcherData* __data;
};

} // namespace core
} // namespace orv
