// "AI Grid Suite" (registered at 1005 and 1006).
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Implements the grid suite over the host's model: the grid settings are copied whole to and from
// the application's single gridSettings record, and each view's visibility and snap flags are read
// from that view's record. Every function first calls enter and passes on the error it leaves in
// err when no host comes back, and only then checks its pointers. The two view queries share
// viewFlag and differ only in the ViewRecord member they read.
const char* const kSuite = kAIGridSuite;

AIErr GetGridSettings(AIGridSettings* settings)
{
    SPErr err;
    Host* host = enter(kSuite, "GetGridSettings", err);
    if (host == nullptr)
        return err;
    if (settings == nullptr)
        return kBadParameterErr;
    *settings = host->application().gridSettings;
    return kNoErr;
}

AIErr SetGridSettings(const AIGridSettings* settings)
{
    SPErr err;
    Host* host = enter(kSuite, "SetGridSettings", err);
    if (host == nullptr)
        return err;
    // The negated comparison also refuses a NaN spacing. For example, spacing 0 or ticks 0 is
    // refused, and so is style 2; on refusal the stored settings stay as they were.
    if (settings == nullptr || !(settings->spacing.spacing > 0) || settings->spacing.ticks < 1 ||
        settings->style < 0 || settings->style > 1)
        return kBadParameterErr;
    host->application().gridSettings = *settings;
    return kNoErr;
}

// Reads any bool member of the view's record through the member pointer and gives it out as 1 or
// 0.
AIErr viewFlag(const char* function, AIDocumentViewHandle view, bool ViewRecord::*flag,
               AIBoolean* value)
{
    SPErr err;
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return err;
    // A handle that names no view comes back null here and gets the same error as a null output.
    ViewRecord* record = host->documents().findView(view);
    if (record == nullptr || value == nullptr)
        return kBadParameterErr;
    *value = record->*flag ? 1 : 0;
    return kNoErr;
}

AIErr IsGridVisible(AIDocumentViewHandle view, AIBoolean* visible)
{
    return viewFlag("IsGridVisible", view, &ViewRecord::gridShown, visible);
}

AIErr IsSnapOn(AIDocumentViewHandle view, AIBoolean* snap)
{
    return viewFlag("IsSnapOn", view, &ViewRecord::gridSnaps, snap);
}

} // namespace

const AIGridSuite gGridSuite = {GetGridSettings, SetGridSettings, IsGridVisible, IsSnapOn};

} // namespace host
} // namespace orv
