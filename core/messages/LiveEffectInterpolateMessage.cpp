/*
 * Hands the base the interpolate-parameters type it serves; any other type or a null record leaves
 * it invalid.
 */
#include "core/messages/LiveEffectInterpolateMessage.h"

namespace orv
{
namespace core
{

LiveEffectInterpolateMessage::LiveEffectInterpolateMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectInterpolateParamsMessageType)
{
}

LiveEffectInterpolateMessage::~LiveEffectInterpolateMessage() {}

} // namespace core
} // namespace orv
