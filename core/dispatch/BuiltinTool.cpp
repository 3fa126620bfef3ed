/*
 * Holds one host tool name by value; a tool built without a name, or with an empty one, reports
 * itself empty.
 */
#include "core/dispatch/BuiltinTool.h"

namespace orv
{
namespace core
{

BuiltinTool::BuiltinTool() {}

BuiltinTool::BuiltinTool(const std::string& hostName) : __hostName(hostName) {}

BuiltinTool::~BuiltinTool() {}

bool BuiltinTool::isEmpty() const
{
    return __hostName.empty();
}

std::string BuiltinTool::hostName() const
{
    return __hostName;
}

} // namespace core
} // namespace orv
