// An art style of a document: the host's record of the whole appearance of art, its paint
// fields (fills and strokes, each with its own effects and blend), the effects applied before
// and after them, and the blend of the whole. The handle shares one counted record per host
// style (the art-style registry of the globals record); the record keeps the host-side object,
// which answers identity, name, type and attributes, and a parsed copy of the style made when
// the record is first registered, from which the inner parts are read. A style whose parse
// failed still answers identity, name, type, attributes and anonymity; every parsed query then
// gives false, -1 or null.
//
// The parts come as small value classes that name the host style and the part: PaintField,
// Effect and BlendField; a fill or stroke hands over the host's extra paint data as PaintData.
#pragma once

#include "core/dispatch/LiveEffect.h"
#include "core/document/DocumentTypes.h"
#include "core/paint/FillStyle.h"
#include "core/paint/StrokeStyle.h"
#include "core/values/ArtboardPoint.h"
#include "platform/sdk/AIArtStyleParser.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class ArtStyle;
}

namespace core
{

class ArtStyle;

// The shared record: the count of handles, the host style (the registry key), the host-side
// object and the parsed style (null when parsing failed), both given up with the record.
class __IntArtStyleData
{
public:
    __IntArtStyleData();
    virtual ~__IntArtStyleData();
    int32_t refCount;
    AIArtStyleHandle handle;
    orv::aip::ArtStyle* impl;
    AIStyleParser parser;
};

class __IntArtStylePaintFieldData
{
public:
    virtual ~__IntArtStylePaintFieldData() = default;
    AIArtStyleHandle style = nullptr;
    AIParserPaintField field = nullptr;
};

class __IntArtStyleEffectData
{
public:
    virtual ~__IntArtStyleEffectData() = default;
    AIArtStyleHandle style = nullptr;
    AIParserLiveEffect effect = nullptr;
};

// Exactly one of blend and field is set: the style's own blend, or the paint field whose
// blend the record stands for.
class __IntArtStyleBlendFieldData
{
public:
    virtual ~__IntArtStyleBlendFieldData() = default;
    AIArtStyleHandle style = nullptr;
    AIParserBlendField blend = nullptr;
    AIParserPaintField field = nullptr;
};

ArtStyle __accessCtor(orv::aip::ArtStyle*& style);
orv::aip::ArtStyle* __accessImpl(const ArtStyle& style);

class ArtStyle
{
public:
    enum StyleType : int32_t
    {
        NoStyleType = 0,
        StyleType10 = 10,
        StyleType20 = 20
    };

    // The style's attribute flags (the host's, moved to twelve public bits).
    enum Attributes : int32_t
    {
        NoAttributes = 0,
        Attribute0x001 = 0x001,
        Attribute0x002 = 0x002,
        Attribute0x004 = 0x004,
        Attribute0x008 = 0x008,
        Attribute0x010 = 0x010,
        Attribute0x020 = 0x020,
        Attribute0x040 = 0x040,
        Attribute0x080 = 0x080,
        Attribute0x100 = 0x100,
        Attribute0x200 = 0x200,
        Attribute0x400 = 0x400,
        Attribute0x800 = 0x800
    };

    // The extra paint data of a fill or stroke field: a point, two numbers, a point, two
    // numbers. The largest double marks a value the host has not set.
    class PaintData
    {
    public:
        PaintData();
        PaintData(const PaintData& other);
        virtual ~PaintData();
        PaintData& operator=(const PaintData& other);

        ArtboardPoint point1;
        double value1;
        double value2;
        ArtboardPoint point2;
        double value3;
        double value4;
    };

    class BlendField;
    class Effect;

    // A fill or a stroke of a parsed style.
    class PaintField
    {
    public:
        PaintField();
        PaintField(const PaintField& other);
        virtual ~PaintField();
        PaintField& operator=(const PaintField& other);

        bool isEmpty() const;
        bool visible() const;
        void setVisible(bool visible);
        bool isFill() const;
        bool isStroke() const;
        // True on success; the arguments are left alone on a host error.
        bool fill(FillStyle& fill, PaintData& data) const;
        void setFill(const FillStyle& fill, const PaintData& data);
        bool stroke(StrokeStyle& stroke, PaintData& data) const;
        void setStroke(const StrokeStyle& stroke, const PaintData& data);
        int colorPosition() const;
        void setColorPosition(int position);
        bool evenOdd() const;
        void setEvenOdd(bool evenOdd);
        int effectCount() const;
        std::unique_ptr<Effect> effectAtIndex(int index) const;
        // The field's own live effect and its parameters; true only when it has both.
        bool liveEffectInfo(LiveEffect& effect, LiveEffect::Parameters& parameters) const;
        void setLiveEffectInfo(const LiveEffect& effect, const LiveEffect::Parameters& parameters);
        // The blend of this field.
        std::unique_ptr<BlendField> blend() const;

    private:
        friend class ArtStyle;
        PaintField(AIArtStyleHandle style, AIParserPaintField field);

        __IntArtStylePaintFieldData* __data;
    };

    // An effect of a parsed style: before or after the paint, or of a paint field.
    class Effect
    {
    public:
        Effect();
        Effect(const Effect& other);
        virtual ~Effect();
        Effect& operator=(const Effect& other);

        bool isEmpty() const;
        bool visible() const;
        void setVisible(bool visible);
        // Null when no loaded plug-in has the effect.
        std::unique_ptr<LiveEffect> liveEffect() const;
        // An empty effect is ignored.
        void setLiveEffect(const LiveEffect& effect);
        std::unique_ptr<LiveEffect::Parameters> parameters() const;
        // Empty parameters are ignored.
        void setParameters(const LiveEffect::Parameters& parameters);

    private:
        friend class ArtStyle;
        friend class PaintField;
        Effect(AIArtStyleHandle style, AIParserLiveEffect effect);

        __IntArtStyleEffectData* __data;
    };

    // The blend of a whole style or of one paint field. The blend values themselves are not
    // read: mode, opacity, isolation, knockout and alpha-as-shape answer their neutral values
    // and their setters change nothing.
    class BlendField
    {
    public:
        BlendField();
        BlendField(const BlendField& other);
        virtual ~BlendField();
        BlendField& operator=(const BlendField& other);

        bool isEmpty() const;
        bool isDefault() const;
        void setDefault();
        bool visible() const;
        void setVisible(bool visible);
        BlendMode mode() const;
        void setMode(BlendMode mode);
        double opacity() const;
        void setOpacity(double opacity);
        bool isolated() const;
        void setIsolated(bool isolated);
        BlendKnockout knockout() const;
        void setKnockout(BlendKnockout knockout);
        bool alphaIsShape() const;
        void setAlphaIsShape(bool alphaIsShape);

    private:
        friend class ArtStyle;
        friend class PaintField;
        BlendField(AIArtStyleHandle style, AIParserBlendField blend, AIParserPaintField field);

        __IntArtStyleBlendFieldData* __data;
    };

    ArtStyle();
    ArtStyle(const ArtStyle& other);
    // A null handle gives an empty handle.
    explicit ArtStyle(AIArtStyleHandle style);
    virtual ~ArtStyle();

    virtual ArtStyle& operator=(const ArtStyle& other);
    virtual bool operator==(const ArtStyle& other) const;
    virtual bool operator!=(const ArtStyle& other) const;
    virtual AIArtStyleHandle aiArtStyleHandle() const;
    virtual bool valid() const;
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    // True for an empty handle.
    virtual bool isAnonymous() const;
    virtual StyleType styleType() const;
    virtual Attributes attributes() const;
    virtual bool visible() const;
    virtual bool hasFillOrStroke() const;
    virtual bool hasEffects() const;
    virtual bool hasTransparency() const;
    // -1 when empty or not parsed.
    virtual int paintFieldCount() const;
    virtual std::unique_ptr<PaintField> paintFieldAtIndex(int index) const;
    virtual std::unique_ptr<PaintField> focusFill() const;
    virtual std::unique_ptr<PaintField> focusStroke() const;
    virtual int preEffectCount() const;
    virtual std::unique_ptr<Effect> preEffectAtIndex(int index) const;
    virtual int postEffectCount() const;
    virtual std::unique_ptr<Effect> postEffectAtIndex(int index) const;
    virtual std::unique_ptr<BlendField> blendField() const;

private:
    friend ArtStyle __accessCtor(orv::aip::ArtStyle*& style);
    friend orv::aip::ArtStyle* __accessImpl(const ArtStyle& style);

    // Takes the host-side object over (see the registry rules in Gradient).
    explicit ArtStyle(orv::aip::ArtStyle*& style);
    orv::aip::ArtStyle* __impl() const;
    // The parsed style; null when empty or not parsed.
    AIStyleParser __parser() const;

    __IntArtStyleData* __data;
};

ArtStyle::Attributes operator|(ArtStyle::Attributes a, ArtStyle::Attributes b);
ArtStyle::Attributes& operator|=(ArtStyle::Attributes& a, ArtStyle::Attributes b);

} // namespace core
} // namespace orv
