// A subscription of the plug-in to one host notification type, and the callback that runs
// when the host-side dispatcher receives that notification.
//
// A notifier without a callback is one of the framework's own subscriptions (application
// start and shut-down, document and current-layer tracking): destroying it leaves the host
// subscription active. A notifier with a callback is switched off when it is destroyed.
#pragma once

#include <string>

#include "platform/sdk/AITypes.h"
#include "utils/Callback.h"

namespace orv
{
namespace aip
{

class Notifier
{
public:
    // type is the host's notification name ("AI Document Changed Notifier"). Takes ownership
    // of the callback (null allowed).
    Notifier(const std::string& name, const std::string& type, orv::utils::Callback* callback);
    Notifier(const Notifier& other);
    Notifier& operator=(const Notifier& other);
    virtual ~Notifier();

    virtual AINotifierHandle notifierHandle() const;
    virtual void go();
    virtual std::string name() const;
    virtual std::string type() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual orv::utils::Callback* callback() const;
    virtual void setCallback(orv::utils::Callback* callback);

    // The name and type the subscription was made with, kept by the object: the host-side
    // dispatcher tells its registrations apart by these (and by the handle), whatever the host
    // answers when asked.
    const std::string& givenName() const { return __givenName; }
    const std::string& givenType() const { return __givenType; }

private:
    AINotifierHandle __handle;
    orv::utils::Callback* __callback;
    std::string __givenName;
    std::string __givenType;
};

} // namespace aip
} // namespace orv
