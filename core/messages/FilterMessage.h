// A message of a filter the plug-in registered with the host.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class FilterMessage : public Message
{
public:
    FilterMessage(MessageType type, void* rawMessage);
    ~FilterMessage() override;
};

} // namespace core
} // namespace orv
