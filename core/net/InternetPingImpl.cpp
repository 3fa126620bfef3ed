/*
 * Holds the owned callbacks, settings and results of one reachability probe.
 */
#include "core/net/InternetPingImpl.h"

namespace orv
{
namespace core
{

// timing starts at -1.0, the unreached value; InternetPing sets worker after construction.
__InternetPingImpl::__InternetPingImpl(bool asynchronous, const std::string& host,
                                       orv::utils::Callback* successCallback,
                                       orv::utils::Callback* failureCallback)
    : asynchronous(asynchronous), running(false), successCallback(successCallback),
      failureCallback(failureCallback), host(host), reached(false), timing(-1.0), worker(nullptr),
      failureCallbackRan(false)
{
}

__InternetPingImpl::~__InternetPingImpl()
{
    delete successCallback;
    delete failureCallback;
}

} // namespace core
} // namespace orv
