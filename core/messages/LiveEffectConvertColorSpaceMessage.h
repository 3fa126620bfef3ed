// A live-effect message: the host asks for the parameters in another colour space.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectConvertColorSpaceMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectConvertColorSpaceMessageType with a raw record.
    LiveEffectConvertColorSpaceMessage(MessageType type, void* rawMessage);
    ~LiveEffectConvertColorSpaceMessage() override;
};

} // namespace core
} // namespace orv
