// The message of a host notification, one per registered notifier of its type: the notifier
// whose callback runs, and for the two notifications that carry data, its payload.
#pragma once

#include "core/messages/Message.h"
#include "core/messages/Notification.h"
#include "core/dispatch/Notifier.h"

namespace orv
{
namespace core
{

class NotifyMessage : public Message
{
public:
    // Valid for type 290 with a raw record; builds the payload of the notifier's type.
    NotifyMessage(const Notifier& notifier, MessageType type, void* rawMessage);
    ~NotifyMessage() override;

    // Null when the message is not valid.
    const Notifier* notifier() const;
    // The payload, owned by the message; null for types without one.
    const Notification* notification() const;
};

} // namespace core
} // namespace orv
