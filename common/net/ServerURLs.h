// The maker's three servers: the host names of the key, usage-metrics and updates servers,
// each kept as standard Base64 text and decoded just before use, and the one way the network
// clients make a server's address from them.
//
// The names lie under the reserved domain "example" until the maker's servers are named, so
// that no other party's server can ever receive what the clients send.
#pragma once

#include <string>

namespace orv
{
namespace common
{

extern const char* const keysServerURL;
extern const char* const metricsServerURL;
extern const char* const updatesServerURL;

// "https://" + the decoded host name of the constant + the path (which begins with "/").
std::string __serverURL(const char* hostConstant, const std::string& path);

} // namespace common
} // namespace orv
