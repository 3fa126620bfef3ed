// "AI User Interface Theme Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// The suite name passed to `enter` for logging and for failures injected by a test.
const char* const kSuite = kAIUserInterfaceThemeSuite;

AIErr GetUIThemeColor(AIUIThemeSelector window, int32_t colorSelector, AIUIThemeColor* color)
{
    SPErr err;
    Host* host = enter(kSuite, "GetUIThemeColor", err);
    if (host == nullptr)
        return err;
    // An injected failure or a missing host takes precedence over a null out-parameter.
    if (color == nullptr)
        return kBadParameterErr;
    AIUIThemeColor found;
    // An unknown window and selector pair returns `kOutOfRangeErr` and leaves `*color` untouched.
    if (!host->application().themeColor(window, colorSelector, found))
        return kOutOfRangeErr;
    *color = found;
    return kNoErr;
}

AIBoolean IsUIThemeDark()
{
    SPErr err;
    Host* host = enter(kSuite, "IsUIThemeDark", err);
    // A boolean cannot carry `enter`'s error, so a missing host or an injected failure reads as a
    // light theme (0).
    return host != nullptr && host->application().darkTheme ? 1 : 0;
}

} // namespace

const AIUserInterfaceThemeSuite gThemeSuite = {GetUIThemeColor, IsUIThemeDark};

} // namespace host
} // namespace orv
