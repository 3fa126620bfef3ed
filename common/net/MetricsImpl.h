// The usage-metrics client behind Metrics: the session start (a timer that waits for the
// server key, then one request whose encrypted reply names the session), the events and event
// batches (each a POST of its own, left to a self-deleting holder), and the session end.
//
// Every request is sealed with a key and vector of its own, drawn when it is built; the start
// request's pair is kept to open its reply.
#pragma once

#include "common/net/PrivNetworkBase.h"
#include "core/crypto/AESInitVector.h"
#include "core/crypto/AESKey.h"
#include "core/dispatch/Timer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace orv
{
namespace core
{
class InternetGET;
class PrefData;
} // namespace core

namespace common
{

class __MetricsImpl : public PrivNetworkBase
{
public:
    explicit __MetricsImpl(const std::string& productCode);
    // Frees the start and end requests, the timer and the event holders still waiting.
    ~__MetricsImpl() override;

    bool startSession(int major, int minor, int revision);
    bool sessionStarted() const;
    bool startSessionCompleted() const;
    bool logEvent(const std::string& name, const orv::core::PrefData& data,
                  std::function<void(bool accepted)> outcome = nullptr);
    bool logEventBatch(const std::multimap<std::string, orv::core::PrefData*>& events);
    bool endSession();
    bool endSessionInFlight() const;

    // Once a second after startSession: waits for the key fetch (at most 30 ticks in the
    // process), then starts the session.
    void startSessionTimerCB();
    void runStartSession();
    // The start payload: "illustrator" (with "locale"), "product" and "uuid", all strings.
    bool initSessionStartupData(orv::core::DictionaryPref& payload) const;
    void startSessionSuccessCB();
    void startSessionFailureCB();

private:
    // Whether the person agreed to usage data (asked of the shell each time).
    bool __consented() const;
    // POSTs the document's envelope as the form {"data": envelope} to the path of the
    // metrics server, through a holder that frees itself.
    // The outcome, when given, is told when the request ends.
    bool __post(const std::string& path, const orv::core::DictionaryPref& document,
                std::function<void(bool accepted)> outcome = nullptr) const;

    bool __ready;
    orv::core::Timer __sessionTimer;
    bool __startRequested;
    bool __startEnded;
    std::string __sessionID;
    std::unique_ptr<orv::core::InternetGET> __startRequest;
    orv::core::crypt::aes::Key __startKey;
    orv::core::crypt::aes::InitVector __startIV;
    int32_t __productVersion[3];
    std::unique_ptr<orv::core::InternetGET> __endRequest;
};

} // namespace common
} // namespace orv
