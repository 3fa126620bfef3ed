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

AIErr GetDictionary(AIDictionaryRef* dictionary)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDictionary", err);
    if (host == nullptr)
        return err;
    if (dictionary == nullptr)
        return kBadParameterErr;
    *dictionary = nullptr;
    Document* front = host->documents().frontmost();
    if (front == nullptr)
        return kNoDocumentErr;
    if (front->dictionary() == nullptr)
        return kBadParameterErr;
    host->dictionaries().retain(front->dictionary());
    *dictionary = front->dictionary()->handle();
    return kNoErr;
}

} // namespace

const AIDocumentSuite gDocumentSuite = {GetDocument, GetDocumentTitle, GetDictionary};

} // namespace host
} // namespace orv
