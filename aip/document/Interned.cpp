/*
 * Implements the host side of Interned for four wrapper kinds. Each kind's map in the globals
 * record is picked by an overload on the reference type, and addHostRef and releaseHostRef take or
 * give back one host reference through that kind's suite. acquire finds the interned wrapper or
 * makes one that holds a reference of its own. __adopt does the same for a reference the host has
 * just handed over, and gives it back when it is not needed.
 */
#include "aip/document/Interned.h"

#include "aip/document/IllustratorArray.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/IllustratorEntry.h"
#include "aip/document/UID.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

namespace
{

// Per kind: its map, and one more host reference for a new wrapper (after the suites a new
// wrapper of the kind needs) or one given back.

utils::HandleRegistry<AIDictionaryRef, IllustratorDictionary*>& mapOf(Globals& globals,
                                                                      AIDictionaryRef)
{
    return globals.refMaps.dictionaries;
}

utils::HandleRegistry<AIArrayRef, IllustratorArray*>& mapOf(Globals& globals, AIArrayRef)
{
    return globals.refMaps.arrays;
}

utils::HandleRegistry<AIEntryRef, IllustratorEntry*>& mapOf(Globals& globals, AIEntryRef)
{
    return globals.refMaps.entries;
}

utils::HandleRegistry<_AIUID*, UID*>& mapOf(Globals& globals, AIUIDRef)
{
    return globals.refMaps.uids;
}

// True only when the suite is there and AddRef answers a positive count. The UID suites are not
// acquired here: UID's constructor and the DocumentScope of each UID acquire take them.
bool addHostRef(AIUIDRef ref)
{
    return __orvplugin_sAIUID != nullptr && __orvplugin_sAIUID->AddRef(ref) > 0;
}

void releaseHostRef(AIUIDRef ref)
{
    if (__orvplugin_sAIUID != nullptr)
        __orvplugin_sAIUID->Release(ref);
}

bool addHostRef(AIDictionaryRef ref)
{
    // A new dictionary or array wrapper needs the suites IllustratorDictionary acquires, so they
    // are taken before the reference is.
    IllustratorDictionary::__acquireSuites();
    return __orvplugin_sAIDictionary != nullptr && __orvplugin_sAIDictionary->AddRef(ref) > 0;
}

bool addHostRef(AIArrayRef ref)
{
    IllustratorDictionary::__acquireSuites();
    return __orvplugin_sAIArray != nullptr && __orvplugin_sAIArray->AddRef(ref) > 0;
}

bool addHostRef(AIEntryRef ref)
{
    // An entry wrapper needs the entry suite only.
    if (__orvplugin_sAIEntry == nullptr)
        Suite::Acquire(kAIEntrySuite, kAIEntrySuiteVersion, __orvplugin_sAIEntry);
    return __orvplugin_sAIEntry != nullptr && __orvplugin_sAIEntry->AddRef(ref) > 0;
}

void releaseHostRef(AIDictionaryRef ref)
{
    if (__orvplugin_sAIDictionary != nullptr)
        __orvplugin_sAIDictionary->Release(ref);
}

void releaseHostRef(AIArrayRef ref)
{
    if (__orvplugin_sAIArray != nullptr)
        __orvplugin_sAIArray->Release(ref);
}

void releaseHostRef(AIEntryRef ref)
{
    if (__orvplugin_sAIEntry != nullptr)
        __orvplugin_sAIEntry->Release(ref);
}

} // namespace

// A wrapper already in the map only gets its count raised. Otherwise the host reference is taken
// first, so a failed AddRef leaves no wrapper behind. The new wrapper enters the map from its own
// constructor; its count rises by one from the value it gave Interned (UID gives 0, so it answers
// with 1).
template <typename Wrapper, typename Ref> Wrapper* Interned<Wrapper, Ref>::acquire(Ref ref)
{
    Globals* globals = liveGlobals();
    if (ref == nullptr || globals == nullptr)
        return nullptr;
    Wrapper* wrapper = nullptr;
    if (mapOf(*globals, ref).find(ref, wrapper) && wrapper != nullptr)
        return acquire(wrapper);
    if (!addHostRef(ref))
        return nullptr;
    wrapper = new Wrapper(ref);
    wrapper->acquire();
    return wrapper;
}

// Takes no host reference. The caller's fresh one is either adopted by a new wrapper or given
// back, so the wrapper still holds exactly one. Without the globals record, wrapper stays null and
// null is answered after the release.
template <typename Wrapper, typename Ref> Wrapper* Interned<Wrapper, Ref>::__adopt(Ref fresh)
{
    if (fresh == nullptr)
        return nullptr;
    Globals* globals = liveGlobals();
    Wrapper* wrapper = nullptr;
    if (globals == nullptr || (mapOf(*globals, fresh).find(fresh, wrapper) && wrapper != nullptr))
    {
        // Either nothing can keep the reference, or the wrapper holds its own already.
        releaseHostRef(fresh);
        return acquire(wrapper);
    }
    wrapper = new Wrapper(fresh);
    wrapper->acquire();
    return wrapper;
}

template <typename Wrapper, typename Ref> void Interned<Wrapper, Ref>::__register(Ref ref)
{
    Globals* globals = liveGlobals();
    if (globals != nullptr && ref != nullptr)
        mapOf(*globals, ref).insert(ref, static_cast<Wrapper*>(this));
}

template <typename Wrapper, typename Ref> void Interned<Wrapper, Ref>::__unregister(Ref ref)
{
    Globals* globals = liveGlobals();
    if (globals == nullptr || ref == nullptr)
        return;
    Wrapper* registered = nullptr;
    if (mapOf(*globals, ref).find(ref, registered) && registered == this)
        mapOf(*globals, ref).erase(ref);
}

// The members are defined only here, so these four pairs are the only ones that link. A new kind
// needs a line here and its own mapOf, addHostRef and releaseHostRef overloads.
template class Interned<IllustratorDictionary, AIDictionaryRef>;
template class Interned<IllustratorArray, AIArrayRef>;
template class Interned<IllustratorEntry, AIEntryRef>;
template class Interned<UID, AIUIDRef>;

} // namespace aip
} // namespace orv
