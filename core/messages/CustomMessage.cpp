/*
 * Keeps the caller and selector strings of a message that has no dedicated type. They are copied
 * at construction, so they outlive the host call.
 */
#include "core/messages/CustomMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntCustomMsgData : public __IntMsgData
{
public:
    __IntCustomMsgData(const std::string& caller_, const std::string& selector_, MessageType type,
                       void* rawMessage)
        : __IntMsgData(type, rawMessage), caller(caller_), selector(selector_)
    {
    }

    std::string caller;
    std::string selector;
};

CustomMessage::CustomMessage(const std::string& caller, const std::string& selector,
                             MessageType type, void* rawMessage)
    : Message(new __IntCustomMsgData(caller, selector, type, rawMessage))
{
    // Validity depends on the type alone; the raw record is not checked here.
    __data->valid = type == CustomMessageType;
}

CustomMessage::~CustomMessage() {}

std::string CustomMessage::caller() const
{
    // An invalid message answers with empty strings, even though the pair was stored.
    return __data->valid ? static_cast<const __IntCustomMsgData*>(__data)->caller : std::string();
}

std::string CustomMessage::selector() const
{
    return __data->valid ? static_cast<const __IntCustomMsgData*>(__data)->selector : std::string();
}

} // namespace core
} // namespace orv
