/*
 * Implements the shared lifetime and start-up of a request record. The constructor wraps each
 * callback in a main-thread carrier, and the subclass adds the worker. run() hands control to the
 * worker, and the destructor cuts the worker loose before dropping its holds.
 */
#include "orv_plat/Sources/InternetRequestImpl.h"

#include "orv_plat/Sources/InternetErrors.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaCallback.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"

namespace orv
{
namespace plat
{

__InternetRequestImpl::__InternetRequestImpl(const std::string& url,
                                             utils::Callback* successCallback,
                                             utils::Callback* failureCallback, bool asynchronous,
                                             bool post, const std::atomic<bool>& stopAllCallbacks)
    : asynchronous(asynchronous), running(false), successCallback(successCallback),
      failureCallback(failureCallback), url(url), platformErrorCode(0), worker(nullptr),
      successCarrier(new q9m33mtCocoaCallback(successCallback)),
      failureCarrier(new q9m33mtCocoaCallback(failureCallback)), post(post),
      stopAllCallbacks(stopAllCallbacks)
{
}

__InternetRequestImpl::~__InternetRequestImpl()
{
    // The worker is detached before it is released, so a run still in progress never reaches back
    // into this freed record.
    if (worker != nullptr)
    {
        worker->__detach();
        worker->release();
    }
    successCarrier->release();
    failureCarrier->release();
}

void __InternetRequestImpl::run()
{
    // exchange sets the flag and returns its old value in one step, so a second call during a run
    // returns at once; without a worker nothing ever starts.
    if (worker == nullptr || running.exchange(true))
        return;
    // Nothing of this record may be touched once the worker has started: a callback may
    // free the request.
    if (asynchronous)
        worker->__runDetached();
    else
        worker->run(nullptr);
}

void __InternetRequestImpl::setReplyLimit(std::size_t bytes)
{
    if (worker != nullptr)
        worker->__setReplyLimit(bytes);
}

void __InternetRequestImpl::setDeadline(double seconds)
{
    if (worker != nullptr)
        worker->__setDeadline(seconds);
}

// The same platform code can map to a different public code for a POST than for a GET.
int32_t __InternetRequestImpl::errorCode() const
{
    return __internetPublicErrorCode(platformErrorCode, post);
}

} // namespace plat
} // namespace orv
