// A message of a menu item the plug-in added: the item was chosen, or the host asks for the
// items to be brought up to date.
#pragma once

#include "core/dispatch/MenuItem.h"
#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class MenuMessage : public Message
{
public:
    // Valid for the menu types 270 and 280 with a raw record.
    MenuMessage(const MenuItem& item, MessageType type, void* rawMessage);
    ~MenuMessage() override;

    // The item the message is about; null when the message is not valid.
    const MenuItem* menuItem() const;
};

} // namespace core
} // namespace orv
