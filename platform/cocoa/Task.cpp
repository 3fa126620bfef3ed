/*
 * Starts a program at an absolute path through posix_spawn, with standard input opened on
 * /dev/null, and wraps its process id in an autoreleased task. Waiting, blocking or not, goes
 * through waitpid. Once the process has ended, __reap records its reason and status, and later
 * calls answer from that record. The destructor waits, so a task that goes while its program still
 * runs blocks until the program ends.
 */
#include "platform/cocoa/Task.h"

#include "platform/cocoa/Layout.h"

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace cocoa
{

void Task::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Task, __pid, __ended, __status, __reason);
}

Task::Task(pid_t pid) : __pid(pid), __ended(false), __status(0), __reason(TaskTerminationReasonNone)
{
}

Task::~Task()
{
    waitUntilExit();
}

Task* Task::launchedTaskWithLaunchPath(const std::string& path,
                                       const std::vector<std::string>& arguments)
{
    // posix_spawn does not search PATH, so only an absolute path is accepted; an empty or relative
    // path answers null.
    if (path.empty() || path[0] != '/')
        return nullptr;
    // posix_spawn takes non-const char pointers, so the path and the arguments are copied into
    // strings this function owns. argv points into those copies and ends with the null the call
    // requires.
    std::vector<char*> argv;
    std::string program = path;
    argv.push_back(&program[0]);
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return nullptr;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return nullptr;
    return static_cast<Task*>((new Task(pid))->autorelease());
}

void Task::__reap(int waitStatus)
{
    __ended = true;
    if (WIFSIGNALED(waitStatus))
    {
        __reason = TaskTerminationReasonUncaughtSignal;
        __status = WTERMSIG(waitStatus);
    }
    else
    {
        __reason = TaskTerminationReasonExit;
        __status = WEXITSTATUS(waitStatus);
    }
}

void Task::waitUntilExit()
{
    while (!__ended)
    {
        int waitStatus = 0;
        const pid_t ended = waitpid(__pid, &waitStatus, 0);
        // The loop ends only on a return for this pid that reports an exit or a signal; a wait
        // interrupted by EINTR is retried.
        if (ended == __pid && (WIFEXITED(waitStatus) || WIFSIGNALED(waitStatus)))
            __reap(waitStatus);
        else if (ended < 0 && errno != EINTR)
        {
            // Reaped by someone else: how it ended is lost; count it as a failed exit.
            __ended = true;
            __reason = TaskTerminationReasonExit;
            __status = 255;
        }
    }
}

bool Task::isRunning()
{
    if (__ended)
        return false;
    int waitStatus = 0;
    const pid_t ended = waitpid(__pid, &waitStatus, WNOHANG);
    if (ended == __pid && (WIFEXITED(waitStatus) || WIFSIGNALED(waitStatus)))
        __reap(waitStatus);
    return !__ended;
}

} // namespace cocoa
