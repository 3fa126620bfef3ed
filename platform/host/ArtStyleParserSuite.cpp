// "AI Art Style Parser Suite" 1009: parsers and the parts of the styles they parsed.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Every lookup below enters under this suite name.
const char* const kSuite = kAIArtStyleParserSuite;

// The style a handle names in an open document, or null.
ArtStyleRecord* styleNamed(Host* host, const void* handle)
{
    // A handle counts only if some open document's findArtStyle finds it, so the styles of a
    // closed document stop resolving.
    for (size_t i = 0; i < host->documents().size(); ++i)
        if (ArtStyleRecord* found = host->documents().at(i)->findArtStyle(handle))
            return found;
    return nullptr;
}

// The style the parser parsed, while the parser and the style live.
ArtStyleRecord* parsedOf(const char* function, AIStyleParser parser, SPErr& err)
{
    // The parser's style is looked up again on each call, so edits to the style show through. If
    // the style has gone, the parser counts as having parsed nothing: null with kBadParameterErr,
    // the same as for an unknown parser.
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    _t_AIStyleParser* found = host->styleParsers().find(parser);
    ArtStyleRecord* style = found != nullptr ? styleNamed(host, found->style) : nullptr;
    if (style == nullptr)
        err = kBadParameterErr;
    return style;
}

// Calls visit(style) for every style of the open documents until it answers true.
template <class Visit> bool eachStyle(Host* host, Visit visit)
{
    // Goes through the documents in order and each document's styles in order; the first true
    // stops both loops and becomes the answer.
    for (size_t i = 0; i < host->documents().size(); ++i)
        for (const auto& style : host->documents().at(i)->artStyles)
            if (visit(style.get()))
                return true;
    return false;
}

// The paint field an element handle names, with its style.
PaintFieldRecord* fieldOf(const char* function, AIParserPaintField field, SPErr& err,
                          ArtStyleRecord** owner = nullptr)
{
    // An element handle is the address of a PaintFieldRecord. The search compares it with every
    // field of every style in the open documents, so its cost grows with their total field count.
    // owner, when given, receives the style that holds the field.
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    PaintFieldRecord* found = nullptr;
    eachStyle(host,
              [&](ArtStyleRecord* style)
              {
                  for (const auto& candidate : style->paintFields)
                      if (static_cast<const void*>(candidate.get()) == field)
                      {
                          found = candidate.get();
                          if (owner != nullptr)
                              *owner = style;
                          return true;
                      }
                  return false;
              });
    if (found == nullptr)
        err = kBadParameterErr;
    return found;
}

// The effect an element handle names (before or after the paint, or of a paint field).
StyleEffectRecord* effectOf(const char* function, AIParserLiveEffect effect, SPErr& err,
                            ArtStyleRecord** owner = nullptr)
{
    // Searches the pre-effects, the post-effects and every paint field's effect list. A paint
    // field's own liveEffect is not in any list, so it cannot be reached through this handle.
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    StyleEffectRecord* found = nullptr;
    const auto among = [&](const std::vector<std::unique_ptr<StyleEffectRecord>>& list)
    {
        for (const auto& candidate : list)
            if (static_cast<const void*>(candidate.get()) == effect)
                found = candidate.get();
        return found != nullptr;
    };
    eachStyle(host,
              [&](ArtStyleRecord* style)
              {
                  // The || chains stop at the first list that matches, so found is set once and
                  // owner names the style that holds it.
                  bool hit = among(style->preEffects) || among(style->postEffects);
                  for (const auto& field : style->paintFields)
                      hit = hit || among(field->effects);
                  if (hit && owner != nullptr)
                      *owner = style;
                  return hit;
              });
    if (found == nullptr)
        err = kBadParameterErr;
    return found;
}

// The blend field of a whole style an element handle names.
StyleBlendRecord* blendOf(const char* function, AIParserBlendField blend, SPErr& err,
                          ArtStyleRecord** owner = nullptr)
{
    // Only a whole-style blend resolves here; a paint field's blend is reached through its field
    // handle instead.
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    StyleBlendRecord* found = nullptr;
    eachStyle(host,
              [&](ArtStyleRecord* style)
              {
                  if (static_cast<const void*>(&style->blend) != blend)
                      return false;
                  found = &style->blend;
                  if (owner != nullptr)
                      *owner = style;
                  return true;
              });
    if (found == nullptr)
        err = kBadParameterErr;
    return found;
}

// The new parser has parsed nothing, so its counts answer -1 until ParseStyle names a style.
AIErr NewParser(AIStyleParser* parser)
{
    SPErr err;
    Host* host = enter(kSuite, "NewParser", err);
    if (host == nullptr)
        return err;
    if (parser == nullptr)
        return kBadParameterErr;
    *parser = host->styleParsers().create(nullptr);
    return kNoErr;
}

AIErr DisposeParser(AIStyleParser parser)
{
    SPErr err;
    Host* host = enter(kSuite, "DisposeParser", err);
    if (host == nullptr)
        return err;
    return host->styleParsers().destroy(parser) ? kNoErr : kBadParameterErr;
}

// Only the handle is recorded and nothing is copied from the style, so later queries read the
// style as it is at that time. A handle that no open document knows is refused, and the previous
// parse stays.
AIErr ParseStyle(AIStyleParser parser, AIArtStyleHandle style)
{
    SPErr err;
    Host* host = enter(kSuite, "ParseStyle", err);
    if (host == nullptr)
        return err;
    _t_AIStyleParser* found = host->styleParsers().find(parser);
    if (found == nullptr || styleNamed(host, style) == nullptr)
        return kBadParameterErr;
    found->style = style;
    return kNoErr;
}

// Answers the recorded handle without checking that the style still lives; a parser that never
// parsed gives null.
AIErr GetParsedStyle(AIStyleParser parser, AIArtStyleHandle* style)
{
    SPErr err;
    Host* host = enter(kSuite, "GetParsedStyle", err);
    if (host == nullptr)
        return err;
    _t_AIStyleParser* found = host->styleParsers().find(parser);
    if (found == nullptr || style == nullptr)
        return kBadParameterErr;
    *style = found->style;
    return kNoErr;
}

AIBoolean IsStyleParseable(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("IsStyleParseable", parser, err);
    // 0 both for a style marked unparseable and for a parser with no live parsed style.
    return style != nullptr && style->parseable ? 1 : 0;
}

// Counts answer -1 for a parser that parsed nothing (or a style that is gone).
int32_t CountPreEffects(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("CountPreEffects", parser, err);
    return style != nullptr ? static_cast<int32_t>(style->preEffects.size()) : -1;
}

int32_t CountPostEffects(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("CountPostEffects", parser, err);
    return style != nullptr ? static_cast<int32_t>(style->postEffects.size()) : -1;
}

int32_t CountPaintFields(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("CountPaintFields", parser, err);
    return style != nullptr ? static_cast<int32_t>(style->paintFields.size()) : -1;
}

int32_t CountEffectsOfPaintField(AIParserPaintField field)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("CountEffectsOfPaintField", field, err);
    return found != nullptr ? static_cast<int32_t>(found->effects.size()) : -1;
}

// The handle is the element's address. The elements live in unique_ptrs, so growing a vector moves
// the pointers but not the records, and handles stay valid. out is set to null before the range
// test: with two elements, n = 2 leaves null and answers kOutOfRangeErr.
template <class Handle, class Record>
AIErr nth(const std::vector<std::unique_ptr<Record>>& list, int32_t n, Handle* out)
{
    if (out == nullptr)
        return kBadParameterErr;
    *out = nullptr;
    if (n < 0 || static_cast<size_t>(n) >= list.size())
        return kOutOfRangeErr;
    *out = reinterpret_cast<Handle>(list[static_cast<size_t>(n)].get());
    return kNoErr;
}

AIErr GetNthPreEffect(AIStyleParser parser, int32_t n, AIParserLiveEffect* effect)
{
    SPErr err;
    ArtStyleRecord* style = parsedOf("GetNthPreEffect", parser, err);
    return style != nullptr ? nth(style->preEffects, n, effect) : err;
}

AIErr GetNthPostEffect(AIStyleParser parser, int32_t n, AIParserLiveEffect* effect)
{
    SPErr err;
    ArtStyleRecord* style = parsedOf("GetNthPostEffect", parser, err);
    return style != nullptr ? nth(style->postEffects, n, effect) : err;
}

AIErr GetNthPaintField(AIStyleParser parser, int32_t n, AIParserPaintField* field)
{
    SPErr err;
    ArtStyleRecord* style = parsedOf("GetNthPaintField", parser, err);
    return style != nullptr ? nth(style->paintFields, n, field) : err;
}

AIErr GetNthEffectOfPaintField(AIParserPaintField field, int32_t n, AIParserLiveEffect* effect)
{
    SPErr err;
    PaintFieldRecord* found = fieldOf("GetNthEffectOfPaintField", field, err);
    return found != nullptr ? nth(found->effects, n, effect) : err;
}

// The blend handle is the address of the style's blend member, which blendOf later matches
// against.
AIErr GetStyleBlendField(AIStyleParser parser, AIParserBlendField* blend)
{
    SPErr err;
    ArtStyleRecord* style = parsedOf("GetStyleBlendField", parser, err);
    if (style == nullptr)
        return err;
    if (blend == nullptr)
        return kBadParameterErr;
    *blend = reinterpret_cast<AIParserBlendField>(&style->blend);
    return kNoErr;
}

// The focus fill or stroke: null (and no error) for a style without one.
AIErr focus(ArtStyleRecord* style, int32_t index, AIParserPaintField* field)
{
    if (field == nullptr)
        return kBadParameterErr;
    *field = nullptr;
    // The index comes from focusFill or focusStroke. Both -1 and an index past the fields leave
    // null with kNoErr; for example, focusFill 2 with two fields gives null.
    if (index >= 0 && static_cast<size_t>(index) < style->paintFields.size())
        *field = reinterpret_cast<AIParserPaintField>(
            style->paintFields[static_cast<size_t>(index)].get());
    return kNoErr;
}

AIErr GetFocusFill(AIStyleParser parser, AIParserPaintField* field)
{
    SPErr err;
    ArtStyleRecord* style = parsedOf("GetFocusFill", parser, err);
    return style != nullptr ? focus(style, style->focusFill, field) : err;
}

AIErr GetFocusStroke(AIStyleParser parser, AIParserPaintField* field)
{
    SPErr err;
    ArtStyleRecord* style = parsedOf("GetFocusStroke", parser, err);
    return style != nullptr ? focus(style, style->focusStroke, field) : err;
}

AIBoolean IsStyleVisible(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("IsStyleVisible", parser, err);
    // 0 also for a parser with no live parsed style.
    return style != nullptr && style->visible ? 1 : 0;
}

AIBoolean ContainsPaint(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("ContainsPaint", parser, err);
    // Any paint field counts, whether it is visible or not.
    return style != nullptr && !style->paintFields.empty() ? 1 : 0;
}

AIBoolean ContainsEffects(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("ContainsEffects", parser, err);
    if (style == nullptr)
        return 0;
    // Any entry in either effect list or in a field's effect list counts, and so does a field
    // whose own live effect names an effect.
    bool any = !style->preEffects.empty() || !style->postEffects.empty();
    for (const auto& field : style->paintFields)
        any = any || !field->effects.empty() || !field->liveEffect.effect.empty();
    return any ? 1 : 0;
}

// Transparency: a blend that is not the default, of the whole style or of a field.
AIBoolean ContainsTransparency(AIStyleParser parser)
{
    SPErr err;
    const ArtStyleRecord* style = parsedOf("ContainsTransparency", parser, err);
    if (style == nullptr)
        return 0;
    // Only isDefault is consulted; whether a blend is visible plays no part.
    bool any = !style->blend.isDefault;
    for (const auto& field : style->paintFields)
        any = any || !field->blend.isDefault;
    return any ? 1 : 0;
}

AIBoolean IsFill(AIParserPaintField field)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("IsFill", field, err);
    // An unknown handle answers 0 from both IsFill and IsStroke, so a 0 from one does not imply
    // the other.
    return found != nullptr && found->fill ? 1 : 0;
}

AIBoolean IsStroke(AIParserPaintField field)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("IsStroke", field, err);
    return found != nullptr && !found->fill ? 1 : 0;
}

// A fill field answers its fill, a stroke field its stroke; the other question is
// kWrongTypeErr. The paint data is written only when asked for.
AIErr GetFill(AIParserPaintField field, AIFillStyle* fill, AIArtStylePaintData* paintData)
{
    // The answers come in this order: unknown field, null fill, wrong kind. On any error the fill
    // is not written.
    SPErr err;
    const PaintFieldRecord* found = fieldOf("GetFill", field, err);
    if (found == nullptr)
        return err;
    if (fill == nullptr)
        return kBadParameterErr;
    if (!found->fill)
        return kWrongTypeErr;
    *fill = found->fillStyle;
    if (paintData != nullptr)
        *paintData = found->paintData;
    return kNoErr;
}

AIErr SetFill(AIParserPaintField field, const AIFillStyle* fill,
              const AIArtStylePaintData* paintData)
{
    SPErr err;
    PaintFieldRecord* found = fieldOf("SetFill", field, err);
    if (found == nullptr)
        return err;
    if (fill == nullptr)
        return kBadParameterErr;
    if (!found->fill)
        return kWrongTypeErr;
    found->fillStyle = *fill;
    // A null paintData leaves the stored data as it was, so its DBL_MAX unset markers stay.
    if (paintData != nullptr)
        found->paintData = *paintData;
    return kNoErr;
}

AIErr GetStroke(AIParserPaintField field, AIStrokeStyle* stroke, AIArtStylePaintData* paintData)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("GetStroke", field, err);
    if (found == nullptr)
        return err;
    if (stroke == nullptr)
        return kBadParameterErr;
    if (found->fill)
        return kWrongTypeErr;
    *stroke = found->strokeStyle;
    if (paintData != nullptr)
        *paintData = found->paintData;
    return kNoErr;
}

AIErr SetStroke(AIParserPaintField field, const AIStrokeStyle* stroke,
                const AIArtStylePaintData* paintData)
{
    SPErr err;
    PaintFieldRecord* found = fieldOf("SetStroke", field, err);
    if (found == nullptr)
        return err;
    if (stroke == nullptr)
        return kBadParameterErr;
    if (found->fill)
        return kWrongTypeErr;
    found->strokeStyle = *stroke;
    if (paintData != nullptr)
        found->paintData = *paintData;
    return kNoErr;
}

int32_t GetColorPosition(AIParserPaintField field)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("GetColorPosition", field, err);
    // -1 for an unknown field.
    return found != nullptr ? found->colorPosition : -1;
}

AIErr SetColorPosition(AIParserPaintField field, int32_t position)
{
    SPErr err;
    PaintFieldRecord* found = fieldOf("SetColorPosition", field, err);
    if (found == nullptr)
        return err;
    // Any value is stored without a check; since the getter answers -1 for an unknown field, a
    // stored -1 reads the same as a failure.
    found->colorPosition = position;
    return kNoErr;
}

AIErr GetEvenOdd(AIParserPaintField field, AIBoolean* evenOdd)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("GetEvenOdd", field, err);
    if (found == nullptr)
        return err;
    if (evenOdd == nullptr)
        return kBadParameterErr;
    *evenOdd = found->evenOdd ? 1 : 0;
    return kNoErr;
}

AIErr SetEvenOdd(AIParserPaintField field, AIBoolean evenOdd)
{
    SPErr err;
    PaintFieldRecord* found = fieldOf("SetEvenOdd", field, err);
    if (found == nullptr)
        return err;
    // Any nonzero AIBoolean becomes true.
    found->evenOdd = evenOdd != 0;
    return kNoErr;
}

// The visible flag of a parsed element: the lookup finds the element by its handle, the flag
// names the switch on it. A setter must name the style the element belongs to.
const auto ownVisible = [](auto& element) -> bool& { return element.visible; };
// Selects the paint field's blend switch rather than the field's own, so the same helpers serve
// both visibility questions.
const auto blendVisible = [](PaintFieldRecord& field) -> bool& { return field.blend.visible; };

template <class Handle, class Record, class Flag>
AIErr getVisible(Record* (*lookup)(const char*, Handle, SPErr&, ArtStyleRecord**),
                 const char* function, Handle element, AIBoolean* visible, Flag flag)
{
    SPErr err;
    // The owner is not needed for reading, so the lookup is given null.
    Record* found = lookup(function, element, err, nullptr);
    if (found == nullptr)
        return err;
    if (visible == nullptr)
        return kBadParameterErr;
    *visible = flag(*found) ? 1 : 0;
    return kNoErr;
}

// The setter must name the style that owns the element: a field of style A passed with style B's
// handle is refused, and nothing changes.
template <class Handle, class Record, class Flag>
AIErr setVisible(Record* (*lookup)(const char*, Handle, SPErr&, ArtStyleRecord**),
                 const char* function, AIArtStyleHandle style, Handle element, AIBoolean visible,
                 Flag flag)
{
    SPErr err;
    ArtStyleRecord* owner = nullptr;
    Record* found = lookup(function, element, err, &owner);
    if (found == nullptr)
        return err;
    // Each lookup sets owner whenever it finds the element, so owner is not null here.
    if (owner->handle() != style)
        return kBadParameterErr;
    flag(*found) = visible != 0;
    return kNoErr;
}

AIErr GetPaintFieldVisible(AIParserPaintField field, AIBoolean* visible)
{
    return getVisible(fieldOf, "GetPaintFieldVisible", field, visible, ownVisible);
}

AIErr SetPaintFieldVisible(AIArtStyleHandle style, AIParserPaintField field, AIBoolean visible)
{
    return setVisible(fieldOf, "SetPaintFieldVisible", style, field, visible, ownVisible);
}

// An effect's handle is the registered effect of its name: null, without an error, when no
// loaded plug-in has one of that name.
AILiveEffectHandle handleOf(const StyleEffectRecord& effect)
{
    // Looked up by name on each call. An unregistered name gives null; if another plug-in later
    // registers under that name, its handle is the answer.
    Host* host = Host::instance();
    LiveEffectRecord* found =
        host != nullptr && !effect.effect.empty() ? host->liveEffects().byName(effect.effect)
                                                  : nullptr;
    return found != nullptr ? found->handle() : nullptr;
}

AILiveEffectParameters paramsOf(const StyleEffectRecord& effect)
{
    // A null parameters pointer means none are held.
    return effect.parameters != nullptr ? effect.parameters->handle() : nullptr;
}

// The effect takes a reference of the new parameters (null: none) and gives its old one back;
// parameters that name no live dictionary are refused.
AIErr setParams(Host* host, StyleEffectRecord& effect, AILiveEffectParameters parameters)
{
    // The new dictionary is retained before the old one is released, so passing the parameters
    // already held keeps their count above zero throughout. A refused handle leaves the old
    // reference in place.
    DictionaryRecord* dictionary = nullptr;
    if (parameters != nullptr)
    {
        dictionary = host->dictionaries().findDictionary(parameters);
        if (dictionary == nullptr)
            return kBadParameterErr;
        host->dictionaries().retain(dictionary);
    }
    if (effect.parameters != nullptr)
        host->dictionaries().release(effect.parameters);
    effect.parameters = dictionary;
    return kNoErr;
}

AIErr GetPaintLiveEffectInfo(AIParserPaintField field, AILiveEffectHandle* effect,
                             AILiveEffectParameters* parameters)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("GetPaintLiveEffectInfo", field, err);
    if (found == nullptr)
        return err;
    // Both outputs must be given; neither is written otherwise.
    if (effect == nullptr || parameters == nullptr)
        return kBadParameterErr;
    *effect = handleOf(found->liveEffect);
    *parameters = paramsOf(found->liveEffect);
    return kNoErr;
}

AIErr SetPaintLiveEffectInfo(AIParserPaintField field, AILiveEffectHandle effect,
                             AILiveEffectParameters parameters)
{
    SPErr err;
    PaintFieldRecord* found = fieldOf("SetPaintLiveEffectInfo", field, err);
    if (found == nullptr)
        return err;
    Host* host = Host::instance();
    // A null effect clears the name; any other handle must be registered. The name changes only
    // after the parameters are accepted, so a refusal leaves the field as it was.
    const LiveEffectRecord* named = host->liveEffects().find(effect);
    if (effect != nullptr && named == nullptr)
        return kBadParameterErr;
    const AIErr set = setParams(host, found->liveEffect, parameters);
    if (set != kNoErr)
        return set;
    // Only the effect's name is stored, not its handle.
    found->liveEffect.effect = named != nullptr ? named->name : std::string();
    return kNoErr;
}

AIErr GetEffectVisible(AIParserLiveEffect effect, AIBoolean* visible)
{
    return getVisible(effectOf, "GetEffectVisible", effect, visible, ownVisible);
}

AIErr SetEffectVisible(AIArtStyleHandle style, AIParserLiveEffect effect, AIBoolean visible)
{
    return setVisible(effectOf, "SetEffectVisible", style, effect, visible, ownVisible);
}

AIErr GetLiveEffectHandle(AIParserLiveEffect effect, AILiveEffectHandle* handle)
{
    SPErr err;
    const StyleEffectRecord* found = effectOf("GetLiveEffectHandle", effect, err);
    if (found == nullptr)
        return err;
    if (handle == nullptr)
        return kBadParameterErr;
    *handle = handleOf(*found);
    return kNoErr;
}

AIErr SetLiveEffectHandle(AIParserLiveEffect effect, AILiveEffectHandle handle)
{
    SPErr err;
    StyleEffectRecord* found = effectOf("SetLiveEffectHandle", effect, err);
    if (found == nullptr)
        return err;
    // This function has no null case: a handle the registry does not find is refused, and the name
    // cannot be cleared here.
    const LiveEffectRecord* named = Host::instance()->liveEffects().find(handle);
    if (named == nullptr)
        return kBadParameterErr;
    found->effect = named->name;
    return kNoErr;
}

AIErr GetLiveEffectParams(AIParserLiveEffect effect, AILiveEffectParameters* parameters)
{
    SPErr err;
    const StyleEffectRecord* found = effectOf("GetLiveEffectParams", effect, err);
    if (found == nullptr)
        return err;
    if (parameters == nullptr)
        return kBadParameterErr;
    *parameters = paramsOf(*found);
    return kNoErr;
}

AIErr SetLiveEffectParams(AIParserLiveEffect effect, AILiveEffectParameters parameters)
{
    SPErr err;
    StyleEffectRecord* found = effectOf("SetLiveEffectParams", effect, err);
    if (found == nullptr)
        return err;
    // Null parameters release the ones held and leave none.
    return setParams(Host::instance(), *found, parameters);
}

AIBoolean IsDefaultBlend(AIParserBlendField blend)
{
    SPErr err;
    const StyleBlendRecord* found = blendOf("IsDefaultBlend", blend, err);
    // 0 also for an unknown blend handle.
    return found != nullptr && found->isDefault ? 1 : 0;
}

AIErr SetDefaultBlend(AIParserBlendField blend, AIBoolean full)
{
    SPErr err;
    StyleBlendRecord* found = blendOf("SetDefaultBlend", blend, err);
    if (found == nullptr)
        return err;
    // full also makes the blend visible; without it, visible keeps its value.
    found->isDefault = true;
    if (full != 0)
        found->visible = true;
    return kNoErr;
}

AIBoolean IsDefaultPaintBlend(AIParserPaintField field)
{
    SPErr err;
    const PaintFieldRecord* found = fieldOf("IsDefaultPaintBlend", field, err);
    return found != nullptr && found->blend.isDefault ? 1 : 0;
}

AIErr SetDefaultPaintBlend(AIParserPaintField field)
{
    SPErr err;
    PaintFieldRecord* found = fieldOf("SetDefaultPaintBlend", field, err);
    if (found == nullptr)
        return err;
    // Visibility is left as it is; this setter has no full switch.
    found->blend.isDefault = true;
    return kNoErr;
}

AIErr GetBlendVisible(AIParserBlendField blend, AIBoolean* visible)
{
    return getVisible(blendOf, "GetBlendVisible", blend, visible, ownVisible);
}

AIErr SetBlendVisible(AIArtStyleHandle style, AIParserBlendField blend, AIBoolean visible)
{
    return setVisible(blendOf, "SetBlendVisible", style, blend, visible, ownVisible);
}

AIErr GetPaintBlendVisible(AIParserPaintField field, AIBoolean* visible)
{
    return getVisible(fieldOf, "GetPaintBlendVisible", field, visible, blendVisible);
}

AIErr SetPaintBlendVisible(AIArtStyleHandle style, AIParserPaintField field, AIBoolean visible)
{
    return setVisible(fieldOf, "SetPaintBlendVisible", style, field, visible, blendVisible);
}

} // namespace

// Positional initialisation: the functions must stand in the order in which AIArtStyleParserSuite
// declares its members.
const AIArtStyleParserSuite gArtStyleParserSuite = {NewParser,
                                                    DisposeParser,
                                                    ParseStyle,
                                                    GetParsedStyle,
                                                    IsStyleParseable,
                                                    CountPreEffects,
                                                    CountPostEffects,
                                                    CountPaintFields,
                                                    CountEffectsOfPaintField,
                                                    GetNthPreEffect,
                                                    GetNthPostEffect,
                                                    GetNthPaintField,
                                                    GetNthEffectOfPaintField,
                                                    GetStyleBlendField,
                                                    GetFocusFill,
                                                    GetFocusStroke,
                                                    IsStyleVisible,
                                                    ContainsPaint,
                                                    ContainsEffects,
                                                    ContainsTransparency,
                                                    IsFill,
                                                    IsStroke,
                                                    GetFill,
                                                    SetFill,
                                                    GetStroke,
                                                    SetStroke,
                                                    GetColorPosition,
                                                    SetColorPosition,
                                                    GetEvenOdd,
                                                    SetEvenOdd,
                                                    GetPaintFieldVisible,
                                                    SetPaintFieldVisible,
                                                    GetPaintLiveEffectInfo,
                                                    SetPaintLiveEffectInfo,
                                                    GetEffectVisible,
                                                    SetEffectVisible,
                                                    GetLiveEffectHandle,
                                                    SetLiveEffectHandle,
                                                    GetLiveEffectParams,
                                                    SetLiveEffectParams,
                                                    IsDefaultBlend,
                                                    SetDefaultBlend,
                                                    IsDefaultPaintBlend,
                                                    SetDefaultPaintBlend,
                                                    GetBlendVisible,
                                                    SetBlendVisible,
                                                    GetPaintBlendVisible,
                                                    SetPaintBlendVisible};

} // namespace host
} // namespace orv
