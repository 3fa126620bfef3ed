// A message about an object set of the host.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class ObjectSetMessage : public Message
{
public:
    ObjectSetMessage(MessageType type, void* rawMessage);
    ~ObjectSetMessage() override;
};

} // namespace core
} // namespace orv
