// Registration names of notifiers, timers and annotators go to the host as plain C strings
// in the host's platform encoding.
#pragma once

#include <string>
#include <vector>

namespace orv
{
namespace aip
{

// The UTF-8 name converted through the host's Unicode string to the platform encoding, as
// a mutable NUL-terminated copy for the host's add calls.
std::vector<char> hostRegistrationName(const std::string& name);

} // namespace aip
} // namespace orv
