#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"

#include "orv_plat/Sources/InternetErrors.h"
#include "orv_plat/Sources/InternetRequestImpl.h"
#include "orv_plat/Sources/URLRequest.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaCallback.h"
#include "platform/cocoa/RunLoop.h"

#include <chrono>
#include <map>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace
{

const char* const cannotHandleText = "NSURLConnection can't handle the request";
const char* const unknownErrorText = "Unknown NSURLConnection error";

// The runs on threads of their own. Made by the first run on a thread of its own and freed
// once a cancellation (the plug-in's shut-down) has joined every thread, so that an unloaded
// bundle leaves nothing behind; no thread can touch it then.
struct DetachedRuns
{
    struct Run
    {
        // Retained by the run's thread until the run has left this list.
        __q9m33mtCocoaInternetRequest* worker;
        // The kind of request, told by its stop flag.
        const std::atomic<bool>* stopFlag;
    };

    std::mutex mutex;
    std::condition_variable ended;
    uint64_t lastId = 0;
    std::map<uint64_t, Run> running;
    // Every thread not joined yet; the ids of those whose runs are over are in finished.
    std::map<uint64_t, std::thread> threads;
    std::vector<uint64_t> finished;
};

// Made and freed on the main thread only; a worker reaches it only while its run is listed.
DetachedRuns* detachedRunsInstance = nullptr;

DetachedRuns& detachedRuns()
{
    if (detachedRunsInstance == nullptr)
        detachedRunsInstance = new DetachedRuns;
    return *detachedRunsInstance;
}

void freeDetachedRunsIfIdle()
{
    if (detachedRunsInstance == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(detachedRunsInstance->mutex);
        if (!detachedRunsInstance->running.empty() || !detachedRunsInstance->threads.empty() ||
            !detachedRunsInstance->finished.empty())
            return;
    }
    delete detachedRunsInstance;
    detachedRunsInstance = nullptr;
}

void finishRun(uint64_t id)
{
    DetachedRuns& runs = detachedRuns();
    std::lock_guard<std::mutex> lock(runs.mutex);
    runs.running.erase(id);
    runs.finished.push_back(id);
    runs.ended.notify_all();
}

// Joins the threads whose runs are over; each has at most a release and a return left.
void joinFinished()
{
    DetachedRuns& runs = detachedRuns();
    std::vector<std::thread> ended;
    {
        std::lock_guard<std::mutex> lock(runs.mutex);
        for (uint64_t id : runs.finished)
        {
            auto thread = runs.threads.find(id);
            if (thread != runs.threads.end())
            {
                ended.push_back(std::move(thread->second));
                runs.threads.erase(thread);
            }
        }
        runs.finished.clear();
    }
    for (std::thread& thread : ended)
    {
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else if (thread.joinable())
            thread.join();
    }
}

} // namespace

__q9m33mtCocoaInternetRequest::__q9m33mtCocoaInternetRequest(orv::plat::__InternetRequestImpl* impl)
    : url(impl->url), request(new orv::plat::__URLRequest(impl->url)), __impl(impl),
      __runCancelled(false), __run(0), __handOversSent(0), __handOversDone(0),
      __hasSuccessCallback(impl->successCallback != nullptr),
      __hasFailureCallback(impl->failureCallback != nullptr),
      __stopAllCallbacks(impl->stopAllCallbacks)
{
}

__q9m33mtCocoaInternetRequest::~__q9m33mtCocoaInternetRequest()
{
    delete request;
}

orv::plat::__InternetRequestImpl* __q9m33mtCocoaInternetRequest::__attachedImpl(uint64_t run) const
{
    std::lock_guard<std::mutex> lock(__mutex);
    return (__runCancelled || run != __run) ? nullptr : __impl;
}

orv::plat::__InternetRequestImpl* __q9m33mtCocoaInternetRequest::__record() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    return __impl;
}

void __q9m33mtCocoaInternetRequest::__beginRun()
{
    std::lock_guard<std::mutex> lock(__mutex);
    if (__impl == nullptr)
        return;
    ++__run;
    __runCancelled = false;
    request->clearCancel();
}

void __q9m33mtCocoaInternetRequest::__setReplyLimit(std::size_t bytes)
{
    request->setReplyLimit(bytes);
}

void __q9m33mtCocoaInternetRequest::__setDeadline(double seconds)
{
    request->setDeadline(seconds);
}

void __q9m33mtCocoaInternetRequest::__cancelRun()
{
    {
        std::lock_guard<std::mutex> lock(__mutex);
        __runCancelled = true;
        __handOverDone.notify_all();
    }
    request->cancel();
}

void __q9m33mtCocoaInternetRequest::__detach()
{
    {
        std::lock_guard<std::mutex> lock(__mutex);
        __impl = nullptr;
    }
    __cancelRun();
}

void __q9m33mtCocoaInternetRequest::run(cocoa::Object*)
{
    __beginRun();
    __perform();
}

void __q9m33mtCocoaInternetRequest::__perform()
{
    // Keeps the worker alive through the run, whatever its request does meanwhile.
    retain();
    uint64_t run = 0;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        run = __run;
    }
    if (__attachedImpl(run) != nullptr)
    {
        Outcome outcome;
        try
        {
            outcome = __send();
        }
        catch (...)
        {
            // Nothing was set before the send gave up: a failure without a known cause.
            outcome = Outcome();
            outcome.platformErrorCode = orv::plat::__internetErrorUnknown;
            outcome.error = unknownErrorText;
        }
        try
        {
            // A request without callbacks is still sent; only its result is dropped.
            __deliver(outcome, run);
        }
        catch (...)
        {
        }
    }
    __endRun();
    release();
}

__q9m33mtCocoaInternetRequest::Outcome __q9m33mtCocoaInternetRequest::__send()
{
    Outcome outcome;
    if (!request->canHandle())
    {
        outcome.platformErrorCode = orv::plat::__internetErrorUnknown;
        outcome.error = cannotHandleText;
        return outcome;
    }
    long status = 0;
    int32_t code = 0;
    std::string text;
    if (!request->sendSynchronous(status, data, code, text))
    {
        outcome.platformErrorCode = code != 0 ? code : orv::plat::__internetErrorUnknown;
        outcome.error = code != 0 ? text : unknownErrorText;
    }
    else if (status >= 200 && status < 300)
    {
        outcome.success = true;
        outcome.content = data;
    }
    else
    {
        // An error page is not the content that was asked for.
        outcome.platformErrorCode = orv::plat::__internetErrorBadServerResponse;
        outcome.error = "The server answered with HTTP status " + std::to_string(status) + ".";
    }
    return outcome;
}

void __q9m33mtCocoaInternetRequest::__deliver(const Outcome& outcome, uint64_t run)
{
    if (__stopAllCallbacks)
        return;
    if (!(outcome.success ? __hasSuccessCallback : __hasFailureCallback))
        return;
    if (cocoa::RunLoop::isMainThread())
    {
        __handOverOnMainThread(outcome, run);
        return;
    }

    // The hand-over waits for the main thread as a wait-until-done perform would, but gives
    // up when the run is cancelled: a request freed, or the plug-in shutting down, while the
    // main thread does not get round to the callback must not keep this thread.
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        if (__runCancelled)
            return;
        ticket = ++__handOversSent;
    }
    retain();
    // Signals and lets go of the worker whatever happens to the block: run, or dropped unrun
    // (the main loop reset, the plug-in's code let go of as it unloads), so that nothing is kept
    // and this thread is never left waiting.
    struct Done
    {
        explicit Done(__q9m33mtCocoaInternetRequest* worker) : worker(worker) {}
        Done(const Done&) = delete;
        Done& operator=(const Done&) = delete;
        __q9m33mtCocoaInternetRequest* worker;
        ~Done()
        {
            {
                std::lock_guard<std::mutex> lock(worker->__mutex);
                ++worker->__handOversDone;
                worker->__handOverDone.notify_all();
            }
            worker->release();
        }
    };
    auto done = std::make_shared<Done>(this);
    cocoa::RunLoop::performOnMainThread(
        [done, outcome, run] { done->worker->__handOverOnMainThread(outcome, run); }, false);
    done.reset();
    std::unique_lock<std::mutex> lock(__mutex);
    __handOverDone.wait(lock, [&] { return __handOversDone >= ticket || __runCancelled; });
}

void __q9m33mtCocoaInternetRequest::__handOverOnMainThread(const Outcome& outcome, uint64_t run)
{
    // A hand-over that arrives after its run was cancelled, or after the stop, runs nothing.
    orv::plat::__InternetRequestImpl* impl = __attachedImpl(run);
    if (impl == nullptr || __stopAllCallbacks)
        return;
    q9m33mtCocoaCallback* carrier =
        cocoa::retained(outcome.success ? impl->successCarrier : impl->failureCarrier);
    struct Release
    {
        q9m33mtCocoaCallback* carrier;
        ~Release() { carrier->release(); }
    } release{carrier};

    impl->content = outcome.content;
    impl->platformErrorCode = outcome.platformErrorCode;
    impl->error = outcome.error;
    try
    {
        carrier->execute(nullptr);
    }
    catch (...)
    {
        // A callback's exception ends with it; the run is over all the same.
    }
    // The callback may have freed the request, and with it the record.
    if ((impl = __record()) != nullptr)
    {
        impl->content.clear();
        impl->platformErrorCode = 0;
        impl->error.clear();
    }
}

void __q9m33mtCocoaInternetRequest::__endRun()
{
    data.clear();
    // Only now may the request start another run of this worker.
    std::lock_guard<std::mutex> lock(__mutex);
    if (__impl != nullptr)
        __impl->running = false;
}

void __q9m33mtCocoaInternetRequest::__runDetached()
{
    joinFinished();
    __beginRun();
    retain();
    DetachedRuns& runs = detachedRuns();
    std::unique_lock<std::mutex> lock(runs.mutex);
    const uint64_t id = ++runs.lastId;
    runs.running[id] = DetachedRuns::Run{this, &__stopAllCallbacks};
    std::thread thread;
    try
    {
        // The thread cannot finish before it is filed: finishing takes the same lock.
        thread = std::thread(
            [this, id]
            {
                __perform();
                finishRun(id);
                release();
            });
    }
    catch (const std::system_error&)
    {
        runs.running.erase(id);
        lock.unlock();
        // Without a thread the run fails at once, like a send that failed.
        Outcome outcome;
        outcome.platformErrorCode = orv::plat::__internetErrorUnknown;
        outcome.error = unknownErrorText;
        try
        {
            __deliver(outcome, __run);
        }
        catch (...)
        {
        }
        __endRun();
        release();
        return;
    }
    try
    {
        runs.threads.emplace(id, std::move(thread));
    }
    catch (...)
    {
        // Not joinable then; the run still ends and leaves the list by itself.
        if (thread.joinable())
            thread.detach();
    }
}

bool __q9m33mtCocoaInternetRequest::__cancelRuns(const std::atomic<bool>* stopFlag, double seconds)
{
    DetachedRuns& runs = detachedRuns();
    bool none;
    {
        std::unique_lock<std::mutex> lock(runs.mutex);
        auto ofKind = [stopFlag](const std::pair<const uint64_t, DetachedRuns::Run>& run)
        { return stopFlag == nullptr || run.second.stopFlag == stopFlag; };
        for (auto& run : runs.running)
        {
            if (ofKind(run))
                run.second.worker->__cancelRun();
        }
        const auto limit = std::chrono::duration<double>(seconds > 0 ? seconds : 0);
        none = runs.ended.wait_for(lock, limit,
                                   [&]
                                   {
                                       for (const auto& run : runs.running)
                                       {
                                           if (ofKind(run))
                                               return false;
                                       }
                                       return true;
                                   });
    }
    joinFinished();
    freeDetachedRunsIfIdle();
    return none;
}

std::size_t __q9m33mtCocoaInternetRequest::__runsInProgress()
{
    if (detachedRunsInstance == nullptr)
        return 0;
    DetachedRuns& runs = *detachedRunsInstance;
    std::lock_guard<std::mutex> lock(runs.mutex);
    return runs.running.size();
}
