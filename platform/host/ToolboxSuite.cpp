// "AI Toolbox Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIToolboxSuite;

// Checks the index against the application's toolbox visibility list. Negative indices fail first,
// so the size_t cast never wraps.
bool exists(Host* host, int32_t toolbox)
{
    return toolbox >= 0 && static_cast<size_t>(toolbox) < host->application().toolboxes.size();
}

AIErr IsToolboxVisible(int32_t toolbox, AIBoolean* visible)
{
    SPErr err;
    Host* host = enter(kSuite, "IsToolboxVisible", err);
    if (host == nullptr)
        return err;
    // The index is checked before the output pointer, so a bad index with a null pointer reports
    // kOutOfRangeErr.
    if (!exists(host, toolbox))
        return kOutOfRangeErr;
    if (visible == nullptr)
        return kBadParameterErr;
    *visible = host->application().toolboxes[static_cast<size_t>(toolbox)] ? 1 : 0;
    return kNoErr;
}

AIErr SetToolboxVisible(int32_t toolbox, AIBoolean visible)
{
    SPErr err;
    Host* host = enter(kSuite, "SetToolboxVisible", err);
    if (host == nullptr)
        return err;
    if (!exists(host, toolbox))
        return kOutOfRangeErr;
    // Any nonzero AIBoolean counts as visible and is stored as true.
    host->application().toolboxes[static_cast<size_t>(toolbox)] = visible != 0;
    return kNoErr;
}

AIErr CountToolboxes(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountToolboxes", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->application().toolboxes.size());
    return kNoErr;
}

} // namespace

const AIToolboxSuite gToolboxSuite = {IsToolboxVisible, SetToolboxVisible, CountToolboxes};

} // namespace host
} // namespace orv
