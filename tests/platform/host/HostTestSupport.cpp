#include "HostTestSupport.h"

#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AINotifier.h"

#include <cstring>

namespace orv
{
namespace host
{
namespace test
{

std::vector<Received> gReceived;

SPErr recordingEntry(const char* caller, const char* selector, void* message)
{
    Received received{caller, selector, nullptr, std::string(), nullptr, 0};
    const bool hasHandle =
        std::strcmp(caller, kAINotifierCaller) == 0 || std::strcmp(caller, "AI Timer") == 0 ||
        std::strcmp(caller, kAIAnnotationCaller) == 0 || std::strcmp(caller, "AI Menu") == 0;
    if (message != nullptr && hasHandle)
    {
        std::memcpy(&received.handle, static_cast<char*>(message) + 32, sizeof(void*));
        if (std::strcmp(caller, kAINotifierCaller) == 0)
        {
            received.text = static_cast<AINotifierMessage*>(message)->type;
            received.data = static_cast<AINotifierMessage*>(message)->notifyData;
        }
        if (std::strcmp(caller, kAIAnnotationCaller) == 0)
            received.count = static_cast<AIAnnotatorMessage*>(message)->invalidationRectCount;
    }
    gReceived.push_back(received);
    return kSPNoError;
}

} // namespace test
} // namespace host
} // namespace orv
