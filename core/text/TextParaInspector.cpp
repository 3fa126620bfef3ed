/*
 * Implements the paragraph-inspector handle as a counted pointer to a host-side
 * orv::aip::TextParaInspector, which copies share and which is released on destruction or
 * reassignment. Each query passes to the host object and returns its vector, and the three
 * enum-valued queries map every engine code to the public enum, keeping order and count. A null
 * pointer makes each query return an empty vector without calling the host. The free functions
 * __accessCtor and __accessImpl let other code wrap a host object or reach the private pointer.
 */
#include "core/text/TextParaInspector.h"

#include "aip/text/TextParaInspector.h"
#include "core/bridge/Converters.h"
#include "core/text/TextHandles.h"

namespace orv
{
namespace core
{

// The host object comes from __newTextObject, given the host type and the engine interface; if it
// throws, no handle exists, so nothing is left to release.
TextParaInspector::TextParaInspector()
    : __impl(__newTextObject<orv::aip::TextParaInspector, ATE::IParaInspector>())
{
}

// Copies share the other handle's host object through acquire instead of creating a new engine
// object.
TextParaInspector::TextParaInspector(const TextParaInspector& other)
    : __impl(orv::aip::TextParaInspector::acquire(other.__impl))
{
}

// Starts from the engine reference of the given host object rather than its address, so acquire
// decides which host object this handle holds, and so what operator== compares.
TextParaInspector::TextParaInspector(const orv::aip::TextParaInspector& object)
    : __impl(orv::aip::TextParaInspector::acquire(object.iParaInspector().GetRef()))
{
}

TextParaInspector::~TextParaInspector()
{
    // Only a non-null pointer carries a reference to give back; empty handles skip the release.
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextParaInspector& TextParaInspector::operator=(const TextParaInspector& other)
{
    // Without this check, release would run on the very object that acquire is handed next.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    // Clearing first means that if acquire throws, the destructor does not release the old object
    // a second time.
    __impl = nullptr;
    __impl = orv::aip::TextParaInspector::acquire(other.__impl);
    return *this;
}

bool TextParaInspector::operator==(const TextParaInspector& other) const
{
    // Compares host pointers only, so two empty handles are equal and the engine is not asked.
    return __impl == other.__impl;
}

bool TextParaInspector::operator!=(const TextParaInspector& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IParaInspector> TextParaInspector::ateParaInspector() const
{
    if (__impl == nullptr)
        return nullptr;
    // The caller owns the returned wrapper through the unique_ptr; it is built from the host
    // object's engine interface, and this handle keeps its own reference.
    return std::unique_ptr<ATE::IParaInspector>(new ATE::IParaInspector(__impl->iParaInspector()));
}

bool TextParaInspector::isEmpty() const
{
    return __impl == nullptr;
}

// Lets other core code turn a host object into a handle through the private constructor.
TextParaInspector __accessCtor(const orv::aip::TextParaInspector& object)
{
    return TextParaInspector(object);
}

// Hands out the raw host pointer without acquire, so the caller gets no reference of its own from
// it and must not release it.
orv::aip::TextParaInspector* __accessImpl(const TextParaInspector& handle)
{
    return handle.__impl;
}

// Each engine code becomes one public value through __intParaJustToPubParaJust, in the host's
// order; an empty handle returns an empty vector, which looks the same as an empty answer from the
// host.
std::vector<ParagraphJustification> TextParaInspector::justification() const
{
    std::vector<ParagraphJustification> values;
    if (__impl == nullptr)
        return values;
    for (ATE::ParagraphJustification code : __impl->justification())
        values.push_back(__intParaJustToPubParaJust(code));
    return values;
}

std::vector<double> TextParaInspector::firstLineIndent() const
{
    // Like the other plain queries below, returns the host's vector unchanged, or an empty one for
    // an empty handle.
    return __impl != nullptr ? __impl->firstLineIndent() : std::vector<double>();
}

std::vector<double> TextParaInspector::startIndent() const
{
    return __impl != nullptr ? __impl->startIndent() : std::vector<double>();
}

std::vector<double> TextParaInspector::endIndent() const
{
    return __impl != nullptr ? __impl->endIndent() : std::vector<double>();
}

std::vector<double> TextParaInspector::spaceBefore() const
{
    return __impl != nullptr ? __impl->spaceBefore() : std::vector<double>();
}

std::vector<double> TextParaInspector::spaceAfter() const
{
    return __impl != nullptr ? __impl->spaceAfter() : std::vector<double>();
}

std::vector<bool> TextParaInspector::autoHyphenate() const
{
    return __impl != nullptr ? __impl->autoHyphenate() : std::vector<bool>();
}

std::vector<int> TextParaInspector::hyphenatedWordSize() const
{
    return __impl != nullptr ? __impl->hyphenatedWordSize() : std::vector<int>();
}

std::vector<int> TextParaInspector::preHyphenSize() const
{
    return __impl != nullptr ? __impl->preHyphenSize() : std::vector<int>();
}

std::vector<int> TextParaInspector::postHyphenSize() const
{
    return __impl != nullptr ? __impl->postHyphenSize() : std::vector<int>();
}

std::vector<int> TextParaInspector::consecutiveHyphenLimit() const
{
    return __impl != nullptr ? __impl->consecutiveHyphenLimit() : std::vector<int>();
}

std::vector<double> TextParaInspector::hyphenationZone() const
{
    return __impl != nullptr ? __impl->hyphenationZone() : std::vector<double>();
}

std::vector<bool> TextParaInspector::hyphenateCapitalized() const
{
    return __impl != nullptr ? __impl->hyphenateCapitalized() : std::vector<bool>();
}

std::vector<double> TextParaInspector::hyphenationPreference() const
{
    return __impl != nullptr ? __impl->hyphenationPreference() : std::vector<double>();
}

std::vector<double> TextParaInspector::desiredWordSpacing() const
{
    return __impl != nullptr ? __impl->desiredWordSpacing() : std::vector<double>();
}

std::vector<double> TextParaInspector::minWordSpacing() const
{
    return __impl != nullptr ? __impl->minWordSpacing() : std::vector<double>();
}

std::vector<double> TextParaInspector::maxWordSpacing() const
{
    return __impl != nullptr ? __impl->maxWordSpacing() : std::vector<double>();
}

std::vector<double> TextParaInspector::desiredLetterSpacing() const
{
    return __impl != nullptr ? __impl->desiredLetterSpacing() : std::vector<double>();
}

std::vector<double> TextParaInspector::minLetterSpacing() const
{
    return __impl != nullptr ? __impl->minLetterSpacing() : std::vector<double>();
}

std::vector<double> TextParaInspector::maxLetterSpacing() const
{
    return __impl != nullptr ? __impl->maxLetterSpacing() : std::vector<double>();
}

std::vector<double> TextParaInspector::desiredGlyphScaling() const
{
    return __impl != nullptr ? __impl->desiredGlyphScaling() : std::vector<double>();
}

std::vector<double> TextParaInspector::minGlyphScaling() const
{
    return __impl != nullptr ? __impl->minGlyphScaling() : std::vector<double>();
}

std::vector<double> TextParaInspector::maxGlyphScaling() const
{
    return __impl != nullptr ? __impl->maxGlyphScaling() : std::vector<double>();
}

std::vector<ParagraphJustification> TextParaInspector::singleWordJustification() const
{
    std::vector<ParagraphJustification> values;
    if (__impl == nullptr)
        return values;
    // Same per-element mapping as justification, applied to the single-word setting.
    for (ATE::ParagraphJustification code : __impl->singleWordJustification())
        values.push_back(__intParaJustToPubParaJust(code));
    return values;
}

std::vector<double> TextParaInspector::autoLeadingPercentage() const
{
    return __impl != nullptr ? __impl->autoLeadingPercentage() : std::vector<double>();
}

std::vector<LeadingType> TextParaInspector::leadingType() const
{
    std::vector<LeadingType> values;
    if (__impl == nullptr)
        return values;
    // Converted per element with __intLeadingToPubLeading, so the result has one entry per engine
    // value.
    for (ATE::LeadingType code : __impl->leadingType())
        values.push_back(__intLeadingToPubLeading(code));
    return values;
}

std::vector<double> TextParaInspector::defaultTabWidth() const
{
    return __impl != nullptr ? __impl->defaultTabWidth() : std::vector<double>();
}

std::vector<bool> TextParaInspector::everyLineComposer() const
{
    return __impl != nullptr ? __impl->everyLineComposer() : std::vector<bool>();
}

std::vector<ComposerEngine> TextParaInspector::composerEngine() const
{
    std::vector<ComposerEngine> values;
    if (__impl == nullptr)
        return values;
    // Converted per element with __intComposerEngineToPubComposerEngine; the empty-handle case has
    // already returned before the host is asked.
    for (ATE::ComposerEngine code : __impl->composerEngine())
        values.push_back(__intComposerEngineToPubComposerEngine(code));
    return values;
}

} // namespace core
} // namespace orv
