// The worker of an HTTP request: it holds the request to send, sends it synchronously on
// the thread that runs it, and hands the outcome to the main thread, where the request's
// success or failure callback runs while the sending thread waits. A reply with a 2xx
// status is a success; any other status, and every failure to get a reply, is a failure.
//
// The worker outlives its request for as long as a run is in progress: a request freed
// meanwhile only detaches itself. The run is then cancelled at once (the send aborted, a
// wait for the main thread given up) and no callback of it runs any more. The threads of
// asynchronous runs are registered, so that the plug-in's shut-down can cancel and join
// them before its code goes away.
#pragma once

#include "platform/cocoa/Object.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace orv
{
namespace plat
{
class __InternetRequestImpl;
class __URLRequest;
} // namespace plat
} // namespace orv

class __q9m33mtCocoaInternetRequest : public cocoa::Object
{
public:
    ~__q9m33mtCocoaInternetRequest() override;

    // One run on the calling thread (the sender is ignored): send, hand the outcome to its
    // callback on the main thread, reset the record.
    virtual void run(cocoa::Object* sender);

    // Starts a run on a new thread, registered until it ends.
    void __runDetached();
    // The limits of the sends that start afterwards (URLRequest.h); safe while a run goes on.
    void __setReplyLimit(std::size_t bytes);
    void __setDeadline(double seconds);
    // The record is being freed: cancels the run in progress and every later one, and the
    // worker no longer touches the record.
    void __detach();

    // Cancels the runs in progress on threads of their own (of one kind of request: those
    // whose stop flag is the one given; of every kind for null), waits up to the given
    // seconds for their threads to end and joins the threads that ended. True when none of
    // that kind is left. The requests stay usable; a later run sends again.
    static bool __cancelRuns(const std::atomic<bool>* stopFlag, double seconds);
    // Runs on threads of their own that have not ended yet.
    static std::size_t __runsInProgress();

protected:
    // The record is not owned; the worker starts with a GET of the record's URL, which the
    // subclass completes.
    explicit __q9m33mtCocoaInternetRequest(orv::plat::__InternetRequestImpl* impl);

    const std::string url;
    // Owned.
    orv::plat::__URLRequest* const request;
    // The reply body of the run in progress, on the sending thread.
    std::string data;

private:
    struct Outcome
    {
        bool success = false;
        std::string content;
        int32_t platformErrorCode = 0;
        std::string error;
    };

    // The record while the given run goes on uncancelled, else null.
    orv::plat::__InternetRequestImpl* __attachedImpl(uint64_t run) const;
    // The record until it is freed.
    orv::plat::__InternetRequestImpl* __record() const;
    // Clears the cancellation of the previous run (not a detach); on the thread that starts
    // the run, before anyone can cancel it.
    void __beginRun();
    void __perform();
    void __cancelRun();
    Outcome __send();
    void __deliver(const Outcome& outcome, uint64_t run);
    void __handOverOnMainThread(const Outcome& outcome, uint64_t run);
    void __endRun();

    // Guarded by __mutex: the record (null once detached) and the cancellation of the run.
    mutable std::mutex __mutex;
    orv::plat::__InternetRequestImpl* __impl;
    bool __runCancelled;
    // Counts the runs, so that a late hand-over of an earlier run is told apart.
    uint64_t __run;
    std::condition_variable __handOverDone;
    uint64_t __handOversSent;
    uint64_t __handOversDone;

    // Fixed when the worker is made: what the record's run needs to know without it.
    const bool __hasSuccessCallback;
    const bool __hasFailureCallback;
    const std::atomic<bool>& __stopAllCallbacks;
};
