/*
 * Keeps the services record's tool table in step with the shell tools. Each constructor files the
 * tool once the framework tool is built. The destructor and destroy() take it out again, using
 * __number to remember where it was filed.
 */
#include "common/shell/Tool.h"

#include "common/shell/ServicesRecord.h"

namespace orv
{
namespace common
{

namespace
{
// -2 marks a tool that is filed nowhere. A host number equal to it is never filed.
const int16_t kNotFiled = -2;
}

Tool::Tool(const core::Tool& group, const core::Tool* toolset, const std::string& title,
           const std::string& tip, core::IconResourceType iconType, int16_t lightIconID,
           int16_t darkIconID, Options options)
    : core::Tool(group, toolset, title, tip, iconType, lightIconID, darkIconID, options),
      __number(kNotFiled)
{
    __file();
}

Tool::Tool(const core::BuiltinTool& group, const core::BuiltinTool* toolset,
           const std::string& title, const std::string& tip, core::IconResourceType iconType,
           int16_t lightIconID, int16_t darkIconID, Options options)
    : core::Tool(group, toolset, title, tip, iconType, lightIconID, darkIconID, options),
      __number(kNotFiled)
{
    __file();
}

Tool::Tool(int16_t group, int16_t toolset, const std::string& title, const std::string& tip,
           core::IconResourceType iconType, int16_t lightIconID, int16_t darkIconID,
           Options options)
    : core::Tool(group, toolset, title, tip, iconType, lightIconID, darkIconID, options),
      __number(kNotFiled)
{
    __file();
}

Tool::~Tool()
{
    __unfile();
}

void Tool::destroy()
{
    // The tool leaves the table before the framework's destroy runs, and __number becomes -2. A
    // destructor call after this finds nothing to remove.
    __unfile();
    core::Tool::destroy();
}

void Tool::__file()
{
    ServicesRecord* services = servicesRecord();
    // With no record, or for a tool the host refused, the tool stays unfiled and __number stays at
    // -2.
    if (services == nullptr || isEmpty())
        return;
    const int16_t number = this->number();
    if (number == kNotFiled)
        return;
    // A later tool with the same number replaces an earlier one in the table.
    services->tools[number] = this;
    __number = number;
}

void Tool::__unfile()
{
    ServicesRecord* services = servicesRecord();
    if (services != nullptr && __number != kNotFiled)
    {
        auto it = services->tools.find(__number);
        // Only its own entry is erased. If tool A, filed under 5, was later replaced there by tool
        // B, removing A leaves 5 pointing at B.
        if (it != services->tools.end() && it->second == this)
            services->tools.erase(it);
    }
    __number = kNotFiled;
}

} // namespace common
} // namespace orv
