// The live effects plug-ins added ("AI Live Effect Suite"). Names are unique. Styles name the
// effects they use by name, so that a document outlives the plug-in of an effect it uses
// (see ArtStyleRecord).
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace host
{

struct LiveEffectRecord
{
    SPPluginRef plugin;
    std::string name;
    std::string title;
    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
    int32_t inputPreference = 0;
    int32_t styleFlags = 0;
    // The earliest host major versions that run the effect and that keep it live in a file;
    // the application's major version when the effect is added.
    int16_t earliestRun = 0;
    int16_t earliestKeep = 0;
    AILiveEffectHandle handle() const
    {
        return reinterpret_cast<AILiveEffectHandle>(const_cast<LiveEffectRecord*>(this));
    }
};

class LiveEffects : public HandleRegistry<LiveEffectRecord>
{
public:
    LiveEffectRecord* find(const void* handle) const { return HandleRegistry::find(handle); }
    LiveEffectRecord* byName(const std::string& name) const;
};

} // namespace host
} // namespace orv
