/*
 * Hands the base the scale-parameters type it serves; another type or a null raw record leaves it
 * invalid.
 */
#include "core/messages/LiveEffectScaleParamsMessage.h"

namespace orv
{
namespace core
{

LiveEffectScaleParamsMessage::LiveEffectScaleParamsMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectScaleParamsMessageType)
{
}

LiveEffectScaleParamsMessage::~LiveEffectScaleParamsMessage() {}

} // namespace core
} // namespace orv
