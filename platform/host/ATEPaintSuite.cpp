// "AIATE Paint Suite" 1003: engine paints and colour records, and dash records become engine
// arrays of reals.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/TextModel.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// A paint holds the bytes of the colour record it was made of; one of another size, or of a
// colour kind the application does not know, is refused.
AIErr GetAIColor(ATE::ApplicationPaintRef paint, AIColor* color)
{
    SPErr err;
    Host* host = enter(kAIATEPaintSuite, "GetAIColor", err);
    if (host == nullptr)
        return err;
    TextPaintObject* found =
        host->text().find<TextPaintObject>(paint, TextKind::ApplicationPaint);
    if (found == nullptr || color == nullptr || found->color.size() != sizeof(AIColor))
        return kBadParameterErr;
    AIColor read;
    std::copy(found->color.begin(), found->color.end(), reinterpret_cast<uint8_t*>(&read));
    if (read.kind < kGrayColor || read.kind > kNoneColor)
        return kBadParameterErr;
    *color = read;
    return kNoErr;
}

AIErr GetApplicationPaint(const AIColor* color, ATE::ApplicationPaintRef* paint)
{
    SPErr err;
    Host* host = enter(kAIATEPaintSuite, "GetApplicationPaint", err);
    if (host == nullptr)
        return err;
    if (color == nullptr || paint == nullptr || color->kind < kGrayColor ||
        color->kind > kNoneColor)
        return kBadParameterErr;
    const auto* bytes = reinterpret_cast<const uint8_t*>(color);
    TextObject* made = host->text().make<TextPaintObject>(PaintBytes(bytes, bytes + sizeof(AIColor)));
    *paint = reinterpret_cast<ATE::ApplicationPaintRef>(host->text().handOut(made));
    return kNoErr;
}

// A count outside 0 to 6 is refused.
AIErr CreateArrayReal(const AIATEDashRecord* dash, ATE::ArrayRealRef* array)
{
    SPErr err;
    Host* host = enter(kAIATEPaintSuite, "CreateArrayReal", err);
    if (host == nullptr)
        return err;
    if (dash == nullptr || array == nullptr || dash->count < 0 || dash->count > 6)
        return kBadParameterErr;
    std::vector<double> values(dash->components, dash->components + dash->count);
    TextObject* made = host->text().make<TextValueArrayObject<double>>(TextKind::ArrayReal, values);
    *array = reinterpret_cast<ATE::ArrayRealRef>(host->text().handOut(made));
    return kNoErr;
}

AIATEPaintSuite makeTable()
{
    AIATEPaintSuite table = {};
    table.GetAIColor = GetAIColor;
    table.GetApplicationPaint = GetApplicationPaint;
    table.CreateArrayReal = CreateArrayReal;
    return table;
}

} // namespace

const AIATEPaintSuite gATEPaintSuite = makeTable();

} // namespace host
} // namespace orv
