// The host asks the plug-in to repeat its last transformation.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class TransformAgainMessage : public Message
{
public:
    TransformAgainMessage(MessageType type, void* rawMessage);
    ~TransformAgainMessage() override;
};

} // namespace core
} // namespace orv
