// The host's text-engine suites: one table of C functions per suite of ATESuiteList.h. Every
// table begins with AddRef (entry 0) and Release (entry 1) of its own kind of reference; every
// function answers an error code (0 for success) and hands results out through pointers.
// A reference handed out is the caller's: it gives it back with Release (the wrapper classes
// of ATEWrappers.h do that). Texts cross as UTF-16 code units.
//
// The plug-in reaches each suite through its global pointer __orvplugin_s<short name>
// ("ATE ApplicationPaint Suite" through __orvplugin_sApplicationPaint), null until the
// plug-in acquires the suite.
#pragma once

#include "platform/sdk/ATEFeatureLists.h"
#include "platform/sdk/ATESuiteList.h"
#include "platform/sdk/ATETypes.h"

namespace ATE
{

// A suite's name: "ATE " + short name + " Suite".
#define ATE_SUITE_NAME(Short) "ATE " #Short " Suite"

// A span of one story, from a start offset to an end offset (UTF-16 units). A length of -1 given
// with a text means up to its terminating zero.
typedef struct TextRangeSuite
{
    // The field order is the table's layout. The plug-in reaches each function by its position in
    // the host's table, so inserting, dropping or reordering a field here shifts every later
    // entry, and calls would land on the wrong function. The same holds for every suite below.
    ATEErr (*AddRef)(TextRangeRef object);
    ATEErr (*Release)(TextRangeRef object);
    // The clone arrives through the out-pointer as a new reference, so the caller must balance it
    // with Release like any other handed-out reference.
    ATEErr (*Clone)(TextRangeRef range, TextRangeRef* clone);
    // Offsets count UTF-16 code units, not characters. A character outside the basic plane
    // therefore takes two offsets.
    ATEErr (*GetStart)(TextRangeRef range, int32_t* start);
    ATEErr (*SetStart)(TextRangeRef range, int32_t start);
    ATEErr (*GetEnd)(TextRangeRef range, int32_t* end);
    // SetStart and SetEnd each move one bound. SetRange below moves both in one call.
    ATEErr (*SetEnd)(TextRangeRef range, int32_t end);
    ATEErr (*GetSize)(TextRangeRef range, int32_t* size);
    ATEErr (*SetRange)(TextRangeRef range, int32_t start, int32_t end);
    // Collapse reduces the range to one of its bounds; the direction argument chooses which one.
    ATEErr (*Collapse)(TextRangeRef range, CollapseDirection direction);
    // The unit argument is a plain int32_t, and the out-value reports the movement actually done.
    // Callers should read moved rather than assume the full unit was applied.
    ATEErr (*Move)(TextRangeRef range, int32_t unit, int32_t* moved);
    ATEErr (*GetStory)(TextRangeRef range, StoryRef* story);
    ATEErr (*SetStory)(TextRangeRef range, StoryRef story);
    // Each iterator handed out here is the caller's reference. It is walked with the matching
    // iterator suite (IsNotDone, Item, Next) and then released.
    ATEErr (*GetTextFramesIterator)(TextRangeRef range, TextFramesIteratorRef* frames);
    ATEErr (*GetTextSelection)(TextRangeRef object, TextRangesRef* selection);
    ATEErr (*GetParagraphsIterator)(TextRangeRef object, ParagraphsIteratorRef* paragraphs);
    ATEErr (*GetWordsIterator)(TextRangeRef object, WordsIteratorRef* words);
    ATEErr (*GetTextRunsIterator)(TextRangeRef object, TextRunsIteratorRef* runs);
    // The style collections handed out are new references, worked with through CharStylesSuite and
    // ParaStylesSuite.
    ATEErr (*GetNamedCharStyles)(TextRangeRef range, CharStylesRef* styles);
    ATEErr (*GetNamedParaStyles)(TextRangeRef range, ParaStylesRef* styles);
    // The name is a UTF-16 string with no length argument. The outcome comes back twice: the error
    // code and the done flag. A caller that checks only one of them can miss a refusal.
    ATEErr (*SetNamedCharStyle)(TextRangeRef range, const ASUnicode* name, bool* done);
    ATEErr (*SetNamedParaStyle)(TextRangeRef range, const ASUnicode* name, bool* done);
    // An inspector reports, per attribute, the distinct values used across this range; its arrays
    // are read through CharInspectorSuite or ParaInspectorSuite.
    ATEErr (*GetCharInspector)(TextRangeRef object, CharInspectorRef* inspector);
    ATEErr (*GetParaInspector)(TextRangeRef object, ParaInspectorRef* inspector);
    ATEErr (*ClearNamedCharStyle)(TextRangeRef object);
    ATEErr (*ClearNamedParaStyle)(TextRangeRef object);
    // A feature record handed out here follows the CharFeaturesSuite and ParaFeaturesSuite rules:
    // each getter reports whether its attribute is assigned. The record is the caller's to
    // release.
    ATEErr (*GetUniqueCharFeatures)(TextRangeRef object, CharFeaturesRef* features);
    ATEErr (*GetUniqueParaFeatures)(TextRangeRef object, ParaFeaturesRef* features);
    ATEErr (*HasLocalCharFeatures)(TextRangeRef object, bool* has);
    ATEErr (*HasLocalParaFeatures)(TextRangeRef object, bool* has);
    ATEErr (*GetUniqueLocalCharFeatures)(TextRangeRef object, CharFeaturesRef* features);
    ATEErr (*GetUniqueLocalParaFeatures)(TextRangeRef object, ParaFeaturesRef* features);
    // The local-feature setters take a record the caller still owns. Passing it does not hand over
    // the caller's reference, so the caller releases its own copy afterwards.
    ATEErr (*SetLocalCharFeatures)(TextRangeRef object, CharFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalCharFeatures)(TextRangeRef object, CharFeaturesRef features);
    ATEErr (*ClearLocalCharFeatures)(TextRangeRef object);
    ATEErr (*SetLocalParaFeatures)(TextRangeRef object, ParaFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalParaFeatures)(TextRangeRef object, ParaFeaturesRef features);
    ATEErr (*ClearLocalParaFeatures)(TextRangeRef object);
    // addToSelection chooses between extending the current text selection and replacing it with
    // this range.
    ATEErr (*Select)(TextRangeRef object, bool addToSelection);
    ATEErr (*DeSelect)(TextRangeRef object);
    // The caller supplies the buffer and its capacity in UTF-16 units. written reports how many
    // units were stored, so the caller must not scan past that count.
    ATEErr (*GetContents)(TextRangeRef object, ASUnicode* buffer, int32_t maxUnits,
                          int32_t* written);
    ATEErr (*ChangeCase)(TextRangeRef object, CaseChangeType type);
    // A caller holding a zero-terminated string can pass -1 instead of counting units. Any other
    // length counts UTF-16 units, not characters.
    ATEErr (*InsertBefore)(TextRangeRef range, const ASUnicode* text, int32_t length);
    ATEErr (*InsertAfter)(TextRangeRef range, const ASUnicode* text, int32_t length);
    // These insert the text of another range instead of a caller buffer. The other range's
    // reference stays with the caller.
    ATEErr (*InsertRangeBefore)(TextRangeRef range, TextRangeRef other);
    ATEErr (*InsertRangeAfter)(TextRangeRef range, TextRangeRef other);
    ATEErr (*FitHeadlines)(TextRangeRef range);
    ATEErr (*Remove)(TextRangeRef range);
} TextRangeSuite;

// An ordered collection of ranges; Initialize makes a new, empty one.
typedef struct TextRangesSuite
{
    // The collection mirrors the text-range operations that need no single pair of bounds. It has
    // no offsets, no insertion and no removal of text, only of member ranges.
    ATEErr (*AddRef)(TextRangesRef object);
    ATEErr (*Release)(TextRangesRef object);
    // Initialize has no receiver: the new collection appears through the out-pointer as a
    // reference the caller owns.
    ATEErr (*Initialize)(TextRangesRef* ranges);
    ATEErr (*GetSize)(TextRangesRef ranges, int32_t* size);
    ATEErr (*Add)(TextRangesRef ranges, TextRangeRef range);
    // Item hands out a reference to the range at that index (0 to size - 1), which the caller
    // releases separately from the collection.
    ATEErr (*Item)(TextRangesRef ranges, int32_t index, TextRangeRef* range);
    // Remove takes a position, not a range, so removing while counting upward shifts the later
    // indices down by one.
    ATEErr (*Remove)(TextRangesRef ranges, int32_t index);
    ATEErr (*RemoveAll)(TextRangesRef ranges);
    ATEErr (*GetTextSelection)(TextRangesRef object, TextRangesRef* selection);
    ATEErr (*GetParagraphsIterator)(TextRangesRef object, ParagraphsIteratorRef* paragraphs);
    ATEErr (*GetWordsIterator)(TextRangesRef object, WordsIteratorRef* words);
    ATEErr (*GetTextRunsIterator)(TextRangesRef object, TextRunsIteratorRef* runs);
    ATEErr (*GetCharInspector)(TextRangesRef object, CharInspectorRef* inspector);
    ATEErr (*GetParaInspector)(TextRangesRef object, ParaInspectorRef* inspector);
    ATEErr (*ClearNamedCharStyle)(TextRangesRef object);
    ATEErr (*ClearNamedParaStyle)(TextRangesRef object);
    ATEErr (*GetUniqueCharFeatures)(TextRangesRef object, CharFeaturesRef* features);
    ATEErr (*GetUniqueParaFeatures)(TextRangesRef object, ParaFeaturesRef* features);
    ATEErr (*HasLocalCharFeatures)(TextRangesRef object, bool* has);
    ATEErr (*HasLocalParaFeatures)(TextRangesRef object, bool* has);
    ATEErr (*GetUniqueLocalCharFeatures)(TextRangesRef object, CharFeaturesRef* features);
    ATEErr (*GetUniqueLocalParaFeatures)(TextRangesRef object, ParaFeaturesRef* features);
    ATEErr (*SetLocalCharFeatures)(TextRangesRef object, CharFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalCharFeatures)(TextRangesRef object, CharFeaturesRef features);
    ATEErr (*ClearLocalCharFeatures)(TextRangesRef object);
    ATEErr (*SetLocalParaFeatures)(TextRangesRef object, ParaFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalParaFeatures)(TextRangesRef object, ParaFeaturesRef features);
    ATEErr (*ClearLocalParaFeatures)(TextRangesRef object);
    ATEErr (*Select)(TextRangesRef object, bool addToSelection);
    ATEErr (*DeSelect)(TextRangesRef object);
    // This uses the same buffer contract as the single range: the capacity is given in units, and
    // written gives the count stored.
    ATEErr (*GetContents)(TextRangesRef object, ASUnicode* buffer, int32_t maxUnits,
                          int32_t* written);
    ATEErr (*ChangeCase)(TextRangesRef object, CaseChangeType type);
} TextRangesSuite;

// The running text of one or more threaded frames.
typedef struct StorySuite
{
    ATEErr (*AddRef)(StoryRef object);
    ATEErr (*Release)(StoryRef object);
    // GetIndex answers the story's position among its document's stories, the index StoriesSuite
    // Item takes.
    ATEErr (*GetIndex)(StoryRef story, int32_t* index);
    ATEErr (*GetSize)(StoryRef story, int32_t* size);
    ATEErr (*GetStories)(StoryRef story, StoriesRef* stories);
    ATEErr (*GetTextRange)(StoryRef story, TextRangeRef* range);
    // start and end are UTF-16 offsets within this story. The range handed out is a new reference.
    ATEErr (*GetTextRangeAt)(StoryRef story, int32_t start, int32_t end, TextRangeRef* range);
    ATEErr (*GetTextSelection)(StoryRef object, TextRangesRef* selection);
    ATEErr (*GetParagraphsIterator)(StoryRef object, ParagraphsIteratorRef* paragraphs);
    ATEErr (*GetWordsIterator)(StoryRef object, WordsIteratorRef* words);
    ATEErr (*GetTextRunsIterator)(StoryRef object, TextRunsIteratorRef* runs);
    ATEErr (*GetTextFramesIterator)(StoryRef story, TextFramesIteratorRef* frames);
    // GetFrame picks one threaded frame by index; GetTextFramesIterator walks all of them.
    ATEErr (*GetFrame)(StoryRef story, int32_t index, TextFrameRef* frame);
    // SuspendReflow and ResumeReflow form a pair. A caller that suspends must resume on every
    // path, including after an error code, or the story stays unreflowed.
    ATEErr (*SuspendReflow)(StoryRef story);
    ATEErr (*ResumeReflow)(StoryRef story);
    // The kerning getters answer both an AutoKernType and a numeric value. The range-based pair
    // works on a range, and the AtChar pair works on a single character index.
    ATEErr (*GetKern)(StoryRef story, TextRangeRef range, AutoKernType* kind, int32_t* value);
    ATEErr (*SetKernForSelection)(StoryRef story, TextRangeRef range, AutoKernType kind);
    ATEErr (*GetModelKernAtChar)(StoryRef story, int32_t index, int32_t* value, AutoKernType* kind);
    ATEErr (*SetKernAtChar)(StoryRef story, int32_t index, int32_t value);
    // The copy is a new story reference belonging to the caller.
    ATEErr (*Duplicate)(StoryRef story, StoryRef* copy);
} StorySuite;

// The stories of a document.
typedef struct StoriesSuite
{
    ATEErr (*AddRef)(StoriesRef object);
    ATEErr (*Release)(StoriesRef object);
    ATEErr (*GetSize)(StoriesRef stories, int32_t* size);
    // HasFocus answers whether any story holds focus. Checking it before GetFocus avoids asking
    // for a focused story when there is none.
    ATEErr (*HasFocus)(StoriesRef stories, bool* focus);
    ATEErr (*GetFocus)(StoriesRef stories, StoryRef* story);
    ATEErr (*SetFocus)(StoriesRef stories, StoryRef story);
    ATEErr (*LoseFocus)(StoriesRef stories);
    // GetTextRanges answers a collection covering the stories, released by the caller like every
    // other handed-out reference.
    ATEErr (*GetTextRanges)(StoriesRef stories, TextRangesRef* ranges);
    ATEErr (*GetTextSelection)(StoriesRef object, TextRangesRef* selection);
    ATEErr (*GetParagraphsIterator)(StoriesRef object, ParagraphsIteratorRef* paragraphs);
    ATEErr (*GetWordsIterator)(StoriesRef object, WordsIteratorRef* words);
    ATEErr (*GetTextRunsIterator)(StoriesRef object, TextRunsIteratorRef* runs);
    ATEErr (*Item)(StoriesRef stories, int32_t index, StoryRef* story);
    // This is the same bracketed pair as in StorySuite, here for all the document's stories at
    // once.
    ATEErr (*SuspendReflow)(StoriesRef stories);
    ATEErr (*ResumeReflow)(StoriesRef stories);
} StoriesSuite;

// A text frame: the engine side of a text-frame art object.
typedef struct TextFrameSuite
{
    ATEErr (*AddRef)(TextFrameRef object);
    ATEErr (*Release)(TextFrameRef object);
    ATEErr (*GetStory)(TextFrameRef frame, StoryRef* story);
    // includeOverflow decides whether the range reaches past the frame's visible text into the
    // overflow the frame cannot show.
    ATEErr (*GetTextRange)(TextFrameRef frame, bool includeOverflow, TextRangeRef* range);
    ATEErr (*GetTextLinesIterator)(TextFrameRef frame, TextLinesIteratorRef* lines);
    ATEErr (*GetType)(TextFrameRef frame, TextFrameType* type);
    ATEErr (*GetSelected)(TextFrameRef frame, bool* selected);
    ATEErr (*GetLineOrientation)(TextFrameRef frame, LineOrientation* orientation);
    ATEErr (*SetLineOrientation)(TextFrameRef frame, LineOrientation orientation);
    // The row and column counts, order, gutters and spacing describe the frame's grid of text
    // areas. Counts are integers; gutters and spacing are doubles.
    ATEErr (*GetRowCount)(TextFrameRef frame, int32_t* value);
    ATEErr (*SetRowCount)(TextFrameRef frame, int32_t value);
    ATEErr (*GetColumnCount)(TextFrameRef frame, int32_t* value);
    ATEErr (*SetColumnCount)(TextFrameRef frame, int32_t value);
    ATEErr (*GetRowMajorOrder)(TextFrameRef frame, bool* value);
    ATEErr (*SetRowMajorOrder)(TextFrameRef frame, bool value);
    ATEErr (*GetRowGutter)(TextFrameRef frame, double* value);
    ATEErr (*SetRowGutter)(TextFrameRef frame, double value);
    ATEErr (*GetColumnGutter)(TextFrameRef frame, double* value);
    ATEErr (*SetColumnGutter)(TextFrameRef frame, double value);
    ATEErr (*GetSpacing)(TextFrameRef frame, double* value);
    ATEErr (*SetSpacing)(TextFrameRef frame, double value);
    ATEErr (*GetOpticalAlignment)(TextFrameRef frame, bool* value);
    ATEErr (*SetOpticalAlignment)(TextFrameRef frame, bool value);
} TextFrameSuite;

// Walked as: while IsNotDone answers true, call Item, use the frame, then call Next. Each Item
// result is a reference the caller releases.
typedef struct TextFramesIteratorSuite
{
    ATEErr (*AddRef)(TextFramesIteratorRef object);
    ATEErr (*Release)(TextFramesIteratorRef object);
    ATEErr (*IsNotDone)(TextFramesIteratorRef iterator, bool* notDone);
    ATEErr (*Next)(TextFramesIteratorRef iterator);
    ATEErr (*Item)(TextFramesIteratorRef iterator, TextFrameRef* item);
} TextFramesIteratorSuite;

// This follows the same protocol as the frame iterator; each paragraph handed out is released by
// the caller.
typedef struct ParagraphsIteratorSuite
{
    ATEErr (*AddRef)(ParagraphsIteratorRef object);
    ATEErr (*Release)(ParagraphsIteratorRef object);
    ATEErr (*IsNotDone)(ParagraphsIteratorRef iterator, bool* notDone);
    ATEErr (*Next)(ParagraphsIteratorRef iterator);
    ATEErr (*Item)(ParagraphsIteratorRef iterator, ParagraphRef* item);
} ParagraphsIteratorSuite;

// The text runs come back as text ranges, so each is worked with through TextRangeSuite.
typedef struct TextRunsIteratorSuite
{
    ATEErr (*AddRef)(TextRunsIteratorRef object);
    ATEErr (*Release)(TextRunsIteratorRef object);
    ATEErr (*IsNotDone)(TextRunsIteratorRef iterator, bool* notDone);
    ATEErr (*Next)(TextRunsIteratorRef iterator);
    ATEErr (*Item)(TextRunsIteratorRef iterator, TextRangeRef* item);
} TextRunsIteratorSuite;

typedef struct TextLinesIteratorSuite
{
    ATEErr (*AddRef)(TextLinesIteratorRef object);
    ATEErr (*Release)(TextLinesIteratorRef object);
    ATEErr (*IsNotDone)(TextLinesIteratorRef iterator, bool* notDone);
    // IsEmpty tells, before walking, whether the frame has any composed lines at all.
    ATEErr (*IsEmpty)(TextLinesIteratorRef iterator, bool* empty);
    ATEErr (*Next)(TextLinesIteratorRef iterator);
    ATEErr (*Item)(TextLinesIteratorRef iterator, TextLineRef* item);
} TextLinesIteratorSuite;

typedef struct GlyphRunsIteratorSuite
{
    ATEErr (*AddRef)(GlyphRunsIteratorRef object);
    ATEErr (*Release)(GlyphRunsIteratorRef object);
    ATEErr (*IsNotDone)(GlyphRunsIteratorRef iterator, bool* notDone);
    ATEErr (*Next)(GlyphRunsIteratorRef iterator);
    ATEErr (*Item)(GlyphRunsIteratorRef iterator, GlyphRunRef* item);
} GlyphRunsIteratorSuite;

// The words of ranges, each with the spaces and punctuation that trail it.
typedef struct WordsIteratorSuite
{
    ATEErr (*AddRef)(WordsIteratorRef object);
    ATEErr (*Release)(WordsIteratorRef object);
    // Initialize builds an iterator over a ranges collection in the given direction. The
    // collection is passed in, not handed over.
    ATEErr (*Initialize)(TextRangesRef ranges, Direction direction, WordsIteratorRef* iterator);
    ATEErr (*IsNotDone)(WordsIteratorRef iterator, bool* notDone);
    ATEErr (*Next)(WordsIteratorRef iterator);
    ATEErr (*Item)(WordsIteratorRef iterator, TextRangeRef* word);
    // The three trailing counts describe the units that trail the current word, so a caller can
    // trim them from Item's range.
    ATEErr (*GetTrailingSpaceCount)(WordsIteratorRef iterator, int32_t* count);
    ATEErr (*GetTrailingCount)(WordsIteratorRef iterator, int32_t* count);
    ATEErr (*GetTrailingTerminatingPunctuationCount)(WordsIteratorRef iterator, int32_t* count);
} WordsIteratorSuite;

// A paragraph: the text up to and including its carriage return.
typedef struct ParagraphSuite
{
    ATEErr (*AddRef)(ParagraphRef object);
    ATEErr (*Release)(ParagraphRef object);
    // The length counts the paragraph's UTF-16 units, including its carriage return.
    ATEErr (*GetLength)(ParagraphRef paragraph, int32_t* length);
    ATEErr (*GetStory)(ParagraphRef paragraph, StoryRef* story);
    ATEErr (*GetTextRange)(ParagraphRef paragraph, TextRangeRef* range);
    ATEErr (*GetTextRanges)(ParagraphRef paragraph, TextRangesRef* ranges);
    ATEErr (*GetTextSelection)(ParagraphRef paragraph, TextRangesRef* selection);
    ATEErr (*GetWordsIterator)(ParagraphRef paragraph, WordsIteratorRef* words);
    ATEErr (*GetContents)(ParagraphRef paragraph, ASUnicode* buffer, int32_t maxUnits,
                          int32_t* written);
} ParagraphSuite;

// A composed line of a frame.
typedef struct TextLineSuite
{
    ATEErr (*AddRef)(TextLineRef object);
    ATEErr (*Release)(TextLineRef object);
    ATEErr (*GetGlyphRunsIterator)(TextLineRef line, GlyphRunsIteratorRef* runs);
    ATEErr (*GetTextFrame)(TextLineRef line, TextFrameRef* frame);
    ATEErr (*GetTextRange)(TextLineRef line, TextRangeRef* range);
    // The baselines arrive as an array object read with the array suites' GetSize and Item.
    ATEErr (*GetBaselines)(TextLineRef line, ArrayLineRef* baselines);
} TextLineSuite;

// A run of glyphs of one line set with one set of features; metrics in single precision.
typedef struct GlyphRunSuite
{
    ATEErr (*AddRef)(GlyphRunRef object);
    ATEErr (*Release)(GlyphRunRef object);
    ATEErr (*GetTextLine)(GlyphRunRef run, TextLineRef* line);
    // The glyph count and the character count are separate getters. A run can differ in the two,
    // so glyph arrays must not be indexed by character position.
    ATEErr (*GetSize)(GlyphRunRef run, int32_t* glyphs);
    ATEErr (*GetCharacterCount)(GlyphRunRef run, int32_t* characters);
    // Origins and glyph IDs are arrays of glyph entries, read with the array suites.
    ATEErr (*GetOrigins)(GlyphRunRef run, ArrayRealPointRef* origins);
    ATEErr (*GetGlyphIDs)(GlyphRunRef run, ArrayGlyphIDRef* glyphs);
    ATEErr (*GetCharFeatures)(GlyphRunRef run, CharFeaturesRef* features);
    ATEErr (*GetGlyphOrientation)(GlyphRunRef run, GlyphOrientation* orientation);
    ATEErr (*GetAscent)(GlyphRunRef run, float* value);
    ATEErr (*GetDescent)(GlyphRunRef run, float* value);
    ATEErr (*GetTracking)(GlyphRunRef run, float* value);
    ATEErr (*GetSpaceGlyphWidth)(GlyphRunRef run, float* value);
    ATEErr (*GetDistanceToBaseline)(GlyphRunRef run, float* value);
    ATEErr (*GetUnderlinePosition)(GlyphRunRef run, float* value);
    ATEErr (*GetUnderlineThickness)(GlyphRunRef run, float* value);
    ATEErr (*GetMinCapHeight)(GlyphRunRef run, float* value);
    ATEErr (*GetMaxCapHeight)(GlyphRunRef run, float* value);
    // The font is an object reference the caller releases.
    ATEErr (*GetFlattenedFont)(GlyphRunRef run, FontRef* font);
    ATEErr (*GetContents)(GlyphRunRef run, ASUnicode* buffer, int32_t maxUnits, int32_t* written);
} GlyphRunSuite;

// A record of character attributes, each assigned (with a value) or not. A getter answers
// whether its attribute is assigned, and its value (for an unassigned value attribute the
// engine's default; an unassigned object attribute is a null reference). Initialize makes a
// record with nothing assigned.
typedef struct CharFeaturesSuite
{
    ATEErr (*AddRef)(CharFeaturesRef object);
    ATEErr (*Release)(CharFeaturesRef object);
    // Initialize yields an empty record through the out-pointer; Clone copies an existing one into
    // a new reference.
    ATEErr (*Initialize)(CharFeaturesRef* features);
    ATEErr (*Clone)(CharFeaturesRef features, CharFeaturesRef* clone);
// For a stem X of type T this emits three pointers in order: GetX(features, &assigned, &value),
// SetX(features, value) and ClearX(features).
#define ORV_ATE_FEATURE(Stem, Type, ...)                                                           \
    ATEErr (*Get##Stem)(CharFeaturesRef features, bool* assigned, Type* value);                    \
    ATEErr (*Set##Stem)(CharFeaturesRef features, Type value);                                     \
    ATEErr (*Clear##Stem)(CharFeaturesRef features);
    // The three lists expand in this order, so their order and contents fix the table layout. The
    // shared lists also build the inspector suites, so editing one list changes several tables at
    // once.
    ATE_CHAR_SHARED_OBJECTS(ORV_ATE_FEATURE)
    ATE_CHAR_SHARED_VALUES(ORV_ATE_FEATURE)
    ATE_CHAR_FEATURE_ONLY_VALUES(ORV_ATE_FEATURE)
#undef ORV_ATE_FEATURE
} CharFeaturesSuite;

// A record of paragraph attributes, as the character features; the spacing groups clear
// together and the default tab width has no clearer.
typedef struct ParaFeaturesSuite
{
    ATEErr (*AddRef)(ParaFeaturesRef object);
    ATEErr (*Release)(ParaFeaturesRef object);
    ATEErr (*Initialize)(ParaFeaturesRef* features);
    ATEErr (*Clone)(ParaFeaturesRef features, ParaFeaturesRef* clone);
// Paragraph features get only a getter and a setter per stem here. The clearers come from their
// own list after every getter and setter.
#define ORV_ATE_FEATURE(Stem, Type, ...)                                                           \
    ATEErr (*Get##Stem)(ParaFeaturesRef features, bool* assigned, Type* value);                    \
    ATEErr (*Set##Stem)(ParaFeaturesRef features, Type value);
    // Only shared values and feature-only objects appear here. Every Clear entry therefore follows
    // the last Set entry in the table.
    ATE_PARA_SHARED_VALUES(ORV_ATE_FEATURE)
    ATE_PARA_FEATURE_ONLY_OBJECTS(ORV_ATE_FEATURE)
#undef ORV_ATE_FEATURE
#define ORV_ATE_CLEARER(Stem) ATEErr (*Clear##Stem)(ParaFeaturesRef features);
    ATE_PARA_CLEARERS(ORV_ATE_CLEARER)
#undef ORV_ATE_CLEARER
} ParaFeaturesSuite;

// What the characters of a text take for each attribute: one array per attribute, of the
// distinct values in the order of their first use. Initialize makes an inspector of no text.
typedef struct CharInspectorSuite
{
    ATEErr (*AddRef)(CharInspectorRef object);
    ATEErr (*Release)(CharInspectorRef object);
    ATEErr (*Initialize)(CharInspectorRef* inspector);
// The object getter ignores RefType and Wrapper. Only Array is used, pasted into its Ref type: an
// Array of ArrayX gives an ArrayXRef out-pointer.
#define ORV_ATE_OBJECT_GETTER(Stem, RefType, Wrapper, Array)                                       \
    ATEErr (*Get##Stem)(CharInspectorRef inspector, Array##Ref * values);
#define ORV_ATE_VALUE_GETTER(Stem, Type, Array)                                                    \
    ATEErr (*Get##Stem)(CharInspectorRef inspector, Array##Ref * values);
    // Object getters come first, then the shared values, then the values only the inspector has.
    // This matches the shared prefix of CharFeaturesSuite's lists.
    ATE_CHAR_SHARED_OBJECTS(ORV_ATE_OBJECT_GETTER)
    ATE_CHAR_SHARED_VALUES(ORV_ATE_VALUE_GETTER)
    ATE_CHAR_INSPECTOR_ONLY_VALUES(ORV_ATE_VALUE_GETTER)
#undef ORV_ATE_OBJECT_GETTER
#undef ORV_ATE_VALUE_GETTER
} CharInspectorSuite;

// The paragraph attributes of a text, as the character inspector.
typedef struct ParaInspectorSuite
{
    ATEErr (*AddRef)(ParaInspectorRef object);
    ATEErr (*Release)(ParaInspectorRef object);
    ATEErr (*Initialize)(ParaInspectorRef* inspector);
// Unlike the character inspector, it has no object or inspector-only lists, only the shared
// paragraph values.
#define ORV_ATE_VALUE_GETTER(Stem, Type, Array)                                                    \
    ATEErr (*Get##Stem)(ParaInspectorRef inspector, Array##Ref * values);
    ATE_PARA_SHARED_VALUES(ORV_ATE_VALUE_GETTER)
#undef ORV_ATE_VALUE_GETTER
} ParaInspectorSuite;

// Arrays of values: GetSize and Item(index) from 0 to size - 1.
#define ORV_ATE_VALUE_ARRAY(Name, Type)                                                            \
    typedef struct Name##Suite                                                                     \
    {                                                                                              \
        ATEErr (*AddRef)(Name##Ref object);                                                        \
        ATEErr (*Release)(Name##Ref object);                                                       \
        ATEErr (*GetSize)(Name##Ref array, int32_t* size);                                         \
        ATEErr (*Item)(Name##Ref array, int32_t index, Type* item);                                \
    } Name##Suite;
// Each (Name, Type) entry of both lists defines a four-entry suite. For value arrays, Item writes
// the value into the Type out-pointer; for object arrays, it writes a reference the caller
// releases.
ATE_VALUE_ARRAYS(ORV_ATE_VALUE_ARRAY)
// Arrays of engine objects: Item hands out a new reference.
ATE_OBJECT_ARRAYS(ORV_ATE_VALUE_ARRAY)
#undef ORV_ATE_VALUE_ARRAY

// A paint of the application (turned into colours by "AIATE Paint Suite").
typedef struct ApplicationPaintSuite
{
    // A paint offers no operations of its own in this suite, only its counting. It is an opaque
    // handle passed between the suites that accept it.
    ATEErr (*AddRef)(ApplicationPaintRef object);
    ATEErr (*Release)(ApplicationPaintRef object);
} ApplicationPaintSuite;

// A font of the engine, one per installed font ("AI Font Suite" entries 26 and 27).
typedef struct FontSuite
{
    ATEErr (*AddRef)(FontRef object);
    ATEErr (*Release)(FontRef object);
} FontSuite;

// A tab stop: kind, position, leader and decimal character.
typedef struct TabStopSuite
{
    ATEErr (*AddRef)(TabStopRef object);
    ATEErr (*Release)(TabStopRef object);
    // Initialize makes a new tab stop the caller owns; the getters and setters then work on it
    // field by field.
    ATEErr (*Initialize)(TabStopRef* tabStop);
    ATEErr (*GetTabType)(TabStopRef tabStop, TabType* type);
    ATEErr (*SetTabType)(TabStopRef tabStop, TabType type);
    ATEErr (*GetPosition)(TabStopRef tabStop, double* position);
    ATEErr (*SetPosition)(TabStopRef tabStop, double position);
    ATEErr (*HasLeader)(TabStopRef tabStop, bool* has);
    // The leader comes back through a caller buffer with a capacity and a written count. HasLeader
    // tells whether there is one to read.
    ATEErr (*GetLeader)(TabStopRef tabStop, ASUnicode* buffer, int32_t maxUnits, int32_t* written);
    ATEErr (*SetLeader)(TabStopRef tabStop, const ASUnicode* leader);
    // The decimal character is a single UTF-16 unit, passed by value rather than through a buffer.
    ATEErr (*GetDecimalCharacter)(TabStopRef tabStop, ASUnicode* character);
    ATEErr (*SetDecimalCharacter)(TabStopRef tabStop, ASUnicode character);
} TabStopSuite;

// A set of tab stops, kept in order of position.
typedef struct TabStopsSuite
{
    ATEErr (*AddRef)(TabStopsRef object);
    ATEErr (*Release)(TabStopsRef object);
    ATEErr (*Initialize)(TabStopsRef* tabStops);
    ATEErr (*GetSize)(TabStopsRef tabStops, int32_t* size);
    // ReplaceOrAdd takes a tab stop the caller keeps owning. Item then reads stops back by index,
    // 0 to size - 1.
    ATEErr (*ReplaceOrAdd)(TabStopsRef tabStops, TabStopRef tabStop);
    ATEErr (*Item)(TabStopsRef tabStops, int32_t index, TabStopRef* tabStop);
    ATEErr (*Remove)(TabStopsRef tabStops, int32_t index);
    ATEErr (*RemoveAll)(TabStopsRef tabStops);
} TabStopsSuite;

// This walk tests IsDone, not IsNotDone, so the loop runs while done is false, the opposite sense
// of the other iterators.
typedef struct TabStopsIteratorSuite
{
    ATEErr (*AddRef)(TabStopsIteratorRef object);
    ATEErr (*Release)(TabStopsIteratorRef object);
    ATEErr (*Initialize)(TabStopsRef tabStops, Direction direction, TabStopsIteratorRef* iterator);
    ATEErr (*IsDone)(TabStopsIteratorRef iterator, bool* done);
    ATEErr (*Next)(TabStopsIteratorRef iterator);
    ATEErr (*Item)(TabStopsIteratorRef iterator, TabStopRef* tabStop);
} TabStopsIteratorSuite;

// A named character style of a document.
typedef struct CharStyleSuite
{
    ATEErr (*AddRef)(CharStyleRef object);
    ATEErr (*Release)(CharStyleRef object);
    // The name uses the buffer contract of capacity plus written count. SetName and SetParent
    // report their outcome both in the error code and in done.
    ATEErr (*GetName)(CharStyleRef style, ASUnicode* buffer, int32_t maxUnits, int32_t* written);
    ATEErr (*SetName)(CharStyleRef style, const ASUnicode* name, bool* done);
    // GetParent hands out a new reference; HasParent answers first whether there is a parent to
    // get.
    ATEErr (*GetParent)(CharStyleRef style, CharStyleRef* parent);
    ATEErr (*SetParent)(CharStyleRef style, CharStyleRef parent, bool* done);
    ATEErr (*HasParent)(CharStyleRef style, bool* has);
    // GetFeatures hands out a record the caller releases. SetFeatures and ReplaceOrAddFeatures
    // take a record the caller keeps.
    ATEErr (*GetFeatures)(CharStyleRef style, CharFeaturesRef* features);
    ATEErr (*SetFeatures)(CharStyleRef style, CharFeaturesRef features);
    ATEErr (*ReplaceOrAddFeatures)(CharStyleRef style, CharFeaturesRef features);
} CharStyleSuite;

typedef struct CharStylesSuite
{
    ATEErr (*AddRef)(CharStylesRef object);
    ATEErr (*Release)(CharStylesRef object);
    ATEErr (*GetSize)(CharStylesRef styles, int32_t* size);
    // The three Show calls change which styles the collection presents. The range passed to
    // ShowOnlyStylesReferencedIn stays the caller's.
    ATEErr (*ShowAllStyles)(CharStylesRef styles);
    ATEErr (*ShowOnlyUnreferencedStyles)(CharStylesRef styles);
    ATEErr (*ShowOnlyStylesReferencedIn)(CharStylesRef styles, TextRangeRef range);
    // MoveStyleTo places a style at a position within the collection's order.
    ATEErr (*MoveStyleTo)(CharStylesRef styles, CharStyleRef style, int32_t position);
} CharStylesSuite;

// This iterator can step both ways with Next and Previous, and tests IsDone like the tab-stop
// iterator.
typedef struct CharStylesIteratorSuite
{
    ATEErr (*AddRef)(CharStylesIteratorRef object);
    ATEErr (*Release)(CharStylesIteratorRef object);
    ATEErr (*Initialize)(CharStylesRef styles, Direction direction,
                         CharStylesIteratorRef* iterator);
    ATEErr (*IsDone)(CharStylesIteratorRef iterator, bool* done);
    ATEErr (*Next)(CharStylesIteratorRef iterator);
    ATEErr (*Previous)(CharStylesIteratorRef iterator);
    ATEErr (*Item)(CharStylesIteratorRef iterator, CharStyleRef* style);
} CharStylesIteratorSuite;

// A named paragraph style of a document.
typedef struct ParaStyleSuite
{
    ATEErr (*AddRef)(ParaStyleRef object);
    ATEErr (*Release)(ParaStyleRef object);
    // The paragraph style mirrors the character style, with paragraph features in place of
    // character features.
    ATEErr (*GetName)(ParaStyleRef style, ASUnicode* buffer, int32_t maxUnits, int32_t* written);
    ATEErr (*SetName)(ParaStyleRef style, const ASUnicode* name, bool* done);
    ATEErr (*GetParent)(ParaStyleRef style, ParaStyleRef* parent);
    ATEErr (*SetParent)(ParaStyleRef style, ParaStyleRef parent, bool* done);
    ATEErr (*HasParent)(ParaStyleRef style, bool* has);
    ATEErr (*GetFeatures)(ParaStyleRef style, ParaFeaturesRef* features);
    ATEErr (*SetFeatures)(ParaStyleRef style, ParaFeaturesRef features);
    ATEErr (*ReplaceOrAddFeatures)(ParaStyleRef style, ParaFeaturesRef features);
} ParaStyleSuite;

// This uses the same filtering and ordering calls as the character style collection.
typedef struct ParaStylesSuite
{
    ATEErr (*AddRef)(ParaStylesRef object);
    ATEErr (*Release)(ParaStylesRef object);
    ATEErr (*GetSize)(ParaStylesRef styles, int32_t* size);
    ATEErr (*ShowAllStyles)(ParaStylesRef styles);
    ATEErr (*ShowOnlyUnreferencedStyles)(ParaStylesRef styles);
    ATEErr (*ShowOnlyStylesReferencedIn)(ParaStylesRef styles, TextRangeRef range);
    ATEErr (*MoveStyleTo)(ParaStylesRef styles, ParaStyleRef style, int32_t position);
} ParaStylesSuite;

// Paragraph styles are walked like character styles: IsDone, Next, Previous and Item, each item
// released by the caller.
typedef struct ParaStylesIteratorSuite
{
    ATEErr (*AddRef)(ParaStylesIteratorRef object);
    ATEErr (*Release)(ParaStylesIteratorRef object);
    ATEErr (*Initialize)(ParaStylesRef styles, Direction direction,
                         ParaStylesIteratorRef* iterator);
    ATEErr (*IsDone)(ParaStylesIteratorRef iterator, bool* done);
    ATEErr (*Next)(ParaStylesIteratorRef iterator);
    ATEErr (*Previous)(ParaStylesIteratorRef iterator);
    ATEErr (*Item)(ParaStylesIteratorRef iterator, ParaStyleRef* style);
} ParaStylesIteratorSuite;

// A document's text resources.
typedef struct DocumentTextResourcesSuite
{
    // A handle with only its counting here, passed to whatever code needs the document's text
    // resources.
    ATEErr (*AddRef)(DocumentTextResourcesRef object);
    ATEErr (*Release)(DocumentTextResourcesRef object);
} DocumentTextResourcesSuite;

// The suites of engine services this system does not use: only their counting.
#define ORV_ATE_UNUSED_SUITE(Name)                                                                 \
    typedef struct Name##Suite                                                                     \
    {                                                                                              \
        ATEErr (*AddRef)(UnusedRef object);                                                        \
        ATEErr (*Release)(UnusedRef object);                                                       \
    } Name##Suite;
// Each listed name gets a two-entry suite typed on UnusedRef, keeping only the counting entries
// every table starts with.
ATE_UNUSED_SUITES(ORV_ATE_UNUSED_SUITE)
#undef ORV_ATE_UNUSED_SUITE

} // namespace ATE

// Each global is a non-const pointer to a const table. The code that acquires a suite can assign
// the pointer, but nothing can write into the host's table through it.
#define ORV_ATE_SUITE_POINTER(Short, Version) extern const ATE::Short##Suite* __orvplugin_s##Short;
// Expanding the same ATE_SUITE_LIST as ATESuites.cpp keeps these declarations and the definitions
// in step: a suite added to the list gains both.
ATE_SUITE_LIST(ORV_ATE_SUITE_POINTER)
#undef ORV_ATE_SUITE_POINTER
