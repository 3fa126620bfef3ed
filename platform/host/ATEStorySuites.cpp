// "ATE Story Suite", "ATE Stories Suite", "ATE Paragraph Suite", "ATE WordsIterator Suite" and
// the iterators over lists of objects (frames, paragraphs, runs, lines, glyph runs, tab stops).
#include "platform/host/SuiteTables.h"
#include "platform/host/TextIterators.h"
#include "platform/host/TextModel.h"
#include "platform/host/TextOperations.h"
#include "platform/host/TextSupport.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// Builds one span over the whole story, from unit 0 to its size, because the selection and
// iterator builders below take spans rather than a story. For example, a story of 12 units gives
// the single span [0, 12).
TextSpans storySpan(TextStoryObject* story)
{
    return TextSpans{TextSpan{story, 0, story->size()}};
}

// Returns the document's story list by value, or an empty list when the stories object has no
// document, so callers can count, index and loop without checking for null. With an empty result,
// GetSize answers 0, Item answers kOutOfRange for every index, and the reflow loops do nothing.
std::vector<TextStoryObject*> storiesOf(const TextStoriesObject* stories)
{
    return stories->document != nullptr ? stories->document->storyList
                                        : std::vector<TextStoryObject*>();
}

} // namespace

namespace story
{

// The position comes from the document's indexOf; a story with no document answers -1 instead of
// failing.
ATE::ATEErr GetIndex(ATE::StoryRef story, int32_t* index)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    const int32_t at = self->document != nullptr ? self->document->indexOf(self) : -1;
    return textValue(host, TextKind::Story, __func__, at, index);
}

// The size is the number of units; GetTextRangeAt, GetModelKernAtChar and SetKernAtChar check
// their indexes against this same bound.
ATE::ATEErr GetSize(ATE::StoryRef story, int32_t* size)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    return textValue(host, TextKind::Story, __func__, self->size(), size);
}

// A story with no document passes null on to textAnswer instead of returning an error itself.
ATE::ATEErr GetStories(ATE::StoryRef story, ATE::StoriesRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    TextObject* stories = self->document != nullptr ? self->document->stories : nullptr;
    return textAnswer(host, TextKind::Story, __func__, stories, out);
}

// Asks newRange for a range over the full story, from 0 to its size, each time this is called.
ATE::ATEErr GetTextRange(ATE::StoryRef story, ATE::TextRangeRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    return textAnswer(host, TextKind::Story, __func__, newRange(engine, self, 0, self->size()),
                      out);
}

// Ranges are half-open, so start may equal end and end may equal the size. In a 10-unit story, (0,
// 10) and (10, 10) are accepted, while (-1, 3), (5, 4) and (0, 11) answer kOutOfRange.
ATE::ATEErr GetTextRangeAt(ATE::StoryRef story, int32_t start, int32_t end, ATE::TextRangeRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    if (start < 0 || end < start || end > self->size())
        return ATE::kOutOfRange;
    return textAnswer(host, TextKind::Story, __func__, newRange(engine, self, start, end), out);
}

// The selection is seen through this story alone, because selectionIn is given only the story's
// own span.
ATE::ATEErr GetTextSelection(ATE::StoryRef story, ATE::TextRangesRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    return textAnswer(host, TextKind::Story, __func__, selectionIn(engine, storySpan(self)), out);
}

// The paragraph, word and run iterators all start from the same whole-story span and differ only
// in the builder that receives it.
ATE::ATEErr GetParagraphsIterator(ATE::StoryRef story, ATE::ParagraphsIteratorRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    return textAnswer(host, TextKind::Story, __func__, paragraphsIn(engine, storySpan(self)), out);
}

ATE::ATEErr GetWordsIterator(ATE::StoryRef story, ATE::WordsIteratorRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    return textAnswer(host, TextKind::Story, __func__, wordsIn(engine, storySpan(self)), out);
}

ATE::ATEErr GetTextRunsIterator(ATE::StoryRef story, ATE::TextRunsIteratorRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    return textAnswer(host, TextKind::Story, __func__, runsIn(engine, storySpan(self)), out);
}

// The frames are gathered as TextObject pointers, the element type the shared list iterator takes,
// and the iterator is made with the TextFramesIterator kind so that the frames-iterator suite
// accepts it.
ATE::ATEErr GetTextFramesIterator(ATE::StoryRef story, ATE::TextFramesIteratorRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    std::vector<TextObject*> frames(self->frames.begin(), self->frames.end());
    return textAnswer(
        host, TextKind::Story, __func__,
        engine.make<TextListIteratorObject>(engine, TextKind::TextFramesIterator, frames), out);
}

// The index is checked against the frame count before it is used. A story in no frame, such as one
// made by Duplicate, answers kOutOfRange for every index.
ATE::ATEErr GetFrame(ATE::StoryRef story, int32_t index, ATE::TextFrameRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    if (index < 0 || index >= static_cast<int32_t>(self->frames.size()))
        return ATE::kOutOfRange;
    return textAnswer(host, TextKind::Story, __func__, self->frames[static_cast<size_t>(index)],
                      out);
}

// Suspensions nest as a counter: two SuspendReflow calls need two ResumeReflow calls to bring the
// count back to 0.
ATE::ATEErr SuspendReflow(ATE::StoryRef story)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    ++self->suspendedReflows;
    return ATE::kNoError;
}

ATE::ATEErr ResumeReflow(ATE::StoryRef story)
{
    // The count is clamped at zero, so an unmatched ResumeReflow leaves it at 0 rather than making
    // it negative, and a later SuspendReflow still takes it to 1.
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    self->suspendedReflows = std::max(0, self->suspendedReflows - 1);
    return ATE::kNoError;
}

// The range's kerning: the kind all its units agree on (none when they differ) and the value
// of its first unit; the range must lie in this story.
ATE::ATEErr GetKern(ATE::StoryRef story, ATE::TextRangeRef range, ATE::AutoKernType* kind,
                    int32_t* value)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    TextSpanObject* span = engine.find<TextSpanObject>(range, TextKind::TextRange);
    if (span == nullptr || span->span.story != self || kind == nullptr || value == nullptr)
        return ATE::kBadParameter;
    // Both ends are clamped into [0, size], and end is kept no lower than start, so a range that
    // no longer fits the story shortens instead of reading past the units. For example, on a
    // 12-unit story the range (8, 20) reads units 8 to 11, and (15, 20) becomes (12, 12) and reads
    // none.
    const int32_t start = std::max(0, std::min(span->span.start, self->size()));
    const int32_t end = std::max(start, std::min(span->span.end, self->size()));
    // When the clamped range is empty the loop does not run, so the answer is kNoAutoKern with a
    // value of 0.
    ATE::AutoKernType agreed = ATE::kNoAutoKern;
    int32_t first = 0;
    for (int32_t i = start; i < end; ++i)
    {
        const TextCharData& unit = self->chars[static_cast<size_t>(i)];
        // The first unit sets both the candidate kind and the value. A later unit of a different
        // kind turns the kind to kNoAutoKern; for example, kinds A, A, B answer none, with the
        // first unit's kern as the value.
        if (i == start)
        {
            agreed = unit.kernKind;
            first = unit.kern;
        }
        else if (unit.kernKind != agreed)
            agreed = ATE::kNoAutoKern;
    }
    // Both out pointers were checked for null above, so value is written directly after the kind.
    textValue(host, TextKind::Story, __func__, agreed, kind);
    *value = first;
    return ATE::kNoError;
}

ATE::ATEErr SetKernForSelection(ATE::StoryRef story, ATE::TextRangeRef range,
                                ATE::AutoKernType kind)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    TextSpanObject* span = engine.find<TextSpanObject>(range, TextKind::TextRange);
    if (span == nullptr || span->span.story != self)
        return ATE::kBadParameter;
    // This uses the same clamping as GetKern, so only units that exist in the story now are given
    // the new kind.
    const int32_t start = std::max(0, std::min(span->span.start, self->size()));
    const int32_t end = std::max(start, std::min(span->span.end, self->size()));
    for (int32_t i = start; i < end; ++i)
        self->chars[static_cast<size_t>(i)].kernKind = kind;
    // The story is marked changed after every unit has been written, and also when the clamped
    // range holds no units.
    self->changed();
    return ATE::kNoError;
}

// Unlike the range functions, a single index is not clamped: it must name an existing unit, so an
// index equal to the size answers kOutOfRange. Only value is checked for null here; kind goes
// straight to textValue.
ATE::ATEErr GetModelKernAtChar(ATE::StoryRef story, int32_t index, int32_t* value,
                               ATE::AutoKernType* kind)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    if (index < 0 || index >= self->size())
        return ATE::kOutOfRange;
    if (value == nullptr)
        return ATE::kBadParameter;
    const TextCharData& unit = self->chars[static_cast<size_t>(index)];
    *value = unit.kern;
    return textValue(host, TextKind::Story, __func__, unit.kernKind, kind);
}

// Only the unit's kern value is set; its kern kind stays as it is. As with the range setter, the
// story is then marked changed.
ATE::ATEErr SetKernAtChar(ATE::StoryRef story, int32_t index, int32_t value)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    if (index < 0 || index >= self->size())
        return ATE::kOutOfRange;
    self->chars[static_cast<size_t>(index)].kern = value;
    self->changed();
    return ATE::kNoError;
}

// A new story of the same document with the same text and attributes, in no frame.
ATE::ATEErr Duplicate(ATE::StoryRef story, ATE::StoryRef* out)
{
    ORV_TEXT_CALL(Story, TextStoryObject, story)
    if (self->document == nullptr)
        return textAnswer(host, TextKind::Story, __func__, nullptr, out);
    // The copy comes from the document's newStory, so it belongs to the same document as the
    // source. It then takes the source's text, unit records and paragraph records by assignment,
    // including their style pointers and kerning.
    TextStoryObject* copy = self->document->newStory();
    copy->text = self->text;
    copy->chars = self->chars;
    copy->paras = self->paras;
    return textAnswer(host, TextKind::Story, __func__, copy, out);
}

// The table starts zeroed, so any entry not assigned below stays null. AddRef and Release are the
// shared templates instantiated for the Story kind.
ATE::StorySuite makeTable()
{
    ATE::StorySuite table = {};
    table.AddRef = textAddRef<TextKind::Story, ATE::StoryRef>;
    table.Release = textRelease<TextKind::Story, ATE::StoryRef>;
    table.GetIndex = GetIndex;
    table.GetSize = GetSize;
    table.GetStories = GetStories;
    table.GetTextRange = GetTextRange;
    table.GetTextRangeAt = GetTextRangeAt;
    table.GetTextSelection = GetTextSelection;
    table.GetParagraphsIterator = GetParagraphsIterator;
    table.GetWordsIterator = GetWordsIterator;
    table.GetTextRunsIterator = GetTextRunsIterator;
    table.GetTextFramesIterator = GetTextFramesIterator;
    table.GetFrame = GetFrame;
    table.SuspendReflow = SuspendReflow;
    table.ResumeReflow = ResumeReflow;
    table.GetKern = GetKern;
    table.SetKernForSelection = SetKernForSelection;
    table.GetModelKernAtChar = GetModelKernAtChar;
    table.SetKernAtChar = SetKernAtChar;
    table.Duplicate = Duplicate;
    return table;
}

} // namespace story

namespace stories
{

// The count is that of the document's current story list; a stories object with no document
// answers 0.
ATE::ATEErr GetSize(ATE::StoriesRef stories, int32_t* size)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    return textValue(host, TextKind::Stories, __func__,
                     static_cast<int32_t>(storiesOf(self).size()), size);
}

ATE::ATEErr HasFocus(ATE::StoriesRef stories, bool* focus)
{
    // Focus is reported only when there is a document and its focus story is set.
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    return textValue(host, TextKind::Stories, __func__,
                     self->document != nullptr && self->document->focus != nullptr, focus);
}

ATE::ATEErr GetFocus(ATE::StoriesRef stories, ATE::StoryRef* out)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    TextObject* focus = self->document != nullptr ? self->document->focus : nullptr;
    return textAnswer(host, TextKind::Stories, __func__, focus, out);
}

// Only a story of this document can take the focus.
ATE::ATEErr SetFocus(ATE::StoriesRef stories, ATE::StoryRef story)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    TextStoryObject* focus = engine.find<TextStoryObject>(story, TextKind::Story);
    // The story must resolve as a Story and belong to the same document. A null, unresolved or
    // foreign story answers kBadParameter and leaves the current focus unchanged.
    if (focus == nullptr || self->document == nullptr || focus->document != self->document)
        return ATE::kBadParameter;
    self->document->focus = focus;
    return ATE::kNoError;
}

// Clearing the focus on a stories object with no document still succeeds and changes nothing.
ATE::ATEErr LoseFocus(ATE::StoriesRef stories)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    if (self->document != nullptr)
        self->document->focus = nullptr;
    return ATE::kNoError;
}

// These ranges, like the selection and the three iterators below, are built from the spans that
// spansOf gives for the document's story list.
ATE::ATEErr GetTextRanges(ATE::StoriesRef stories, ATE::TextRangesRef* out)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    return textAnswer(host, TextKind::Stories, __func__,
                      newRanges(engine, spansOf(storiesOf(self))), out);
}

ATE::ATEErr GetTextSelection(ATE::StoriesRef stories, ATE::TextRangesRef* out)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    return textAnswer(host, TextKind::Stories, __func__,
                      selectionIn(engine, spansOf(storiesOf(self))), out);
}

ATE::ATEErr GetParagraphsIterator(ATE::StoriesRef stories, ATE::ParagraphsIteratorRef* out)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    return textAnswer(host, TextKind::Stories, __func__,
                      paragraphsIn(engine, spansOf(storiesOf(self))), out);
}

ATE::ATEErr GetWordsIterator(ATE::StoriesRef stories, ATE::WordsIteratorRef* out)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    return textAnswer(host, TextKind::Stories, __func__, wordsIn(engine, spansOf(storiesOf(self))),
                      out);
}

ATE::ATEErr GetTextRunsIterator(ATE::StoriesRef stories, ATE::TextRunsIteratorRef* out)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    return textAnswer(host, TextKind::Stories, __func__, runsIn(engine, spansOf(storiesOf(self))),
                      out);
}

// Bounds are checked against the same copy of the story list that is then indexed, so the check
// and the lookup always agree.
ATE::ATEErr Item(ATE::StoriesRef stories, int32_t index, ATE::StoryRef* out)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    const std::vector<TextStoryObject*> all = storiesOf(self);
    if (index < 0 || index >= static_cast<int32_t>(all.size()))
        return ATE::kOutOfRange;
    return textAnswer(host, TextKind::Stories, __func__, all[static_cast<size_t>(index)], out);
}

// A suspension is counted on each story in the list now. A story added before the matching
// ResumeReflow receives a resume without a suspend, and the clamp at zero absorbs it.
ATE::ATEErr SuspendReflow(ATE::StoriesRef stories)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    for (TextStoryObject* story : storiesOf(self))
        ++story->suspendedReflows;
    return ATE::kNoError;
}

ATE::ATEErr ResumeReflow(ATE::StoriesRef stories)
{
    ORV_TEXT_CALL(Stories, TextStoriesObject, stories)
    for (TextStoryObject* story : storiesOf(self))
        story->suspendedReflows = std::max(0, story->suspendedReflows - 1);
    return ATE::kNoError;
}

// As with the story table, unassigned entries stay null, and AddRef and Release come from the
// templates for the Stories kind.
ATE::StoriesSuite makeTable()
{
    ATE::StoriesSuite table = {};
    table.AddRef = textAddRef<TextKind::Stories, ATE::StoriesRef>;
    table.Release = textRelease<TextKind::Stories, ATE::StoriesRef>;
    table.GetSize = GetSize;
    table.HasFocus = HasFocus;
    table.GetFocus = GetFocus;
    table.SetFocus = SetFocus;
    table.LoseFocus = LoseFocus;
    table.GetTextRanges = GetTextRanges;
    table.GetTextSelection = GetTextSelection;
    table.GetParagraphsIterator = GetParagraphsIterator;
    table.GetWordsIterator = GetWordsIterator;
    table.GetTextRunsIterator = GetTextRunsIterator;
    table.Item = Item;
    table.SuspendReflow = SuspendReflow;
    table.ResumeReflow = ResumeReflow;
    return table;
}

} // namespace stories

namespace paragraph
{

// Every paragraph function first resolves the reference as a span object and answers kBadParameter
// unless usable() holds. It then builds a one-span list of the paragraph for the builders that
// take spans.
#define ORV_PARAGRAPH_CALL(ref)                                                                    \
    ORV_TEXT_CALL(Paragraph, TextSpanObject, ref)                                                  \
    if (!self->usable())                                                                           \
        return ATE::kBadParameter;                                                                 \
    const TextSpans spans{self->span};

// The length is end minus start; a paragraph over units [5, 17) has a length of 12.
ATE::ATEErr GetLength(ATE::ParagraphRef paragraph, int32_t* length)
{
    ORV_PARAGRAPH_CALL(paragraph)
    return textValue(host, TextKind::Paragraph, __func__, self->span.end - self->span.start,
                     length);
}

ATE::ATEErr GetStory(ATE::ParagraphRef paragraph, ATE::StoryRef* out)
{
    ORV_PARAGRAPH_CALL(paragraph)
    return textAnswer(host, TextKind::Paragraph, __func__, self->span.story, out);
}

// Asks newRange for a range with the same story and bounds as the paragraph's span.
ATE::ATEErr GetTextRange(ATE::ParagraphRef paragraph, ATE::TextRangeRef* out)
{
    ORV_PARAGRAPH_CALL(paragraph)
    return textAnswer(host, TextKind::Paragraph, __func__,
                      newRange(engine, self->span.story, self->span.start, self->span.end), out);
}

// The set is made from the one paragraph span, so it covers only this paragraph.
ATE::ATEErr GetTextRanges(ATE::ParagraphRef paragraph, ATE::TextRangesRef* out)
{
    ORV_PARAGRAPH_CALL(paragraph)
    return textAnswer(host, TextKind::Paragraph, __func__, newRanges(engine, spans), out);
}

ATE::ATEErr GetTextSelection(ATE::ParagraphRef paragraph, ATE::TextRangesRef* out)
{
    ORV_PARAGRAPH_CALL(paragraph)
    return textAnswer(host, TextKind::Paragraph, __func__, selectionIn(engine, spans), out);
}

ATE::ATEErr GetWordsIterator(ATE::ParagraphRef paragraph, ATE::WordsIteratorRef* out)
{
    ORV_PARAGRAPH_CALL(paragraph)
    return textAnswer(host, TextKind::Paragraph, __func__, wordsIn(engine, spans), out);
}

// A negative maxUnits counts as 0. copyContents writes at most that many units of the span into
// buffer, and the count it returns is what written receives.
ATE::ATEErr GetContents(ATE::ParagraphRef paragraph, ASUnicode* buffer, int32_t maxUnits,
                        int32_t* written)
{
    ORV_PARAGRAPH_CALL(paragraph)
    if (buffer == nullptr || written == nullptr)
        return ATE::kBadParameter;
    return textValue(host, TextKind::Paragraph, __func__,
                     copyContents(spans, buffer, std::max(maxUnits, 0)), written);
}

#undef ORV_PARAGRAPH_CALL

ATE::ParagraphSuite makeTable()
{
    ATE::ParagraphSuite table = {};
    table.AddRef = textAddRef<TextKind::Paragraph, ATE::ParagraphRef>;
    table.Release = textRelease<TextKind::Paragraph, ATE::ParagraphRef>;
    table.GetLength = GetLength;
    table.GetStory = GetStory;
    table.GetTextRange = GetTextRange;
    table.GetTextRanges = GetTextRanges;
    table.GetTextSelection = GetTextSelection;
    table.GetWordsIterator = GetWordsIterator;
    table.GetContents = GetContents;
    return table;
}

} // namespace paragraph

namespace wordsIterator
{

// Walks the words of the ranges, backwards for any direction but forwards.
ATE::ATEErr Initialize(ATE::TextRangesRef ranges, ATE::Direction direction,
                       ATE::WordsIteratorRef* out)
{
    // Initialize creates an iterator rather than resolving one, so it enters through textEnter
    // directly. A null host returns the error that textEnter set.
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::WordsIterator, __func__, err);
    if (host == nullptr)
        return err;
    TextRangesObject* set = host->text().find<TextRangesObject>(ranges, TextKind::TextRanges);
    if (set == nullptr)
        return ATE::kBadParameter;
    // The words are built in forward order, then reversed in place for a backward walk. For
    // example, the words a, b, c are visited as c, b, a, while the position handling stays the
    // same.
    TextWordsIteratorObject* words = wordsIn(host->text(), spansOf(set->ranges));
    if (direction != ATE::kForward)
        std::reverse(words->words.begin(), words->words.end());
    return textAnswer(host, TextKind::WordsIterator, __func__, words, out);
}

// The answer is the negation of done(), so a caller's loop runs while it is true.
ATE::ATEErr IsNotDone(ATE::WordsIteratorRef iterator, bool* notDone)
{
    ORV_TEXT_CALL(WordsIterator, TextWordsIteratorObject, iterator)
    return textValue(host, TextKind::WordsIterator, __func__, !self->done(), notDone);
}

// Next does nothing once the iterator is done, so repeated calls past the end leave the position
// at the end.
ATE::ATEErr Next(ATE::WordsIteratorRef iterator)
{
    ORV_TEXT_CALL(WordsIterator, TextWordsIteratorObject, iterator)
    if (!self->done())
        ++self->position;
    return ATE::kNoError;
}

// The word functions share this prologue: a done iterator answers kOutOfRange, and otherwise word
// refers to the entry at the current position.
#define ORV_WORD_CALL(ref)                                                                         \
    ORV_TEXT_CALL(WordsIterator, TextWordsIteratorObject, ref)                                     \
    if (self->done())                                                                              \
        return ATE::kOutOfRange;                                                                   \
    const TextWordsIteratorObject::Word& word = self->words[static_cast<size_t>(self->position)];

// The range stored with the current word is what gets handed out.
ATE::ATEErr Item(ATE::WordsIteratorRef iterator, ATE::TextRangeRef* out)
{
    ORV_WORD_CALL(iterator)
    return textAnswer(host, TextKind::WordsIterator, __func__, word.range, out);
}

// The trailing counts come straight from the word record made by wordsIn; these three functions
// differ only in which field they answer.
ATE::ATEErr GetTrailingSpaceCount(ATE::WordsIteratorRef iterator, int32_t* count)
{
    ORV_WORD_CALL(iterator)
    return textValue(host, TextKind::WordsIterator, __func__, word.trailingSpaces, count);
}

ATE::ATEErr GetTrailingCount(ATE::WordsIteratorRef iterator, int32_t* count)
{
    ORV_WORD_CALL(iterator)
    return textValue(host, TextKind::WordsIterator, __func__, word.trailing, count);
}

ATE::ATEErr GetTrailingTerminatingPunctuationCount(ATE::WordsIteratorRef iterator, int32_t* count)
{
    ORV_WORD_CALL(iterator)
    return textValue(host, TextKind::WordsIterator, __func__, word.terminatingPunctuation, count);
}

#undef ORV_WORD_CALL

// The table starts zeroed, and every entry of the words iterator is assigned here.
ATE::WordsIteratorSuite makeTable()
{
    ATE::WordsIteratorSuite table = {};
    table.AddRef = textAddRef<TextKind::WordsIterator, ATE::WordsIteratorRef>;
    table.Release = textRelease<TextKind::WordsIterator, ATE::WordsIteratorRef>;
    table.Initialize = Initialize;
    table.IsNotDone = IsNotDone;
    table.Next = Next;
    table.Item = Item;
    table.GetTrailingSpaceCount = GetTrailingSpaceCount;
    table.GetTrailingCount = GetTrailingCount;
    table.GetTrailingTerminatingPunctuationCount = GetTrailingTerminatingPunctuationCount;
    return table;
}

} // namespace wordsIterator

// Each suite table is built once, while this file's globals are initialised, and is never changed
// afterwards.
const ATE::StorySuite gATEStorySuite = story::makeTable();
const ATE::StoriesSuite gATEStoriesSuite = stories::makeTable();
const ATE::ParagraphSuite gATEParagraphSuite = paragraph::makeTable();
const ATE::WordsIteratorSuite gATEWordsIteratorSuite = wordsIterator::makeTable();
// The frame, paragraph and run iterators share listIteratorTable and differ only in the kind and
// the two reference types; runs are handed out as text ranges.
const ATE::TextFramesIteratorSuite gATETextFramesIteratorSuite =
    listIteratorTable<ATE::TextFramesIteratorSuite, TextKind::TextFramesIterator,
                      ATE::TextFramesIteratorRef, ATE::TextFrameRef>();
const ATE::ParagraphsIteratorSuite gATEParagraphsIteratorSuite =
    listIteratorTable<ATE::ParagraphsIteratorSuite, TextKind::ParagraphsIterator,
                      ATE::ParagraphsIteratorRef, ATE::ParagraphRef>();
const ATE::TextRunsIteratorSuite gATETextRunsIteratorSuite =
    listIteratorTable<ATE::TextRunsIteratorSuite, TextKind::TextRunsIterator,
                      ATE::TextRunsIteratorRef, ATE::TextRangeRef>();

} // namespace host
} // namespace orv
