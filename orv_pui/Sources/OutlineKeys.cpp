/*
 * Escapes one entry ID for use as a key part: '%' becomes '%25' and '/' becomes '%2F'. IDs
 * containing neither character are returned unchanged.
 */
#include "orv_pui/Sources/OutlineKeys.h"

namespace orv
{
namespace pui
{

std::string __escapeItemKeyPart(const std::string& entryID)
{
    if (entryID.find_first_of("%/") == std::string::npos)
        return entryID;
    std::string part;
    for (char c : entryID)
    {
        if (c == '%')
            part += "%25";
        else if (c == '/')
            part += "%2F";
        else
            part += c;
    }
    return part;
}

} // namespace pui
} // namespace orv
