/*
 * Implements the engine's text model: attribute sets that compare, overlay and agree field by
 * field; containers (arrays, tab stops, ranges, iterators, style lists) that hold their members
 * through the engine's model count; stories whose text, per-unit data and per-paragraph data stay
 * in step through edits while registered spans shift; and frames, lines and glyph runs. Whatever
 * an object retains in its constructor or setters it drops in dispose, so disposal spreads from
 * owner to members. Paragraph objects and composed lines are cached against the story's version
 * and rebuilt when it differs. DocumentText holds one document's stories and styles, with the
 * normal styles first.
 */
#include "platform/host/TextModel.h"

#include "platform/host/Art.h"
#include "platform/host/Fonts.h"
#include "platform/host/TextEngine.h"
#include "platform/host/TextLayout.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

const ASUnicode kReturn = '\r';

// Each char is widened to one unit, so only ASCII input maps to the same characters.
TextUnits units(const char* ascii)
{
    TextUnits out;
    for (; *ascii != 0; ++ascii)
        out.push_back(static_cast<ASUnicode>(*ascii));
    return out;
}

template <class T> void agreeOn(std::optional<T>& mine, const std::optional<T>& theirs)
{
    // A field survives only when both sides assign it the same value: 12 against 12 is kept, 12
    // against 14 or against unset is cleared, so agreeing across many sets leaves just the common
    // values.
    if (mine && (!theirs || !(*mine == *theirs)))
        mine.reset();
}

} // namespace

bool TabStopValue::operator==(const TabStopValue& other) const
{
    return type == other.type && position == other.position && leader == other.leader &&
           decimal == other.decimal;
}

// One X-macro list of every character field; each method below expands its own per-field macro
// over it, so all four methods follow the list.
#define ORV_CHAR_FIELDS(F)                                                                         \
    ATE_CHAR_SHARED_OBJECTS(F)                                                                     \
    ATE_CHAR_SHARED_VALUES(F)                                                                      \
    ATE_CHAR_FEATURE_ONLY_VALUES(F)                                                                \
    ATE_CHAR_INSPECTOR_ONLY_VALUES(F)

bool CharAttrs::operator==(const CharAttrs& other) const
{
#define ORV_EQUAL(Stem, ...)                                                                       \
    if (!(Stem == other.Stem))                                                                     \
        return false;
    // Fields compare as optionals, so an unset field equals only an unset field.
    ORV_CHAR_FIELDS(ORV_EQUAL)
#undef ORV_EQUAL
    return true;
}

bool CharAttrs::any() const
{
#define ORV_ANY(Stem, ...)                                                                         \
    if (Stem)                                                                                      \
        return true;
    // True as soon as any one field is assigned.
    ORV_CHAR_FIELDS(ORV_ANY)
#undef ORV_ANY
    return false;
}

void CharAttrs::overlay(const CharAttrs& top)
{
#define ORV_OVERLAY(Stem, ...)                                                                     \
    if (top.Stem)                                                                                  \
        Stem = top.Stem;
    // Assigned fields of top win and unset ones leave this set alone: a base size of 12 under a
    // top size of 18 gives 18, under an unset top size it stays 12.
    ORV_CHAR_FIELDS(ORV_OVERLAY)
#undef ORV_OVERLAY
}

void CharAttrs::agree(const CharAttrs& other)
{
#define ORV_AGREE(Stem, ...) agreeOn(Stem, other.Stem);
    ORV_CHAR_FIELDS(ORV_AGREE)
#undef ORV_AGREE
}

#undef ORV_CHAR_FIELDS

// The paragraph list adds TabStops and DefaultCharFeatures, which the features objects keep as
// separate objects.
#define ORV_PARA_FIELDS(F)                                                                         \
    ATE_PARA_SHARED_VALUES(F)                                                                      \
    F(TabStops)                                                                                    \
    F(DefaultCharFeatures)

bool ParaAttrs::operator==(const ParaAttrs& other) const
{
#define ORV_EQUAL(Stem, ...)                                                                       \
    if (!(Stem == other.Stem))                                                                     \
        return false;
    ORV_PARA_FIELDS(ORV_EQUAL)
#undef ORV_EQUAL
    return true;
}

bool ParaAttrs::any() const
{
#define ORV_ANY(Stem, ...)                                                                         \
    if (Stem)                                                                                      \
        return true;
    ORV_PARA_FIELDS(ORV_ANY)
#undef ORV_ANY
    return false;
}

void ParaAttrs::overlay(const ParaAttrs& top)
{
#define ORV_OVERLAY(Stem, ...)                                                                     \
    if (top.Stem)                                                                                  \
        Stem = top.Stem;
    ORV_PARA_FIELDS(ORV_OVERLAY)
#undef ORV_OVERLAY
}

void ParaAttrs::agree(const ParaAttrs& other)
{
#define ORV_AGREE(Stem, ...) agreeOn(Stem, other.Stem);
    ORV_PARA_FIELDS(ORV_AGREE)
#undef ORV_AGREE
}

#undef ORV_PARA_FIELDS

// Arrays and collections.

TextObjectArrayObject::TextObjectArrayObject(TextEngine& engine, TextKind kind,
                                             std::vector<TextObject*> items)
    : TextObject(kind), items(std::move(items)), __engine(engine)
{
    // Each item gets one model reference for as long as the array lives; dispose gives them back.
    for (TextObject* item : this->items)
        __engine.retain(item);
}

void TextObjectArrayObject::dispose()
{
    for (TextObject* item : items)
        __engine.drop(item);
    items.clear();
}

std::vector<TabStopValue> TextTabStopsObject::values() const
{
    std::vector<TabStopValue> out;
    for (const TextTabStopObject* stop : stops)
        out.push_back(stop->value);
    return out;
}

void TextTabStopsObject::replaceOrAdd(TextTabStopObject* stop)
{
    // The stop is retained before any search, so it is held whether it replaces an existing stop
    // or is inserted.
    __engine.retain(stop);
    for (TextTabStopObject*& existing : stops)
        if (existing->value.position == stop->value.position)
        {
            __engine.drop(existing);
            existing = stop;
            return;
        }
    // The new stop goes before the first stop further right: with stops at 36 and 72, a stop at 50
    // lands between them.
    auto at = std::find_if(stops.begin(), stops.end(),
                           [stop](const TextTabStopObject* existing)
                           { return existing->value.position > stop->value.position; });
    stops.insert(at, stop);
}

void TextTabStopsObject::removeAt(size_t index)
{
    // An index past the end is ignored.
    if (index >= stops.size())
        return;
    TextTabStopObject* stop = stops[index];
    // The stop leaves the list before it is dropped, so the list never holds a stop that drop has
    // just disposed of.
    stops.erase(stops.begin() + static_cast<long>(index));
    __engine.drop(stop);
}

void TextTabStopsObject::removeAll()
{
    // The list is emptied before the drops, so the object is already empty while its former stops
    // are given back.
    std::vector<TextTabStopObject*> gone;
    gone.swap(stops);
    for (TextTabStopObject* stop : gone)
        __engine.drop(stop);
}

void TextTabStopsObject::dispose()
{
    removeAll();
}

ParaAttrs TextParaFeaturesObject::value() const
{
    ParaAttrs out = attrs;
    // attrs keeps these two fields unset; value() builds them from the tab stops and default
    // character objects.
    out.TabStops.reset();
    out.DefaultCharFeatures.reset();
    if (tabStops != nullptr)
        out.TabStops = tabStops->values();
    if (defaultChar != nullptr)
        out.DefaultCharFeatures = defaultChar->attrs;
    return out;
}

void TextParaFeaturesObject::assign(const ParaAttrs& value)
{
    // The two object-backed fields are taken out of attrs and set through the setters, which build
    // their own objects.
    attrs = value;
    attrs.TabStops.reset();
    attrs.DefaultCharFeatures.reset();
    setTabStops(value.TabStops ? &*value.TabStops : nullptr);
    setDefaultChar(value.DefaultCharFeatures ? &*value.DefaultCharFeatures : nullptr);
}

void TextParaFeaturesObject::setTabStops(const std::vector<TabStopValue>* stops)
{
    // The old object is dropped before any new one is made; a null argument leaves no tab stops
    // object, which differs from an empty list, which makes an empty one.
    __engine.drop(tabStops);
    tabStops = nullptr;
    if (stops == nullptr)
        return;
    tabStops = __engine.make<TextTabStopsObject>(__engine);
    __engine.retain(tabStops);
    for (const TabStopValue& value : *stops)
    {
        TextTabStopObject* stop = __engine.make<TextTabStopObject>(value);
        // replaceOrAdd takes the model reference, so stops at equal positions keep the last one
        // given.
        tabStops->replaceOrAdd(stop);
    }
}

void TextParaFeaturesObject::setDefaultChar(const CharAttrs* attrs)
{
    __engine.drop(defaultChar);
    defaultChar = nullptr;
    if (attrs == nullptr)
        return;
    // The new object copies the attributes and is held by this features object alone.
    defaultChar = __engine.make<TextCharFeaturesObject>(*attrs);
    __engine.retain(defaultChar);
}

void TextParaFeaturesObject::dispose()
{
    setTabStops(nullptr);
    setDefaultChar(nullptr);
}

// Spans.

TextSpanObject::TextSpanObject(TextKind kind, TextStoryObject* story, int32_t start, int32_t end)
    : TextObject(kind)
{
    // The span registers its address with the story, so insert and remove move it; dispose takes
    // it out again.
    span.story = story;
    span.start = start;
    span.end = end;
    if (story != nullptr)
        story->spans.push_back(&span);
}

bool TextSpanObject::usable() const
{
    // A span of a story that is gone is kept, but it is not usable.
    return span.story != nullptr && span.story->alive();
}

void TextSpanObject::dispose()
{
    if (span.story == nullptr)
        return;
    std::vector<TextSpan*>& spans = span.story->spans;
    // Every entry with this span's address is removed.
    spans.erase(std::remove(spans.begin(), spans.end(), &span), spans.end());
}

void TextRangesObject::add(TextSpanObject* range)
{
    // Each range gets one model reference, which removeAt or removeAll gives back.
    __engine.retain(range);
    ranges.push_back(range);
}

void TextRangesObject::removeAt(size_t index)
{
    if (index >= ranges.size())
        return;
    TextSpanObject* range = ranges[index];
    ranges.erase(ranges.begin() + static_cast<long>(index));
    __engine.drop(range);
}

void TextRangesObject::removeAll()
{
    std::vector<TextSpanObject*> gone;
    gone.swap(ranges);
    for (TextSpanObject* range : gone)
        __engine.drop(range);
}

void TextRangesObject::dispose()
{
    removeAll();
}

TextListIteratorObject::TextListIteratorObject(TextEngine& engine, TextKind kind,
                                               std::vector<TextObject*> items, int32_t position)
    : TextObject(kind), items(std::move(items)), position(position), __engine(engine)
{
    // Each item gets one model reference for as long as the iterator lives.
    for (TextObject* item : this->items)
        __engine.retain(item);
}

void TextListIteratorObject::dispose()
{
    for (TextObject* item : items)
        __engine.drop(item);
    items.clear();
}

void TextWordsIteratorObject::dispose()
{
    for (const Word& word : words)
        __engine.drop(word.range);
    words.clear();
}

// Stories.

TextStoryObject::TextStoryObject(TextEngine& engine, DocumentText* document)
    : TextObject(TextKind::Story), document(document), paras(1), __engine(engine)
{
}

int32_t TextStoryObject::paragraphOf(int32_t index) const
{
    // The paragraph of a unit is the number of returns before it, with the index clamped to [0,
    // size()]: in "ab\rcd", index 4 gives 1.
    index = std::max(0, std::min(index, size()));
    return static_cast<int32_t>(std::count(text.begin(), text.begin() + index, kReturn));
}

int32_t TextStoryObject::paragraphStart(int32_t paragraph) const
{
    int32_t seen = 0;
    // Paragraph p starts just after the p-th return: in "ab\rcd", paragraph 1 starts at 3. A p at
    // or below 0 gives 0, and a p past the last return gives size().
    for (int32_t i = 0; i < size() && seen < paragraph; ++i)
        if (text[static_cast<size_t>(i)] == kReturn && ++seen == paragraph)
            return i + 1;
    return paragraph <= 0 ? 0 : size();
}

int32_t TextStoryObject::paragraphEnd(int32_t paragraph) const
{
    // The end includes the paragraph's return: paragraph 0 of "ab\rcd" ends at 3, and the last
    // paragraph ends at size().
    const size_t found = text.find(kReturn, static_cast<size_t>(paragraphStart(paragraph)));
    return found == TextUnits::npos ? size() : static_cast<int32_t>(found) + 1;
}

std::pair<int32_t, int32_t> TextStoryObject::paragraphsOf(int32_t start, int32_t end) const
{
    const int32_t first = paragraphOf(start);
    // An empty range gives the paragraph of its start; otherwise the last unit is end - 1, so an
    // end just after a return does not count the next paragraph.
    const int32_t last = end > start ? paragraphOf(end - 1) : first;
    return {first, last};
}

void TextStoryObject::insert(int32_t at, const TextUnits& units,
                             const std::vector<TextCharData>* data, TextSpan* acting)
{
    if (units.empty())
        return;
    at = std::max(0, std::min(at, size()));
    const int32_t count = static_cast<int32_t>(units.size());
    TextCharData inherited;
    // Inserted units copy the data of the unit before the insertion point (or of unit 0 when
    // inserting at 0), unless data gives one entry per unit.
    if (!chars.empty())
        inherited = chars[static_cast<size_t>(at > 0 ? at - 1 : 0)];
    // The paragraph is read before the text changes.
    const int32_t paragraph = paragraphOf(at);
    const int32_t breaks = static_cast<int32_t>(std::count(units.begin(), units.end(), kReturn));
    text.insert(static_cast<size_t>(at), units);
    std::vector<TextCharData> inserted = data != nullptr && data->size() == units.size()
                                             ? *data
                                             : std::vector<TextCharData>(units.size(), inherited);
    // Kerning is cleared on every inserted unit, even when data is given.
    for (TextCharData& unit : inserted)
        unit.kern = 0;
    chars.insert(chars.begin() + at, inserted.begin(), inserted.end());
    // Each inserted return adds one paragraph right after the one inserted into, copying its data.
    paras.insert(paras.begin() + paragraph + 1, static_cast<size_t>(breaks),
                 paras[static_cast<size_t>(paragraph)]);
    for (TextSpan* span : spans)
    {
        if (span == acting)
            continue;
        // A span grows when it ends past the insertion point, or ends exactly there and starts
        // there too. Inserting 3 units at 5: [2, 5) stays put, [5, 5) becomes [8, 8); inserting
        // them at 3 turns [2, 5) into [2, 8).
        const bool startMoves = span->start >= at;
        if (span->end > at || (span->end == at && startMoves))
            span->end += count;
        if (startMoves)
            span->start += count;
    }
    // The acting span moves only its end, so a span ending at the insertion point takes in what it
    // inserts.
    if (acting != nullptr)
        acting->end += count;
    changed();
}

void TextStoryObject::remove(int32_t start, int32_t end)
{
    start = std::max(0, std::min(start, size()));
    // The range is clamped to the text, with end never before start.
    end = std::max(start, std::min(end, size()));
    if (start == end)
        return;
    const int32_t paragraph = paragraphOf(start);
    const int32_t breaks =
        static_cast<int32_t>(std::count(text.begin() + start, text.begin() + end, kReturn));
    text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    chars.erase(chars.begin() + start, chars.begin() + end);
    // Removed returns join paragraphs: the first keeps its data and the data of the following ones
    // goes.
    paras.erase(paras.begin() + paragraph + 1, paras.begin() + paragraph + 1 + breaks);
    auto move = [start, end](int32_t& position)
    {
        // Removing [2, 5): a position of 7 becomes 4, 3 becomes 2, and 2 stays 2.
        if (position > end)
            position -= end - start;
        else if (position > start)
            position = start;
    };
    for (TextSpan* span : spans)
    {
        move(span->start);
        move(span->end);
    }
    changed();
}

CharAttrs TextStoryObject::resolvedChar(int32_t index) const
{
    CharAttrs out;
    const TextCharData* data = nullptr;
    // The index is clamped to the last unit; an empty story has no unit data and resolves to the
    // normal style alone.
    if (!chars.empty())
        data = &chars[static_cast<size_t>(std::max(0, std::min(index, size() - 1)))];
    // The normal style lies beneath every other.
    if (document != nullptr && !document->charStyles.empty())
        out = document->charStyles.front()->resolved();
    if (data != nullptr && data->charStyle != nullptr)
        out.overlay(data->charStyle->resolved());
    if (data != nullptr)
        out.overlay(data->local);
    return out;
}

ParaAttrs TextStoryObject::resolvedPara(int32_t paragraph) const
{
    ParaAttrs out;
    // The paragraph is clamped into the paragraph list.
    paragraph = std::max(0, std::min(paragraph, static_cast<int32_t>(paras.size()) - 1));
    const TextParaData& data = paras[static_cast<size_t>(paragraph)];
    if (document != nullptr && !document->paraStyles.empty())
        out = document->paraStyles.front()->resolved();
    if (data.paraStyle != nullptr)
        out.overlay(data.paraStyle->resolved());
    // Local paragraph attributes go on last and win over the styles.
    out.overlay(data.local);
    return out;
}

const std::vector<TextSpanObject*>& TextStoryObject::paragraphObjects()
{
    TextEngine& engine = __engine;
    // The list is cached against the story's version; on any change all paragraph objects are made
    // again, and the old ones are dropped, living on only while callers hold them.
    if (__paragraphsVersion == version)
        return __paragraphs;
    for (TextSpanObject* paragraph : __paragraphs)
        engine.drop(paragraph);
    __paragraphs.clear();
    const int32_t count = static_cast<int32_t>(paras.size());
    for (int32_t p = 0; p < count; ++p)
    {
        const int32_t start = paragraphStart(p);
        const int32_t end = paragraphEnd(p);
        // Text after the last return is a paragraph only when there is some (or no text at all).
        if (start == end && p > 0)
            continue;
        TextSpanObject* paragraph =
            engine.make<TextSpanObject>(TextKind::Paragraph, this, start, end);
        // The story holds each paragraph through the model count until the next rebuild or
        // dispose.
        engine.retain(paragraph);
        __paragraphs.push_back(paragraph);
    }
    __paragraphsVersion = version;
    return __paragraphs;
}

void TextStoryObject::dispose()
{
    // Paragraphs still held by callers stay, on a story that is gone.
    std::vector<TextSpanObject*> paragraphs;
    // The cache is emptied before the drops, so disposal never walks a list that is changing.
    paragraphs.swap(__paragraphs);
    for (TextSpanObject* paragraph : paragraphs)
        __engine.drop(paragraph);
}

// Styles.

TextCharStyleObject::TextCharStyleObject(TextEngine& engine, DocumentText* document,
                                         const TextUnits& name)
    : TextObject(TextKind::CharStyle), document(document), name(name), __engine(engine)
{
    // Each style holds its own features object, retained here and dropped in dispose.
    features = engine.make<TextCharFeaturesObject>();
    engine.retain(features);
}

CharAttrs TextCharStyleObject::resolved() const
{
    std::vector<const TextCharStyleObject*> chain;
    // At most 64 styles are followed up the parent chain, so even a loop of parents ends.
    for (const TextCharStyleObject* style = this; style != nullptr && chain.size() < 64;
         style = style->parent)
        chain.push_back(style);
    CharAttrs out;
    // The overlay runs from the root down to this style, so a child's values win over its
    // parents'.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        out.overlay((*it)->features->attrs);
    return out;
}

void TextCharStyleObject::dispose()
{
    __engine.drop(features);
    features = nullptr;
}

TextParaStyleObject::TextParaStyleObject(TextEngine& engine, DocumentText* document,
                                         const TextUnits& name)
    : TextObject(TextKind::ParaStyle), document(document), name(name), __engine(engine)
{
    features = engine.make<TextParaFeaturesObject>(engine);
    engine.retain(features);
}

ParaAttrs TextParaStyleObject::resolved() const
{
    std::vector<const TextParaStyleObject*> chain;
    for (const TextParaStyleObject* style = this; style != nullptr && chain.size() < 64;
         style = style->parent)
        chain.push_back(style);
    ParaAttrs out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        out.overlay((*it)->features->value());
    return out;
}

void TextParaStyleObject::dispose()
{
    __engine.drop(features);
    features = nullptr;
}

TextStylesObject::TextStylesObject(TextEngine& engine, TextKind kind, DocumentText* document)
    : TextObject(kind), document(document), __engine(engine)
{
}

void TextStylesObject::show(const std::vector<TextObject*>& styles)
{
    // New styles are retained before old ones are dropped, so a style in both lists never reaches
    // zero in between.
    for (TextObject* style : styles)
        __engine.retain(style);
    for (TextObject* style : shown)
        __engine.drop(style);
    shown = styles;
}

void TextStylesObject::dispose()
{
    show({});
}

// Frames, lines and runs.

TextFrameObject::TextFrameObject(TextEngine& engine, ArtRecord* art, TextStoryObject* story,
                                 ATE::TextFrameType type)
    : TextObject(TextKind::TextFrame), art(art), story(story), type(type), __engine(engine)
{
    // The frame holds its story through the model count until dispose.
    engine.retain(story);
}

const std::vector<TextLineObject*>& TextFrameObject::lines()
{
    // When the art's bounds differ from the area, the area is updated and the cache marked stale
    // with -1, which forces a new layout.
    if (art != nullptr && (art->bounds.left != area.left || art->bounds.top != area.top ||
                           art->bounds.right != area.right || art->bounds.bottom != area.bottom))
    {
        // The art moved or changed size: compose again.
        area = art->bounds;
        __linesVersion = -1;
    }
    // Cached lines serve while the story's version is unchanged, or while reflow is suspended once
    // lines exist; a first layout, or one after a bounds change, runs even while suspended.
    if (story == nullptr || (__linesVersion == story->version) ||
        (story->suspendedReflows > 0 && __linesVersion >= 0))
        return __lines;
    std::vector<TextLineObject*> fresh = composeLines(__engine, *this);
    // The fresh lines are retained before the old ones are dropped.
    for (TextLineObject* line : fresh)
        __engine.retain(line);
    for (TextLineObject* line : __lines)
        __engine.drop(line);
    __lines.swap(fresh);
    __linesVersion = story->version;
    return __lines;
}

std::pair<int32_t, int32_t> TextFrameObject::shownSpan()
{
    const std::vector<TextLineObject*>& shown = lines();
    if (shown.empty())
    {
        // A frame that shows nothing stands where its story's text runs out.
        const int32_t end = story != nullptr ? story->size() : 0;
        return {end, end};
    }
    // The span runs from the first shown line's start to the last one's end.
    return {shown.front()->start, shown.back()->end};
}

void TextFrameObject::dispose()
{
    for (TextLineObject* line : __lines)
        __engine.drop(line);
    __lines.clear();
    __engine.drop(story);
}

TextGlyphRunObject::TextGlyphRunObject(TextEngine& engine, TextLineObject* line, int32_t start,
                                       int32_t end)
    : TextObject(TextKind::GlyphRun), line(line), start(start), end(end), size(12), __engine(engine)
{
    // A run holds its line, so the line outlives its callers' references for as long as the run
    // lives.
    engine.retain(line);
}

void TextGlyphRunObject::dispose()
{
    __engine.drop(line);
}

// The document's text.

DocumentText::DocumentText(TextEngine& engine, Document* document, FontRecord* defaultFont)
    : engine(engine), document(document), currentFont(defaultFont)
{
    // The document's text holds the stories and resources objects through the model count; the
    // destructor drops them.
    stories = engine.make<TextStoriesObject>(this);
    engine.retain(stories);
    resources = engine.make<TextResourcesObject>();
    engine.retain(resources);

    // The normal character style goes first, and resolvedChar overlays everything on
    // charStyles.front().
    TextCharStyleObject* normalChar =
        engine.make<TextCharStyleObject>(engine, this, units("Normal Character Style"));
    engine.retain(normalChar);
    CharAttrs& chars = normalChar->features->attrs;
    if (defaultFont != nullptr)
        chars.Font = defaultFont;
    chars.FontSize = 12.0;
    chars.HorizontalScale = 1.0;
    chars.VerticalScale = 1.0;
    chars.AutoLeading = true;
    // With AutoLeading true, lineHeight ignores this 14.4 and uses 1.2 × size, which at 12 pt is
    // also 14.4.
    chars.Leading = 14.4;
    chars.Tracking = 0;
    chars.BaselineShift = 0.0;
    chars.CharacterRotation = 0.0;
    chars.AutoKernType = ATE::kMetricKern;
    chars.Fill = true;
    chars.Stroke = false;
    chars.Language = static_cast<Language>(0);
    charStyles.push_back(normalChar);

    TextParaStyleObject* normalPara =
        engine.make<TextParaStyleObject>(engine, this, units("Normal Paragraph Style"));
    engine.retain(normalPara);
    ParaAttrs paras;
    paras.Justification = ATE::kJustifyLeft;
    paras.FirstLineIndent = 0.0;
    paras.StartIndent = 0.0;
    paras.EndIndent = 0.0;
    paras.SpaceBefore = 0.0;
    paras.SpaceAfter = 0.0;
    paras.AutoLeadingPercentage = 1.2;
    paras.LeadingType = ATE::kRomanLeading;
    paras.DefaultTabWidth = 36.0;
    paras.ComposerEngine = ATE::kLatinCJKComposer;
    // assign takes the tab stops and default character attributes out of attrs; this set assigns
    // neither, so the normal paragraph style gets no tab stops object.
    normalPara->features->assign(paras);
    // Like the character style, the normal paragraph style stays first, because resolvedPara uses
    // paraStyles.front() as its base.
    paraStyles.push_back(normalPara);
}

DocumentText::~DocumentText()
{
    // Back pointers are cleared before each drop, so objects still held by callers no longer point
    // at this document.
    for (TextStoryObject* story : storyList)
    {
        story->document = nullptr;
        engine.drop(story);
    }
    for (TextCharStyleObject* style : charStyles)
    {
        style->document = nullptr;
        engine.drop(style);
    }
    for (TextParaStyleObject* style : paraStyles)
    {
        style->document = nullptr;
        engine.drop(style);
    }
    stories->document = nullptr;
    engine.drop(stories);
    engine.drop(resources);
}

TextStoryObject* DocumentText::newStory()
{
    TextStoryObject* story = engine.make<TextStoryObject>(engine, this);
    engine.retain(story);
    storyList.push_back(story);
    return story;
}

void DocumentText::removeStory(TextStoryObject* story)
{
    auto it = std::find(storyList.begin(), storyList.end(), story);
    if (it == storyList.end())
        return;
    storyList.erase(it);
    // The story also leaves the focus and every selected span, so neither names a story that has
    // gone.
    if (focus == story)
        focus = nullptr;
    selection.erase(std::remove_if(selection.begin(), selection.end(),
                                   [story](const Selected& s) { return s.story == story; }),
                    selection.end());
    story->document = nullptr;
    engine.drop(story);
}

int32_t DocumentText::indexOf(const TextStoryObject* story) const
{
    auto it = std::find(storyList.begin(), storyList.end(), story);
    // -1 when the story is not in this document.
    return it == storyList.end() ? -1 : static_cast<int32_t>(it - storyList.begin());
}

TextCharStyleObject* DocumentText::charStyleNamed(const TextUnits& name) const
{
    // With duplicate names, the first style in the list is the one found.
    for (TextCharStyleObject* style : charStyles)
        if (style->name == name)
            return style;
    return nullptr;
}

TextParaStyleObject* DocumentText::paraStyleNamed(const TextUnits& name) const
{
    for (TextParaStyleObject* style : paraStyles)
        if (style->name == name)
            return style;
    return nullptr;
}

int32_t DocumentText::indexOf(const TextCharStyleObject* style) const
{
    auto it = std::find(charStyles.begin(), charStyles.end(), style);
    return it == charStyles.end() ? -1 : static_cast<int32_t>(it - charStyles.begin());
}

int32_t DocumentText::indexOf(const TextParaStyleObject* style) const
{
    auto it = std::find(paraStyles.begin(), paraStyles.end(), style);
    return it == paraStyles.end() ? -1 : static_cast<int32_t>(it - paraStyles.begin());
}

void DocumentText::select(TextStoryObject* story, int32_t start, int32_t end, bool add)
{
    // Without add, the selection is replaced; with add, any part overlapping the new span is cut
    // out first, so the spans never overlap.
    if (!add)
        selection.clear();
    deselect(story, start, end);
    selection.push_back(Selected{story, start, end});
}

void DocumentText::deselect(TextStoryObject* story, int32_t start, int32_t end)
{
    std::vector<Selected> kept;
    for (const Selected& s : selection)
    {
        // Spans of other stories, and spans that only touch the range ([0, 3) against [3, 5)), are
        // kept whole.
        if (s.story != story || s.end <= start || s.start >= end)
        {
            // An empty span at the edge of the removed one goes with it.
            if (!(s.story == story && s.start == s.end && s.start >= start && s.start <= end))
                kept.push_back(s);
            continue;
        }
        // A span overlapping the range keeps its parts outside it: [0, 10) minus [2, 5) leaves [0,
        // 2) and [5, 10).
        if (s.start < start)
            kept.push_back(Selected{story, s.start, start});
        if (s.end > end)
            kept.push_back(Selected{story, end, s.end});
    }
    selection.swap(kept);
}

} // namespace host
} // namespace orv
