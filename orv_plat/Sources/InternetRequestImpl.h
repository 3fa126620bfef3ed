// The record behind one HTTP request of the platform layer, GET or POST: how it runs, its
// callbacks and their main-thread carriers, its URL, and the results that its callbacks
// read. The results are set on the main thread just before a callback runs and cleared as
// soon as it returns, so a callback always reads the results of its own run and nobody
// reads them at any other time.
//
// The record owns its worker, which does the sending; a worker whose run is still in
// progress when the record is freed is cancelled and outlives it, never touching it again.
#pragma once

#include "utils/Callback.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

class q9m33mtCocoaCallback;
class __q9m33mtCocoaInternetRequest;

namespace orv
{
namespace plat
{

// How long stopAllCallbacks waits for the threads of cancelled runs. A cancelled run ends at
// once, unless the network library is still tearing down a name look-up.
constexpr double __stopWaitSeconds = 5.0;

class __InternetRequestImpl
{
public:
    virtual ~__InternetRequestImpl();

    // Starts a run unless one is in progress: on a thread of its own when asynchronous,
    // otherwise on the calling thread, returning when the run and its callback are over.
    void run();
    // The public code of the platform error code (InternetErrors.h).
    int32_t errorCode() const;
    // The reply limit and the deadline of the runs that start afterwards (URLRequest.h).
    void setReplyLimit(std::size_t bytes);
    void setDeadline(double seconds);

    const bool asynchronous;
    // Set by run(), cleared by the worker once the run and its callback are over.
    std::atomic<bool> running;
    // Owned by their carriers; either may be null.
    utils::Callback* const successCallback;
    utils::Callback* const failureCallback;
    const std::string url;

    // Main thread only: the results of the run whose callback is running.
    std::string content;
    int32_t platformErrorCode;
    std::string error;

    // Owned (retained); made by the subclass, which knows what to send.
    __q9m33mtCocoaInternetRequest* worker;
    // Owned (retained); each adopts its callback.
    q9m33mtCocoaCallback* successCarrier;
    q9m33mtCocoaCallback* failureCarrier;

    // A POST maps a few failures differently from a GET (InternetErrors.h).
    const bool post;
    // The process-wide flag that stops every callback of this kind of request.
    const std::atomic<bool>& stopAllCallbacks;

protected:
    // Takes ownership of both callbacks.
    __InternetRequestImpl(const std::string& url, utils::Callback* successCallback,
                          utils::Callback* failureCallback, bool asynchronous, bool post,
                          const std::atomic<bool>& stopAllCallbacks);

private:
    __InternetRequestImpl(const __InternetRequestImpl&) = delete;
    __InternetRequestImpl& operator=(const __InternetRequestImpl&) = delete;
};

} // namespace plat
} // namespace orv
