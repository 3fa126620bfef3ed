/*
 * Wraps a message of a registered filter. It is valid only for the get-parameters and go types
 * with a non-null raw record.
 */
#include "core/messages/FilterMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntFilterMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

FilterMessage::FilterMessage(MessageType type, void* rawMessage)
    : Message(new __IntFilterMsgData(type, rawMessage))
{
    __data->valid = (type == FilterGetParametersMessageType || type == FilterGoMessageType) &&
                    rawMessage != nullptr;
}

FilterMessage::~FilterMessage() {}

} // namespace core
} // namespace orv
