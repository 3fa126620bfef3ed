/*
 * Wraps a workspace message. It is valid only when __messageTypeInRange places the type between
 * WorkspaceWriteMessageType and WorkspaceDefaultMessageType and the raw record is not null.
 */
#include "core/messages/WorkspaceMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntWorkspaceMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

WorkspaceMessage::WorkspaceMessage(MessageType type, void* rawMessage)
    : Message(new __IntWorkspaceMsgData(type, rawMessage))
{
    __data->valid =
        (__messageTypeInRange(type, WorkspaceWriteMessageType, WorkspaceDefaultMessageType)) &&
        rawMessage != nullptr;
}

WorkspaceMessage::~WorkspaceMessage() {}

} // namespace core
} // namespace orv
