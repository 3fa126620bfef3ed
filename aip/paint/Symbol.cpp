/*
 * Binds the Pattern base to the host's symbol suite. Each constructor makes sure the suite pointer
 * is acquired, and the overrides route deleting, validating and the definition art through that
 * suite instead of the pattern suite. The base's usable flag gates every call. New symbols come
 * from art through create or the art constructor, and newInstance places instances of a usable
 * symbol in the document.
 */
#include "aip/paint/Symbol.h"

#include "aip/document/Art.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

namespace
{

const AISymbolSuite* symbols()
{
    return __orvplugin_sAISymbol;
}

// Every constructor calls this before any method reads symbols(), which can still be null
// afterwards; each method checks for that.
void acquireSymbols()
{
    Suite::AcquireIfMissing(kAISymbolSuite, kAISymbolSuiteVersion, __orvplugin_sAISymbol);
}

} // namespace

// NoNewPattern keeps the base from making a pattern-suite pattern, so the object starts unusable
// and binds nothing.
Symbol::Symbol() : Pattern(NoNewPattern())
{
    acquireSymbols();
}

Symbol::Symbol(AIPatternHandle symbol) : Pattern(symbol)
{
    acquireSymbols();
}

Symbol::Symbol(const Art* art) : Pattern(NoNewPattern())
{
    acquireSymbols();
    // Without art or a suite the object stays unusable.
    if (art == nullptr || symbols() == nullptr)
        return;
    // Registered at the centre, the art itself left alone, listed.
    __usable =
        symbols()->NewSymbolPattern(&__pattern, art->artHandle(), 5, false, false) == kNoErr &&
        __pattern != nullptr;
}

Symbol::Symbol(const Symbol& other) : Pattern(other)
{
    acquireSymbols();
}

Symbol::~Symbol() = default;

Symbol* Symbol::create(const Art* art)
{
    return art != nullptr ? new Symbol(art) : nullptr;
}

Pattern* Symbol::clone() const
{
    return new Symbol(*this);
}

bool Symbol::dispose()
{
    // A failed delete leaves the flag set, so the object still counts as usable and may be
    // disposed again.
    if (!__usable || symbols() == nullptr || symbols()->DeleteSymbolPattern(__pattern) != kNoErr)
        return false;
    __usable = false;
    return true;
}

bool Symbol::valid() const
{
    if (!__usable || symbols() == nullptr)
        return false;
    // The host's answer replaces the flag; once it is false, every later call, valid included,
    // returns failure without asking the host.
    __usable = symbols()->ValidateSymbolPattern(__pattern) != 0;
    return __usable;
}

Art* Symbol::sourceArt() const
{
    AIArtHandle art = nullptr;
    if (!__usable || symbols() == nullptr ||
        symbols()->GetSymbolPatternArt(__pattern, &art) != kNoErr || art == nullptr)
        return nullptr;
    // The caller owns the new Art.
    return new Art(art);
}

void Symbol::setSourceArt(const Art* art)
{
    if (__usable && symbols() != nullptr && art != nullptr)
        symbols()->SetSymbolPatternArt(__pattern, art->artHandle(), false);
}

Art* Symbol::newInstance(const ArtboardPoint& point, AIPaintOrder order, const Art* prep) const
{
    if (!__usable || symbols() == nullptr)
        return nullptr;
    // The host gets the point divided by the document scale: with a scale of 2, a point at (200,
    // 100) is passed as (100, 50).
    const ArtboardPoint location = point / Art::documentScale();
    AIArtHandle made = nullptr;
    // Without prep art the host receives a null handle and places the instance by the order alone.
    if (symbols()->NewInstanceAtLocation(
            __pattern, location.toAIRealPoint(), static_cast<int16_t>(order),
            prep != nullptr ? prep->artHandle() : nullptr, &made) != kNoErr ||
        made == nullptr)
        return nullptr;
    return new Art(made);
}

} // namespace aip
} // namespace orv
