// A live-effect message: the host asks which kinds of art the effect takes.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectInputMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectInputTypeMessageType with a raw record.
    LiveEffectInputMessage(MessageType type, void* rawMessage);
    ~LiveEffectInputMessage() override;
};

} // namespace core
} // namespace orv
