/*
 * Holds a word as its own engine words iterator and answers its range and trailing counts from
 * that iterator. __listOf walks an engine iterator and gives each word a new one-range collection
 * and an iterator over it. The host object is then interned per iterator reference.
 */
#include "aip/text/TextWord.h"

#include "aip/text/TextList.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextWord::TextWord(const ATE::WordsIteratorRef& ref) : InternedText(ref) {}

TextWord::~TextWord() {}

void TextWord::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::WordsIteratorRef, TextWord*>& TextWord::__map(Globals& globals)
{
    return globals.refMaps.words;
}

ATE::IWordsIterator TextWord::iWordsIter() const
{
    return __wrapper();
}

TextRange* TextWord::range() const
{
    return __singleText<TextRange>(__wrapper().Item());
}

int32_t TextWord::trailingSpaceCount() const
{
    return __wrapper().GetTrailingSpaceCount();
}

int32_t TextWord::trailingCount() const
{
    return __wrapper().GetTrailingCount();
}

int32_t TextWord::trailingTerminatingPunctuationCount() const
{
    return __wrapper().GetTrailingTerminatingPunctuationCount();
}

orv::utils::Vector<TextWord*>* TextWord::__listOf(ATE::IWordsIterator words)
{
    TextList<TextWord> list;
    // A null iterator gives an empty list, not null.
    if (words.IsNull())
        return list.release();
    while (words.IsNotDone())
    {
        ATE::ITextRange word = words.Item();
        // The iterator is moved on before any skip, so that a null word or a failed collection
        // cannot stop the loop from advancing.
        words.Next();
        if (word.IsNull())
            continue;
        // A new, empty collection is made for each word, so that the word's iterator covers that
        // word alone.
        ATE::ITextRanges alone;
        if (alone.IsNull())
            continue;
        alone.Add(word);
        // The direction value 1 is passed as given; an iterator that comes back null is skipped.
        ATE::IWordsIterator own(alone, static_cast<ATE::Direction>(1));
        if (!own.IsNull())
            list->push_back(TextWord::acquire(own.GetRef()));
    }
    return list.release();
}

} // namespace aip
} // namespace orv
