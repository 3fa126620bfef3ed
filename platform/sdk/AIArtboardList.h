// ai::ArtboardList: the SDK's handle on a document's list of artboards, a value over one
// list object of the host's "AI Artboard Suite" (which fills it with GetArtboardList and
// empties it with ReleaseArtboardList). A list still held when the object goes is released
// then. Lists are not copied.
#pragma once

#include "platform/sdk/AITypes.h"

typedef struct _t_AIArtboardListImpl* AIArtboardListRef;

namespace ai
{

typedef int32_t ArtboardID;

class ArtboardList
{
public:
    ArtboardList();
    ArtboardList(ArtboardList&& other) noexcept;
    ArtboardList& operator=(ArtboardList&& other) noexcept;
    ArtboardList(const ArtboardList&) = delete;
    ArtboardList& operator=(const ArtboardList&) = delete;
    ~ArtboardList();

    bool IsEmpty() const { return __impl == nullptr; }

    AIArtboardListRef impl() const { return __impl; }
    // Host use: adopt takes ownership of a new list object (giving back the old one); detach
    // hands the object over and leaves the list empty.
    void adopt(AIArtboardListRef impl);
    AIArtboardListRef detach()
    {
        AIArtboardListRef impl = __impl;
        __impl = nullptr;
        return impl;
    }

private:
    AIArtboardListRef __impl;
};

} // namespace ai
