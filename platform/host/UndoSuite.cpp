// "AI Undo Suite": undo requests are counted; the kind is kept.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Suite name passed to enter with each function's name; when enter gives no host, its error is
// returned as is.
const char* const kSuite = kAIUndoSuite;

AIErr UndoChanges()
{
    SPErr err;
    Host* host = enter(kSuite, "UndoChanges", err);
    if (host == nullptr)
        return err;
    // Undo is only counted: no document state is restored.
    ++host->application().undoCount;
    return kNoErr;
}

AIErr SetUndoContextKind(AIUndoContextKind kind)
{
    SPErr err;
    Host* host = enter(kSuite, "SetUndoContextKind", err);
    if (host == nullptr)
        return err;
    // Kinds outside 0 to 2 are refused and the stored kind stays as it was.
    if (kind < 0 || kind > 2)
        return kBadParameterErr;
    host->application().undoKind = kind;
    return kNoErr;
}

AIErr GetUndoContextKind(AIUndoContextKind* kind)
{
    SPErr err;
    Host* host = enter(kSuite, "GetUndoContextKind", err);
    if (host == nullptr)
        return err;
    if (kind == nullptr)
        return kBadParameterErr;
    *kind = host->application().undoKind;
    return kNoErr;
}

} // namespace

// Positional initialization: the functions must follow the suite's member order.
const AIUndoSuite gUndoSuite = {UndoChanges, SetUndoContextKind, GetUndoContextKind};

} // namespace host
} // namespace orv
