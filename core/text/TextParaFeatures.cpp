/*
 * Wraps a host-side set of paragraph features in a counted handle, with a getter, a setter and a
 * clear call per feature, each passed to the host object. Unlike the other text handles here, the
 * default constructor makes a new engine object rather than an empty handle. Number and bool
 * getters seed a local from the caller's value and write it back. Enum and handle getters write
 * only when the host assigns a value. Setters and clears do nothing on an empty handle, and
 * setters that take a handle also do nothing when that handle is empty.
 */
#include "core/text/TextParaFeatures.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextTabStopSet.h"
#include "core/bridge/Converters.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextHandles.h"
#include "core/text/TextTabStopSet.h"

namespace orv
{
namespace core
{

// Makes a fresh engine features object whose host object starts at count 1. __impl stays null,
// leaving the handle empty, when __newTextObject finds no plug-in globals.
TextParaFeatures::TextParaFeatures()
    : __impl(__newTextObject<orv::aip::TextParaFeatures, ATE::IParaFeatures>())
{
}

TextParaFeatures::TextParaFeatures(const TextParaFeatures& other)
    : __impl(orv::aip::TextParaFeatures::acquire(other.__impl))
{
}

// Acquires through the engine reference, so handles on one engine features object share one host
// object.
TextParaFeatures::TextParaFeatures(const orv::aip::TextParaFeatures& object)
    : __impl(orv::aip::TextParaFeatures::acquire(object.iParaFeatures().GetRef()))
{
}

TextParaFeatures::~TextParaFeatures()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextParaFeatures& TextParaFeatures::operator=(const TextParaFeatures& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    // Cleared before acquire so that a throwing acquire leaves the handle empty rather than on the
    // released object.
    __impl = nullptr;
    __impl = orv::aip::TextParaFeatures::acquire(other.__impl);
    return *this;
}

bool TextParaFeatures::operator==(const TextParaFeatures& other) const
{
    // Compares pointer identity. Each default-constructed handle has its own engine object, so two
    // of them compare unequal even when every feature matches.
    return __impl == other.__impl;
}

bool TextParaFeatures::operator!=(const TextParaFeatures& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IParaFeatures> TextParaFeatures::ateParaFeatures() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::IParaFeatures>(new ATE::IParaFeatures(__impl->iParaFeatures()));
}

bool TextParaFeatures::isEmpty() const
{
    return __impl == nullptr;
}

TextParaFeatures __accessCtor(const orv::aip::TextParaFeatures& object)
{
    // Friend through which the handle files build a handle from a host object; the private
    // constructor takes a count of its own.
    return TextParaFeatures(object);
}

orv::aip::TextParaFeatures* __accessImpl(const TextParaFeatures& handle)
{
    return handle.__impl;
}

std::unique_ptr<TextParaFeatures> TextParaFeatures::duplicate() const
{
    // The host's result becomes a new handle whose count __textHandle gives back; the result is
    // null when the handle is empty or the host returns null.
    return __impl != nullptr ? __textHandle<TextParaFeatures>(__impl->duplicate()) : nullptr;
}

bool TextParaFeatures::justification(ParagraphJustification& value) const
{
    // code is seeded only so that it starts defined. value is converted and written only when the
    // host assigns, so a false result leaves it as passed.
    ATE::ParagraphJustification code = static_cast<ATE::ParagraphJustification>(0);
    if (__impl == nullptr || !__impl->justification(code))
        return false;
    value = __intParaJustToPubParaJust(code);
    return true;
}

bool TextParaFeatures::firstLineIndent(double& value) const
{
    if (__impl == nullptr)
        return false;
    // The local starts at the caller's value and is copied back whatever the host answers, so
    // value keeps what was passed unless the host writes the local. The result reports whether the
    // host assigned.
    double engineValue = value;
    const bool assigned = __impl->firstLineIndent(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::startIndent(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->startIndent(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::endIndent(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->endIndent(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::spaceBefore(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->spaceBefore(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::spaceAfter(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->spaceAfter(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::autoHyphenate(bool& value) const
{
    if (__impl == nullptr)
        return false;
    // Bool features make the same round trip through a local as the double ones.
    bool engineValue = value;
    const bool assigned = __impl->autoHyphenate(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::hyphenatedWordSize(int& value) const
{
    if (__impl == nullptr)
        return false;
    // The caller's int goes through an int32_t local of the engine's width in both directions.
    int32_t engineValue = value;
    const bool assigned = __impl->hyphenatedWordSize(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::preHyphenSize(int& value) const
{
    if (__impl == nullptr)
        return false;
    int32_t engineValue = value;
    const bool assigned = __impl->preHyphenSize(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::postHyphenSize(int& value) const
{
    if (__impl == nullptr)
        return false;
    int32_t engineValue = value;
    const bool assigned = __impl->postHyphenSize(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::consecutiveHyphenLimit(int& value) const
{
    if (__impl == nullptr)
        return false;
    int32_t engineValue = value;
    const bool assigned = __impl->consecutiveHyphenLimit(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::hyphenationZone(double& value) const
{
    if (__impl == nullptr)
        return false;
    // A double feature like the indents: value is always written back, so callers should check the
    // result before trusting it.
    double engineValue = value;
    const bool assigned = __impl->hyphenationZone(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::hyphenateCapitalized(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->hyphenateCapitalized(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::hyphenationPreference(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->hyphenationPreference(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::desiredWordSpacing(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->desiredWordSpacing(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::minWordSpacing(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->minWordSpacing(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::maxWordSpacing(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->maxWordSpacing(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::desiredLetterSpacing(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->desiredLetterSpacing(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::minLetterSpacing(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->minLetterSpacing(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::maxLetterSpacing(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->maxLetterSpacing(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::desiredGlyphScaling(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->desiredGlyphScaling(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::minGlyphScaling(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->minGlyphScaling(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::maxGlyphScaling(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->maxGlyphScaling(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::singleWordJustification(ParagraphJustification& value) const
{
    ATE::ParagraphJustification code = static_cast<ATE::ParagraphJustification>(0);
    // Uses the same converter as justification(), so both answer in one public enum.
    if (__impl == nullptr || !__impl->singleWordJustification(code))
        return false;
    value = __intParaJustToPubParaJust(code);
    return true;
}

bool TextParaFeatures::autoLeadingPercentage(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->autoLeadingPercentage(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::leadingType(LeadingType& value) const
{
    ATE::LeadingType code = static_cast<ATE::LeadingType>(0);
    // The leading code converts through __intLeadingToPubLeading, and value is written only when
    // the host assigns one.
    if (__impl == nullptr || !__impl->leadingType(code))
        return false;
    value = __intLeadingToPubLeading(code);
    return true;
}

bool TextParaFeatures::tabStops(TextTabStopSet& value) const
{
    // The host hands the tab stops out as a host object carrying a count. A false result or a null
    // object both give false, with value untouched.
    orv::aip::TextTabStopSet* object = nullptr;
    if (__impl == nullptr || !__impl->tabStops(object) || object == nullptr)
        return false;
    // Assignment makes value acquire its own count on the host object, so the count the host
    // handed out is given back next.
    value = __accessCtor(*object);
    object->release();
    return true;
}

bool TextParaFeatures::defaultTabWidth(double& value) const
{
    if (__impl == nullptr)
        return false;
    double engineValue = value;
    const bool assigned = __impl->defaultTabWidth(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::everyLineComposer(bool& value) const
{
    if (__impl == nullptr)
        return false;
    bool engineValue = value;
    const bool assigned = __impl->everyLineComposer(engineValue);
    value = engineValue;
    return assigned;
}

bool TextParaFeatures::defaultCharFeatures(TextCharFeatures& value) const
{
    orv::aip::TextCharFeatures* object = nullptr;
    // A null object counts as no value, even when the host reports success.
    if (__impl == nullptr || !__impl->defaultCharFeatures(object) || object == nullptr)
        return false;
    value = __accessCtor(*object);
    // value now holds its own count, so the host's count is released.
    object->release();
    return true;
}

bool TextParaFeatures::composerEngine(ComposerEngine& value) const
{
    ATE::ComposerEngine code = static_cast<ATE::ComposerEngine>(0);
    // code converts through __intComposerEngineToPubComposerEngine only after the host assigns it.
    if (__impl == nullptr || !__impl->composerEngine(code))
        return false;
    value = __intComposerEngineToPubComposerEngine(code);
    return true;
}

void TextParaFeatures::setJustification(ParagraphJustification value)
{
    // Converts the public enum to the engine's before the call; nothing is sent when the handle is
    // empty.
    if (__impl != nullptr)
        __impl->setJustification(__pubParaJustToIntParaJust(value));
}

void TextParaFeatures::setFirstLineIndent(double value)
{
    // The number goes to the host as given, with no conversion or range check here.
    if (__impl != nullptr)
        __impl->setFirstLineIndent(value);
}

void TextParaFeatures::setStartIndent(double value)
{
    if (__impl != nullptr)
        __impl->setStartIndent(value);
}

void TextParaFeatures::setEndIndent(double value)
{
    if (__impl != nullptr)
        __impl->setEndIndent(value);
}

void TextParaFeatures::setSpaceBefore(double value)
{
    if (__impl != nullptr)
        __impl->setSpaceBefore(value);
}

void TextParaFeatures::setSpaceAfter(double value)
{
    if (__impl != nullptr)
        __impl->setSpaceAfter(value);
}

void TextParaFeatures::setAutoHyphenate(bool value)
{
    if (__impl != nullptr)
        __impl->setAutoHyphenate(value);
}

void TextParaFeatures::setHyphenatedWordSize(int value)
{
    // The int goes to the host as given; no range is checked here.
    if (__impl != nullptr)
        __impl->setHyphenatedWordSize(value);
}

void TextParaFeatures::setPreHyphenSize(int value)
{
    if (__impl != nullptr)
        __impl->setPreHyphenSize(value);
}

void TextParaFeatures::setPostHyphenSize(int value)
{
    if (__impl != nullptr)
        __impl->setPostHyphenSize(value);
}

void TextParaFeatures::setConsecutiveHyphenLimit(int value)
{
    if (__impl != nullptr)
        __impl->setConsecutiveHyphenLimit(value);
}

void TextParaFeatures::setHyphenationZone(double value)
{
    if (__impl != nullptr)
        __impl->setHyphenationZone(value);
}

void TextParaFeatures::setHyphenateCapitalized(bool value)
{
    if (__impl != nullptr)
        __impl->setHyphenateCapitalized(value);
}

void TextParaFeatures::setHyphenationPreference(double value)
{
    if (__impl != nullptr)
        __impl->setHyphenationPreference(value);
}

void TextParaFeatures::setDesiredWordSpacing(double value)
{
    if (__impl != nullptr)
        __impl->setDesiredWordSpacing(value);
}

void TextParaFeatures::setMinWordSpacing(double value)
{
    if (__impl != nullptr)
        __impl->setMinWordSpacing(value);
}

void TextParaFeatures::setMaxWordSpacing(double value)
{
    if (__impl != nullptr)
        __impl->setMaxWordSpacing(value);
}

void TextParaFeatures::setDesiredLetterSpacing(double value)
{
    if (__impl != nullptr)
        __impl->setDesiredLetterSpacing(value);
}

void TextParaFeatures::setMinLetterSpacing(double value)
{
    if (__impl != nullptr)
        __impl->setMinLetterSpacing(value);
}

void TextParaFeatures::setMaxLetterSpacing(double value)
{
    if (__impl != nullptr)
        __impl->setMaxLetterSpacing(value);
}

void TextParaFeatures::setDesiredGlyphScaling(double value)
{
    if (__impl != nullptr)
        __impl->setDesiredGlyphScaling(value);
}

void TextParaFeatures::setMinGlyphScaling(double value)
{
    if (__impl != nullptr)
        __impl->setMinGlyphScaling(value);
}

void TextParaFeatures::setMaxGlyphScaling(double value)
{
    if (__impl != nullptr)
        __impl->setMaxGlyphScaling(value);
}

void TextParaFeatures::setSingleWordJustification(ParagraphJustification value)
{
    // Converts with the same function as setJustification.
    if (__impl != nullptr)
        __impl->setSingleWordJustification(__pubParaJustToIntParaJust(value));
}

void TextParaFeatures::setAutoLeadingPercentage(double value)
{
    if (__impl != nullptr)
        __impl->setAutoLeadingPercentage(value);
}

void TextParaFeatures::setLeadingType(LeadingType value)
{
    // Converts the public leading type to the engine's before sending.
    if (__impl != nullptr)
        __impl->setLeadingType(__pubLeadingToIntLeading(value));
}

void TextParaFeatures::setTabStops(const TextTabStopSet& value)
{
    // An empty tab stop set is ignored rather than passed on as a null host object, so this call
    // changes nothing.
    if (__impl == nullptr || value.isEmpty())
        return;
    __impl->setTabStops(__accessImpl(value));
}

void TextParaFeatures::setDefaultTabWidth(double value)
{
    if (__impl != nullptr)
        __impl->setDefaultTabWidth(value);
}

void TextParaFeatures::setEveryLineComposer(bool value)
{
    if (__impl != nullptr)
        __impl->setEveryLineComposer(value);
}

void TextParaFeatures::setDefaultCharFeatures(const TextCharFeatures& value)
{
    if (__impl == nullptr || value.isEmpty())
        return;
    // Passes the host object behind value; an empty value sends nothing.
    __impl->setDefaultCharFeatures(__accessImpl(value));
}

void TextParaFeatures::setComposerEngine(ComposerEngine value)
{
    // Converts the public composer engine to the engine's code.
    if (__impl != nullptr)
        __impl->setComposerEngine(__pubComposerEngineToIntComposerEngine(value));
}

void TextParaFeatures::clearJustification()
{
    // Clear calls, like setters, are skipped on an empty handle; the handle stays on the same
    // features object.
    if (__impl != nullptr)
        __impl->clearJustification();
}

void TextParaFeatures::clearFirstLineIndent()
{
    if (__impl != nullptr)
        __impl->clearFirstLineIndent();
}

void TextParaFeatures::clearStartIndent()
{
    if (__impl != nullptr)
        __impl->clearStartIndent();
}

void TextParaFeatures::clearEndIndent()
{
    if (__impl != nullptr)
        __impl->clearEndIndent();
}

void TextParaFeatures::clearSpaceBefore()
{
    if (__impl != nullptr)
        __impl->clearSpaceBefore();
}

void TextParaFeatures::clearSpaceAfter()
{
    if (__impl != nullptr)
        __impl->clearSpaceAfter();
}

void TextParaFeatures::clearAutoHyphenate()
{
    if (__impl != nullptr)
        __impl->clearAutoHyphenate();
}

void TextParaFeatures::clearHyphenatedWordSize()
{
    if (__impl != nullptr)
        __impl->clearHyphenatedWordSize();
}

void TextParaFeatures::clearPreHyphenSize()
{
    if (__impl != nullptr)
        __impl->clearPreHyphenSize();
}

void TextParaFeatures::clearPostHyphenSize()
{
    if (__impl != nullptr)
        __impl->clearPostHyphenSize();
}

void TextParaFeatures::clearConsecutiveHyphenLimit()
{
    if (__impl != nullptr)
        __impl->clearConsecutiveHyphenLimit();
}

void TextParaFeatures::clearHyphenationZone()
{
    if (__impl != nullptr)
        __impl->clearHyphenationZone();
}

void TextParaFeatures::clearHyphenateCapitalized()
{
    if (__impl != nullptr)
        __impl->clearHyphenateCapitalized();
}

void TextParaFeatures::clearHyphenationPreference()
{
    if (__impl != nullptr)
        __impl->clearHyphenationPreference();
}

void TextParaFeatures::clearWordSpacing()
{
    if (__impl != nullptr)
        __impl->clearWordSpacing();
}

void TextParaFeatures::clearLetterSpacing()
{
    if (__impl != nullptr)
        __impl->clearLetterSpacing();
}

void TextParaFeatures::clearGlyphScaling()
{
    if (__impl != nullptr)
        __impl->clearGlyphScaling();
}

void TextParaFeatures::clearSingleWordJustification()
{
    if (__impl != nullptr)
        __impl->clearSingleWordJustification();
}

void TextParaFeatures::clearAutoLeadingPercentage()
{
    if (__impl != nullptr)
        __impl->clearAutoLeadingPercentage();
}

void TextParaFeatures::clearLeadingType()
{
    if (__impl != nullptr)
        __impl->clearLeadingType();
}

void TextParaFeatures::clearTabStops()
{
    if (__impl != nullptr)
        __impl->clearTabStops();
}

void TextParaFeatures::clearEveryLineComposer()
{
    if (__impl != nullptr)
        __impl->clearEveryLineComposer();
}

void TextParaFeatures::clearDefaultCharFeatures()
{
    if (__impl != nullptr)
        __impl->clearDefaultCharFeatures();
}

void TextParaFeatures::clearComposerEngine()
{
    if (__impl != nullptr)
        __impl->clearComposerEngine();
}

} // namespace core
} // namespace orv
