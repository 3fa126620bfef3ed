/*
 * Owns the private record, deleting it on destruction, and answers type and raw record only
 * through a present, valid record.
 */
#include "core/messages/Message.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

Message::Message(__IntMsgData* data) : __data(data) {}

Message::~Message()
{
    delete __data;
}

MessageType Message::type() const
{
    return (__data && __data->valid) ? __data->type : MessageType(0);
}

void* Message::rawData() const
{
    return (__data && __data->valid) ? __data->rawMessage : nullptr;
}

} // namespace core
} // namespace orv
