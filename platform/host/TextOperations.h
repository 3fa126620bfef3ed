// What the engine does with the text of spans (a range, the ranges of a set, a paragraph, a
// story): the operations that ranges, range sets, paragraphs, stories and story sets share.
// Every function that makes an object answers a new one that nobody holds yet.
#pragma once

#include "platform/host/TextModel.h"

#include <cstdint>
#include <vector>

namespace orv
{
namespace host
{

typedef std::vector<TextSpan> TextSpans;

// The spans of live spans whose story is alive (spans of a dead story are left out).
TextSpans spansOf(const std::vector<TextSpanObject*>& objects);
// The whole of each story.
TextSpans spansOf(const std::vector<TextStoryObject*>& stories);

TextSpanObject* newRange(TextEngine& engine, TextStoryObject* story, int32_t start, int32_t end);
TextRangesObject* newRanges(TextEngine& engine, const TextSpans& spans);

// The selected text that lies in the spans.
TextRangesObject* selectionIn(TextEngine& engine, const TextSpans& spans);
TextListIteratorObject* paragraphsIn(TextEngine& engine, const TextSpans& spans);
TextWordsIteratorObject* wordsIn(TextEngine& engine, const TextSpans& spans);
TextListIteratorObject* runsIn(TextEngine& engine, const TextSpans& spans);
TextCharInspectorObject* charInspectorOf(TextEngine& engine, const TextSpans& spans);
TextParaInspectorObject* paraInspectorOf(TextEngine& engine, const TextSpans& spans);

// The attributes all units (paragraphs) of the spans take alike; local ones only, or resolved.
CharAttrs uniqueChar(const TextSpans& spans, bool localOnly);
ParaAttrs uniquePara(const TextSpans& spans, bool localOnly);
bool hasLocalChar(const TextSpans& spans);
bool hasLocalPara(const TextSpans& spans);
// Replaces the local attributes (replace) or adds to them; clears them.
void setLocalChar(const TextSpans& spans, const CharAttrs& attrs, bool replace);
void clearLocalChar(const TextSpans& spans);
void setLocalPara(const TextSpans& spans, const ParaAttrs& attrs, bool replace);
void clearLocalPara(const TextSpans& spans);
// Null: the normal style.
void setCharStyle(const TextSpans& spans, TextCharStyleObject* style);
void setParaStyle(const TextSpans& spans, TextParaStyleObject* style);

void selectSpans(const TextSpans& spans, bool add);
void deselectSpans(const TextSpans& spans);
// The units of the spans one after the other, at most maxUnits of them; answers how many.
int32_t copyContents(const TextSpans& spans, ASUnicode* buffer, int32_t maxUnits);
bool changeCaseOf(const TextSpans& spans, int32_t kind);

} // namespace host
} // namespace orv
