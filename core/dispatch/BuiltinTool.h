// One of the host's own tools, named as the host names it ("Selection Tool", "Pen Tool" …),
// so that a plug-in's tool can be placed beside it in the toolbox. An empty description (no
// name) places nothing.
#pragma once

#include <string>

namespace orv
{
namespace core
{

class BuiltinTool
{
public:
    BuiltinTool();
    explicit BuiltinTool(const std::string& hostName);
    virtual ~BuiltinTool();

    virtual bool isEmpty() const;
    // The name the host's tool suite knows the tool by.
    virtual std::string hostName() const;

private:
    std::string __hostName;
};

} // namespace core
} // namespace orv
