#include "core/net/InternetPing.h"

#include "core/plugin/Callback.h"
#include "core/net/CocoaInternetPing.h"
#include "core/bridge/Converters.h"
#include "core/plugin/Globals.h"
#include "core/net/InternetPingImpl.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace orv
{
namespace core
{

namespace
{

// Whether Async is constructing a probe right now.
bool asynchronousConstruction()
{
    Globals* record = globals();
    return record != nullptr && record->internetPingAsync;
}

// The workers whose asynchronous runs are in progress, each retained by its thread.
std::mutex runsMutex;
std::condition_variable runsEnded;
// Made by the first run and freed by a cancellation that leaves none running (the plug-in's
// pre-shut-down), so that an unloaded bundle leaves nothing behind. Guarded by runsMutex.
std::set<__orvcoreCocoaInternetPing*>* activeRunsInstance = nullptr;

std::set<__orvcoreCocoaInternetPing*>& activeRuns()
{
    if (activeRunsInstance == nullptr)
        activeRunsInstance = new std::set<__orvcoreCocoaInternetPing*>;
    return *activeRunsInstance;
}

} // namespace

InternetPing::InternetPing(const std::string& host, const Callback& success,
                           const Callback& failure)
    : __impl(new __InternetPingImpl(asynchronousConstruction(), host,
                                    __pubCallbackToIntCallback(success),
                                    __pubCallbackToIntCallback(failure)))
{
    __impl->worker = new __orvcoreCocoaInternetPing(__impl);
}

InternetPing::~InternetPing()
{
    if (__impl == nullptr)
        return;
    // A run in progress keeps the worker; it ends without touching this probe again.
    __impl->worker->__detach();
    __impl->worker->release();
    delete __impl;
}

InternetPing* InternetPing::Async(const std::string& host, const Callback& success,
                                  const Callback& failure)
{
    // Without the plug-in object and its globals the probe is synchronous.
    Globals* record = globals();
    if (record == nullptr)
        return new InternetPing(host, success, failure);
    // Cleared again however the construction ends.
    struct Flag
    {
        bool& flag;
        explicit Flag(bool& flag) : flag(flag) { flag = true; }
        ~Flag() { flag = false; }
    } set(record->internetPingAsync);
    return new InternetPing(host, success, failure);
}

bool InternetPing::asynchronous() const
{
    return __impl != nullptr && __impl->asynchronous;
}

void InternetPing::run()
{
    if (__impl == nullptr || __impl->running.exchange(true))
        return;
    __orvcoreCocoaInternetPing* worker = __impl->worker;
    if (!__impl->asynchronous)
    {
        worker->run(nullptr);
        return;
    }
    worker->retain();
    {
        std::lock_guard<std::mutex> lock(runsMutex);
        activeRuns().insert(worker);
    }
    std::thread(
        [worker]
        {
            worker->run(nullptr);
            {
                std::lock_guard<std::mutex> lock(runsMutex);
                activeRuns().erase(worker);
                runsEnded.notify_all();
            }
            worker->release();
        })
        .detach();
}

bool InternetPing::running() const
{
    return __impl != nullptr && __impl->running;
}

bool InternetPing::reached() const
{
    return __impl != nullptr && __impl->reached;
}

double InternetPing::timing() const
{
    return __impl != nullptr && __impl->reached ? __impl->timing : -1.0;
}

std::string InternetPing::address() const
{
    return __impl != nullptr && __impl->reached ? __impl->address : std::string();
}

std::string InternetPing::error() const
{
    return __impl != nullptr ? __impl->error : std::string();
}

bool InternetPing::__cancelAllRuns(double seconds)
{
    std::unique_lock<std::mutex> lock(runsMutex);
    for (__orvcoreCocoaInternetPing* worker : activeRuns())
        worker->__cancel();
    const bool ended = runsEnded.wait_for(lock, std::chrono::duration<double>(seconds),
                                          [] { return activeRuns().empty(); });
    if (ended)
    {
        delete activeRunsInstance;
        activeRunsInstance = nullptr;
    }
    return ended;
}

} // namespace core
} // namespace orv
