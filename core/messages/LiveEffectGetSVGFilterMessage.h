// A live-effect message: the host asks for the effect's SVG filter.
#pragma once

#include "core/messages/LiveEffectMessage.h"

namespace orv
{
namespace core
{

class LiveEffectGetSVGFilterMessage : public LiveEffectMessage
{
public:
    // Valid for LiveEffectGetSVGFilterMessageType with a raw record.
    LiveEffectGetSVGFilterMessage(MessageType type, void* rawMessage);
    ~LiveEffectGetSVGFilterMessage() override;
};

} // namespace core
} // namespace orv
