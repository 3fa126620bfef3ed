// The base of the payloads that some notifications carry. The notify message builds the
// payload from the host's notification data while the host call runs; a callback reads it
// through the message afterwards.
#pragma once

#include "core/messages/NotifierType.h"

namespace orv
{
namespace core
{

class __IntNotifData;

class Notification
{
public:
    Notification();
    virtual ~Notification();

    // The payload's notifier type; 0 when it was not built from host data of that type.
    virtual NotifierType type() const;

protected:
    // Takes the record over.
    explicit Notification(__IntNotifData* data);

    __IntNotifData* __data;

private:
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
};

} // namespace core
} // namespace orv
