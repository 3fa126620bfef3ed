// The life of a public handle over a host-side object (Timer, Annotator): all handles on one
// host object share one counted record, kept under the host handle in a registry of the globals
// record (the protocol in Globals.cpp). The handle classes keep their own members and call these
// for the record's part; only their sources include this.
//
// Data has refCount, handle and impl (the host-side object, deleted with the record). Registry
// is the record's registry in Globals; Find and Unregister are the host-side dispatcher's lookup
// and removal of the object by name.
#pragma once

#include <string>

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/Dispatcher.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

template <typename Data, auto Registry, auto Find, auto Unregister> struct CountedRecord
{
    // Fills a fresh record with the host-side object; one the host refused (no handle) is
    // deleted and the record stays empty.
    template <typename Impl, typename Handle>
    static void adopt(Data* data, Impl* impl, Handle handle)
    {
        if (handle == nullptr)
        {
            delete impl;
            return;
        }
        data->handle = handle;
        data->impl = impl;
        (globals()->*Registry).insert(handle, data);
    }

    static void retain(Data* data)
    {
        if (data != nullptr)
            ++data->refCount;
    }

    // Whether the record never entered the registry (made without the plug-in, or refused by
    // the host): the only kind a handle may free once the globals record is gone.
    static bool unregistered(const Data* data)
    {
        return data != nullptr && data->handle == nullptr;
    }

    // Drops one handle's share; the last share unregisters and deletes the record.
    static void release(Data*& data)
    {
        if (data == nullptr)
            return;
        if (data->refCount-- <= 1)
        {
            if (data->handle != nullptr)
                (globals()->*Registry).erase(data->handle);
            delete data;
        }
        data = nullptr;
    }

    // Makes data share other's record; without the globals record or a record on either side
    // nothing changes.
    static void assign(Data*& data, Data* other)
    {
        if (data == other || globals() == nullptr || data == nullptr || other == nullptr)
            return;
        ++other->refCount;
        release(data);
        data = other;
    }

    // Handles are equal on the same host handle; destroyed or refused ones are all equal.
    static bool equal(const Data* a, const Data* b)
    {
        if (a == nullptr || b == nullptr)
            return a == nullptr && b == nullptr;
        if (a->impl == nullptr || b->impl == nullptr)
            return a->impl == nullptr && b->impl == nullptr;
        return a->handle == b->handle;
    }

    // Switches the host-side object off and deletes it; the record stays, empty, for the
    // other handles.
    static void destroy(Data* data)
    {
        Globals* record = globals();
        if (record == nullptr || data == nullptr || data->impl == nullptr)
            return;
        data->impl->deactivate();
        // The host-side dispatcher must not keep an object that is about to go.
        orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
        if (base != nullptr && base->dispatcher() != nullptr &&
            (base->dispatcher()->*Find)(data->impl->name()) == data->impl)
            (base->dispatcher()->*Unregister)(data->impl->name());
        (record->*Registry).erase(data->handle);
        delete data->impl;
        data->impl = nullptr;
        data->handle = nullptr;
    }

    static std::string name(const Data* data)
    {
        return data != nullptr && data->impl != nullptr ? data->impl->name() : std::string();
    }

    static bool active(const Data* data)
    {
        return data != nullptr && data->impl != nullptr && data->impl->active();
    }

    static void activate(Data* data)
    {
        if (data != nullptr && data->impl != nullptr)
            data->impl->activate();
    }

    static void deactivate(Data* data)
    {
        if (data != nullptr && data->impl != nullptr)
            data->impl->deactivate();
    }

    static Callback* callback(const Data* data)
    {
        if (data == nullptr || data->impl == nullptr)
            return nullptr;
        // The host-side object holds the clone of a public callback handed over at creation.
        return dynamic_cast<Callback*>(data->impl->callback());
    }

    static void setCallback(Data* data, const Callback& callback)
    {
        if (data != nullptr && data->impl != nullptr)
            data->impl->setCallback(callback.clone());
    }
};

} // namespace core
} // namespace orv
