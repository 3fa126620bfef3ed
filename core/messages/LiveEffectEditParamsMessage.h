// A live-effect message: the host asks for the effect's parameters to be edited.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectEditParamsMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectEditParamsMessageType with a raw record.
    LiveEffectEditParamsMessage(MessageType type, void* rawMessage);
    ~LiveEffectEditParamsMessage() override;
};

} // namespace core
} // namespace orv
