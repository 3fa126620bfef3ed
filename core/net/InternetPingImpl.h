// The record behind a reachability probe: how it runs, its callbacks, the host it probes and
// the results that its callbacks read. The results are set on the main thread just before a
// callback runs, from the copy the probe's thread handed over with it, and cleared after it,
// so a callback always reads the results of its own run.
#pragma once

#include "utils/Callback.h"

#include <atomic>
#include <string>

class __orvcoreCocoaInternetPing;

namespace orv
{
namespace core
{

class __InternetPingImpl
{
public:
    // Takes ownership of both callbacks (either may be null).
    __InternetPingImpl(bool asynchronous, const std::string& host,
                       orv::utils::Callback* successCallback,
                       orv::utils::Callback* failureCallback);
    virtual ~__InternetPingImpl();

    const bool asynchronous;
    // Set by run(), cleared by the probe's thread at the end of the run.
    std::atomic<bool> running;
    orv::utils::Callback* const successCallback;
    orv::utils::Callback* const failureCallback;
    const std::string host;

    // Main thread only: the results of the run whose callback is running.
    std::string address;
    bool reached;
    double timing;
    std::string error;

    // Owned (retained).
    __orvcoreCocoaInternetPing* worker;
    // Set on the probe's thread when the failure callback was handed over in this run.
    std::atomic<bool> failureCallbackRan;

private:
    __InternetPingImpl(const __InternetPingImpl&) = delete;
    __InternetPingImpl& operator=(const __InternetPingImpl&) = delete;
};

} // namespace core
} // namespace orv
