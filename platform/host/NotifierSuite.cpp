// "AI Notifier Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAINotifierSuite;

// Shared entry for the handle-taking calls: a null from `enter` passes its error through, and a
// handle the registry does not know sets `kBadParameterErr`. Callers tell the two failures apart
// by whether the record is null.
NotifierRecord* notifierOf(const char* function, AINotifierHandle notifier, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    NotifierRecord* record = host->notifiers().find(notifier);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr AddNotifier(SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier)
{
    SPErr err;
    Host* host = enter(kSuite, "AddNotifier", err);
    if (host == nullptr)
        return err;
    // The subscribing plug-in must be one the host has loaded, and every pointer argument must be
    // non-null, before anything is added.
    if (host->plugins().find(self) == nullptr || name == nullptr || type == nullptr ||
        notifier == nullptr)
        return kBadParameterErr;
    *notifier = host->notifiers().add(self, name, type)->handle();
    return kNoErr;
}

AIErr GetNotifierName(AINotifierHandle notifier, const char** name)
{
    SPErr err;
    NotifierRecord* record = notifierOf("GetNotifierName", notifier, err);
    // An unknown handle returns the helper's error; a good handle with a null out pointer returns
    // `kBadParameterErr`. The same pattern recurs in the getters below.
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetNotifierType(AINotifierHandle notifier, const char** type)
{
    SPErr err;
    NotifierRecord* record = notifierOf("GetNotifierType", notifier, err);
    if (record == nullptr || type == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *type = record->type.c_str();
    return kNoErr;
}

AIErr GetNotifierActive(AINotifierHandle notifier, AIBoolean* active)
{
    SPErr err;
    NotifierRecord* record = notifierOf("GetNotifierActive", notifier, err);
    if (record == nullptr || active == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *active = record->active ? 1 : 0;
    return kNoErr;
}

AIErr SetNotifierActive(AINotifierHandle notifier, AIBoolean active)
{
    SPErr err;
    NotifierRecord* record = notifierOf("SetNotifierActive", notifier, err);
    if (record == nullptr)
        return err;
    // Any non-zero value activates the subscription.
    record->active = active != 0;
    return kNoErr;
}

AIErr GetNotifierPlugin(AINotifierHandle notifier, SPPluginRef* plugin)
{
    SPErr err;
    NotifierRecord* record = notifierOf("GetNotifierPlugin", notifier, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

AIErr CountNotifiers(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountNotifiers", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->notifiers().size());
    return kNoErr;
}

AIErr GetNthNotifier(int32_t n, AINotifierHandle* notifier)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthNotifier", err);
    if (host == nullptr)
        return err;
    // A negative index is rejected before conversion to `size_t`, where it would wrap to a huge
    // value; any null from `at` is reported as a bad parameter.
    NotifierRecord* record = n < 0 ? nullptr : host->notifiers().at(static_cast<size_t>(n));
    if (record == nullptr || notifier == nullptr)
        return kBadParameterErr;
    *notifier = record->handle();
    return kNoErr;
}

} // namespace

// Aggregate initialisation assigns the functions by position, so this order must follow the field
// order of `AINotifierSuite`.
const AINotifierSuite gNotifierSuite = {AddNotifier,       GetNotifierName,   GetNotifierType,
                                        GetNotifierActive, SetNotifierActive, GetNotifierPlugin,
                                        CountNotifiers,    GetNthNotifier};

} // namespace host
} // namespace orv
