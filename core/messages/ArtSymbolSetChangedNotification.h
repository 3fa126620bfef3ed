// The payload of "AI Art Symbol Set Changed Notifier": which symbols of a document's symbol
// set were added, removed, renamed or changed, in the host's order.
#pragma once

#include "core/messages/Notification.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class Symbol;

class ArtSymbolSetChangedNotification : public Notification
{
public:
    // Change kinds as the host reports them.
    enum : int32_t
    {
        __AddedKind = 0,
        __RemovedKind = 1,
        __RenamedKind = 2,
        __ChangedKind = 3
    };

    // hostData: the host's notification data. The payload is valid only for type 80 with data,
    // also when it lists no symbol.
    ArtSymbolSetChangedNotification(NotifierType type, const void* hostData);
    ~ArtSymbolSetChangedNotification() override;

    // New handles on the symbols of each change, in the host's order; a symbol listed under
    // two kinds is in both answers. Empty for an invalid payload.
    std::vector<std::shared_ptr<Symbol>> addedSymbols() const;
    std::vector<std::shared_ptr<Symbol>> removedSymbols() const;
    std::vector<std::shared_ptr<Symbol>> renamedSymbols() const;
    std::vector<std::shared_ptr<Symbol>> changedSymbols() const;

    // The host symbol handles of every entry of one change kind, in the host's order; empty
    // when the kind and handle lists do not match. The public symbol accessors are built on it.
    std::vector<void*> __symbolHandles(int32_t kind) const;
};

} // namespace core
} // namespace orv
