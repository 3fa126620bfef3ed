// "AI Document List Suite".
#include "platform/host/Driver.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIDocumentListSuite;

AIErr Count(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "Count", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->documents().size());
    return kNoErr;
}

AIErr GetNthDocument(AIDocumentHandle* document, int32_t n)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthDocument", err);
    if (host == nullptr)
        return err;
    Document* found = n < 0 ? nullptr : host->documents().at(static_cast<size_t>(n));
    if (found == nullptr || document == nullptr)
        return kBadParameterErr;
    *document = found->handle();
    return kNoErr;
}

AIErr Open(const ai::FilePath&, AIColorModel, ActionDialogStatus, AIBoolean, AIDocumentHandle*)
{
    SPErr err;
    Host* host = enter(kSuite, "Open", err);
    return host == nullptr ? err : kUnimplementedErr;
}

AIErr Activate(AIDocumentHandle document, AIBoolean)
{
    SPErr err;
    Host* host = enter(kSuite, "Activate", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr)
        return kBadParameterErr;
    host->driver().activateDocument(found);
    return kNoErr;
}

AIErr Close(AIDocumentHandle document)
{
    SPErr err;
    Host* host = enter(kSuite, "Close", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr)
        return kBadParameterErr;
    host->driver().closeDocument(found);
    return kNoErr;
}

} // namespace

const AIDocumentListSuite gDocumentListSuite = {Count, GetNthDocument, Open, Activate, Close};

} // namespace host
} // namespace orv
