// The shell's client of the maker's usage-metrics server, one per process: it opens one usage
// session, sends named events (small JSON documents) into it and closes it at shut-down.
// Every request carries its body in the encrypted envelope of the network base, and the one
// reply it reads (the session identifier) comes back encrypted with the request's own key.
//
// The shell creates it at start-up and asks it for the server key at once, starts the session
// after start-up, ends it before shut-down and destroys it at shut-down. A session is opened
// only with the person's consent to usage data.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace orv
{
namespace core
{
class PrefData;
}

namespace common
{

class __MetricsImpl;

class Metrics
{
public:
    // The record's client, made first when there is none (the argument of a later call is
    // ignored); null without the shell services record.
    static Metrics* create(const std::string& productCode);
    static Metrics* instance();
    static void destroy();

    virtual bool getPublicKey();
    // Schedules the session start with the plug-in's version; false when the client is not
    // ready (no product code), a start was requested already, the framework plug-in is
    // missing, or the person has not consented to usage data.
    virtual bool startSession(int major, int minor, int revision);
    // A session identifier is held.
    virtual bool sessionStarted() const;
    // The session start has ended, whatever its outcome.
    virtual bool startSessionCompleted() const;
    // Sends one event of the session; true when its request was started.
    virtual bool logEvent(const std::string& name, const orv::core::PrefData& data);
    // The same, and once the request has ended, on the main thread, tells the outcome: whether
    // the server accepted the event (a 2xx reply). Not told when the request never ends (the
    // client goes first); never told when the request was not started.
    virtual bool logEvent(const std::string& name, const orv::core::PrefData& data,
                          std::function<void(bool accepted)> outcome);
    // Sends several events in one request, in the map's order, leaving out entries without a
    // name or without bound data; true when the request was started.
    virtual bool logEventBatch(const std::multimap<std::string, orv::core::PrefData*>& events);
    // Sends the session's end, once; true when its request was started.
    virtual bool endSession();
    // The session's end was sent and its request has not ended yet.
    virtual bool endSessionInFlight() const;

    virtual ~Metrics();

private:
    explicit Metrics(const std::string& productCode);
    Metrics(const Metrics&) = delete;
    Metrics& operator=(const Metrics&) = delete;

    __MetricsImpl* __impl;
};

} // namespace common
} // namespace orv
