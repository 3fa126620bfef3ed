/*
 * Wraps a message of the host's plug-in adapters. It is valid when its type falls between the
 * adapter start-up and send-message types and a raw record is given.
 */
#include "core/messages/AdapterMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntAdapterMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

AdapterMessage::AdapterMessage(MessageType type, void* rawMessage)
    : Message(new __IntAdapterMsgData(type, rawMessage))
{
    __data->valid =
        (__messageTypeInRange(type, AdaptersStartUpMessageType, AdaptersSendMessageMessageType)) &&
        rawMessage != nullptr;
}

AdapterMessage::~AdapterMessage() {}

} // namespace core
} // namespace orv
