/*
 * Passes the received type and record to LiveEffectMessage, together with the convert-color-space
 * type this class stands for. It adds no state or logic of its own.
 */
#include "core/messages/LiveEffectConvertColorSpaceMessage.h"

namespace orv
{
namespace core
{

LiveEffectConvertColorSpaceMessage::LiveEffectConvertColorSpaceMessage(MessageType type,
                                                                       void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectConvertColorSpaceMessageType)
{
}

LiveEffectConvertColorSpaceMessage::~LiveEffectConvertColorSpaceMessage() {}

} // namespace core
} // namespace orv
