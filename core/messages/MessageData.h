// The private records behind the message family. Every record begins with the same head: a
// valid flag, the type the message was made for and the host's raw record (not owned). A
// message answers its type and raw record only when valid.
#pragma once

#include "core/messages/MessageType.h"

namespace orv
{
namespace core
{

class __IntMsgData
{
public:
    __IntMsgData(MessageType type_, void* rawMessage_)
        : valid(false), type(type_), rawMessage(rawMessage_)
    {
    }
    virtual ~__IntMsgData() {}

    bool valid;
    MessageType type;
    void* rawMessage;
};

// The record of the live-effect messages, which keep nothing beyond the head.
class __IntLiveEffectMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

// Whether type lies in [first, last] on the steps of ten of the table.
inline bool __messageTypeInRange(MessageType type, int32_t first, int32_t last)
{
    return type >= first && type <= last && type % 10 == 0;
}

} // namespace core
} // namespace orv
