// "AI Color Conversion Suite" 1010, "AI Custom Color Suite" 1008 and "AI Paint Style Suite"
// 1010: the host's colour services (Paint.h) and the stroke alignment of paths.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

// Each accepted request is logged in the host's paint conversions as source space, destination
// space and purpose before converting. A null buffer, or a space with no components, is refused
// before anything is logged.
AIErr ConvertSampleColor(AIColorConversionSpaceValue srcSpace, const AISampleComponent* srcColor,
                         AIColorConversionSpaceValue dstSpace, AISampleComponent* dstColor,
                         const AIColorConvertOptions& options, AIBoolean* inGamut)
{
    SPErr err;
    Host* host = enter(kAIColorConversionSuite, "ConvertSampleColor", err);
    if (host == nullptr)
        return err;
    if (srcColor == nullptr || dstColor == nullptr || Paint::componentCount(srcSpace) == 0 ||
        Paint::componentCount(dstSpace) == 0)
        return kBadParameterErr;
    host->paint().conversions.push_back({srcSpace, dstSpace, options.purpose});
    // gamut starts true and Paint::convert may clear it. It is reported as 1 or 0 only when the
    // caller passed inGamut.
    bool gamut = true;
    Paint::convert(srcSpace, srcColor, dstSpace, dstColor, gamut);
    if (inGamut != nullptr)
        *inGamut = gamut ? 1 : 0;
    return kNoErr;
}

AIErr NewCustomColor(AICustomColor* color, const ai::UnicodeString& name,
                     AICustomColorHandle* customColor)
{
    SPErr err;
    Host* host = enter(kAICustomColorSuite, "NewCustomColor", err);
    if (host == nullptr)
        return err;
    const std::string text = textOf(name);
    // The name must give non-empty text after conversion. kind must lie from 0 to kCustomLabColor
    // inclusive.
    if (color == nullptr || customColor == nullptr || text.empty() || color->kind < 0 ||
        color->kind > kCustomLabColor)
        return kBadParameterErr;
    *customColor = host->paint().newCustomColor(*color, text)->handle();
    return kNoErr;
}

// Shared lookup for the custom-colour getters. It answers null both when enter refuses (err from
// enter) and when the handle is unknown (err becomes kBadParameterErr), so callers just return
// err.
CustomColorRecord* customColorOf(const char* function, AICustomColorHandle handle, SPErr& err)
{
    Host* host = enter(kAICustomColorSuite, function, err);
    if (host == nullptr)
        return nullptr;
    CustomColorRecord* record = host->paint().findCustomColor(handle);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr GetCustomColor(AICustomColorHandle customColor, AICustomColor* color)
{
    SPErr err;
    CustomColorRecord* record = customColorOf("GetCustomColor", customColor, err);
    if (record == nullptr)
        return err;
    if (color == nullptr)
        return kBadParameterErr;
    *color = record->definition;
    return kNoErr;
}

AIErr GetCustomColorName(AICustomColorHandle customColor, ai::UnicodeString& name)
{
    SPErr err;
    CustomColorRecord* record = customColorOf("GetCustomColorName", customColor, err);
    if (record == nullptr)
        return err;
    setText(name, record->name);
    return kNoErr;
}

AIErr GetStrokeAlignment(AIArtHandle art, AIStrokeAlignmentType* alignment)
{
    SPErr err;
    ArtRecord* record = artOf(kAIPaintStyleSuite, "GetStrokeAlignment", art, err);
    if (record == nullptr)
        return err;
    // Stroke alignment applies only to path art. A known art of another type is refused.
    if (alignment == nullptr || record->type != kAIArtTypePath)
        return kBadParameterErr;
    *alignment = record->strokeAlignment;
    return kNoErr;
}

AIErr SetStrokeAlignment(AIArtHandle art, AIStrokeAlignmentType alignment)
{
    SPErr err;
    ArtRecord* record = artOf(kAIPaintStyleSuite, "SetStrokeAlignment", art, err);
    if (record == nullptr)
        return err;
    // Only values from kAIStrokeAlignmentCenter to kAIStrokeAlignmentOutside inclusive are stored.
    if (record->type != kAIArtTypePath || alignment < kAIStrokeAlignmentCenter ||
        alignment > kAIStrokeAlignmentOutside)
        return kBadParameterErr;
    record->strokeAlignment = alignment;
    return kNoErr;
}

// Answers a boolean, not an error code. It is 0 when there is no host, the colour is null, or the
// picker gives back nothing, and the caller's colour is overwritten only on acceptance.
AIBoolean DisplayColorPicker(AIColor* color)
{
    SPErr err;
    Host* host = enter(kAIPaintStyleSuite, "DisplayColorPicker", err);
    if (host == nullptr || color == nullptr)
        return 0;
    std::optional<AIColor> accepted = host->paint().showColorPicker(*color);
    if (!accepted)
        return 0;
    *color = *accepted;
    return 1;
}

} // namespace

// These tables are positional; each nullptr is a slot this host leaves empty.
const AIColorConversionSuite gColorConversionSuite = {nullptr, nullptr, nullptr,
                                                      ConvertSampleColor};
const AICustomColorSuite gCustomColorSuite = {nullptr,        NewCustomColor, nullptr,
                                              GetCustomColor, nullptr,        GetCustomColorName};
const AIPaintStyleSuite gPaintStyleSuite = {
    GetStrokeAlignment, SetStrokeAlignment, {}, DisplayColorPicker};

} // namespace host
} // namespace orv
