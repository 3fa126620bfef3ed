// "AIATE Paint Suite" 1003: dash records become engine arrays of reals.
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
    table.CreateArrayReal = CreateArrayReal;
    return table;
}

} // namespace

const AIATEPaintSuite gATEPaintSuite = makeTable();

} // namespace host
} // namespace orv
