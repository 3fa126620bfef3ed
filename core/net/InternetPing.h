// Tells whether a host can be reached and how long a round trip to it takes: resolves the
// host name, sends one ICMP echo request to its first IPv4 or IPv6 address and waits up to 60
// seconds for the reply. A probe made with the constructor runs on the caller's thread and
// runs that thread's run loop meanwhile; one made with Async runs on a thread of its own when
// the plug-in is up. Either way its success or failure callback runs on the main thread, inside
// a host context, and the results (reached, timing, address, error) are readable only while
// that callback runs. Callbacks need the plug-in's user interface: without it none runs, and
// every run lasts its full 60 seconds.
//
// A probe may be freed at any time, also inside its own callback or while its thread runs;
// no callback of it runs afterwards.
#pragma once

#include <string>

namespace orv
{
namespace core
{

class Callback;
class __InternetPingImpl;

class InternetPing
{
public:
    // Keeps clones of both callbacks. Synchronous unless made through Async.
    InternetPing(const std::string& host, const Callback& success, const Callback& failure);
    virtual ~InternetPing();

    // A new probe owned by the caller, which runs on a thread of its own; without the
    // plug-in object and its globals the probe is synchronous.
    static InternetPing* Async(const std::string& host, const Callback& success,
                               const Callback& failure);

    virtual bool asynchronous() const;
    // Starts a run; nothing while one is in progress.
    virtual void run();
    virtual bool running() const;
    // Inside the callbacks: whether an echo reply came, the round trip in seconds (-1.0 when
    // not reached), the numeric address that answered (empty when not reached) and the
    // failure text. Outside them: false, -1.0 and empty texts.
    virtual bool reached() const;
    virtual double timing() const;
    virtual std::string address() const;
    virtual std::string error() const;

    // For the plug-in's shut-down: cancels every asynchronous run in progress (none of their
    // callbacks runs afterwards) and waits up to the given seconds for their threads to end.
    // True when none is left.
    static bool __cancelAllRuns(double seconds);

private:
    InternetPing(const InternetPing&) = delete;
    InternetPing& operator=(const InternetPing&) = delete;

    __InternetPingImpl* __impl;
};

} // namespace core
} // namespace orv
