// What every row handle (column, tree and tree-column rows) does with its shared container:
// the release of one handle's share, the sharing assignment and the comparison. A container
// holds the row's key, the count of handles and the data record (null for an empty row), and
// is entered in its kind's registry of the globals record while the row has a platform row.
//
// Without the plug-in's user interface (before start-up, after shut-down) releases and
// assignments do nothing, so containers still alive then are left in place.
#pragma once

#include "core/plugin/Globals.h"
#include "utils/Map.h"

#include <string>

namespace orv
{
namespace core
{

template <class Container> using __EntryRegistry = utils::Map<std::string, Container*> Globals::*;

// Gives up the handle's share; the last one erases the key and deletes the container (and
// with it the data record and the platform row). False, nothing done, without the framework.
template <class Container>
bool __releaseEntry(Container*& handle, __EntryRegistry<Container> registry)
{
    Globals* globals = core::globals();
    if (globals == nullptr || handle == nullptr)
        return false;
    Container* container = handle;
    handle = nullptr;
    if (container->count-- <= 1)
    {
        if (container->registered)
            (globals->*registry).eraseAt(container->registryEntry);
        delete container;
    }
    return true;
}

template <class Container>
void __assignEntry(Container*& mine, Container* theirs, __EntryRegistry<Container> registry)
{
    if (core::globals() == nullptr || mine == nullptr || theirs == nullptr || mine == theirs)
        return;
    ++theirs->count;
    __releaseEntry(mine, registry);
    mine = theirs;
}

// Equal when both are empty rows, or both share one container.
template <class Container> bool __sameEntry(const Container* a, const Container* b)
{
    if (a == nullptr || b == nullptr)
        return a == nullptr && b == nullptr;
    if (a->data == nullptr || b->data == nullptr)
        return a->data == nullptr && b->data == nullptr;
    return a->uuid == b->uuid;
}

} // namespace core
} // namespace orv
