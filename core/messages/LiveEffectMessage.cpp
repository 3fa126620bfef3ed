/*
 * Builds the shared live-effect record and sets its valid flag, either for the whole live-effect
 * band or for one served type.
 */
#include "core/messages/LiveEffectMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

LiveEffectMessage::LiveEffectMessage(MessageType type, void* rawMessage)
    : Message(new __IntLiveEffectMsgData(type, rawMessage))
{
    // The range check also demands a multiple of ten: 175 lies between 170 and 260 yet fails.
    __data->valid = __messageTypeInRange(type, LiveEffectEditParamsMessageType,
                                         LiveEffectIsCompatibleMessageType) &&
                    rawMessage != nullptr;
}

LiveEffectMessage::LiveEffectMessage(MessageType type, void* rawMessage, MessageType served)
    : Message(new __IntLiveEffectMsgData(type, rawMessage))
{
    __data->valid = type == served && rawMessage != nullptr;
}

LiveEffectMessage::~LiveEffectMessage() {}

} // namespace core
} // namespace orv
