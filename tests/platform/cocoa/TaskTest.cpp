/*
 * Checks that cocoa::Task starts a program by its exact path with the given arguments. The tests
 * wait for it to end and then read whether it exited or died from a signal, together with the exit
 * code or signal number. A path that cannot be started gives nullptr instead of a task.
 */
#include "platform/cocoa/Task.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace
{

using cocoa::Task;

TEST(CocoaTask, RunsAProgramWithItsArgumentsAndTellsHowItEnded)
{
    const struct
    {
        std::string script;
        Task::TerminationReason reason;
        int status;
    } cases[] = {
        {"exit 0", Task::TaskTerminationReasonExit, 0},
        // The arguments arrive as given, spaces and all.
        {"[ \"$1\" = 'two words' ] && [ \"$2\" = '' ] && exit 7", Task::TaskTerminationReasonExit,
         7},
        // Standard input is /dev/null: a question gets an end of file at once.
        {"read answer; exit $?", Task::TaskTerminationReasonExit, 1},
        {"kill -TERM $$", Task::TaskTerminationReasonUncaughtSignal, SIGTERM},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        // With sh -c, the word after the script becomes $0, so "two words" is $1 and the empty
        // string is $2. Both must arrive without splitting or dropping.
        Task* task =
            Task::launchedTaskWithLaunchPath("/bin/sh", {"-c", c.script, "sh", "two words", ""});
        ASSERT_NE(task, nullptr);
        // terminationReason and terminationStatus are only meaningful after waitUntilExit returns.
        task->waitUntilExit();
        EXPECT_FALSE(task->isRunning());
        EXPECT_EQ(task->terminationReason(), c.reason);
        EXPECT_EQ(task->terminationStatus(), c.status);
    }
    // No pool is open in this test, so this releases the tasks the launch factory autoreleased.
    cocoa::AutoreleasePool::drainImplicitPool();
}

TEST(CocoaTask, RefusesAProgramThatCannotBeStarted)
{
    EXPECT_EQ(Task::launchedTaskWithLaunchPath("/nonexistent/program", {}), nullptr);
    // No search of PATH.
    EXPECT_EQ(Task::launchedTaskWithLaunchPath("sh", {"-c", "exit 0"}), nullptr);
    EXPECT_EQ(Task::launchedTaskWithLaunchPath("", {}), nullptr);
}

TEST(CocoaTask, IsRunningUntilItsProgramEnds)
{
    Task* task = Task::launchedTaskWithLaunchPath("/bin/sh", {"-c", "sleep 0.2"});
    ASSERT_NE(task, nullptr);
    // The sleep keeps the child alive for 0.2 seconds, so right after launch it is running and has
    // no termination reason.
    EXPECT_TRUE(task->isRunning());
    EXPECT_EQ(task->terminationReason(), Task::TaskTerminationReasonNone);
    task->waitUntilExit();
    EXPECT_FALSE(task->isRunning());
    EXPECT_EQ(task->terminationReason(), Task::TaskTerminationReasonExit);
    cocoa::AutoreleasePool::drainImplicitPool();
}

} // namespace
