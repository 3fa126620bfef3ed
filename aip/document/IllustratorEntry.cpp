#include "aip/document/IllustratorEntry.h"

#include "aip/document/Art.h"
#include "aip/document/IllustratorArray.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/UID.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

namespace
{

const AIEntrySuite* entries()
{
    return __orvplugin_sAIEntry;
}

void acquireEntrySuite()
{
    if (__orvplugin_sAIEntry == nullptr)
        Suite::Acquire(kAIEntrySuite, kAIEntrySuiteVersion, __orvplugin_sAIEntry);
}

// A factory's answer: the interned wrapper of the new host entry, with one count for the
// caller.
IllustratorEntry* made(AIEntryRef entry)
{
    return IllustratorEntry::__adopt(entry);
}

} // namespace

IllustratorEntry::IllustratorEntry(AIEntryRef entry) : Interned(0), __entry(entry)
{
    acquireEntrySuite();
    __register(__entry);
}

IllustratorEntry::~IllustratorEntry()
{
    if (__entry == nullptr)
        return;
    __unregister(__entry);
    IllustratorDictionary::__acquireSuites();
    if (entries() != nullptr)
    {
        // A stored dictionary or array is looked at once more before the entry goes. The
        // conversion consumes a reference of the entry and hands out one of the object, so
        // the entry gets one more first and the object's goes back at once: only the entry's
        // own reference is given back in the end.
        const AIEntryType kind = entries()->GetType(__entry);
        if (kind == kAIDictionaryEntryType && __orvplugin_sAIDictionary != nullptr &&
            __addHostRef())
        {
            AIDictionaryRef dictionary = nullptr;
            if (entries()->ToDict(__entry, &dictionary) == kNoErr && dictionary != nullptr)
                __orvplugin_sAIDictionary->Release(dictionary);
        }
        else if (kind == kAIArrayEntryType && __orvplugin_sAIArray != nullptr && __addHostRef())
        {
            AIArrayRef array = nullptr;
            if (entries()->ToArray(__entry, &array) == kNoErr && array != nullptr)
                __orvplugin_sAIArray->Release(array);
        }
        else if (kind == kAIUIDReferenceEntryType && __orvplugin_sAIUIDREF != nullptr &&
                 __addHostRef())
        {
            AIUIDREFRef ref = nullptr;
            if (entries()->ToUIDREF(__entry, &ref) == kNoErr && ref != nullptr)
                __orvplugin_sAIUIDREF->Release(ref);
        }
        entries()->Release(__entry);
    }
    __entry = nullptr;
}

AIEntryRef IllustratorEntry::entryRef() const
{
    return __entry;
}

AIEntryType IllustratorEntry::entryType() const
{
    if (__entry == nullptr || entries() == nullptr)
        return kAIUnknownEntryType;
    return entries()->GetType(__entry);
}

bool IllustratorEntry::__addHostRef() const
{
    return __entry != nullptr && entries() != nullptr && entries()->AddRef(__entry) > 0;
}

bool IllustratorEntry::asBool() const
{
    if (entryType() != kAIBooleanEntryType || !__addHostRef())
        return false;
    AIBoolean value = false;
    entries()->ToBoolean(__entry, &value);
    return value != 0;
}

int64_t IllustratorEntry::asInt() const
{
    if (entryType() != kAIIntegerEntryType || !__addHostRef())
        return 0;
    int32_t value = 0;
    entries()->ToInteger(__entry, &value);
    return value;
}

double IllustratorEntry::asDouble() const
{
    if (entryType() != kAIRealEntryType || !__addHostRef())
        return 0.0;
    AIReal value = 0.0;
    entries()->ToReal(__entry, &value);
    return value;
}

std::string IllustratorEntry::asString() const
{
    const AIEntryType kind = entryType();
    if (kind == kAIStringEntryType && __addHostRef())
    {
        const char* bytes = nullptr;
        entries()->ToString(__entry, &bytes);
        return bytes != nullptr ? std::string(bytes) : std::string();
    }
    if (kind == kAIUnicodeStringEntryType && __addHostRef())
    {
        ai::UnicodeString text;
        entries()->ToUnicodeString(__entry, text);
        return uStringToStdString(text);
    }
    return std::string();
}

IllustratorDictionary* IllustratorEntry::asDict() const
{
    // The dictionary's reference is taken only when its suite is there to give it back.
    IllustratorDictionary::__acquireSuites();
    if (entryType() != kAIDictionaryEntryType || __orvplugin_sAIDictionary == nullptr ||
        !__addHostRef())
        return nullptr;
    AIDictionaryRef dictionary = nullptr;
    if (entries()->ToDict(__entry, &dictionary) != kNoErr)
        return nullptr;
    return IllustratorDictionary::__adopt(dictionary);
}

IllustratorArray* IllustratorEntry::asArray() const
{
    IllustratorDictionary::__acquireSuites();
    if (entryType() != kAIArrayEntryType || __orvplugin_sAIArray == nullptr || !__addHostRef())
        return nullptr;
    AIArrayRef array = nullptr;
    if (entries()->ToArray(__entry, &array) != kNoErr)
        return nullptr;
    return IllustratorArray::__adopt(array);
}

UID* IllustratorEntry::asUID() const
{
    if (entryType() != kAIUIDReferenceEntryType || !__addHostRef())
        return nullptr;
    AIUIDREFRef ref = nullptr;
    if (entries()->ToUIDREF(__entry, &ref) != kNoErr)
        return nullptr;
    UID* uid = UID::acquire(ref);
    // The conversion handed out a reference of its own, which only served to find the
    // identifier.
    if (ref != nullptr && __orvplugin_sAIUIDREF != nullptr)
        __orvplugin_sAIUIDREF->Release(ref);
    return uid;
}

Art* IllustratorEntry::asArt() const
{
    if (entryType() != kAIUIDReferenceEntryType || !__addHostRef())
        return nullptr;
    return __artOfOwnedEntry(__entry);
}

Art* IllustratorEntry::__artOfOwnedEntry(AIEntryRef owned)
{
    acquireEntrySuite();
    if (owned == nullptr || entries() == nullptr)
        return nullptr;
    // The conversion refuses an entry of another kind, and spends the reference all the same.
    Suite::AcquireIfMissing(kAIUIDREFSuite, kAIUIDREFSuiteVersion, __orvplugin_sAIUIDREF);
    Suite::AcquireIfMissing(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion, __orvplugin_sAIUIDUtils);
    AIUIDREFRef ref = nullptr;
    if (entries()->ToUIDREF(owned, &ref) != kNoErr || ref == nullptr)
        return nullptr;
    // The reference the conversion hands out leads to the art itself: no identifier wrapper,
    // and no second reference, on the way (a group of layers resolves thousands at a time).
    AIArtHandle art = nullptr;
    const AIErr found = __orvplugin_sAIUIDUtils != nullptr
                            ? __orvplugin_sAIUIDUtils->GetReferencedArt(ref, &art)
                            : kBadParameterErr;
    if (__orvplugin_sAIUIDREF != nullptr)
        __orvplugin_sAIUIDREF->Release(ref);
    return found == kNoErr && art != nullptr ? new Art(art) : nullptr;
}

bool IllustratorEntry::__handOver(AIEntryRef entry, const std::function<AIErr()>& call)
{
    acquireEntrySuite();
    if (entry == nullptr || entries() == nullptr)
        return false;
    // The caller's reference and the one added: anything less means nothing was added.
    const int32_t withAdded = entries()->AddRef(entry);
    if (withAdded < 2)
        return false;
    if (call() == kNoErr)
        return true;
    const int32_t now = entries()->AddRef(entry);
    if (now > 0)
        entries()->Release(entry);
    if (now - 1 == withAdded)
        entries()->Release(entry);
    return false;
}

IllustratorEntry* IllustratorEntry::FromUID(const UID* uid)
{
    acquireEntrySuite();
    if (uid == nullptr || entries() == nullptr)
        return nullptr;
    AIUIDREFRef ref = uid->uidREFRef();
    if (ref == nullptr)
        return nullptr;
    IllustratorEntry* entry = made(entries()->FromUIDREF(ref));
    if (__orvplugin_sAIUIDREF != nullptr)
        __orvplugin_sAIUIDREF->Release(ref);
    return entry;
}

IllustratorEntry* IllustratorEntry::FromArt(const Art* art)
{
    UID* uid = art != nullptr ? art->uid() : nullptr;
    if (uid == nullptr)
        return nullptr;
    IllustratorEntry* entry = FromUID(uid);
    uid->release();
    return entry;
}

IllustratorEntry* IllustratorEntry::FromBool(bool value)
{
    acquireEntrySuite();
    if (entries() == nullptr)
        return nullptr;
    return made(entries()->FromBoolean(value ? 1 : 0));
}

IllustratorEntry* IllustratorEntry::FromInt(int64_t value)
{
    acquireEntrySuite();
    // The host keeps 32 bits; a wider value is refused rather than cut.
    if (entries() == nullptr || !IllustratorDictionary::__fitsInt32(value))
        return nullptr;
    return made(entries()->FromInteger(int32_t(value)));
}

IllustratorEntry* IllustratorEntry::FromDouble(double value)
{
    acquireEntrySuite();
    if (entries() == nullptr)
        return nullptr;
    return made(entries()->FromReal(IllustratorDictionary::__storableReal(value)));
}

IllustratorEntry* IllustratorEntry::FromString(const std::string& text)
{
    acquireEntrySuite();
    if (__orvplugin_sAIUnicodeString == nullptr)
        Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                       __orvplugin_sAIUnicodeString);
    if (entries() == nullptr)
        return nullptr;
    return made(entries()->FromUnicodeString(stdStringToUString(text)));
}

IllustratorEntry* IllustratorEntry::FromDict(const IllustratorDictionary* dictionary)
{
    acquireEntrySuite();
    if (dictionary == nullptr || dictionary->dictionaryRef() == nullptr || entries() == nullptr)
        return nullptr;
    return made(entries()->FromDict(dictionary->dictionaryRef()));
}

IllustratorEntry* IllustratorEntry::FromArray(const IllustratorArray* array)
{
    acquireEntrySuite();
    if (array == nullptr || array->arrayRef() == nullptr || entries() == nullptr)
        return nullptr;
    return made(entries()->FromArray(array->arrayRef()));
}

int32_t IllustratorEntry::__internalRefCount() const
{
    if (!__addHostRef())
        return 0;
    return entries()->Release(__entry);
}

} // namespace aip
} // namespace orv
