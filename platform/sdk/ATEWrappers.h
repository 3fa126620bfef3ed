// The wrapper classes of the text engine's references. Each holds one reference (or none):
// - made from a raw reference, it takes that reference over (no reference is added);
// - a copy adds one reference on the same engine object (so copies of an iterator step
//   together), an assignment first gives back what it held and then adds one;
// - the destructor gives its reference back and never throws;
// - GetRef() and IsNull() read the reference.
// Every other call goes to the engine through the plug-in's suite pointer
// (__orvplugin_s<kind>, ATESuites.h) and throws ATE::Exception with the engine's error when
// the answer is not 0, or with kMissingSuite when the suite was never acquired.
//
// The default constructors of ICharFeatures, ICharInspector, IParaFeatures, IParaInspector,
// ITextRanges, ITabStop and ITabStops ask the engine for a new, blank object; the others
// hold no reference. Results that are engine objects come as new wrappers holding the
// reference the engine handed out.
#pragma once

#include "platform/sdk/ATESuites.h"

namespace ATE
{

namespace detail
{

// Turns an engine answer into an exception. kNoError returns quietly, and any other code is thrown
// as ATE::Exception carrying that code, so callers never test a status value.
inline void Check(ATEErr error)
{
    if (error != kNoError)
        throw Exception(error);
}

// Dereferences a suite pointer for one call. A null pointer throws kMissingSuite before the engine
// is reached, so every wrapper method fails the same way when its suite is absent.
template <class Suite> const Suite& Use(const Suite* suite)
{
    if (suite == nullptr)
        throw Exception(kMissingSuite);
    return *suite;
}

// Base of every wrapper. It owns at most one engine reference of RefType and reaches the engine
// through the global suite pointer whose address is Pointer. Because it keeps the address and not
// the pointer's value, a wrapper made before the suite is acquired works once it is. It declares a
// copy constructor and copy assignment but no move operations, so moving a wrapper falls back to
// copying, which costs one AddRef now and one Release later.
template <class RefType, class Suite, const Suite** Pointer> class Counted
{
public:
    // Lets code name the raw type through a wrapper; for example, IFont::ReferenceType is FontRef.
    typedef RefType ReferenceType;

    Counted() noexcept : fRef(nullptr) {}
    // Explicit, so a raw reference never turns into a temporary wrapper by accident. Such a
    // temporary would take the reference over and give it back at the end of the expression.
    explicit Counted(RefType ref) noexcept : fRef(ref) {}
    // fRef starts null and is set only after AddRef succeeds. If AddRef throws, the constructor is
    // left by the exception, so no wrapper ends up holding a reference that was never added.
    Counted(const Counted& other) : fRef(nullptr)
    {
        if (other.fRef != nullptr)
            Check(suite().AddRef(other.fRef));
        fRef = other.fRef;
    }
    Counted& operator=(const Counted& other)
    {
        // Without this test, assigning a wrapper to itself would give its reference back before
        // adding it again.
        if (this == &other)
            return *this;
        GiveBack(fRef);
        // Cleared before the AddRef. If AddRef throws, this wrapper holds nothing, and its
        // destructor does not give the old reference back a second time.
        fRef = nullptr;
        if (other.fRef != nullptr)
            Check(suite().AddRef(other.fRef));
        fRef = other.fRef;
        return *this;
    }
    // Goes through GiveBack, which is noexcept, so a wrapper destroyed while an ATE::Exception
    // unwinds the stack does not raise a second exception.
    ~Counted() { GiveBack(fRef); }

    // No reference is added and ownership stays here. Handing the value to the explicit
    // constructor would make a second owner without a second reference, so copy the wrapper
    // instead.
    RefType GetRef() const noexcept { return fRef; }
    bool IsNull() const noexcept { return fRef == nullptr; }

protected:
    // Reads the global pointer on every call, so it throws kMissingSuite whenever the suite is not
    // acquired at that moment.
    static const Suite& suite() { return Use(*Pointer); }
    // Does nothing for a null reference or a null suite pointer and ignores Release's answer, so
    // the destructor and assignment can call it without throwing. A reference still held after the
    // suite pointer is cleared is never given back.
    static void GiveBack(RefType ref) noexcept
    {
        if (ref != nullptr && *Pointer != nullptr)
            (*Pointer)->Release(ref);
    }

    // Protected so the comparison operators of the derived iterators can test it directly.
    RefType fRef;
};

} // namespace detail

// Builds a wrapper's base by pasting the short name into the reference type, the suite type and
// the suite pointer. For example, Font gives Counted<FontRef, FontSuite, &__orvplugin_sFont>.
#define ORV_ATE_COUNTED(Class, Short)                                                              \
    detail::Counted<Short##Ref, Short##Suite, &__orvplugin_s##Short>

// These forward declarations let a wrapper take or return another by value before that class is
// defined, such as ITextRange answering IStory. Member function declarations accept incomplete
// types.
class IApplicationPaint;
class IArrayReal;
class ICharFeatures;
class ICharInspector;
class ICharStyle;
class ICharStyles;
class IFont;
class IGlyphRun;
class IGlyphRunsIterator;
class IParaFeatures;
class IParaInspector;
class IParaStyle;
class IParaStyles;
class IParagraph;
class IParagraphsIterator;
class IStories;
class IStory;
class ITabStop;
class ITabStops;
class ITextFrame;
class ITextFramesIterator;
class ITextLine;
class ITextLinesIterator;
class ITextRange;
class ITextRanges;
class ITextRunsIterator;
class IWordsIterator;

// Objects that are only held and handed on.
class IFont : public ORV_ATE_COUNTED(IFont, Font)
{
public:
    using Counted::Counted;
};

// Neither this class nor IFont declares a default constructor, and a using-declaration never
// inherits one. Their implicit default constructor therefore runs Counted() and holds no
// reference, while the classes that declare one below replace it.
class IApplicationPaint : public ORV_ATE_COUNTED(IApplicationPaint, ApplicationPaint)
{
public:
    using Counted::Counted;
};

// Arrays: GetSize and Item from 0 to size - 1.
#define ORV_ATE_VALUE_ARRAY_CLASS(Short, Type)                                                     \
    class I##Short : public ORV_ATE_COUNTED(I##Short, Short)                                       \
    {                                                                                              \
    public:                                                                                        \
        using Counted::Counted;                                                                    \
        int32_t GetSize() const;                                                                   \
        Type Item(int32_t index) const;                                                            \
    };
// ATE_VALUE_ARRAYS, from ATESuites.h, calls the macro above once per (Short, Type) entry. Each
// entry gives one I<Short> class whose Item answers a plain value of that type rather than a
// wrapper.
ATE_VALUE_ARRAYS(ORV_ATE_VALUE_ARRAY_CLASS)
#undef ORV_ATE_VALUE_ARRAY_CLASS

class IArrayFontRef : public ORV_ATE_COUNTED(IArrayFontRef, ArrayFontRef)
{
public:
    using Counted::Counted;
    int32_t GetSize() const;
    // Unlike the value arrays, Item here answers a wrapper, so every element read is a separate
    // IFont owner.
    IFont Item(int32_t index) const;
};

class IArrayApplicationPaintRef
    : public ORV_ATE_COUNTED(IArrayApplicationPaintRef, ArrayApplicationPaintRef)
{
public:
    using Counted::Counted;
    int32_t GetSize() const;
    // Like IArrayFontRef, each element comes back as a wrapper that owns its own reference.
    IApplicationPaint Item(int32_t index) const;
};

class IArrayArrayReal : public ORV_ATE_COUNTED(IArrayArrayReal, ArrayArrayReal)
{
public:
    using Counted::Counted;
    int32_t GetSize() const;
    // Each element is itself an array, so reading a number takes two steps; for example,
    // Item(2).Item(0) is the first value of the third inner array.
    IArrayReal Item(int32_t index) const;
};

// Iterators: Item is the current object, Next steps on; IsNotDone until the end.
#define ORV_ATE_ITERATOR_CLASS(Short, ItemClass)                                                   \
    class I##Short : public ORV_ATE_COUNTED(I##Short, Short)                                       \
    {                                                                                              \
    public:                                                                                        \
        using Counted::Counted;                                                                    \
        bool IsNotDone() const;                                                                    \
        void Next();                                                                               \
        ItemClass Item() const;                                                                    \
    };
// Each line defines one iterator class I<Short> whose Item answers the named wrapper. The usual
// walk is for (; it.IsNotDone(); it.Next()) followed by a use of it.Item().
ORV_ATE_ITERATOR_CLASS(TextFramesIterator, ITextFrame)
ORV_ATE_ITERATOR_CLASS(ParagraphsIterator, IParagraph)
ORV_ATE_ITERATOR_CLASS(TextRunsIterator, ITextRange)
ORV_ATE_ITERATOR_CLASS(GlyphRunsIterator, IGlyphRun)
#undef ORV_ATE_ITERATOR_CLASS

class ITextLinesIterator : public ORV_ATE_COUNTED(ITextLinesIterator, TextLinesIterator)
{
public:
    using Counted::Counted;
    bool IsEmpty() const;
    bool IsNotDone() const;
    void Next();
    ITextLine Item() const;
};

// Besides the loop calls, this iterator can be built directly from a set of ranges and a
// direction, and it reports three trailing counts as plain integers.
class IWordsIterator : public ORV_ATE_COUNTED(IWordsIterator, WordsIterator)
{
public:
    using Counted::Counted;
    // A new iterator over the words of the ranges.
    IWordsIterator(const ITextRanges& ranges, Direction direction);
    bool IsNotDone() const;
    void Next();
    ITextRange Item() const;
    int32_t GetTrailingSpaceCount() const;
    int32_t GetTrailingCount() const;
    int32_t GetTrailingTerminatingPunctuationCount() const;
};

// The calls that ranges and range sets share.
#define ORV_ATE_RANGE_CALLS                                                                        \
    ITextRanges GetTextSelection() const;                                                          \
    IParagraphsIterator GetParagraphsIterator() const;                                             \
    IWordsIterator GetWordsIterator() const;                                                       \
    ITextRunsIterator GetTextRunsIterator() const;                                                 \
    ICharInspector GetCharInspector() const;                                                       \
    IParaInspector GetParaInspector() const;                                                       \
    void ClearNamedCharStyle();                                                                    \
    void ClearNamedParaStyle();                                                                    \
    ICharFeatures GetUniqueCharFeatures() const;                                                   \
    IParaFeatures GetUniqueParaFeatures() const;                                                   \
    bool HasLocalCharFeatures() const;                                                             \
    bool HasLocalParaFeatures() const;                                                             \
    ICharFeatures GetUniqueLocalCharFeatures() const;                                              \
    IParaFeatures GetUniqueLocalParaFeatures() const;                                              \
    void SetLocalCharFeatures(const ICharFeatures& features);                                      \
    void ReplaceOrAddLocalCharFeatures(const ICharFeatures& features);                             \
    void ClearLocalCharFeatures();                                                                 \
    void SetLocalParaFeatures(const IParaFeatures& features);                                      \
    void ReplaceOrAddLocalParaFeatures(const IParaFeatures& features);                             \
    void ClearLocalParaFeatures();                                                                 \
    void Select(bool addToSelection = false);                                                      \
    void DeSelect();                                                                               \
    /* Writes at most maxLength units; answers how many. */                                        \
    int32_t GetContents(ASUnicode* buffer, int32_t maxLength) const;                               \
    void ChangeCase(CaseChangeType type);

// Besides the calls shared with ITextRanges, a single range has start and end offsets and can be
// changed in place: set, collapsed, moved, extended by insertion or removed.
class ITextRange : public ORV_ATE_COUNTED(ITextRange, TextRange)
{
public:
    using Counted::Counted;
    ITextRange Clone() const;
    int32_t GetStart() const;
    void SetStart(int32_t start);
    int32_t GetEnd() const;
    void SetEnd(int32_t end);
    int32_t GetSize() const;
    void SetRange(int32_t start, int32_t end);
    void Collapse(CollapseDirection direction = kCollapseEnd);
    int32_t Move(int32_t unit);
    IStory GetStory() const;
    void SetStory(const IStory& story);
    ITextFramesIterator GetTextFramesIterator() const;
    ICharStyles GetNamedCharStyles() const;
    IParaStyles GetNamedParaStyles() const;
    bool SetNamedCharStyle(const ASUnicode* name);
    bool SetNamedParaStyle(const ASUnicode* name);
    // Expands the shared declarations into this class. The same macro feeds ITextRanges, and it is
    // undefined after that class, so no later class picks it up.
    ORV_ATE_RANGE_CALLS
    // A length of -1 takes the text up to its terminating zero.
    void InsertBefore(const ASUnicode* text, int32_t length = -1);
    // Takes the same -1 default as InsertBefore.
    void InsertAfter(const ASUnicode* text, int32_t length = -1);
    // Text and range overloads never compete for a raw reference, because the inherited
    // constructor from TextRangeRef is explicit.
    void InsertBefore(const ITextRange& anotherRange);
    void InsertAfter(const ITextRange& anotherRange);
    void FitHeadlines();
    void Remove();
};

// Holds several ranges under one reference. The shared range calls are declared for the set
// exactly as for a single range.
class ITextRanges : public ORV_ATE_COUNTED(ITextRanges, TextRanges)
{
public:
    using Counted::Counted;
    // A new, empty collection.
    ITextRanges();
    int32_t GetSize() const;
    void Add(const ITextRange& range);
    ITextRange Item(int32_t index) const;
    void Remove(int32_t index);
    void RemoveAll();
    ORV_ATE_RANGE_CALLS
};

#undef ORV_ATE_RANGE_CALLS

class IStory : public ORV_ATE_COUNTED(IStory, Story)
{
public:
    using Counted::Counted;
    IStory Duplicate();
    int32_t GetIndex() const;
    int32_t GetSize() const;
    IStories GetStories() const;
    ITextRange GetTextRange() const;
    ITextRange GetTextRange(int32_t start, int32_t end) const;
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    ITextFramesIterator GetTextFramesIterator() const;
    ITextFrame GetFrame(int32_t index) const;
    void SuspendReflow();
    void ResumeReflow();
    // The kind and the value come back through two caller-supplied pointers. GetModelKernAtChar
    // below instead returns the kind and writes only the value.
    void GetKern(const ITextRange& range, AutoKernType* kind, int32_t* value) const;
    void SetKernForSelection(const ITextRange& range, AutoKernType kind);
    AutoKernType GetModelKernAtChar(int32_t index, int32_t* value) const;
    void SetKernAtChar(int32_t index, int32_t value);
};

// Besides GetSize and Item, the set tracks a focused story: HasFocus tests it, GetFocus answers
// it, and SetFocus and LoseFocus change it.
class IStories : public ORV_ATE_COUNTED(IStories, Stories)
{
public:
    using Counted::Counted;
    int32_t GetSize() const;
    bool HasFocus() const;
    IStory GetFocus() const;
    void SetFocus(const IStory& story);
    void LoseFocus();
    ITextRanges GetTextRanges() const;
    ITextRanges GetTextSelection() const;
    IParagraphsIterator GetParagraphsIterator() const;
    IWordsIterator GetWordsIterator() const;
    ITextRunsIterator GetTextRunsIterator() const;
    IStory Item(int32_t index) const;
    void SuspendReflow();
    void ResumeReflow();
};

class ITextFrame : public ORV_ATE_COUNTED(ITextFrame, TextFrame)
{
public:
    using Counted::Counted;
    IStory GetStory() const;
    // With no argument this passes true.
    ITextRange GetTextRange(bool includeOverflow = true) const;
    ITextLinesIterator GetTextLinesIterator() const;
    TextFrameType GetType() const;
    bool GetSelected() const;
    LineOrientation GetLineOrientation() const;
    void SetLineOrientation(LineOrientation orientation);
    int32_t GetRowCount() const;
    void SetRowCount(int32_t count);
    int32_t GetColumnCount() const;
    void SetColumnCount(int32_t count);
    bool GetRowMajorOrder() const;
    void SetRowMajorOrder(bool rowMajor);
    double GetRowGutter() const;
    void SetRowGutter(double gutter);
    double GetColumnGutter() const;
    void SetColumnGutter(double gutter);
    double GetSpacing() const;
    void SetSpacing(double spacing);
    bool GetOpticalAlignment() const;
    void SetOpticalAlignment(bool optical);
};

class IParagraph : public ORV_ATE_COUNTED(IParagraph, Paragraph)
{
public:
    using Counted::Counted;
    int32_t GetLength() const;
    IStory GetStory() const;
    ITextRange GetTextRange() const;
    ITextRanges GetTextRanges() const;
    ITextRanges GetTextSelection() const;
    IWordsIterator GetWordsIterator() const;
    // Uses the same buffer and maxLength form as the range calls.
    int32_t GetContents(ASUnicode* buffer, int32_t maxLength) const;
};

class ITextLine : public ORV_ATE_COUNTED(ITextLine, TextLine)
{
public:
    using Counted::Counted;
    IGlyphRunsIterator GetGlyphRunsIterator() const;
    ITextFrame GetTextFrame() const;
    ITextRange GetTextRange() const;
    // Answers IArrayLine, one of the value array classes, so its items are plain values read by
    // index.
    IArrayLine GetBaselines() const;
};

// Its metrics come back directly as doubles, while origins and glyph IDs come as value arrays read
// with GetSize and Item.
class IGlyphRun : public ORV_ATE_COUNTED(IGlyphRun, GlyphRun)
{
public:
    using Counted::Counted;
    ITextLine GetTextLine() const;
    int32_t GetSize() const;
    int32_t GetCharacterCount() const;
    IArrayRealPoint GetOrigins() const;
    IArrayGlyphID GetGlyphIDs() const;
    ICharFeatures GetCharFeatures() const;
    GlyphOrientation GetGlyphOrientation() const;
    double GetAscent() const;
    double GetDescent() const;
    double GetTracking() const;
    double GetSpaceGlyphWidth() const;
    double GetDistanceToBaseline() const;
    double GetUnderlinePosition() const;
    double GetUnderlineThickness() const;
    double GetMinCapHeight() const;
    double GetMaxCapHeight() const;
    IFont GetFlattenedFont() const;
    int32_t GetContents(ASUnicode* buffer, int32_t maxLength) const;
};

// Features: for every attribute Get<stem>(bool* isAssigned), Set<stem>(value) and Clear<stem>().
class ICharFeatures : public ORV_ATE_COUNTED(ICharFeatures, CharFeatures)
{
public:
    using Counted::Counted;
    // A new record with nothing assigned.
    ICharFeatures();
    ICharFeatures Clone() const;
// For an entry with stem X and type T, this declares T GetX(bool* isAssigned), void SetX(T) and
// void ClearX(). The entry's Array part is not used here; it names the array type that
// ICharInspector answers for the same attribute.
#define ORV_ATE_VALUE(Stem, Type, Array)                                                           \
    Type Get##Stem(bool* isAssigned) const;                                                        \
    void Set##Stem(Type value);                                                                    \
    void Clear##Stem();
// Object attributes take and answer wrappers instead, so the setter receives a const reference and
// the getter answers a new owner.
#define ORV_ATE_OBJECT(Stem, RefType, Wrapper, Array)                                              \
    Wrapper Get##Stem(bool* isAssigned) const;                                                     \
    void Set##Stem(const Wrapper& value);                                                          \
    void Clear##Stem();
    // The shared lists also feed ICharInspector, so every attribute in them has both a feature
    // getter and an inspector getter. The feature-only list adds attributes that appear here
    // alone.
    ATE_CHAR_SHARED_OBJECTS(ORV_ATE_OBJECT)
    ATE_CHAR_SHARED_VALUES(ORV_ATE_VALUE)
    ATE_CHAR_FEATURE_ONLY_VALUES(ORV_ATE_VALUE)
#undef ORV_ATE_VALUE
#undef ORV_ATE_OBJECT
};

class IParaFeatures : public ORV_ATE_COUNTED(IParaFeatures, ParaFeatures)
{
public:
    using Counted::Counted;
    IParaFeatures();
    IParaFeatures Clone() const;
// Unlike ICharFeatures, the value and object macros here declare no clearer.
#define ORV_ATE_VALUE(Stem, Type, Array)                                                           \
    Type Get##Stem(bool* isAssigned) const;                                                        \
    void Set##Stem(Type value);
#define ORV_ATE_OBJECT(Stem, RefType, Wrapper, Array)                                              \
    Wrapper Get##Stem(bool* isAssigned) const;                                                     \
    void Set##Stem(const Wrapper& value);
// Clearers come from their own list, which passes only a stem. That list alone decides which
// paragraph attributes can be cleared.
#define ORV_ATE_CLEARER(Stem) void Clear##Stem();
    ATE_PARA_SHARED_VALUES(ORV_ATE_VALUE)
    ATE_PARA_FEATURE_ONLY_OBJECTS(ORV_ATE_OBJECT)
    ATE_PARA_CLEARERS(ORV_ATE_CLEARER)
#undef ORV_ATE_VALUE
#undef ORV_ATE_OBJECT
#undef ORV_ATE_CLEARER
};

// The inspector has only getters: one per attribute of the shared lists plus the inspector-only
// list, and no setters.
class ICharInspector : public ORV_ATE_COUNTED(ICharInspector, CharInspector)
{
public:
    using Counted::Counted;
    ICharInspector();
// Each getter answers the array class named by the entry's Array part. An entry whose Array is
// ArrayReal, for example, gives IArrayReal GetX(), read with GetSize and Item.
#define ORV_ATE_VALUE(Stem, Type, Array) I##Array Get##Stem() const;
#define ORV_ATE_OBJECT(Stem, RefType, Wrapper, Array) I##Array Get##Stem() const;
    ATE_CHAR_SHARED_OBJECTS(ORV_ATE_OBJECT)
    ATE_CHAR_SHARED_VALUES(ORV_ATE_VALUE)
    ATE_CHAR_INSPECTOR_ONLY_VALUES(ORV_ATE_VALUE)
#undef ORV_ATE_VALUE
#undef ORV_ATE_OBJECT
};

// Only the shared paragraph values are listed, so paragraph object attributes have no getter here.
class IParaInspector : public ORV_ATE_COUNTED(IParaInspector, ParaInspector)
{
public:
    using Counted::Counted;
    IParaInspector();
#define ORV_ATE_VALUE(Stem, Type, Array) I##Array Get##Stem() const;
    ATE_PARA_SHARED_VALUES(ORV_ATE_VALUE)
#undef ORV_ATE_VALUE
};

class ITabStop : public ORV_ATE_COUNTED(ITabStop, TabStop)
{
public:
    using Counted::Counted;
    ITabStop();
    TabType GetTabType() const;
    void SetTabType(TabType type);
    double GetPosition() const;
    void SetPosition(double position);
    bool HasLeader() const;
    // GetLeader uses the buffer and maxLength form, while SetLeader takes a pointer with no
    // length.
    int32_t GetLeader(ASUnicode* buffer, int32_t maxLength) const;
    void SetLeader(const ASUnicode* leader);
    // The decimal character is a single ASUnicode unit passed by value, not a string.
    ASUnicode GetDecimalCharacter() const;
    void SetDecimalCharacter(ASUnicode character);
};

class ITabStops : public ORV_ATE_COUNTED(ITabStops, TabStops)
{
public:
    using Counted::Counted;
    ITabStops();
    int32_t GetSize() const;
    void ReplaceOrAdd(const ITabStop& tabStop);
    ITabStop Item(int32_t index) const;
    void Remove(int32_t index);
    void RemoveAll();
};

// Unlike the iterators above, this one ends with IsDone, so the loop test is negated: for (;
// !it.IsDone(); it.Next()).
class ITabStopsIterator : public ORV_ATE_COUNTED(ITabStopsIterator, TabStopsIterator)
{
public:
    using Counted::Counted;
    ITabStopsIterator(const ITabStops& tabStops, Direction direction = kForward);
    // The same engine iterator.
    bool operator==(const ITabStopsIterator& other) const { return fRef == other.fRef; }
    // Compares raw references only, so a copy equals its source, and the current positions are
    // never consulted.
    bool operator!=(const ITabStopsIterator& other) const { return fRef != other.fRef; }
    bool IsDone() const;
    void Next();
    ITabStop Item() const;
};

// Defines three classes per kind. With Char it yields ICharStyle, ICharStyles and
// ICharStylesIterator, with ICharFeatures as the style's features; with Para it yields the same
// three with IParaFeatures. The iterator also has Previous, ends with IsDone and compares raw
// references as ITabStopsIterator does.
#define ORV_ATE_STYLE_CLASSES(Kind)                                                                \
    class I##Kind##Style : public ORV_ATE_COUNTED(I##Kind##Style, Kind##Style)                     \
    {                                                                                              \
    public:                                                                                        \
        using Counted::Counted;                                                                    \
        int32_t GetName(ASUnicode* buffer, int32_t maxLength) const;                               \
        bool SetName(const ASUnicode* name);                                                       \
        I##Kind##Style GetParent() const;                                                          \
        bool SetParent(const I##Kind##Style& parent);                                              \
        bool HasParent() const;                                                                    \
        I##Kind##Features GetFeatures() const;                                                     \
        void SetFeatures(const I##Kind##Features& features);                                       \
        void ReplaceOrAddFeatures(const I##Kind##Features& features);                              \
    };                                                                                             \
    class I##Kind##Styles : public ORV_ATE_COUNTED(I##Kind##Styles, Kind##Styles)                  \
    {                                                                                              \
    public:                                                                                        \
        using Counted::Counted;                                                                    \
        int32_t GetSize() const;                                                                   \
        void ShowAllStyles() const;                                                                \
        void ShowOnlyUnreferencedStyles() const;                                                   \
        void ShowOnlyStylesReferencedIn(const ITextRange& range) const;                            \
        void MoveStyleTo(const I##Kind##Style& style, int32_t position);                           \
    };                                                                                             \
    class I##Kind##StylesIterator                                                                  \
        : public ORV_ATE_COUNTED(I##Kind##StylesIterator, Kind##StylesIterator)                    \
    {                                                                                              \
    public:                                                                                        \
        using Counted::Counted;                                                                    \
        I##Kind##StylesIterator(const I##Kind##Styles& styles, Direction direction = kForward);    \
        bool operator==(const I##Kind##StylesIterator& other) const { return fRef == other.fRef; } \
        bool operator!=(const I##Kind##StylesIterator& other) const { return fRef != other.fRef; } \
        bool IsDone() const;                                                                       \
        void Next();                                                                               \
        void Previous();                                                                           \
        I##Kind##Style Item() const;                                                               \
    };
// These two expansions define the style classes forward-declared at the top, which ITextRange
// names in GetNamedCharStyles and GetNamedParaStyles.
ORV_ATE_STYLE_CLASSES(Char)
ORV_ATE_STYLE_CLASSES(Para)
#undef ORV_ATE_STYLE_CLASSES

#undef ORV_ATE_COUNTED

} // namespace ATE
