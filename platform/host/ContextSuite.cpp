// "AI Context Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIContextSuite;

AIErr PushAppContext(SPPluginRef plugin, AIAppContextHandle* context)
{
    SPErr err;
    Host* host = enter(kSuite, "PushAppContext", err);
    if (host == nullptr)
    {
        // A refused push is counted against whatever host instance exists, so refusedPushes
        // includes pushes the entry check turned away. With no instance, nothing is counted.
        if (Host* refusing = Host::instance())
            refusing->contexts().countRefusedPush();
        return err;
    }
    // An unknown plug-in ref is also counted as a refused push and leaves the stack untouched.
    PluginRecord* record = host->plugins().find(plugin);
    if (record == nullptr)
    {
        host->contexts().countRefusedPush();
        return kBadParameterErr;
    }
    return host->contexts().push(record->id(), context);
}

AIErr PopAppContext(AIAppContextHandle context)
{
    SPErr err;
    Host* host = enter(kSuite, "PopAppContext", err);
    return host == nullptr ? err : host->contexts().pop(context);
}

AIErr SuspendAppContext(AIAppContextHandle* context)
{
    SPErr err;
    Host* host = enter(kSuite, "SuspendAppContext", err);
    return host == nullptr ? err : host->contexts().suspend(context);
}

AIErr ResumeAppContext(AIAppContextHandle context, AIDocumentHandle document)
{
    SPErr err;
    Host* host = enter(kSuite, "ResumeAppContext", err);
    if (host == nullptr)
        return err;
    // A null document is passed on as it is. A non-null one must be a document the host knows.
    if (document != nullptr && host->documents().find(document) == nullptr)
        return kBadParameterErr;
    return host->contexts().resume(context, document);
}

AIErr SyncAndDrawDocument()
{
    SPErr err;
    Host* host = enter(kSuite, "SyncAndDrawDocument", err);
    if (host == nullptr)
        return err;
    // Only counts the call; nothing is synced or drawn here.
    ++host->application().syncAndDrawCount;
    return kNoErr;
}

AIBoolean HasAppContext()
{
    SPErr err;
    Host* host = enter(kSuite, "HasAppContext", err);
    // Answers 0 both when the entry is refused and when no context is in place.
    return host != nullptr && host->contexts().hasContext() ? 1 : 0;
}

} // namespace

const AIContextSuite gContextSuite = {
    PushAppContext,      PopAppContext,
    SuspendAppContext,   ResumeAppContext,
    SyncAndDrawDocument, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    HasAppContext};

} // namespace host
} // namespace orv
