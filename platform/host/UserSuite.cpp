// "AI User Suite": dialogs answer from the application's queue, alerts are recorded.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

// Each function first calls enter and returns its error when no host is given.
const char* const kSuite = kAIUserSuite;

// The request is recorded before the answer is taken, so a canceled dialog still appears in
// dialogs; with no answer queued, path is left as it was.
AIErr runDialog(Host* host, Application::DialogRequest request, ai::FilePath& path)
{
    host->application().dialogs.push_back(request);
    std::optional<std::string> answer = host->application().takeDialogAnswer();
    if (!answer)
        return kCanceledErr;
    // An answer fills path, creating its host object when it has none.
    setPath(path, *answer);
    return kNoErr;
}

// The filters are not read; the request keeps only the kind, the title and the default name as
// UTF-8.
AIErr PutFileDialog(const ai::UnicodeString& title, const AIFileDialogFilters*,
                    const ai::UnicodeString& defaultName, ai::FilePath& path)
{
    SPErr err;
    Host* host = enter(kSuite, "PutFileDialog", err);
    if (host == nullptr)
        return err;
    return runDialog(
        host, {Application::DialogRequest::PutFile, textOf(title), textOf(defaultName)}, path);
}

AIErr GetFileDialog(const ai::UnicodeString& title, const AIFileDialogFilters*, ai::FilePath& path)
{
    SPErr err;
    Host* host = enter(kSuite, "GetFileDialog", err);
    if (host == nullptr)
        return err;
    // Opening dialogs have no default name, so an empty one is recorded.
    return runDialog(host, {Application::DialogRequest::GetFile, textOf(title), std::string()},
                     path);
}

AIErr GetDirectoryDialog(const ai::UnicodeString& title, ai::FilePath& path)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDirectoryDialog", err);
    if (host == nullptr)
        return err;
    return runDialog(host, {Application::DialogRequest::GetFolder, textOf(title), std::string()},
                     path);
}

AIErr ErrorAlert(const ai::UnicodeString& text)
{
    SPErr err;
    Host* host = enter(kSuite, "ErrorAlert", err);
    if (host == nullptr)
        return err;
    // Alerts are only recorded, never shown, and succeed whenever a host is entered.
    host->application().alerts.push_back({Application::Alert::Error, textOf(text)});
    return kNoErr;
}

AIErr MessageAlert(const ai::UnicodeString& text)
{
    SPErr err;
    Host* host = enter(kSuite, "MessageAlert", err);
    if (host == nullptr)
        return err;
    host->application().alerts.push_back({Application::Alert::Message, textOf(text)});
    return kNoErr;
}

AIUserSuite makeTable()
{
    // Zero-initialized so members not assigned below stay null; assigning by name keeps the table
    // independent of member order.
    AIUserSuite table = {};
    table.PutFileDialog = PutFileDialog;
    table.GetFileDialog = GetFileDialog;
    table.GetDirectoryDialog = GetDirectoryDialog;
    table.ErrorAlert = ErrorAlert;
    table.MessageAlert = MessageAlert;
    return table;
}

} // namespace

const AIUserSuite gUserSuite = makeTable();

} // namespace host
} // namespace orv
