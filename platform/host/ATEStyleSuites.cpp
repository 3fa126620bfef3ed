// "ATE CharStyle Suite", "ATE ParaStyle Suite", their collections and iterators: the named
// styles of a document.
#include "platform/host/SuiteTables.h"
#include "platform/host/TextIterators.h"
#include "platform/host/TextModel.h"
#include "platform/host/TextSupport.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// Returns the document's styles of one kind as base pointers, in the document's order. Any kind
// other than CharStyles is taken to mean paragraph styles, and a null document gives an empty
// list.
std::vector<TextObject*> allStyles(DocumentText* document, TextKind kind)
{
    if (document == nullptr)
        return {};
    if (kind == TextKind::CharStyles)
        return std::vector<TextObject*>(document->charStyles.begin(), document->charStyles.end());
    return std::vector<TextObject*>(document->paraStyles.begin(), document->paraStyles.end());
}

// The styles the units (or paragraphs) of the spans use; every span when spans is null.
std::vector<TextObject*> usedStyles(DocumentText* document, TextKind kind, const TextSpan* within)
{
    std::vector<TextObject*> used;
    if (document == nullptr)
        return used;
    // Each style is added once, in the order of its first use, by a linear search of what has been
    // gathered so far; a style used by many units therefore appears only once.
    auto note = [&used](TextObject* style)
    {
        if (std::find(used.begin(), used.end(), style) == used.end())
            used.push_back(style);
    };
    for (TextStoryObject* story : document->storyList)
    {
        // With a span, only the span's story is read and the other stories are skipped.
        if (within != nullptr && within->story != story)
            continue;
        // The span is clipped to its story; for example, the span (-3, 50) on a 20-unit story
        // reads units 0 to 19.
        const int32_t start = within != nullptr ? std::max(0, within->start) : 0;
        const int32_t end =
            within != nullptr ? std::min(within->end, story->size()) : story->size();
        if (kind == TextKind::CharStyles)
        {
            for (int32_t i = start; i < end; ++i)
            {
                // A unit with no character style counts as using the document's first character
                // style, so that style is reported as used whenever some unit has none.
                TextCharStyleObject* style = story->chars[static_cast<size_t>(i)].charStyle;
                note(style != nullptr ? style : document->charStyles.front());
            }
        }
        else
        {
            // Paragraph styles are counted per paragraph: paragraphsOf gives an inclusive pair of
            // paragraph indexes that covers the units, and each paragraph in that pair is read
            // once.
            const std::pair<int32_t, int32_t> paragraphs = story->paragraphsOf(start, end);
            for (int32_t p = paragraphs.first; p <= paragraphs.second; ++p)
            {
                TextParaStyleObject* style = story->paras[static_cast<size_t>(p)].paraStyle;
                note(style != nullptr ? style : document->paraStyles.front());
            }
        }
    }
    return used;
}

// What a style of either kind has in common, for the functions written once for both.
template <class Style> struct StyleKinds;
// Character features are written on the style's attribute record itself. Replacing copies all of
// from's attributes, and otherwise they are overlaid on the current ones.
template <> struct StyleKinds<TextCharStyleObject>
{
    static const TextKind style = TextKind::CharStyle;
    static const TextKind styles = TextKind::CharStyles;
    static const TextKind iterator = TextKind::CharStylesIterator;
    static const TextKind features = TextKind::CharFeatures;
    typedef TextCharFeaturesObject Features;
    static std::vector<TextCharStyleObject*>& list(DocumentText& d) { return d.charStyles; }
    static void setFeatures(TextCharStyleObject& style, const Features& from, bool replace)
    {
        if (replace)
            style.features->attrs = from.attrs;
        else
            style.features->attrs.overlay(from.attrs);
    }
};
// Paragraph features are merged in a copy and stored back with one assign call. The copy starts
// from from's value when replacing, or from the style's own value, which from's value is then
// overlaid on.
template <> struct StyleKinds<TextParaStyleObject>
{
    static const TextKind style = TextKind::ParaStyle;
    static const TextKind styles = TextKind::ParaStyles;
    static const TextKind iterator = TextKind::ParaStylesIterator;
    static const TextKind features = TextKind::ParaFeatures;
    typedef TextParaFeaturesObject Features;
    static std::vector<TextParaStyleObject*>& list(DocumentText& d) { return d.paraStyles; }
    static void setFeatures(TextParaStyleObject& style, const Features& from, bool replace)
    {
        ParaAttrs value = replace ? from.value() : style.features->value();
        if (!replace)
            value.overlay(from.value());
        style.features->assign(value);
    }
};

// Every story changes when a style does: composition follows its attributes.
void stylesChanged(DocumentText* document)
{
    // A null document changes nothing; otherwise every story is marked changed, including those
    // that do not use the style.
    if (document != nullptr)
        for (TextStoryObject* story : document->storyList)
            story->changed();
}

// Enters the host for the style's kind and resolves ref as that style type. On failure it returns
// null with err set, either by textEnter or to kBadParameter. It also passes out host for the
// later textValue or textAnswer call.
template <class Style, class Ref>
Style* styleOf(Host*& host, Ref ref, const char* function, ATE::ATEErr& err)
{
    const TextKind kind = StyleKinds<Style>::style;
    host = textEnter(kind, function, err);
    if (host == nullptr)
        return nullptr;
    Style* style = host->text().find<Style>(ref, kind);
    if (style == nullptr)
        err = ATE::kBadParameter;
    return style;
}

// Writes at most maxUnits units of the name, with no terminating zero; answers how many.
template <class Style, class Ref>
ATE::ATEErr styleGetName(Ref ref, ASUnicode* buffer, int32_t maxUnits, int32_t* written)
{
    ATE::ATEErr err;
    Host* host;
    Style* self = styleOf<Style>(host, ref, "GetName", err);
    if (self == nullptr)
        return err;
    if (buffer == nullptr || written == nullptr)
        return ATE::kBadParameter;
    // The count is the smaller of the name's length and maxUnits, with a negative maxUnits
    // counting as 0. For example, a 7-unit name with maxUnits 4 writes 4 units and answers 4.
    const size_t count = std::min(self->name.size(), static_cast<size_t>(std::max(maxUnits, 0)));
    self->name.copy(buffer, count);
    return textValue(host, StyleKinds<Style>::style, "GetName", static_cast<int32_t>(count),
                     written);
}

// Names are not empty and unique among the document's styles of the kind.
template <class Style, class Ref>
ATE::ATEErr styleSetName(Ref ref, const ASUnicode* name, bool* done)
{
    ATE::ATEErr err;
    Host* host;
    Style* self = styleOf<Style>(host, ref, "SetName", err);
    if (self == nullptr)
        return err;
    if (name == nullptr || done == nullptr)
        return ATE::kBadParameter;
    const TextUnits wanted(name);
    // An empty name starts out as taken and is refused, as is a name held by any other style of
    // the same kind. Renaming a style to its own current name succeeds. A refusal is answered
    // through done, not as an error.
    bool taken = wanted.empty();
    if (self->document != nullptr)
        for (Style* other : StyleKinds<Style>::list(*self->document))
            taken = taken || (other != self && other->name == wanted);
    if (!taken)
        self->name = wanted;
    return textValue(host, StyleKinds<Style>::style, "SetName", !taken, done);
}

template <class Style, class Ref> ATE::ATEErr styleGetParent(Ref ref, Ref* parent)
{
    ATE::ATEErr err;
    Host* host;
    Style* self = styleOf<Style>(host, ref, "GetParent", err);
    if (self == nullptr)
        return err;
    return textAnswer(host, StyleKinds<Style>::style, "GetParent", self->parent, parent);
}

// A parent of the same document that would not make the chain go round.
template <class Style, class Ref> ATE::ATEErr styleSetParent(Ref ref, Ref parentRef, bool* done)
{
    ATE::ATEErr err;
    Host* host;
    Style* self = styleOf<Style>(host, ref, "SetParent", err);
    if (self == nullptr)
        return err;
    // The parent must resolve as the same style type; a null parent reference answers
    // kBadParameter, so this call cannot clear a parent.
    Style* parent = host->text().find<Style>(parentRef, StyleKinds<Style>::style);
    if (parent == nullptr || done == nullptr)
        return ATE::kBadParameter;
    bool accepted = parent->document == self->document;
    // The walk goes up from the proposed parent and refuses on meeting self. For example, with A's
    // parent being B, setting B's parent to A visits A and then B, meets B and refuses. Proposing
    // a style as its own parent is refused at the first step.
    for (Style* up = parent; up != nullptr && accepted; up = up->parent)
        accepted = up != self;
    if (accepted)
    {
        // Only an accepted parent is stored, and only then are the document's stories marked
        // changed.
        self->parent = parent;
        stylesChanged(self->document);
    }
    return textValue(host, StyleKinds<Style>::style, "SetParent", accepted, done);
}

template <class Style, class Ref> ATE::ATEErr styleHasParent(Ref ref, bool* has)
{
    ATE::ATEErr err;
    Host* host;
    Style* self = styleOf<Style>(host, ref, "HasParent", err);
    if (self == nullptr)
        return err;
    return textValue(host, StyleKinds<Style>::style, "HasParent", self->parent != nullptr, has);
}

// The style's own record: a change of it changes the style.
template <class Style, class Ref, class FeaturesRef>
ATE::ATEErr styleGetFeatures(Ref ref, FeaturesRef* features)
{
    ATE::ATEErr err;
    Host* host;
    Style* self = styleOf<Style>(host, ref, "GetFeatures", err);
    if (self == nullptr)
        return err;
    return textAnswer(host, StyleKinds<Style>::style, "GetFeatures", self->features, features);
}

// Replace chooses between the two table entries: SetFeatures replaces the record and
// ReplaceOrAddFeatures merges into it. Either way, the features reference must resolve as the
// kind's features type, and every story is marked changed afterwards.
template <class Style, class Ref, class FeaturesRef, bool Replace>
ATE::ATEErr styleSetFeatures(Ref ref, FeaturesRef featuresRef)
{
    ATE::ATEErr err;
    Host* host;
    Style* self = styleOf<Style>(host, ref, Replace ? "SetFeatures" : "ReplaceOrAddFeatures", err);
    if (self == nullptr)
        return err;
    typedef typename StyleKinds<Style>::Features Features;
    Features* features = host->text().find<Features>(featuresRef, StyleKinds<Style>::features);
    if (features == nullptr)
        return ATE::kBadParameter;
    StyleKinds<Style>::setFeatures(*self, *features, Replace);
    stylesChanged(self->document);
    return ATE::kNoError;
}

// Works like styleOf, but resolves a styles collection of the given kind.
template <TextKind Kind, class Ref>
TextStylesObject* stylesOf(Host*& host, Ref ref, const char* function, ATE::ATEErr& err)
{
    host = textEnter(Kind, function, err);
    if (host == nullptr)
        return nullptr;
    TextStylesObject* styles = host->text().find<TextStylesObject>(ref, Kind);
    if (styles == nullptr)
        err = ATE::kBadParameter;
    return styles;
}

// The size counts the styles the collection shows now, as last set by one of the Show functions,
// not every style of the document.
template <TextKind Kind, class Ref> ATE::ATEErr stylesGetSize(Ref ref, int32_t* size)
{
    ATE::ATEErr err;
    Host* host;
    TextStylesObject* self = stylesOf<Kind>(host, ref, "GetSize", err);
    if (self == nullptr)
        return err;
    return textValue(host, Kind, "GetSize", static_cast<int32_t>(self->shown.size()), size);
}

template <TextKind Kind, class Ref> ATE::ATEErr stylesShowAll(Ref ref)
{
    ATE::ATEErr err;
    Host* host;
    TextStylesObject* self = stylesOf<Kind>(host, ref, "ShowAllStyles", err);
    if (self == nullptr)
        return err;
    // Shows every style of the kind, in the document's order.
    self->show(allStyles(self->document, Kind));
    return ATE::kNoError;
}

template <TextKind Kind, class Ref> ATE::ATEErr stylesShowUnreferenced(Ref ref)
{
    ATE::ATEErr err;
    Host* host;
    TextStylesObject* self = stylesOf<Kind>(host, ref, "ShowOnlyUnreferencedStyles", err);
    if (self == nullptr)
        return err;
    // A style is unreferenced when no unit or paragraph of any story uses it. A default first
    // style still counts as used wherever a unit or paragraph has no style of its own.
    const std::vector<TextObject*> used = usedStyles(self->document, Kind, nullptr);
    std::vector<TextObject*> unused;
    for (TextObject* style : allStyles(self->document, Kind))
        if (std::find(used.begin(), used.end(), style) == used.end())
            unused.push_back(style);
    self->show(unused);
    return ATE::kNoError;
}

template <TextKind Kind, class Ref>
ATE::ATEErr stylesShowReferencedIn(Ref ref, ATE::TextRangeRef range)
{
    ATE::ATEErr err;
    Host* host;
    TextStylesObject* self = stylesOf<Kind>(host, ref, "ShowOnlyStylesReferencedIn", err);
    if (self == nullptr)
        return err;
    // The range must resolve and be usable; the styles it uses are then shown in the document's
    // order rather than in the order of first use.
    TextSpanObject* span = host->text().find<TextSpanObject>(range, TextKind::TextRange);
    if (span == nullptr || !span->usable())
        return ATE::kBadParameter;
    const std::vector<TextObject*> used = usedStyles(self->document, Kind, &span->span);
    std::vector<TextObject*> referenced;
    for (TextObject* style : allStyles(self->document, Kind))
        if (std::find(used.begin(), used.end(), style) != used.end())
            referenced.push_back(style);
    self->show(referenced);
    return ATE::kNoError;
}

// Moves the style to the position among the document's styles; the collection shows them in
// that order.
template <TextKind Kind, class Style, class Ref, class StyleRef>
ATE::ATEErr stylesMoveTo(Ref ref, StyleRef styleRef, int32_t position)
{
    ATE::ATEErr err;
    Host* host;
    TextStylesObject* self = stylesOf<Kind>(host, ref, "MoveStyleTo", err);
    if (self == nullptr)
        return err;
    // The style must resolve and belong to the collection's document; a collection with no
    // document answers kBadParameter.
    Style* style = host->text().find<Style>(styleRef, StyleKinds<Style>::style);
    if (style == nullptr || self->document == nullptr || style->document != self->document)
        return ATE::kBadParameter;
    std::vector<Style*>& list = StyleKinds<Style>::list(*self->document);
    // Position is an index into the list after the style has been taken out. For example, moving
    // the first of 4 styles to position 3 puts it last.
    if (position < 0 || position >= static_cast<int32_t>(list.size()))
        return ATE::kOutOfRange;
    list.erase(std::find(list.begin(), list.end(), style));
    list.insert(list.begin() + position, style);
    // The shown styles keep the same members but are re-sorted into the new document order; styles
    // that were not shown stay hidden.
    std::vector<TextObject*> ordered;
    for (TextObject* candidate : allStyles(self->document, Kind))
        if (std::find(self->shown.begin(), self->shown.end(), candidate) != self->shown.end())
            ordered.push_back(candidate);
    self->show(ordered);
    return ATE::kNoError;
}

template <TextKind IteratorKind, TextKind StylesKind, class StylesRef, class Ref>
ATE::ATEErr stylesIterate(StylesRef stylesRef, ATE::Direction direction, Ref* out)
{
    ATE::ATEErr err;
    Host* host = textEnter(IteratorKind, "Initialize", err);
    if (host == nullptr)
        return err;
    TextStylesObject* styles = host->text().find<TextStylesObject>(stylesRef, StylesKind);
    if (styles == nullptr)
        return ATE::kBadParameter;
    // The iterator walks the collection's shown styles. Forward starts at index 0 and any other
    // direction starts at the last index, which is -1 for an empty collection.
    const int32_t start =
        direction == ATE::kForward ? 0 : static_cast<int32_t>(styles->shown.size()) - 1;
    return textAnswer(
        host, IteratorKind, "Initialize",
        host->text().make<TextListIteratorObject>(host->text(), IteratorKind, styles->shown, start),
        out);
}

} // namespace

// Builds the three suites for one kind by positional initialisation, so each entry sits in the
// member order of its suite struct. ReplaceOrAddFeatures is the false instantiation of
// styleSetFeatures.
#define ORV_STYLE_TABLES(Kind, StyleType)                                                          \
    const ATE::Kind##StyleSuite gATE##Kind##StyleSuite = {                                         \
        textAddRef<TextKind::Kind##Style, ATE::Kind##StyleRef>,                                    \
        textRelease<TextKind::Kind##Style, ATE::Kind##StyleRef>,                                   \
        styleGetName<StyleType, ATE::Kind##StyleRef>,                                              \
        styleSetName<StyleType, ATE::Kind##StyleRef>,                                              \
        styleGetParent<StyleType, ATE::Kind##StyleRef>,                                            \
        styleSetParent<StyleType, ATE::Kind##StyleRef>,                                            \
        styleHasParent<StyleType, ATE::Kind##StyleRef>,                                            \
        styleGetFeatures<StyleType, ATE::Kind##StyleRef, ATE::Kind##FeaturesRef>,                  \
        styleSetFeatures<StyleType, ATE::Kind##StyleRef, ATE::Kind##FeaturesRef, true>,            \
        styleSetFeatures<StyleType, ATE::Kind##StyleRef, ATE::Kind##FeaturesRef, false>};          \
    const ATE::Kind##StylesSuite gATE##Kind##StylesSuite = {                                       \
        textAddRef<TextKind::Kind##Styles, ATE::Kind##StylesRef>,                                  \
        textRelease<TextKind::Kind##Styles, ATE::Kind##StylesRef>,                                 \
        stylesGetSize<TextKind::Kind##Styles, ATE::Kind##StylesRef>,                               \
        stylesShowAll<TextKind::Kind##Styles, ATE::Kind##StylesRef>,                               \
        stylesShowUnreferenced<TextKind::Kind##Styles, ATE::Kind##StylesRef>,                      \
        stylesShowReferencedIn<TextKind::Kind##Styles, ATE::Kind##StylesRef>,                      \
        stylesMoveTo<TextKind::Kind##Styles, StyleType, ATE::Kind##StylesRef,                      \
                     ATE::Kind##StyleRef>};                                                        \
    const ATE::Kind##StylesIteratorSuite gATE##Kind##StylesIteratorSuite = {                       \
        textAddRef<TextKind::Kind##StylesIterator, ATE::Kind##StylesIteratorRef>,                  \
        textRelease<TextKind::Kind##StylesIterator, ATE::Kind##StylesIteratorRef>,                 \
        stylesIterate<TextKind::Kind##StylesIterator, TextKind::Kind##Styles,                      \
                      ATE::Kind##StylesRef, ATE::Kind##StylesIteratorRef>,                         \
        listIsDone<TextKind::Kind##StylesIterator, ATE::Kind##StylesIteratorRef>,                  \
        listNext<TextKind::Kind##StylesIterator, ATE::Kind##StylesIteratorRef>,                    \
        listPrevious<TextKind::Kind##StylesIterator, ATE::Kind##StylesIteratorRef>,                \
        listItem<TextKind::Kind##StylesIterator, ATE::Kind##StylesIteratorRef,                     \
                 ATE::Kind##StyleRef>};
// Char and Para receive the same functions, told apart only by the style type and by the kind
// names pasted into each entry.
ORV_STYLE_TABLES(Char, TextCharStyleObject)
ORV_STYLE_TABLES(Para, TextParaStyleObject)
#undef ORV_STYLE_TABLES

} // namespace host
} // namespace orv
