// The life of a public handle over a host registration (Timer, Annotator): the shared record of
// SharedRecord.h, and what the registration handles add to it (switching the host-side object
// off, its name, activity and callback). Only their sources include this.
//
// Data has refCount, handle and impl (the host-side object, deleted with the record). Registry
// is the record's registry in Globals; Take is the host-side dispatcher's removal of the very
// object (its name, asked of the host, may not be readable).
#pragma once

#include <string>

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/Dispatcher.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

template <typename Data, auto Registry, auto Take>
struct CountedRecord : SharedRecord<Data, Registry>
{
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
        if (base != nullptr && base->dispatcher() != nullptr)
            (base->dispatcher()->*Take)(data->impl);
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
