// A host message whose (caller, selector) pair has no type of its own. It keeps the pair, so
// that a callback registered for the pair can tell what it runs for.
#pragma once

#include "core/messages/Message.h"

#include <string>

namespace orv
{
namespace core
{

class CustomMessage : public Message
{
public:
    // Valid whenever the type is CustomMessageType, also with a null raw record.
    CustomMessage(const std::string& caller, const std::string& selector, MessageType type,
                  void* rawMessage);
    ~CustomMessage() override;

    // Empty when the message is not valid.
    std::string caller() const;
    std::string selector() const;
};

} // namespace core
} // namespace orv
