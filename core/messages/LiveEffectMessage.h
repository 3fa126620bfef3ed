// The base of the messages of a live effect the plug-in registered with the host; each of its
// ten subclasses serves one of the types 170 to 260.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class LiveEffectMessage : public Message
{
public:
    // Valid for any live-effect type with a raw record.
    LiveEffectMessage(MessageType type, void* rawMessage);
    ~LiveEffectMessage() override;

protected:
    // Valid only for the one type a subclass serves, with a raw record.
    LiveEffectMessage(MessageType type, void* rawMessage, MessageType served);
};

} // namespace core
} // namespace orv
