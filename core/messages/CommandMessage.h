// A command message. No type of the table is a command, so a command message is never
// valid and the dispatcher never makes one; the class completes the family.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class CommandMessage : public Message
{
public:
    CommandMessage(MessageType type, void* rawMessage);
    ~CommandMessage() override;
};

} // namespace core
} // namespace orv
