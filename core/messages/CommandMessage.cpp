#include "core/messages/CommandMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntCommandMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

CommandMessage::CommandMessage(MessageType type, void* rawMessage)
    : Message(new __IntCommandMsgData(type, rawMessage))
{
    // No type of the table is served: the message stays invalid.
}

CommandMessage::~CommandMessage() {}

} // namespace core
} // namespace orv
