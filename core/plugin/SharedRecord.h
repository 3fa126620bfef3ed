// The life of a public handle's shared record (the protocol in Globals.cpp): all handles on
// one host object share one counted record, kept under its key (the host handle, or an
// artboard's index) in a registry of the globals record. The handle classes keep their own
// members and call these for the record's part; only their sources include this.
//
// Data has refCount, handle (the key; null, or kNoArtboardIndex for artboards, while the
// record is bound to nothing) and impl (the host-side object, deleted with the record).
// Registry is the record's registry in Globals.
#pragma once

#include <cstdint>

#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

// The key of an artboard record that names no artboard.
constexpr int32_t kNoArtboardIndex = -2;

namespace record
{
inline bool bound(const void* handle)
{
    return handle != nullptr;
}
inline bool bound(int32_t index)
{
    return index != kNoArtboardIndex;
}
} // namespace record

template <typename Data, auto Registry> struct SharedRecord
{
    using Key = decltype(Data::handle);

    // Each operation has a form that takes the globals record its caller already holds: a
    // layer group makes and drops handles by the thousand, and looking the record up again in
    // every step costs more than the registry itself.

    // The registered record of the key; null without one or without the globals record.
    static Data* registered(Key key) { return registered(globals(), key); }
    static Data* registered(Globals* g, Key key)
    {
        Data* found = nullptr;
        if (g == nullptr || !record::bound(key) || !(g->*Registry).find(key, found))
            return nullptr;
        return found;
    }

    // Fills a fresh record with the host-side object and registers it under the key; an
    // object for no key is deleted and the record stays empty.
    template <typename Impl> static void adopt(Data* data, Impl* impl, Key key)
    {
        adopt(globals(), data, impl, key);
    }
    template <typename Impl> static void adopt(Globals* g, Data* data, Impl* impl, Key key)
    {
        if (!record::bound(key))
        {
            delete impl;
            return;
        }
        data->handle = key;
        data->impl = impl;
        (g->*Registry).insert(key, data);
    }

    // Makes the fresh record data share the registered record of the key instead; false (and
    // nothing changed) when none is registered.
    static bool join(Data*& data, Key key) { return join(globals(), data, key); }
    static bool join(Globals* g, Data*& data, Key key)
    {
        Data* found = registered(g, key);
        if (found == nullptr)
            return false;
        delete data;
        data = found;
        ++found->refCount;
        return true;
    }

    // The fresh record data takes over the caller's host-side object, or joins the record
    // already registered under the object's key: the caller's object is then deleted and its
    // pointer cleared, unless it is that record's own object.
    template <typename Impl> static void bindOrJoin(Data*& data, Impl*& impl, Key key)
    {
        bindOrJoin(globals(), data, impl, key);
    }
    template <typename Impl> static void bindOrJoin(Globals* g, Data*& data, Impl*& impl, Key key)
    {
        Data* found = registered(g, key);
        if (found == nullptr)
        {
            adopt(g, data, impl, key);
            return;
        }
        if (found->impl != impl)
        {
            delete impl;
            impl = nullptr;
        }
        delete data;
        data = found;
        ++found->refCount;
    }

    // Handles are equal on the same host object; empty ones (destroyed, refused, bound to
    // nothing) are all equal.
    static bool equal(const Data* a, const Data* b)
    {
        if (a == nullptr || b == nullptr)
            return a == nullptr && b == nullptr;
        if (a->impl == nullptr || b->impl == nullptr)
            return a->impl == nullptr && b->impl == nullptr;
        return a->handle == b->handle;
    }

    static void retain(Data* data)
    {
        if (data != nullptr)
            ++data->refCount;
    }

    // Whether the record never entered the registry (made without the plug-in, or bound to
    // nothing): the only kind a handle may free once the globals record is gone.
    static bool unregistered(const Data* data)
    {
        return data != nullptr && !record::bound(data->handle);
    }

    // Drops one handle's share; the last share unregisters and deletes the record.
    static void release(Data*& data) { release(globals(), data); }
    // g is the globals record, needed only when a registered record goes.
    static void release(Globals* g, Data*& data)
    {
        if (data == nullptr)
            return;
        if (data->refCount-- <= 1)
        {
            if (record::bound(data->handle))
                (g->*Registry).erase(data->handle);
            delete data;
        }
        data = nullptr;
    }

    // What a handle's destructor does: release while the globals record exists (or for a
    // record that was never registered); otherwise leave the record alone.
    static void drop(Data*& data)
    {
        Globals* g = globals();
        if (g != nullptr || unregistered(data))
            release(g, data);
        data = nullptr;
    }

    // Makes data share other's record; without the globals record or a record on either side
    // nothing changes.
    static void assign(Data*& data, Data* other)
    {
        if (data == other || data == nullptr || other == nullptr)
            return;
        Globals* g = globals();
        if (g == nullptr)
            return;
        ++other->refCount;
        release(g, data);
        data = other;
    }
};

} // namespace core
} // namespace orv
