/*
 * Wraps a host notify message with a copy of its notifier and, for two notifier types, a payload
 * built from the host's notification data during construction. The record owns the payload through
 * a unique_ptr, so deleting the message frees it.
 */
#include "core/messages/NotifyMessage.h"

#include "core/messages/ArtObjectsChangedNotification.h"
#include "core/messages/ArtSymbolSetChangedNotification.h"
#include "core/messages/MessageData.h"
#include "platform/sdk/AINotifier.h"

#include <memory>

namespace orv
{
namespace core
{

class __IntNotifyMsgData : public __IntMsgData
{
public:
    __IntNotifyMsgData(const Notifier& notifier_, MessageType type, void* rawMessage)
        : __IntMsgData(type, rawMessage), notifier(notifier_)
    {
    }

    Notifier notifier;
    std::unique_ptr<Notification> notification;
};

NotifyMessage::NotifyMessage(const Notifier& notifier, MessageType type, void* rawMessage)
    : Message(new __IntNotifyMsgData(notifier, type, rawMessage))
{
    // Any other type or a null record returns early, leaving the message invalid and its payload
    // unset.
    if (type != NotifyMessageType || !rawMessage)
        return;
    __IntNotifyMsgData* data = static_cast<__IntNotifyMsgData*>(__data);
    // The raw record is read as the SDK's notifier message to reach its notify data.
    const void* notifyData = static_cast<const AINotifierMessage*>(rawMessage)->notifyData;
    const NotifierType notifierType = data->notifier.type();
    // Other notifier types get no payload, yet the message still becomes valid, so notification()
    // can be null for a valid message.
    if (notifierType == ArtObjectsChangedNotifierType)
        data->notification.reset(new ArtObjectsChangedNotification(notifierType, notifyData));
    else if (notifierType == ArtSymbolSetChangedNotifierType)
        data->notification.reset(new ArtSymbolSetChangedNotification(notifierType, notifyData));
    data->valid = true;
}

NotifyMessage::~NotifyMessage() {}

const Notifier* NotifyMessage::notifier() const
{
    return __data->valid ? &static_cast<const __IntNotifyMsgData*>(__data)->notifier : nullptr;
}

const Notification* NotifyMessage::notification() const
{
    return __data->valid ? static_cast<const __IntNotifyMsgData*>(__data)->notification.get()
                         : nullptr;
}

} // namespace core
} // namespace orv
