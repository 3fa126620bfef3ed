// A program run as a child process, as Foundation's task runs one: started from its full path
// with its arguments, its standard input read from /dev/null (so that a program that asks a
// question gets an end of file, never a wait), its output and errors going where the parent's
// go. The caller can wait until it exits and then read how it ended.
#pragma once

#include "platform/cocoa/Object.h"

#include <string>
#include <vector>

#include <sys/types.h>

namespace cocoa
{

class Task : public Object
{
public:
    enum TerminationReason
    {
        // Still running, or never started.
        TaskTerminationReasonNone = 0,
        TaskTerminationReasonExit = 1,
        TaskTerminationReasonUncaughtSignal = 2
    };

    // Starts the program at the path (no search of PATH) with the arguments and answers the
    // task (autoreleased); null when the program cannot be started.
    static Task* launchedTaskWithLaunchPath(const std::string& path,
                                            const std::vector<std::string>& arguments);

    // Returns once the program has ended (at once when it has ended already).
    void waitUntilExit();
    bool isRunning();
    // After the end: the exit status, or the number of the signal that ended the program.
    int terminationStatus() const { return __status; }
    TerminationReason terminationReason() const { return __reason; }
    pid_t processIdentifier() const { return __pid; }

    // A task that was never waited for is waited for here, so that no process is left behind.
    ~Task() override;

private:
    explicit Task(pid_t pid);
    void __reap(int waitStatus);

    pid_t __pid;
    bool __ended;
    int __status;
    TerminationReason __reason;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
