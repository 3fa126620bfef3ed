/*
 * Wraps an engine set of text ranges, such as a selection. It offers the same styling, feature,
 * selection and case operations as a single TextRange, plus indexed access, adding and removing
 * ranges, and reading their joint text. Every method forwards through __wrapper(). Methods that
 * take an index first check it against the engine's current size, and contents sizes its buffer by
 * summing the size of each range.
 */
#include "aip/text/TextRangeSet.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextCharInspector.h"
#include "aip/text/TextList.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"
#include "aip/text/TextWord.h"

#include <algorithm>

namespace orv
{
namespace aip
{

TextRangeSet::TextRangeSet(const ATE::TextRangesRef& ref) : InternedText(ref) {}

TextRangeSet::~TextRangeSet() {}

void TextRangeSet::__acquireSuites()
{
    // EngineOnly, although paragraphs, words and runs come back here as they do for TextRange,
    // which asks for WithTextFrame.
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::TextRangesRef, TextRangeSet*>& TextRangeSet::__map(Globals& globals)
{
    return globals.refMaps.textRangeSets;
}

ATE::ITextRanges TextRangeSet::iTextRanges() const
{
    return __wrapper();
}

int32_t TextRangeSet::size() const
{
    return __wrapper().GetSize();
}

TextRangeSet* TextRangeSet::selections() const
{
    // Answers the engine's text selection as another interned set, which can be a different host
    // object from this one.
    return __singleText<TextRangeSet>(__wrapper().GetTextSelection());
}

orv::utils::Vector<TextPara*>* TextRangeSet::paragraphs() const
{
    return collectText<TextPara>(__wrapper().GetParagraphsIterator());
}

orv::utils::Vector<TextWord*>* TextRangeSet::words() const
{
    return TextWord::__listOf(__wrapper().GetWordsIterator());
}

orv::utils::Vector<TextRange*>* TextRangeSet::runs() const
{
    return collectText<TextRange>(__wrapper().GetTextRunsIterator());
}

TextCharInspector* TextRangeSet::charInspector() const
{
    return __singleText<TextCharInspector>(__wrapper().GetCharInspector());
}

TextParaInspector* TextRangeSet::paraInspector() const
{
    return __singleText<TextParaInspector>(__wrapper().GetParaInspector());
}

void TextRangeSet::clearNamedCharStyle()
{
    __wrapper().ClearNamedCharStyle();
}

void TextRangeSet::clearNamedParaStyle()
{
    __wrapper().ClearNamedParaStyle();
}

TextCharFeatures* TextRangeSet::uniqueCharFeatures() const
{
    return __singleText<TextCharFeatures>(__wrapper().GetUniqueCharFeatures());
}

TextParaFeatures* TextRangeSet::uniqueParaFeatures() const
{
    return __singleText<TextParaFeatures>(__wrapper().GetUniqueParaFeatures());
}

bool TextRangeSet::hasLocalCharFeatures() const
{
    return __wrapper().HasLocalCharFeatures();
}

TextCharFeatures* TextRangeSet::localCharFeatures() const
{
    return __singleText<TextCharFeatures>(__wrapper().GetUniqueLocalCharFeatures());
}

void TextRangeSet::setLocalCharFeatures(const TextCharFeatures* features)
{
    if (features != nullptr)
        __wrapper().SetLocalCharFeatures(features->iCharFeatures());
}

void TextRangeSet::replaceOrAddLocalCharFeatures(const TextCharFeatures* features)
{
    if (features != nullptr)
        __wrapper().ReplaceOrAddLocalCharFeatures(features->iCharFeatures());
}

void TextRangeSet::clearLocalCharFeatures()
{
    __wrapper().ClearLocalCharFeatures();
}

bool TextRangeSet::hasLocalParaFeatures() const
{
    return __wrapper().HasLocalParaFeatures();
}

TextParaFeatures* TextRangeSet::localParaFeatures() const
{
    return __singleText<TextParaFeatures>(__wrapper().GetUniqueLocalParaFeatures());
}

void TextRangeSet::setLocalParaFeatures(const TextParaFeatures* features)
{
    if (features != nullptr)
        __wrapper().SetLocalParaFeatures(features->iParaFeatures());
}

void TextRangeSet::replaceOrAddLocalParaFeatures(const TextParaFeatures* features)
{
    if (features != nullptr)
        __wrapper().ReplaceOrAddLocalParaFeatures(features->iParaFeatures());
}

void TextRangeSet::clearLocalParaFeatures()
{
    __wrapper().ClearLocalParaFeatures();
}

// The selection follows the engine's Select, with addToSelection passed through unchanged.
void TextRangeSet::select(bool addToSelection)
{
    __wrapper().Select(addToSelection);
}

void TextRangeSet::deselect()
{
    __wrapper().DeSelect();
}

void TextRangeSet::changeCase(ATE::CaseChangeType type)
{
    __wrapper().ChangeCase(type);
}

std::string TextRangeSet::contents(const std::string& lineEnding) const
{
    // The room the ranges take, counted wide so that no sum overflows.
    const ATE::ITextRanges& ranges = __wrapper();
    // The capacity is held in int64_t because summing int32_t sizes can exceed INT32_MAX. For
    // example, two ranges of 1,500,000,000 units each sum to 3,000,000,000, which fits here but
    // would overflow an int32_t.
    int64_t capacity = 0;
    // The count is read once, before the loop, so every Item index stays below that count.
    const int32_t count = ranges.GetSize();
    for (int32_t i = 0; i < count; ++i)
    {
        ATE::ITextRange range = ranges.Item(i);
        // Null items are skipped and negative sizes count as 0, so the capacity is never negative.
        // For example, sizes 10 and -3 plus one null item give a capacity of 10.
        if (!range.IsNull())
            capacity += std::max(0, range.GetSize());
    }
    // __textContents gets the summed capacity and reads the whole set's text through GetContents,
    // writing line breaks as lineEnding.
    return __textContents(
        capacity,
        [&ranges](ATE::ASUnicode* buffer, int32_t size)
        { return ranges.GetContents(buffer, size); },
        lineEnding);
}

void TextRangeSet::add(const TextRange* range)
{
    // A null range is ignored, so the set keeps its current contents.
    if (range != nullptr)
        __wrapper().Add(range->iTextRange());
}

TextRange* TextRangeSet::textRange(int32_t index) const
{
    // The index is checked against a fresh GetSize, so an index out of range answers null without
    // reaching Item. With 3 ranges, indices 0 to 2 pass.
    if (index < 0 || index >= __wrapper().GetSize())
        return nullptr;
    return __singleText<TextRange>(__wrapper().Item(index));
}

void TextRangeSet::remove(int32_t index)
{
    // The same bounds check as textRange, but an invalid index returns silently with nothing to
    // tell the caller.
    if (index < 0 || index >= __wrapper().GetSize())
        return;
    __wrapper().Remove(index);
}

void TextRangeSet::removeAll()
{
    // Empties the set in one engine call, so no index check is needed.
    __wrapper().RemoveAll();
}

} // namespace aip
} // namespace orv
