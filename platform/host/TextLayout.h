// How the simulated text engine composes and reads text: lines and glyph runs of frames,
// words, style runs and case changes. The rules, kept simple and fixed so that tests can count
// on them, are written down in README.md ("The text engine").
#pragma once

#include "platform/host/TextModel.h"

#include <cstdint>
#include <vector>

namespace orv
{
namespace host
{

// The advance of a unit set with these attributes: 0.5 × size × horizontal scale (0 for "\r").
double textAdvance(ASUnicode unit, const CharAttrs& attrs);
// The font size of the attributes (12 when none is assigned).
double textSize(const CharAttrs& attrs);

// The lines the frame shows, new objects nobody holds yet.
std::vector<TextLineObject*> composeLines(TextEngine& engine, TextFrameObject& frame);
// The glyph runs of a line, new objects nobody holds yet.
std::vector<TextGlyphRunObject*> composeRuns(TextEngine& engine, TextLineObject& line);

struct TextWord
{
    int32_t start;
    int32_t end;
    int32_t trailingSpaces;
    int32_t trailing;
    int32_t terminatingPunctuation;
};
// The words that begin in [start, end) of the text.
std::vector<TextWord> findWords(const TextUnits& text, int32_t start, int32_t end);

// Spans of [start, end) over which the resolved character attributes stay the same.
std::vector<std::pair<int32_t, int32_t>> styleRuns(const TextStoryObject& story, int32_t start,
                                                   int32_t end);

// Whether a unit draws an outline: not for white space and controls of ASCII, the invisible
// spaces (U+2000 to U+200D, U+2028, U+2029, U+202F, U+205F, U+2060, U+3000), or the second unit
// of a surrogate pair (the pair is one glyph).
bool textUnitHasOutline(ASUnicode unit);

// Upper case (0), lower case (1), title case (2), sentence case (3) of Latin letters; false
// for another kind.
bool changeCase(TextUnits& text, int32_t kind);

} // namespace host
} // namespace orv
