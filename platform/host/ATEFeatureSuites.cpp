// "ATE CharFeatures Suite", "ATE ParaFeatures Suite", "ATE CharInspector Suite" and
// "ATE ParaInspector Suite": records of attributes, and what the units of a text take.
#include "platform/host/Fonts.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/TextModel.h"
#include "platform/host/TextSupport.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// An attribute's value as the engine hands it out: the object kept values become, made new
// for each caller (fonts are the engine's own).
TextObject* objectOf(TextEngine& engine, FontRecord* font)
{
    // Kept font records are never null, because the font valueOf below returns false for a ref
    // that maps to no record, so fontOf is only ever asked about a real record.
    return engine.fontOf(font);
}

// Each call makes a new paint object from the kept color, so two getters asking for the same
// attribute receive two separate objects.
TextObject* objectOf(TextEngine& engine, const PaintBytes& color)
{
    return engine.make<TextPaintObject>(color);
}

// The array is made with the ArrayReal kind, the same kind the array valueOf looks it up by, so an
// array handed out here can be passed straight back to a setter.
TextObject* objectOf(TextEngine& engine, const std::vector<double>& values)
{
    return engine.make<TextValueArrayObject<double>>(TextKind::ArrayReal, values);
}

// The value an engine object given to a setter stands for; false for one of another kind.
bool valueOf(TextEngine& engine, ATE::FontRef ref, FontRecord*& value)
{
    // recordOf failing to map the ref is the only way this fails; the null check turns that into
    // false, and value is still overwritten with null in that case.
    value = engine.recordOf(ref);
    return value != nullptr;
}

bool valueOf(TextEngine& engine, ATE::ApplicationPaintRef ref, PaintBytes& value)
{
    // The lookup names the kind it expects; when it yields null, value is left as the caller
    // passed it and false is returned.
    TextPaintObject* paint = engine.find<TextPaintObject>(ref, TextKind::ApplicationPaint);
    if (paint != nullptr)
        value = paint->color;
    return paint != nullptr;
}

bool valueOf(TextEngine& engine, ATE::ArrayRealRef ref, std::vector<double>& value)
{
    // As with paint, value is only assigned on success, so on failure the caller's vector keeps
    // whatever it held.
    auto* array = engine.find<TextValueArrayObject<double>>(ref, TextKind::ArrayReal);
    if (array != nullptr)
        value = array->items;
    return array != nullptr;
}

// The distinct values one attribute takes over records, in order of first use.
template <class T, class Record>
std::vector<T> distinct(const std::vector<Record>& records, std::optional<T> Record::*attribute)
{
    // For example, records whose Size is 12, unset, 10 and 12 give {12, 10}: unset entries are
    // skipped and later repeats are dropped.
    std::vector<T> out;
    for (const Record& record : records)
    {
        const std::optional<T>& value = record.*attribute;
        // std::find compares with operator==, so T must support equality; the search is over the
        // values gathered so far, not over the records.
        if (value && std::find(out.begin(), out.end(), *value) == out.end())
            out.push_back(*value);
    }
    // No records, or an attribute unset in every record, give an empty vector.
    return out;
}

} // namespace

namespace charFeatures
{

ATE::ATEErr Initialize(ATE::CharFeaturesRef* out)
{
    ATE::ATEErr err;
    // When textEnter returns null it has already put the code to return into err, so that code is
    // passed back unchanged.
    Host* host = textEnter(TextKind::CharFeatures, __func__, err);
    if (host == nullptr)
        return err;
    // The new record is made by the host's text engine and handed to out through textAnswer, which
    // also receives the kind and function name.
    return textAnswer(host, TextKind::CharFeatures, __func__,
                      host->text().make<TextCharFeaturesObject>(), out);
}

// The clone starts from the source's whole attribute set, with its set and unset attributes alike.
ATE::ATEErr Clone(ATE::CharFeaturesRef features, ATE::CharFeaturesRef* out)
{
    // ORV_TEXT_CALL leaves host, engine and self in scope for the rest of the body; every function
    // below relies on those three names.
    ORV_TEXT_CALL(CharFeatures, TextCharFeaturesObject, features)
    return textAnswer(host, TextKind::CharFeatures, __func__,
                      engine.make<TextCharFeaturesObject>(self->attrs), out);
}

// ORV_VALUE makes Get, Set and Clear for a plain-valued attribute Stem. The list macros pass the
// same arguments to every expansion, so Array is taken here too. A null assigned is rejected
// before anything is written. An unset attribute reports assigned false and hands out Type{} (for
// example 0 for a number). Clear resets the optional, so a later Get reports it unassigned.
#define ORV_VALUE(Stem, Type, Array)                                                               \
    ATE::ATEErr Get##Stem(ATE::CharFeaturesRef features, bool* assigned, Type* value)              \
    {                                                                                              \
        ORV_TEXT_CALL(CharFeatures, TextCharFeaturesObject, features)                              \
        if (assigned == nullptr)                                                                   \
            return ATE::kBadParameter;                                                             \
        *assigned = self->attrs.Stem.has_value();                                                  \
        return textValue(host, TextKind::CharFeatures, __func__,                                   \
                         self->attrs.Stem.value_or(Type{}), value);                                \
    }                                                                                              \
    ATE::ATEErr Set##Stem(ATE::CharFeaturesRef features, Type value)                               \
    {                                                                                              \
        ORV_TEXT_CALL(CharFeatures, TextCharFeaturesObject, features)                              \
        self->attrs.Stem = value;                                                                  \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr Clear##Stem(ATE::CharFeaturesRef features)                                         \
    {                                                                                              \
        ORV_TEXT_CALL(CharFeatures, TextCharFeaturesObject, features)                              \
        self->attrs.Stem.reset();                                                                  \
        return ATE::kNoError;                                                                      \
    }
// ORV_OBJECT makes Get, Set and Clear for attributes kept as host values but exchanged as engine
// objects. Get turns the kept value into an object through objectOf, and an unset attribute hands
// out null. Set maps the ref back through valueOf into the type TextValueOf picks for RefType. A
// ref of the wrong kind gives kBadParameter and leaves the attribute as it was.
#define ORV_OBJECT(Stem, RefType, Wrapper, Array)                                                  \
    ATE::ATEErr Get##Stem(ATE::CharFeaturesRef features, bool* assigned, ATE::RefType* value)      \
    {                                                                                              \
        ORV_TEXT_CALL(CharFeatures, TextCharFeaturesObject, features)                              \
        if (assigned == nullptr)                                                                   \
            return ATE::kBadParameter;                                                             \
        *assigned = self->attrs.Stem.has_value();                                                  \
        TextObject* object = *assigned ? objectOf(engine, *self->attrs.Stem) : nullptr;            \
        return textAnswer(host, TextKind::CharFeatures, __func__, object, value);                  \
    }                                                                                              \
    ATE::ATEErr Set##Stem(ATE::CharFeaturesRef features, ATE::RefType value)                       \
    {                                                                                              \
        ORV_TEXT_CALL(CharFeatures, TextCharFeaturesObject, features)                              \
        TextValueOf<ATE::RefType>::type kept;                                                      \
        if (!valueOf(engine, value, kept))                                                         \
            return ATE::kBadParameter;                                                             \
        self->attrs.Stem = kept;                                                                   \
        return ATE::kNoError;                                                                      \
    }                                                                                              \
    ATE::ATEErr Clear##Stem(ATE::CharFeaturesRef features)                                         \
    {                                                                                              \
        ORV_TEXT_CALL(CharFeatures, TextCharFeaturesObject, features)                              \
        self->attrs.Stem.reset();                                                                  \
        return ATE::kNoError;                                                                      \
    }
// Each list macro expands once per attribute. makeTable expands the same three lists, so every
// Get, Set and Clear defined here gets a table entry.
ATE_CHAR_SHARED_OBJECTS(ORV_OBJECT)
ATE_CHAR_SHARED_VALUES(ORV_VALUE)
ATE_CHAR_FEATURE_ONLY_VALUES(ORV_VALUE)
#undef ORV_VALUE
#undef ORV_OBJECT

ATE::CharFeaturesSuite makeTable()
{
    // Value-initialising the table leaves null every entry that is not assigned below.
    ATE::CharFeaturesSuite table = {};
    // AddRef and Release are instantiated for the CharFeatures kind and ref type.
    table.AddRef = textAddRef<TextKind::CharFeatures, ATE::CharFeaturesRef>;
    table.Release = textRelease<TextKind::CharFeatures, ATE::CharFeaturesRef>;
    table.Initialize = Initialize;
    table.Clone = Clone;
// The ... swallows the remaining list arguments, so one entry macro fits both the value and the
// object list shapes.
#define ORV_ENTRY(Stem, ...)                                                                       \
    table.Get##Stem = Get##Stem;                                                                   \
    table.Set##Stem = Set##Stem;                                                                   \
    table.Clear##Stem = Clear##Stem;
    // These are the same three lists the definitions above were generated from, which keeps the
    // table and the functions in step.
    ATE_CHAR_SHARED_OBJECTS(ORV_ENTRY)
    ATE_CHAR_SHARED_VALUES(ORV_ENTRY)
    ATE_CHAR_FEATURE_ONLY_VALUES(ORV_ENTRY)
#undef ORV_ENTRY
    return table;
}

} // namespace charFeatures

namespace paraFeatures
{

// Unlike a char features record, a paragraph record is constructed with the text engine itself.
ATE::ATEErr Initialize(ATE::ParaFeaturesRef* out)
{
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::ParaFeatures, __func__, err);
    if (host == nullptr)
        return err;
    // The engine passed to the constructor is the same one that makes the object.
    return textAnswer(host, TextKind::ParaFeatures, __func__,
                      host->text().make<TextParaFeaturesObject>(host->text()), out);
}

ATE::ATEErr Clone(ATE::ParaFeaturesRef features, ATE::ParaFeaturesRef* out)
{
    // The copy is made with the engine first and then filled through assign.
    ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)
    TextParaFeaturesObject* copy = engine.make<TextParaFeaturesObject>(engine);
    // Going through value() and assign means the copy gets whatever value() reports, not only
    // attrs.
    copy->assign(self->value());
    return textAnswer(host, TextKind::ParaFeatures, __func__, copy, out);
}

// For paragraphs ORV_VALUE makes only Get and Set. The clearers are written out below, because
// some attributes clear several fields or go through a setter.
#define ORV_VALUE(Stem, Type, Array)                                                               \
    ATE::ATEErr Get##Stem(ATE::ParaFeaturesRef features, bool* assigned, Type* value)              \
    {                                                                                              \
        ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)                              \
        if (assigned == nullptr)                                                                   \
            return ATE::kBadParameter;                                                             \
        *assigned = self->attrs.Stem.has_value();                                                  \
        return textValue(host, TextKind::ParaFeatures, __func__,                                   \
                         self->attrs.Stem.value_or(Type{}), value);                                \
    }                                                                                              \
    ATE::ATEErr Set##Stem(ATE::ParaFeaturesRef features, Type value)                               \
    {                                                                                              \
        ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)                              \
        self->attrs.Stem = value;                                                                  \
        return ATE::kNoError;                                                                      \
    }
// Only the shared plain values expand here; tab stops and default char features have hand-written
// accessors below.
ATE_PARA_SHARED_VALUES(ORV_VALUE)
#undef ORV_VALUE

// The record's own tab stops and default character features: the same object on every call.
ATE::ATEErr GetTabStops(ATE::ParaFeaturesRef features, bool* assigned, ATE::TabStopsRef* value)
{
    // assigned reports whether the record currently holds a tab stops object; when it holds none,
    // null is handed out.
    ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)
    if (assigned == nullptr)
        return ATE::kBadParameter;
    *assigned = self->tabStops != nullptr;
    return textAnswer(host, TextKind::ParaFeatures, __func__, self->tabStops, value);
}

ATE::ATEErr SetTabStops(ATE::ParaFeaturesRef features, ATE::TabStopsRef value)
{
    ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)
    TextTabStopsObject* given = engine.find<TextTabStopsObject>(value, TextKind::TabStops);
    if (given == nullptr)
        return ATE::kBadParameter;
    // The stops are read into a local vector, and setTabStops receives a pointer to it. Passing a
    // pointer lets the same setter clear the stops when given nullptr, as ClearTabStops does.
    const std::vector<TabStopValue> stops = given->values();
    self->setTabStops(&stops);
    return ATE::kNoError;
}

ATE::ATEErr GetDefaultCharFeatures(ATE::ParaFeaturesRef features, bool* assigned,
                                   ATE::CharFeaturesRef* value)
{
    // Mirrors GetTabStops: assigned reflects whether defaultChar is set, and an unset one hands
    // out null.
    ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)
    if (assigned == nullptr)
        return ATE::kBadParameter;
    *assigned = self->defaultChar != nullptr;
    return textAnswer(host, TextKind::ParaFeatures, __func__, self->defaultChar, value);
}

ATE::ATEErr SetDefaultCharFeatures(ATE::ParaFeaturesRef features, ATE::CharFeaturesRef value)
{
    ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)
    TextCharFeaturesObject* given =
        engine.find<TextCharFeaturesObject>(value, TextKind::CharFeatures);
    if (given == nullptr)
        return ATE::kBadParameter;
    // The attributes are copied into a local CharAttrs, and setDefaultChar takes its address;
    // nullptr through the same setter is how ClearDefaultCharFeatures clears it.
    const CharAttrs attrs = given->attrs;
    self->setDefaultChar(&attrs);
    return ATE::kNoError;
}

// Everything after Stem is pasted in as one statement. When several resets are listed, the commas
// join them into a single comma expression, so each field is reset in turn.
#define ORV_CLEARER(Stem, ...)                                                                     \
    ATE::ATEErr Clear##Stem(ATE::ParaFeaturesRef features)                                         \
    {                                                                                              \
        ORV_TEXT_CALL(ParaFeatures, TextParaFeaturesObject, features)                              \
        __VA_ARGS__;                                                                               \
        return ATE::kNoError;                                                                      \
    }
// Most clearers reset the one optional of the same name. WordSpacing, LetterSpacing and
// GlyphScaling reset their desired, minimum and maximum fields together. TabStops and
// DefaultCharFeatures clear through their setters with nullptr.
ORV_CLEARER(Justification, self->attrs.Justification.reset())
ORV_CLEARER(FirstLineIndent, self->attrs.FirstLineIndent.reset())
ORV_CLEARER(StartIndent, self->attrs.StartIndent.reset())
ORV_CLEARER(EndIndent, self->attrs.EndIndent.reset())
ORV_CLEARER(SpaceBefore, self->attrs.SpaceBefore.reset())
ORV_CLEARER(SpaceAfter, self->attrs.SpaceAfter.reset())
ORV_CLEARER(AutoHyphenate, self->attrs.AutoHyphenate.reset())
ORV_CLEARER(HyphenatedWordSize, self->attrs.HyphenatedWordSize.reset())
ORV_CLEARER(PreHyphenSize, self->attrs.PreHyphenSize.reset())
ORV_CLEARER(PostHyphenSize, self->attrs.PostHyphenSize.reset())
ORV_CLEARER(ConsecutiveHyphenLimit, self->attrs.ConsecutiveHyphenLimit.reset())
ORV_CLEARER(HyphenationZone, self->attrs.HyphenationZone.reset())
ORV_CLEARER(HyphenateCapitalized, self->attrs.HyphenateCapitalized.reset())
ORV_CLEARER(HyphenationPreference, self->attrs.HyphenationPreference.reset())
ORV_CLEARER(WordSpacing, self->attrs.DesiredWordSpacing.reset(), self->attrs.MinWordSpacing.reset(),
            self->attrs.MaxWordSpacing.reset())
ORV_CLEARER(LetterSpacing, self->attrs.DesiredLetterSpacing.reset(),
            self->attrs.MinLetterSpacing.reset(), self->attrs.MaxLetterSpacing.reset())
ORV_CLEARER(GlyphScaling, self->attrs.DesiredGlyphScaling.reset(),
            self->attrs.MinGlyphScaling.reset(), self->attrs.MaxGlyphScaling.reset())
ORV_CLEARER(SingleWordJustification, self->attrs.SingleWordJustification.reset())
ORV_CLEARER(AutoLeadingPercentage, self->attrs.AutoLeadingPercentage.reset())
ORV_CLEARER(LeadingType, self->attrs.LeadingType.reset())
ORV_CLEARER(TabStops, self->setTabStops(nullptr))
ORV_CLEARER(EveryLineComposer, self->attrs.EveryLineComposer.reset())
ORV_CLEARER(DefaultCharFeatures, self->setDefaultChar(nullptr))
ORV_CLEARER(ComposerEngine, self->attrs.ComposerEngine.reset())
#undef ORV_CLEARER

ATE::ParaFeaturesSuite makeTable()
{
    // Entries not assigned below stay null.
    ATE::ParaFeaturesSuite table = {};
    table.AddRef = textAddRef<TextKind::ParaFeatures, ATE::ParaFeaturesRef>;
    table.Release = textRelease<TextKind::ParaFeatures, ATE::ParaFeaturesRef>;
    table.Initialize = Initialize;
    table.Clone = Clone;
#define ORV_ENTRY(Stem, ...)                                                                       \
    table.Get##Stem = Get##Stem;                                                                   \
    table.Set##Stem = Set##Stem;
    // The shared values and the feature-only objects both take Get and Set. Clear entries come
    // from ATE_PARA_CLEARERS, which takes only the stem. Every name in that list needs a matching
    // Clear function from above, or the table does not compile.
    ATE_PARA_SHARED_VALUES(ORV_ENTRY)
    ATE_PARA_FEATURE_ONLY_OBJECTS(ORV_ENTRY)
#undef ORV_ENTRY
#define ORV_ENTRY(Stem) table.Clear##Stem = Clear##Stem;
    ATE_PARA_CLEARERS(ORV_ENTRY)
#undef ORV_ENTRY
    return table;
}

} // namespace paraFeatures

namespace charInspector
{

// A new inspector; the Get functions below summarise the per-character records in its chars.
ATE::ATEErr Initialize(ATE::CharInspectorRef* out)
{
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::CharInspector, __func__, err);
    if (host == nullptr)
        return err;
    return textAnswer(host, TextKind::CharInspector, __func__,
                      host->text().make<TextCharInspectorObject>(), out);
}

// Each Get makes a new value array of the Array kind, holding the distinct values of Stem over
// self->chars. For example, three chars with sizes 12, 12 and 9 give [12, 9]. When no char sets
// the attribute, the array is empty.
#define ORV_VALUE(Stem, Type, Array)                                                               \
    ATE::ATEErr Get##Stem(ATE::CharInspectorRef inspector, ATE::Array##Ref* values)                \
    {                                                                                              \
        ORV_TEXT_CALL(CharInspector, TextCharInspectorObject, inspector)                           \
        return textAnswer(host, TextKind::CharInspector, __func__,                                 \
                          engine.make<TextValueArrayObject<Type>>(                                 \
                              TextKind::Array, distinct(self->chars, &CharAttrs::Stem)),           \
                          values);                                                                 \
    }
// The distinct values are gathered first, and each one becomes an engine object through objectOf.
// Fonts become the engine's font objects, while paints and real arrays are made new. The list is
// then wrapped in an object array of the Array kind.
#define ORV_OBJECT(Stem, RefType, Wrapper, Array)                                                  \
    ATE::ATEErr Get##Stem(ATE::CharInspectorRef inspector, ATE::Array##Ref* values)                \
    {                                                                                              \
        ORV_TEXT_CALL(CharInspector, TextCharInspectorObject, inspector)                           \
        std::vector<TextObject*> items;                                                            \
        for (const auto& value : distinct(self->chars, &CharAttrs::Stem))                          \
            items.push_back(objectOf(engine, value));                                              \
        return textAnswer(host, TextKind::CharInspector, __func__,                                 \
                          engine.make<TextObjectArrayObject>(engine, TextKind::Array, items),      \
                          values);                                                                 \
    }
// The inspector uses the shared lists plus its own inspector-only values, not the feature-only
// values.
ATE_CHAR_SHARED_OBJECTS(ORV_OBJECT)
ATE_CHAR_SHARED_VALUES(ORV_VALUE)
ATE_CHAR_INSPECTOR_ONLY_VALUES(ORV_VALUE)
#undef ORV_VALUE
#undef ORV_OBJECT

ATE::CharInspectorSuite makeTable()
{
    ATE::CharInspectorSuite table = {};
    table.AddRef = textAddRef<TextKind::CharInspector, ATE::CharInspectorRef>;
    table.Release = textRelease<TextKind::CharInspector, ATE::CharInspectorRef>;
    table.Initialize = Initialize;
// Only Get entries are registered; the inspector has no setters or clearers.
#define ORV_ENTRY(Stem, ...) table.Get##Stem = Get##Stem;
    ATE_CHAR_SHARED_OBJECTS(ORV_ENTRY)
    ATE_CHAR_SHARED_VALUES(ORV_ENTRY)
    ATE_CHAR_INSPECTOR_ONLY_VALUES(ORV_ENTRY)
#undef ORV_ENTRY
    return table;
}

} // namespace charInspector

namespace paraInspector
{

// A new paragraph inspector; its Get functions summarise self->paras.
ATE::ATEErr Initialize(ATE::ParaInspectorRef* out)
{
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::ParaInspector, __func__, err);
    if (host == nullptr)
        return err;
    return textAnswer(host, TextKind::ParaInspector, __func__,
                      host->text().make<TextParaInspectorObject>(), out);
}

// Same as the char inspector, but over self->paras and ParaAttrs. For example, paragraphs with
// SpaceBefore 6, unset and 6 give [6].
#define ORV_VALUE(Stem, Type, Array)                                                               \
    ATE::ATEErr Get##Stem(ATE::ParaInspectorRef inspector, ATE::Array##Ref* values)                \
    {                                                                                              \
        ORV_TEXT_CALL(ParaInspector, TextParaInspectorObject, inspector)                           \
        return textAnswer(host, TextKind::ParaInspector, __func__,                                 \
                          engine.make<TextValueArrayObject<Type>>(                                 \
                              TextKind::Array, distinct(self->paras, &ParaAttrs::Stem)),           \
                          values);                                                                 \
    }
// Paragraph inspection covers the plain shared values only.
ATE_PARA_SHARED_VALUES(ORV_VALUE)
#undef ORV_VALUE

ATE::ParaInspectorSuite makeTable()
{
    ATE::ParaInspectorSuite table = {};
    table.AddRef = textAddRef<TextKind::ParaInspector, ATE::ParaInspectorRef>;
    table.Release = textRelease<TextKind::ParaInspector, ATE::ParaInspectorRef>;
    table.Initialize = Initialize;
#define ORV_ENTRY(Stem, ...) table.Get##Stem = Get##Stem;
    ATE_PARA_SHARED_VALUES(ORV_ENTRY)
#undef ORV_ENTRY
    return table;
}

} // namespace paraInspector

// The four tables are filled during this file's dynamic initialisation, so they hold their entries
// only once that has run.
const ATE::CharFeaturesSuite gATECharFeaturesSuite = charFeatures::makeTable();
const ATE::ParaFeaturesSuite gATEParaFeaturesSuite = paraFeatures::makeTable();
const ATE::CharInspectorSuite gATECharInspectorSuite = charInspector::makeTable();
const ATE::ParaInspectorSuite gATEParaInspectorSuite = paraInspector::makeTable();

} // namespace host
} // namespace orv
