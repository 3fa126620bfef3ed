// The message of a timer tick: the registered timer that fired.
#pragma once

#include "core/messages/Message.h"
#include "core/dispatch/Timer.h"

namespace orv
{
namespace core
{

class TimerMessage : public Message
{
public:
    // Valid for type 540 with a raw record.
    TimerMessage(const Timer& timer, MessageType type, void* rawMessage);
    ~TimerMessage() override;

    // Null when the message is not valid.
    const Timer* timer() const;
};

} // namespace core
} // namespace orv
