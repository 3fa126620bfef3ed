// "AI URL Suite": opened addresses are recorded, nothing is opened.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIURLSuite;

AIBoolean OpenURL(const char* url)
{
    SPErr err;
    Host* host = enter(kSuite, "OpenURL", err);
    if (host == nullptr || url == nullptr || !host->application().browserAvailable)
        return 0;
    host->application().openedURLs.push_back(url);
    return 1;
}

AIBoolean IsBrowserAvailable()
{
    SPErr err;
    Host* host = enter(kSuite, "IsBrowserAvailable", err);
    return host != nullptr && host->application().browserAvailable ? 1 : 0;
}

} // namespace

const AIURLSuite gURLSuite = {OpenURL, IsBrowserAvailable};

} // namespace host
} // namespace orv
