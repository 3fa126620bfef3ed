/*
 * Wraps a properties message. It is valid only for the acquire or release type with a non-null raw
 * record, so a null record leaves even those two types invalid.
 */
#include "core/messages/PropertiesMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntPropsMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

PropertiesMessage::PropertiesMessage(MessageType type, void* rawMessage)
    : Message(new __IntPropsMsgData(type, rawMessage))
{
    __data->valid =
        (type == PropertiesAcquireMessageType || type == PropertiesReleaseMessageType) &&
        rawMessage != nullptr;
}

PropertiesMessage::~PropertiesMessage() {}

} // namespace core
} // namespace orv
