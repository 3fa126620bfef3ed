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
        // conversion takes a reference of its own and hands out one of the object, which goes
        // back at once: only the entry's own reference is given back in the end.
        const AIEntryType kind = entries()->GetType(__entry);
        if (kind == kAIDictionaryEntryType && __orvplugin_sAIDictionary != nullptr)
        {
            AIDictionaryRef dictionary = nullptr;
            if (__handOver(__entry, [&] { return entries()->ToDict(__entry, &dictionary); }) &&
                dictionary != nullptr)
                __orvplugin_sAIDictionary->Release(dictionary);
        }
        else if (kind == kAIArrayEntryType && __orvplugin_sAIArray != nullptr)
        {
            AIArrayRef array = nullptr;
            if (__handOver(__entry, [&] { return entries()->ToArray(__entry, &array); }) &&
                array != nullptr)
                __orvplugin_sAIArray->Release(array);
        }
        else if (kind == kAIUIDReferenceEntryType && __orvplugin_sAIUIDREF != nullptr)
        {
            AIUIDREFRef ref = nullptr;
            if (__handOver(__entry, [&] { return entries()->ToUIDREF(__entry, &ref); }) &&
                ref != nullptr)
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
    AIBoolean value = false;
    if (entryType() != kAIBooleanEntryType ||
        !__handOver(__entry, [&] { return entries()->ToBoolean(__entry, &value); }))
        return false;
    return value != 0;
}

int64_t IllustratorEntry::asInt() const
{
    int32_t value = 0;
    if (entryType() != kAIIntegerEntryType ||
        !__handOver(__entry, [&] { return entries()->ToInteger(__entry, &value); }))
        return 0;
    return value;
}

double IllustratorEntry::asDouble() const
{
    AIReal value = 0.0;
    if (entryType() != kAIRealEntryType ||
        !__handOver(__entry, [&] { return entries()->ToReal(__entry, &value); }))
        return 0.0;
    return value;
}

std::string IllustratorEntry::asString() const
{
    const AIEntryType kind = entryType();
    if (kind == kAIStringEntryType)
    {
        const char* bytes = nullptr;
        if (!__handOver(__entry, [&] { return entries()->ToString(__entry, &bytes); }))
            return std::string();
        return bytes != nullptr ? std::string(bytes) : std::string();
    }
    if (kind == kAIUnicodeStringEntryType)
    {
        ai::UnicodeString text;
        if (!__handOver(__entry, [&] { return entries()->ToUnicodeString(__entry, text); }))
            return std::string();
        return uStringToStdString(text);
    }
    return std::string();
}

IllustratorDictionary* IllustratorEntry::asDict() const
{
    // The dictionary's reference is taken only when its suite is there to give it back.
    IllustratorDictionary::__acquireSuites();
    AIDictionaryRef dictionary = nullptr;
    if (entryType() != kAIDictionaryEntryType || __orvplugin_sAIDictionary == nullptr ||
        !__handOver(__entry, [&] { return entries()->ToDict(__entry, &dictionary); }))
        return nullptr;
    return IllustratorDictionary::__adopt(dictionary);
}

IllustratorArray* IllustratorEntry::asArray() const
{
    IllustratorDictionary::__acquireSuites();
    AIArrayRef array = nullptr;
    if (entryType() != kAIArrayEntryType || __orvplugin_sAIArray == nullptr ||
        !__handOver(__entry, [&] { return entries()->ToArray(__entry, &array); }))
        return nullptr;
    return IllustratorArray::__adopt(array);
}

UID* IllustratorEntry::asUID() const
{
    AIUIDREFRef ref = nullptr;
    if (entryType() != kAIUIDReferenceEntryType ||
        !__handOver(__entry, [&] { return entries()->ToUIDREF(__entry, &ref); }))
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
    AIUIDREFRef ref = nullptr;
    if (entryType() != kAIUIDReferenceEntryType ||
        !__handOver(__entry, [&] { return entries()->ToUIDREF(__entry, &ref); }))
        return nullptr;
    return __artOfRef(ref);
}

Art* IllustratorEntry::__artOfOwnedEntry(AIEntryRef owned)
{
    acquireEntrySuite();
    if (owned == nullptr || entries() == nullptr)
        return nullptr;
    AIUIDREFRef ref = nullptr;
    if (entries()->ToUIDREF(owned, &ref) != kNoErr)
    {
        // The host refuses a conversion of its own only for an entry of another kind, and
        // spends the reference then; one of an entry of its kind that fails did nothing at all,
        // and the reference is still ours. The kind is asked only on a failure: counting
        // references around every conversion, as __handOver does, would double the host calls
        // of a group's members, which are resolved thousands at a time.
        if (entries()->GetType(owned) == kAIUIDReferenceEntryType)
            entries()->Release(owned);
        return nullptr;
    }
    return __artOfRef(ref);
}

Art* IllustratorEntry::__artOfRef(AIUIDREFRef ref)
{
    if (ref == nullptr)
        return nullptr;
    Suite::AcquireIfMissing(kAIUIDREFSuite, kAIUIDREFSuiteVersion, __orvplugin_sAIUIDREF);
    Suite::AcquireIfMissing(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion, __orvplugin_sAIUIDUtils);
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
    // The count tells whether the failed call spent the reference (the host spends it on a
    // refusal of its own) or did nothing at all (and the reference is still ours).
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
