// The body of the framework's HTTP POST: the members of a persistent dictionary as an
// "application/x-www-form-urlencoded" form, name=value pairs joined by "&" in the
// dictionary's member order (ascending byte order of the names).
//
// Names and values are percent-encoded: every byte but the unreserved characters (ASCII
// letters and digits, "-", ".", "_" and "~") is written as "%" and two upper-case
// hexadecimal digits, so no name or value can split or add a field. Values by kind: a bool
// as "1" or "0"; a number exactly (integers) or in the fewest digits that read back to
// the same double, without an exponent; a string as its UTF-8 text; an array or object as its
// compact JSON text; a JSON null as nothing ("name=").
#pragma once

#include <string>

namespace orv
{
namespace plat
{

class PersistentDictionary;

std::string __percentEncode(const std::string& text);

// Empty for a null dictionary and for one whose node is missing or not an object.
std::string __internetFormBody(const PersistentDictionary* form);

} // namespace plat
} // namespace orv
