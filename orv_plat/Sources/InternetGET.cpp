#include "orv_plat/Sources/InternetGET.h"

#include "orv_plat/Sources/InternetGETImpl.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"

namespace orv
{
namespace plat
{

std::atomic<bool> __stopAllCallbacksGET{false};

InternetGET::InternetGET(const std::string& url, utils::Callback* successCallback,
                         utils::Callback* failureCallback, bool asynchronous)
    : __impl(new __InternetGETImpl(url, successCallback, failureCallback, asynchronous))
{
}

InternetGET::~InternetGET()
{
    delete __impl;
}

bool InternetGET::asynchronous() const
{
    return __impl->asynchronous;
}

void InternetGET::setReplyLimit(std::size_t bytes)
{
    __impl->setReplyLimit(bytes);
}

void InternetGET::setDeadline(double seconds)
{
    __impl->setDeadline(seconds);
}

void InternetGET::run()
{
    __impl->run();
}

bool InternetGET::running() const
{
    return __impl->running;
}

std::string InternetGET::content() const
{
    return __impl->content;
}

int32_t InternetGET::errorCode() const
{
    return __impl->errorCode();
}

int32_t InternetGET::platformErrorCode() const
{
    return __impl->platformErrorCode;
}

std::string InternetGET::error() const
{
    return __impl->error;
}

void InternetGET::stopAllCallbacks()
{
    __stopAllCallbacksGET = true;
    // The plug-in is shutting down: the threads of runs still in flight are cancelled and
    // joined, so that none of them is left in code that is about to be unloaded.
    __q9m33mtCocoaInternetRequest::__cancelRuns(&__stopAllCallbacksGET, __stopWaitSeconds);
}

} // namespace plat
} // namespace orv
