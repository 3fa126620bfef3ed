// "ATE TextFrame Suite", "ATE TextLine Suite", "ATE GlyphRun Suite" and their iterators: the
// frames of text-frame art and their composition.
#include "platform/host/Art.h"
#include "platform/host/Fonts.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/TextIterators.h"
#include "platform/host/TextLayout.h"
#include "platform/host/TextModel.h"
#include "platform/host/TextOperations.h"
#include "platform/host/TextSupport.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace textFrame
{

ATE::ATEErr GetStory(ATE::TextFrameRef frame, ATE::StoryRef* out)
{
    // The frame's story pointer is handed out as is, and may be null; GetTextRange checks for
    // that.
    ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)
    return textAnswer(host, TextKind::TextFrame, __func__, self->story, out);
}

// What the frame shows; with the overflow, the last frame takes the rest of the story.
ATE::ATEErr GetTextRange(ATE::TextFrameRef frame, bool includeOverflow, ATE::TextRangeRef* out)
{
    ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)
    if (self->story == nullptr)
        return textAnswer(host, TextKind::TextFrame, __func__, nullptr, out);
    // shownSpan's first and second become the range's start and end.
    std::pair<int32_t, int32_t> shown = self->shownSpan();
    // The end is stretched only when the flag is set and this frame is the story's last. For
    // example, in a 120-unit story whose last frame shows 80 to 100, the overflow range is 80 to
    // 120. Earlier frames ignore the flag.
    if (includeOverflow && !self->story->frames.empty() && self->story->frames.back() == self)
        shown.second = self->story->size();
    return textAnswer(host, TextKind::TextFrame, __func__,
                      newRange(engine, self->story, shown.first, shown.second), out);
}

ATE::ATEErr GetTextLinesIterator(ATE::TextFrameRef frame, ATE::TextLinesIteratorRef* out)
{
    ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)
    const std::vector<TextLineObject*>& lines = self->lines();
    return textAnswer(
        host, TextKind::TextFrame, __func__,
        engine.make<TextListIteratorObject>(engine, TextKind::TextLinesIterator,
                                            std::vector<TextObject*>(lines.begin(), lines.end())),
        out);
}

ATE::ATEErr GetType(ATE::TextFrameRef frame, ATE::TextFrameType* type)
{
    ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)
    return textValue(host, TextKind::TextFrame, __func__, self->type, type);
}

ATE::ATEErr GetSelected(ATE::TextFrameRef frame, bool* selected)
{
    ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)
    const bool on = self->art != nullptr && (self->art->attributes & kAIArtAttrSelected) != 0;
    return textValue(host, TextKind::TextFrame, __func__, on, selected);
}

ATE::ATEErr GetLineOrientation(ATE::TextFrameRef frame, ATE::LineOrientation* orientation)
{
    ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)
    return textValue(host, TextKind::TextFrame, __func__, self->orientation, orientation);
}

ATE::ATEErr SetLineOrientation(ATE::TextFrameRef frame, ATE::LineOrientation orientation)
{
    ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)
    if (orientation < ATE::kHorizontalOrientation ||
        orientation > ATE::kVerticalRightToLeftOrientation)
        return ATE::kBadParameter;
    self->orientation = orientation;
    return ATE::kNoError;
}

// The frame's settings: counts of 1 or more, any flags and distances.
#define ORV_FRAME_SETTING(Stem, Type, member, valid)                                               \
    ATE::ATEErr Get##Stem(ATE::TextFrameRef frame, Type* value)                                    \
    {                                                                                              \
        ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)                                           \
        return textValue(host, TextKind::TextFrame, __func__, self->member, value);                \
    }                                                                                              \
    ATE::ATEErr Set##Stem(ATE::TextFrameRef frame, Type value)                                     \
    {                                                                                              \
        ORV_TEXT_CALL(TextFrame, TextFrameObject, frame)                                           \
        if (!(valid))                                                                              \
            return ATE::kOutOfRange;                                                               \
        self->member = value;                                                                      \
        return ATE::kNoError;                                                                      \
    }
// valid is an expression in value, checked before storing. For example, SetRowCount(0) returns
// kOutOfRange and keeps the old count. A check of true accepts any value, negative gutters and
// spacing included.
ORV_FRAME_SETTING(RowCount, int32_t, rowCount, value >= 1)
ORV_FRAME_SETTING(ColumnCount, int32_t, columnCount, value >= 1)
ORV_FRAME_SETTING(RowMajorOrder, bool, rowMajorOrder, true)
ORV_FRAME_SETTING(RowGutter, double, rowGutter, true)
ORV_FRAME_SETTING(ColumnGutter, double, columnGutter, true)
ORV_FRAME_SETTING(Spacing, double, spacing, true)
ORV_FRAME_SETTING(OpticalAlignment, bool, opticalAlignment, true)
#undef ORV_FRAME_SETTING

ATE::TextFrameSuite makeTable()
{
    // Entries not assigned stay null.
    ATE::TextFrameSuite table = {};
    table.AddRef = textAddRef<TextKind::TextFrame, ATE::TextFrameRef>;
    table.Release = textRelease<TextKind::TextFrame, ATE::TextFrameRef>;
    table.GetStory = GetStory;
    table.GetTextRange = GetTextRange;
    table.GetTextLinesIterator = GetTextLinesIterator;
    table.GetType = GetType;
    table.GetSelected = GetSelected;
    table.GetLineOrientation = GetLineOrientation;
    table.SetLineOrientation = SetLineOrientation;
    table.GetRowCount = GetRowCount;
    table.SetRowCount = SetRowCount;
    table.GetColumnCount = GetColumnCount;
    table.SetColumnCount = SetColumnCount;
    table.GetRowMajorOrder = GetRowMajorOrder;
    table.SetRowMajorOrder = SetRowMajorOrder;
    table.GetRowGutter = GetRowGutter;
    table.SetRowGutter = SetRowGutter;
    table.GetColumnGutter = GetColumnGutter;
    table.SetColumnGutter = SetColumnGutter;
    table.GetSpacing = GetSpacing;
    table.SetSpacing = SetSpacing;
    table.GetOpticalAlignment = GetOpticalAlignment;
    table.SetOpticalAlignment = SetOpticalAlignment;
    return table;
}

} // namespace textFrame

namespace textLine
{

ATE::ATEErr GetGlyphRunsIterator(ATE::TextLineRef line, ATE::GlyphRunsIteratorRef* out)
{
    ORV_TEXT_CALL(TextLine, TextLineObject, line)
    const std::vector<TextGlyphRunObject*> runs = composeRuns(engine, *self);
    return textAnswer(
        host, TextKind::TextLine, __func__,
        engine.make<TextListIteratorObject>(engine, TextKind::GlyphRunsIterator,
                                            std::vector<TextObject*>(runs.begin(), runs.end())),
        out);
}

ATE::ATEErr GetTextFrame(ATE::TextLineRef line, ATE::TextFrameRef* out)
{
    ORV_TEXT_CALL(TextLine, TextLineObject, line)
    TextObject* frame = self->frame != nullptr && self->frame->alive() ? self->frame : nullptr;
    return textAnswer(host, TextKind::TextLine, __func__, frame, out);
}

ATE::ATEErr GetTextRange(ATE::TextLineRef line, ATE::TextRangeRef* out)
{
    ORV_TEXT_CALL(TextLine, TextLineObject, line)
    TextStoryObject* story = self->frame != nullptr ? self->frame->story : nullptr;
    // A line with no frame, or whose story is missing or dead, hands out null instead of a range.
    if (story == nullptr || !story->alive())
        return textAnswer(host, TextKind::TextLine, __func__, nullptr, out);
    // Both ends are clamped to the story size. For example, a line spanning 90 to 130 in a story
    // now 100 units long gives 90 to 100.
    return textAnswer(host, TextKind::TextLine, __func__,
                      newRange(engine, story, std::min(self->start, story->size()),
                               std::min(self->end, story->size())),
                      out);
}

ATE::ATEErr GetBaselines(ATE::TextLineRef line, ATE::ArrayLineRef* out)
{
    ORV_TEXT_CALL(TextLine, TextLineObject, line)
    return textAnswer(host, TextKind::TextLine, __func__,
                      engine.make<TextValueArrayObject<ATE::FloatLine>>(
                          TextKind::ArrayLine, std::vector<ATE::FloatLine>{self->baseline}),
                      out);
}

ATE::TextLineSuite makeTable()
{
    ATE::TextLineSuite table = {};
    table.AddRef = textAddRef<TextKind::TextLine, ATE::TextLineRef>;
    table.Release = textRelease<TextKind::TextLine, ATE::TextLineRef>;
    table.GetGlyphRunsIterator = GetGlyphRunsIterator;
    table.GetTextFrame = GetTextFrame;
    table.GetTextRange = GetTextRange;
    table.GetBaselines = GetBaselines;
    return table;
}

} // namespace textLine

namespace glyphRun
{

ATE::ATEErr GetTextLine(ATE::GlyphRunRef run, ATE::TextLineRef* out)
{
    // The run's line pointer is handed out without an aliveness check.
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    return textAnswer(host, TextKind::GlyphRun, __func__, self->line, out);
}

ATE::ATEErr GetSize(ATE::GlyphRunRef run, int32_t* glyphs)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    return textValue(host, TextKind::GlyphRun, __func__, static_cast<int32_t>(self->origins.size()),
                     glyphs);
}

ATE::ATEErr GetCharacterCount(ATE::GlyphRunRef run, int32_t* characters)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    return textValue(host, TextKind::GlyphRun, __func__, self->end - self->start, characters);
}

ATE::ATEErr GetOrigins(ATE::GlyphRunRef run, ATE::ArrayRealPointRef* out)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    return textAnswer(
        host, TextKind::GlyphRun, __func__,
        engine.make<TextValueArrayObject<ATE::RealPoint>>(TextKind::ArrayRealPoint, self->origins),
        out);
}

// A glyph's id is its unit of text.
ATE::ATEErr GetGlyphIDs(ATE::GlyphRunRef run, ATE::ArrayGlyphIDRef* out)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    std::vector<int32_t> ids;
    const TextStoryObject* story = self->line->frame->story;
    // The loop also stops at the story size, so a run reaching past a shortened story yields fewer
    // ids than characters.
    for (int32_t i = self->start; i < self->end && i < story->size(); ++i)
        ids.push_back(story->text[static_cast<size_t>(i)]);
    return textAnswer(host, TextKind::GlyphRun, __func__,
                      engine.make<TextValueArrayObject<int32_t>>(TextKind::ArrayGlyphID, ids), out);
}

ATE::ATEErr GetCharFeatures(ATE::GlyphRunRef run, ATE::CharFeaturesRef* out)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    return textAnswer(host, TextKind::GlyphRun, __func__,
                      engine.make<TextCharFeaturesObject>(self->attrs), out);
}

// Horizontal glyphs in horizontal frames, vertical ones otherwise.
ATE::ATEErr GetGlyphOrientation(ATE::GlyphRunRef run, ATE::GlyphOrientation* orientation)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    const ATE::GlyphOrientation value =
        self->line->frame->orientation == ATE::kHorizontalOrientation ? ATE::kHorizontalGlyphs
                                                                      : ATE::kVerticalGlyphs;
    return textValue(host, TextKind::GlyphRun, __func__, value, orientation);
}

// The metrics follow the run's font size s and horizontal scale.
#define ORV_METRIC(Method, expression)                                                             \
    ATE::ATEErr Method(ATE::GlyphRunRef run, float* value)                                         \
    {                                                                                              \
        ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)                                           \
        const double s = self->size;                                                               \
        (void)s;                                                                                   \
        return textValue(host, TextKind::GlyphRun, __func__, static_cast<float>(expression),       \
                         value);                                                                   \
    }
// With s = 10, ascent and distance to baseline are 8, descent 2, underline position -1, thickness
// 0.5 and both cap heights 7. The (void)s lets expressions that ignore s, such as tracking and
// space width, compile without an unused-variable warning.
ORV_METRIC(GetAscent, 0.8 * s)
ORV_METRIC(GetDescent, 0.2 * s)
ORV_METRIC(GetTracking, self->attrs.Tracking.value_or(0))
ORV_METRIC(GetSpaceGlyphWidth, textAdvance(' ', self->attrs))
ORV_METRIC(GetDistanceToBaseline, 0.8 * s)
ORV_METRIC(GetUnderlinePosition, -0.1 * s)
ORV_METRIC(GetUnderlineThickness, 0.05 * s)
ORV_METRIC(GetMinCapHeight, 0.7 * s)
ORV_METRIC(GetMaxCapHeight, 0.7 * s)
#undef ORV_METRIC

ATE::ATEErr GetFlattenedFont(ATE::GlyphRunRef run, ATE::FontRef* out)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    FontRecord* font = self->attrs.Font.value_or(nullptr);
    if (font == nullptr)
        font = host->fonts().defaultFont();
    return textAnswer(host, TextKind::GlyphRun, __func__, engine.fontOf(font), out);
}

ATE::ATEErr GetContents(ATE::GlyphRunRef run, ASUnicode* buffer, int32_t maxUnits, int32_t* written)
{
    ORV_TEXT_CALL(GlyphRun, TextGlyphRunObject, run)
    if (buffer == nullptr || written == nullptr)
        return ATE::kBadParameter;
    TextStoryObject* story = self->line->frame->story;
    // The run is copied as a single span of its story from start to end.
    const TextSpans spans{TextSpan{story, self->start, self->end}};
    return textValue(host, TextKind::GlyphRun, __func__,
                     copyContents(spans, buffer, std::max(maxUnits, 0)), written);
}

ATE::GlyphRunSuite makeTable()
{
    ATE::GlyphRunSuite table = {};
    table.AddRef = textAddRef<TextKind::GlyphRun, ATE::GlyphRunRef>;
    table.Release = textRelease<TextKind::GlyphRun, ATE::GlyphRunRef>;
    table.GetTextLine = GetTextLine;
    table.GetSize = GetSize;
    table.GetCharacterCount = GetCharacterCount;
    table.GetOrigins = GetOrigins;
    table.GetGlyphIDs = GetGlyphIDs;
    table.GetCharFeatures = GetCharFeatures;
    table.GetGlyphOrientation = GetGlyphOrientation;
    table.GetAscent = GetAscent;
    table.GetDescent = GetDescent;
    table.GetTracking = GetTracking;
    table.GetSpaceGlyphWidth = GetSpaceGlyphWidth;
    table.GetDistanceToBaseline = GetDistanceToBaseline;
    table.GetUnderlinePosition = GetUnderlinePosition;
    table.GetUnderlineThickness = GetUnderlineThickness;
    table.GetMinCapHeight = GetMinCapHeight;
    table.GetMaxCapHeight = GetMaxCapHeight;
    table.GetFlattenedFont = GetFlattenedFont;
    table.GetContents = GetContents;
    return table;
}

} // namespace glyphRun

namespace
{

ATE::TextLinesIteratorSuite linesIteratorTable()
{
    // The lines iterator starts from the generic list iterator table and then sets IsEmpty.
    ATE::TextLinesIteratorSuite table =
        listIteratorTable<ATE::TextLinesIteratorSuite, TextKind::TextLinesIterator,
                          ATE::TextLinesIteratorRef, ATE::TextLineRef>();
    table.IsEmpty = listIsEmpty<TextKind::TextLinesIterator, ATE::TextLinesIteratorRef>;
    return table;
}

} // namespace

// These tables are filled during this file's dynamic initialisation.
const ATE::TextFrameSuite gATETextFrameSuite = textFrame::makeTable();
const ATE::TextLineSuite gATETextLineSuite = textLine::makeTable();
const ATE::GlyphRunSuite gATEGlyphRunSuite = glyphRun::makeTable();
const ATE::TextLinesIteratorSuite gATETextLinesIteratorSuite = linesIteratorTable();
// The glyph runs iterator table is the generic list iterator table, with nothing added here.
const ATE::GlyphRunsIteratorSuite gATEGlyphRunsIteratorSuite =
    listIteratorTable<ATE::GlyphRunsIteratorSuite, TextKind::GlyphRunsIterator,
                      ATE::GlyphRunsIteratorRef, ATE::GlyphRunRef>();

} // namespace host
} // namespace orv
