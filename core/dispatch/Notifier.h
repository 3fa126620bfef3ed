// The public handle that binds one host notification, named by NotifierType, to a callback.
// Creating a notifier subscribes nothing; it takes effect when it is registered with the
// dispatcher, which shares one host subscription among all notifiers of a type and runs the
// callback of each active one. A notifier has no host handle of its own: its shared, counted
// record is keyed by a random UUID in the notifier registry of the globals record.
#pragma once

#include <cstdint>
#include <string>

#include "core/messages/NotifierType.h"

namespace orv
{
namespace core
{

class Callback;

class __NotifierImpl
{
public:
    __NotifierImpl(NotifierType type, Callback* callback);
    virtual ~__NotifierImpl();

    NotifierType type;
    Callback* callback;
    bool active;
};

class __IntNotifierData
{
public:
    explicit __IntNotifierData(__NotifierImpl* impl);
    virtual ~__IntNotifierData();

    __NotifierImpl* impl;
};

class __IntNotifierContainer
{
public:
    __IntNotifierContainer();
    virtual ~__IntNotifierContainer();

    std::string identifier;
    int32_t refCount;
    __IntNotifierData* data;
};

class Notifier
{
public:
    Notifier();
    Notifier(NotifierType type, const Callback& callback);
    Notifier(const Notifier& other);
    virtual ~Notifier();

    virtual Notifier& operator=(const Notifier& other);
    virtual bool operator==(const Notifier& other) const;
    virtual bool operator!=(const Notifier& other) const;
    virtual bool isEmpty() const;
    virtual NotifierType type() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate() const;
    virtual void deactivate() const;
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

private:
    __NotifierImpl* __impl() const;
    void __release();

    __IntNotifierContainer* __container;
};

} // namespace core
} // namespace orv
