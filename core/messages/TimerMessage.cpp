/*
 * Wraps a timer tick together with its own copy of the dispatcher's timer. The message is valid
 * only for TimerGoMessageType with a non-null raw record.
 */
#include "core/messages/TimerMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntTimerMsgData : public __IntMsgData
{
public:
    __IntTimerMsgData(const Timer& timer_, MessageType type, void* rawMessage)
        : __IntMsgData(type, rawMessage), timer(timer_)
    {
    }

    Timer timer;
};

TimerMessage::TimerMessage(const Timer& timer, MessageType type, void* rawMessage)
    : Message(new __IntTimerMsgData(timer, type, rawMessage))
{
    __data->valid = type == TimerGoMessageType && rawMessage != nullptr;
}

TimerMessage::~TimerMessage() {}

const Timer* TimerMessage::timer() const
{
    // Returns the address of the stored copy, which lives as long as the message; returns null for
    // an invalid message.
    return __data->valid ? &static_cast<const __IntTimerMsgData*>(__data)->timer : nullptr;
}

} // namespace core
} // namespace orv
