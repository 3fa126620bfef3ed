// A message of the host's workspaces: write, restore or reset the plug-in's part.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class WorkspaceMessage : public Message
{
public:
    WorkspaceMessage(MessageType type, void* rawMessage);
    ~WorkspaceMessage() override;
};

} // namespace core
} // namespace orv
