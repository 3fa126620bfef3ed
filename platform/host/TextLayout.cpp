/*
 * Lays out story text by simple fixed metrics: each unit advances half its font size times its
 * horizontal scale, and a line's height is the largest leading among its units. breakLines splits
 * the story paragraph by paragraph and wraps area text at the width of the first frame in the
 * thread. composeLines hands those lines through the story's threaded frames by height and makes
 * line objects only for the frame asked about. composeRuns cuts one of those lines into style runs
 * with glyph origins. findWords, styleRuns and changeCase read the units directly, and case
 * mapping covers only ASCII and Latin-1 letters.
 */
#include "platform/host/TextLayout.h"

#include "platform/host/TextEngine.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

const ASUnicode kReturn = '\r';

// A line as the half-open unit range [start, end) of the story, with width the sum of its advances
// and height the largest line height of its units.
struct LineSpan
{
    int32_t start;
    int32_t end;
    double width;
    double size; // the largest font size in the line
    double height;
};

bool isSpace(ASUnicode unit)
{
    // Returns and newlines count as spaces, so they separate words and are never part of one.
    return unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n' || unit == 0x3000;
}

bool isTerminating(ASUnicode unit)
{
    return unit == '.' || unit == '!' || unit == '?';
}

bool isPunctuation(ASUnicode unit)
{
    // Apostrophes and hyphens are punctuation, so "don't" gives two words, "don" (with the
    // apostrophe as trailing) and "t".
    return isTerminating(unit) || unit == ',' || unit == ';' || unit == ':' || unit == '"' ||
           unit == '\'' || unit == '(' || unit == ')' || unit == '-';
}

bool isWordUnit(ASUnicode unit)
{
    return !isSpace(unit) && !isPunctuation(unit);
}

double lineHeight(const CharAttrs& attrs, double size)
{
    // Auto leading, which applies when AutoLeading is unset, gives 1.2 × size (12 pt → 14.4); an
    // explicit Leading is used only when AutoLeading is false and Leading is assigned.
    if (attrs.AutoLeading.value_or(true) || !attrs.Leading)
        return 1.2 * size;
    return *attrs.Leading;
}

// Every line of the story, paragraph by paragraph; text in an area wraps at its width.
std::vector<LineSpan> breakLines(const TextStoryObject& story, double width)
{
    std::vector<LineSpan> lines;
    const int32_t paragraphs = static_cast<int32_t>(story.paras.size());
    for (int32_t p = 0; p < paragraphs; ++p)
    {
        // The paragraph's end includes its closing return, so only the text after a final return,
        // or an empty story, can give start == end.
        const int32_t start = story.paragraphStart(p);
        const int32_t end = story.paragraphEnd(p);
        // An empty paragraph after the first is the nothing after a final return; skipping it
        // matches the paragraph objects of TextStoryObject::paragraphObjects.
        if (start == end && p > 0)
            continue;
        LineSpan line{start, start, 0, 0, 0};
        int32_t lastBreak = -1;
        // Width, size and height are summed again over [line.start, at) because a break can fall
        // back to the last space, which moves units already counted onto the next line.
        auto close = [&](int32_t at)
        {
            line.end = at;
            line.width = 0;
            line.size = 0;
            line.height = 0;
            for (int32_t i = line.start; i < line.end; ++i)
            {
                const CharAttrs attrs = story.resolvedChar(i);
                const double size = textSize(attrs);
                line.width += textAdvance(story.text[static_cast<size_t>(i)], attrs);
                line.size = std::max(line.size, size);
                line.height = std::max(line.height, lineHeight(attrs, size));
            }
            // An empty line, as in an empty story, still takes the size and height of the unit at
            // its start, so it has a height; resolvedChar clamps the index.
            if (line.start == line.end)
            {
                const CharAttrs attrs = story.resolvedChar(line.start);
                line.size = textSize(attrs);
                line.height = lineHeight(attrs, line.size);
            }
            lines.push_back(line);
            line = LineSpan{at, at, 0, 0, 0};
            lastBreak = -1;
        };
        double used = 0;
        for (int32_t i = start; i < end; ++i)
        {
            const ASUnicode unit = story.text[static_cast<size_t>(i)];
            const double advance = textAdvance(unit, story.resolvedChar(i));
            // Wrapping happens only for area text (width > 0) and never at a line's first unit, so
            // each line keeps at least one unit; a space or return never forces a break, so
            // trailing spaces hang past the width.
            if (width > 0 && used + advance > width && i > line.start && unit != ' ' &&
                unit != kReturn)
            {
                // The line breaks after the last space inside it, or mid-word at i when there is
                // none. Example: size 12 gives advance 6 and width 30 fits 5 units; for "ab cdef",
                // 'e' (i = 5) makes 36 > 30, lastBreak is 3, so the line is "ab ".
                const int32_t at = lastBreak > line.start ? lastBreak : i;
                close(at);
                used = 0;
                // used is summed again over the units carried down: "cd" in the example gives 12,
                // and then 'e' adds 6.
                for (int32_t j = at; j < i; ++j)
                    used += textAdvance(story.text[static_cast<size_t>(j)], story.resolvedChar(j));
            }
            used += advance;
            if (unit == ' ')
                lastBreak = i + 1;
        }
        // The last line of each paragraph is always closed, even when empty.
        close(end);
    }
    return lines;
}

} // namespace

double textSize(const CharAttrs& attrs)
{
    // 12 is the size when no FontSize is assigned.
    return attrs.FontSize.value_or(12.0);
}

double textAdvance(ASUnicode unit, const CharAttrs& attrs)
{
    if (unit == kReturn)
        return 0;
    // Size 12 at scale 1 gives 6; at a horizontal scale of 2 it gives 12.
    return 0.5 * textSize(attrs) * attrs.HorizontalScale.value_or(1.0);
}

std::vector<TextLineObject*> composeLines(TextEngine& engine, TextFrameObject& frame)
{
    std::vector<TextLineObject*> out;
    TextStoryObject* story = frame.story;
    if (story == nullptr || frame.art == nullptr)
        return out;
    // The story's lines flow through its frames in thread order; each frame takes what its
    // height holds (at least one line), the last what is left, point and path text all.
    size_t next = 0;
    std::vector<LineSpan> lines;
    // Every frame of a thread wraps at the width of the first frame, so lines are broken once for
    // the whole story.
    const TextFrameObject* firstFrame = story->frames.empty() ? &frame : story->frames.front();
    // Point and path text get width 0, which turns wrapping off.
    const double width = firstFrame->type == ATE::kAreaTextFrame
                             ? firstFrame->area.right - firstFrame->area.left
                             : 0;
    lines = breakLines(*story, width);
    for (TextFrameObject* candidate : story->frames)
    {
        if (candidate->art == nullptr)
            continue;
        const bool area = candidate->type == ATE::kAreaTextFrame;
        const double height = candidate->area.top - candidate->area.bottom;
        double used = 0;
        size_t first = next;
        while (next < lines.size())
        {
            // An area frame stops at the first line that would overflow its height but always
            // takes at least one line; other frames take every line left. Example: height 30 with
            // lines of 14.4 takes two lines (28.8), because a third would make 43.2.
            if (area && next > first && used + lines[next].height > height)
                break;
            used += lines[next].height;
            ++next;
        }
        // Frames before the asked-for one still consume lines, so next reaches the asked-for
        // frame's first line; the loop ends after it.
        if (candidate != &frame)
            continue;
        // The first area baseline sits 0.8 × the first line's size below the top (top 100, size 12
        // → 90.4); point text puts the baseline at area.top itself.
        double baselineY =
            area ? candidate->area.top - 0.8 * (first < lines.size() ? lines[first].size : 12)
                 : candidate->area.top;
        for (size_t i = first; i < next; ++i)
        {
            // Each later line drops by its own height, not by the height of the line above it.
            if (i > first)
                baselineY -= lines[i].height;
            const float x = static_cast<float>(candidate->area.left);
            const float y = static_cast<float>(baselineY);
            const ATE::FloatLine baseline{{x, y}, {static_cast<float>(x + lines[i].width), y}};
            out.push_back(
                engine.make<TextLineObject>(candidate, lines[i].start, lines[i].end, baseline));
        }
        break;
    }
    return out;
}

std::vector<TextGlyphRunObject*> composeRuns(TextEngine& engine, TextLineObject& line)
{
    std::vector<TextGlyphRunObject*> out;
    TextFrameObject* frame = line.frame;
    if (frame == nullptr || frame->story == nullptr)
        return out;
    const TextStoryObject& story = *frame->story;
    double x = line.baseline.start.h;
    // The end is clamped to the story's size, in case the story is now shorter than the line.
    for (const auto& run : styleRuns(story, line.start, std::min(line.end, story.size())))
    {
        TextGlyphRunObject* glyphs =
            engine.make<TextGlyphRunObject>(engine, &line, run.first, run.second);
        // The whole run takes the attributes of its first unit; styleRuns splits wherever the
        // resolved attributes change.
        glyphs->attrs = story.resolvedChar(run.first);
        glyphs->size = textSize(glyphs->attrs);
        for (int32_t i = run.first; i < run.second; ++i)
        {
            // Origins run on from the line's start across run boundaries, so x carries over from
            // one run to the next.
            glyphs->origins.push_back(ATE::RealPoint{x, line.baseline.start.v});
            x += textAdvance(story.text[static_cast<size_t>(i)], story.resolvedChar(i));
        }
        out.push_back(glyphs);
    }
    return out;
}

std::vector<TextWord> findWords(const TextUnits& text, int32_t start, int32_t end)
{
    std::vector<TextWord> words;
    // The range is clamped to the text, so a negative start or an oversized end is harmless.
    end = std::min(end, static_cast<int32_t>(text.size()));
    int32_t i = std::max(start, 0);
    auto at = [&text](int32_t index) { return text[static_cast<size_t>(index)]; };
    while (i < end)
    {
        if (!isWordUnit(at(i)))
        {
            ++i;
            continue;
        }
        TextWord word{i, i, 0, 0, 0};
        // The word's body stops at end, but the trailing punctuation and spaces below are read
        // past end, up to the end of the text.
        while (word.end < end && isWordUnit(at(word.end)))
            ++word.end;
        int32_t j = word.end;
        // Punctuation is read before spaces: "word. " gives terminatingPunctuation 1 and
        // trailingSpaces 1, while in "word ." the '.' is left for the outer loop to skip.
        while (j < static_cast<int32_t>(text.size()) && isPunctuation(at(j)))
        {
            if (isTerminating(at(j)))
                ++word.terminatingPunctuation;
            ++j;
        }
        while (j < static_cast<int32_t>(text.size()) && isSpace(at(j)))
        {
            ++word.trailingSpaces;
            ++j;
        }
        // trailing counts both the punctuation and the spaces after the word's body.
        word.trailing = j - word.end;
        words.push_back(word);
        i = j;
    }
    return words;
}

std::vector<std::pair<int32_t, int32_t>> styleRuns(const TextStoryObject& story, int32_t start,
                                                   int32_t end)
{
    std::vector<std::pair<int32_t, int32_t>> runs;
    int32_t runStart = start;
    // current starts default-constructed, but it is compared only from the second unit on, so the
    // first unit never opens a run by itself.
    CharAttrs current;
    for (int32_t i = start; i < end; ++i)
    {
        const CharAttrs attrs = story.resolvedChar(i);
        // With a size change at unit 3 of [0, 5), the runs are (0, 3) and (3, 5).
        if (i > start && attrs != current)
        {
            runs.emplace_back(runStart, i);
            runStart = i;
        }
        current = attrs;
    }
    // An empty range gives no runs.
    if (end > start)
        runs.emplace_back(runStart, end);
    return runs;
}

bool textUnitHasOutline(ASUnicode unit)
{
    // In ASCII, only 0x21 to 0x7E have an outline.
    if (unit < 0x80)
        return unit > 0x20 && unit != 0x7F;
    if ((unit >= 0x2000 && unit <= 0x200D) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F ||
        unit == 0x205F || unit == 0x2060 || unit == 0x3000)
        return false;
    // Units outside the listed spaces have outlines, first surrogate units among them, so a
    // surrogate pair counts once.
    return !(unit >= 0xDC00 && unit <= 0xDFFF);
}

namespace
{

ASUnicode upper(ASUnicode unit)
{
    // a to z, and 0xE0 to 0xFE except 0xF7, move down by 0x20; every other unit passes through
    // unchanged, and lower mirrors this.
    if ((unit >= 'a' && unit <= 'z') || (unit >= 0xE0 && unit <= 0xFE && unit != 0xF7))
        return static_cast<ASUnicode>(unit - 0x20);
    return unit;
}

ASUnicode lower(ASUnicode unit)
{
    if ((unit >= 'A' && unit <= 'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7))
        return static_cast<ASUnicode>(unit + 0x20);
    return unit;
}

bool isLetter(ASUnicode unit)
{
    // A letter is any unit with a partner under these two maps, so letters of other scripts count
    // as non-letters here.
    return upper(unit) != unit || lower(unit) != unit;
}

} // namespace

bool changeCase(TextUnits& text, int32_t kind)
{
    switch (kind)
    {
    case ATE::kUpperCase:
        std::transform(text.begin(), text.end(), text.begin(), upper);
        return true;
    case ATE::kLowerCase:
        std::transform(text.begin(), text.end(), text.begin(), lower);
        return true;
    case ATE::kTitleCase:
    {
        // After any non-letter the next letter goes up: "o'neil" becomes "O'Neil".
        bool wordStart = true;
        for (ASUnicode& unit : text)
        {
            unit = wordStart ? upper(unit) : lower(unit);
            wordStart = !isLetter(unit);
        }
        return true;
    }
    case ATE::kSentenceCase:
    {
        bool sentenceStart = true;
        for (ASUnicode& unit : text)
        {
            if (isLetter(unit))
            {
                // The first letter at the start, or after '.', '!', '?' or a return, goes up and
                // every other letter goes down: "hi. OK" becomes "Hi. Ok".
                unit = sentenceStart ? upper(unit) : lower(unit);
                sentenceStart = false;
            }
            else if (isTerminating(unit) || unit == kReturn)
                sentenceStart = true;
        }
        return true;
    }
    default:
        // Any other kind leaves the text as it is.
        return false;
    }
}

} // namespace host
} // namespace orv
