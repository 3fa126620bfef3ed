/*
 * Hands the base its one served type; another type or a null raw record makes an invalid message.
 */
#include "core/messages/LiveEffectGetSVGFilterMessage.h"

namespace orv
{
namespace core
{

LiveEffectGetSVGFilterMessage::LiveEffectGetSVGFilterMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectGetSVGFilterMessageType)
{
}

LiveEffectGetSVGFilterMessage::~LiveEffectGetSVGFilterMessage() {}

} // namespace core
} // namespace orv
