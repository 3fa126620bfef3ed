// The holder of one event request of the usage-metrics client: it owns the POST and frees
// itself (request first) 0.1 s after the request's callback has run, never inside it. Holders
// still alive when the metrics client goes (a request that never ended, or a deletion that
// the dispatcher dropped at shut-down) are freed then, and a scheduled deletion that comes
// after that finds nothing to do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace orv
{
namespace core
{
class InternetPOST;
}

namespace common
{

class __MetricsEvent
{
public:
    __MetricsEvent();
    virtual ~__MetricsEvent();

    // The request's callbacks: both schedule deleteSelf.
    void successCB();
    void failureCB();
    // Frees the request, then the holder.
    void deleteSelf();

    // Frees the holder with the serial number when it is still alive.
    static void __deleteOne(uint64_t serial);
    // Frees every holder still alive.
    static void __deleteAll();
    // How many holders are alive.
    static std::size_t __aliveCount();

    // Owned.
    orv::core::InternetPOST* request;
    // Told once, by the first of the request's callbacks: true on success (a 2xx reply).
    std::function<void(bool accepted)> outcome;

private:
    __MetricsEvent(const __MetricsEvent&) = delete;
    __MetricsEvent& operator=(const __MetricsEvent&) = delete;

    void __tell(bool accepted);
    void __scheduleDeletion();
    // The holders alive, by serial number: a scheduled deletion names its holder by number, so
    // that it never reaches a holder freed meanwhile (or another one at the same address).
    static std::map<uint64_t, __MetricsEvent*>& __live();

    const uint64_t __serial;
};

} // namespace common
} // namespace orv
