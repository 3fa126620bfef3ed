// "AI Annotator Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Every function below passes this suite name to enter, together with its own function name.
const char* const kSuite = kAIAnnotatorSuite;

// Returns null with err set in two cases: when enter refuses the call, and when the handle is
// unknown (kBadParameterErr).
AnnotatorRecord* annotatorOf(const char* function, AIAnnotatorHandle annotator, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    AnnotatorRecord* record = host->annotators().find(annotator);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr AddAnnotator(SPPluginRef self, const char* name, AIAnnotatorHandle* annotator)
{
    SPErr err;
    Host* host = enter(kSuite, "AddAnnotator", err);
    if (host == nullptr)
        return err;
    // self must be a plug-in the host knows. The name is copied into the new record, and the
    // returned handle is the record's address.
    if (host->plugins().find(self) == nullptr || name == nullptr || annotator == nullptr)
        return kBadParameterErr;
    *annotator = host->annotators().add(self, name)->handle();
    return kNoErr;
}

AIErr GetAnnotatorName(AIAnnotatorHandle annotator, const char** name)
{
    SPErr err;
    AnnotatorRecord* record = annotatorOf("GetAnnotatorName", annotator, err);
    // A failed lookup reports its own err; only a valid handle with a null out-pointer gives
    // kBadParameterErr.
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetAnnotatorActive(AIAnnotatorHandle annotator, AIBoolean* active)
{
    SPErr err;
    AnnotatorRecord* record = annotatorOf("GetAnnotatorActive", annotator, err);
    if (record == nullptr || active == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *active = record->active ? 1 : 0;
    return kNoErr;
}

AIErr SetAnnotatorActive(AIAnnotatorHandle annotator, AIBoolean active)
{
    SPErr err;
    AnnotatorRecord* record = annotatorOf("SetAnnotatorActive", annotator, err);
    if (record == nullptr)
        return err;
    // Any nonzero value means active; new records start active.
    record->active = active != 0;
    return kNoErr;
}

AIErr GetAnnotatorPlugin(AIAnnotatorHandle annotator, SPPluginRef* plugin)
{
    SPErr err;
    AnnotatorRecord* record = annotatorOf("GetAnnotatorPlugin", annotator, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

AIErr CountAnnotators(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountAnnotators", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->annotators().size());
    return kNoErr;
}

AIErr GetNthAnnotator(int32_t n, AIAnnotatorHandle* annotator)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthAnnotator", err);
    if (host == nullptr)
        return err;
    // A negative n is refused before the cast to size_t, where it would become a huge index. A
    // null from at, like a null out-pointer, gives kBadParameterErr.
    AnnotatorRecord* record = n < 0 ? nullptr : host->annotators().at(static_cast<size_t>(n));
    if (record == nullptr || annotator == nullptr)
        return kBadParameterErr;
    *annotator = record->handle();
    return kNoErr;
}

AIErr InvalAnnotationRect(AIDocumentViewHandle view, const AIRect* area)
{
    SPErr err;
    Host* host = enter(kSuite, "InvalAnnotationRect", err);
    if (host == nullptr)
        return err;
    if (area == nullptr)
        return kBadParameterErr;
    ViewRecord* record = nullptr;
    // A null view means the frontmost document's current view; when there is no such document or
    // view the result is kNoDocumentErr.
    if (view == nullptr)
    {
        Document* front = host->documents().frontmost();
        record = front == nullptr ? nullptr : front->currentView();
        if (record == nullptr)
            return kNoDocumentErr;
    }
    else
    {
        record = host->documents().findView(view);
        if (record == nullptr)
            return kBadParameterErr;
    }
    // The area is kept under the view's handle until a pass takes it with takeInvalid. Repeated
    // marks are added to the list, not merged.
    host->annotators().invalidate(record->handle(), *area);
    return kNoErr;
}

AIErr GetAnnotatorOptions(AIAnnotatorHandle annotator, int32_t* options)
{
    SPErr err;
    AnnotatorRecord* record = annotatorOf("GetAnnotatorOptions", annotator, err);
    if (record == nullptr || options == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *options = record->options;
    return kNoErr;
}

AIErr SetAnnotatorOptions(AIAnnotatorHandle annotator, int32_t options)
{
    SPErr err;
    AnnotatorRecord* record = annotatorOf("SetAnnotatorOptions", annotator, err);
    if (record == nullptr)
        return err;
    // Options are stored exactly as given, with no check.
    record->options = options;
    return kNoErr;
}

} // namespace

const AIAnnotatorSuite gAnnotatorSuite = {
    AddAnnotator,        GetAnnotatorName,   GetAnnotatorActive, SetAnnotatorActive,
    GetAnnotatorPlugin,  CountAnnotators,    GetNthAnnotator,    InvalAnnotationRect,
    GetAnnotatorOptions, SetAnnotatorOptions};

} // namespace host
} // namespace orv
