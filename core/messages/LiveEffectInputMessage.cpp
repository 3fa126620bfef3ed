/*
 * Hands the base the input-type value it serves; another type or a null record leaves it invalid.
 */
#include "core/messages/LiveEffectInputMessage.h"

namespace orv
{
namespace core
{

LiveEffectInputMessage::LiveEffectInputMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectInputTypeMessageType)
{
}

LiveEffectInputMessage::~LiveEffectInputMessage() {}

} // namespace core
} // namespace orv
