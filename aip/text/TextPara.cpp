/*
 * Wraps one paragraph of a story. Length and contents come straight from IParagraph. The story,
 * range, range set and selection come back through __singleText, and the words come as a list that
 * TextWord::__listOf builds from the engine's word iterator.
 */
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

TextPara::TextPara(const ATE::ParagraphRef& ref) : InternedText(ref) {}

TextPara::~TextPara() {}

void TextPara::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::ParagraphRef, TextPara*>& TextPara::__map(Globals& globals)
{
    return globals.refMaps.paras;
}

ATE::IParagraph TextPara::iParagraph() const
{
    return __wrapper();
}

int32_t TextPara::length() const
{
    return __wrapper().GetLength();
}

TextStory* TextPara::story() const
{
    return __singleText<TextStory>(__wrapper().GetStory());
}

TextRange* TextPara::textRange() const
{
    return __singleText<TextRange>(__wrapper().GetTextRange());
}

TextRangeSet* TextPara::textRangeSet() const
{
    return __singleText<TextRangeSet>(__wrapper().GetTextRanges());
}

TextRangeSet* TextPara::selections() const
{
    // The selection is answered as a range set, the same type as textRangeSet.
    return __singleText<TextRangeSet>(__wrapper().GetTextSelection());
}

orv::utils::Vector<TextWord*>* TextPara::words() const
{
    return TextWord::__listOf(__wrapper().GetWordsIterator());
}

std::string TextPara::contents(const std::string& lineEnding) const
{
    const ATE::IParagraph& paragraph = __wrapper();
    // The buffer is sized by GetLength, and the lambda reads through the same wrapper that the
    // length came from.
    return __textContents(
        paragraph.GetLength(),
        [&paragraph](ATE::ASUnicode* buffer, int32_t size)
        { return paragraph.GetContents(buffer, size); },
        lineEnding);
}

} // namespace aip
} // namespace orv
