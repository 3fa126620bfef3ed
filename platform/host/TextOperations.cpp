/*
 * Implements the span operations by first cutting each span to its story's current text with
 * clamp, then walking the story's units or the paragraphs they touch and reading or writing the
 * per-unit `chars` and per-paragraph `paras` records. The functions that build objects create them
 * through `engine.make`; the iterators are filled with new range objects, except `paragraphsIn`,
 * which lists the story's own paragraph objects. Every writer calls the story's `changed()` after
 * it writes. The selection functions pass each span to the story's document and skip stories that
 * have none.
 */
#include "platform/host/TextOperations.h"

#include "platform/host/TextEngine.h"
#include "platform/host/TextLayout.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// A span cut to its story's text.
TextSpan clamp(const TextSpan& span)
{
    // Bounds are forced into [0, size] with end never before start. For size 10, [-3, 14] becomes
    // [0, 10], and [7, 4] becomes the empty span [7, 7].
    TextSpan out = span;
    const int32_t size = span.story->size();
    out.start = std::max(0, std::min(span.start, size));
    out.end = std::max(out.start, std::min(span.end, size));
    return out;
}

// Every unit of the spans, in order (an empty span: none).
template <class Visit> void eachUnit(const TextSpans& spans, Visit visit)
{
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        for (int32_t i = cut.start; i < cut.end; ++i)
            visit(*cut.story, i);
    }
}

// Every paragraph the spans touch, once per span.
template <class Visit> void eachParagraph(const TextSpans& spans, Visit visit)
{
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        const std::pair<int32_t, int32_t> paragraphs = cut.story->paragraphsOf(cut.start, cut.end);
        for (int32_t p = paragraphs.first; p <= paragraphs.second; ++p)
            visit(*cut.story, p);
    }
}

// The unit whose attributes an empty span takes: the one before it, else the one at it.
int32_t insertionUnit(const TextSpan& span)
{
    // A caret at 5 takes unit 4; a caret at 0 takes unit 0.
    return span.start > 0 ? span.start - 1 : span.start;
}

} // namespace

// Null and unusable objects are dropped; the spans are copied as they stand and are only clamped
// later, by the operation that uses them.
TextSpans spansOf(const std::vector<TextSpanObject*>& objects)
{
    TextSpans spans;
    for (const TextSpanObject* object : objects)
        if (object != nullptr && object->usable())
            spans.push_back(object->span);
    return spans;
}

// The end is the story's size at the moment of the call.
TextSpans spansOf(const std::vector<TextStoryObject*>& stories)
{
    TextSpans spans;
    for (TextStoryObject* story : stories)
        spans.push_back(TextSpan{story, 0, story->size()});
    return spans;
}

TextSpanObject* newRange(TextEngine& engine, TextStoryObject* story, int32_t start, int32_t end)
{
    return engine.make<TextSpanObject>(TextKind::TextRange, story, start, end);
}

TextRangesObject* newRanges(TextEngine& engine, const TextSpans& spans)
{
    TextRangesObject* ranges = engine.make<TextRangesObject>(engine);
    // Each span becomes its own new range object in the set, with the bounds given and no
    // clamping.
    for (const TextSpan& span : spans)
        ranges->add(newRange(engine, span.story, span.start, span.end));
    return ranges;
}

// Spans are compared unclamped. Selection [3,8] inside span [5,12] gives [5,8]. A caret at 6 gives
// the empty span [6,6], and a caret at either end of the span also counts. A non-empty selection
// [2,5] that only meets span [5,9] gives start 5 and end 5, so it is dropped because it is not a
// caret.
TextRangesObject* selectionIn(TextEngine& engine, const TextSpans& spans)
{
    TextSpans selected;
    for (const TextSpan& span : spans)
    {
        DocumentText* document = span.story->document;
        // Only a story that belongs to a document has a selection to look at.
        if (document == nullptr)
            continue;
        for (const DocumentText::Selected& s : document->selection)
        {
            if (s.story != span.story)
                continue;
            const int32_t start = std::max(s.start, span.start);
            const int32_t end = std::min(s.end, span.end);
            if (start < end || (s.start == s.end && s.start >= span.start && s.start <= span.end))
                selected.push_back(TextSpan{s.story, start, std::max(start, end)});
        }
    }
    return newRanges(engine, selected);
}

// Paragraphs [0,5) and [5,9) with a caret at 5: only the second holds it, because the first needs
// 5 < 5. A paragraph touched by two spans is listed twice.
TextListIteratorObject* paragraphsIn(TextEngine& engine, const TextSpans& spans)
{
    std::vector<TextObject*> items;
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        for (TextSpanObject* paragraph : cut.story->paragraphObjects())
        {
            // This is the overlap test for half-open intervals.
            const bool touches = paragraph->span.start < cut.end && paragraph->span.end > cut.start;
            const bool holdsEmpty =
                cut.start == cut.end && paragraph->span.start <= cut.start &&
                (cut.start < paragraph->span.end || paragraph->span.start == paragraph->span.end);
            if (touches || holdsEmpty)
                items.push_back(paragraph);
        }
    }
    return engine.make<TextListIteratorObject>(engine, TextKind::ParagraphsIterator, items);
}

TextWordsIteratorObject* wordsIn(TextEngine& engine, const TextSpans& spans)
{
    TextWordsIteratorObject* words = engine.make<TextWordsIteratorObject>(engine);
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        for (const TextWord& word : findWords(cut.story->text, cut.start, cut.end))
        {
            TextSpanObject* range = newRange(engine, cut.story, word.start, word.end);
            // Each word range takes a reference through the engine for the iterator's word list;
            // the items of the other iterators in this file are not retained here.
            engine.retain(range);
            words->words.push_back(TextWordsIteratorObject::Word{
                range, word.trailingSpaces, word.trailing, word.terminatingPunctuation});
        }
    }
    return words;
}

TextListIteratorObject* runsIn(TextEngine& engine, const TextSpans& spans)
{
    std::vector<TextObject*> items;
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        // Each style run that `styleRuns` reports within the cut becomes a new range object, as a
        // (start, end) pair.
        for (const auto& run : styleRuns(*cut.story, cut.start, cut.end))
            items.push_back(newRange(engine, cut.story, run.first, run.second));
    }
    return engine.make<TextListIteratorObject>(engine, TextKind::TextRunsIterator, items);
}

TextCharInspectorObject* charInspectorOf(TextEngine& engine, const TextSpans& spans)
{
    TextCharInspectorObject* inspector = engine.make<TextCharInspectorObject>();
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        // An empty span still yields one entry, for the unit before the caret. A non-empty span
        // [2,5) yields three entries, one per unit.
        if (cut.start == cut.end)
            inspector->chars.push_back(cut.story->resolvedChar(insertionUnit(cut)));
        for (int32_t i = cut.start; i < cut.end; ++i)
            inspector->chars.push_back(cut.story->resolvedChar(i));
    }
    return inspector;
}

TextParaInspectorObject* paraInspectorOf(TextEngine& engine, const TextSpans& spans)
{
    TextParaInspectorObject* inspector = engine.make<TextParaInspectorObject>();
    // One entry per paragraph per span, so overlapping spans repeat paragraphs.
    eachParagraph(spans, [inspector](const TextStoryObject& story, int32_t p)
                  { inspector->paras.push_back(story.resolvedPara(p)); });
    return inspector;
}

// The first unit's attributes are taken whole, and each later unit narrows them through `agree`.
// With no spans, or only spans with nothing in them, the default `CharAttrs` comes back.
CharAttrs uniqueChar(const TextSpans& spans, bool localOnly)
{
    CharAttrs out;
    bool first = true;
    auto take = [&](const TextStoryObject& story, int32_t i)
    {
        // In local-only mode the index is held to [0, size-1], so a caret at the end of a 10-unit
        // story reads unit 9. A story with no unit records gives default attributes.
        const CharAttrs attrs =
            localOnly
                ? (story.chars.empty()
                       ? CharAttrs()
                       : story
                             .chars[static_cast<size_t>(std::max(0, std::min(i, story.size() - 1)))]
                             .local)
                : story.resolvedChar(i);
        if (first)
            out = attrs;
        else
            out.agree(attrs);
        first = false;
    };
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        if (cut.start == cut.end)
            take(*cut.story, insertionUnit(cut));
        for (int32_t i = cut.start; i < cut.end; ++i)
            take(*cut.story, i);
    }
    return out;
}

ParaAttrs uniquePara(const TextSpans& spans, bool localOnly)
{
    ParaAttrs out;
    bool first = true;
    eachParagraph(spans,
                  [&](const TextStoryObject& story, int32_t p)
                  {
                      // Local-only mode reads the paragraph record's own attributes, leaving out
                      // its style.
                      const ParaAttrs attrs = localOnly ? story.paras[static_cast<size_t>(p)].local
                                                        : story.resolvedPara(p);
                      if (first)
                          out = attrs;
                      else
                          out.agree(attrs);
                      first = false;
                  });
    return out;
}

bool hasLocalChar(const TextSpans& spans)
{
    bool any = false;
    // `eachUnit` skips empty spans, so a caret never counts as having local attributes.
    eachUnit(spans, [&any](const TextStoryObject& story, int32_t i)
             { any = any || story.chars[static_cast<size_t>(i)].local.any(); });
    return any;
}

bool hasLocalPara(const TextSpans& spans)
{
    bool any = false;
    eachParagraph(spans, [&any](const TextStoryObject& story, int32_t p)
                  { any = any || story.paras[static_cast<size_t>(p)].local.any(); });
    return any;
}

void setLocalChar(const TextSpans& spans, const CharAttrs& attrs, bool replace)
{
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        // With `replace` false, `overlay` merges the given attributes into the local ones instead
        // of overwriting them. `changed()` still runs for an empty span.
        for (int32_t i = cut.start; i < cut.end; ++i)
        {
            CharAttrs& local = cut.story->chars[static_cast<size_t>(i)].local;
            if (replace)
                local = attrs;
            else
                local.overlay(attrs);
        }
        cut.story->changed();
    }
}

void clearLocalChar(const TextSpans& spans)
{
    // Replacing with default-constructed attributes is what clears them.
    setLocalChar(spans, CharAttrs(), true);
}

void setLocalPara(const TextSpans& spans, const ParaAttrs& attrs, bool replace)
{
    eachParagraph(spans,
                  [&](const TextStoryObject& story, int32_t p)
                  {
                      // `eachParagraph` hands out a const story, so the cast is needed to write to
                      // its records.
                      TextStoryObject& changing = const_cast<TextStoryObject&>(story);
                      ParaAttrs& local = changing.paras[static_cast<size_t>(p)].local;
                      if (replace)
                          local = attrs;
                      else
                          local.overlay(attrs);
                      changing.changed();
                  });
}

void clearLocalPara(const TextSpans& spans)
{
    setLocalPara(spans, ParaAttrs(), true);
}

void setCharStyle(const TextSpans& spans, TextCharStyleObject* style)
{
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        // A null style is stored as is; per the header, null means the normal style.
        for (int32_t i = cut.start; i < cut.end; ++i)
            cut.story->chars[static_cast<size_t>(i)].charStyle = style;
        cut.story->changed();
    }
}

void setParaStyle(const TextSpans& spans, TextParaStyleObject* style)
{
    eachParagraph(spans,
                  [style](const TextStoryObject& story, int32_t p)
                  {
                      // Only the paragraph's style pointer changes; its local attributes stay as
                      // they were.
                      TextStoryObject& changing = const_cast<TextStoryObject&>(story);
                      changing.paras[static_cast<size_t>(p)].paraStyle = style;
                      changing.changed();
                  });
}

void selectSpans(const TextSpans& spans, bool add)
{
    bool first = true;
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        // The first span replaces the selection unless `add` is set, and every later span is
        // added. With `add` false and two spans, the second joins the first.
        if (cut.story->document != nullptr)
            cut.story->document->select(cut.story, cut.start, cut.end, add || !first);
        first = false;
    }
}

void deselectSpans(const TextSpans& spans)
{
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        if (cut.story->document != nullptr)
            cut.story->document->deselect(cut.story, cut.start, cut.end);
    }
}

int32_t copyContents(const TextSpans& spans, ASUnicode* buffer, int32_t maxUnits)
{
    int32_t written = 0;
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        // The limit applies across all spans together. A `maxUnits` of 0 or less writes nothing
        // and returns 0. No terminator is written.
        for (int32_t i = cut.start; i < cut.end && written < maxUnits; ++i)
            buffer[written++] = cut.story->text[static_cast<size_t>(i)];
    }
    return written;
}

bool changeCaseOf(const TextSpans& spans, int32_t kind)
{
    // An unknown kind returns false before any text is touched.
    if (kind < ATE::kUpperCase || kind > ATE::kSentenceCase)
        return false;
    for (const TextSpan& span : spans)
    {
        const TextSpan cut = clamp(span);
        // The cut part is copied out, changed, then written back over the same place.
        TextUnits part = cut.story->text.substr(static_cast<size_t>(cut.start),
                                                static_cast<size_t>(cut.end - cut.start));
        changeCase(part, kind);
        cut.story->text.replace(static_cast<size_t>(cut.start), part.size(), part);
        cut.story->changed();
    }
    return true;
}

} // namespace host
} // namespace orv
