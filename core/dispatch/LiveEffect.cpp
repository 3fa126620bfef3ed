/*
 * Implements the effect and parameter wrappers as lookups on host suites. A LiveEffect holds only
 * a raw host handle, copied between records without any count. Each host query first checks for an
 * empty handle and a missing suite, and falls back to a neutral answer (empty string, false, zero,
 * no preference) on any host error. Parameters holds one counted reference to a host dictionary:
 * copies acquire their own and the record releases it. Typed reads go through entryOfKind, which
 * checks the entry's kind. Record-valued entries are converted by the entry suite into public
 * styles or scaled matrices.
 */
#include "core/dispatch/LiveEffect.h"

#include "aip/document/Art.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/IllustratorEntry.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/values/TransformMatrix.h"
#include "core/bridge/PathStyleConverters.h"
#include "core/paint/PathStyle.h"

#include <cstring>

namespace orv
{
namespace core
{

namespace
{

// Fills the shared suite pointer only when it is not yet held. Only the constructors that take a
// host handle call this, so on an empty or copied handle effects() may still be null; each query
// checks for that.
void acquireSuite()
{
    orv::aip::Suite::AcquireIfMissing(kAILiveEffectSuite, kAILiveEffectSuiteVersion,
                                      __orvplugin_sAILiveEffect);
}

const AILiveEffectSuite* effects()
{
    return __orvplugin_sAILiveEffect;
}

// The host's earliest versions are numbers from 3 to 23; anything else reads as 9.
constexpr int16_t kUnknownVersion = 9;
// Bounds are inclusive: 3 and 23 pass, 2 and 24 fail.
bool knownVersion(int16_t version)
{
    return version >= 3 && version <= 23;
}

} // namespace

// ---- LiveEffect

LiveEffect::LiveEffect() : __data(new __IntLiveEffectData) {}

LiveEffect::LiveEffect(AILiveEffectHandle effect) : __data(new __IntLiveEffectData)
{
    // The suite is acquired before the handle is stored, so later queries can reach it.
    acquireSuite();
    __data->effect = effect;
}

LiveEffect::LiveEffect(const LiveEffect& other) : __data(new __IntLiveEffectData)
{
    // Copies only the raw handle into a fresh record. No count is taken, so the two objects are
    // independent records naming the same host effect.
    __data->effect = other.__data != nullptr ? other.__data->effect : nullptr;
}

LiveEffect::~LiveEffect()
{
    delete __data;
    __data = nullptr;
}

LiveEffect& LiveEffect::operator=(const LiveEffect& other)
{
    // Only the handle is assigned; each object keeps its own record.
    if (this != &other && __data != nullptr)
        __data->effect = other.__data != nullptr ? other.__data->effect : nullptr;
    return *this;
}

bool LiveEffect::isEmpty() const
{
    return __data == nullptr || __data->effect == nullptr;
}

AILiveEffectHandle LiveEffect::aiLiveEffectHandle() const
{
    return __data != nullptr ? __data->effect : nullptr;
}

bool LiveEffect::operator==(const LiveEffect& other) const
{
    // Two objects without records are equal, and one with a record never equals one without.
    // Otherwise the host handles are compared, so two empty handles with records are equal as
    // well.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    return __data->effect == other.__data->effect;
}

bool LiveEffect::operator!=(const LiveEffect& other) const
{
    return !(*this == other);
}

std::string LiveEffect::name() const
{
    const char* text = nullptr;
    // The order matters: effects() is tested before it is dereferenced, and a null text from a
    // successful call still yields an empty string.
    if (isEmpty() || effects() == nullptr ||
        effects()->GetLiveEffectName(aiLiveEffectHandle(), &text) != kNoErr || text == nullptr)
        return std::string();
    return std::string(text);
}

std::string LiveEffect::title() const
{
    const char* text = nullptr;
    if (isEmpty() || effects() == nullptr ||
        effects()->GetLiveEffectTitle(aiLiveEffectHandle(), &text) != kNoErr || text == nullptr)
        return std::string();
    return std::string(text);
}

bool LiveEffect::version(int& major, int& minor) const
{
    // The host answers into locals, so the caller's outputs stay untouched on failure.
    int32_t hostMajor = 0, hostMinor = 0;
    if (isEmpty() || effects() == nullptr ||
        effects()->GetLiveEffectVersion(aiLiveEffectHandle(), &hostMajor, &hostMinor) != kNoErr)
        return false;
    major = hostMajor;
    minor = hostMinor;
    return true;
}

LiveEffect::PreferredInputArtType LiveEffect::__intInputArtToPubInputArt(int32_t host)
{
    const uint32_t bits = static_cast<uint32_t>(host);
    // Worked case: host 0x141 has bits 0, 6 and 8. Bit 0 stays (1), bit 6 moves to bit 3 (8), and
    // bit 8 moves to bit 4 (16). The result is 25, which is GroupInputArt | PlacedInputArt |
    // RasterInputArt.
    const uint32_t out = (bits & 0x7u) | ((bits >> 6 & 0x1u) << 3) | ((bits >> 8 & 0x7Fu) << 4);
    return static_cast<PreferredInputArtType>(out);
}

LiveEffect::PreferredInputArtType LiveEffect::inputArtPreference() const
{
    int32_t host = 0;
    if (isEmpty() || effects() == nullptr ||
        effects()->GetInputPreference(aiLiveEffectHandle(), &host) != kNoErr)
        return NoPreferredInputArt;
    return __intInputArtToPubInputArt(host);
}

int32_t LiveEffect::styleFlags() const
{
    int32_t flags = 0;
    if (isEmpty() || effects() == nullptr ||
        effects()->GetStyleFilterFlags(aiLiveEffectHandle(), &flags) != kNoErr)
        return 0;
    return flags;
}

bool LiveEffect::mergeIntoSelection(MergeAction action) const
{
    if (isEmpty() || effects() == nullptr)
        return false;
    // ReplaceFill maps to 1, ReplaceStroke to 2, and any other value, Append included, to 0.
    const int32_t host = action == ReplaceFillMergeAction     ? 1
                         : action == ReplaceStrokeMergeAction ? 2
                                                              : 0;
    return effects()->MergeLiveEffectIntoSelection(aiLiveEffectHandle(), host) == kNoErr;
}

bool LiveEffect::getEarliestAppVersion(int16_t& first, int16_t& second) const
{
    // Both outputs are set before the call, so they are defined even on failure. Worked case: a
    // host answer of 5 and 30 gives 5 and 9, and returns true.
    first = kUnknownVersion;
    second = kUnknownVersion;
    int16_t hostFirst = 0, hostSecond = 0;
    if (isEmpty() || effects() == nullptr ||
        effects()->GetEarliestAppVersion(aiLiveEffectHandle(), &hostFirst, &hostSecond) != kNoErr)
        return false;
    first = knownVersion(hostFirst) ? hostFirst : kUnknownVersion;
    second = knownVersion(hostSecond) ? hostSecond : kUnknownVersion;
    return true;
}

void LiveEffect::setEarliestAppVersion(int16_t first, int16_t second)
{
    // An out-of-range pair returns without touching the host; for example, 3 with 24 changes
    // nothing.
    if (isEmpty() || effects() == nullptr || !knownVersion(first) || !knownVersion(second))
        return;
    effects()->SetEarliestAppVersion(aiLiveEffectHandle(), first, second);
}

AILiveEffectHandle LiveEffect::__impl() const
{
    return aiLiveEffectHandle();
}

LiveEffect::PreferredInputArtType operator|(LiveEffect::PreferredInputArtType a,
                                            LiveEffect::PreferredInputArtType b)
{
    // Goes through int32_t because the enum has no | of its own. The result may carry bits with no
    // named value, such as bits 5 to 10 from __intInputArtToPubInputArt.
    return static_cast<LiveEffect::PreferredInputArtType>(static_cast<int32_t>(a) |
                                                          static_cast<int32_t>(b));
}

LiveEffect::PreferredInputArtType& operator|=(LiveEffect::PreferredInputArtType& a,
                                              LiveEffect::PreferredInputArtType b)
{
    a = a | b;
    return a;
}

AILiveEffectHandle __accessImpl(const LiveEffect& effect)
{
    return effect.__impl();
}

// ---- LiveEffect::Parameters

__IntLiveEffectParamsData::~__IntLiveEffectParamsData()
{
    // Gives back the count that acquire took when the handle was made or assigned.
    if (dictionary != nullptr)
        dictionary->release();
    dictionary = nullptr;
}

namespace
{

// The entry under the key when it has the kind, with one count for the caller; null otherwise.
orv::aip::IllustratorEntry* entryOfKind(const orv::aip::IllustratorDictionary* dictionary,
                                        const char* key, AIEntryType kind)
{
    if (dictionary == nullptr)
        return nullptr;
    orv::aip::IllustratorEntry* entry = dictionary->getEntry(key);
    // A missing entry yields null. An entry of the wrong kind is released before null is returned,
    // so the caller only ever holds a count on an entry that matches.
    if (entry != nullptr && entry->entryType() != kind)
    {
        entry->release();
        return nullptr;
    }
    return entry;
}

// A record-valued entry converted by the entry suite; the conversion consumes a reference of
// the entry, so one is added for it first.
template <class Record>
bool readRecord(const orv::aip::IllustratorDictionary* dictionary, const char* key,
                AIEntryType kind, AIErr (*AIEntrySuite::*convert)(AIEntryRef, Record*),
                Record& out)
{
    orv::aip::IllustratorEntry* entry = entryOfKind(dictionary, key, kind);
    if (entry == nullptr)
        return false;
    bool read = false;
    // A converter the entry suite does not provide reads as a missing value, not as a call through
    // null.
    if (__orvplugin_sAIEntry != nullptr && __orvplugin_sAIEntry->*convert != nullptr)
    {
        __orvplugin_sAIEntry->AddRef(entry->entryRef());
        Record record;
        // The record is zeroed so that fields the conversion leaves unset read as zero. out is
        // assigned only on success, so a failed read keeps the caller's value.
        std::memset(&record, 0, sizeof(record));
        read = (__orvplugin_sAIEntry->*convert)(entry->entryRef(), &record) == kNoErr;
        if (read)
            out = record;
    }
    // Releases the count from entryOfKind on every path past the null check, whether or not the
    // conversion ran.
    entry->release();
    return read;
}

bool fillOf(const orv::aip::IllustratorDictionary* dictionary, const char* key, FillStyle& style)
{
    AIFillStyle fill;
    if (!readRecord(dictionary, key, kAIFillStyleEntryType, &AIEntrySuite::ToFillStyle, fill))
        return false;
    AIPathStyle host;
    // The rest of the path style is zeroed, and only the fill half of the converted public style
    // is kept.
    std::memset(&host, 0, sizeof(host));
    host.fill = fill;
    style = __intPathStyleToPubPathStyle(host).fill;
    return true;
}

bool strokeOf(const orv::aip::IllustratorDictionary* dictionary, const char* key,
              StrokeStyle& style)
{
    AIStrokeStyle stroke;
    if (!readRecord(dictionary, key, kAIStrokeStyleEntryType, &AIEntrySuite::ToStrokeStyle,
                    stroke))
        return false;
    AIPathStyle host;
    std::memset(&host, 0, sizeof(host));
    host.stroke = stroke;
    style = __intPathStyleToPubPathStyle(host).stroke;
    return true;
}

bool matrixOf(const orv::aip::IllustratorDictionary* dictionary, const char* key,
              TransformMatrix& matrix)
{
    AIRealMatrix host;
    if (!readRecord(dictionary, key, kAIRealMatrixEntryType, &AIEntrySuite::ToRealMatrix, host))
        return false;
    matrix = __accessCtor(orv::aip::TransformMatrix(host));
    const double scale = orv::aip::Art::documentScale();
    // Only the translation is scaled, the linear part stays as read. Worked case: a scale of 2 and
    // tx 10 give tx 20.
    matrix.tx *= scale;
    matrix.ty *= scale;
    return true;
}

} // namespace

LiveEffect::Parameters::Parameters() : __data(new __IntLiveEffectParamsData) {}

LiveEffect::Parameters::Parameters(AIDictionaryRef dictionary)
    : __data(new __IntLiveEffectParamsData)
{
    // Both the live-effect suite and the dictionary suites are acquired before the dictionary is
    // taken.
    acquireSuite();
    orv::aip::IllustratorDictionary::__acquireSuites();
    __data->dictionary = orv::aip::IllustratorDictionary::acquire(dictionary);
}

LiveEffect::Parameters::Parameters(const Parameters& other) : __data(new __IntLiveEffectParamsData)
{
    // acquire gives this record its own count on the other's dictionary, which its destructor will
    // release.
    if (other.__data != nullptr)
        __data->dictionary = orv::aip::IllustratorDictionary::acquire(other.__data->dictionary);
}

LiveEffect::Parameters::~Parameters()
{
    delete __data;
    __data = nullptr;
}

LiveEffect::Parameters& LiveEffect::Parameters::operator=(const Parameters& other)
{
    if (this == &other || __data == nullptr)
        return *this;
    // The new count is taken before the old one is released, so assigning a handle on the same
    // dictionary never lets its count drop to zero in between.
    orv::aip::IllustratorDictionary* taken = orv::aip::IllustratorDictionary::acquire(
        other.__data != nullptr ? other.__data->dictionary : nullptr);
    if (__data->dictionary != nullptr)
        __data->dictionary->release();
    __data->dictionary = taken;
    return *this;
}

bool LiveEffect::Parameters::isEmpty() const
{
    return __data == nullptr || __data->dictionary == nullptr;
}

AIDictionaryRef LiveEffect::Parameters::aiLiveEffectParams() const
{
    return isEmpty() ? nullptr : __data->dictionary->dictionaryRef();
}

bool LiveEffect::Parameters::operator==(const Parameters& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    // Compares the wrapper pointers the two records hold, so two empty records are equal.
    return __data->dictionary == other.__data->dictionary;
}

bool LiveEffect::Parameters::operator!=(const Parameters& other) const
{
    return !(*this == other);
}

std::string LiveEffect::Parameters::displayString() const
{
    // isEmpty guards the dereference of the dictionary; a missing key comes back from the
    // dictionary as it answers.
    return isEmpty() ? std::string() : __data->dictionary->getStringEntry("DisplayString");
}

std::string LiveEffect::Parameters::extraString() const
{
    return isEmpty() ? std::string() : __data->dictionary->getStringEntry("ExtraString");
}

bool LiveEffect::Parameters::fillStyle(FillStyle& style) const
{
    return !isEmpty() && fillOf(__data->dictionary, "FillStyle", style);
}

bool LiveEffect::Parameters::fillStyleMatrix(TransformMatrix& matrix) const
{
    return !isEmpty() && matrixOf(__data->dictionary, "FillStyleMatrix", matrix);
}

bool LiveEffect::Parameters::xformedFillStyle(FillStyle& style) const
{
    return !isEmpty() && fillOf(__data->dictionary, "TransformedFillStyle", style);
}

bool LiveEffect::Parameters::strokeStyle(StrokeStyle& style) const
{
    return !isEmpty() && strokeOf(__data->dictionary, "StrokeStyle", style);
}

bool LiveEffect::Parameters::strokeStyleMatrix(TransformMatrix& matrix) const
{
    return !isEmpty() && matrixOf(__data->dictionary, "StrokeStyleMatrix", matrix);
}

bool LiveEffect::Parameters::xformedStrokeStyle(StrokeStyle& style) const
{
    return !isEmpty() && strokeOf(__data->dictionary, "TransformedStrokeStyle", style);
}

bool LiveEffect::Parameters::evenOdd() const
{
    // Only probes the kind: the probe's count is released at once, then the value is read by key.
    // A missing or non-boolean entry gives false without reaching getBoolEntry.
    orv::aip::IllustratorEntry* entry =
        isEmpty() ? nullptr : entryOfKind(__data->dictionary, "UseEvenOdd", kAIBooleanEntryType);
    if (entry == nullptr)
        return false;
    entry->release();
    return __data->dictionary->getBoolEntry("UseEvenOdd");
}

double LiveEffect::Parameters::scaleFactor() const
{
    // Same probe as evenOdd: the entry is released before the value is read.
    orv::aip::IllustratorEntry* entry =
        isEmpty() ? nullptr
                  : entryOfKind(__data->dictionary, "ScaleFactorString", kAIRealEntryType);
    if (entry == nullptr)
        return 1.0;
    entry->release();
    return __data->dictionary->getDoubleEntry("ScaleFactorString");
}

AIDictionaryRef LiveEffect::Parameters::__impl() const
{
    return aiLiveEffectParams();
}

AIDictionaryRef __accessImpl(const LiveEffect::Parameters& parameters)
{
    return parameters.__impl();
}

LiveEffect::Parameters __accessCtor(AIDictionaryRef dictionary)
{
    // The returned handle takes its own count, and the caller keeps its reference.
    return LiveEffect::Parameters(dictionary);
}

} // namespace core
} // namespace orv
