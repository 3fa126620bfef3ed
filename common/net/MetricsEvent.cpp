#include "common/net/MetricsEvent.h"

#include "core/dispatch/Dispatcher.h"
#include "core/net/InternetPOST.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"

namespace orv
{
namespace common
{

namespace
{

uint64_t nextSerial()
{
    static uint64_t serial = 0;
    return ++serial;
}

// Runs deleteSelf of the holder with the serial number, if it is still alive.
class DeleteHolder : public orv::core::Callback
{
public:
    explicit DeleteHolder(uint64_t serial) : __serial(serial) {}
    void execute() const override { __MetricsEvent::__deleteOne(__serial); }
    DeleteHolder* clone() const override { return new DeleteHolder(__serial); }

private:
    const uint64_t __serial;
};

} // namespace

__MetricsEvent::__MetricsEvent() : request(nullptr), __serial(nextSerial())
{
    __live()[__serial] = this;
}

__MetricsEvent::~__MetricsEvent()
{
    __live().erase(__serial);
}

std::map<uint64_t, __MetricsEvent*>& __MetricsEvent::__live()
{
    static std::map<uint64_t, __MetricsEvent*> live;
    return live;
}

void __MetricsEvent::successCB()
{
    __tell(true);
    __scheduleDeletion();
}

void __MetricsEvent::failureCB()
{
    __tell(false);
    __scheduleDeletion();
}

void __MetricsEvent::__tell(bool accepted)
{
    // Taken out first: the outcome may free what holds it, and is told once only.
    std::function<void(bool)> told = std::move(outcome);
    outcome = nullptr;
    if (told)
        told(accepted);
}

void __MetricsEvent::__scheduleDeletion()
{
    orv::core::Plugin* plugin = orv::core::Plugin::instance();
    if (plugin != nullptr && plugin->dispatcher() != nullptr)
        plugin->dispatcher()->scheduleCallback(DeleteHolder(__serial), 0.1);
}

void __MetricsEvent::deleteSelf()
{
    // Freeing the request first ends any run of it, so no callback reaches the holder later.
    delete request;
    request = nullptr;
    delete this;
}

void __MetricsEvent::__deleteOne(uint64_t serial)
{
    const auto found = __live().find(serial);
    if (found != __live().end())
        found->second->deleteSelf();
}

std::size_t __MetricsEvent::__aliveCount()
{
    return __live().size();
}

void __MetricsEvent::__deleteAll()
{
    while (!__live().empty())
        __live().begin()->second->deleteSelf();
}

} // namespace common
} // namespace orv
