/*
 * Wraps a menu message together with a copy of the item it concerns, kept in the message's private
 * record.
 */
#include "core/messages/MenuMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

// Extends the common record with the menu item, held by value so it lives exactly as long as the
// message.
class __IntMenuMsgData : public __IntMsgData
{
public:
    __IntMenuMsgData(const MenuItem& item_, MessageType type, void* rawMessage)
        : __IntMsgData(type, rawMessage), item(item_)
    {
    }

    MenuItem item;
};

MenuMessage::MenuMessage(const MenuItem& item, MessageType type, void* rawMessage)
    : Message(new __IntMenuMsgData(item, type, rawMessage))
{
    __data->valid =
        (type == MenuGoMessageType || type == MenuUpdateMessageType) && rawMessage != nullptr;
}

MenuMessage::~MenuMessage() {}

const MenuItem* MenuMessage::menuItem() const
{
    return __data->valid ? &static_cast<const __IntMenuMsgData*>(__data)->item : nullptr;
}

} // namespace core
} // namespace orv
