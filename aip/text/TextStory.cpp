/*
 * Each story operation takes a fresh engine wrapper from __wrapper() and forwards to it. Single
 * objects come back through __singleText, so they are acquired, or null for a null answer.
 * Paragraphs and runs are listed through collectText, words through TextWord::__listOf, and frames
 * through TextArt. Kerning reads go into locals and reach the caller's value only on the success
 * path.
 */
#include "aip/text/TextStory.h"

#include "aip/text/TextArt.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextList.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextSuites.h"
#include "aip/text/TextWord.h"

namespace orv
{
namespace aip
{

TextStory::TextStory(const ATE::StoryRef& ref) : InternedText(ref) {}

TextStory::~TextStory() {}

void TextStory::__acquireSuites()
{
    // The text-frame block is needed because textFrames and textFrame turn engine frames into
    // host-side art.
    __acquireTextSuites(TextSuiteBlock::WithTextFrame);
}

orv::utils::Map<ATE::StoryRef, TextStory*>& TextStory::__map(Globals& globals)
{
    return globals.refMaps.stories;
}

ATE::IStory TextStory::iStory() const
{
    return __wrapper();
}

TextStory* TextStory::duplicate()
{
    return __singleText<TextStory>(__wrapper().Duplicate());
}

int32_t TextStory::index() const
{
    return __wrapper().GetIndex();
}

int32_t TextStory::charCount() const
{
    return __wrapper().GetSize();
}

TextRange* TextStory::textRange() const
{
    return __singleText<TextRange>(__wrapper().GetTextRange());
}

TextRange* TextStory::textRange(int32_t start, int32_t end) const
{
    return __singleText<TextRange>(__wrapper().GetTextRange(start, end));
}

TextRangeSet* TextStory::selections() const
{
    return __singleText<TextRangeSet>(__wrapper().GetTextSelection());
}

TextStorySet* TextStory::stories() const
{
    return __singleText<TextStorySet>(__wrapper().GetStories());
}

orv::utils::Vector<TextArt*>* TextStory::textFrames() const
{
    return TextArt::__listOf(__wrapper().GetTextFramesIterator());
}

orv::utils::Vector<TextPara*>* TextStory::paragraphs() const
{
    return collectText<TextPara>(__wrapper().GetParagraphsIterator());
}

orv::utils::Vector<TextWord*>* TextStory::words() const
{
    return TextWord::__listOf(__wrapper().GetWordsIterator());
}

orv::utils::Vector<TextRange*>* TextStory::runs() const
{
    return collectText<TextRange>(__wrapper().GetTextRunsIterator());
}

TextArt* TextStory::textFrame(int32_t index) const
{
    // Only negative indexes are turned away here; every other index goes to the engine.
    if (index < 0)
        return nullptr;
    return TextArt::__of(__wrapper().GetFrame(index));
}

bool TextStory::kerningForRange(const TextRange* range, ATE::AutoKernType& kind,
                                int32_t& value) const
{
    if (range == nullptr)
        return false;
    // The engine writes the kind straight into the caller's variable. The amount lands in a local
    // first and is copied after the call returns.
    int32_t kerning = 0;
    __wrapper().GetKern(range->iTextRange(), &kind, &kerning);
    value = kerning;
    return true;
}

void TextStory::setAutoKerningForRange(const TextRange* range, ATE::AutoKernType kind)
{
    if (range != nullptr)
        __wrapper().SetKernForSelection(range->iTextRange(), kind);
}

bool TextStory::getKerningForChar(int32_t index, ATE::AutoKernType& kind, int32_t& value) const
{
    // The bound is the story's character count. With 5 characters, indexes 0 to 4 pass, and 5 or
    // -1 return false with nothing written.
    if (index < 0 || index >= __wrapper().GetSize())
        return false;
    int32_t kerning = 0;
    // The engine gives the kind as its return value and the amount through the pointer.
    kind = __wrapper().GetModelKernAtChar(index, &kerning);
    value = kerning;
    return true;
}

void TextStory::setKerningForChar(int32_t index, int32_t value)
{
    // An out-of-range index is dropped silently, with the same bounds as getKerningForChar.
    if (index < 0 || index >= __wrapper().GetSize())
        return;
    __wrapper().SetKernAtChar(index, value);
}

void TextStory::suspendReflow()
{
    // Forwarded as is; the host side keeps no count of suspends and resumes.
    __wrapper().SuspendReflow();
}

void TextStory::resumeReflow()
{
    __wrapper().ResumeReflow();
}

} // namespace aip
} // namespace orv
