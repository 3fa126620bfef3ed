// A word, held as a words iterator of its own that stands on it.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IWordsIterator and throw ATE::Exception on its errors. Objects answered
// are acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class TextRange;

class TextWord : public InternedText<TextWord, ATE::IWordsIterator, ATE::WordsIteratorSuite,
                                     &__orvplugin_sWordsIterator>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IWordsIterator iWordsIter() const;
    // The word's range.
    TextRange* range() const;
    int32_t trailingSpaceCount() const;
    int32_t trailingCount() const;
    int32_t trailingTerminatingPunctuationCount() const;

    // The word list: for each word of the engine iterator a words iterator of its own over a
    // new collection that holds only the word's range, acquired (appended without a test).
    static orv::utils::Vector<TextWord*>* __listOf(ATE::IWordsIterator words);

private:
    friend class InternedText<TextWord, ATE::IWordsIterator, ATE::WordsIteratorSuite,
                              &__orvplugin_sWordsIterator>;
    explicit TextWord(const ATE::WordsIteratorRef& ref);
    ~TextWord();
    static orv::utils::Map<ATE::WordsIteratorRef, TextWord*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
