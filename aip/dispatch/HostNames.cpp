/*
 * Converts a UTF-8 registration name into the host's platform encoding and returns it as a mutable
 * NUL-terminated buffer.
 */
#include "aip/dispatch/HostNames.h"

#include "platform/sdk/AIUnicodeString.h"

namespace orv
{
namespace aip
{

std::vector<char> hostRegistrationName(const std::string& name)
{
    const ai::UnicodeString text(name.c_str(), kAIUTF8CharacterEncoding);
    const std::string platform = text.getInStdString(kAIPlatformCharacterEncoding);
    std::vector<char> copy(platform.begin(), platform.end());
    // The vector holds only the string's bytes, so the terminator is appended.
    copy.push_back('\0');
    return copy;
}

} // namespace aip
} // namespace orv
