// The stories of a document, with the text focus.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IStories and throw ATE::Exception on its errors. Objects answered are
// acquired for the caller, lists are new and the caller's (TextList.h).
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

class TextPara;
class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

class TextStorySet
    : public InternedText<TextStorySet, ATE::IStories, ATE::StoriesSuite, &__orvplugin_sStories>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IStories iStories() const;
    int32_t size() const;
    bool hasFocus() const;
    TextStory* focusedStory() const;
    // Nothing for a null story.
    void setFocusedStory(const TextStory* story);
    void loseFocus();
    TextRangeSet* textRanges() const;
    TextRangeSet* selections() const;
    orv::utils::Vector<TextPara*>* paragraphs() const;
    orv::utils::Vector<TextWord*>* words() const;
    orv::utils::Vector<TextRange*>* runs() const;
    // Null for an index outside 0 to size - 1.
    TextStory* story(int32_t index) const;
    void suspendReflow();
    void resumeReflow();

private:
    friend class InternedText<TextStorySet, ATE::IStories, ATE::StoriesSuite,
                              &__orvplugin_sStories>;
    explicit TextStorySet(const ATE::StoriesRef& ref);
    ~TextStorySet();
    static orv::utils::Map<ATE::StoriesRef, TextStorySet*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
