/*
 * Runs one update install on a worker thread and hands only the swap and the final outcome to the
 * main thread. start opens a non-blocking pipe, has the main run loop watch its read end, and
 * launches the worker. The worker prepares the install, publishes its installer with stage
 * SwapWanted, writes a byte and waits. __onWake, on the main thread, drains the pipe and either
 * swaps and sets Swapped, or, once the worker reached Over, joins it and calls done. Stage,
 * installer pointer and outcome are shared under the mutex; cancel is atomic so the installer can
 * poll it without the lock.
 */
#include "common/net/UpdateInstallJob.h"

#include "platform/cocoa/RunLoop.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace orv
{
namespace common
{

namespace
{
// Below the host's threads, as a background task's.
constexpr int workerNiceness = 10;

// One observer for the whole process, shared by every job.
std::function<void()>& cancelObserver()
{
    static std::function<void()> instance;
    return instance;
}
} // namespace

__UpdateInstallJob::__UpdateInstallJob(std::string archive, std::string pluginPath, Done done)
    : __archive(std::move(archive)), __pluginPath(std::move(pluginPath)), __done(std::move(done)),
      __stage(NotStarted), __installer(nullptr), __cancel(false), __wakeRead(-1), __wakeWrite(-1)
{
}

__UpdateInstallJob::~__UpdateInstallJob()
{
    {
        std::lock_guard<std::mutex> lock(__mutex);
        // A worker waiting for the swap wakes here, sees cancel in its predicate, and goes on to
        // finish without a swap.
        __cancel = true;
        __changed.notify_all();
    }
    if (__worker.joinable())
    {
        // The observer runs before the join, while the worker may still be running.
        if (cancelObserver())
            cancelObserver()();
        __worker.join();
    }
    if (__wakeRead >= 0)
    {
        // Removed from the run loop before closing, so the loop never watches a closed or reused
        // descriptor.
        cocoa::RunLoop::mainRunLoop()->removeFileDescriptor(__wakeRead);
        close(__wakeRead);
    }
    if (__wakeWrite >= 0)
        close(__wakeWrite);
}

void __UpdateInstallJob::__setCancelObserver(std::function<void()> observer)
{
    cancelObserver() = std::move(observer);
}

bool __UpdateInstallJob::start()
{
    const auto cannotStart = [this](const std::string& why)
    {
        __outcome.result = __UpdateInstaller::UnpackFailed;
        __outcome.detail = "the install cannot start: " + why;
        return false;
    };
    // A second start returns false and leaves the outcome untouched.
    if (__stage != NotStarted)
        return false;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return cannotStart(std::strerror(errno));
    __wakeRead = ends[0];
    __wakeWrite = ends[1];
    cocoa::RunLoop::mainRunLoop()->addFileDescriptor(__wakeRead, [this] { __onWake(); },
                                                     {cocoa::RunLoopCommonModes});
    __stage = Preparing;
    try
    {
        __worker = std::thread(&__UpdateInstallJob::__work, this);
    }
    catch (const std::system_error& error)
    {
        // Back to NotStarted so running() is false; the pipe stays open until the destructor
        // closes it.
        __stage = NotStarted;
        return cannotStart(error.what());
    }
    return true;
}

bool __UpdateInstallJob::running() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    return __stage != NotStarted && __stage != Handed;
}

void __UpdateInstallJob::__work()
{
    // The host's own threads come first: the install may take its time.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), workerNiceness);
    __UpdateInstaller::Outcome outcome;
    try
    {
        __UpdateInstaller installer(__pluginPath);
        const bool ready = installer.prepare(__archive, &__cancel);
        // The bytes are not needed any more.
        std::string().swap(__archive);
        if (ready)
        {
            std::unique_lock<std::mutex> lock(__mutex);
            // Points at a local of this thread, valid only while the worker waits below; cleared
            // before the installer is destroyed.
            __installer = &installer;
            __stage = SwapWanted;
            __wakeMainThread();
            __changed.wait(lock, [this] { return __stage == Swapped || __cancel; });
            __installer = nullptr;
        }
        // Runs also after a failed prepare or a cancel, so the private folder is cleaned up or
        // kept as the case needs.
        installer.finish(&__cancel);
        outcome = installer.outcome();
    }
    catch (const std::exception& error)
    {
        outcome.result = __UpdateInstaller::UnpackFailed;
        outcome.detail = std::string("the install failed: ") + error.what();
    }
    // Outcome and Over are set under the lock, so __onWake never reads a half-written outcome.
    std::lock_guard<std::mutex> lock(__mutex);
    __outcome = outcome;
    __stage = Over;
    __wakeMainThread();
}

void __UpdateInstallJob::__wakeMainThread()
{
    const char byte = 1;
    // A full pipe has woken the main thread already.
    const ssize_t written = write(__wakeWrite, &byte, 1);
    static_cast<void>(written);
}

void __UpdateInstallJob::__onWake()
{
    char bytes[16];
    // Drains until the pipe is empty, so several wakes fold into one call; the stage, not the
    // bytes, decides what follows.
    while (read(__wakeRead, bytes, sizeof bytes) > 0)
    {
    }
    std::unique_lock<std::mutex> lock(__mutex);
    if (__stage == SwapWanted && __installer != nullptr && !__cancel)
    {
        // The worker waits meanwhile, and only this thread cancels.
        __UpdateInstaller* installer = __installer;
        lock.unlock();
        try
        {
            installer->swap();
        }
        catch (const std::exception&)
        {
            // Not swapped: the worker removes the new bundle and tells.
        }
        lock.lock();
        // Set even when swap threw, so the worker always resumes; swap's failure reaches done
        // through the installer's outcome.
        __stage = Swapped;
        __changed.notify_all();
        return;
    }
    if (__stage != Over)
        return;
    // Later wakes return early here, and running() turns false.
    __stage = Handed;
    lock.unlock();
    __worker.join();
    cocoa::RunLoop::mainRunLoop()->removeFileDescriptor(__wakeRead);
    // The callback may free the job: nothing of it is touched afterwards.
    const Done done = __done;
    const __UpdateInstaller::Outcome outcome = __outcome;
    if (done)
        done(outcome);
}

} // namespace common
} // namespace orv
