// Small services of the host-side layer that the rest of the framework leans on: the
// framework's UTF-8 text to and from the host's Unicode strings, callbacks run later inside
// a host application context, and two questions about the machine (is there a browser, does
// a path lie on a network volume). Main thread only.
#pragma once

#include "platform/sdk/AIUnicodeString.h"
#include "utils/Callback.h"

#include <string>

namespace orv
{
namespace aip
{

// The host string of the UTF-8 text, up to its first NUL byte.
ai::UnicodeString stdStringToUString(const std::string& text);
// The UTF-8 text of the host string.
std::string uStringToStdString(const ai::UnicodeString& text);

// Runs the callback once on the main run loop after the delay (in seconds; a delay of
// about 0 becomes 1 ms), between a push and a pop of a host application context, and frees
// it afterwards. Takes ownership of the callback; null is ignored. A callback that falls due
// after the plug-in that scheduled it has shut down is freed without running.
void scheduleCallbackContextualized(orv::utils::Callback* callback, double delay);

// Whether the host can open a web browser.
bool browserAvailable();

// Whether the host's file paths report the path (UTF-8) as lying on a network volume.
bool fileOnNetwork(const std::string& path);

} // namespace aip
} // namespace orv
