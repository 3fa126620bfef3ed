// A message of the host's plug-in adapters ("SP Adapters").
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class AdapterMessage : public Message
{
public:
    AdapterMessage(MessageType type, void* rawMessage);
    ~AdapterMessage() override;
};

} // namespace core
} // namespace orv
