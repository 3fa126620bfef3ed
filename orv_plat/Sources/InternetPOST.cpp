#include "orv_plat/Sources/InternetPOST.h"

#include "orv_plat/Sources/InternetPOSTImpl.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"

namespace orv
{
namespace plat
{

std::atomic<bool> __stopAllCallbacksPOST{false};

InternetPOST::InternetPOST(const std::string& url, const PersistentDictionary* form,
                           utils::Callback* successCallback, utils::Callback* failureCallback,
                           bool asynchronous)
    : __impl(new __InternetPOSTImpl(url, form, successCallback, failureCallback, asynchronous))
{
}

InternetPOST::~InternetPOST()
{
    delete __impl;
}

bool InternetPOST::asynchronous() const
{
    return __impl->asynchronous;
}

void InternetPOST::setReplyLimit(std::size_t bytes)
{
    __impl->setReplyLimit(bytes);
}

void InternetPOST::setDeadline(double seconds)
{
    __impl->setDeadline(seconds);
}

void InternetPOST::run()
{
    __impl->run();
}

bool InternetPOST::running() const
{
    return __impl->running;
}

std::string InternetPOST::content() const
{
    return __impl->content;
}

int32_t InternetPOST::errorCode() const
{
    return __impl->errorCode();
}

int32_t InternetPOST::platformErrorCode() const
{
    return __impl->platformErrorCode;
}

std::string InternetPOST::error() const
{
    return __impl->error;
}

void InternetPOST::stopAllCallbacks()
{
    __stopAllCallbacksPOST = true;
    // The plug-in is shutting down: the threads of runs still in flight are cancelled and
    // joined, so that none of them is left in code that is about to be unloaded.
    __q9m33mtCocoaInternetRequest::__cancelRuns(&__stopAllCallbacksPOST, __stopWaitSeconds);
}

} // namespace plat
} // namespace orv
