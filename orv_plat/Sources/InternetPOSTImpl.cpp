/*
 * Builds a POST record on the shared request base, tied to the POST stop flag, and holds the form
 * body that its worker sends.
 */
#include "orv_plat/Sources/InternetPOSTImpl.h"

#include "orv_plat/Sources/InternetForm.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetPOST.h"

namespace orv
{
namespace plat
{

// The base is built first and then body, so the body text exists before the constructor body makes
// the worker that reads it.
__InternetPOSTImpl::__InternetPOSTImpl(const std::string& url, const PersistentDictionary* form,
                                       utils::Callback* successCallback,
                                       utils::Callback* failureCallback, bool asynchronous)
    : __InternetRequestImpl(url, successCallback, failureCallback, asynchronous, true,
                            __stopAllCallbacksPOST),
      body(__internetFormBody(form))
{
    worker = new __q9m33mtCocoaInternetPOST(this);
}

__InternetPOSTImpl::~__InternetPOSTImpl() {}

} // namespace plat
} // namespace orv
