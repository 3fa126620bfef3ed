#include "HostTestSupport.h"

#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AINotifier.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace orv
{
namespace host
{
namespace test
{

std::vector<Received> gReceived;

namespace
{

// A folder made for this process alone: a process that crashed leaves its folder behind, and
// a later one given the same process number must not find it taken.
std::filesystem::path madeFolder()
{
    std::string pattern =
        (std::filesystem::path(::testing::TempDir()) / "orv-bundles-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "no folder for bundle copies");
    return pattern;
}

// This process's folder of copies; removed as the process ends (a loaded module's mapping
// outlives its file).
struct Copies
{
    const std::filesystem::path folder = madeFolder();
    std::atomic<int> made{0};
    ~Copies()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

std::string privateCopyOf(const std::string& bundle)
{
    static Copies copies;
    const std::filesystem::path source(bundle);
    const std::filesystem::path copy =
        copies.folder / std::to_string(++copies.made) / source.filename();
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
    return copy.string();
}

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
