// One session of the simulated host with a plug-in bundle, as a plug-in validator runs it: a
// home folder of its own, the host at version 23 in English with the bundle's folder as its
// plug-ins folder, a copy of a drawing open, and the validator's baseline taken before the
// bundle comes. Within one session the bundle may be loaded, run and unloaded more than once,
// as the host allows.
#pragma once

#include "integration/storm/HostCheck.h"
#include "platform/host/TemporaryHome.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace host
{
class Driver;
class Host;
class PluginRecord;
} // namespace host

namespace storm
{

class Session
{
public:
    // bundle: the bundle's folder; document: a document file of the host's form, opened as a
    // copy kept in the home folder (none when empty); hostReaction: a promise of an unload
    // broken aborts the process, as the host has it, instead of being one of the validator's
    // problems (HostCheck).
    Session(const std::string& bundle, const std::string& document, bool hostReaction = false);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    host::Host& host() { return *__host; }
    host::Driver& driver();
    // The loaded plug-in; null before the first load and after an unload.
    host::PluginRecord* plugin() const { return __plugin; }
    const HostCheck& check() const { return *__check; }
    const std::string& homeFolder() const { return __home.path(); }
    std::string preferencesFolder() const { return __home.preferencesFolder(); }
    // Where the copy of the document lives (empty without one).
    const std::string& documentCopy() const { return __documentCopy; }

    // Loads the bundle (false, with the reason, when the host cannot).
    bool load(std::string* error = nullptr);
    // Sends the shut-down when the plug-in was started and has not had it yet, then unloads it.
    void unload();
    // Unloads the plug-in in whatever state it is, without a shut-down.
    void unloadAsItIs();
    // Closes every open document with the notifications the host sends.
    void closeDocuments();

    // The problems the validator finds once the plug-in has shut down, once it is unloaded and
    // once every document is closed: runs those steps itself (when not done yet) and answers
    // everything found along the way.
    std::vector<std::string> endAndCheck();

private:
    host::TemporaryHome __home;
    std::string __bundle;
    std::string __documentCopy;
    std::unique_ptr<host::Host> __host;
    std::unique_ptr<HostCheck> __check;
    host::PluginRecord* __plugin = nullptr;
    // The id of the plug-in last loaded (-1 before the first load).
    int64_t __lastPlugin = -1;
};

} // namespace storm
} // namespace orv
