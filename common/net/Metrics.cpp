/*
 * Keeps the process's one metrics client in the shell services record, where create makes it,
 * instance reads it and destroy frees it. Every other call goes to the implementation object that
 * each client makes in its constructor and frees in its destructor.
 */
#include "common/net/Metrics.h"

#include "common/net/MetricsImpl.h"
#include "common/shell/ServicesRecord.h"

namespace orv
{
namespace common
{

Metrics* Metrics::create(const std::string& productCode)
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return nullptr;
    // The client lives in the record rather than here, so a second create returns the existing one
    // and its product code is dropped.
    if (record->metrics == nullptr)
        record->metrics = new Metrics(productCode);
    return record->metrics;
}

Metrics* Metrics::instance()
{
    ServicesRecord* record = servicesRecord();
    return record != nullptr ? record->metrics : nullptr;
}

void Metrics::destroy()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return;
    Metrics* client = record->metrics;
    // The record is cleared before the delete, so a call to instance made while the client is
    // being freed finds null, not a half-freed client.
    record->metrics = nullptr;
    delete client;
}

// The implementation decides readiness from the record's product code, not from this argument,
// which goes to its network base.
Metrics::Metrics(const std::string& productCode) : __impl(new __MetricsImpl(productCode)) {}

Metrics::~Metrics()
{
    delete __impl;
}

bool Metrics::getPublicKey()
{
    return __impl->getPublicKey();
}

bool Metrics::startSession(int major, int minor, int revision)
{
    return __impl->startSession(major, minor, revision);
}

bool Metrics::sessionStarted() const
{
    return __impl->sessionStarted();
}

bool Metrics::startSessionCompleted() const
{
    return __impl->startSessionCompleted();
}

bool Metrics::logEvent(const std::string& name, const orv::core::PrefData& data)
{
    return __impl->logEvent(name, data);
}

bool Metrics::logEvent(const std::string& name, const orv::core::PrefData& data,
                       std::function<void(bool accepted)> outcome)
{
    return __impl->logEvent(name, data, std::move(outcome));
}

bool Metrics::logEventBatch(const std::multimap<std::string, orv::core::PrefData*>& events)
{
    return __impl->logEventBatch(events);
}

bool Metrics::endSession()
{
    return __impl->endSession();
}

bool Metrics::endSessionInFlight() const
{
    return __impl->endSessionInFlight();
}

} // namespace common
} // namespace orv
