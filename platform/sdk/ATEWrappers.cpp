/*
 * Implements the text engine's wrapper classes, mostly through macros that each turn one method
 * into one engine call. Each call takes the class's suite, passes the wrapped reference fRef and
 * the arguments, and hands the answer to Check, which throws Exception for a non-zero code. It
 * then returns the out-value or wraps the returned reference. Out-values start zeroed or null, so
 * a call that succeeds without writing gives zero or an empty wrapper. Wrappers built from nothing
 * or from another wrapper call their suite's Initialize in the constructor, so a failure throws
 * before the object exists.
 */
#include "platform/sdk/ATEWrappers.h"

namespace ATE
{

using detail::Check;

// One engine call each: a value out, a value in, an action, an engine object out.
#define ORV_GET(Class, Type, Method)                                                               \
    Type Class::Method() const                                                                     \
    {                                                                                              \
        Type value{};                                                                              \
        Check(suite().Method(fRef, &value));                                                       \
        return value;                                                                              \
    }
// Passes the value to the engine as given, with no range check here. An enumeration can therefore
// carry a code outside its named values, and ATETypes.h notes that the engine keeps whatever code
// it is given.
#define ORV_SET(Class, Type, Method)                                                               \
    void Class::Method(Type value)                                                                 \
    {                                                                                              \
        Check(suite().Method(fRef, value));                                                        \
    }
// Actions take no argument and return nothing. They are non-const because they act on the engine
// object, and a non-zero answer throws like every other call here.
#define ORV_DO(Class, Method)                                                                      \
    void Class::Method()                                                                           \
    {                                                                                              \
        Check(suite().Method(fRef));                                                               \
    }
// Result::ReferenceType is the reference type the result wrapper holds. It starts null, so an
// engine that answers success without writing one yields a wrapper around nullptr rather than an
// indeterminate pointer. On a non-zero answer Check throws before any wrapper is made.
#define ORV_OBJECT(Class, Result, Method)                                                          \
    Result Class::Method() const                                                                   \
    {                                                                                              \
        Result::ReferenceType ref = nullptr;                                                       \
        Check(suite().Method(fRef, &ref));                                                         \
        return Result(ref);                                                                        \
    }
// Hands the engine the reference held by another wrapper through GetRef. The argument wrapper is
// taken as const and is not changed on this side.
#define ORV_TAKE(Class, Argument, Method)                                                          \
    void Class::Method(const Argument& argument)                                                   \
    {                                                                                              \
        Check(suite().Method(fRef, argument.GetRef()));                                            \
    }
// A new engine object from a suite's Initialize.
#define ORV_MAKE(Class, Short)                                                                     \
    Class::Class() : Counted()                                                                     \
    {                                                                                              \
        Check(detail::Use(__orvplugin_s##Short).Initialize(&fRef));                                \
    }

// Arrays.
#define ORV_ARRAY(Short, Type)                                                                     \
    ORV_GET(I##Short, int32_t, GetSize)                                                            \
    Type I##Short::Item(int32_t index) const                                                       \
    {                                                                                              \
        Type item{};                                                                               \
        Check(suite().Item(fRef, index, &item));                                                   \
        return item;                                                                               \
    }
// Expands ORV_ARRAY once for each (name, item type) pair in ATE_VALUE_ARRAYS, giving each listed
// value array class a GetSize and an Item(index). The index goes to the engine unchecked. Whatever
// range the engine accepts, an index it refuses throws instead of returning the zero-initialized
// item.
ATE_VALUE_ARRAYS(ORV_ARRAY)
#undef ORV_ARRAY

#define ORV_OBJECT_ARRAY(Class, ItemClass)                                                         \
    ORV_GET(Class, int32_t, GetSize)                                                               \
    ItemClass Class::Item(int32_t index) const                                                     \
    {                                                                                              \
        ItemClass::ReferenceType item = nullptr;                                                   \
        Check(suite().Item(fRef, index, &item));                                                   \
        return ItemClass(item);                                                                    \
    }
ORV_OBJECT_ARRAY(IArrayFontRef, IFont)
ORV_OBJECT_ARRAY(IArrayApplicationPaintRef, IApplicationPaint)
ORV_OBJECT_ARRAY(IArrayArrayReal, IArrayReal)
#undef ORV_OBJECT_ARRAY

// Iterators.
#define ORV_ITERATOR(Class, ItemClass)                                                             \
    ORV_GET(Class, bool, IsNotDone)                                                                \
    ORV_DO(Class, Next)                                                                            \
    ORV_OBJECT(Class, ItemClass, Item)
ORV_ITERATOR(ITextFramesIterator, ITextFrame)
ORV_ITERATOR(IParagraphsIterator, IParagraph)
ORV_ITERATOR(ITextRunsIterator, ITextRange)
ORV_ITERATOR(IGlyphRunsIterator, IGlyphRun)
ORV_ITERATOR(ITextLinesIterator, ITextLine)
ORV_GET(ITextLinesIterator, bool, IsEmpty)

IWordsIterator::IWordsIterator(const ITextRanges& ranges, Direction direction) : Counted()
{
    // The words iterator suite builds the iterator over the given range set and walks it in the
    // given direction, passed as is (kForward is 1, kBackward is -1). Initialize writes the new
    // reference into fRef. A non-zero answer throws out of the constructor, so no IWordsIterator
    // object comes into being.
    Check(detail::Use(__orvplugin_sWordsIterator).Initialize(ranges.GetRef(), direction, &fRef));
}
// Driven with IsNotDone, Item and Next like every ORV_ITERATOR class. The loop tests IsNotDone,
// unlike ITabStopsIterator and the style iterators, whose test is IsDone. The three trailing
// counts are further one-call getters on the same reference.
ORV_ITERATOR(IWordsIterator, ITextRange)
ORV_GET(IWordsIterator, int32_t, GetTrailingSpaceCount)
ORV_GET(IWordsIterator, int32_t, GetTrailingCount)
ORV_GET(IWordsIterator, int32_t, GetTrailingTerminatingPunctuationCount)
#undef ORV_ITERATOR

// What ranges and range sets share.
#define ORV_RANGE_CALLS(Class)                                                                     \
    ORV_OBJECT(Class, ITextRanges, GetTextSelection)                                               \
    ORV_OBJECT(Class, IParagraphsIterator, GetParagraphsIterator)                                  \
    ORV_OBJECT(Class, IWordsIterator, GetWordsIterator)                                            \
    ORV_OBJECT(Class, ITextRunsIterator, GetTextRunsIterator)                                      \
    ORV_OBJECT(Class, ICharInspector, GetCharInspector)                                            \
    ORV_OBJECT(Class, IParaInspector, GetParaInspector)                                            \
    ORV_DO(Class, ClearNamedCharStyle)                                                             \
    ORV_DO(Class, ClearNamedParaStyle)                                                             \
    ORV_OBJECT(Class, ICharFeatures, GetUniqueCharFeatures)                                        \
    ORV_OBJECT(Class, IParaFeatures, GetUniqueParaFeatures)                                        \
    ORV_GET(Class, bool, HasLocalCharFeatures)                                                     \
    ORV_GET(Class, bool, HasLocalParaFeatures)                                                     \
    ORV_OBJECT(Class, ICharFeatures, GetUniqueLocalCharFeatures)                                   \
    ORV_OBJECT(Class, IParaFeatures, GetUniqueLocalParaFeatures)                                   \
    ORV_TAKE(Class, ICharFeatures, SetLocalCharFeatures)                                           \
    ORV_TAKE(Class, ICharFeatures, ReplaceOrAddLocalCharFeatures)                                  \
    ORV_DO(Class, ClearLocalCharFeatures)                                                          \
    ORV_TAKE(Class, IParaFeatures, SetLocalParaFeatures)                                           \
    ORV_TAKE(Class, IParaFeatures, ReplaceOrAddLocalParaFeatures)                                  \
    ORV_DO(Class, ClearLocalParaFeatures)                                                          \
    ORV_SET(Class, bool, Select)                                                                   \
    ORV_DO(Class, DeSelect)                                                                        \
    ORV_SET(Class, CaseChangeType, ChangeCase)                                                     \
    int32_t Class::GetContents(ASUnicode* buffer, int32_t maxLength) const                         \
    {                                                                                              \
        int32_t written = 0;                                                                       \
        Check(suite().GetContents(fRef, buffer, maxLength, &written));                             \
        return written;                                                                            \
    }

// Text ranges.
ORV_OBJECT(ITextRange, ITextRange, Clone)
ORV_GET(ITextRange, int32_t, GetStart)
ORV_SET(ITextRange, int32_t, SetStart)
ORV_GET(ITextRange, int32_t, GetEnd)
ORV_SET(ITextRange, int32_t, SetEnd)
ORV_GET(ITextRange, int32_t, GetSize)
ORV_SET(ITextRange, CollapseDirection, Collapse)
ORV_OBJECT(ITextRange, IStory, GetStory)
ORV_TAKE(ITextRange, IStory, SetStory)
ORV_OBJECT(ITextRange, ITextFramesIterator, GetTextFramesIterator)
ORV_OBJECT(ITextRange, ICharStyles, GetNamedCharStyles)
ORV_OBJECT(ITextRange, IParaStyles, GetNamedParaStyles)
ORV_RANGE_CALLS(ITextRange)
ORV_DO(ITextRange, FitHeadlines)
ORV_DO(ITextRange, Remove)

void ITextRange::SetRange(int32_t start, int32_t end)
{
    // Both ends go to the engine in one call. The engine therefore never sees a range with only
    // one end moved, as it would between separate SetStart and SetEnd calls.
    Check(suite().SetRange(fRef, start, end));
}

// unit is passed to the engine unchanged; the result is the count the engine writes back, not the
// requested unit.
int32_t ITextRange::Move(int32_t unit)
{
    // Zero is what the caller gets if the engine succeeds without writing a count.
    int32_t moved = 0;
    // The engine reports the distance through moved. A non-zero code throws, and in that case no
    // count is returned at all.
    Check(suite().Move(fRef, unit, &moved));
    return moved;
}

// This can fail in two ways. A non-zero engine code throws, while a call that succeeds may still
// answer false through done, and that false is returned, not thrown.
bool ITextRange::SetNamedCharStyle(const ASUnicode* name)
{
    // false stays the answer if the engine writes nothing into done.
    bool done = false;
    Check(suite().SetNamedCharStyle(fRef, name, &done));
    return done;
}

// Same contract as SetNamedCharStyle, for the named paragraph style: a thrown error for a bad
// code, a returned false for a refusal.
bool ITextRange::SetNamedParaStyle(const ASUnicode* name)
{
    bool done = false;
    Check(suite().SetNamedParaStyle(fRef, name, &done));
    return done;
}

// length counts ASUnicode units, which are UTF-16 code units, not characters. For example, a
// three-letter word plus one character outside the basic plane is passed as length 5.
void ITextRange::InsertBefore(const ASUnicode* text, int32_t length)
{
    Check(suite().InsertBefore(fRef, text, length));
}

// Same as the text InsertBefore but through the suite's InsertAfter; length is likewise in UTF-16
// code units.
void ITextRange::InsertAfter(const ASUnicode* text, int32_t length)
{
    Check(suite().InsertAfter(fRef, text, length));
}

// The range overload maps onto a differently named suite function, InsertRangeBefore, passing the
// other range's reference. That range's wrapper is not changed here.
void ITextRange::InsertBefore(const ITextRange& anotherRange)
{
    Check(suite().InsertRangeBefore(fRef, anotherRange.GetRef()));
}

// Counterpart of the range InsertBefore, through the suite's InsertRangeAfter.
void ITextRange::InsertAfter(const ITextRange& anotherRange)
{
    Check(suite().InsertRangeAfter(fRef, anotherRange.GetRef()));
}

// Range sets.
ORV_MAKE(ITextRanges, TextRanges)
ORV_GET(ITextRanges, int32_t, GetSize)
ORV_TAKE(ITextRanges, ITextRange, Add)
ORV_SET(ITextRanges, int32_t, Remove)
ORV_DO(ITextRanges, RemoveAll)
ORV_RANGE_CALLS(ITextRanges)

ITextRange ITextRanges::Item(int32_t index) const
{
    // The item starts as a null reference, so a success without a write gives an empty ITextRange
    // rather than an indeterminate one.
    TextRangeRef range = nullptr;
    // The index goes to the engine unchecked; one it refuses throws instead of producing that
    // empty wrapper.
    Check(suite().Item(fRef, index, &range));
    return ITextRange(range);
}

#undef ORV_RANGE_CALLS

// Stories.
IStory IStory::Duplicate()
{
    // Duplicate is non-const, unlike the story's getters, and hands back the new story as a
    // separate IStory alongside this one.
    StoryRef copy = nullptr;
    // A non-zero answer throws before any IStory is built, so the caller receives no wrapper for a
    // failed duplicate.
    Check(suite().Duplicate(fRef, &copy));
    return IStory(copy);
}
// The one-call getters and actions below are generated by the macros. Only the overloads and the
// kern calls that follow are written out, because their engine signatures take extra arguments.
ORV_GET(IStory, int32_t, GetIndex)
ORV_GET(IStory, int32_t, GetSize)
ORV_OBJECT(IStory, IStories, GetStories)
ORV_OBJECT(IStory, ITextRange, GetTextRange)
ORV_OBJECT(IStory, ITextRanges, GetTextSelection)
ORV_OBJECT(IStory, IParagraphsIterator, GetParagraphsIterator)
ORV_OBJECT(IStory, IWordsIterator, GetWordsIterator)
ORV_OBJECT(IStory, ITextRunsIterator, GetTextRunsIterator)
ORV_OBJECT(IStory, ITextFramesIterator, GetTextFramesIterator)
ORV_DO(IStory, SuspendReflow)
ORV_DO(IStory, ResumeReflow)

ITextRange IStory::GetTextRange(int32_t start, int32_t end) const
{
    // This overload calls the suite's GetTextRangeAt, a different function from the argument-free
    // GetTextRange above, and passes both offsets unchecked. For example, start 2 and end 5 asks
    // the engine for the range with those two ends.
    TextRangeRef range = nullptr;
    Check(suite().GetTextRangeAt(fRef, start, end, &range));
    return ITextRange(range);
}

// The frame index goes to the engine unchecked; an index it refuses throws rather than returning
// an empty frame wrapper.
ITextFrame IStory::GetFrame(int32_t index) const
{
    TextFrameRef frame = nullptr;
    Check(suite().GetFrame(fRef, index, &frame));
    return ITextFrame(frame);
}

// kind and value are the caller's pointers, handed straight to the engine. The wrapper neither
// checks them for null nor resets them, so after a throw they hold their earlier contents or
// whatever the engine wrote.
void IStory::GetKern(const ITextRange& range, AutoKernType* kind, int32_t* value) const
{
    Check(suite().GetKern(fRef, range.GetRef(), kind, value));
}

// Applies the kern kind to the given range of this story in one engine call, passing the range's
// reference.
void IStory::SetKernForSelection(const ITextRange& range, AutoKernType kind)
{
    Check(suite().SetKernForSelection(fRef, range.GetRef(), kind));
}

// The kind is returned and the numeric kern is written through value. The suite takes value before
// the kind here, the reverse of GetKern's order, so the two arguments must not be swapped when
// editing.
AutoKernType IStory::GetModelKernAtChar(int32_t index, int32_t* value) const
{
    // kNoAutoKern is what the caller gets if the engine succeeds without writing a kind.
    AutoKernType kind = kNoAutoKern;
    // value is the caller's pointer, passed on with no null check, as in GetKern.
    Check(suite().GetModelKernAtChar(fRef, index, value, &kind));
    return kind;
}

// Sets the kern value at one character index; both numbers go to the engine unchecked.
void IStory::SetKernAtChar(int32_t index, int32_t value)
{
    Check(suite().SetKernAtChar(fRef, index, value));
}

// Story sets.
ORV_GET(IStories, int32_t, GetSize)
ORV_GET(IStories, bool, HasFocus)
ORV_OBJECT(IStories, IStory, GetFocus)
ORV_TAKE(IStories, IStory, SetFocus)
ORV_DO(IStories, LoseFocus)
ORV_OBJECT(IStories, ITextRanges, GetTextRanges)
ORV_OBJECT(IStories, ITextRanges, GetTextSelection)
ORV_OBJECT(IStories, IParagraphsIterator, GetParagraphsIterator)
ORV_OBJECT(IStories, IWordsIterator, GetWordsIterator)
ORV_OBJECT(IStories, ITextRunsIterator, GetTextRunsIterator)
ORV_DO(IStories, SuspendReflow)
ORV_DO(IStories, ResumeReflow)

IStory IStories::Item(int32_t index) const
{
    // Same shape as ITextRanges::Item: a null reference to start, a throw for a refused index, and
    // the story wrapped on success.
    StoryRef story = nullptr;
    Check(suite().Item(fRef, index, &story));
    return IStory(story);
}

// Frames.
ORV_OBJECT(ITextFrame, IStory, GetStory)
ORV_OBJECT(ITextFrame, ITextLinesIterator, GetTextLinesIterator)
ORV_GET(ITextFrame, TextFrameType, GetType)
ORV_GET(ITextFrame, bool, GetSelected)
ORV_GET(ITextFrame, LineOrientation, GetLineOrientation)
ORV_SET(ITextFrame, LineOrientation, SetLineOrientation)
ORV_GET(ITextFrame, int32_t, GetRowCount)
ORV_SET(ITextFrame, int32_t, SetRowCount)
ORV_GET(ITextFrame, int32_t, GetColumnCount)
ORV_SET(ITextFrame, int32_t, SetColumnCount)
ORV_GET(ITextFrame, bool, GetRowMajorOrder)
ORV_SET(ITextFrame, bool, SetRowMajorOrder)
ORV_GET(ITextFrame, double, GetRowGutter)
ORV_SET(ITextFrame, double, SetRowGutter)
ORV_GET(ITextFrame, double, GetColumnGutter)
ORV_SET(ITextFrame, double, SetColumnGutter)
ORV_GET(ITextFrame, double, GetSpacing)
ORV_SET(ITextFrame, double, SetSpacing)
ORV_GET(ITextFrame, bool, GetOpticalAlignment)
ORV_SET(ITextFrame, bool, SetOpticalAlignment)

ITextRange ITextFrame::GetTextRange(bool includeOverflow) const
{
    // The flag is passed as given to the suite's GetTextRange. The range comes back wrapped, empty
    // if the engine wrote no reference.
    TextRangeRef range = nullptr;
    Check(suite().GetTextRange(fRef, includeOverflow, &range));
    return ITextRange(range);
}

// Paragraphs.
ORV_GET(IParagraph, int32_t, GetLength)
ORV_OBJECT(IParagraph, IStory, GetStory)
ORV_OBJECT(IParagraph, ITextRange, GetTextRange)
ORV_OBJECT(IParagraph, ITextRanges, GetTextRanges)
ORV_OBJECT(IParagraph, ITextRanges, GetTextSelection)
ORV_OBJECT(IParagraph, IWordsIterator, GetWordsIterator)

int32_t IParagraph::GetContents(ASUnicode* buffer, int32_t maxLength) const
{
    // The caller's buffer holds maxLength ASUnicode units. The engine fills it and reports how
    // many units it wrote, and that count is returned, 0 if nothing was reported.
    int32_t written = 0;
    Check(suite().GetContents(fRef, buffer, maxLength, &written));
    return written;
}

// Lines and glyph runs.
ORV_OBJECT(ITextLine, IGlyphRunsIterator, GetGlyphRunsIterator)
ORV_OBJECT(ITextLine, ITextFrame, GetTextFrame)
ORV_OBJECT(ITextLine, ITextRange, GetTextRange)
ORV_OBJECT(ITextLine, IArrayLine, GetBaselines)

ORV_OBJECT(IGlyphRun, ITextLine, GetTextLine)
ORV_GET(IGlyphRun, int32_t, GetSize)
ORV_GET(IGlyphRun, int32_t, GetCharacterCount)
ORV_OBJECT(IGlyphRun, IArrayRealPoint, GetOrigins)
ORV_OBJECT(IGlyphRun, IArrayGlyphID, GetGlyphIDs)
ORV_OBJECT(IGlyphRun, ICharFeatures, GetCharFeatures)
ORV_GET(IGlyphRun, GlyphOrientation, GetGlyphOrientation)
ORV_OBJECT(IGlyphRun, IFont, GetFlattenedFont)

// The metrics come in single precision and widen here.
#define ORV_METRIC(Method)                                                                         \
    double IGlyphRun::Method() const                                                               \
    {                                                                                              \
        float value = 0;                                                                           \
        Check(suite().Method(fRef, &value));                                                       \
        return value;                                                                              \
    }
ORV_METRIC(GetAscent)
ORV_METRIC(GetDescent)
ORV_METRIC(GetTracking)
ORV_METRIC(GetSpaceGlyphWidth)
ORV_METRIC(GetDistanceToBaseline)
ORV_METRIC(GetUnderlinePosition)
ORV_METRIC(GetUnderlineThickness)
ORV_METRIC(GetMinCapHeight)
ORV_METRIC(GetMaxCapHeight)
#undef ORV_METRIC

int32_t IGlyphRun::GetContents(ASUnicode* buffer, int32_t maxLength) const
{
    // Same contract as the other GetContents methods: a buffer, its capacity in code units, and
    // the count the engine reports back.
    int32_t written = 0;
    Check(suite().GetContents(fRef, buffer, maxLength, &written));
    return written;
}

// Features.
#define ORV_FEATURE_VALUE(Class, Stem, Type)                                                       \
    Type Class::Get##Stem(bool* isAssigned) const                                                  \
    {                                                                                              \
        bool assigned = false;                                                                     \
        Type value{};                                                                              \
        Check(suite().Get##Stem(fRef, &assigned, &value));                                         \
        if (isAssigned != nullptr)                                                                 \
            *isAssigned = assigned;                                                                \
        return value;                                                                              \
    }                                                                                              \
    void Class::Set##Stem(Type value)                                                              \
    {                                                                                              \
        Check(suite().Set##Stem(fRef, value));                                                     \
    }
// Like ORV_FEATURE_VALUE but for features whose value is an engine object. The returned reference
// is wrapped right after Check, and isAssigned is written only when the caller passed a pointer; a
// null pointer drops the flag. On a non-zero answer nothing reaches isAssigned and no wrapper is
// made. The setter passes the wrapper's reference.
#define ORV_FEATURE_OBJECT(Class, Stem, Wrapper)                                                   \
    Wrapper Class::Get##Stem(bool* isAssigned) const                                               \
    {                                                                                              \
        bool assigned = false;                                                                     \
        Wrapper::ReferenceType value = nullptr;                                                    \
        Check(suite().Get##Stem(fRef, &assigned, &value));                                         \
        Wrapper result(value);                                                                     \
        if (isAssigned != nullptr)                                                                 \
            *isAssigned = assigned;                                                                \
        return result;                                                                             \
    }                                                                                              \
    void Class::Set##Stem(const Wrapper& value)                                                    \
    {                                                                                              \
        Check(suite().Set##Stem(fRef, value.GetRef()));                                            \
    }

// The constructor makes a new engine object through the CharFeatures suite's Initialize. Each
// entry of the three char lists gets a getter with an optional isAssigned flag, a setter and its
// own Clear. Paragraph features below take their clearers from the separate ATE_PARA_CLEARERS list
// instead, so one has a Clear only if listed there. Each entry's Array argument is unused by the
// feature classes; the inspectors use it to name the array type their getter returns.
ORV_MAKE(ICharFeatures, CharFeatures)
ORV_OBJECT(ICharFeatures, ICharFeatures, Clone)
#define ORV_CHAR_VALUE(Stem, Type, Array)                                                          \
    ORV_FEATURE_VALUE(ICharFeatures, Stem, Type)                                                   \
    ORV_DO(ICharFeatures, Clear##Stem)
#define ORV_CHAR_OBJECT(Stem, RefType, Wrapper, Array)                                             \
    ORV_FEATURE_OBJECT(ICharFeatures, Stem, Wrapper)                                               \
    ORV_DO(ICharFeatures, Clear##Stem)
ATE_CHAR_SHARED_OBJECTS(ORV_CHAR_OBJECT)
ATE_CHAR_SHARED_VALUES(ORV_CHAR_VALUE)
ATE_CHAR_FEATURE_ONLY_VALUES(ORV_CHAR_VALUE)
#undef ORV_CHAR_VALUE
#undef ORV_CHAR_OBJECT

ORV_MAKE(IParaFeatures, ParaFeatures)
ORV_OBJECT(IParaFeatures, IParaFeatures, Clone)
#define ORV_PARA_VALUE(Stem, Type, Array) ORV_FEATURE_VALUE(IParaFeatures, Stem, Type)
#define ORV_PARA_OBJECT(Stem, RefType, Wrapper, Array)                                             \
    ORV_FEATURE_OBJECT(IParaFeatures, Stem, Wrapper)
#define ORV_PARA_CLEARER(Stem) ORV_DO(IParaFeatures, Clear##Stem)
ATE_PARA_SHARED_VALUES(ORV_PARA_VALUE)
ATE_PARA_FEATURE_ONLY_OBJECTS(ORV_PARA_OBJECT)
ATE_PARA_CLEARERS(ORV_PARA_CLEARER)
#undef ORV_PARA_VALUE
#undef ORV_PARA_OBJECT
#undef ORV_PARA_CLEARER
#undef ORV_FEATURE_VALUE
#undef ORV_FEATURE_OBJECT

// Inspectors.
ORV_MAKE(ICharInspector, CharInspector)
#define ORV_INSPECTOR_VALUE(Stem, Type, Array) ORV_OBJECT(ICharInspector, I##Array, Get##Stem)
#define ORV_INSPECTOR_OBJECT(Stem, RefType, Wrapper, Array)                                        \
    ORV_OBJECT(ICharInspector, I##Array, Get##Stem)
ATE_CHAR_SHARED_OBJECTS(ORV_INSPECTOR_OBJECT)
ATE_CHAR_SHARED_VALUES(ORV_INSPECTOR_VALUE)
ATE_CHAR_INSPECTOR_ONLY_VALUES(ORV_INSPECTOR_VALUE)
#undef ORV_INSPECTOR_VALUE
#undef ORV_INSPECTOR_OBJECT

ORV_MAKE(IParaInspector, ParaInspector)
#define ORV_INSPECTOR_VALUE(Stem, Type, Array) ORV_OBJECT(IParaInspector, I##Array, Get##Stem)
ATE_PARA_SHARED_VALUES(ORV_INSPECTOR_VALUE)
#undef ORV_INSPECTOR_VALUE

// Tab stops.
ORV_MAKE(ITabStop, TabStop)
ORV_GET(ITabStop, TabType, GetTabType)
ORV_SET(ITabStop, TabType, SetTabType)
ORV_GET(ITabStop, double, GetPosition)
ORV_SET(ITabStop, double, SetPosition)
ORV_GET(ITabStop, bool, HasLeader)
ORV_GET(ITabStop, ASUnicode, GetDecimalCharacter)
ORV_SET(ITabStop, ASUnicode, SetDecimalCharacter)

int32_t ITabStop::GetLeader(ASUnicode* buffer, int32_t maxLength) const
{
    // Copies the leader into the caller's buffer of maxLength code units and returns the count the
    // engine reports, 0 if it writes none.
    int32_t written = 0;
    Check(suite().GetLeader(fRef, buffer, maxLength, &written));
    return written;
}

// Unlike InsertBefore, no length goes with leader, so how much of it is read is left to the
// engine.
void ITabStop::SetLeader(const ASUnicode* leader)
{
    Check(suite().SetLeader(fRef, leader));
}

// A new tab stop list is made from the TabStops suite's Initialize. Stops go in with ReplaceOrAdd
// and come out by index with Remove, or all at once with RemoveAll.
ORV_MAKE(ITabStops, TabStops)
ORV_GET(ITabStops, int32_t, GetSize)
ORV_TAKE(ITabStops, ITabStop, ReplaceOrAdd)
ORV_SET(ITabStops, int32_t, Remove)
ORV_DO(ITabStops, RemoveAll)

ITabStop ITabStops::Item(int32_t index) const
{
    // The tab stop comes back wrapped. The reference starts null, and an index the engine refuses
    // throws.
    TabStopRef tabStop = nullptr;
    Check(suite().Item(fRef, index, &tabStop));
    return ITabStop(tabStop);
}

// Built over an existing tab stop list in the given direction. The TabStopsIterator suite writes
// the new reference into fRef, and a failure throws out of the constructor.
ITabStopsIterator::ITabStopsIterator(const ITabStops& tabStops, Direction direction) : Counted()
{
    // As with every wrapper call, a suite that was never acquired also ends in an Exception, one
    // carrying kMissingSuite.
    Check(
        detail::Use(__orvplugin_sTabStopsIterator).Initialize(tabStops.GetRef(), direction, &fRef));
}
// This iterator's loop test is IsDone, the inverse of the IsNotDone used by the frame, paragraph,
// run, glyph run, line and word iterators. Loop while !IsDone(), reading Item() and then calling
// Next().
ORV_GET(ITabStopsIterator, bool, IsDone)
ORV_DO(ITabStopsIterator, Next)
ORV_OBJECT(ITabStopsIterator, ITabStop, Item)

// Named styles and their sets.
#define ORV_STYLES(Kind)                                                                           \
    int32_t I##Kind##Style::GetName(ASUnicode* buffer, int32_t maxLength) const                    \
    {                                                                                              \
        int32_t written = 0;                                                                       \
        Check(suite().GetName(fRef, buffer, maxLength, &written));                                 \
        return written;                                                                            \
    }                                                                                              \
    bool I##Kind##Style::SetName(const ASUnicode* name)                                            \
    {                                                                                              \
        bool done = false;                                                                         \
        Check(suite().SetName(fRef, name, &done));                                                 \
        return done;                                                                               \
    }                                                                                              \
    ORV_OBJECT(I##Kind##Style, I##Kind##Style, GetParent)                                          \
    bool I##Kind##Style::SetParent(const I##Kind##Style& parent)                                   \
    {                                                                                              \
        bool done = false;                                                                         \
        Check(suite().SetParent(fRef, parent.GetRef(), &done));                                    \
        return done;                                                                               \
    }                                                                                              \
    ORV_GET(I##Kind##Style, bool, HasParent)                                                       \
    ORV_OBJECT(I##Kind##Style, I##Kind##Features, GetFeatures)                                     \
    ORV_TAKE(I##Kind##Style, I##Kind##Features, SetFeatures)                                       \
    ORV_TAKE(I##Kind##Style, I##Kind##Features, ReplaceOrAddFeatures)                              \
    ORV_GET(I##Kind##Styles, int32_t, GetSize)                                                     \
    void I##Kind##Styles::ShowAllStyles() const                                                    \
    {                                                                                              \
        Check(suite().ShowAllStyles(fRef));                                                        \
    }                                                                                              \
    void I##Kind##Styles::ShowOnlyUnreferencedStyles() const                                       \
    {                                                                                              \
        Check(suite().ShowOnlyUnreferencedStyles(fRef));                                           \
    }                                                                                              \
    void I##Kind##Styles::ShowOnlyStylesReferencedIn(const ITextRange& range) const                \
    {                                                                                              \
        Check(suite().ShowOnlyStylesReferencedIn(fRef, range.GetRef()));                           \
    }                                                                                              \
    void I##Kind##Styles::MoveStyleTo(const I##Kind##Style& style, int32_t position)               \
    {                                                                                              \
        Check(suite().MoveStyleTo(fRef, style.GetRef(), position));                                \
    }                                                                                              \
    I##Kind##StylesIterator::I##Kind##StylesIterator(const I##Kind##Styles& styles,                \
                                                     Direction direction)                          \
        : Counted()                                                                                \
    {                                                                                              \
        Check(detail::Use(__orvplugin_s##Kind##StylesIterator)                                     \
                  .Initialize(styles.GetRef(), direction, &fRef));                                 \
    }                                                                                              \
    ORV_GET(I##Kind##StylesIterator, bool, IsDone)                                                 \
    ORV_DO(I##Kind##StylesIterator, Next)                                                          \
    ORV_DO(I##Kind##StylesIterator, Previous)                                                      \
    ORV_OBJECT(I##Kind##StylesIterator, I##Kind##Style, Item)
ORV_STYLES(Char)
ORV_STYLES(Para)
#undef ORV_STYLES

} // namespace ATE
