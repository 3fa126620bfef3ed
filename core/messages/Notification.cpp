/*
 * Owns the payload's private record and reports its notifier type only when that record exists and
 * is marked valid.
 */
#include "core/messages/Notification.h"

#include "core/messages/NotificationData.h"

namespace orv
{
namespace core
{

// No record at all, so type() answers 0.
Notification::Notification() : __data(nullptr) {}

Notification::Notification(__IntNotifData* data) : __data(data) {}

Notification::~Notification()
{
    delete __data;
}

NotifierType Notification::type() const
{
    if (!__data || !__data->valid)
        return NotifierType(0);
    return __data->type;
}

} // namespace core
} // namespace orv
