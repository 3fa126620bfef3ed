// Key monitors: a callback runs when a given key goes down or comes up anywhere while the host
// application is active, whichever window has the focus; the last known state of a monitored
// key can be asked. The keyboards are read through the HID manager on a thread of its own,
// which runs while at least one monitor exists; every key value is handed to the main thread,
// which records the key's state, finds the monitor and runs its callback there.
//
// One monitor per key and direction; IDs run 1, 2, 3 … across both directions. The main
// keyboard's Return key reports EnterKey (120), as the keypad's Enter does.
#pragma once

#include "utils/Callback.h"

#include <cstdint>

namespace orv
{
namespace pui
{

// Key positions of a US keyboard layout, in steps of 10 within groups; 0 is no key.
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
    F20Key = 690,
    Keypad0Key = 800,
    Keypad9Key = 890,
    KeypadDecimalKey = 1000,
    KeypadPlusKey = 1010,
    KeypadMinusKey = 1020,
    KeypadMultiplyKey = 1030,
    KeypadDivideKey = 1040,
    Digit0Key = 2010,
    Digit9Key = 2100,
    AKey = 2110,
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

enum KeyMonitorDirection : int32_t
{
    KeyDown = 10,
    KeyUp = 20
};

struct KeyMonitorMetadata
{
    uint32_t id;
    KeyMonitorDirection direction;
    // Owned by the monitor's entry.
    utils::Callback* callback;
};

// The new monitor's ID, 0 when refused (no monitor map, null callback, or a monitor of the
// key and direction exists); on success the monitor owns the callback.
uint32_t addKeyDownMonitor(VirtualKey key, utils::Callback* callback);
uint32_t addKeyUpMonitor(VirtualKey key, utils::Callback* callback);
// A copy of the monitor's record (its callback is shared, not cloned).
bool getKeyDownMonitor(VirtualKey key, KeyMonitorMetadata& monitor);
bool getKeyUpMonitor(VirtualKey key, KeyMonitorMetadata& monitor);
void removeKeyDownMonitor(uint32_t id);
void removeKeyUpMonitor(uint32_t id);
// The key's last known state; false (down untouched) unless the key has a monitor and has been
// seen since start.
bool keyIsDown(VirtualKey key, bool& down);
// Deletes every monitor and the monitor map, and ends the keyboard thread.
void cleanupAllKeyMonitors();

// The key of a keyboard or keypad usage (HID usage page 7); 0 for none.
VirtualKey __enumVirtKeyForPlatVirtKey(uint32_t usage);

// A UI plug-in object that starts gives itself a fresh monitor map (after an earlier one's
// clean-up in the same process), IDs from 1 and no keys seen.
void __startKeyMonitors();

// Tests: whether a keyboard thread runs now.
bool __keyMonitorThreadRunning();

} // namespace pui
} // namespace orv
