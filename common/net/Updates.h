// The shell's client of the maker's updates server, one per process: on request it sends the
// host's and the plug-in's versions and reads back which newer builds the server offers (an
// "update", an "upgrade", or both), checks that the plug-in could be replaced, offers what is
// newer than the installed version, and downloads and installs what the person accepts.
//
// The shell creates it at start-up with the product code and the plug-in's preferences and
// asks it for the server key at once; its automatic and manual update checks call
// checkForUpdates. A manual check tells the person about failures and about having nothing
// to offer; an automatic one stays silent unless it has something to offer, a malformed
// reply (always reported) aside. Everything the person sees goes through the presenter, the
// shell's own dialogs unless another is set.
#pragma once

#include <memory>
#include <string>

namespace orv
{
namespace core
{
class Preferences;
}

namespace common
{

class UpdatePresenter;
class __UpdatesImpl;

class Updates
{
public:
    // The record's client, made first when there is none (the arguments of a later call are
    // ignored); null without the shell services record.
    static Updates* create(const std::string& productCode, const orv::core::Preferences& prefs);
    static Updates* instance();
    static void destroy();

    virtual bool getPublicKey();
    // Schedules a check; the store page's address is kept, not opened. False when the client
    // is not ready (no product code, unbound preferences) or the framework plug-in is missing.
    virtual bool checkForUpdates(const std::string& storeURL, int major, int minor, int revision,
                                 bool manual);

    virtual ~Updates();

    // Takes over the presenter through which the client shows its dialogs and messages.
    void __setPresenter(std::unique_ptr<UpdatePresenter> presenter);
    // Tests: whether an install has started and not yet told how it ended.
    bool __installing() const;

private:
    Updates(const std::string& productCode, const orv::core::Preferences& prefs);
    Updates(const Updates&) = delete;
    Updates& operator=(const Updates&) = delete;

    __UpdatesImpl* __impl;
};

} // namespace common
} // namespace orv
