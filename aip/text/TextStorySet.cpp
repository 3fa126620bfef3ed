/*
 * The document's story collection forwards each operation to the engine wrapper from __wrapper().
 * Stories, range sets, paragraphs, runs and words come back acquired or in new lists, as in
 * TextStory. Focus is read, set and dropped on the engine's set, and the host side keeps no copy
 * of it. Indexed access is bounded by the engine's current size, which is asked again on each
 * call.
 */
#include "aip/text/TextStorySet.h"

#include "aip/text/TextList.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextSuites.h"
#include "aip/text/TextWord.h"

namespace orv
{
namespace aip
{

TextStorySet::TextStorySet(const ATE::StoriesRef& ref) : InternedText(ref) {}

TextStorySet::~TextStorySet() {}

void TextStorySet::__acquireSuites()
{
    // The engine suites alone are enough here, because no operation reaches frames of art or
    // paints.
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::StoriesRef, TextStorySet*>& TextStorySet::__map(Globals& globals)
{
    return globals.refMaps.storySets;
}

ATE::IStories TextStorySet::iStories() const
{
    return __wrapper();
}

int32_t TextStorySet::size() const
{
    return __wrapper().GetSize();
}

bool TextStorySet::hasFocus() const
{
    return __wrapper().HasFocus();
}

TextStory* TextStorySet::focusedStory() const
{
    // Null when the engine answers a null story.
    return __singleText<TextStory>(__wrapper().GetFocus());
}

void TextStorySet::setFocusedStory(const TextStory* story)
{
    // A null story leaves the focus as it is rather than clearing it; loseFocus clears it.
    if (story != nullptr)
        __wrapper().SetFocus(story->iStory());
}

void TextStorySet::loseFocus()
{
    __wrapper().LoseFocus();
}

TextRangeSet* TextStorySet::textRanges() const
{
    return __singleText<TextRangeSet>(__wrapper().GetTextRanges());
}

TextRangeSet* TextStorySet::selections() const
{
    return __singleText<TextRangeSet>(__wrapper().GetTextSelection());
}

orv::utils::Vector<TextPara*>* TextStorySet::paragraphs() const
{
    return collectText<TextPara>(__wrapper().GetParagraphsIterator());
}

orv::utils::Vector<TextWord*>* TextStorySet::words() const
{
    return TextWord::__listOf(__wrapper().GetWordsIterator());
}

orv::utils::Vector<TextRange*>* TextStorySet::runs() const
{
    return collectText<TextRange>(__wrapper().GetTextRunsIterator());
}

TextStory* TextStorySet::story(int32_t index) const
{
    // The size is asked of the engine on each call. With 3 stories, indexes 0 to 2 give a story,
    // and 3 or -1 give null without reaching Item.
    if (index < 0 || index >= __wrapper().GetSize())
        return nullptr;
    return __singleText<TextStory>(__wrapper().Item(index));
}

void TextStorySet::suspendReflow()
{
    __wrapper().SuspendReflow();
}

void TextStorySet::resumeReflow()
{
    __wrapper().ResumeReflow();
}

} // namespace aip
} // namespace orv
