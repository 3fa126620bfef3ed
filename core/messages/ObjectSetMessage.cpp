/*
 * Wraps a host object-set message with no data beyond the type and raw record. The constructor
 * marks it valid only for a type that __messageTypeInRange places between
 * ObjectSetDisposeContentsMessageType and ObjectSetInitializationDoneMessageType, and only when
 * the raw record is not null.
 */
#include "core/messages/ObjectSetMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntObjectSetMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

ObjectSetMessage::ObjectSetMessage(MessageType type, void* rawMessage)
    : Message(new __IntObjectSetMsgData(type, rawMessage))
{
    __data->valid = (__messageTypeInRange(type, ObjectSetDisposeContentsMessageType,
                                          ObjectSetInitializationDoneMessageType)) &&
                    rawMessage != nullptr;
}

ObjectSetMessage::~ObjectSetMessage() {}

} // namespace core
} // namespace orv
