// A message about the host's layer lists: one was pushed, popped or deleted.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class LayerListMessage : public Message
{
public:
    LayerListMessage(MessageType type, void* rawMessage);
    ~LayerListMessage() override;
};

} // namespace core
} // namespace orv
