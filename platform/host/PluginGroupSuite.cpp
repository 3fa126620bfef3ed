// "AI Plugin Group Suite".
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Every call here is entered, and can be failed, under the Plugin Group suite's name, and that
// includes the art lookups.
const char* const kSuite = kAIPluginGroupSuite;

AIErr AddAIPluginGroup(SPPluginRef self, const char* name, const AIAddPluginGroupData* data,
                       int32_t options, AIPluginGroupHandle* group)
{
    SPErr err;
    Host* host = enter(kSuite, "AddAIPluginGroup", err);
    if (host == nullptr)
        return err;
    // self must be a plug-in the host knows. Name, data and the out pointer are all required.
    if (host->plugins().find(self) == nullptr || name == nullptr || data == nullptr ||
        group == nullptr)
        return kBadParameterErr;
    // Group names are unique. A second group with the same name is refused with kNameInUseErr, and
    // nothing is added.
    if (host->pluginGroups().byName(name) != nullptr)
        return kNameInUseErr;
    // The name and description are copied into the record. A null description is stored as an
    // empty string.
    std::unique_ptr<PluginGroupRecord> record(
        new PluginGroupRecord{self, name, data->major, data->minor,
                              data->description != nullptr ? data->description : "", options});
    *group = host->pluginGroups().add(std::move(record))->handle();
    return kNoErr;
}

AIErr CountAIPluginGroups(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountAIPluginGroups", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->pluginGroups().size());
    return kNoErr;
}

AIErr GetNthAIPluginGroup(int32_t n, AIPluginGroupHandle* group)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthAIPluginGroup", err);
    if (host == nullptr)
        return err;
    // A negative n is refused before the cast. An index past the end makes at return null, and
    // that is reported as kBadParameterErr.
    PluginGroupRecord* record = n < 0 ? nullptr : host->pluginGroups().at(static_cast<size_t>(n));
    if (record == nullptr || group == nullptr)
        return kBadParameterErr;
    *group = record->handle();
    return kNoErr;
}

// If enter refuses the call, err keeps its error. An unknown handle gives kBadParameterErr.
PluginGroupRecord* groupOf(const char* function, AIPluginGroupHandle group, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    PluginGroupRecord* record = host->pluginGroups().find(group);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr GetAIPluginGroupName(AIPluginGroupHandle group, const char** name)
{
    SPErr err;
    PluginGroupRecord* record = groupOf("GetAIPluginGroupName", group, err);
    // This same pattern recurs in the getters below: a failed lookup returns groupOf's error,
    // while a null out pointer gives kBadParameterErr.
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetAIPluginGroupVersion(AIPluginGroupHandle group, int32_t* major, int32_t* minor)
{
    SPErr err;
    PluginGroupRecord* record = groupOf("GetAIPluginGroupVersion", group, err);
    if (record == nullptr || major == nullptr || minor == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *major = record->major;
    *minor = record->minor;
    return kNoErr;
}

AIErr GetAIPluginGroupDescription(AIPluginGroupHandle group, const char** description)
{
    SPErr err;
    PluginGroupRecord* record = groupOf("GetAIPluginGroupDescription", group, err);
    if (record == nullptr || description == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *description = record->description.c_str();
    return kNoErr;
}

AIErr GetAIPluginGroupOptions(AIPluginGroupHandle group, int32_t* options)
{
    SPErr err;
    PluginGroupRecord* record = groupOf("GetAIPluginGroupOptions", group, err);
    if (record == nullptr || options == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *options = record->options;
    return kNoErr;
}

AIErr GetAIPluginGroupPlugin(AIPluginGroupHandle group, SPPluginRef* plugin)
{
    SPErr err;
    PluginGroupRecord* record = groupOf("GetAIPluginGroupPlugin", group, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

// Plug-in art: art of type kAIArtTypePluginGroup.
ArtRecord* pluginArtOf(const char* function, AIArtHandle art, SPErr& err)
{
    // Art of any other type is refused with kBadParameterErr after the handle itself has been
    // accepted.
    ArtRecord* record = artOf(kSuite, function, art, err);
    if (record != nullptr && record->type != kAIArtTypePluginGroup)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return record;
}

AIErr UseAIPluginGroup(AIArtHandle art, AIPluginGroupHandle group)
{
    SPErr err;
    ArtRecord* record = pluginArtOf("UseAIPluginGroup", art, err);
    if (record == nullptr)
        return err;
    // The group must be registered with the host. The art then records the group's handle.
    if (Host::instance()->pluginGroups().find(group) == nullptr)
        return kBadParameterErr;
    record->pluginGroup = group;
    return kNoErr;
}

AIErr GetPluginArtEditArt(AIArtHandle art, AIArtHandle* editArt)
{
    SPErr err;
    ArtRecord* record = pluginArtOf("GetPluginArtEditArt", art, err);
    return record == nullptr ? err : answer(editArt, record->editArt);
}

AIErr GetPluginArtResultArt(AIArtHandle art, AIArtHandle* resultArt)
{
    SPErr err;
    ArtRecord* record = pluginArtOf("GetPluginArtResultArt", art, err);
    return record == nullptr ? err : answer(resultArt, record->resultArt);
}

// The member pointer selects which bool flag of the plug-in art is set. It is shared by the
// functions that mark dirty, clean, silent and clip mask.
AIErr mark(const char* function, AIArtHandle art, bool ArtRecord::*flag, bool value)
{
    SPErr err;
    ArtRecord* record = pluginArtOf(function, art, err);
    if (record == nullptr)
        return err;
    record->*flag = value;
    return kNoErr;
}

AIErr MarkPluginArtDirty(AIArtHandle art)
{
    // Dirty and Clean set the same flag in opposite directions. Silent only ever sets its flag
    // here.
    return mark("MarkPluginArtDirty", art, &ArtRecord::dirty, true);
}

AIErr MarkPluginArtClean(AIArtHandle art)
{
    return mark("MarkPluginArtClean", art, &ArtRecord::dirty, false);
}

AIErr MarkPluginArtSilent(AIArtHandle art)
{
    return mark("MarkPluginArtSilent", art, &ArtRecord::silent, true);
}

AIErr GetPluginArtCanBeClipMask(AIArtHandle art, AIBoolean* canBeClipMask)
{
    SPErr err;
    ArtRecord* record = pluginArtOf("GetPluginArtCanBeClipMask", art, err);
    if (record == nullptr || canBeClipMask == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *canBeClipMask = record->canBeClipMask ? 1 : 0;
    return kNoErr;
}

AIErr SetPluginArtCanBeClipMask(AIArtHandle art, AIBoolean canBeClipMask)
{
    // Any non-zero value counts as true.
    return mark("SetPluginArtCanBeClipMask", art, &ArtRecord::canBeClipMask, canBeClipMask != 0);
}

} // namespace

// This table is also filled by position, in the order in which the suite's struct declares its
// functions.
const AIPluginGroupSuite gPluginGroupSuite = {AddAIPluginGroup,
                                              CountAIPluginGroups,
                                              GetNthAIPluginGroup,
                                              GetAIPluginGroupName,
                                              GetAIPluginGroupVersion,
                                              GetAIPluginGroupDescription,
                                              GetAIPluginGroupOptions,
                                              GetAIPluginGroupPlugin,
                                              UseAIPluginGroup,
                                              GetPluginArtEditArt,
                                              GetPluginArtResultArt,
                                              MarkPluginArtDirty,
                                              MarkPluginArtClean,
                                              MarkPluginArtSilent,
                                              GetPluginArtCanBeClipMask,
                                              SetPluginArtCanBeClipMask};

} // namespace host
} // namespace orv
