/*
 * Only names the adjust-colors type to the shared LiveEffectMessage base; this class adds no state
 * or logic of its own.
 */
#include "core/messages/LiveEffectAdjustColorsMessage.h"

namespace orv
{
namespace core
{

LiveEffectAdjustColorsMessage::LiveEffectAdjustColorsMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectAdjustColorsMessageType)
{
}

LiveEffectAdjustColorsMessage::~LiveEffectAdjustColorsMessage() {}

} // namespace core
} // namespace orv
