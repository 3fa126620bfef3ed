// "AI Runtime Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

// Answers each runtime call from host->application() after entering the host under this suite's
// name. Calls that return a string give the enter error on failure, while the version getters
// cannot report one and return 0 instead.
const char* const kSuite = kAIRuntimeSuite;

AIErr GetAppName(ai::UnicodeString& name)
{
    SPErr err;
    Host* host = enter(kSuite, "GetAppName", err);
    if (host == nullptr)
        return err;
    setText(name, host->application().name);
    return kNoErr;
}

AIErr GetRegisteredUserName(ai::UnicodeString& name)
{
    SPErr err;
    Host* host = enter(kSuite, "GetRegisteredUserName", err);
    if (host == nullptr)
        return err;
    setText(name, host->application().userName);
    return kNoErr;
}

AIErr GetRegisteredUserOrganization(ai::UnicodeString& organization)
{
    SPErr err;
    Host* host = enter(kSuite, "GetRegisteredUserOrganization", err);
    if (host == nullptr)
        return err;
    setText(organization, host->application().userOrganization);
    return kNoErr;
}

int32_t GetAppMajorVersion()
{
    SPErr err;
    Host* host = enter(kSuite, "GetAppMajorVersion", err);
    // A 0 here means either that enter failed or that the version is 0.
    return host == nullptr ? 0 : host->application().majorVersion;
}

int32_t GetAppMinorVersion()
{
    SPErr err;
    Host* host = enter(kSuite, "GetAppMinorVersion", err);
    return host == nullptr ? 0 : host->application().minorVersion;
}

int32_t GetAppRevisionVersion()
{
    SPErr err;
    Host* host = enter(kSuite, "GetAppRevisionVersion", err);
    return host == nullptr ? 0 : host->application().revisionVersion;
}

int32_t GetAppBuildVersion(AIBoolean* isDebugBuild)
{
    SPErr err;
    Host* host = enter(kSuite, "GetAppBuildVersion", err);
    if (host == nullptr)
        return 0;
    // The debug flag is written only when a pointer is given; a null pointer still returns the
    // build version.
    if (isDebugBuild != nullptr)
        *isDebugBuild = host->application().debugBuild ? 1 : 0;
    return host->application().buildVersion;
}

} // namespace

const AIRuntimeSuite gRuntimeSuite = {
    GetAppName,         GetRegisteredUserName, GetRegisteredUserOrganization,
    GetAppMajorVersion, GetAppMinorVersion,    GetAppRevisionVersion,
    GetAppBuildVersion};

} // namespace host
} // namespace orv
