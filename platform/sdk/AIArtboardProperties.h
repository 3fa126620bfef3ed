// ai::ArtboardProperties: the SDK's record of one artboard's properties (position, ruler
// origin, name), a value over one properties object of the host's "AI Artboard Suite". The
// suite fills and reads it; the class itself only copies and frees it (through sSPBasic for
// each call). A default-constructed record is empty until the suite fills it.
#pragma once

#include "platform/sdk/AITypes.h"

typedef struct _t_AIArtboardPropertiesImpl* AIArtboardPropertiesRef;

namespace ai
{

class ArtboardProperties
{
public:
    ArtboardProperties();
    ArtboardProperties(const ArtboardProperties& other);
    ArtboardProperties(ArtboardProperties&& other) noexcept;
    ArtboardProperties& operator=(const ArtboardProperties& other);
    ArtboardProperties& operator=(ArtboardProperties&& other) noexcept;
    ~ArtboardProperties();

    bool IsEmpty() const { return __impl == nullptr; }

    // The host's properties object (host use only); adopt takes ownership of a new one (giving
    // back the old one), detach hands the object over and leaves the record empty.
    AIArtboardPropertiesRef impl() const { return __impl; }
    void adopt(AIArtboardPropertiesRef impl);
    AIArtboardPropertiesRef detach()
    {
        AIArtboardPropertiesRef impl = __impl;
        __impl = nullptr;
        return impl;
    }

private:
    AIArtboardPropertiesRef __impl;
};

} // namespace ai
