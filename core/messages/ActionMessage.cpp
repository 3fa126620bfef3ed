/*
 * Wraps a host action-manager message. It is valid only for the do-action type with a non-null raw
 * record.
 */
#include "core/messages/ActionMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntActionMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

ActionMessage::ActionMessage(MessageType type, void* rawMessage)
    : Message(new __IntActionMsgData(type, rawMessage))
{
    // Any other type, or a null record, leaves the message invalid.
    __data->valid = (type == ActionManagerDoActionMessageType) && rawMessage != nullptr;
}

ActionMessage::~ActionMessage() {}

} // namespace core
} // namespace orv
