// A message of a clipboard format the plug-in registered with the host.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class ClipboardMessage : public Message
{
public:
    ClipboardMessage(MessageType type, void* rawMessage);
    ~ClipboardMessage() override;
};

} // namespace core
} // namespace orv
