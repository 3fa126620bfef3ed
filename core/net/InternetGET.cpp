/*
 * Public HTTP GET that forwards every call to a platform request it owns; for each callback it
 * makes a helper and hands the platform request a platform callback bound to that helper. Async
 * raises a globals flag during construction, and the constructor reads that flag when it creates
 * the platform request, so the flag decides whether the request runs on its own thread.
 */
#include "core/net/InternetGET.h"

#include "core/plugin/Callback.h"
#include "core/net/InternetGetCallbackHelper.h"
#include "core/net/InternetRequestSupport.h"
#include "orv_plat/Sources/InternetGET.h"

namespace orv
{
namespace core
{

namespace
{
// Raised by Async while it constructs a GET.
constexpr bool Globals::*asyncFlag = &Globals::internetGETAsync;
} // namespace

int32_t __narrowInternetErrorCode(int32_t code)
{
    // Example: 30 passes as 30, while 35, 200 and -10 all give -1.
    return code >= 0 && code <= 190 && code % 10 == 0 ? code : -1;
}

InternetGET::InternetGET(const std::string& url)
    : __impl(new orv::plat::InternetGET(url, nullptr, nullptr,
                                        internet::asynchronousConstruction(asyncFlag)))
{
}

// The helpers are initialized before __impl because they are declared first, so boundTo receives
// pointers to helpers that already exist.
InternetGET::InternetGET(const std::string& url, const Callback& success, const Callback& failure)
    : __successHelper(new __InternetGetCallbackHelper(&success)),
      __failureHelper(new __InternetGetCallbackHelper(&failure)),
      __impl(new orv::plat::InternetGET(url, internet::boundTo(__successHelper.get()),
                                        internet::boundTo(__failureHelper.get()),
                                        internet::asynchronousConstruction(asyncFlag)))
{
}

InternetGET::~InternetGET()
{
    // Freeing the platform request ends any run in progress, so that no callback reaches the
    // helpers after this.
    delete __impl;
}

InternetGET* InternetGET::Async(const std::string& url)
{
    // The lambda runs inside constructAsynchronously while the flag is raised, so capturing the
    // arguments by reference is enough.
    return internet::constructAsynchronously(asyncFlag, [&] { return new InternetGET(url); });
}

InternetGET* InternetGET::Async(const std::string& url, const Callback& success,
                                const Callback& failure)
{
    return internet::constructAsynchronously(asyncFlag, [&]
                                             { return new InternetGET(url, success, failure); });
}

bool InternetGET::asynchronous() const
{
    return __impl->asynchronous();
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
    return __impl->running();
}

std::string InternetGET::content() const
{
    return __impl->content();
}

int32_t InternetGET::errorCode() const
{
    // Only the public code is narrowed; platformErrorCode passes the platform value through
    // unchanged.
    return __narrowInternetErrorCode(__impl->errorCode());
}

int32_t InternetGET::platformErrorCode() const
{
    return __impl->platformErrorCode();
}

std::string InternetGET::error() const
{
    return __impl->error();
}

} // namespace core
} // namespace orv
