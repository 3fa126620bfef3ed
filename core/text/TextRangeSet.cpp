/*
 * Wraps an ordered collection of text ranges in a reference-holding handle. It forwards queries,
 * feature edits, selection, case changes and membership changes to a shared
 * orv::aip::TextRangeSet. The handle holds one counted reference in __impl, taken by its
 * constructors and operator= and released by its destructor. Each method checks __impl first and
 * answers an empty handle with -1 for size, false, an empty string or vector, or null. Unlike an
 * empty start, the default constructor builds its object through __newTextObject. Results that are
 * text objects come back as new core handles built by __textHandle or __textHandles.
 */
#include "core/text/TextRangeSet.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextCharInspector.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextWord.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextHandles.h"
#include "core/text/TextPara.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextRange.h"
#include "core/text/TextWord.h"

namespace orv
{
namespace core
{

// Asks for a new engine object instead of starting with a null __impl, so when that succeeds a
// blank set can take ranges through add at once.
TextRangeSet::TextRangeSet() : __impl(__newTextObject<orv::aip::TextRangeSet, ATE::ITextRanges>())
{
}

TextRangeSet::TextRangeSet(const TextRangeSet& other)
    : __impl(orv::aip::TextRangeSet::acquire(other.__impl))
{
}

// Acquires by the engine reference, so handles reached from different wrappers of one engine
// object share one __impl.
TextRangeSet::TextRangeSet(const orv::aip::TextRangeSet& object)
    : __impl(orv::aip::TextRangeSet::acquire(object.iTextRanges().GetRef()))
{
}

TextRangeSet::~TextRangeSet()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextRangeSet& TextRangeSet::operator=(const TextRangeSet& other)
{
    // Skips self-assignment, which would otherwise release this handle's object before acquiring
    // it again.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextRangeSet::acquire(other.__impl);
    return *this;
}

bool TextRangeSet::operator==(const TextRangeSet& other) const
{
    return __impl == other.__impl;
}

bool TextRangeSet::operator!=(const TextRangeSet& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::ITextRanges> TextRangeSet::ateTextRangeSet() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ITextRanges>(new ATE::ITextRanges(__impl->iTextRanges()));
}

bool TextRangeSet::isEmpty() const
{
    return __impl == nullptr;
}

TextRangeSet __accessCtor(const orv::aip::TextRangeSet& object)
{
    return TextRangeSet(object);
}

orv::aip::TextRangeSet* __accessImpl(const TextRangeSet& handle)
{
    // Returns a borrowed pointer and takes no reference, so the pointer is good only while some
    // handle holds one.
    return handle.__impl;
}

int TextRangeSet::size() const
{
    // -1 marks an empty handle, apart from a set that holds no ranges.
    return __impl != nullptr ? __impl->size() : -1;
}

std::unique_ptr<TextRangeSet> TextRangeSet::selections() const
{
    return __impl != nullptr ? __textHandle<TextRangeSet>(__impl->selections()) : nullptr;
}

std::vector<std::shared_ptr<TextPara>> TextRangeSet::paragraphs() const
{
    return __impl != nullptr ? __textHandles<TextPara>(__impl->paragraphs())
                             : std::vector<std::shared_ptr<TextPara>>();
}

std::vector<std::shared_ptr<TextWord>> TextRangeSet::words() const
{
    return __impl != nullptr ? __textHandles<TextWord>(__impl->words())
                             : std::vector<std::shared_ptr<TextWord>>();
}

std::vector<std::shared_ptr<TextRange>> TextRangeSet::runs() const
{
    return __impl != nullptr ? __textHandles<TextRange>(__impl->runs())
                             : std::vector<std::shared_ptr<TextRange>>();
}

std::unique_ptr<TextCharInspector> TextRangeSet::charInspector() const
{
    return __impl != nullptr ? __textHandle<TextCharInspector>(__impl->charInspector()) : nullptr;
}

std::unique_ptr<TextParaInspector> TextRangeSet::paraInspector() const
{
    return __impl != nullptr ? __textHandle<TextParaInspector>(__impl->paraInspector()) : nullptr;
}

void TextRangeSet::clearNamedCharStyle()
{
    if (__impl != nullptr)
        __impl->clearNamedCharStyle();
}

void TextRangeSet::clearNamedParaStyle()
{
    if (__impl != nullptr)
        __impl->clearNamedParaStyle();
}

std::unique_ptr<TextCharFeatures> TextRangeSet::uniqueCharFeatures() const
{
    return __impl != nullptr ? __textHandle<TextCharFeatures>(__impl->uniqueCharFeatures())
                             : nullptr;
}

std::unique_ptr<TextParaFeatures> TextRangeSet::uniqueParaFeatures() const
{
    return __impl != nullptr ? __textHandle<TextParaFeatures>(__impl->uniqueParaFeatures())
                             : nullptr;
}

// An empty handle reports false without asking the engine.
bool TextRangeSet::hasLocalCharFeatures()
{
    return __impl != nullptr ? __impl->hasLocalCharFeatures() : false;
}

bool TextRangeSet::hasLocalParaFeatures()
{
    return __impl != nullptr ? __impl->hasLocalParaFeatures() : false;
}

std::unique_ptr<TextCharFeatures> TextRangeSet::localCharFeatures()
{
    return __impl != nullptr ? __textHandle<TextCharFeatures>(__impl->localCharFeatures())
                             : nullptr;
}

void TextRangeSet::setLocalCharFeatures(const TextCharFeatures& features)
{
    // Both handles are checked, so the engine never gets a null features pointer.
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->setLocalCharFeatures(__accessImpl(features));
}

void TextRangeSet::replaceOrAddLocalCharFeatures(const TextCharFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->replaceOrAddLocalCharFeatures(__accessImpl(features));
}

void TextRangeSet::clearLocalCharFeatures()
{
    if (__impl != nullptr)
        __impl->clearLocalCharFeatures();
}

std::unique_ptr<TextParaFeatures> TextRangeSet::localParaFeatures()
{
    return __impl != nullptr ? __textHandle<TextParaFeatures>(__impl->localParaFeatures())
                             : nullptr;
}

void TextRangeSet::setLocalParaFeatures(const TextParaFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->setLocalParaFeatures(__accessImpl(features));
}

void TextRangeSet::replaceOrAddLocalParaFeatures(const TextParaFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->replaceOrAddLocalParaFeatures(__accessImpl(features));
}

void TextRangeSet::clearLocalParaFeatures()
{
    if (__impl != nullptr)
        __impl->clearLocalParaFeatures();
}

void TextRangeSet::select(bool addToSelection)
{
    if (__impl != nullptr)
        __impl->select(addToSelection);
}

void TextRangeSet::deselect()
{
    if (__impl != nullptr)
        __impl->deselect();
}

std::string TextRangeSet::contents(const std::string& lineEnding) const
{
    return __impl != nullptr ? __impl->contents(lineEnding) : std::string();
}

void TextRangeSet::changeCase(CaseChangeType type)
{
    // This uses the same mapping as TextRange::changeCase: only multiples of ten from UpperCase to
    // SentenceCase pass, and type / 10 - 1 turns 20 into 1 for the engine.
    if (__impl != nullptr && type >= UpperCase && type <= SentenceCase && type % 10 == 0)
        __impl->changeCase(static_cast<ATE::CaseChangeType>(type / 10 - 1));
}

void TextRangeSet::add(const TextRange& range)
{
    // An empty range is dropped here instead of reaching the engine as a null pointer.
    if (__impl == nullptr || range.isEmpty())
        return;
    __impl->add(__accessImpl(range));
}

std::unique_ptr<TextRange> TextRangeSet::textRange(int index) const
{
    // The index goes to the engine unchecked, and an empty handle gives null for every index.
    return __impl != nullptr ? __textHandle<TextRange>(__impl->textRange(index)) : nullptr;
}

void TextRangeSet::remove(int index)
{
    // The index is passed as given, and an empty set ignores it.
    if (__impl != nullptr)
        __impl->remove(index);
}

void TextRangeSet::removeAll()
{
    // The handle keeps its reference and stays non-empty after this call.
    if (__impl != nullptr)
        __impl->removeAll();
}

} // namespace core
} // namespace orv
