// A tool of a plug-in built on the shell: a framework tool that the shell files under its
// host tool number in the services record's tool table while it lives, so that
// Plugin::currentTool() answers it whenever the host has it selected. The product owns its
// shell tools; the table only points at them.
#pragma once

#include "core/dispatch/Tool.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace common
{

class Tool : public core::Tool
{
public:
    // As the framework's placing constructors; a tool the host refused is filed nowhere.
    Tool(const core::Tool& group, const core::Tool* toolset, const std::string& title,
         const std::string& tip, core::IconResourceType iconType, int16_t lightIconID,
         int16_t darkIconID, Options options);
    Tool(const core::BuiltinTool& group, const core::BuiltinTool* toolset,
         const std::string& title, const std::string& tip, core::IconResourceType iconType,
         int16_t lightIconID, int16_t darkIconID, Options options);
    Tool(int16_t group, int16_t toolset, const std::string& title, const std::string& tip,
         core::IconResourceType iconType, int16_t lightIconID, int16_t darkIconID,
         Options options);
    // Leaves the table.
    ~Tool() override;

    // Leaves the table, then frees the tool object for every handle.
    void destroy() override;

private:
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    void __file();
    void __unfile();

    // The number the tool is filed under; -2 when it is filed nowhere.
    int16_t __number;
};

} // namespace common
} // namespace orv
