// One install of a downloaded update, run so that the host keeps answering the person: the
// check of the archive, its unpacking and the sync run on a thread of the job's own; only the
// swap, which must not meet the host's own changes of the plug-ins folder, runs on the main
// thread, and the outcome is handed to the main thread for the person to be told. The worker
// reaches the main thread through a descriptor that the main run loop watches in its common
// modes (so also under a modal dialog): nothing of the job waits in the run loop once the job
// is freed, so a plug-in unloaded after it leaves no work behind.
//
// Freeing the job (a quit, the update client freed) cancels the install: the unpacking stops
// at its next entry, a swap not yet made is not made, the worker is joined, and the next
// start's sweep removes what it wrote. Made, run and freed on the main thread.
#pragma once

#include "common/net/UpdateInstaller.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace orv
{
namespace common
{

class __UpdateInstallJob
{
public:
    using Done = std::function<void(const __UpdateInstaller::Outcome& outcome)>;

    // The install of the archive's bundle in place of the plug-in at the path; done is called
    // on the main thread once it is over, unless the job is freed first.
    __UpdateInstallJob(std::string archive, std::string pluginPath, Done done);
    // Cancels the install as above and waits for its worker, which stops at once.
    ~__UpdateInstallJob();
    __UpdateInstallJob(const __UpdateInstallJob&) = delete;
    __UpdateInstallJob& operator=(const __UpdateInstallJob&) = delete;

    // Starts the worker; false, with outcome() telling why, when it cannot start (done is
    // then never called).
    bool start();
    // Whether the install started and has not yet handed over its outcome.
    bool running() const;
    const __UpdateInstaller::Outcome& outcome() const { return __outcome; }

    // Tests: called on the main thread as a job is cancelled, before its worker is waited for.
    static void __setCancelObserver(std::function<void()> observer);

private:
    enum Stage
    {
        NotStarted,
        Preparing,
        SwapWanted,
        Swapped,
        Over,
        Handed
    };

    void __work();
    // On the worker: wakes the main run loop.
    void __wakeMainThread();
    // On the main thread, when the worker woke it.
    void __onWake();

    std::string __archive;
    const std::string __pluginPath;
    Done __done;
    __UpdateInstaller::Outcome __outcome;

    mutable std::mutex __mutex;
    std::condition_variable __changed;
    Stage __stage;
    // The worker's installer, while it waits for the swap.
    __UpdateInstaller* __installer;
    std::atomic<bool> __cancel;
    // The worker writes a byte to wake the main run loop, which reads the other end.
    int __wakeRead;
    int __wakeWrite;
    std::thread __worker;
};

} // namespace common
} // namespace orv
