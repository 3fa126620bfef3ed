/*
 * Sets up one simulated host session and carries a plug-in through it. The constructor configures
 * the host and opens a copy of the document, then makes the HostCheck. load, unload and
 * unloadAsItIs move the single plug-in record between loaded and null. endAndCheck finishes
 * whatever is left and gathers the validator's problems.
 */
#include "integration/storm/Session.h"

#include "platform/host/Document.h"
#include "platform/host/Documents.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/PluginRecord.h"
#include "platform/host/Plugins.h"

#include <algorithm>
#include <filesystem>

namespace orv
{
namespace storm
{

Session::Session(const std::string& bundle, const std::string& document, bool hostReaction)
    : __bundle(bundle)
{
    __host.reset(new host::Host());
    __host->application().setVersion(23, 0, 0);
    __host->application().setLocale("en_US");
    __host->application().setFolder(1, std::filesystem::path(bundle).parent_path().string());
    if (!document.empty())
    {
        __documentCopy = __home.path() + "/" + std::filesystem::path(document).filename().string();
        std::filesystem::copy_file(document, __documentCopy,
                                   std::filesystem::copy_options::overwrite_existing);
        __host->driver().openDocument(__documentCopy);
    }
    // Made last, after the document copy is open.
    __check.reset(new HostCheck(*__host, hostReaction));
}

Session::~Session()
{
    // Unloads first, so the plug-in goes while the check and host still exist.
    unload();
    __check.reset();
    __host.reset();
}

host::Driver& Session::driver()
{
    return __host->driver();
}

bool Session::load(std::string* error)
{
    if (__plugin != nullptr)
        return true;
    // The check's beforeLoad runs before every load, not only the first.
    __check->beforeLoad();
    __plugin = __host->driver().load(__bundle, error);
    // Kept so the after-unload checks can still name the plug-in once __plugin is null.
    if (__plugin != nullptr)
        __lastPlugin = __plugin->id();
    return __plugin != nullptr;
}

void Session::unload()
{
    if (__plugin == nullptr)
        return;
    if (__plugin->started && !__plugin->shutDown)
        __host->driver().shutdown(*__plugin);
    unloadAsItIs();
}

void Session::unloadAsItIs()
{
    if (__plugin == nullptr)
        return;
    __host->driver().unload(__plugin);
    __plugin = nullptr;
}

void Session::closeDocuments()
{
    while (host::Document* document = __host->documents().frontmost())
        __host->driver().closeDocument(document);
}

std::vector<std::string> Session::endAndCheck()
{
    std::vector<std::string> problems;
    // Keeps problems in the order found and drops any text already gathered.
    const auto add = [&problems](const std::vector<std::string>& found)
    {
        for (const std::string& problem : found)
            if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                problems.push_back(problem);
    };
    if (__plugin != nullptr)
    {
        if (__plugin->started && !__plugin->shutDown)
            __host->driver().shutdown(*__plugin);
        add(__check->afterShutdown(*__plugin));
        unload();
    }
    // Runs even when nothing is loaded at the end, checking the last plug-in's unload.
    add(__check->afterUnload(__lastPlugin));
    closeDocuments();
    // A second pass with every document closed; a problem it repeats is kept once.
    add(__check->afterUnload(__lastPlugin));
    return problems;
}

} // namespace storm
} // namespace orv
