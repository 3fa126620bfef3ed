/*
 * Wraps a message of a registered clipboard format. It is valid when its type falls between the
 * clipboard go and dispose types and a raw record is given.
 */
#include "core/messages/ClipboardMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntClipboardMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

ClipboardMessage::ClipboardMessage(MessageType type, void* rawMessage)
    : Message(new __IntClipboardMsgData(type, rawMessage))
{
    __data->valid =
        (__messageTypeInRange(type, ClipboardGoMessageType, ClipboardDisposeMessageType)) &&
        rawMessage != nullptr;
}

ClipboardMessage::~ClipboardMessage() {}

} // namespace core
} // namespace orv
