// The model behind the simulated text engine: what its objects (TextObjects.h) hold.
//
// Attributes. A record of character or paragraph attributes holds each attribute as assigned
// (with a value) or not (CharAttrs, ParaAttrs, written from platform/sdk/ATEFeatureLists.h).
// Fonts are installed fonts, colours the bytes of the host colour record the paint suite was
// given, dash arrays and tab stops plain values.
//
// Text. A document's text (DocumentText) is its stories, its named styles ("Normal Character
// Style" and "Normal Paragraph Style" first, which assign the defaults), the selection, the
// focus story and the current font. A story is UTF-16 text with, per unit, its local character
// attributes, its character style and its kerning, and per paragraph (paragraphs end at "\r")
// its local paragraph attributes and paragraph style. Ranges and paragraphs handed out are
// live spans: an edit moves them with the text.
//
// Frames. A text frame belongs to one text-frame art and shows its story; frames of one story
// are threaded in order. Composition puts the story's paragraphs into lines (TextLayout.h).
#pragma once

#include "platform/host/TextObjects.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/ATEFeatureLists.h"
#include "platform/sdk/ATETypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct ArtRecord;
class Document;
struct FontRecord;
class DocumentText;
class TextEngine;

using ATE::ASUnicode;
typedef std::basic_string<ASUnicode> TextUnits;
// The bytes of a host colour record.
typedef std::vector<uint8_t> PaintBytes;

using ATE::AutoKernType;
using ATE::ComposerEngine;
using ATE::FigureStyle;
using ATE::FloatLine;
using ATE::FontBaselineOption;
using ATE::FontCapsOption;
using ATE::FontOpenTypePositionOption;
using ATE::Language;
using ATE::LeadingType;
using ATE::LineCapType;
using ATE::LineJoinType;
using ATE::ParagraphJustification;
using ATE::RealPoint;
using ATE::StrikethroughPosition;
using ATE::UnderlinePosition;

struct TabStopValue
{
    ATE::TabType type = ATE::kLeftTabType;
    double position = 0;
    TextUnits leader;
    ASUnicode decimal = '.';
    bool operator==(const TabStopValue& other) const;
    bool operator!=(const TabStopValue& other) const { return !(*this == other); }
};

// The value kept for an attribute whose engine value is an object.
template <class RefType> struct TextValueOf;
template <> struct TextValueOf<ATE::FontRef>
{
    typedef FontRecord* type;
};
template <> struct TextValueOf<ATE::ApplicationPaintRef>
{
    typedef PaintBytes type;
};
template <> struct TextValueOf<ATE::ArrayRealRef>
{
    typedef std::vector<double> type;
};
template <> struct TextValueOf<ATE::TabStopsRef>
{
    typedef std::vector<TabStopValue> type;
};

struct CharAttrs
{
#define ORV_VALUE(Stem, Type, Array) std::optional<Type> Stem;
#define ORV_OBJECT(Stem, RefType, Wrapper, Array)                                                  \
    std::optional<TextValueOf<ATE::RefType>::type> Stem;
    ATE_CHAR_SHARED_OBJECTS(ORV_OBJECT)
    ATE_CHAR_SHARED_VALUES(ORV_VALUE)
    ATE_CHAR_FEATURE_ONLY_VALUES(ORV_VALUE)
    ATE_CHAR_INSPECTOR_ONLY_VALUES(ORV_VALUE)
#undef ORV_VALUE
#undef ORV_OBJECT

    bool operator==(const CharAttrs& other) const;
    bool operator!=(const CharAttrs& other) const
    {
        return !(*this == other);
    }
    // Whether any attribute is assigned.
    bool any() const;
    // Assigns every attribute the other assigns.
    void overlay(const CharAttrs& top);
    // Keeps only the attributes both assign alike.
    void agree(const CharAttrs& other);
};

struct ParaAttrs
{
#define ORV_VALUE(Stem, Type, Array) std::optional<Type> Stem;
    ATE_PARA_SHARED_VALUES(ORV_VALUE)
#undef ORV_VALUE
    std::optional<std::vector<TabStopValue>> TabStops;
    std::optional<CharAttrs> DefaultCharFeatures;

    bool operator==(const ParaAttrs& other) const;
    bool operator!=(const ParaAttrs& other) const
    {
        return !(*this == other);
    }
    bool any() const;
    void overlay(const ParaAttrs& top);
    void agree(const ParaAttrs& other);
};

class TextStoryObject;
class TextFrameObject;

// A stretch of a story that moves with its edits.
struct TextSpan
{
    TextStoryObject* story = nullptr;
    int32_t start = 0;
    int32_t end = 0;
};

// Objects that are values of features and arrays.
class TextPaintObject : public TextObject
{
public:
    explicit TextPaintObject(const PaintBytes& color)
        : TextObject(TextKind::ApplicationPaint), color(color)
    {
    }
    PaintBytes color;
};

template <class T> class TextValueArrayObject : public TextObject
{
public:
    TextValueArrayObject(TextKind kind, std::vector<T> items)
        : TextObject(kind), items(std::move(items))
    {
    }
    std::vector<T> items;
};

// An array of engine objects; it keeps each of them.
class TextObjectArrayObject : public TextObject
{
public:
    TextObjectArrayObject(TextEngine& engine, TextKind kind, std::vector<TextObject*> items);
    std::vector<TextObject*> items;

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

class TextCharFeaturesObject : public TextObject
{
public:
    explicit TextCharFeaturesObject(const CharAttrs& attrs = CharAttrs())
        : TextObject(TextKind::CharFeatures), attrs(attrs)
    {
    }
    CharAttrs attrs;
};

class TextTabStopObject : public TextObject
{
public:
    explicit TextTabStopObject(const TabStopValue& value = TabStopValue())
        : TextObject(TextKind::TabStop), value(value)
    {
    }
    TabStopValue value;
};

// Tab stops in order of position; it keeps each of them.
class TextTabStopsObject : public TextObject
{
public:
    explicit TextTabStopsObject(TextEngine& engine)
        : TextObject(TextKind::TabStops), __engine(engine)
    {
    }
    std::vector<TextTabStopObject*> stops;
    std::vector<TabStopValue> values() const;
    // Replaces the stop of the same position, or adds the stop in its place.
    void replaceOrAdd(TextTabStopObject* stop);
    void removeAt(size_t index);
    void removeAll();

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

// Paragraph features keep their tab stops and default character features as objects of their
// own, so that what a caller reads is the record's and an edit of it changes the record.
class TextParaFeaturesObject : public TextObject
{
public:
    explicit TextParaFeaturesObject(TextEngine& engine)
        : TextObject(TextKind::ParaFeatures), __engine(engine)
    {
    }
    // Every attribute but the tab stops and the default character features.
    ParaAttrs attrs;
    TextTabStopsObject* tabStops = nullptr;
    TextCharFeaturesObject* defaultChar = nullptr;

    ParaAttrs value() const;
    void assign(const ParaAttrs& value);
    void setTabStops(const std::vector<TabStopValue>* stops);
    void setDefaultChar(const CharAttrs* attrs);

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

// What the characters, or paragraphs, of a text take: their resolved attributes in order.
class TextCharInspectorObject : public TextObject
{
public:
    TextCharInspectorObject() : TextObject(TextKind::CharInspector) {}
    std::vector<CharAttrs> chars;
};

class TextParaInspectorObject : public TextObject
{
public:
    TextParaInspectorObject() : TextObject(TextKind::ParaInspector) {}
    std::vector<ParaAttrs> paras;
};

// A range, a paragraph: a live span of a story.
class TextSpanObject : public TextObject
{
public:
    TextSpanObject(TextKind kind, TextStoryObject* story, int32_t start, int32_t end);
    TextSpan span;
    // Whether its story is alive (else every call on it fails).
    bool usable() const;

protected:
    void dispose() override;
};

// A set of ranges; it keeps each of them.
class TextRangesObject : public TextObject
{
public:
    explicit TextRangesObject(TextEngine& engine)
        : TextObject(TextKind::TextRanges), __engine(engine)
    {
    }
    std::vector<TextSpanObject*> ranges;
    void add(TextSpanObject* range);
    void removeAt(size_t index);
    void removeAll();

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

// An iterator over a list of objects it keeps, with the position all copies share.
class TextListIteratorObject : public TextObject
{
public:
    TextListIteratorObject(TextEngine& engine, TextKind kind, std::vector<TextObject*> items,
                           int32_t position = 0);
    std::vector<TextObject*> items;
    int32_t position;
    bool done() const { return position < 0 || position >= static_cast<int32_t>(items.size()); }

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

// The words of a text: each word's range with what trails it.
class TextWordsIteratorObject : public TextObject
{
public:
    struct Word
    {
        TextSpanObject* range;
        int32_t trailingSpaces;
        int32_t trailing;
        int32_t terminatingPunctuation;
    };
    explicit TextWordsIteratorObject(TextEngine& engine)
        : TextObject(TextKind::WordsIterator), __engine(engine)
    {
    }
    std::vector<Word> words;
    int32_t position = 0;
    bool done() const { return position < 0 || position >= static_cast<int32_t>(words.size()); }

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

class TextCharStyleObject;
class TextParaStyleObject;

// A unit's style and a paragraph's: null for the normal style.
struct TextCharData
{
    CharAttrs local;
    TextCharStyleObject* charStyle = nullptr;
    int32_t kern = 0;
    AutoKernType kernKind = ATE::kMetricKern;
};

struct TextParaData
{
    ParaAttrs local;
    TextParaStyleObject* paraStyle = nullptr;
};

class TextLineObject;

class TextStoryObject : public TextObject
{
public:
    TextStoryObject(TextEngine& engine, DocumentText* document);

    // Null once the story has left its document.
    DocumentText* document;
    TextUnits text;
    std::vector<TextCharData> chars;
    // One per paragraph: the count of "\r" plus one.
    std::vector<TextParaData> paras;
    // Threaded in this order; the document keeps them.
    std::vector<TextFrameObject*> frames;
    std::vector<TextSpan*> spans;
    // Moves on every change of text or attributes; composition follows it.
    int64_t version = 0;
    int32_t suspendedReflows = 0;

    int32_t size() const { return static_cast<int32_t>(text.size()); }
    // The paragraph a unit belongs to, and where each paragraph starts and ends (after its
    // "\r").
    int32_t paragraphOf(int32_t index) const;
    int32_t paragraphStart(int32_t paragraph) const;
    int32_t paragraphEnd(int32_t paragraph) const;
    // The paragraphs a span touches (an empty span: the one it stands in).
    std::pair<int32_t, int32_t> paragraphsOf(int32_t start, int32_t end) const;

    // Edits: inserted units take the attributes of the unit before them (of the first unit
    // when there is none), new paragraphs those of the paragraph they came from. The span
    // that inserts (if any) grows by the text; every other span moves with it.
    void insert(int32_t at, const TextUnits& units, const std::vector<TextCharData>* data,
                TextSpan* acting);
    void remove(int32_t start, int32_t end);
    void changed() { ++version; }

    CharAttrs resolvedChar(int32_t index) const;
    ParaAttrs resolvedPara(int32_t paragraph) const;

    // The paragraph objects, the same ones while the text stays the same.
    const std::vector<TextSpanObject*>& paragraphObjects();

protected:
    void dispose() override;

private:
    TextEngine& __engine;
    std::vector<TextSpanObject*> __paragraphs;
    int64_t __paragraphsVersion = -1;
};

// A named style; it keeps its features.
class TextCharStyleObject : public TextObject
{
public:
    TextCharStyleObject(TextEngine& engine, DocumentText* document, const TextUnits& name);
    DocumentText* document;
    TextUnits name;
    TextCharStyleObject* parent = nullptr;
    TextCharFeaturesObject* features;
    // The style's attributes with those of its parents beneath.
    CharAttrs resolved() const;

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

class TextParaStyleObject : public TextObject
{
public:
    TextParaStyleObject(TextEngine& engine, DocumentText* document, const TextUnits& name);
    DocumentText* document;
    TextUnits name;
    TextParaStyleObject* parent = nullptr;
    TextParaFeaturesObject* features;
    ParaAttrs resolved() const;

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

// The styles a collection shows; it keeps each of them.
class TextStylesObject : public TextObject
{
public:
    TextStylesObject(TextEngine& engine, TextKind kind, DocumentText* document);
    DocumentText* document;
    std::vector<TextObject*> shown;
    void show(const std::vector<TextObject*>& styles);

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

class TextStoriesObject : public TextObject
{
public:
    explicit TextStoriesObject(DocumentText* document)
        : TextObject(TextKind::Stories), document(document)
    {
    }
    DocumentText* document;
};

class TextResourcesObject : public TextObject
{
public:
    TextResourcesObject() : TextObject(TextKind::DocumentTextResources) {}
};

class TextFrameObject : public TextObject
{
public:
    TextFrameObject(TextEngine& engine, ArtRecord* art, TextStoryObject* story,
                    ATE::TextFrameType type);
    // Null once its art is gone.
    ArtRecord* art;
    TextStoryObject* story;
    ATE::TextFrameType type;
    ATE::LineOrientation orientation = ATE::kHorizontalOrientation;
    int32_t rowCount = 1;
    int32_t columnCount = 1;
    bool rowMajorOrder = true;
    double rowGutter = 0;
    double columnGutter = 0;
    double spacing = 0;
    bool opticalAlignment = false;
    // Point text: where the first baseline starts; text in an area: the area.
    AIRealRect area = {0, 0, 0, 0};

    // The composed lines, kept while the story stays as it was (and while reflow is suspended).
    const std::vector<TextLineObject*>& lines();
    // The story's units this frame shows.
    std::pair<int32_t, int32_t> shownSpan();

protected:
    void dispose() override;

private:
    TextEngine& __engine;
    std::vector<TextLineObject*> __lines;
    int64_t __linesVersion = -1;
};

class TextLineObject : public TextObject
{
public:
    TextLineObject(TextFrameObject* frame, int32_t start, int32_t end, ATE::FloatLine baseline)
        : TextObject(TextKind::TextLine), frame(frame), start(start), end(end), baseline(baseline)
    {
    }
    TextFrameObject* frame;
    int32_t start;
    int32_t end;
    ATE::FloatLine baseline;
};

// A run of glyphs of one line; it keeps its line.
class TextGlyphRunObject : public TextObject
{
public:
    TextGlyphRunObject(TextEngine& engine, TextLineObject* line, int32_t start, int32_t end);
    TextLineObject* line;
    int32_t start;
    int32_t end;
    CharAttrs attrs;
    std::vector<ATE::RealPoint> origins;
    double size;

protected:
    void dispose() override;

private:
    TextEngine& __engine;
};

// The text of one document.
class DocumentText
{
public:
    DocumentText(TextEngine& engine, Document* document, FontRecord* defaultFont);
    // Lets go of everything (the document closed).
    ~DocumentText();
    DocumentText(const DocumentText&) = delete;
    DocumentText& operator=(const DocumentText&) = delete;

    struct Selected
    {
        TextStoryObject* story;
        int32_t start;
        int32_t end;
    };

    TextEngine& engine;
    Document* const document;
    TextStoriesObject* stories;
    TextResourcesObject* resources;
    std::vector<TextStoryObject*> storyList;
    std::vector<TextCharStyleObject*> charStyles;
    std::vector<TextParaStyleObject*> paraStyles;
    TextStoryObject* focus = nullptr;
    std::vector<Selected> selection;
    // The font new text takes ("AI ATE Text Util Suite").
    FontRecord* currentFont;

    TextStoryObject* newStory();
    void removeStory(TextStoryObject* story);
    int32_t indexOf(const TextStoryObject* story) const;
    TextCharStyleObject* charStyleNamed(const TextUnits& name) const;
    TextParaStyleObject* paraStyleNamed(const TextUnits& name) const;
    int32_t indexOf(const TextCharStyleObject* style) const;
    int32_t indexOf(const TextParaStyleObject* style) const;
    // Adds the span to the selection, or takes it out.
    void select(TextStoryObject* story, int32_t start, int32_t end, bool add);
    void deselect(TextStoryObject* story, int32_t start, int32_t end);
};

} // namespace host
} // namespace orv
