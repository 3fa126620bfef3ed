// What the public GET and POST share in building their platform requests: the platform
// callbacks bound to the requests' own callback helpers, and the asynchronous construction
// that Async switches on through a flag of the framework's globals record. Only the two
// requests' sources include this.
#pragma once

#include "core/plugin/Globals.h"
#include "core/net/InternetCallbackHelper.h"
#include "utils/Callback.h"

namespace orv
{
namespace core
{
namespace internet
{

// A platform callback that runs the helper (null when there is no helper).
inline orv::utils::Callback* boundTo(__InternetCallbackHelper* helper)
{
    if (helper == nullptr)
        return nullptr;
    return new orv::utils::__Callback<__InternetCallbackHelper>(helper,
                                                                &__InternetCallbackHelper::execute);
}

// Whether Async is constructing a request of the flag's kind right now.
inline bool asynchronousConstruction(bool Globals::*flag)
{
    Globals* record = globals();
    return record != nullptr && record->*flag;
}

// Runs make() with the record's flag set, when there is a record; the flag is cleared again
// however make() ends.
template <class Make> auto constructAsynchronously(bool Globals::*flag, Make make)
{
    Globals* record = globals();
    if (record == nullptr)
        return make();
    struct Raised
    {
        bool& flag;
        explicit Raised(bool& flag) : flag(flag) { flag = true; }
        ~Raised() { flag = false; }
    } raised(record->*flag);
    return make();
}

} // namespace internet
} // namespace core
} // namespace orv
