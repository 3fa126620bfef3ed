/*
 * Hands the base the is-compatible type it serves, so 250 or a null raw record gives an invalid
 * message.
 */
#include "core/messages/LiveEffectIsCompatibleMessage.h"

namespace orv
{
namespace core
{

LiveEffectIsCompatibleMessage::LiveEffectIsCompatibleMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectIsCompatibleMessageType)
{
}

LiveEffectIsCompatibleMessage::~LiveEffectIsCompatibleMessage() {}

} // namespace core
} // namespace orv
