/*
 * Hands the base its one served type, so any other type or a null raw record leaves the message
 * invalid.
 */
#include "core/messages/LiveEffectEditParamsMessage.h"

namespace orv
{
namespace core
{

LiveEffectEditParamsMessage::LiveEffectEditParamsMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectEditParamsMessageType)
{
}

LiveEffectEditParamsMessage::~LiveEffectEditParamsMessage() {}

} // namespace core
} // namespace orv
