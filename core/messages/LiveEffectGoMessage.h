// A live-effect message: the host asks the effect to run on art.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectGoMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectGoLiveMessageType with a raw record.
    LiveEffectGoMessage(MessageType type, void* rawMessage);
    ~LiveEffectGoMessage() override;
};

} // namespace core
} // namespace orv
