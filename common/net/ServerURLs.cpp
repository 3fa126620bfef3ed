/*
 * Builds a server URL by Base64-decoding the host constant between the scheme and the path.
 */
#include "common/net/ServerURLs.h"

#include "core/crypto/Crypt.h"

namespace orv
{
namespace common
{

std::string __serverURL(const char* hostConstant, const std::string& path)
{
    return "https://" + orv::core::crypt::base64Decode(hostConstant) + path;
}

} // namespace common
} // namespace orv
