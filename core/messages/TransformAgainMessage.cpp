/*
 * Wraps the host's transform-again request. The message is valid only for
 * TransformAgainGoMessageType with a non-null raw record, and carries no other data.
 */
#include "core/messages/TransformAgainMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntTransformAgainMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

TransformAgainMessage::TransformAgainMessage(MessageType type, void* rawMessage)
    : Message(new __IntTransformAgainMsgData(type, rawMessage))
{
    __data->valid = (type == TransformAgainGoMessageType) && rawMessage != nullptr;
}

TransformAgainMessage::~TransformAgainMessage() {}

} // namespace core
} // namespace orv
