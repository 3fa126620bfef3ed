// "AI Live Effect Suite" 1006: the effects plug-ins add, and merging one into the selection.
#include "platform/host/Driver.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAILiveEffectSuite;

// Like layerOf, but looks the handle up in the host's live-effect registry; an unknown handle sets
// kBadParameterErr.
LiveEffectRecord* effectOf(const char* function, AILiveEffectHandle effect, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    LiveEffectRecord* record = host->liveEffects().find(effect);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// Names are unique (kNameInUseErr); a name or title that is null or empty is refused.
AIErr AddLiveEffect(SPPluginRef self, const AILiveEffectData* data, AILiveEffectHandle* effect)
{
    SPErr err;
    Host* host = enter(kSuite, "AddLiveEffect", err);
    if (host == nullptr)
        return err;
    // The caller must be a registered plug-in, and both name and title must be non-null and
    // non-empty.
    if (host->plugins().find(self) == nullptr || data == nullptr || effect == nullptr ||
        data->name == nullptr || *data->name == '\0' || data->title == nullptr ||
        *data->title == '\0')
        return kBadParameterErr;
    // Names must be unique across the whole registry, whichever plug-in added the earlier effect.
    if (host->liveEffects().byName(data->name) != nullptr)
        return kNameInUseErr;
    // The record is built here and ownership moves to the registry through add.
    auto record = std::make_unique<LiveEffectRecord>();
    record->plugin = self;
    record->name = data->name;
    record->title = data->title;
    record->majorVersion = data->majorVersion;
    record->minorVersion = data->minorVersion;
    record->inputPreference = data->prefersAsInput;
    record->styleFlags = data->styleFilterFlags;
    // Both earliest versions start at the application's major version, narrowed to int16_t;
    // SetEarliestAppVersion can overwrite them later.
    record->earliestRun = static_cast<int16_t>(host->application().majorVersion);
    record->earliestKeep = record->earliestRun;
    *effect = host->liveEffects().add(std::move(record))->handle();
    return kNoErr;
}

AIErr GetLiveEffectName(AILiveEffectHandle effect, const char** name)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("GetLiveEffectName", effect, err);
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetLiveEffectTitle(AILiveEffectHandle effect, const char** title)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("GetLiveEffectTitle", effect, err);
    if (record == nullptr || title == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *title = record->title.c_str();
    return kNoErr;
}

AIErr GetLiveEffectVersion(AILiveEffectHandle effect, int32_t* major, int32_t* minor)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("GetLiveEffectVersion", effect, err);
    if (record == nullptr || major == nullptr || minor == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *major = record->majorVersion;
    *minor = record->minorVersion;
    return kNoErr;
}

AIErr GetInputPreference(AILiveEffectHandle effect, int32_t* inputPreference)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("GetInputPreference", effect, err);
    if (record == nullptr || inputPreference == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *inputPreference = record->inputPreference;
    return kNoErr;
}

AIErr GetStyleFilterFlags(AILiveEffectHandle effect, int32_t* flags)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("GetStyleFilterFlags", effect, err);
    if (record == nullptr || flags == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *flags = record->styleFlags;
    return kNoErr;
}

AIErr MergeLiveEffectIntoSelection(AILiveEffectHandle effect, int32_t action)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("MergeLiveEffectIntoSelection", effect, err);
    // The handle is checked before the merge; the driver's result is then returned unchanged.
    if (record == nullptr)
        return err;
    // The driver is reached through Host::instance() and not through a host returned by enter.
    return Host::instance()->driver().mergeEffectIntoSelection(record->handle(), action);
}

AIErr CountLiveEffects(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountLiveEffects", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->liveEffects().size());
    return kNoErr;
}

AIErr GetNthLiveEffect(int32_t n, AILiveEffectHandle* effect)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthLiveEffect", err);
    if (host == nullptr)
        return err;
    if (effect == nullptr)
        return kBadParameterErr;
    *effect = nullptr;
    if (n < 0 || static_cast<size_t>(n) >= host->liveEffects().size())
        return kOutOfRangeErr;
    *effect = host->liveEffects().at(static_cast<size_t>(n))->handle();
    return kNoErr;
}

AIErr GetEarliestAppVersion(AILiveEffectHandle effect, int16_t* run, int16_t* keep)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("GetEarliestAppVersion", effect, err);
    if (record == nullptr || run == nullptr || keep == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *run = record->earliestRun;
    *keep = record->earliestKeep;
    return kNoErr;
}

AIErr SetEarliestAppVersion(AILiveEffectHandle effect, int16_t run, int16_t keep)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("SetEarliestAppVersion", effect, err);
    if (record == nullptr)
        return err;
    // Neither value is checked; both replace whatever was stored, including the defaults set when
    // the effect was added.
    record->earliestRun = run;
    record->earliestKeep = keep;
    return kNoErr;
}

AIErr GetLiveEffectPlugin(AILiveEffectHandle effect, SPPluginRef* plugin)
{
    SPErr err;
    LiveEffectRecord* record = effectOf("GetLiveEffectPlugin", effect, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

} // namespace

// Aggregate initialisation is positional, so this list must follow the field order of
// AILiveEffectSuite.
const AILiveEffectSuite gLiveEffectSuite = {AddLiveEffect,
                                            GetLiveEffectName,
                                            GetLiveEffectTitle,
                                            GetLiveEffectVersion,
                                            GetInputPreference,
                                            GetStyleFilterFlags,
                                            MergeLiveEffectIntoSelection,
                                            CountLiveEffects,
                                            GetNthLiveEffect,
                                            GetEarliestAppVersion,
                                            SetEarliestAppVersion,
                                            GetLiveEffectPlugin};

} // namespace host
} // namespace orv
