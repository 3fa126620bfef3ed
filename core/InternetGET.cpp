#include "core/InternetGET.h"

#include "core/Callback.h"
#include "core/Globals.h"
#include "core/InternetGetCallbackHelper.h"
#include "orv_plat/Sources/InternetGET.h"

namespace orv
{
namespace core
{

namespace
{

// A platform callback that runs a helper (null when there is no helper).
orv::utils::Callback* boundTo(__InternetGetCallbackHelper* helper)
{
    if (helper == nullptr)
        return nullptr;
    return new orv::utils::__Callback<__InternetGetCallbackHelper>(
        helper, &__InternetGetCallbackHelper::execute);
}

// Whether Async is constructing a request right now.
bool asynchronousConstruction()
{
    Globals* record = globals();
    return record != nullptr && record->internetGETAsync;
}

// Runs make() with the record's asynchronous-GET flag set, when there is a record; the flag
// is cleared again however make() ends.
template <class Make> InternetGET* constructAsynchronously(Make make)
{
    Globals* record = globals();
    if (record == nullptr)
        return make();
    struct Flag
    {
        bool& flag;
        explicit Flag(bool& flag) : flag(flag) { flag = true; }
        ~Flag() { flag = false; }
    } set(record->internetGETAsync);
    return make();
}

} // namespace

int32_t __narrowInternetErrorCode(int32_t code)
{
    return code >= 0 && code <= 190 && code % 10 == 0 ? code : -1;
}

InternetGET::InternetGET(const std::string& url)
    : __impl(new orv::plat::InternetGET(url, nullptr, nullptr, asynchronousConstruction()))
{
}

InternetGET::InternetGET(const std::string& url, const Callback& success, const Callback& failure)
    : __successHelper(new __InternetGetCallbackHelper(&success)),
      __failureHelper(new __InternetGetCallbackHelper(&failure)),
      __impl(new orv::plat::InternetGET(url, boundTo(__successHelper.get()),
                                        boundTo(__failureHelper.get()), asynchronousConstruction()))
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
    return constructAsynchronously([&] { return new InternetGET(url); });
}

InternetGET* InternetGET::Async(const std::string& url, const Callback& success,
                                const Callback& failure)
{
    return constructAsynchronously([&] { return new InternetGET(url, success, failure); });
}

bool InternetGET::asynchronous() const
{
    return __impl->asynchronous();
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
