/*
 * Hands the base the handle-merge type it serves; another type or a null record leaves it invalid.
 */
#include "core/messages/LiveEffectMergeMessage.h"

namespace orv
{
namespace core
{

LiveEffectMergeMessage::LiveEffectMergeMessage(MessageType type, void* rawMessage)
    : LiveEffectMessage(type, rawMessage, LiveEffectHandleMergeMessageType)
{
}

LiveEffectMergeMessage::~LiveEffectMergeMessage() {}

} // namespace core
} // namespace orv
