// A library the raw test plug-in opens itself, in a message, and closes as its bundle closes:
// nothing links it, and the host never learns of it but by what it left.
#include "platform/sdk/AIPanel.h"

#include <cstdio>
#include <cstdlib>

#define RAW_LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

// A panel's procedure of the library's code.
void libraryPanelShown(AIPanelRef, AIBoolean)
{
    std::fprintf(stderr, "the raw library's panel procedure ran\n");
    std::abort();
}

} // namespace

RAW_LIBRARY_EXPORT AIPanelVisibilityChangedNotifyProc orvRawLibraryPanelProcedure()
{
    return libraryPanelShown;
}
