/*
 * Turns the host's art-objects-changed data into three lists of UUID texts (added, removed and
 * changed), all filled once in the constructor. The accessors test only that the data object
 * exists. An invalid payload therefore yields pointers to empty lists, not null.
 */
#include "core/messages/ArtObjectsChangedNotification.h"

#include "core/messages/NotificationData.h"
#include "orv_plat/Sources/Strings.h"
#include "platform/sdk/AINotifierData.h"

namespace orv
{
namespace core
{

namespace
{

// Appends one UUID text per identifier, formed from the identifier's raw bytes. A null array adds
// nothing, even when count is above zero.
void appendIdentifiers(std::vector<std::string>& list, uint64_t count, const ::ai::uuid* ids)
{
    if (!ids)
        return;
    for (uint64_t i = 0; i < count; ++i)
        list.push_back(orv::plat::bytesToUUIDString(
            std::vector<unsigned char>(ids[i].bytes, ids[i].bytes + sizeof(ids[i].bytes))));
}

} // namespace

ArtObjectsChangedNotification::ArtObjectsChangedNotification(NotifierType type,
                                                             const void* hostData)
    : Notification(new __IntArtChgNotifData(type))
{
    // Any other type, or no data, leaves all three lists empty and the payload invalid.
    if (type != ArtObjectsChangedNotifierType || !hostData)
        return;
    __IntArtChgNotifData* data = static_cast<__IntArtChgNotifData*>(__data);
    const AIArtObjectsChangedNotifierData* host =
        static_cast<const AIArtObjectsChangedNotifierData*>(hostData);
    appendIdentifiers(data->addedArt, host->addedCount, host->added);
    appendIdentifiers(data->removedArt, host->removedCount, host->removed);
    appendIdentifiers(data->changedArt, host->changedCount, host->changed);
    data->valid = true;
}

ArtObjectsChangedNotification::~ArtObjectsChangedNotification() {}

const std::vector<std::string>* ArtObjectsChangedNotification::addedArt() const
{
    return __data ? &static_cast<const __IntArtChgNotifData*>(__data)->addedArt : nullptr;
}

const std::vector<std::string>* ArtObjectsChangedNotification::removedArt() const
{
    return __data ? &static_cast<const __IntArtChgNotifData*>(__data)->removedArt : nullptr;
}

const std::vector<std::string>* ArtObjectsChangedNotification::changedArt() const
{
    return __data ? &static_cast<const __IntArtChgNotifData*>(__data)->changedArt : nullptr;
}

} // namespace core
} // namespace orv
