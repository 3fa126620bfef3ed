// "ATE TextRange Suite" and "ATE TextRanges Suite": ranges of stories, and sets of them.
#include "platform/host/SuiteTables.h"
#include "platform/host/TextLayout.h"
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

// The spans a range or a set stands for; empty for a range whose story is gone.
TextSpans spansOfObject(TextSpanObject* range)
{
    // The single range is wrapped in a one-element vector so that one spansOf call serves both
    // ranges and sets. Overload resolution on the static type of self inside ORV_RANGE_CALLS picks
    // this version for TextSpanObject and the next one for TextRangesObject.
    return spansOf(std::vector<TextSpanObject*>{range});
}

// This overload is chosen when ORV_RANGE_CALLS is expanded for sets, where self is a
// TextRangesObject. It hands the set's whole list of ranges to spansOf.
TextSpans spansOfObject(TextRangesObject* ranges)
{
    return spansOf(ranges->ranges);
}

// Null text gives empty units. A negative length uses the one-argument TextUnits constructor,
// which takes the text without a count. Any other length takes exactly that many units, so a
// length of 3 keeps the first three.
TextUnits unitsOf(const ASUnicode* text, int32_t length)
{
    if (text == nullptr)
        return TextUnits();
    // Only a negative length reaches the countless constructor. A length of 0 still takes the
    // counted branch and gives zero units.
    if (length < 0)
        return TextUnits(text);
    return TextUnits(text, static_cast<size_t>(length));
}

// Answers nullptr when the reference is not a live char-features object of the engine. The Set and
// ReplaceOrAdd calls turn that into kBadParameter before touching any text.
TextCharFeaturesObject* charFeatures(TextEngine& engine, ATE::CharFeaturesRef ref)
{
    return engine.find<TextCharFeaturesObject>(ref, TextKind::CharFeatures);
}

// Answers nullptr for anything that is not a para-features object. Callers refuse such a reference
// before changing any span.
TextParaFeaturesObject* paraFeatures(TextEngine& engine, ATE::ParaFeaturesRef ref)
{
    return engine.find<TextParaFeaturesObject>(ref, TextKind::ParaFeatures);
}

} // namespace

// The calls ranges and sets share, once for each kind.
#define ORV_RANGE_CALLS(Kind, Type, Ref)                                                           \
    ATE::ATEErr GetTextSelection(Ref object, ATE::TextRangesRef* out)                              \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(host, TextKind::Kind, __func__,                                          \
                          selectionIn(engine, spansOfObject(self)), out);                          \
    }                                                                                              \
    ATE::ATEErr GetParagraphsIterator(Ref object, ATE::ParagraphsIteratorRef* out)                 \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(host, TextKind::Kind, __func__,                                          \
                          paragraphsIn(engine, spansOfObject(self)), out);                         \
    }                                                                                              \
    ATE::ATEErr GetWordsIterator(Ref object, ATE::WordsIteratorRef* out)                           \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(host, TextKind::Kind, __func__, wordsIn(engine, spansOfObject(self)),    \
                          out);                                                                    \
    }                                                                                              \
    ATE::ATEErr GetTextRunsIterator(Ref object, ATE::TextRunsIteratorRef* out)                     \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(host, TextKind::Kind, __func__, runsIn(engine, spansOfObject(self)),     \
                          out);                                                                    \
    }                                                                                              \
    ATE::ATEErr GetCharInspector(Ref object, ATE::CharInspectorRef* out)                           \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(host, TextKind::Kind, __func__,                                          \
                          charInspectorOf(engine, spansOfObject(self)), out);                      \
    }                                                                                              \
    ATE::ATEErr GetParaInspector(Ref object, ATE::ParaInspectorRef* out)                           \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(host, TextKind::Kind, __func__,                                          \
                          paraInspectorOf(engine, spansOfObject(self)), out);                      \
    }                                                                                              \
    ATE::ATEErr ClearNamedCharStyle(Ref object)                                                    \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        setCharStyle(spansOfObject(self), nullptr);                                                \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr ClearNamedParaStyle(Ref object)                                                    \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        setParaStyle(spansOfObject(self), nullptr);                                                \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr GetUniqueCharFeatures(Ref object, ATE::CharFeaturesRef* out)                       \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(                                                                         \
            host, TextKind::Kind, __func__,                                                        \
            engine.make<TextCharFeaturesObject>(uniqueChar(spansOfObject(self), false)), out);     \
    }                                                                                              \
    ATE::ATEErr GetUniqueLocalCharFeatures(Ref object, ATE::CharFeaturesRef* out)                  \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textAnswer(                                                                         \
            host, TextKind::Kind, __func__,                                                        \
            engine.make<TextCharFeaturesObject>(uniqueChar(spansOfObject(self), true)), out);      \
    }                                                                                              \
    ATE::ATEErr GetUniqueParaFeatures(Ref object, ATE::ParaFeaturesRef* out)                       \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        TextParaFeaturesObject* features = engine.make<TextParaFeaturesObject>(engine);            \
        features->assign(uniquePara(spansOfObject(self), false));                                  \
        return textAnswer(host, TextKind::Kind, __func__, features, out);                          \
    }                                                                                              \
    ATE::ATEErr GetUniqueLocalParaFeatures(Ref object, ATE::ParaFeaturesRef* out)                  \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        TextParaFeaturesObject* features = engine.make<TextParaFeaturesObject>(engine);            \
        features->assign(uniquePara(spansOfObject(self), true));                                   \
        return textAnswer(host, TextKind::Kind, __func__, features, out);                          \
    }                                                                                              \
    ATE::ATEErr HasLocalCharFeatures(Ref object, bool* out)                                        \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textValue(host, TextKind::Kind, __func__, hasLocalChar(spansOfObject(self)), out);  \
    }                                                                                              \
    ATE::ATEErr HasLocalParaFeatures(Ref object, bool* out)                                        \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return textValue(host, TextKind::Kind, __func__, hasLocalPara(spansOfObject(self)), out);  \
    }                                                                                              \
    ATE::ATEErr SetLocalCharFeatures(Ref object, ATE::CharFeaturesRef features)                    \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        TextCharFeaturesObject* given = charFeatures(engine, features);                            \
        if (given == nullptr)                                                                      \
            return ATE::kBadParameter;                                                             \
        setLocalChar(spansOfObject(self), given->attrs, true);                                     \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr ReplaceOrAddLocalCharFeatures(Ref object, ATE::CharFeaturesRef features)           \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        TextCharFeaturesObject* given = charFeatures(engine, features);                            \
        if (given == nullptr)                                                                      \
            return ATE::kBadParameter;                                                             \
        setLocalChar(spansOfObject(self), given->attrs, false);                                    \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr ClearLocalCharFeatures(Ref object)                                                 \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        clearLocalChar(spansOfObject(self));                                                       \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr SetLocalParaFeatures(Ref object, ATE::ParaFeaturesRef features)                    \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        TextParaFeaturesObject* given = paraFeatures(engine, features);                            \
        if (given == nullptr)                                                                      \
            return ATE::kBadParameter;                                                             \
        setLocalPara(spansOfObject(self), given->value(), true);                                   \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr ReplaceOrAddLocalParaFeatures(Ref object, ATE::ParaFeaturesRef features)           \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        TextParaFeaturesObject* given = paraFeatures(engine, features);                            \
        if (given == nullptr)                                                                      \
            return ATE::kBadParameter;                                                             \
        setLocalPara(spansOfObject(self), given->value(), false);                                  \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr ClearLocalParaFeatures(Ref object)                                                 \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        clearLocalPara(spansOfObject(self));                                                       \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr Select(Ref object, bool addToSelection)                                            \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        selectSpans(spansOfObject(self), addToSelection);                                          \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr DeSelect(Ref object)                                                               \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        deselectSpans(spansOfObject(self));                                                        \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr GetContents(Ref object, ASUnicode* buffer, int32_t maxUnits, int32_t* written)     \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        if (buffer == nullptr || written == nullptr)                                               \
            return ATE::kBadParameter;                                                             \
        return textValue(host, TextKind::Kind, __func__,                                           \
                         copyContents(spansOfObject(self), buffer, std::max(maxUnits, 0)),         \
                         written);                                                                 \
    }                                                                                              \
    ATE::ATEErr ChangeCase(Ref object, ATE::CaseChangeType type)                                   \
    {                                                                                              \
        ORV_TEXT_CALL(Kind, Type, object)                                                          \
        return changeCaseOf(spansOfObject(self), type) ? ATE::kNoError : ATE::kBadParameter;       \
    }

// Fills the table entries for the calls that ORV_RANGE_CALLS defines. It must be expanded inside
// the same namespace as that expansion, so that the unqualified names bind to the right suite's
// versions.
#define ORV_RANGE_TABLE(Table)                                                                     \
    Table.GetTextSelection = GetTextSelection;                                                     \
    Table.GetParagraphsIterator = GetParagraphsIterator;                                           \
    Table.GetWordsIterator = GetWordsIterator;                                                     \
    Table.GetTextRunsIterator = GetTextRunsIterator;                                               \
    Table.GetCharInspector = GetCharInspector;                                                     \
    Table.GetParaInspector = GetParaInspector;                                                     \
    Table.ClearNamedCharStyle = ClearNamedCharStyle;                                               \
    Table.ClearNamedParaStyle = ClearNamedParaStyle;                                               \
    Table.GetUniqueCharFeatures = GetUniqueCharFeatures;                                           \
    Table.GetUniqueParaFeatures = GetUniqueParaFeatures;                                           \
    Table.HasLocalCharFeatures = HasLocalCharFeatures;                                             \
    Table.HasLocalParaFeatures = HasLocalParaFeatures;                                             \
    Table.GetUniqueLocalCharFeatures = GetUniqueLocalCharFeatures;                                 \
    Table.GetUniqueLocalParaFeatures = GetUniqueLocalParaFeatures;                                 \
    Table.SetLocalCharFeatures = SetLocalCharFeatures;                                             \
    Table.ReplaceOrAddLocalCharFeatures = ReplaceOrAddLocalCharFeatures;                           \
    Table.ClearLocalCharFeatures = ClearLocalCharFeatures;                                         \
    Table.SetLocalParaFeatures = SetLocalParaFeatures;                                             \
    Table.ReplaceOrAddLocalParaFeatures = ReplaceOrAddLocalParaFeatures;                           \
    Table.ClearLocalParaFeatures = ClearLocalParaFeatures;                                         \
    Table.Select = Select;                                                                         \
    Table.DeSelect = DeSelect;                                                                     \
    Table.GetContents = GetContents;                                                               \
    Table.ChangeCase = ChangeCase;

namespace textRange
{

// Every call but counting and Clone fails on a range whose story is gone.
#define ORV_RANGE_CALL(ref)                                                                        \
    ORV_TEXT_CALL(TextRange, TextSpanObject, ref)                                                  \
    if (!self->usable())                                                                           \
        return ATE::kBadParameter;                                                                 \
    TextSpan& span = self->span;                                                                   \
    TextStoryObject* story = span.story;                                                           \
    (void)story;

// Uses ORV_TEXT_CALL rather than ORV_RANGE_CALL, so it skips the usable() check and works on a
// range whose story is gone. The new range is built by newRange from self's story and offsets
// rather than by sharing self's span.
ATE::ATEErr Clone(ATE::TextRangeRef range, ATE::TextRangeRef* clone)
{
    ORV_TEXT_CALL(TextRange, TextSpanObject, range)
    return textAnswer(host, TextKind::TextRange, __func__,
                      newRange(engine, self->span.story, self->span.start, self->span.end), clone);
}

// Reports the offset without change. The setters below keep start at or below end, so this never
// exceeds GetEnd.
ATE::ATEErr GetStart(ATE::TextRangeRef range, int32_t* start)
{
    ORV_RANGE_CALL(range)
    return textValue(host, TextKind::TextRange, __func__, span.start, start);
}

ATE::ATEErr GetEnd(ATE::TextRangeRef range, int32_t* end)
{
    ORV_RANGE_CALL(range)
    return textValue(host, TextKind::TextRange, __func__, span.end, end);
}

// Answers end minus start. The setters keep start at or below end, so the result is zero or more.
// For example, span 4..9 gives 5.
ATE::ATEErr GetSize(ATE::TextRangeRef range, int32_t* size)
{
    ORV_RANGE_CALL(range)
    return textValue(host, TextKind::TextRange, __func__, span.end - span.start, size);
}

// Offsets outside the story are refused; an end before the start becomes the start.
ATE::ATEErr SetRange(ATE::TextRangeRef range, int32_t start, int32_t end)
{
    // Both offsets are checked before either is written, so a refused call leaves the span as it
    // was. With story size 10, SetRange(5, 2) passes the checks and yields 5..5.
    ORV_RANGE_CALL(range)
    if (start < 0 || end < 0 || start > story->size() || end > story->size())
        return ATE::kOutOfRange;
    span.start = start;
    // The end is lifted to the start rather than refused, which keeps start at or below end for
    // GetSize and Move.
    span.end = std::max(start, end);
    return ATE::kNoError;
}

// A start past the current end pulls the end along. With span 2..4 and a story of size 10,
// SetStart(7) gives 7..7, while SetStart(1) gives 1..4.
ATE::ATEErr SetStart(ATE::TextRangeRef range, int32_t start)
{
    ORV_RANGE_CALL(range)
    if (start < 0 || start > story->size())
        return ATE::kOutOfRange;
    span.start = start;
    // The end is raised only when the new start passes it, so the span never inverts.
    span.end = std::max(span.end, start);
    return ATE::kNoError;
}

// An end before the current start pulls the start back. With span 5..8, SetEnd(3) gives 3..3,
// while SetEnd(9) on a story of size 10 gives 5..9.
ATE::ATEErr SetEnd(ATE::TextRangeRef range, int32_t end)
{
    ORV_RANGE_CALL(range)
    if (end < 0 || end > story->size())
        return ATE::kOutOfRange;
    span.end = end;
    // The start is lowered only when the new end falls below it, keeping the start at or below the
    // end.
    span.start = std::min(span.start, end);
    return ATE::kNoError;
}

// Either direction makes an empty range at one end. Span 3..7 becomes 7..7 for kCollapseEnd and
// 3..3 for kCollapseStart. Any other direction value is refused and leaves the span unchanged.
ATE::ATEErr Collapse(ATE::TextRangeRef range, ATE::CollapseDirection direction)
{
    ORV_RANGE_CALL(range)
    if (direction == ATE::kCollapseEnd)
        span.start = span.end;
    else if (direction == ATE::kCollapseStart)
        span.end = span.start;
    else
        return ATE::kBadParameter;
    return ATE::kNoError;
}

// Moves both ends by the units, as far as the story allows; answers how far it moved.
ATE::ATEErr Move(ATE::TextRangeRef range, int32_t unit, int32_t* moved)
{
    // The step is clamped so the start cannot go below 0 and the end cannot pass the story size,
    // and the length of the range is kept. With story size 10 and span 3..6, unit 8 is cut to 4,
    // giving 7..10. Unit -5 is cut to -3, giving 0..3.
    ORV_RANGE_CALL(range)
    const int32_t by = std::max(-span.start, std::min(unit, story->size() - span.end));
    // Both ends move by the same clamped amount, so the size stays fixed.
    span.start += by;
    span.end += by;
    // The clamped step, not the asked-for unit, is written back. A caller can compare it with the
    // unit to see whether the move was cut short.
    return textValue(host, TextKind::TextRange, __func__, by, moved);
}

ATE::ATEErr GetStory(ATE::TextRangeRef range, ATE::StoryRef* out)
{
    // Answers the story that the range's span points at. The usable() check in ORV_RANGE_CALL has
    // already refused a range whose story is gone.
    ORV_RANGE_CALL(range)
    return textAnswer(host, TextKind::TextRange, __func__, story, out);
}

// The range moves to the other story, kept within its text.
ATE::ATEErr SetStory(ATE::TextRangeRef range, ATE::StoryRef storyRef)
{
    // Refuses a reference that is not a story of this engine before the span is detached, so a
    // failed call leaves the range in its old story.
    ORV_RANGE_CALL(range)
    TextStoryObject* other = engine.find<TextStoryObject>(storyRef, TextKind::Story);
    if (other == nullptr)
        return ATE::kBadParameter;
    // Each story keeps a list of pointers to the spans on it. This span's entry is erased from the
    // old story's list so that only the new story lists it once it moves.
    std::vector<TextSpan*>& spans = story->spans;
    spans.erase(std::remove(spans.begin(), spans.end(), &span), spans.end());
    span.story = other;
    // The start is clamped first, so the end can be computed from the new start. A range 6..9
    // moved to a story of size 4 becomes 4..4. A range 1..3 moved to a story of size 10 stays
    // 1..3.
    span.start = std::min(span.start, other->size());
    // Taking the larger of the end and the clamped start, then clamping to the size, keeps the end
    // at or above the start and inside the other story.
    span.end = std::min(std::max(span.end, span.start), other->size());
    // Registering the span in the new story's list comes after its offsets are clamped, so the
    // story never lists a span that lies beyond its text.
    other->spans.push_back(&span);
    return ATE::kNoError;
}

// Collects the story's frames whose shown text overlaps the range, and wraps them in a list
// iterator.
ATE::ATEErr GetTextFramesIterator(ATE::TextRangeRef range, ATE::TextFramesIteratorRef* out)
{
    ORV_RANGE_CALL(range)
    std::vector<TextObject*> frames;
    for (TextFrameObject* frame : story->frames)
    {
        const std::pair<int32_t, int32_t> shown = frame->shownSpan();
        // Overlap is strict at both edges. A range 2..6 does not take a frame showing 6..10,
        // because 6 < 6 is false.
        if (shown.first < span.end && shown.second > span.start)
            frames.push_back(frame);
        else if (span.start == span.end && shown.first <= span.start && span.start <= shown.second)
            frames.push_back(frame);
    }
    return textAnswer(
        host, TextKind::TextRange, __func__,
        engine.make<TextListIteratorObject>(engine, TextKind::TextFramesIterator, frames), out);
}

// Answers nullptr as the style list when the story belongs to no document.
ATE::ATEErr GetNamedCharStyles(ATE::TextRangeRef range, ATE::CharStylesRef* out)
{
    ORV_RANGE_CALL(range)
    if (story->document == nullptr)
        return textAnswer(host, TextKind::TextRange, __func__, nullptr, out);
    // The list holds every char style of the document, not just those used in the range. The
    // styles are copied into a vector of base-class pointers for show.
    TextStylesObject* styles =
        engine.make<TextStylesObject>(engine, TextKind::CharStyles, story->document);
    styles->show(std::vector<TextObject*>(story->document->charStyles.begin(),
                                          story->document->charStyles.end()));
    return textAnswer(host, TextKind::TextRange, __func__, styles, out);
}

// This mirrors GetNamedCharStyles with the document's para styles. It answers nullptr when there
// is no document.
ATE::ATEErr GetNamedParaStyles(ATE::TextRangeRef range, ATE::ParaStylesRef* out)
{
    ORV_RANGE_CALL(range)
    if (story->document == nullptr)
        return textAnswer(host, TextKind::TextRange, __func__, nullptr, out);
    TextStylesObject* styles =
        engine.make<TextStylesObject>(engine, TextKind::ParaStyles, story->document);
    styles->show(std::vector<TextObject*>(story->document->paraStyles.begin(),
                                          story->document->paraStyles.end()));
    return textAnswer(host, TextKind::TextRange, __func__, styles, out);
}

// False, changing nothing, for a name no style of the document has.
ATE::ATEErr SetNamedCharStyle(ATE::TextRangeRef range, const ASUnicode* name, bool* done)
{
    // ORV_RANGE_CALL runs before the argument checks. A range whose story is gone therefore
    // answers kBadParameter whatever the name and out-pointer are.
    ORV_RANGE_CALL(range)
    if (done == nullptr || name == nullptr)
        return ATE::kBadParameter;
    // A story with no document can have no named style, so the lookup is skipped and the call
    // reports false.
    TextCharStyleObject* style =
        story->document != nullptr ? story->document->charStyleNamed(TextUnits(name)) : nullptr;
    // The style is applied only when the lookup succeeded. An unknown name leaves the text
    // untouched, and done reports that it was not applied.
    if (style != nullptr)
        setCharStyle(spansOfObject(self), style);
    return textValue(host, TextKind::TextRange, __func__, style != nullptr, done);
}

// This mirrors SetNamedCharStyle with para styles, looked up by name in the story's document.
ATE::ATEErr SetNamedParaStyle(ATE::TextRangeRef range, const ASUnicode* name, bool* done)
{
    ORV_RANGE_CALL(range)
    if (done == nullptr || name == nullptr)
        return ATE::kBadParameter;
    TextParaStyleObject* style =
        story->document != nullptr ? story->document->paraStyleNamed(TextUnits(name)) : nullptr;
    if (style != nullptr)
        setParaStyle(spansOfObject(self), style);
    return textValue(host, TextKind::TextRange, __func__, style != nullptr, done);
}

// Passing a negative length takes the text without a count, as in unitsOf. A null text is refused
// before unitsOf is reached.
ATE::ATEErr InsertBefore(ATE::TextRangeRef range, const ASUnicode* text, int32_t length)
{
    ORV_RANGE_CALL(range)
    if (text == nullptr)
        return ATE::kBadParameter;
    // Inserts at the range's start with no attribute data. The range's own span is passed to
    // insert together with the position.
    story->insert(span.start, unitsOf(text, length), nullptr, &span);
    return ATE::kNoError;
}

ATE::ATEErr InsertAfter(ATE::TextRangeRef range, const ASUnicode* text, int32_t length)
{
    ORV_RANGE_CALL(range)
    if (text == nullptr)
        return ATE::kBadParameter;
    // The end offset is read into a local before the call, so the position given to insert does
    // not depend on how insert treats the span.
    const int32_t at = span.end;
    story->insert(at, unitsOf(text, length), nullptr, &span);
    return ATE::kNoError;
}

// The other range's units, with their attributes.
bool unitsOfRange(TextEngine& engine, ATE::TextRangeRef ref, TextUnits& units,
                  std::vector<TextCharData>& data)
{
    // Looks up the source range by kind. Only a range is accepted, not a set, and one whose story
    // is gone makes the caller answer kBadParameter.
    TextSpanObject* other = engine.find<TextSpanObject>(ref, TextKind::TextRange);
    if (other == nullptr || !other->usable())
        return false;
    const TextStoryObject& from = *other->span.story;
    // The source offsets are clamped into its story before slicing. Span 3..12 on a story of size
    // 8 copies units 3..8, five units. The end is kept at or above the start, so the slice length
    // is never negative.
    const int32_t start = std::max(0, std::min(other->span.start, from.size()));
    const int32_t end = std::max(start, std::min(other->span.end, from.size()));
    // The units and their char data are copied out here, before any insert. A range can therefore
    // be inserted into its own story from its own text without reading text that is changing.
    units = from.text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
    // Takes the char data at the same offsets as the text. This relies on chars holding one entry
    // per unit of text.
    data.assign(from.chars.begin() + start, from.chars.begin() + end);
    return true;
}

ATE::ATEErr InsertRangeBefore(ATE::TextRangeRef range, ATE::TextRangeRef other)
{
    ORV_RANGE_CALL(range)
    TextUnits units;
    std::vector<TextCharData> data;
    // Copies the other range's units and attributes before inserting. A missing or unusable source
    // leaves this range's story unchanged.
    if (!unitsOfRange(engine, other, units, data))
        return ATE::kBadParameter;
    // Unlike InsertBefore, this passes the copied char data, so the inserted units keep the
    // source's attributes.
    story->insert(span.start, units, &data, &span);
    return ATE::kNoError;
}

ATE::ATEErr InsertRangeAfter(ATE::TextRangeRef range, ATE::TextRangeRef other)
{
    ORV_RANGE_CALL(range)
    TextUnits units;
    std::vector<TextCharData> data;
    if (!unitsOfRange(engine, other, units, data))
        return ATE::kBadParameter;
    // The copy goes in at the end offset, with its attributes, through the same insert call as
    // InsertRangeBefore.
    story->insert(span.end, units, &data, &span);
    return ATE::kNoError;
}

// Composition has no headlines to fit: the text is left as it is.
ATE::ATEErr FitHeadlines(ATE::TextRangeRef range)
{
    // Still runs the usable() check, so a range whose story is gone answers kBadParameter even
    // though nothing is changed.
    ORV_RANGE_CALL(range)
    return ATE::kNoError;
}

ATE::ATEErr Remove(ATE::TextRangeRef range)
{
    // Removes the units from start to end. An empty range passes equal offsets.
    ORV_RANGE_CALL(range)
    story->remove(span.start, span.end);
    return ATE::kNoError;
}

#undef ORV_RANGE_CALL

// Defines the shared calls for single ranges, where self is a TextSpanObject. These use
// ORV_TEXT_CALL and not ORV_RANGE_CALL, so they do not check usable(). For a range whose story is
// gone they work on the empty spans that spansOfObject gives.
ORV_RANGE_CALLS(TextRange, TextSpanObject, ATE::TextRangeRef)

ATE::TextRangeSuite makeTable()
{
    // The table starts zero-filled, so any entry not set below stays null.
    ATE::TextRangeSuite table = {};
    // Reference counting is shared template code, selected by the TextRange kind and reference
    // type.
    table.AddRef = textAddRef<TextKind::TextRange, ATE::TextRangeRef>;
    table.Release = textRelease<TextKind::TextRange, ATE::TextRangeRef>;
    table.Clone = Clone;
    table.GetStart = GetStart;
    table.SetStart = SetStart;
    table.GetEnd = GetEnd;
    table.SetEnd = SetEnd;
    table.GetSize = GetSize;
    table.SetRange = SetRange;
    table.Collapse = Collapse;
    table.Move = Move;
    table.GetStory = GetStory;
    table.SetStory = SetStory;
    table.GetTextFramesIterator = GetTextFramesIterator;
    table.GetNamedCharStyles = GetNamedCharStyles;
    table.GetNamedParaStyles = GetNamedParaStyles;
    table.SetNamedCharStyle = SetNamedCharStyle;
    table.SetNamedParaStyle = SetNamedParaStyle;
    // Fills the shared entries with the TextRange versions defined by the ORV_RANGE_CALLS
    // expansion above.
    ORV_RANGE_TABLE(table)
    table.InsertBefore = InsertBefore;
    table.InsertAfter = InsertAfter;
    table.InsertRangeBefore = InsertRangeBefore;
    table.InsertRangeAfter = InsertRangeAfter;
    table.FitHeadlines = FitHeadlines;
    table.Remove = Remove;
    return table;
}

} // namespace textRange

namespace textRanges
{

// No object exists yet, so this enters through textEnter instead of ORV_TEXT_CALL. It answers a
// new, empty set made by the host's text engine.
ATE::ATEErr Initialize(ATE::TextRangesRef* ranges)
{
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::TextRanges, __func__, err);
    if (host == nullptr)
        return err;
    return textAnswer(host, TextKind::TextRanges, __func__,
                      host->text().make<TextRangesObject>(host->text()), ranges);
}

ATE::ATEErr GetSize(ATE::TextRangesRef ranges, int32_t* size)
{
    // Counts the ranges held, including any whose story is gone.
    ORV_TEXT_CALL(TextRanges, TextRangesObject, ranges)
    return textValue(host, TextKind::TextRanges, __func__,
                     static_cast<int32_t>(self->ranges.size()), size);
}

// Unlike the range calls, this does not check usable(). A range whose story is gone can still be
// added, and it adds no spans through spansOfObject.
ATE::ATEErr Add(ATE::TextRangesRef ranges, ATE::TextRangeRef range)
{
    ORV_TEXT_CALL(TextRanges, TextRangesObject, ranges)
    TextSpanObject* added = engine.find<TextSpanObject>(range, TextKind::TextRange);
    if (added == nullptr)
        return ATE::kBadParameter;
    self->add(added);
    return ATE::kNoError;
}

ATE::ATEErr Item(ATE::TextRangesRef ranges, int32_t index, ATE::TextRangeRef* range)
{
    ORV_TEXT_CALL(TextRanges, TextRangesObject, ranges)
    if (index < 0 || index >= static_cast<int32_t>(self->ranges.size()))
        return ATE::kOutOfRange;
    // Answers the stored range object itself rather than a clone, so changes made through it show
    // in the set.
    return textAnswer(host, TextKind::TextRanges, __func__,
                      self->ranges[static_cast<size_t>(index)], range);
}

ATE::ATEErr Remove(ATE::TextRangesRef ranges, int32_t index)
{
    ORV_TEXT_CALL(TextRanges, TextRangesObject, ranges)
    if (index < 0 || index >= static_cast<int32_t>(self->ranges.size()))
        return ATE::kOutOfRange;
    self->removeAt(static_cast<size_t>(index));
    return ATE::kNoError;
}

ATE::ATEErr RemoveAll(ATE::TextRangesRef ranges)
{
    // Empties the set. Calling it on an empty set still answers kNoError.
    ORV_TEXT_CALL(TextRanges, TextRangesObject, ranges)
    self->removeAll();
    return ATE::kNoError;
}

// Defines the shared calls a second time inside textRanges, where self is a TextRangesObject. They
// act on the spans of every range in the set, and their names do not clash with the textRange
// versions.
ORV_RANGE_CALLS(TextRanges, TextRangesObject, ATE::TextRangesRef)

ATE::TextRangesSuite makeTable()
{
    // The table starts zero-filled, and only the entries assigned below are set.
    ATE::TextRangesSuite table = {};
    table.AddRef = textAddRef<TextKind::TextRanges, ATE::TextRangesRef>;
    table.Release = textRelease<TextKind::TextRanges, ATE::TextRangesRef>;
    table.Initialize = Initialize;
    table.GetSize = GetSize;
    table.Add = Add;
    table.Item = Item;
    table.Remove = Remove;
    table.RemoveAll = RemoveAll;
    // Adds the set versions of the shared calls after the calls that only sets have.
    ORV_RANGE_TABLE(table)
    return table;
}

} // namespace textRanges

// Both tables are built once, during static initialization, by calling each namespace's makeTable.
const ATE::TextRangeSuite gATETextRangeSuite = textRange::makeTable();
const ATE::TextRangesSuite gATETextRangesSuite = textRanges::makeTable();

} // namespace host
} // namespace orv
