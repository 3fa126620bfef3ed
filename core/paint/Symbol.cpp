/*
 * Implements the symbol handle on the pattern record shared through the pattern registry, keyed by
 * the host symbol's pattern handle. The private constructor decides which host-side object a
 * registered record keeps. create() makes a host symbol from art and passes it through that
 * constructor. Symbol operations run only when __symbolImpl() finds a symbol object, and any host
 * art they return comes back wrapped as public Art.
 */
#include "core/paint/Symbol.h"

#include "aip/document/Art.h"
#include "aip/paint/Symbol.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/bridge/Converters.h"
#include "core/document/Art.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

using HostSymbol = orv::aip::Symbol;
using PatternRecord = SharedRecord<__IntPatternData, &Globals::patternRegistry>;

namespace
{
std::unique_ptr<Art> wrap(orv::aip::Art* art)
{
    // A null host art gives a null handle, not an empty Art.
    if (art == nullptr)
        return nullptr;
    return std::unique_ptr<Art>(new Art(__accessCtor(art)));
}
} // namespace

Symbol __accessCtor(aip::Symbol*& symbol)
{
    return Symbol(symbol);
}

Symbol::Symbol() : Pattern() {}

Symbol::Symbol(const Symbol& other) : Pattern(other) {}

Symbol::Symbol(HostSymbol*& symbol) : Pattern()
{
    orv::aip::Suite::AcquireIfMissing(kAISymbolSuite, kAISymbolSuiteVersion, __orvplugin_sAISymbol);
    // Without globals, a symbol or a pattern handle, the handle stays empty and the caller keeps
    // the symbol.
    if (globals() == nullptr || symbol == nullptr || symbol->patternHandle() == nullptr)
        return;
    void* key = symbol->patternHandle();
    __IntPatternData* found = PatternRecord::registered(key);
    if (found == nullptr)
    {
        // First handle on the key: adopt completes the prepared record with the symbol under the
        // key.
        PatternRecord::adopt(__data, symbol, key);
        return;
    }
    if (found->impl != symbol)
    {
        if (dynamic_cast<HostSymbol*>(found->impl) == nullptr)
        {
            // A pattern handle made the record first: the record takes the symbol object, so
            // that symbol handles on it work as well as pattern handles do.
            delete found->impl;
            found->impl = symbol;
        }
        else
        {
            // A symbol object is already registered: the duplicate is deleted and the caller's
            // pointer is nulled through the reference.
            delete symbol;
            symbol = nullptr;
        }
    }
    // Every path that found a record drops the prepared one and shares the registered one.
    delete __data;
    __data = found;
    ++found->refCount;
}

Symbol::~Symbol() = default;

std::unique_ptr<Symbol> Symbol::create(const Art& art)
{
    const orv::aip::Art* impl = __accessImpl(art);
    if (art.isEmpty() || impl == nullptr)
        return std::unique_ptr<Symbol>(new Symbol());
    HostSymbol* made = HostSymbol::create(impl);
    if (made == nullptr || made->patternHandle() == nullptr)
    {
        delete made;
        return std::unique_ptr<Symbol>(new Symbol());
    }
    std::unique_ptr<Symbol> handle(new Symbol(made));
    // made is null if the constructor deleted it, which makes this delete a no-op. If the record
    // did not take it (as with no globals), it is deleted here.
    if (handle->__data->impl != made)
        delete made;
    return handle;
}

HostSymbol* Symbol::__symbolImpl() const
{
    return dynamic_cast<HostSymbol*>(_impl());
}

bool Symbol::dispose()
{
    if (__symbolImpl() == nullptr || !__symbolImpl()->dispose())
        return false;
    // As for patterns: the record leaves the registry with its gone symbol.
    Globals* g = globals();
    // No later lookup finds this record; it stays for the handles still holding it.
    if (g != nullptr && record::bound(__data->handle))
    {
        g->patternRegistry.erase(__data->handle);
        __data->handle = nullptr;
    }
    return true;
}

bool Symbol::valid() const
{
    return __symbolImpl() != nullptr && __symbolImpl()->valid();
}

std::unique_ptr<Art> Symbol::sourceArt() const
{
    return __symbolImpl() != nullptr ? wrap(__symbolImpl()->sourceArt()) : nullptr;
}

void Symbol::setSourceArt(const Art& art)
{
    if (__symbolImpl() != nullptr)
        __symbolImpl()->setSourceArt(__accessImpl(art));
}

bool Symbol::isBeingEdited() const
{
    return __symbolImpl() != nullptr && __orvplugin_sAISymbol != nullptr &&
           __orvplugin_sAISymbol->SymbolIsBeingEdited(__symbolImpl()->patternHandle()) != 0;
}

bool Symbol::setBeingEdited(const Art* art)
{
    if (__symbolImpl() == nullptr || __orvplugin_sAISymbol == nullptr)
        return false;
    // A null art passes a null handle; the result is true only on kNoErr.
    return __orvplugin_sAISymbol->EnterSymbolEditMode(__symbolImpl()->patternHandle(),
                                                      art != nullptr ? art->aiArtHandle()
                                                                     : nullptr) == kNoErr;
}

Symbol& Symbol::operator=(const Symbol& other)
{
    Pattern::operator=(other);
    return *this;
}

bool Symbol::operator==(const Symbol& other) const
{
    // Records absent on both sides, or objects absent on both, compare equal; absence on one side
    // only does not.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->impl == nullptr || other.__data->impl == nullptr)
        return __data->impl == nullptr && other.__data->impl == nullptr;
    if (__data == other.__data)
        return __symbolImpl() != nullptr;
    // A record holding a plain pattern equals only a record without a host-side object.
    if (__symbolImpl() == nullptr)
        return false;
    // Different records compare this object's pattern handle with the other record's key.
    return __data->impl->patternHandle() == other.__data->handle;
}

bool Symbol::operator!=(const Symbol& other) const
{
    return !(*this == other);
}

std::unique_ptr<Art> Symbol::newInstance(const ArtboardPoint& point, PaintOrder order,
                                         const Art* prep) const
{
    if (__symbolImpl() == nullptr)
        return nullptr;
    const orv::aip::ArtboardPoint* location = __accessImpl(point);
    // A null prep passes null, and a null host result gives null through wrap.
    return wrap(__symbolImpl()->newInstance(*location, __pubPaintOrderToIntPaintOrder(order),
                                            prep != nullptr ? __accessImpl(*prep) : nullptr));
}

} // namespace core
} // namespace orv
