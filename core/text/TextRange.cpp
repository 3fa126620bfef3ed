/*
 * Wraps one span of story text in a reference-holding handle that forwards each query and edit to
 * a shared orv::aip::TextRange. The handle holds one counted reference in __impl, taken by the
 * copy and engine constructors and by operator=, and released by the destructor. A null __impl is
 * the empty handle. Every method first checks __impl and gives an empty handle a neutral answer: 0
 * for offsets and sizes, false, an empty string or vector, or null. Results that are themselves
 * text objects come back through __textHandle, __textHandles or __textFrames as new core handles.
 * Arguments that are handles are unwrapped with __accessImpl only after their own emptiness check.
 */
#include "core/text/TextRange.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextCharInspector.h"
#include "aip/text/TextCharStyleSet.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextParaStyleSet.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextWord.h"
#include "core/text/TextArt.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextCharStyleSet.h"
#include "core/text/TextHandles.h"
#include "core/text/TextPara.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextParaStyleSet.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextWord.h"

namespace orv
{
namespace core
{

TextRange::TextRange() : __impl(nullptr) {}

// Copying shares the same object, so a change made through one copy, such as setStart, is seen
// through the other.
TextRange::TextRange(const TextRange& other) : __impl(orv::aip::TextRange::acquire(other.__impl)) {}

// Acquires by the engine reference, so every handle on one engine object shares one __impl, which
// is what operator== compares.
TextRange::TextRange(const orv::aip::TextRange& object)
    : __impl(orv::aip::TextRange::acquire(object.iTextRange().GetRef()))
{
}

TextRange::~TextRange()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextRange& TextRange::operator=(const TextRange& other)
{
    // Guards against releasing the object this handle is about to acquire again.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextRange::acquire(other.__impl);
    return *this;
}

bool TextRange::operator==(const TextRange& other) const
{
    // This compares pointer identity: two handles are equal only when they share one host object,
    // and two empty handles are equal.
    return __impl == other.__impl;
}

bool TextRange::operator!=(const TextRange& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::ITextRange> TextRange::ateTextRange() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ITextRange>(new ATE::ITextRange(__impl->iTextRange()));
}

bool TextRange::isEmpty() const
{
    return __impl == nullptr;
}

TextRange __accessCtor(const orv::aip::TextRange& object)
{
    return TextRange(object);
}

// Returns a borrowed pointer without a reference of its own. Handles use it to pass an argument to
// the engine, as insertBefore does with its range.
orv::aip::TextRange* __accessImpl(const TextRange& handle)
{
    return handle.__impl;
}

std::unique_ptr<TextRange> TextRange::duplicate() const
{
    // An empty handle gives null here, not an empty TextRange.
    return __impl != nullptr ? __textHandle<TextRange>(__impl->duplicate()) : nullptr;
}

int TextRange::start() const
{
    // An empty handle reports a span from 0 to 0, and size() is also 0.
    return __impl != nullptr ? __impl->start() : 0;
}

void TextRange::setStart(int value)
{
    if (__impl != nullptr)
        __impl->setStart(value);
}

int TextRange::end() const
{
    return __impl != nullptr ? __impl->end() : 0;
}

void TextRange::setEnd(int value)
{
    if (__impl != nullptr)
        __impl->setEnd(value);
}

int TextRange::size() const
{
    return __impl != nullptr ? __impl->size() : 0;
}

void TextRange::setRange(int start, int end)
{
    if (__impl != nullptr)
        __impl->setRange(start, end);
}

void TextRange::collapse(CollapseDirection direction)
{
    // Only the two enumerators pass. A value cast from another integer, such as 15, returns here
    // without touching the engine.
    if (__impl == nullptr || (direction != CollapseEnd && direction != CollapseStart))
        return;
    // Maps by name rather than by value, since CollapseEnd is 10 and CollapseStart is 20 here.
    __impl->collapse(direction == CollapseEnd ? ATE::kCollapseEnd : ATE::kCollapseStart);
}

int TextRange::move(int unit)
{
    // The engine's result is passed back as is, and an empty handle moves nothing and returns 0.
    return __impl != nullptr ? __impl->move(unit) : 0;
}

std::unique_ptr<TextStory> TextRange::story() const
{
    return __impl != nullptr ? __textHandle<TextStory>(__impl->story()) : nullptr;
}

void TextRange::setStory(const TextStory& story)
{
    if (__impl == nullptr || story.isEmpty())
        return;
    // The story's object is passed only after both handles are known to be non-empty.
    __impl->setStory(__accessImpl(story));
}

std::unique_ptr<TextRangeSet> TextRange::selections() const
{
    return __impl != nullptr ? __textHandle<TextRangeSet>(__impl->selections()) : nullptr;
}

std::vector<std::shared_ptr<TextArt>> TextRange::textFrames() const
{
    return __impl != nullptr ? __textFrames(__impl->textFrames())
                             : std::vector<std::shared_ptr<TextArt>>();
}

std::vector<std::shared_ptr<TextPara>> TextRange::paragraphs() const
{
    return __impl != nullptr ? __textHandles<TextPara>(__impl->paragraphs())
                             : std::vector<std::shared_ptr<TextPara>>();
}

std::vector<std::shared_ptr<TextWord>> TextRange::words() const
{
    return __impl != nullptr ? __textHandles<TextWord>(__impl->words())
                             : std::vector<std::shared_ptr<TextWord>>();
}

std::vector<std::shared_ptr<TextRange>> TextRange::runs() const
{
    return __impl != nullptr ? __textHandles<TextRange>(__impl->runs())
                             : std::vector<std::shared_ptr<TextRange>>();
}

std::unique_ptr<TextCharInspector> TextRange::charInspector() const
{
    return __impl != nullptr ? __textHandle<TextCharInspector>(__impl->charInspector()) : nullptr;
}

std::unique_ptr<TextParaInspector> TextRange::paraInspector() const
{
    return __impl != nullptr ? __textHandle<TextParaInspector>(__impl->paraInspector()) : nullptr;
}

std::unique_ptr<TextCharStyleSet> TextRange::namedCharStyles() const
{
    return __impl != nullptr ? __textHandle<TextCharStyleSet>(__impl->namedCharStyles()) : nullptr;
}

bool TextRange::setNamedCharStyle(const std::string& name)
{
    // The short-circuit keeps an empty handle from calling the engine and makes it report false.
    return __impl != nullptr && __impl->setNamedCharStyle(name);
}

void TextRange::clearNamedCharStyle()
{
    if (__impl != nullptr)
        __impl->clearNamedCharStyle();
}

std::unique_ptr<TextParaStyleSet> TextRange::namedParaStyles() const
{
    return __impl != nullptr ? __textHandle<TextParaStyleSet>(__impl->namedParaStyles()) : nullptr;
}

bool TextRange::setNamedParaStyle(const std::string& name)
{
    return __impl != nullptr && __impl->setNamedParaStyle(name);
}

void TextRange::clearNamedParaStyle()
{
    if (__impl != nullptr)
        __impl->clearNamedParaStyle();
}

std::unique_ptr<TextCharFeatures> TextRange::uniqueCharFeatures() const
{
    return __impl != nullptr ? __textHandle<TextCharFeatures>(__impl->uniqueCharFeatures())
                             : nullptr;
}

std::unique_ptr<TextParaFeatures> TextRange::uniqueParaFeatures() const
{
    return __impl != nullptr ? __textHandle<TextParaFeatures>(__impl->uniqueParaFeatures())
                             : nullptr;
}

bool TextRange::hasLocalCharFeatures() const
{
    return __impl != nullptr ? __impl->hasLocalCharFeatures() : false;
}

std::unique_ptr<TextCharFeatures> TextRange::localCharFeatures() const
{
    return __impl != nullptr ? __textHandle<TextCharFeatures>(__impl->localCharFeatures())
                             : nullptr;
}

void TextRange::setLocalCharFeatures(const TextCharFeatures& features)
{
    // An empty features handle returns here, so the engine never sees a null features pointer.
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->setLocalCharFeatures(__accessImpl(features));
}

void TextRange::replaceOrAddLocalCharFeatures(const TextCharFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->replaceOrAddLocalCharFeatures(__accessImpl(features));
}

void TextRange::clearLocalCharFeatures()
{
    if (__impl != nullptr)
        __impl->clearLocalCharFeatures();
}

bool TextRange::hasLocalParaFeatures() const
{
    return __impl != nullptr ? __impl->hasLocalParaFeatures() : false;
}

std::unique_ptr<TextParaFeatures> TextRange::localParaFeatures() const
{
    return __impl != nullptr ? __textHandle<TextParaFeatures>(__impl->localParaFeatures())
                             : nullptr;
}

void TextRange::setLocalParaFeatures(const TextParaFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->setLocalParaFeatures(__accessImpl(features));
}

void TextRange::replaceOrAddLocalParaFeatures(const TextParaFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->replaceOrAddLocalParaFeatures(__accessImpl(features));
}

void TextRange::clearLocalParaFeatures()
{
    if (__impl != nullptr)
        __impl->clearLocalParaFeatures();
}

void TextRange::insertBefore(const std::string& text)
{
    if (__impl != nullptr)
        __impl->insertBefore(text);
}

void TextRange::insertAfter(const std::string& text)
{
    if (__impl != nullptr)
        __impl->insertAfter(text);
}

void TextRange::insertBefore(const TextRange& range)
{
    // The string overloads forward any text, even an empty string, but this overload checks its
    // argument and does nothing when either side is empty.
    if (__impl == nullptr || range.isEmpty())
        return;
    __impl->insertBefore(__accessImpl(range));
}

void TextRange::insertAfter(const TextRange& range)
{
    if (__impl == nullptr || range.isEmpty())
        return;
    __impl->insertAfter(__accessImpl(range));
}

std::string TextRange::contents(const std::string& lineEnding) const
{
    return __impl != nullptr ? __impl->contents(lineEnding) : std::string();
}

void TextRange::select(bool addToSelection)
{
    if (__impl != nullptr)
        __impl->select(addToSelection);
}

void TextRange::deselect()
{
    if (__impl != nullptr)
        __impl->deselect();
}

void TextRange::changeCase(CaseChangeType type)
{
    // Only multiples of ten between UpperCase and SentenceCase are accepted, so 25 fails the
    // modulo test. The engine value is type / 10 - 1: 10 gives 0, 30 gives 2 and 40 gives 3.
    if (__impl != nullptr && type >= UpperCase && type <= SentenceCase && type % 10 == 0)
        __impl->changeCase(static_cast<ATE::CaseChangeType>(type / 10 - 1));
}

void TextRange::fitHeadlines()
{
    if (__impl != nullptr)
        __impl->fitHeadlines();
}

void TextRange::remove()
{
    // The handle keeps its reference after the engine call, and only the destructor or operator=
    // releases it.
    if (__impl != nullptr)
        __impl->remove();
}

} // namespace core
} // namespace orv
