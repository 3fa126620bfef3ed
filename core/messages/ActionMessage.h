// An action-manager message: the host asks the plug-in to play one of its actions.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class ActionMessage : public Message
{
public:
    ActionMessage(MessageType type, void* rawMessage);
    ~ActionMessage() override;
};

} // namespace core
} // namespace orv
