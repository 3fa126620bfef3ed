// The update client behind Updates: the scheduling of checks (a timer that waits for the
// server key), the check request and its encrypted reply, the choice of what to offer, the
// offers through the presenter, and the download and installation of what the person
// accepts.
//
// Each check request is sealed with a key and vector of its own (kept to open its reply) and
// carries the version given to the latest checkForUpdates. Only builds newer than the
// installed version are offered, an upgrade the person chose to skip is not offered again,
// and each download requests the path of the offer that was accepted.
//
// Every request has the reply limit and the deadline of its kind (RequestLimits.h): a check
// that hangs fails at its deadline, and a manual check asked for meanwhile hears how it
// ended; the next check then runs. The client sweeps what installs of earlier runs left
// beside the plug-in when it is made, and writes a line on every install that did not end
// well to the system log and to the framework plug-in's "UpdateLog" stream, when one is set.
#pragma once

#include "common/net/PrivNetworkBase.h"
#include "common/net/UpdateInstaller.h"
#include "core/crypto/AESInitVector.h"
#include "core/crypto/AESKey.h"
#include "core/dispatch/Timer.h"
#include "core/prefs/Preferences.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace core
{
class InternetGET;
}

namespace common
{

class UpdatePresenter;
class __UpdateInstallJob;
class __UpdateOffer;

class __UpdatesImpl : public PrivNetworkBase
{
public:
    __UpdatesImpl(const std::string& productCode, const orv::core::Preferences& prefs);
    // Cancels an install in progress, then frees the timer, the check and download requests
    // (ending their runs) and the presenter.
    ~__UpdatesImpl() override;

    bool checkForUpdates(const std::string& storeURL, int major, int minor, int revision,
                         bool manual);
    // Once a second after checkForUpdates: waits for the key fetch (at most 30 ticks in the
    // process, shared by all checks), then runs the check.
    void updateTimerCB();
    void runUpdateCheck();
    // The check's payload: the host's and the installed product's versions.
    bool initUpdateCheckData(orv::core::DictionaryPref& payload) const;
    void updateCheckSuccessCB();
    void updateCheckFailureCB();
    void updateDownloadSuccessCB();
    void updateDownloadFailureCB();

    void __setPresenter(std::unique_ptr<UpdatePresenter> presenter);
    // Whether an install has started and not yet told how it ended.
    bool __installing() const;

private:
    // The shell's text of the key with the plug-in's full name put in.
    std::string __text(const std::string& key) const;
    void __tell(const std::string& key) const;
    void __tellText(const std::string& text) const;
    void __log(const std::string& line) const;
    std::string __installedText() const;
    // Whether the plug-in and its folder can be changed by this process.
    bool __pluginWritable() const;
    bool __skipped(const std::string& versionText) const;
    void __offerUpdate(const __UpdateOffer& offer);
    void __offerUpgrade(const __UpdateOffer& offer);
    std::string __notesURL(const std::string& offeredVersion) const;
    void __download(const std::string& path);
    // On the main thread, once an install is over: logs and tells how it ended.
    void __installEnded(__UpdateInstaller::Outcome outcome);

    bool __ready;
    orv::core::Preferences __prefs;
    orv::core::Timer __checkTimer;
    bool __manual;
    std::unique_ptr<orv::core::InternetGET> __checkRequest;
    orv::core::crypt::aes::Key __checkKey;
    orv::core::crypt::aes::InitVector __checkIV;
    std::string __storeURL;
    int32_t __installed[3];
    std::unique_ptr<orv::core::InternetGET> __downloadRequest;
    std::string __downloadURL;
    bool __dialogsBuilt;
    std::unique_ptr<UpdatePresenter> __presenter;
    std::unique_ptr<__UpdateInstallJob> __installJob;
};

} // namespace common
} // namespace orv
