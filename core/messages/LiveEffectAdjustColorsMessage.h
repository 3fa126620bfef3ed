// A live-effect message: the host asks to adjust the colours in the parameters.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectAdjustColorsMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectAdjustColorsMessageType with a raw record.
    LiveEffectAdjustColorsMessage(MessageType type, void* rawMessage);
    ~LiveEffectAdjustColorsMessage() override;
};

} // namespace core
} // namespace orv
