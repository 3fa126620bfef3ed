/*
 * Records the host's symbol-set changes in the constructor as two parallel lists, each change kind
 * beside its symbol handle. Each public accessor filters those lists by one kind through
 * __symbolHandles and wraps every matching handle in a fresh Symbol. Each call therefore builds
 * new objects, and nothing is cached.
 */
#include "core/messages/ArtSymbolSetChangedNotification.h"

#include "aip/paint/Symbol.h"
#include "core/messages/NotificationData.h"
#include "core/paint/Symbol.h"
#include "platform/sdk/AINotifierData.h"

namespace orv
{
namespace core
{

ArtSymbolSetChangedNotification::ArtSymbolSetChangedNotification(NotifierType type,
                                                                 const void* hostData)
    : Notification(new __IntSymChgNotifData(type))
{
    if (type != ArtSymbolSetChangedNotifierType || !hostData)
        return;
    __IntSymChgNotifData* data = static_cast<__IntSymChgNotifData*>(__data);
    const AIArtSymbolSetChangedNotifierData* host =
        static_cast<const AIArtSymbolSetChangedNotifierData*>(hostData);
    // A count without its arrays would be read through null: such data lists nothing.
    if (host->count > 0 && host->symbols && host->changes)
    {
        // Both lists grow together, which keeps their sizes equal for __symbolHandles.
        for (uint64_t i = 0; i < host->count; ++i)
        {
            data->kinds.push_back(host->changes[i]);
            data->symbols.push_back(host->symbols[i]);
        }
    }
    // The payload is valid even when the host listed no symbols; the accessors then return empty
    // vectors.
    data->valid = true;
}

ArtSymbolSetChangedNotification::~ArtSymbolSetChangedNotification() {}

// With kinds 0, 3, 0 beside handles a, b, c, kind 0 gives a and c in that order, and kind 2 gives
// nothing.
std::vector<void*> ArtSymbolSetChangedNotification::__symbolHandles(int32_t kind) const
{
    std::vector<void*> handles;
    if (!__data)
        return handles;
    const __IntSymChgNotifData* data = static_cast<const __IntSymChgNotifData*>(__data);
    // Mismatched or empty lists give an empty answer rather than pairing handles with the wrong
    // kinds.
    if (data->kinds.size() != data->symbols.size() || data->kinds.empty())
        return handles;
    for (size_t i = 0; i < data->kinds.size(); ++i)
        if (data->kinds[i] == kind)
            handles.push_back(data->symbols[i]);
    return handles;
}

namespace
{

// Gives one shared Symbol per handle, in order. An empty handle list gives an empty result.
std::vector<std::shared_ptr<Symbol>> symbolsOf(const std::vector<void*>& handles)
{
    std::vector<std::shared_ptr<Symbol>> symbols;
    for (void* handle : handles)
    {
        orv::aip::Symbol* symbol = new orv::aip::Symbol(static_cast<AIPatternHandle>(handle));
        std::shared_ptr<Symbol> made(new Symbol(__accessCtor(symbol)));
        if (made->isEmpty())
            delete symbol; // no plug-in object: the handle could not take it
        symbols.push_back(made);
    }
    return symbols;
}

} // namespace

std::vector<std::shared_ptr<Symbol>> ArtSymbolSetChangedNotification::addedSymbols() const
{
    return symbolsOf(__symbolHandles(__AddedKind));
}

std::vector<std::shared_ptr<Symbol>> ArtSymbolSetChangedNotification::removedSymbols() const
{
    return symbolsOf(__symbolHandles(__RemovedKind));
}

std::vector<std::shared_ptr<Symbol>> ArtSymbolSetChangedNotification::renamedSymbols() const
{
    return symbolsOf(__symbolHandles(__RenamedKind));
}

std::vector<std::shared_ptr<Symbol>> ArtSymbolSetChangedNotification::changedSymbols() const
{
    return symbolsOf(__symbolHandles(__ChangedKind));
}

} // namespace core
} // namespace orv
