// The engine's value suites: arrays, paints, fonts, tab stops with their sets and iterators,
// a document's text resources, and the suites of services nothing here makes objects of.
#include "platform/host/SuiteTables.h"
#include "platform/host/TextIterators.h"
#include "platform/host/TextModel.h"
#include "platform/host/TextSupport.h"

#include <algorithm>
#include <type_traits>

namespace orv
{
namespace host
{

namespace
{

// Answers the element count through textValue, which is given the kind and the call name along
// with the value, as every getter in this file does.
template <TextKind Kind, class Ref, class T> ATE::ATEErr valueArraySize(Ref ref, int32_t* size)
{
    ORV_TEXT_CALL_AS(Kind, "GetSize", TextValueArrayObject<T>, ref)
    return textValue(host, Kind, "GetSize", static_cast<int32_t>(self->items.size()), size);
}

template <TextKind Kind, class Ref, class T>
ATE::ATEErr valueArrayItem(Ref ref, int32_t index, T* item)
{
    // The index is checked before the output pointer: with three items, index 3 answers
    // kOutOfRange even when item is null, while index 2 with a null item answers kBadParameter.
    ORV_TEXT_CALL_AS(Kind, "Item", TextValueArrayObject<T>, ref)
    if (index < 0 || index >= static_cast<int32_t>(self->items.size()))
        return ATE::kOutOfRange;
    if (item == nullptr)
        return ATE::kBadParameter;
    *item = self->items[static_cast<size_t>(index)];
    return ATE::kNoError;
}

// Numbers and codes of arrays may be scripted; points and lines may not.
template <TextKind Kind, class Ref, class T>
ATE::ATEErr scriptedArrayItem(Ref ref, int32_t index, T* item)
{
    // Chosen at compile time: arithmetic and enum element types go through textValue, as the
    // getters do, while any other element type falls back to valueArrayItem's plain copy.
    if constexpr (std::is_arithmetic<T>::value || std::is_enum<T>::value)
    {
        ORV_TEXT_CALL_AS(Kind, "Item", TextValueArrayObject<T>, ref)
        if (index < 0 || index >= static_cast<int32_t>(self->items.size()))
            return ATE::kOutOfRange;
        return textValue(host, Kind, "Item",
                         static_cast<T>(self->items[static_cast<size_t>(index)]), item);
    }
    else
        return valueArrayItem<Kind, Ref, T>(ref, index, item);
}

// Builds the plain value array suite: counting from textAddRef and textRelease, the size, and the
// bounds-checked copy of one element.
template <class Suite, TextKind Kind, class Ref, class T> Suite valueArrayTable()
{
    // Value-initialised, so any suite member not assigned below stays null.
    Suite table = {};
    table.AddRef = textAddRef<Kind, Ref>;
    table.Release = textRelease<Kind, Ref>;
    table.GetSize = valueArraySize<Kind, Ref, T>;
    table.Item = valueArrayItem<Kind, Ref, T>;
    return table;
}

template <class Suite, TextKind Kind, class Ref, class T> Suite scriptedArrayTable()
{
    // Starts from the plain table and replaces only Item, keeping AddRef, Release and GetSize as
    // they are.
    Suite table = valueArrayTable<Suite, Kind, Ref, T>();
    table.Item = scriptedArrayItem<Kind, Ref, T>;
    return table;
}

// Same as valueArraySize, but over an array whose elements are text objects rather than values.
template <TextKind Kind, class Ref> ATE::ATEErr objectArraySize(Ref ref, int32_t* size)
{
    ORV_TEXT_CALL_AS(Kind, "GetSize", TextObjectArrayObject, ref)
    return textValue(host, Kind, "GetSize", static_cast<int32_t>(self->items.size()), size);
}

template <TextKind Kind, class Ref, class ItemRef>
ATE::ATEErr objectArrayItem(Ref ref, int32_t index, ItemRef* item)
{
    ORV_TEXT_CALL_AS(Kind, "Item", TextObjectArrayObject, ref)
    if (index < 0 || index >= static_cast<int32_t>(self->items.size()))
        return ATE::kOutOfRange;
    // The element object goes out through textAnswer, the same call the Initialize functions use
    // for the objects they make.
    return textAnswer(host, Kind, "Item", self->items[static_cast<size_t>(index)], item);
}

template <class Suite, TextKind Kind, class Ref, class ItemRef> Suite objectArrayTable()
{
    Suite table = {};
    table.AddRef = textAddRef<Kind, Ref>;
    table.Release = textRelease<Kind, Ref>;
    table.GetSize = objectArraySize<Kind, Ref>;
    table.Item = objectArrayItem<Kind, Ref, ItemRef>;
    return table;
}

} // namespace

namespace tabStop
{

// Entering comes first, so no tab stop is made when entry fails; the new object goes out through
// textAnswer.
ATE::ATEErr Initialize(ATE::TabStopRef* out)
{
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::TabStop, __func__, err);
    if (host == nullptr)
        return err;
    return textAnswer(host, TextKind::TabStop, __func__, host->text().make<TextTabStopObject>(),
                      out);
}

ATE::ATEErr GetTabType(ATE::TabStopRef stop, ATE::TabType* type)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    return textValue(host, TextKind::TabStop, __func__, self->value.type, type);
}

// Stores the type as given with no range check; the other setters of this suite likewise store
// their value unchecked.
ATE::ATEErr SetTabType(ATE::TabStopRef stop, ATE::TabType type)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    self->value.type = type;
    return ATE::kNoError;
}

ATE::ATEErr GetPosition(ATE::TabStopRef stop, double* position)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    return textValue(host, TextKind::TabStop, __func__, self->value.position, position);
}

ATE::ATEErr SetPosition(ATE::TabStopRef stop, double position)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    self->value.position = position;
    return ATE::kNoError;
}

// True exactly when the leader has at least one unit.
ATE::ATEErr HasLeader(ATE::TabStopRef stop, bool* has)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    return textValue(host, TextKind::TabStop, __func__, !self->value.leader.empty(), has);
}

// Writes at most maxUnits units of the leader, with no terminating zero; answers how many (or
// the scripted count, whatever it is).
ATE::ATEErr GetLeader(ATE::TabStopRef stop, ASUnicode* buffer, int32_t maxUnits, int32_t* written)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    if (buffer == nullptr || written == nullptr)
        return ATE::kBadParameter;
    // A negative maxUnits is clamped to 0 before the cast to size_t, which would otherwise wrap to
    // a huge count: a leader of 5 units with maxUnits 3 copies 3 and answers 3, and with maxUnits
    // -1 copies none and answers 0.
    const size_t count =
        std::min(self->value.leader.size(), static_cast<size_t>(std::max(maxUnits, 0)));
    self->value.leader.copy(buffer, count);
    return textValue(host, TextKind::TabStop, __func__, static_cast<int32_t>(count), written);
}

ATE::ATEErr SetLeader(ATE::TabStopRef stop, const ASUnicode* leader)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    if (leader == nullptr)
        return ATE::kBadParameter;
    // Replaces the whole leader with the units of the given string; a null pointer was refused
    // above.
    self->value.leader = TextUnits(leader);
    return ATE::kNoError;
}

// The decimal character is a single ASUnicode unit.
ATE::ATEErr GetDecimalCharacter(ATE::TabStopRef stop, ASUnicode* character)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    return textValue(host, TextKind::TabStop, __func__, self->value.decimal, character);
}

ATE::ATEErr SetDecimalCharacter(ATE::TabStopRef stop, ASUnicode character)
{
    ORV_TEXT_CALL(TabStop, TextTabStopObject, stop)
    self->value.decimal = character;
    return ATE::kNoError;
}

ATE::TabStopSuite makeTable()
{
    // Value-initialised, so a suite member left unassigned would be null.
    ATE::TabStopSuite table = {};
    table.AddRef = textAddRef<TextKind::TabStop, ATE::TabStopRef>;
    table.Release = textRelease<TextKind::TabStop, ATE::TabStopRef>;
    table.Initialize = Initialize;
    table.GetTabType = GetTabType;
    table.SetTabType = SetTabType;
    table.GetPosition = GetPosition;
    table.SetPosition = SetPosition;
    table.HasLeader = HasLeader;
    table.GetLeader = GetLeader;
    table.SetLeader = SetLeader;
    table.GetDecimalCharacter = GetDecimalCharacter;
    table.SetDecimalCharacter = SetDecimalCharacter;
    return table;
}

} // namespace tabStop

namespace tabStops
{

ATE::ATEErr Initialize(ATE::TabStopsRef* out)
{
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::TabStops, __func__, err);
    if (host == nullptr)
        return err;
    // Unlike a single tab stop, the set is constructed with the text engine passed in.
    return textAnswer(host, TextKind::TabStops, __func__,
                      host->text().make<TextTabStopsObject>(host->text()), out);
}

ATE::ATEErr GetSize(ATE::TabStopsRef stops, int32_t* size)
{
    ORV_TEXT_CALL(TabStops, TextTabStopsObject, stops)
    return textValue(host, TextKind::TabStops, __func__, static_cast<int32_t>(self->stops.size()),
                     size);
}

// The set keeps the tab stop itself, in the place of one at the same position if there is one.
ATE::ATEErr ReplaceOrAdd(ATE::TabStopsRef stops, ATE::TabStopRef stop)
{
    ORV_TEXT_CALL(TabStops, TextTabStopsObject, stops)
    TextTabStopObject* given = engine.find<TextTabStopObject>(stop, TextKind::TabStop);
    if (given == nullptr)
        return ATE::kBadParameter;
    self->replaceOrAdd(given);
    return ATE::kNoError;
}

ATE::ATEErr Item(ATE::TabStopsRef stops, int32_t index, ATE::TabStopRef* out)
{
    ORV_TEXT_CALL(TabStops, TextTabStopsObject, stops)
    if (index < 0 || index >= static_cast<int32_t>(self->stops.size()))
        return ATE::kOutOfRange;
    // Answers the stop object held at that place in the set.
    return textAnswer(host, TextKind::TabStops, __func__, self->stops[static_cast<size_t>(index)],
                      out);
}

// With two stops only indexes 0 and 1 are valid; -1 or 2 answer kOutOfRange and leave the set as
// it is.
ATE::ATEErr Remove(ATE::TabStopsRef stops, int32_t index)
{
    ORV_TEXT_CALL(TabStops, TextTabStopsObject, stops)
    if (index < 0 || index >= static_cast<int32_t>(self->stops.size()))
        return ATE::kOutOfRange;
    self->removeAt(static_cast<size_t>(index));
    return ATE::kNoError;
}

// Answers kNoError whether or not the set held any stops.
ATE::ATEErr RemoveAll(ATE::TabStopsRef stops)
{
    ORV_TEXT_CALL(TabStops, TextTabStopsObject, stops)
    self->removeAll();
    return ATE::kNoError;
}

ATE::TabStopsSuite makeTable()
{
    ATE::TabStopsSuite table = {};
    table.AddRef = textAddRef<TextKind::TabStops, ATE::TabStopsRef>;
    table.Release = textRelease<TextKind::TabStops, ATE::TabStopsRef>;
    table.Initialize = Initialize;
    table.GetSize = GetSize;
    table.ReplaceOrAdd = ReplaceOrAdd;
    table.Item = Item;
    table.Remove = Remove;
    table.RemoveAll = RemoveAll;
    return table;
}

} // namespace tabStops

namespace tabStopsIterator
{

// Over the stops the set holds now, from the first (forwards) or the last.
ATE::ATEErr Initialize(ATE::TabStopsRef stops, ATE::Direction direction,
                       ATE::TabStopsIteratorRef* out)
{
    ATE::ATEErr err;
    Host* host = textEnter(TextKind::TabStopsIterator, __func__, err);
    if (host == nullptr)
        return err;
    // An unknown set handle answers kBadParameter and no iterator is made.
    TextTabStopsObject* set = host->text().find<TextTabStopsObject>(stops, TextKind::TabStops);
    if (set == nullptr)
        return ATE::kBadParameter;
    // The stop pointers are copied out of the set at this moment, so this list does not follow
    // later ReplaceOrAdd or Remove calls on the set.
    std::vector<TextObject*> items(set->stops.begin(), set->stops.end());
    // Any direction other than kForward starts at the last stop: with four stops at 3, with none
    // at -1, while forwards over none starts at 0, which equals the size.
    const int32_t start = direction == ATE::kForward ? 0 : static_cast<int32_t>(items.size()) - 1;
    return textAnswer(host, TextKind::TabStopsIterator, __func__,
                      host->text().make<TextListIteratorObject>(
                          host->text(), TextKind::TabStopsIterator, items, start),
                      out);
}

ATE::TabStopsIteratorSuite makeTable()
{
    ATE::TabStopsIteratorSuite table = {};
    table.AddRef = textAddRef<TextKind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    table.Release = textRelease<TextKind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    table.Initialize = Initialize;
    // IsDone, Next and Item are the shared list iterator templates, instantiated for this kind and
    // ref type.
    table.IsDone = listIsDone<TextKind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    table.Next = listNext<TextKind::TabStopsIterator, ATE::TabStopsIteratorRef>;
    table.Item = listItem<TextKind::TabStopsIterator, ATE::TabStopsIteratorRef, ATE::TabStopRef>;
    return table;
}

} // namespace tabStopsIterator

// For each entry of ATE_VALUE_ARRAYS, defines the const suite gATE<Short>Suite from
// scriptedArrayTable, so each of these value arrays gets the scripted Item.
#define ORV_VALUE_ARRAY_TABLE(Short, Type)                                                         \
    const ATE::Short##Suite gATE##Short##Suite =                                                   \
        scriptedArrayTable<ATE::Short##Suite, TextKind::Short, ATE::Short##Ref, Type>();
ATE_VALUE_ARRAYS(ORV_VALUE_ARRAY_TABLE)
#undef ORV_VALUE_ARRAY_TABLE

#define ORV_OBJECT_ARRAY_TABLE(Short, ItemRef)                                                     \
    const ATE::Short##Suite gATE##Short##Suite =                                                   \
        objectArrayTable<ATE::Short##Suite, TextKind::Short, ATE::Short##Ref, ATE::ItemRef>();
ATE_OBJECT_ARRAYS(ORV_OBJECT_ARRAY_TABLE)
#undef ORV_OBJECT_ARRAY_TABLE

#define ORV_COUNTING_TABLE(Short, Ref)                                                             \
    const ATE::Short##Suite gATE##Short##Suite = {textAddRef<TextKind::Short, ATE::Ref>,           \
                                                  textRelease<TextKind::Short, ATE::Ref>};
ORV_COUNTING_TABLE(ApplicationPaint, ApplicationPaintRef)
ORV_COUNTING_TABLE(Font, FontRef)
ORV_COUNTING_TABLE(DocumentTextResources, DocumentTextResourcesRef)
#define ORV_UNUSED_TABLE(Short) ORV_COUNTING_TABLE(Short, UnusedRef)
ATE_UNUSED_SUITES(ORV_UNUSED_TABLE)
#undef ORV_UNUSED_TABLE
#undef ORV_COUNTING_TABLE

const ATE::TabStopSuite gATETabStopSuite = tabStop::makeTable();
// Built by makeTable during dynamic initialisation, which within this file runs in order of
// definition; makeTable uses nothing but function addresses.
const ATE::TabStopsSuite gATETabStopsSuite = tabStops::makeTable();
const ATE::TabStopsIteratorSuite gATETabStopsIteratorSuite = tabStopsIterator::makeTable();

} // namespace host
} // namespace orv
