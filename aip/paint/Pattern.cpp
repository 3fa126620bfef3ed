/*
 * Wraps a host pattern handle: it creates, validates and deletes the pattern, reads and writes its
 * art, name and tile bounds, and tells which of three kinds it is. Each method first checks a
 * usable flag and the pattern suite. A failed creation, a NoNewPattern object or a disposed
 * pattern therefore gives empty answers and ignores writes. Copies share one handle, and the
 * destructor leaves it alone; only dispose deletes the pattern in the host. The kind is found by
 * turning the handle into an entry and trying conversions back until one yields a handle.
 */
#include "aip/paint/Pattern.h"

#include "aip/document/Art.h"
#include "aip/document/IllustratorEntry.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

#include <initializer_list>

namespace orv
{
namespace aip
{

namespace
{

const AIPatternSuite* patterns()
{
    return __orvplugin_sAIPattern;
}

// One conversion of the entry suite, from an entry to a pattern handle, and one the other way.
typedef AIErr (*ToResource)(AIEntryRef, AIPatternHandle*);
typedef AIEntryRef (*FromResource)(AIPatternHandle);

struct Try
{
    ToResource to;
    int32_t kind;
};

// Makes an entry from the handle and tries the conversions in order: the first that gives a
// pattern handle names the kind. Each try takes a reference of the entry whatever it answers,
// so one is handed over for it; the entry's own reference is dropped once the step ends.
int32_t kindBy(AIPatternHandle pattern, FromResource from, std::initializer_list<Try> tries)
{
    const AIEntrySuite* entries = __orvplugin_sAIEntry;
    // A null entry means this conversion does not apply to the handle, so the kind is 0 and there
    // is nothing to release.
    AIEntryRef entry = from(pattern);
    if (entry == nullptr)
        return 0;
    int32_t kind = 0;
    for (const Try& attempt : tries)
    {
        AIPatternHandle found = nullptr;
        if (IllustratorEntry::__handOver(entry, [&] { return attempt.to(entry, &found); }) &&
            found != nullptr)
        {
            kind = attempt.kind;
            break;
        }
    }
    // Runs on both the found and the not-found path, so the entry made above is always released
    // once.
    entries->Release(entry);
    return kind;
}

} // namespace

void Pattern::__constructCommon()
{
    // The suites are process-wide pointers, fetched only where still null, so making many patterns
    // does not fetch them again.
    Suite::AcquireIfMissing(kAIArtSuite, kAIArtSuiteVersion, __orvplugin_sAIArt);
    Suite::AcquireIfMissing(kAIEntrySuite, kAIEntrySuiteVersion, __orvplugin_sAIEntry);
    Suite::AcquireIfMissing(kAIPatternSuite, kAIPatternSuiteVersion, __orvplugin_sAIPattern);
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
    __pattern = nullptr;
    __usable = true;
}

Pattern::Pattern()
{
    __constructCommon();
    // Usable only when the suite exists, NewPattern succeeds and the handle is non-null; otherwise
    // later calls answer nothing.
    __usable = patterns() != nullptr && patterns()->NewPattern(&__pattern) == kNoErr &&
               __pattern != nullptr;
}

Pattern::Pattern(AIPatternHandle pattern)
{
    __constructCommon();
    // The given handle is taken as usable without checking; valid() is what asks the host.
    __pattern = pattern;
}

Pattern::Pattern(NoNewPattern)
{
    __constructCommon();
    __usable = false;
}

Pattern::Pattern(const Pattern& other)
{
    __constructCommon();
    *this = other;
}

Pattern& Pattern::operator=(const Pattern& other)
{
    __usable = other.__usable;
    // Only the handle is copied, not the pattern, so disposing one copy leaves the others holding
    // a deleted handle.
    __pattern = other.__pattern;
    return *this;
}

Pattern::~Pattern() = default;

Pattern* Pattern::create()
{
    return new Pattern();
}

AIPatternHandle Pattern::patternHandle() const
{
    return __pattern;
}

Pattern* Pattern::clone() const
{
    return new Pattern(*this);
}

bool Pattern::dispose()
{
    // A failed delete keeps the object usable, so dispose can be tried again.
    if (!__usable || patterns() == nullptr || patterns()->DeletePattern(__pattern) != kNoErr)
        return false;
    __usable = false;
    return true;
}

bool Pattern::valid() const
{
    if (!__usable || patterns() == nullptr)
        return false;
    // The host's answer is stored in the flag, so once a check fails, every later call on this
    // object answers empty.
    __usable = patterns()->ValidatePattern(__pattern) != 0;
    return __usable;
}

int32_t Pattern::patternType() const
{
    const AIEntrySuite* entries = __orvplugin_sAIEntry;
    if (!__usable || entries == nullptr)
        return 0;
    // Entry conversions are tried from the brush, symbol and plain views in turn, each with its
    // own order of targets; 0 when none yields a handle.
    if (int32_t kind = kindBy(__pattern, entries->FromBrushPattern,
                              {{entries->ToSymbolPattern, SymbolKind},
                               {entries->ToPattern, PatternKind},
                               {entries->ToBrushPattern, BrushPatternKind}}))
        return kind;
    if (int32_t kind = kindBy(__pattern, entries->FromSymbolPattern,
                              {{entries->ToBrushPattern, BrushPatternKind},
                               {entries->ToPattern, PatternKind},
                               {entries->ToSymbolPattern, SymbolKind}}))
        return kind;
    return kindBy(__pattern, entries->FromPattern,
                  {{entries->ToBrushPattern, BrushPatternKind},
                   {entries->ToSymbolPattern, SymbolKind},
                   {entries->ToPattern, PatternKind}});
}

Art* Pattern::sourceArt() const
{
    AIArtHandle art = nullptr;
    if (!__usable || patterns() == nullptr ||
        patterns()->GetPatternArt(__pattern, &art) != kNoErr || art == nullptr)
        return nullptr;
    // A new Art object wraps the host's art on each call; null on any failure.
    return new Art(art);
}

void Pattern::setSourceArt(const Art* art)
{
    // A null art or a host error leaves the pattern's art unchanged, and nothing reports it.
    if (__usable && patterns() != nullptr && art != nullptr)
        patterns()->SetPatternArt(__pattern, art->artHandle());
}

std::string Pattern::name() const
{
    ai::UnicodeString name;
    if (!__usable || patterns() == nullptr || patterns()->GetPatternName(__pattern, name) != kNoErr)
        return std::string();
    return uStringToStdString(name);
}

void Pattern::setName(const std::string& name)
{
    if (__usable && patterns() != nullptr)
        patterns()->SetPatternName(__pattern, stdStringToUString(name));
}

ArtboardRect Pattern::bounds() const
{
    AIRealRect rect = {0, 0, 0, 0};
    if (!__usable || patterns() == nullptr ||
        patterns()->GetPatternTileBounds(__pattern, &rect) != kNoErr)
        return ArtboardRect();
    // Each edge is multiplied by the document scale factor; with scale 2, a left of 10 becomes 20.
    const double s = Art::documentScale();
    return ArtboardRect(AIRealRect{rect.left * s, rect.top * s, rect.right * s, rect.bottom * s});
}

} // namespace aip
} // namespace orv
