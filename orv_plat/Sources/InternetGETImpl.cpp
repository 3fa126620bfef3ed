/*
 * Builds a GET record on the shared request base, tied to the GET stop flag, with a worker that is
 * not a POST.
 */
#include "orv_plat/Sources/InternetGETImpl.h"

#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetGET.h"

namespace orv
{
namespace plat
{

__InternetGETImpl::__InternetGETImpl(const std::string& url, utils::Callback* successCallback,
                                     utils::Callback* failureCallback, bool asynchronous)
    : __InternetRequestImpl(url, successCallback, failureCallback, asynchronous, false,
                            __stopAllCallbacksGET)
{
    // The worker is made last, once the base record it is given is complete.
    worker = new __q9m33mtCocoaInternetGET(this);
}

__InternetGETImpl::~__InternetGETImpl() {}

} // namespace plat
} // namespace orv
