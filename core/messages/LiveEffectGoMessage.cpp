/*
 * Hands the base the go-live type it serves; a mismatched type or null raw record leaves it
 * invalid.
 */
#include "core/messages/LiveEffectGoMessage.h"

namespace orv
{
namespace core
{

LiveEffectGoMessage::LiveEffectGoMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectGoLiveMessageType)
{
}

LiveEffectGoMessage::~LiveEffectGoMessage() {}

} // namespace core
} // namespace orv
