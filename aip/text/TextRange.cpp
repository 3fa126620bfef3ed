/*
 * Wraps one engine text range: its offsets, its story, named styles, local and unique features,
 * its paragraphs, words and runs, and edits such as insertion, case change and removal. Each
 * method forwards through __wrapper(). Single objects come back interned and acquired through
 * __singleText, lists come back new through collectText or a class's __listOf, and strings cross
 * as UTF-16 through __textUnits and __textContents. Host-object arguments are unwrapped with their
 * i* accessors, and a null argument makes the method return without calling the engine.
 */
#include "aip/text/TextRange.h"

#include "aip/text/TextArt.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextCharInspector.h"
#include "aip/text/TextCharStyleSet.h"
#include "aip/text/TextList.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextParaStyleSet.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextSuites.h"
#include "aip/text/TextWord.h"

namespace orv
{
namespace aip
{

TextRange::TextRange(const ATE::TextRangeRef& ref) : InternedText(ref) {}

TextRange::~TextRange() {}

void TextRange::__acquireSuites()
{
    // WithTextFrame is a wider suite block than the EngineOnly one that TextRangeSet and the
    // paragraph classes request.
    __acquireTextSuites(TextSuiteBlock::WithTextFrame);
}

orv::utils::Map<ATE::TextRangeRef, TextRange*>& TextRange::__map(Globals& globals)
{
    return globals.refMaps.textRanges;
}

ATE::ITextRange TextRange::iTextRange() const
{
    return __wrapper();
}

TextRange* TextRange::duplicate() const
{
    // Clone answers a new engine range, and __singleText interns it under its own reference, so
    // the result is a different host object from this one.
    ATE::ITextRange clone = iTextRange().Clone();
    return __singleText<TextRange>(clone);
}

int32_t TextRange::start() const
{
    return __wrapper().GetStart();
}

void TextRange::setStart(int32_t start)
{
    __wrapper().SetStart(start);
}

int32_t TextRange::end() const
{
    return __wrapper().GetEnd();
}

void TextRange::setEnd(int32_t end)
{
    __wrapper().SetEnd(end);
}

int32_t TextRange::size() const
{
    return __wrapper().GetSize();
}

void TextRange::setRange(int32_t start, int32_t end)
{
    // Sets both offsets in one engine call, unlike setStart followed by setEnd.
    __wrapper().SetRange(start, end);
}

void TextRange::collapse(ATE::CollapseDirection direction)
{
    __wrapper().Collapse(direction);
}

int32_t TextRange::move(int32_t unit)
{
    return __wrapper().Move(unit);
}

TextStory* TextRange::story() const
{
    return __singleText<TextStory>(__wrapper().GetStory());
}

void TextRange::setStory(const TextStory* story)
{
    if (story != nullptr)
        __wrapper().SetStory(story->iStory());
}

orv::utils::Vector<TextArt*>* TextRange::textFrames() const
{
    // TextArt builds this list itself from the iterator rather than through collectText, so its
    // items are not interned objects.
    return TextArt::__listOf(__wrapper().GetTextFramesIterator());
}

TextCharStyleSet* TextRange::namedCharStyles() const
{
    return __singleText<TextCharStyleSet>(__wrapper().GetNamedCharStyles());
}

bool TextRange::setNamedCharStyle(const std::string& name)
{
    // The temporary from __textUnits lives until the end of the full expression, so c_str() stays
    // valid throughout SetNamedCharStyle.
    return __wrapper().SetNamedCharStyle(__textUnits(name).c_str());
}

TextParaStyleSet* TextRange::namedParaStyles() const
{
    return __singleText<TextParaStyleSet>(__wrapper().GetNamedParaStyles());
}

bool TextRange::setNamedParaStyle(const std::string& name)
{
    return __wrapper().SetNamedParaStyle(__textUnits(name).c_str());
}

TextRangeSet* TextRange::selections() const
{
    return __singleText<TextRangeSet>(__wrapper().GetTextSelection());
}

orv::utils::Vector<TextPara*>* TextRange::paragraphs() const
{
    // collectText walks the engine iterator and answers a new list of interned TextPara objects.
    return collectText<TextPara>(__wrapper().GetParagraphsIterator());
}

orv::utils::Vector<TextWord*>* TextRange::words() const
{
    // Words are listed through TextWord::__listOf, not collectText, just as frames are listed
    // through TextArt.
    return TextWord::__listOf(__wrapper().GetWordsIterator());
}

orv::utils::Vector<TextRange*>* TextRange::runs() const
{
    // Each run comes back as a TextRange of this same class, interned under its own engine
    // reference.
    return collectText<TextRange>(__wrapper().GetTextRunsIterator());
}

TextCharInspector* TextRange::charInspector() const
{
    return __singleText<TextCharInspector>(__wrapper().GetCharInspector());
}

TextParaInspector* TextRange::paraInspector() const
{
    return __singleText<TextParaInspector>(__wrapper().GetParaInspector());
}

void TextRange::clearNamedCharStyle()
{
    __wrapper().ClearNamedCharStyle();
}

void TextRange::clearNamedParaStyle()
{
    __wrapper().ClearNamedParaStyle();
}

TextCharFeatures* TextRange::uniqueCharFeatures() const
{
    return __singleText<TextCharFeatures>(__wrapper().GetUniqueCharFeatures());
}

TextParaFeatures* TextRange::uniqueParaFeatures() const
{
    return __singleText<TextParaFeatures>(__wrapper().GetUniqueParaFeatures());
}

bool TextRange::hasLocalCharFeatures() const
{
    return __wrapper().HasLocalCharFeatures();
}

TextCharFeatures* TextRange::localCharFeatures() const
{
    // Calls the engine's GetUniqueLocalCharFeatures getter, not a plain local getter.
    return __singleText<TextCharFeatures>(__wrapper().GetUniqueLocalCharFeatures());
}

void TextRange::setLocalCharFeatures(const TextCharFeatures* features)
{
    if (features != nullptr)
        __wrapper().SetLocalCharFeatures(features->iCharFeatures());
}

void TextRange::replaceOrAddLocalCharFeatures(const TextCharFeatures* features)
{
    if (features != nullptr)
        __wrapper().ReplaceOrAddLocalCharFeatures(features->iCharFeatures());
}

void TextRange::clearLocalCharFeatures()
{
    __wrapper().ClearLocalCharFeatures();
}

bool TextRange::hasLocalParaFeatures() const
{
    return __wrapper().HasLocalParaFeatures();
}

TextParaFeatures* TextRange::localParaFeatures() const
{
    return __singleText<TextParaFeatures>(__wrapper().GetUniqueLocalParaFeatures());
}

void TextRange::setLocalParaFeatures(const TextParaFeatures* features)
{
    if (features != nullptr)
        __wrapper().SetLocalParaFeatures(features->iParaFeatures());
}

void TextRange::replaceOrAddLocalParaFeatures(const TextParaFeatures* features)
{
    if (features != nullptr)
        __wrapper().ReplaceOrAddLocalParaFeatures(features->iParaFeatures());
}

void TextRange::clearLocalParaFeatures()
{
    __wrapper().ClearLocalParaFeatures();
}

void TextRange::select(bool addToSelection)
{
    __wrapper().Select(addToSelection);
}

void TextRange::deselect()
{
    __wrapper().DeSelect();
}

void TextRange::changeCase(ATE::CaseChangeType type)
{
    __wrapper().ChangeCase(type);
}

void TextRange::insertBefore(const std::string& text)
{
    // Passes -1 as the length argument along with the UTF-16 units. The overloads that take a
    // range pass no length.
    __wrapper().InsertBefore(__textUnits(text).c_str(), -1);
}

void TextRange::insertAfter(const std::string& text)
{
    __wrapper().InsertAfter(__textUnits(text).c_str(), -1);
}

void TextRange::insertBefore(const TextRange* range)
{
    if (range != nullptr)
        __wrapper().InsertBefore(range->iTextRange());
}

void TextRange::insertAfter(const TextRange* range)
{
    if (range != nullptr)
        __wrapper().InsertAfter(range->iTextRange());
}

std::string TextRange::contents(const std::string& lineEnding) const
{
    const ATE::ITextRange& range = __wrapper();
    // The range's size becomes the capacity for __textContents, which reads the units through the
    // lambda. The lambda captures the wrapper by reference, so it is used only within this call.
    return __textContents(
        range.GetSize(),
        [&range](ATE::ASUnicode* buffer, int32_t size) { return range.GetContents(buffer, size); },
        lineEnding);
}

void TextRange::fitHeadlines()
{
    __wrapper().FitHeadlines();
}

void TextRange::remove()
{
    // Only the engine's Remove is called. This host object is not released or removed from its map
    // here.
    __wrapper().Remove();
}

} // namespace aip
} // namespace orv
