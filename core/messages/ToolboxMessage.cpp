/*
 * Wraps a toolbox message. It is valid only when __messageTypeInRange places the type between
 * ToolboxStartMessageType and ToolboxSoftCycleToolMessageType and the raw record is not null.
 */
#include "core/messages/ToolboxMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntToolboxMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

ToolboxMessage::ToolboxMessage(MessageType type, void* rawMessage)
    : Message(new __IntToolboxMsgData(type, rawMessage))
{
    __data->valid =
        (__messageTypeInRange(type, ToolboxStartMessageType, ToolboxSoftCycleToolMessageType)) &&
        rawMessage != nullptr;
}

ToolboxMessage::~ToolboxMessage() {}

} // namespace core
} // namespace orv
