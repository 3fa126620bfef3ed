// The payload of "AI Art Objects Changed Notifier": the persistent identifiers of the art that
// was added, removed and changed, as UUID texts.
#pragma once

#include "core/messages/Notification.h"

#include <string>
#include <vector>

namespace orv
{
namespace core
{

class ArtObjectsChangedNotification : public Notification
{
public:
    // hostData: the host's notification data. The payload is valid only for type 11 with data.
    ArtObjectsChangedNotification(NotifierType type, const void* hostData);
    ~ArtObjectsChangedNotification() override;

    const std::vector<std::string>* addedArt() const;
    const std::vector<std::string>* removedArt() const;
    const std::vector<std::string>* changedArt() const;
};

} // namespace core
} // namespace orv
