#include "common/net/ServerURLs.h"

#include "core/crypto/Crypt.h"

namespace orv
{
namespace common
{

// keys.orvane.example, metrics.orvane.example, updates.orvane.example
const char* const keysServerURL = "a2V5cy5vcnZhbmUuZXhhbXBsZQ==";
const char* const metricsServerURL = "bWV0cmljcy5vcnZhbmUuZXhhbXBsZQ==";
const char* const updatesServerURL = "dXBkYXRlcy5vcnZhbmUuZXhhbXBsZQ==";

std::string __serverURL(const char* hostConstant, const std::string& path)
{
    return "https://" + orv::core::crypt::base64Decode(hostConstant) + path;
}

} // namespace common
} // namespace orv
