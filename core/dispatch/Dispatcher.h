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

    // Keys of a US keyboard layout (hardware positions); 0 is no key.
    enum VirtualKey : int32_t
    {
        NoKey = 0,
        CommandKey = 10,
        OptionKey = 20,
        ControlKey = 30,
        ShiftKey = 40,
        CapsLockKey = 50,
        TabKey = 100,
        SpaceKey = 110,
        EnterKey = 120,
        EscapeKey = 200,
        ClearKey = 210,
        DeleteKey = 220,
        ForwardDeleteKey = 230,
        UpArrowKey = 300,
        DownArrowKey = 310,
        LeftArrowKey = 320,
        RightArrowKey = 330,
        HomeKey = 400,
        EndKey = 410,
        PageUpKey = 420,
        PageDownKey = 430,
        HelpKey = 440,
        F1Key = 500,
        F2Key = 510,
        F3Key = 520,
        F4Key = 530,
        F5Key = 540,
        F6Key = 550,
        F7Key = 560,
        F8Key = 570,
        F9Key = 580,
        F10Key = 590,
        F11Key = 600,
        F12Key = 610,
        F13Key = 620,
        F14Key = 630,
        F15Key = 640,
        F16Key = 650,
        F17Key = 660,
        F18Key = 670,
        F19Key = 680,
        F20Key = 690,
        Keypad0Key = 800,
        Keypad1Key = 810,
        Keypad2Key = 820,
        Keypad3Key = 830,
        Keypad4Key = 840,
        Keypad5Key = 850,
        Keypad6Key = 860,
        Keypad7Key = 870,
        Keypad8Key = 880,
        Keypad9Key = 890,
        KeypadDecimalKey = 1000,
        KeypadPlusKey = 1010,
        KeypadMinusKey = 1020,
        KeypadMultiplyKey = 1030,
        KeypadDivideKey = 1040,
        Digit0Key = 2010,
        Digit1Key = 2020,
        Digit2Key = 2030,
        Digit3Key = 2040,
        Digit4Key = 2050,
        Digit5Key = 2060,
        Digit6Key = 2070,
        Digit7Key = 2080,
        Digit8Key = 2090,
        Digit9Key = 2100,
        AKey = 2110,
        BKey = 2120,
        CKey = 2130,
        DKey = 2140,
        EKey = 2150,
        FKey = 2160,
        GKey = 2170,
        HKey = 2180,
        IKey = 2190,
        JKey = 2200,
        KKey = 2210,
        LKey = 2220,
        MKey = 2230,
        NKey = 2240,
        OKey = 2250,
        PKey = 2260,
        QKey = 2270,
        RKey = 2280,
        SKey = 2290,
        TKey = 2300,
        UKey = 2310,
        VKey = 2320,
        WKey = 2330,
        XKey = 2340,
        YKey = 2350,
        ZKey = 2360,
        SlashKey = 2370,
        BackslashKey = 2380,
        CommaKey = 2390,
        PeriodKey = 2400,
        SemicolonKey = 2410,
        MinusKey = 2420,
        EqualKey = 2430,
        LeftBracketKey = 2440,
        RightBracketKey = 2450,
        GraveKey = 2460,
        QuoteKey = 2470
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

    // Key monitors: the callback (a clone) runs on the main thread when the key goes down (up)
    // while the host is active, whichever window has the focus. One monitor per key and
    // direction: a second one answers 0. The answer is the monitor's id.
    uint32_t addKeyDownMonitor(VirtualKey key, const Callback& callback);
    uint32_t addKeyUpMonitor(VirtualKey key, const Callback& callback);
    // The monitor's id and a new clone of its callback; false (nothing changed) when none.
    bool getKeyDownMonitor(VirtualKey key, uint32_t& id, std::unique_ptr<Callback>& callback) const;
    bool getKeyUpMonitor(VirtualKey key, uint32_t& id, std::unique_ptr<Callback>& callback) const;
    void removeKeyDownMonitor(uint32_t id);
    void removeKeyUpMonitor(uint32_t id);
    // Whether the key is down now; false (down untouched) for a key without a monitor or not
    // seen yet.
    bool isKeyDown(VirtualKey key, bool& down);

private:
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    __IntDispatcherData* __data;
};

// The public and platform key numbers are the same; a number outside the list gives 0.
int32_t __pubVKToIntVK(int32_t key);
int32_t __intVKToPubVK(int32_t key);

} // namespace core
} // namespace orv
