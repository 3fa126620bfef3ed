/*
 * Public HTTP POST built like the GET: helpers wrap the callbacks, platform callbacks bound to
 * them go to a platform request that this object owns, and every other call is forwarded. It also
 * hands the platform request the persistent dictionary behind the form preference. The globals
 * flag raised by Async is read at construction and decides whether the request is asynchronous.
 */
#include "core/net/InternetPOST.h"

#include "core/bridge/Accessors.h"
#include "core/plugin/Callback.h"
#include "core/prefs/DictionaryPref.h"
#include "core/net/InternetGET.h"
#include "core/net/InternetPostCallbackHelper.h"
#include "core/net/InternetRequestSupport.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/PersistentDictionary.h"

namespace orv
{
namespace core
{

namespace
{
// Raised by Async while it constructs a POST.
constexpr bool Globals::*asyncFlag = &Globals::internetPOSTAsync;

// The persistent dictionary behind the form; null for an unbound one, whose body is empty.
const orv::plat::PersistentDictionary* formOf(const DictionaryPref& form)
{
    // dynamic_cast yields null both for a null impl and for an impl of another kind, and the
    // platform request then receives no form.
    return dynamic_cast<const orv::plat::PersistentDictionary*>(__accessImpl(form));
}
} // namespace

InternetPOST::InternetPOST(const std::string& url, const DictionaryPref& form)
    : __impl(new orv::plat::InternetPOST(url, formOf(form), nullptr, nullptr,
                                         internet::asynchronousConstruction(asyncFlag)))
{
}

// Helpers are declared before __impl, so they exist when boundTo takes their addresses; the
// unique_ptr members are destroyed only after the destructor body has freed __impl.
InternetPOST::InternetPOST(const std::string& url, const DictionaryPref& form,
                           const Callback& success, const Callback& failure)
    : __successHelper(new __InternetPostCallbackHelper(&success)),
      __failureHelper(new __InternetPostCallbackHelper(&failure)),
      __impl(new orv::plat::InternetPOST(
          url, formOf(form), internet::boundTo(__successHelper.get()),
          internet::boundTo(__failureHelper.get()), internet::asynchronousConstruction(asyncFlag)))
{
}

InternetPOST::~InternetPOST()
{
    // Ends any run in progress before the helpers go.
    delete __impl;
}

InternetPOST* InternetPOST::Async(const std::string& url, const DictionaryPref& form)
{
    return internet::constructAsynchronously(asyncFlag,
                                             [&] { return new InternetPOST(url, form); });
}

InternetPOST* InternetPOST::Async(const std::string& url, const DictionaryPref& form,
                                  const Callback& success, const Callback& failure)
{
    // The references captured by the lambda stay valid because make() runs before
    // constructAsynchronously returns.
    return internet::constructAsynchronously(
        asyncFlag, [&] { return new InternetPOST(url, form, success, failure); });
}

bool InternetPOST::asynchronous() const
{
    return __impl->asynchronous();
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
    return __impl->running();
}

std::string InternetPOST::content() const
{
    return __impl->content();
}

int32_t InternetPOST::errorCode() const
{
    // Same narrowing as the GET: 120 stays 120 and 125 becomes -1.
    return __narrowInternetErrorCode(__impl->errorCode());
}

int32_t InternetPOST::platformErrorCode() const
{
    return __impl->platformErrorCode();
}

std::string InternetPOST::error() const
{
    return __impl->error();
}

} // namespace core
} // namespace orv
