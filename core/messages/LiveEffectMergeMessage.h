// A live-effect message: the host asks to merge the effect into another.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectMergeMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectHandleMergeMessageType with a raw record.
    LiveEffectMergeMessage(MessageType type, void* rawMessage);
    ~LiveEffectMergeMessage() override;
};

} // namespace core
} // namespace orv
