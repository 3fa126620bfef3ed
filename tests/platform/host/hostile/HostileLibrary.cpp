// The library the hostile test plug-in opens and closes itself (HostileLibrary.h).
#include "HostileLibrary.h"

#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/TextField.h"
#include "platform/host/StartupLog.h"
#include "tests/support/OpenKeyboards.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// Exported with C names and default visibility so the plug-in can find each function by name after
// opening the library.
#define HOSTILE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

// Opens and closes the file for every line, so each entry reaches the log at once; nothing is
// written when the variable is unset or the file cannot be opened.
void log(const std::string& line)
{
    if (const char* path = std::getenv(kStartupLogVariable))
        if (std::FILE* file = std::fopen(path, "a"))
        {
            std::fprintf(file, "Hostile: %s\n", line.c_str());
            std::fclose(file);
        }
}

// Only its member function is used, as the selector a control's action points at.
struct LibraryActions : public cocoa::Object
{
    void fire(cocoa::Object*) { log("library action ran"); }
};

class LibraryDelegate : public cocoa::TextFieldDelegate
{
public:
    void controlTextDidChange(cocoa::Object*) override { log("library delegate ran"); }
    void controlTextDidEndEditing(cocoa::Object*) override { log("library delegate ran"); }
};

// One static delegate serves every field it is given, and it is destroyed as the library unloads.
LibraryDelegate theDelegate;

void keyHeard(void*, int, void*, cocoa::IOHIDValueRef)
{
    log("library key callback ran");
}

// Runs as the library is unloaded, so the log shows when its code went away.
__attribute__((destructor)) void closing()
{
    log("library closing");
}

} // namespace

HOSTILE_EXPORT void orvHostileLibrarySetActionFromThread(cocoa::Control* control)
{
    // The join means the call returns only after the thread that set the action has ended.
    std::thread worker([control] { control->setAction(cocoa::selector(&LibraryActions::fire)); });
    worker.join();
}

HOSTILE_EXPORT void orvHostileLibraryHandInFromThread()
{
    std::thread worker(
        [] { cocoa::RunLoop::mainRunLoop()->performBlock([] { log("library block ran"); }, 1.0); });
    worker.join();
}

HOSTILE_EXPORT void orvHostileLibrarySetDelegateFromThread(cocoa::TextField* field)
{
    std::thread worker([field] { field->setDelegate(&theDelegate); });
    worker.join();
}

HOSTILE_EXPORT void orvHostileLibraryListenFromThread()
{
    // The library's own function becomes the keyboard callback on the main run loop.
    std::thread worker([] { orv::test::openKeyboards(cocoa::RunLoop::mainRunLoop(), keyHeard); });
    worker.join();
}
