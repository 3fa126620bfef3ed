// What the platform layer knows of the running machine, and the way to run a callback later on
// the calling thread's run loop: versions, screen, keyboard and mouse state, keyboard layout
// and its language, the machine's identity. Every query asks the system again; nothing is
// cached.
#pragma once

#include "utils/Callback.h"

#include <string>

namespace orv
{
namespace plat
{

// Runs the callback once on the calling thread's run loop (the main thread's, in this system)
// after the delay, in the default mode only: it waits while a modal panel's loop runs. A
// delay within 1e-6 of zero becomes 0.001 s; a negative one counts as its absolute value.
// Takes ownership of the callback and frees it after its run; null is ignored.
void scheduleCallback(orv::utils::Callback* callback, double delay);

// The macOS release as major × 10000 + minor × 100, from AppKit's version number: 101100 to
// 101500, then 110000 for every later release.
int systemVersion();

// Mouse buttons held down: 1 primary, 2 secondary, 4 tertiary.
int mouseButtonsPressed();
// Modifier keys held down: 1 shift, 2 option, 4 control, 8 command; nothing else.
int modifierKeysPressed();

// The current keyboard input source as a code from 100 to 15400 in steps of 100; 0 when there
// is no source or its ID is not one the framework knows.
int keyboardLayout();
// The language of the current keyboard layout, 10 to 790 in steps of 10; 0 when the layout
// has none.
int keyboardLanguage();

// The main screen's size in points; 0 × 0 without a main screen. Always true.
bool screenDimensions(double& width, double& height);

// The machine's identity as an upper-case 8-4-4-4-12 UUID text, from the system's machine ID;
// empty when it cannot be read.
std::string machineUUID();
// The UUID text of a machine-ID file's contents: 32 hexadecimal digits, optionally followed by
// a line end; anything else gives an empty text.
std::string __machineIDToUUID(const std::string& contents);

// The UUID shape of a 40-digit SHA-1 text: characters 8, 13, 18 and 23 become "-", the first
// 36 remain, upper-cased. Any other length gives an empty text.
std::string __sha1ToUUID(const std::string& sha1Hex);

// Kept for the host-side plug-in object, which calls it once while it is being made; there is
// nothing to set up here.
void __createUtilDlog();

} // namespace plat
} // namespace orv
