#include "core/messages/ArtSymbolSetChangedNotification.h"

#include "core/messages/NotificationData.h"
#include "platform/sdk/AINotifierData.h"

namespace orv
{
namespace core
{

ArtSymbolSetChangedNotification::ArtSymbolSetChangedNotification(NotifierType type,
                                                                 const void* hostData)
    : Notification(new __IntSymChgNotifData(type))
{
    if (type != ArtSymbolSetChangedNotifierType || !hostData)
        return;
    __IntSymChgNotifData* data = static_cast<__IntSymChgNotifData*>(__data);
    const AIArtSymbolSetChangedNotifierData* host =
        static_cast<const AIArtSymbolSetChangedNotifierData*>(hostData);
    // A count without its arrays would be read through null: such data lists nothing.
    if (host->count > 0 && host->symbols && host->changes)
    {
        for (uint64_t i = 0; i < host->count; ++i)
        {
            data->kinds.push_back(host->changes[i]);
            data->symbols.push_back(host->symbols[i]);
        }
    }
    data->valid = true;
}

ArtSymbolSetChangedNotification::~ArtSymbolSetChangedNotification() {}

std::vector<void*> ArtSymbolSetChangedNotification::__symbolHandles(int32_t kind) const
{
    std::vector<void*> handles;
    if (!__data)
        return handles;
    const __IntSymChgNotifData* data = static_cast<const __IntSymChgNotifData*>(__data);
    if (data->kinds.size() != data->symbols.size() || data->kinds.empty())
        return handles;
    for (size_t i = 0; i < data->kinds.size(); ++i)
        if (data->kinds[i] == kind)
            handles.push_back(data->symbols[i]);
    return handles;
}

} // namespace core
} // namespace orv
