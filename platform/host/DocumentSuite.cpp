// "AI Document Suite" (registered at 1016 and 1019).
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIDocumentSuite;

AIErr GetDocument(AIDocumentHandle* document)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDocument", err);
    if (host == nullptr)
        return err;
    if (document == nullptr)
        return kBadParameterErr;
    Document* front = host->documents().frontmost();
    *document = front == nullptr ? nullptr : front->handle();
    return front == nullptr ? kNoDocumentErr : kNoErr;
}

AIErr GetDocumentTitle(AIDocumentHandle document, const char** title)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDocumentTitle", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr || title == nullptr)
        return kBadParameterErr;
    *title = found->title().c_str();
    return kNoErr;
}

} // namespace

const AIDocumentSuite gDocumentSuite = {GetDocument, GetDocumentTitle};

} // namespace host
} // namespace orv
