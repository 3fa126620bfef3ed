// The base of the typed host messages. The dispatcher wraps each host message of a known type
// in the message class of that type and keeps it as the last message while callbacks run;
// callbacks read it through Dispatcher::lastMessage(). A message tells its type and hands back
// the host's raw record; the richer kinds also offer the framework's own handles and values
// taken from that record. The dispatcher makes, owns and deletes every message.
#pragma once

#include "core/messages/MessageType.h"

namespace orv
{
namespace core
{

class __IntMsgData;

class Message
{
public:
    virtual ~Message();

    // The type the message was made for; 0 when the message is not valid.
    virtual MessageType type() const;
    // The host's message record; null when the message is not valid.
    virtual void* rawData() const;

protected:
    // Takes the record over.
    explicit Message(__IntMsgData* data);

    __IntMsgData* __data;

private:
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
};

} // namespace core
} // namespace orv
