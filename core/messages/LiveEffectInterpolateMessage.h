// A live-effect message: the host asks for parameters between two sets.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectInterpolateMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectInterpolateParamsMessageType with a raw record.
    LiveEffectInterpolateMessage(MessageType type, void* rawMessage);
    ~LiveEffectInterpolateMessage() override;
};

} // namespace core
} // namespace orv
