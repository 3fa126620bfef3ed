// A live-effect message: the host asks whether parameters suit a version.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectIsCompatibleMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectIsCompatibleMessageType with a raw record.
    LiveEffectIsCompatibleMessage(MessageType type, void* rawMessage);
    ~LiveEffectIsCompatibleMessage() override;
};

} // namespace core
} // namespace orv
