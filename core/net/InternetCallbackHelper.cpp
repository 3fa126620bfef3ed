#include "core/net/InternetCallbackHelper.h"

#include "aip/plugin/Illustrator.h"
#include "core/plugin/Callback.h"
#include "core/bridge/Converters.h"

#include <cstdint>

namespace orv
{
namespace core
{

__InternetCallbackHelper::__InternetCallbackHelper(const Callback* callback)
    : __callback(callback != nullptr ? __pubCallbackToIntCallback(*callback) : nullptr)
{
}

__InternetCallbackHelper::~__InternetCallbackHelper()
{
    delete __callback;
}

void __InternetCallbackHelper::execute()
{
    orv::utils::Callback* callback = __callback;
    if (callback == nullptr)
        return;
    aip::Illustrator* host = aip::Illustrator::instance();
    const uint64_t serial = host != nullptr ? host->serial() : 0;
    if (host != nullptr)
        host->pushContext();
    callback->execute();
    // The callback may have shut the plug-in down, and with it the facade that pushed; only
    // that same facade, still in place, pops.
    host = aip::Illustrator::instance();
    if (host != nullptr && serial != 0 && host->serial() == serial)
        host->popContext();
}

} // namespace core
} // namespace orv
