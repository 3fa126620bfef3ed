// The one way the network clients make a server's address from the host-name constants of the
// maker's three servers (common/strings/SharedConstants.h), kept as standard Base64 text and
// decoded just before use.
#pragma once

#include "common/strings/SharedConstants.h"

#include <string>

namespace orv
{
namespace common
{

// "https://" + the decoded host name of the constant + the path (which begins with "/").
std::string __serverURL(const char* hostConstant, const std::string& path);

} // namespace common
} // namespace orv
