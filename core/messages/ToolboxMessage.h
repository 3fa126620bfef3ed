// A message of the host's toolbox: building it, or a tool chosen or cycled in it.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class ToolboxMessage : public Message
{
public:
    ToolboxMessage(MessageType type, void* rawMessage);
    ~ToolboxMessage() override;
};

} // namespace core
} // namespace orv
