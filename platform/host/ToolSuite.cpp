// "AI Tool Suite".
#include "platform/host/Driver.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIToolSuite;

// Enters the suite and resolves the handle to a tool record. On a null return, err holds either
// the error from enter or kBadParameterErr for an unknown handle. host is also set for callers; it
// is null when enter failed.
ToolRecord* toolOf(Host*& host, const char* function, AIToolHandle tool, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    ToolRecord* record = host->tools().find(tool);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// A text member of the tool, handed out as the host keeps it.
AIErr getText(const char* function, AIToolHandle tool, const char** text,
              std::string ToolRecord::*member)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, function, tool, err);
    // An unknown handle reports the lookup's error first. Only a valid tool with a null
    // out-pointer gives kBadParameterErr.
    if (record == nullptr || text == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *text = ((*record).*member).c_str();
    return kNoErr;
}

// Copies the caller's text into the member chosen by the member pointer, so the caller's buffer
// need not outlive the call. Any pointer from getText to the old value may no longer be valid
// after this call.
AIErr setText(const char* function, AIToolHandle tool, const char* text,
              std::string ToolRecord::*member)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, function, tool, err);
    if (record == nullptr || text == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    (*record).*member = text;
    return kNoErr;
}

// A resource id written as decimal text; false for anything else.
bool parseIconID(const char* text, int32_t& id)
{
    // Empty text is rejected here because strtol would consume nothing and leave end at the
    // terminator, which would make "" pass as 0.
    if (text == nullptr || *text == '\0')
        return false;
    char* end = nullptr;
    // errno is cleared first so that an ERANGE left by earlier code is not taken for an overflow
    // in this parse.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // Rejects overflow, trailing characters ("12a" leaves end at 'a') and values outside int32
    // where long is wider. strtol still accepts leading whitespace and a sign.
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return false;
    id = static_cast<int32_t>(value);
    return true;
}

// The caller must be a registered plug-in and the icon type must be SVG or PNG before Tools::add
// decides placement. *tool is written only on success and left untouched on every error.
AIErr AddTool(SPPluginRef self, const char* name, const AIAddToolData* data, int32_t options,
              AIToolHandle* tool)
{
    SPErr err;
    Host* host = enter(kSuite, "AddTool", err);
    if (host == nullptr)
        return err;
    if (host->plugins().find(self) == nullptr || name == nullptr || data == nullptr ||
        tool == nullptr)
        return kBadParameterErr;
    if (data->iconType != kAIToolSVGIconType && data->iconType != kAIToolPNGIconType)
        return kBadParameterErr;
    ToolRecord* added = nullptr;
    const AIErr result = host->tools().add(self, name, *data, options, added);
    if (result != kNoErr)
        return result;
    *tool = added->handle();
    return kNoErr;
}

AIErr GetToolName(AIToolHandle tool, const char** name)
{
    return getText("GetToolName", tool, name, &ToolRecord::name);
}

AIErr GetToolOptions(AIToolHandle tool, int32_t* options)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, "GetToolOptions", tool, err);
    if (record == nullptr || options == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *options = record->options;
    return kNoErr;
}

AIErr SetToolOptions(AIToolHandle tool, int32_t options)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, "SetToolOptions", tool, err);
    if (record == nullptr)
        return err;
    record->options = options;
    return kNoErr;
}

AIErr GetToolPlugin(AIToolHandle tool, SPPluginRef* plugin)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, "GetToolPlugin", tool, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

// No selected tool is reported as a null handle with kNoErr, not as an error.
AIErr GetSelectedTool(AIToolHandle* tool)
{
    SPErr err;
    Host* host = enter(kSuite, "GetSelectedTool", err);
    if (host == nullptr)
        return err;
    if (tool == nullptr)
        return kBadParameterErr;
    ToolRecord* selected = host->tools().selected();
    *tool = selected != nullptr ? selected->handle() : nullptr;
    return kNoErr;
}

AIErr SetSelectedTool(AIToolHandle tool)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, "SetSelectedTool", tool, err);
    if (record == nullptr)
        return err;
    // Selection is delegated to the driver, and this function does not itself change the stored
    // selection. What GetSelectedTool reports afterwards depends on the driver.
    host->driver().selectTool(record->handle());
    return kNoErr;
}

AIErr CountTools(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountTools", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->tools().size());
    return kNoErr;
}

AIErr GetNthTool(int32_t n, AIToolHandle* tool)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthTool", err);
    if (host == nullptr)
        return err;
    if (tool == nullptr)
        return kBadParameterErr;
    // Negative n is rejected before the size_t cast, which would otherwise turn -1 into a huge
    // index. A null from at() is likewise reported as kOutOfRangeErr.
    ToolRecord* record = n >= 0 ? host->tools().at(static_cast<size_t>(n)) : nullptr;
    if (record == nullptr)
        return kOutOfRangeErr;
    *tool = record->handle();
    return kNoErr;
}

AIErr GetToolHandleFromNumber(int16_t number, AIToolHandle* tool)
{
    SPErr err;
    Host* host = enter(kSuite, "GetToolHandleFromNumber", err);
    if (host == nullptr)
        return err;
    if (tool == nullptr)
        return kBadParameterErr;
    ToolRecord* record = host->tools().byNumber(number);
    if (record == nullptr)
        return kNotFoundErr;
    *tool = record->handle();
    return kNoErr;
}

AIErr GetToolNumberFromName(const char* name, int16_t* number)
{
    SPErr err;
    Host* host = enter(kSuite, "GetToolNumberFromName", err);
    if (host == nullptr)
        return err;
    if (name == nullptr || number == nullptr)
        return kBadParameterErr;
    // On a miss, *number is still written, set to kNoTool, and kNotFoundErr is returned.
    ToolRecord* record = host->tools().byName(name);
    *number = record != nullptr ? record->number : kNoTool;
    return record != nullptr ? kNoErr : kNotFoundErr;
}

AIErr GetToolNumberFromHandle(AIToolHandle tool, int16_t* number)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, "GetToolNumberFromHandle", tool, err);
    if (record == nullptr || number == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *number = record->number;
    return kNoErr;
}

AIErr GetToolNameFromNumber(int16_t number, const char** name)
{
    SPErr err;
    Host* host = enter(kSuite, "GetToolNameFromNumber", err);
    if (host == nullptr)
        return err;
    if (name == nullptr)
        return kBadParameterErr;
    ToolRecord* record = host->tools().byNumber(number);
    if (record == nullptr)
        return kNotFoundErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetTooltip(AIToolHandle tool, const char** tip)
{
    return getText("GetTooltip", tool, tip, &ToolRecord::tip);
}

AIErr SetTooltip(AIToolHandle tool, const char* tip)
{
    return setText("SetTooltip", tool, tip, &ToolRecord::tip);
}

AIErr GetToolTitle(AIToolHandle tool, const char** title)
{
    return getText("GetToolTitle", tool, title, &ToolRecord::title);
}

AIErr SetToolTitle(AIToolHandle tool, const char* title)
{
    return setText("SetToolTitle", tool, title, &ToolRecord::title);
}

// Both names must parse as decimal ids before either is stored. "201" and "202" store 201 and 202.
// "201" and "dark" store nothing, so the light icon is unchanged too, and the call returns
// kBadParameterErr.
AIErr SetToolIcons(AIToolHandle tool, const char* normalIconName, const char* darkIconName)
{
    SPErr err;
    Host* host;
    ToolRecord* record = toolOf(host, "SetToolIcons", tool, err);
    if (record == nullptr)
        return err;
    int32_t light = 0;
    int32_t dark = 0;
    if (!parseIconID(normalIconName, light) || !parseIconID(darkIconName, dark))
        return kBadParameterErr;
    record->lightIcon = light;
    record->darkIcon = dark;
    return kNoErr;
}

} // namespace

// Aggregate initialisation is positional, so the entries must follow the field order of
// AIToolSuite. A function in the wrong slot would be bound to a different call.
const AIToolSuite gToolSuite = {
    AddTool,
    GetToolName,
    GetToolOptions,
    SetToolOptions,
    GetToolPlugin,
    GetSelectedTool,
    SetSelectedTool,
    CountTools,
    GetNthTool,
    GetToolHandleFromNumber,
    GetToolNumberFromName,
    GetToolNumberFromHandle,
    GetToolNameFromNumber,
    GetTooltip,
    SetTooltip,
    GetToolTitle,
    SetToolTitle,
    SetToolIcons,
};

} // namespace host
} // namespace orv
