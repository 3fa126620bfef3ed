// A live-effect message: the host asks for the parameters scaled.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectScaleParamsMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectScaleParamsMessageType with a raw record.
    LiveEffectScaleParamsMessage(MessageType type, void* rawMessage);
    ~LiveEffectScaleParamsMessage() override;
};

} // namespace core
} // namespace orv
