/*
 * Wraps a host art style together with the style parser that reads its contents. Each ArtStyle
 * holds a reference-counted shared record keyed by the host style handle, so wrappers of the same
 * host style share one host-side object and one parser. Only the wrapper that first registers the
 * handle creates the parser, and the record disposes it when destroyed. Queries on fills, strokes,
 * effects and blending go through that parser and return PaintField, Effect and BlendField
 * objects. Those objects hold only the style handle and raw parser items, not the shared record.
 * Points in paint data are scaled by the document scale in both directions.
 */
#include "core/paint/ArtStyle.h"

#include "aip/document/Art.h"
#include "aip/document/ArtStyle.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/values/ArtboardPoint.h"
#include "core/bridge/PathStyleConverters.h"
#include "core/paint/PathStyle.h"
#include "core/plugin/SharedRecord.h"

#include <cfloat>
#include <cstring>

namespace orv
{
namespace core
{

using ArtStyleRecord = SharedRecord<__IntArtStyleData, &Globals::artStyleRegistry>;

namespace
{

const AIArtStyleParserSuite* parsers()
{
    // Null until acquireSuites has run and the host supplied the suite. Callers either check it or
    // go through __parser(), which can be non-null only after a parse made with the suite held.
    return __orvplugin_sAIArtStyleParser;
}

void acquireSuites()
{
    // Both suites are requested on each construction from a host style. The parser suite is what
    // parse and every parser query depend on.
    orv::aip::Suite::AcquireIfMissing(kAIArtStyleSuite, kAIArtStyleSuiteVersion,
                                      __orvplugin_sAIArtStyle);
    orv::aip::Suite::AcquireIfMissing(kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion,
                                      __orvplugin_sAIArtStyleParser);
}

// The style parsed by a new parser; null when any step fails or the parser's check says no.
AIStyleParser parse(AIArtStyleHandle style)
{
    AIStyleParser parser = nullptr;
    if (parsers() == nullptr || parsers()->NewParser(&parser) != kNoErr || parser == nullptr)
        return nullptr;
    // A parser whose style cannot be parsed is disposed here, so it never reaches the record. The
    // record then stores null, and every parser query gives its empty answer.
    if (parsers()->ParseStyle(parser, style) != kNoErr || parsers()->IsStyleParseable(parser) == 0)
    {
        parsers()->DisposeParser(parser);
        return nullptr;
    }
    return parser;
}

// The host paint data of a public one: points to the host's coordinates divided by the
// document's scale, numbers as they are.
AIArtStylePaintData hostPaintData(const ArtStyle::PaintData& data)
{
    // Dividing by the scale undoes publicPaintData. With scale 2, a public point (100, 40) is sent
    // as (50, 20).
    const double scale = orv::aip::Art::documentScale();
    const auto hostPoint = [scale](const ArtboardPoint& point)
    {
        return __accessImpl(ArtboardPoint(point.x / scale, point.y / scale))->toAIRealPoint();
    };
    return {hostPoint(data.point1), data.value1, data.value2,
            hostPoint(data.point2), data.value3, data.value4};
}

ArtStyle::PaintData publicPaintData(const AIArtStylePaintData& host)
{
    // Only the two points are multiplied by the document scale; the four values are copied
    // unchanged.
    const double scale = orv::aip::Art::documentScale();
    const auto publicPoint = [scale](const AIRealPoint& point)
    {
        const ArtboardPoint read = __accessCtor(orv::aip::ArtboardPoint(point));
        return ArtboardPoint(read.x * scale, read.y * scale);
    };
    ArtStyle::PaintData data;
    data.point1 = publicPoint(host.point1);
    data.value1 = host.value1;
    data.value2 = host.value2;
    data.point2 = publicPoint(host.point2);
    data.value3 = host.value3;
    data.value4 = host.value4;
    return data;
}

// The host's "not set" record: the largest double everywhere.
AIArtStylePaintData unsetPaintData()
{
    return {{DBL_MAX, DBL_MAX}, DBL_MAX, DBL_MAX, {DBL_MAX, DBL_MAX}, DBL_MAX, DBL_MAX};
}

} // namespace

// ---- the shared record

__IntArtStyleData::__IntArtStyleData()
    : refCount(1), handle(nullptr), impl(nullptr), parser(nullptr)
{
}

// Disposes the parser only while the parser suite is held. The host-side style object is owned by
// the record and deleted with it.
__IntArtStyleData::~__IntArtStyleData()
{
    if (parser != nullptr && parsers() != nullptr)
        parsers()->DisposeParser(parser);
    delete impl;
}

ArtStyle __accessCtor(orv::aip::ArtStyle*& style)
{
    // Goes through the constructor that registers or joins the shared record for the handle of the
    // given style.
    return ArtStyle(style);
}

orv::aip::ArtStyle* __accessImpl(const ArtStyle& style)
{
    return style.__impl();
}

// ---- ArtStyle

ArtStyle::ArtStyle() : __data(new __IntArtStyleData()) {}

// Shares the other's record and raises its count. If the other has no record, a fresh empty record
// is made and nothing is retained.
ArtStyle::ArtStyle(const ArtStyle& other)
    : __data(other.__data != nullptr ? other.__data : new __IntArtStyleData())
{
    if (other.__data != nullptr)
        ArtStyleRecord::retain(__data);
}

// A fresh empty record is made first, so the wrapper owns a valid record even on any early return
// below.
ArtStyle::ArtStyle(orv::aip::ArtStyle*& style) : __data(new __IntArtStyleData())
{
    acquireSuites();
    if (globals() == nullptr || style == nullptr || style->styleHandle() == nullptr)
        return;
    const AIArtStyleHandle key = style->styleHandle();
    // Checked before bindOrJoin, because binding registers the key. Only the wrapper that
    // introduces the handle parses it; later wrappers share the stored parser.
    const bool first = ArtStyleRecord::registered(key) == nullptr;
    ArtStyleRecord::bindOrJoin(__data, style, key);
    // No parser is made when the record ended up without a host-side style.
    if (first && __data->impl != nullptr)
        __data->parser = parse(key);
}

ArtStyle::ArtStyle(AIArtStyleHandle style) : __data(new __IntArtStyleData())
{
    acquireSuites();
    if (globals() == nullptr || style == nullptr)
        return;
    // An existing record for the handle is joined and its parser reused. Otherwise a new host-side
    // style is made, handed to the record and parsed once.
    if (ArtStyleRecord::join(__data, style))
        return;
    orv::aip::ArtStyle* made = new orv::aip::ArtStyle(style);
    ArtStyleRecord::adopt(__data, made, style);
    __data->parser = parse(style);
}

ArtStyle::~ArtStyle()
{
    ArtStyleRecord::drop(__data);
}

ArtStyle& ArtStyle::operator=(const ArtStyle& other)
{
    ArtStyleRecord::assign(__data, other.__data);
    return *this;
}

bool ArtStyle::operator==(const ArtStyle& other) const
{
    // Two wrappers without records are equal, and so are two without host-side styles. Otherwise
    // equality means the same host style handle, not matching names or contents.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->impl == nullptr || other.__data->impl == nullptr)
        return __data->impl == nullptr && other.__data->impl == nullptr;
    return __data->handle == other.__data->handle;
}

bool ArtStyle::operator!=(const ArtStyle& other) const
{
    return !(*this == other);
}

orv::aip::ArtStyle* ArtStyle::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

AIStyleParser ArtStyle::__parser() const
{
    // Gated on impl, so a record without a host-side style never exposes a parser.
    return __impl() != nullptr ? __data->parser : nullptr;
}

AIArtStyleHandle ArtStyle::aiArtStyleHandle() const
{
    return __impl() != nullptr ? __impl()->styleHandle() : nullptr;
}

bool ArtStyle::valid() const
{
    return __impl() != nullptr && __impl()->valid();
}

std::string ArtStyle::name() const
{
    return __impl() != nullptr ? __impl()->name() : std::string();
}

void ArtStyle::setName(const std::string& name)
{
    if (__impl() != nullptr)
        __impl()->setName(name);
}

bool ArtStyle::isAnonymous() const
{
    // Gives true, not false, when the style or the suite is missing or the name lookup fails. Only
    // a successful lookup can report a named style.
    if (__impl() == nullptr || __orvplugin_sAIArtStyle == nullptr)
        return true;
    ai::UnicodeString name;
    AIBoolean anonymous = 1;
    if (__orvplugin_sAIArtStyle->GetArtStyleName(aiArtStyleHandle(), name, &anonymous) != kNoErr)
        return true;
    return anonymous != 0;
}

ArtStyle::StyleType ArtStyle::styleType() const
{
    const int32_t type = __impl() != nullptr ? __impl()->styleType() : 0;
    // A missing style, read as 0, and any value other than StyleType10 or StyleType20 both give
    // NoStyleType.
    return type == StyleType10 || type == StyleType20 ? static_cast<StyleType>(type) : NoStyleType;
}

ArtStyle::Attributes ArtStyle::attributes() const
{
    // Only the low 12 bits of the host attributes are kept; for example, a host value of 0x1003
    // gives 0x003.
    return static_cast<Attributes>(__impl() != nullptr ? __impl()->attributes() & 0xfff : 0);
}

bool ArtStyle::visible() const
{
    // parsers() is not checked separately here, because a non-null __parser() exists only after
    // parse succeeded with the suite held.
    return __parser() != nullptr && parsers()->IsStyleVisible(__parser()) != 0;
}

bool ArtStyle::hasFillOrStroke() const
{
    return __parser() != nullptr && parsers()->ContainsPaint(__parser()) != 0;
}

bool ArtStyle::hasEffects() const
{
    return __parser() != nullptr && parsers()->ContainsEffects(__parser()) != 0;
}

bool ArtStyle::hasTransparency() const
{
    return __parser() != nullptr && parsers()->ContainsTransparency(__parser()) != 0;
}

int ArtStyle::paintFieldCount() const
{
    // -1 rather than 0 marks a missing parser, so callers can tell "no parser" apart from "no
    // fields".
    return __parser() != nullptr ? parsers()->CountPaintFields(__parser()) : -1;
}

std::unique_ptr<ArtStyle::PaintField> ArtStyle::paintFieldAtIndex(int index) const
{
    AIParserPaintField field = nullptr;
    // Index bounds are left to the host, and an error or a null item gives null. The field carries
    // this style's handle so that its setters can name the style to the host.
    if (__parser() == nullptr || parsers()->GetNthPaintField(__parser(), index, &field) != kNoErr ||
        field == nullptr)
        return nullptr;
    return std::unique_ptr<PaintField>(new PaintField(aiArtStyleHandle(), field));
}

std::unique_ptr<ArtStyle::PaintField> ArtStyle::focusFill() const
{
    AIParserPaintField field = nullptr;
    if (__parser() == nullptr || parsers()->GetFocusFill(__parser(), &field) != kNoErr ||
        field == nullptr)
        return nullptr;
    return std::unique_ptr<PaintField>(new PaintField(aiArtStyleHandle(), field));
}

std::unique_ptr<ArtStyle::PaintField> ArtStyle::focusStroke() const
{
    AIParserPaintField field = nullptr;
    if (__parser() == nullptr || parsers()->GetFocusStroke(__parser(), &field) != kNoErr ||
        field == nullptr)
        return nullptr;
    return std::unique_ptr<PaintField>(new PaintField(aiArtStyleHandle(), field));
}

int ArtStyle::preEffectCount() const
{
    // Uses the same -1 convention as paintFieldCount; the same holds for postEffectCount.
    return __parser() != nullptr ? parsers()->CountPreEffects(__parser()) : -1;
}

std::unique_ptr<ArtStyle::Effect> ArtStyle::preEffectAtIndex(int index) const
{
    AIParserLiveEffect effect = nullptr;
    if (__parser() == nullptr || parsers()->GetNthPreEffect(__parser(), index, &effect) != kNoErr ||
        effect == nullptr)
        return nullptr;
    return std::unique_ptr<Effect>(new Effect(aiArtStyleHandle(), effect));
}

int ArtStyle::postEffectCount() const
{
    return __parser() != nullptr ? parsers()->CountPostEffects(__parser()) : -1;
}

std::unique_ptr<ArtStyle::Effect> ArtStyle::postEffectAtIndex(int index) const
{
    AIParserLiveEffect effect = nullptr;
    if (__parser() == nullptr ||
        parsers()->GetNthPostEffect(__parser(), index, &effect) != kNoErr || effect == nullptr)
        return nullptr;
    return std::unique_ptr<Effect>(new Effect(aiArtStyleHandle(), effect));
}

std::unique_ptr<ArtStyle::BlendField> ArtStyle::blendField() const
{
    AIParserBlendField blend = nullptr;
    if (__parser() == nullptr || parsers()->GetStyleBlendField(__parser(), &blend) != kNoErr ||
        blend == nullptr)
        return nullptr;
    // A style-level blend sets the blend item and leaves the paint field null, and BlendField
    // picks its host calls by that choice.
    return std::unique_ptr<BlendField>(new BlendField(aiArtStyleHandle(), blend, nullptr));
}

ArtStyle::Attributes operator|(ArtStyle::Attributes a, ArtStyle::Attributes b)
{
    return static_cast<ArtStyle::Attributes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

ArtStyle::Attributes& operator|=(ArtStyle::Attributes& a, ArtStyle::Attributes b)
{
    a = a | b;
    return a;
}

// ---- PaintData

ArtStyle::PaintData::PaintData()
    : point1(DBL_MAX, DBL_MAX), value1(DBL_MAX), value2(DBL_MAX), point2(DBL_MAX, DBL_MAX),
      value3(DBL_MAX), value4(DBL_MAX)
{
}

ArtStyle::PaintData::PaintData(const PaintData& other) = default;
ArtStyle::PaintData::~PaintData() {}

ArtStyle::PaintData& ArtStyle::PaintData::operator=(const PaintData& other)
{
    point1 = other.point1;
    value1 = other.value1;
    value2 = other.value2;
    point2 = other.point2;
    value3 = other.value3;
    value4 = other.value4;
    return *this;
}

// ---- PaintField

ArtStyle::PaintField::PaintField() : __data(new __IntArtStylePaintFieldData) {}

ArtStyle::PaintField::PaintField(AIArtStyleHandle style, AIParserPaintField field)
    : __data(new __IntArtStylePaintFieldData)
{
    __data->style = style;
    __data->field = field;
}

// Copies hold the same raw style handle and field, so two copies address one host item. Effect and
// BlendField copy in the same way.
ArtStyle::PaintField::PaintField(const PaintField& other)
    : __data(new __IntArtStylePaintFieldData(*other.__data))
{
}

ArtStyle::PaintField::~PaintField()
{
    delete __data;
}

ArtStyle::PaintField& ArtStyle::PaintField::operator=(const PaintField& other)
{
    *__data = *other.__data;
    return *this;
}

bool ArtStyle::PaintField::isEmpty() const
{
    // Only the field decides emptiness. A field with a null style can still be read, but its
    // visibility cannot be set.
    return __data->field == nullptr;
}

bool ArtStyle::PaintField::visible() const
{
    AIBoolean shown = 0;
    return !isEmpty() && parsers() != nullptr &&
           parsers()->GetPaintFieldVisible(__data->field, &shown) == kNoErr && shown != 0;
}

void ArtStyle::PaintField::setVisible(bool visible)
{
    // SetPaintFieldVisible needs the style handle, so a field without one ignores the call.
    if (!isEmpty() && __data->style != nullptr && parsers() != nullptr)
        parsers()->SetPaintFieldVisible(__data->style, __data->field, visible ? 1 : 0);
}

bool ArtStyle::PaintField::isFill() const
{
    return !isEmpty() && parsers() != nullptr && parsers()->IsFill(__data->field) != 0;
}

bool ArtStyle::PaintField::isStroke() const
{
    return !isEmpty() && parsers() != nullptr && parsers()->IsStroke(__data->field) != 0;
}

bool ArtStyle::PaintField::fill(FillStyle& fill, PaintData& data) const
{
    if (isEmpty() || parsers() == nullptr)
        return false;
    AIFillStyle host;
    // Zeroed so that parts the host leaves unwritten read as zero. The paint data, by contrast,
    // starts as the unset marker.
    std::memset(&host, 0, sizeof(host));
    AIArtStylePaintData paint = unsetPaintData();
    if (parsers()->GetFill(__data->field, &host, &paint) != kNoErr)
        return false;
    AIPathStyle style;
    std::memset(&style, 0, sizeof(style));
    // The fill is wrapped in a zeroed path style so the shared path-style converter can be reused,
    // and only its fill part is taken back.
    style.fill = host;
    fill = __intPathStyleToPubPathStyle(style).fill;
    data = publicPaintData(paint);
    return true;
}

void ArtStyle::PaintField::setFill(const FillStyle& fill, const PaintData& data)
{
    if (isEmpty() || parsers() == nullptr)
        return;
    // A default public path style carries the fill through the converter, and only the converted
    // fill is sent with the paint data.
    PathStyle style;
    style.fill = fill;
    const AIPathStyle host = __pubPathStyleToIntPathStyle(style);
    const AIArtStylePaintData paint = hostPaintData(data);
    parsers()->SetFill(__data->field, &host.fill, &paint);
}

bool ArtStyle::PaintField::stroke(StrokeStyle& stroke, PaintData& data) const
{
    if (isEmpty() || parsers() == nullptr)
        return false;
    AIStrokeStyle host;
    std::memset(&host, 0, sizeof(host));
    AIArtStylePaintData paint = unsetPaintData();
    if (parsers()->GetStroke(__data->field, &host, &paint) != kNoErr)
        return false;
    AIPathStyle style;
    std::memset(&style, 0, sizeof(style));
    style.stroke = host;
    // As in fill, only the stroke half of the converted style is used, and the points come back
    // multiplied by the document scale.
    stroke = __intPathStyleToPubPathStyle(style).stroke;
    data = publicPaintData(paint);
    return true;
}

void ArtStyle::PaintField::setStroke(const StrokeStyle& stroke, const PaintData& data)
{
    if (isEmpty() || parsers() == nullptr)
        return;
    PathStyle style;
    style.stroke = stroke;
    const AIPathStyle host = __pubPathStyleToIntPathStyle(style);
    const AIArtStylePaintData paint = hostPaintData(data);
    parsers()->SetStroke(__data->field, &host.stroke, &paint);
}

int ArtStyle::PaintField::colorPosition() const
{
    // -1 when the field is empty or the suite is missing; otherwise the host's position as given.
    return !isEmpty() && parsers() != nullptr ? parsers()->GetColorPosition(__data->field) : -1;
}

void ArtStyle::PaintField::setColorPosition(int position)
{
    if (!isEmpty() && parsers() != nullptr)
        parsers()->SetColorPosition(__data->field, position);
}

bool ArtStyle::PaintField::evenOdd() const
{
    AIBoolean evenOdd = 0;
    return !isEmpty() && parsers() != nullptr &&
           parsers()->GetEvenOdd(__data->field, &evenOdd) == kNoErr && evenOdd != 0;
}

void ArtStyle::PaintField::setEvenOdd(bool evenOdd)
{
    if (!isEmpty() && parsers() != nullptr)
        parsers()->SetEvenOdd(__data->field, evenOdd ? 1 : 0);
}

int ArtStyle::PaintField::effectCount() const
{
    return !isEmpty() && parsers() != nullptr ? parsers()->CountEffectsOfPaintField(__data->field)
                                              : -1;
}

std::unique_ptr<ArtStyle::Effect> ArtStyle::PaintField::effectAtIndex(int index) const
{
    AIParserLiveEffect effect = nullptr;
    // Effects reached through a field also need the style handle, so a field without one gives
    // null even if the host has the effect.
    if (isEmpty() || __data->style == nullptr || parsers() == nullptr ||
        parsers()->GetNthEffectOfPaintField(__data->field, index, &effect) != kNoErr ||
        effect == nullptr)
        return nullptr;
    return std::unique_ptr<Effect>(new Effect(__data->style, effect));
}

bool ArtStyle::PaintField::liveEffectInfo(LiveEffect& effect,
                                          LiveEffect::Parameters& parameters) const
{
    AILiveEffectHandle host = nullptr;
    AILiveEffectParameters dictionary = nullptr;
    // Both the effect handle and its parameters must come back non-null. On any failure the output
    // arguments are left as they were.
    if (isEmpty() || parsers() == nullptr ||
        parsers()->GetPaintLiveEffectInfo(__data->field, &host, &dictionary) != kNoErr ||
        host == nullptr || dictionary == nullptr)
        return false;
    effect = LiveEffect(host);
    parameters = LiveEffect::Parameters(dictionary);
    return true;
}

void ArtStyle::PaintField::setLiveEffectInfo(const LiveEffect& effect,
                                             const LiveEffect::Parameters& parameters)
{
    if (!isEmpty() && parsers() != nullptr)
        parsers()->SetPaintLiveEffectInfo(__data->field, __accessImpl(effect),
                                          __accessImpl(parameters));
}

std::unique_ptr<ArtStyle::BlendField> ArtStyle::PaintField::blend() const
{
    if (isEmpty() || __data->style == nullptr)
        return nullptr;
    // A paint-level blend sets the field and leaves the blend item null; the opposite of the
    // style-level blend.
    return std::unique_ptr<BlendField>(new BlendField(__data->style, nullptr, __data->field));
}

// ---- Effect

ArtStyle::Effect::Effect() : __data(new __IntArtStyleEffectData) {}

ArtStyle::Effect::Effect(AIArtStyleHandle style, AIParserLiveEffect effect)
    : __data(new __IntArtStyleEffectData)
{
    __data->style = style;
    __data->effect = effect;
}

ArtStyle::Effect::Effect(const Effect& other) : __data(new __IntArtStyleEffectData(*other.__data))
{
}

ArtStyle::Effect::~Effect()
{
    delete __data;
}

ArtStyle::Effect& ArtStyle::Effect::operator=(const Effect& other)
{
    *__data = *other.__data;
    return *this;
}

bool ArtStyle::Effect::isEmpty() const
{
    return __data->effect == nullptr;
}

bool ArtStyle::Effect::visible() const
{
    AIBoolean shown = 0;
    return !isEmpty() && parsers() != nullptr &&
           parsers()->GetEffectVisible(__data->effect, &shown) == kNoErr && shown != 0;
}

void ArtStyle::Effect::setVisible(bool visible)
{
    if (!isEmpty() && __data->style != nullptr && parsers() != nullptr)
        parsers()->SetEffectVisible(__data->style, __data->effect, visible ? 1 : 0);
}

std::unique_ptr<LiveEffect> ArtStyle::Effect::liveEffect() const
{
    AILiveEffectHandle host = nullptr;
    if (isEmpty() || parsers() == nullptr ||
        parsers()->GetLiveEffectHandle(__data->effect, &host) != kNoErr || host == nullptr)
        return nullptr;
    return std::unique_ptr<LiveEffect>(new LiveEffect(host));
}

void ArtStyle::Effect::setLiveEffect(const LiveEffect& effect)
{
    // An empty effect or empty parameters are ignored rather than sent to the host.
    if (!isEmpty() && !effect.isEmpty() && parsers() != nullptr)
        parsers()->SetLiveEffectHandle(__data->effect, __accessImpl(effect));
}

std::unique_ptr<LiveEffect::Parameters> ArtStyle::Effect::parameters() const
{
    AILiveEffectParameters dictionary = nullptr;
    if (isEmpty() || parsers() == nullptr ||
        parsers()->GetLiveEffectParams(__data->effect, &dictionary) != kNoErr ||
        dictionary == nullptr)
        return nullptr;
    return std::unique_ptr<LiveEffect::Parameters>(new LiveEffect::Parameters(dictionary));
}

void ArtStyle::Effect::setParameters(const LiveEffect::Parameters& parameters)
{
    if (!isEmpty() && !parameters.isEmpty() && parsers() != nullptr)
        parsers()->SetLiveEffectParams(__data->effect, __accessImpl(parameters));
}

// ---- BlendField

ArtStyle::BlendField::BlendField() : __data(new __IntArtStyleBlendFieldData) {}

ArtStyle::BlendField::BlendField(AIArtStyleHandle style, AIParserBlendField blend,
                                 AIParserPaintField field)
    : __data(new __IntArtStyleBlendFieldData)
{
    __data->style = style;
    __data->blend = blend;
    __data->field = field;
}

ArtStyle::BlendField::BlendField(const BlendField& other)
    : __data(new __IntArtStyleBlendFieldData(*other.__data))
{
}

ArtStyle::BlendField::~BlendField()
{
    delete __data;
}

ArtStyle::BlendField& ArtStyle::BlendField::operator=(const BlendField& other)
{
    *__data = *other.__data;
    return *this;
}

bool ArtStyle::BlendField::isEmpty() const
{
    // Empty only when it has neither a style-level blend nor a paint field.
    return __data->blend == nullptr && __data->field == nullptr;
}

bool ArtStyle::BlendField::isDefault() const
{
    if (isEmpty() || parsers() == nullptr)
        return false;
    // The style-level blend is asked first; the paint field's blend is asked only when the blend
    // item is null.
    return __data->blend != nullptr ? parsers()->IsDefaultBlend(__data->blend) != 0
                                    : parsers()->IsDefaultPaintBlend(__data->field) != 0;
}

void ArtStyle::BlendField::setDefault()
{
    if (isEmpty() || parsers() == nullptr)
        return;
    if (__data->blend != nullptr)
        parsers()->SetDefaultBlend(__data->blend, 1);
    else
        parsers()->SetDefaultPaintBlend(__data->field);
}

bool ArtStyle::BlendField::visible() const
{
    if (isEmpty() || parsers() == nullptr)
        return false;
    AIBoolean shown = 0;
    const AIErr err = __data->blend != nullptr
                          ? parsers()->GetBlendVisible(__data->blend, &shown)
                          : parsers()->GetPaintBlendVisible(__data->field, &shown);
    return err == kNoErr && shown != 0;
}

void ArtStyle::BlendField::setVisible(bool visible)
{
    if (isEmpty() || parsers() == nullptr)
        return;
    if (__data->blend != nullptr)
    {
        // The style-level call needs the style handle; without one, nothing is sent.
        if (__data->style != nullptr)
            parsers()->SetBlendVisible(__data->style, __data->blend, visible ? 1 : 0);
    }
    else
        parsers()->SetPaintBlendVisible(__data->style, __data->field, visible ? 1 : 0);
}

BlendMode ArtStyle::BlendField::mode() const
{
    return static_cast<BlendMode>(0);
}

void ArtStyle::BlendField::setMode(BlendMode) {}

double ArtStyle::BlendField::opacity() const
{
    return 1.0;
}

void ArtStyle::BlendField::setOpacity(double) {}

bool ArtStyle::BlendField::isolated() const
{
    return false;
}

void ArtStyle::BlendField::setIsolated(bool) {}

BlendKnockout ArtStyle::BlendField::knockout() const
{
    return static_cast<BlendKnockout>(0);
}

void ArtStyle::BlendField::setKnockout(BlendKnockout) {}

bool ArtStyle::BlendField::alphaIsShape() const
{
    return false;
}

void ArtStyle::BlendField::setAlphaIsShape(bool) {}

} // namespace core
} // namespace orv
