/*
 * Runs an update check from scheduling to install. checkForUpdates records the installed version
 * and activates a timer, and updateTimerCB waits for the server key to settle. runUpdateCheck then
 * sends an encrypted request, and updateCheckSuccessCB decrypts the reply, reads the offers and
 * shows at most one dialog. An accepted offer is fetched by __download, and the archive goes to an
 * __UpdateInstallJob whose outcome returns through __installEnded. These callbacks share the
 * check's key and IV, the manual flag, the requests and the job as members, while the
 * ServicesRecord holds the process-wide key state and tick count.
 */
#include "common/net/UpdatesImpl.h"

#include "common/net/RequestLimits.h"
#include "common/net/ServerURLs.h"
#include "common/net/UpdateInstallJob.h"
#include "common/net/UpdateInstaller.h"
#include "common/net/UpdateOffer.h"
#include "common/net/UpdatePresenter.h"
#include "common/shell/ServicesRecord.h"
#include "common/strings/SharedStrings.h"
#include "common/strings/Tokens.h"
#include "core/dispatch/Dispatcher.h"
#include "core/net/InternetGET.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/StringPref.h"
#include "core/values/Strings.h"

#include <ostream>

#include <syslog.h>
#include <unistd.h>

namespace orv
{
namespace common
{

namespace
{

using orv::core::DictionaryPref;
using orv::core::strings::replaceAll;

// Tokens of the texts.
const char* const shortNameToken = "[[ORV_CMN_PLG_NAME_SHORT]]";
const char* const oldVersionToken = "[[ORV_CMN_UPDATE_OLD_VERS]]";
const char* const newVersionToken = "[[ORV_CMN_UPDATE_NEW_VERS]]";
const char* const upgradeVersionToken = "[[ORV_CMN_UPGRADE_NEW_VERS]]";

const char* const skipVersionPref = "AutoUpdateSkipVersion";
const char* const updateLogStream = "UpdateLog";

} // namespace

// __ready requires the services record with a non-empty product code and bound preferences;
// without it checkForUpdates refuses to schedule. __UpdateInstaller::sweep is called with the
// plug-in's file path whenever a plug-in instance exists.
__UpdatesImpl::__UpdatesImpl(const std::string& productCode, const orv::core::Preferences& prefs)
    : PrivNetworkBase(productCode), __ready(false), __prefs(prefs),
      __manual(false), __installed{0, 0, 0}, __dialogsBuilt(false)
{
    ServicesRecord* record = servicesRecord();
    __ready = record != nullptr && !record->productCode.empty() && !__prefs.isEmpty();
    if (orv::core::Plugin* plugin = orv::core::Plugin::instance())
        __UpdateInstaller::sweep(plugin->filePath());
}

__UpdatesImpl::~__UpdatesImpl()
{
    // The job's lambda, the timer's callback and both requests' callbacks are all bound to this,
    // so each is released here before the object goes.
    __installJob.reset();
    __checkTimer.destroy();
    __checkRequest.reset();
    __downloadRequest.reset();
}

void __UpdatesImpl::__setPresenter(std::unique_ptr<UpdatePresenter> presenter)
{
    __presenter = std::move(presenter);
}

bool __UpdatesImpl::__installing() const
{
    return __installJob && __installJob->running();
}

bool __UpdatesImpl::checkForUpdates(const std::string& storeURL, int major, int minor, int revision,
                                    bool manual)
{
    orv::core::Plugin* plugin = orv::core::Plugin::instance();
    // No timer can be registered without the plug-in's dispatcher, so nothing is scheduled then.
    if (!__ready || plugin == nullptr || plugin->dispatcher() == nullptr)
        return false;
    // Each call overwrites the store address and installed version, so a check already scheduled
    // sends and compares the values of the last call.
    __storeURL = storeURL;
    __installed[0] = major;
    __installed[1] = minor;
    __installed[2] = revision;
    // A check that the person asked for and that is still under way keeps being theirs.
    __manual = manual || (__manual && __checkRequest && __checkRequest->running());
    // The timer is made and registered on the first call only, and it is deactivated before
    // registration so it cannot fire before activate; later calls only reactivate it.
    if (__checkTimer.isEmpty())
    {
        const std::string name = replaceAll(plugin->name(), " ", "_") + "_ORV_COMMON_UPD_CHK_TIMER";
        __checkTimer = orv::core::Timer(
            name, 1.0, orv::core::__Callback<__UpdatesImpl>(this, &__UpdatesImpl::updateTimerCB));
        __checkTimer.deactivate();
        plugin->dispatcher()->registerTimer(__checkTimer);
    }
    __checkTimer.activate();
    return true;
}

void __UpdatesImpl::updateTimerCB()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return;
    // All checks of the process share at most 30 ticks of waiting for the key.
    if (record->updateCheckTicks <= 29 && !record->keyFinished)
    {
        ++record->updateCheckTicks;
        return;
    }
    // The timer stops whether or not the check runs; a check dropped for want of a verified key
    // needs another checkForUpdates call.
    __checkTimer.deactivate();
    // Without a verified key nothing is shown, also for a manual check.
    if (record->keyVerified)
        runUpdateCheck();
}

void __UpdatesImpl::runUpdateCheck()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr || !record->keyVerified)
        return;
    // Dialogs are built once per client, and only when a presenter is set; a client without one
    // builds them on the first check after one is set.
    if (!__dialogsBuilt && __presenter)
    {
        __presenter->buildDialogs();
        __dialogsBuilt = true;
    }
    // A check asked for while one is running adds nothing.
    if (__checkRequest && __checkRequest->running())
        return;
    DictionaryPref payload(nullptr, "");
    // A new key and IV are made for each request and stored only after encryption succeeds, so
    // updateCheckSuccessCB opens the reply with the pair the request was sent with.
    const orv::core::crypt::aes::Key key(128);
    const orv::core::crypt::aes::InitVector iv;
    std::string envelope;
    // When the payload cannot be built or encrypted, the check ends without a word, even for a
    // manual check.
    if (!initUpdateCheckData(payload) || !encryptData(payload, key, iv, true, envelope))
        return;
    __checkKey = key;
    __checkIV = iv;
    __checkRequest.reset(orv::core::InternetGET::Async(
        __serverURL(updatesServerURL, "/?data=" + envelope),
        orv::core::__Callback<__UpdatesImpl>(this, &__UpdatesImpl::updateCheckSuccessCB),
        orv::core::__Callback<__UpdatesImpl>(this, &__UpdatesImpl::updateCheckFailureCB)));
    __limitRequest(*__checkRequest, updateCheckRequestLimits);
    __checkRequest->run();
}

bool __UpdatesImpl::initUpdateCheckData(DictionaryPref& payload) const
{
    return _initBasicVersionData(payload, true, true, __installed);
}

void __UpdatesImpl::updateCheckFailureCB()
{
    if (__manual)
        __tell(errorUpdateServerInaccessibleStrKey);
    __manual = false;
}

void __UpdatesImpl::updateCheckSuccessCB()
{
    // The flag is taken and cleared first, so every return below leaves the next check automatic
    // unless that check asks otherwise.
    const bool manual = __manual;
    __manual = false;
    // With no services record the reply is not opened, and it is treated as unreadable.
    const std::unique_ptr<DictionaryPref> reply =
        servicesRecord() != nullptr
            ? __openReply(__checkRequest ? __checkRequest->content() : std::string(), __checkKey,
                          __checkIV)
            : nullptr;
    if (!reply)
    {
        if (manual)
            __tell(errorUpdateServerInaccessibleStrKey);
        return;
    }
    DictionaryPref updateMember, upgradeMember;
    bool hasUpdate = reply->getDictMember("update", updateMember);
    bool hasUpgrade = reply->getDictMember("upgrade", upgradeMember);
    if (!hasUpdate && !hasUpgrade)
    {
        if (manual)
            __tell(updateNoUpdatesAvailableStrKey);
        return;
    }
    // Writability is checked before the offers are parsed, so an unwritable plug-in keeps an
    // automatic check silent even when the reply is malformed.
    if (!__pluginWritable())
    {
        if (manual)
            __tell(updateInstallErrorBadPermsStrKey);
        return;
    }
    // A malformed version or path is reported whether the check was manual or not.
    __UpdateOffer update, upgrade;
    if ((hasUpdate && !__UpdateOffer::read(updateMember, update)) ||
        (hasUpgrade && !__UpdateOffer::read(upgradeMember, upgrade)))
    {
        __tell(errorUpdateServerInaccessibleStrKey);
        return;
    }
    // Only what is newer than the installed build is offered, and an upgrade that the person
    // chose to skip is not offered again, also beside an update.
    hasUpdate = hasUpdate && update.newerThan(__installed[0], __installed[1], __installed[2]);
    hasUpgrade = hasUpgrade && upgrade.newerThan(__installed[0], __installed[1], __installed[2]);
    // skipped is kept apart so that a manual check whose only newer offer is a skipped upgrade
    // shows nothing, rather than the no-updates message.
    const bool skipped = hasUpgrade && __skipped(upgrade.versionText());
    hasUpgrade = hasUpgrade && !skipped;
    // With both offers only the upgrade is shown, in the upgrade dialog. An upgrade alone goes to
    // the update dialog, which has no skip button. For example, installed 1.2.3 with update 1.2.4
    // and an unskipped upgrade 2.0.0 shows the upgrade dialog.
    if (hasUpdate && hasUpgrade)
        __offerUpgrade(upgrade);
    else if (hasUpgrade)
        __offerUpdate(upgrade);
    else if (hasUpdate)
        __offerUpdate(update);
    else if (manual && !skipped)
        __tell(updateNoUpdatesAvailableStrKey);
}

std::string __UpdatesImpl::__text(const std::string& key) const
{
    return __updateText(key);
}

void __UpdatesImpl::__tell(const std::string& key) const
{
    __tellText(__text(key));
}

void __UpdatesImpl::__tellText(const std::string& text) const
{
    if (__presenter)
        __presenter->showMessage(text);
}

void __UpdatesImpl::__log(const std::string& line) const
{
    // Each line goes to syslog as a warning, passed through "%s" so it is not read as a format. It
    // is also written to the plug-in's "UpdateLog" stream when that exists, and flushed at once.
    syslog(LOG_WARNING, "%s", line.c_str());
    orv::core::Plugin* plugin = orv::core::Plugin::instance();
    if (std::ostream* stream = plugin != nullptr ? plugin->loggingStream(updateLogStream) : nullptr)
    {
        *stream << line << "\n";
        stream->flush();
    }
}

std::string __UpdatesImpl::__installedText() const
{
    return std::to_string(__installed[0]) + "." + std::to_string(__installed[1]) + "." +
           std::to_string(__installed[2]);
}

bool __UpdatesImpl::__pluginWritable() const
{
    orv::core::Plugin* plugin = orv::core::Plugin::instance();
    if (plugin == nullptr)
        return false;
    const std::string path = plugin->filePath();
    const std::string name = plugin->fileName();
    // The folder is the path minus the file name at its end; for example, "/Lib/X.plugin" with
    // name "X.plugin" gives "/Lib/". An empty name, or a path no longer than the name, yields no
    // folder.
    if (name.empty() || path.size() <= name.size())
        return false;
    const std::string folder = path.substr(0, path.size() - name.size());
    // The system decides, as it will when the plug-in is replaced: not the mode bits alone.
    return access(folder.c_str(), W_OK) == 0 && access(path.c_str(), W_OK) == 0;
}

bool __UpdatesImpl::__skipped(const std::string& versionText) const
{
    orv::core::StringPref skipped;
    // Only an exact match of the version text counts as skipped, so skipping "2.0.0" still lets a
    // later 2.0.1 be offered.
    return __prefs.getStringPref(skipVersionPref, skipped) && skipped.stringValue() == versionText;
}

std::string __UpdatesImpl::__notesURL(const std::string& offeredVersion) const
{
    ServicesRecord* record = servicesRecord();
    const std::string code = record != nullptr ? record->productCode : std::string();
    // For example, product P with installed 1.2.3 and offered 1.3.0 gives
    // "/versions.php?product=P&old=1.2.3&new=1.3.0" on the updates server.
    return __serverURL(updatesServerURL, "/versions.php?product=" + code + "&old=" +
                                             __installedText() + "&new=" + offeredVersion);
}

void __UpdatesImpl::__offerUpdate(const __UpdateOffer& offer)
{
    std::string text = __text(updateUpdateOnlyStrKey);
    text = replaceAll(text, oldVersionToken, __installedText());
    text = replaceAll(text, newVersionToken, offer.versionText());
    text += "\n\n" + __text(updateMacDownloadNoteStrKey);
    // Only answer 1 starts a download; without a presenter nothing is shown and nothing is
    // downloaded.
    if (__presenter && __presenter->showUpdateDialog(text, __notesURL(offer.versionText())) == 1)
        __download(offer.path);
}

void __UpdatesImpl::__offerUpgrade(const __UpdateOffer& offer)
{
    ServicesRecord* record = servicesRecord();
    const std::string shortName =
        record != nullptr && record->shortName ? record->shortName() : std::string();
    std::string text = __text(updateUpgradeOfferStrKey);
    // The upgrade text gives only the installed major number as the old version, for example "1"
    // for 1.2.3, beside the full new version.
    text = replaceAll(text, oldVersionToken, std::to_string(__installed[0]));
    text = replaceAll(text, upgradeVersionToken, offer.versionText());
    text = replaceAll(text, shortNameToken, shortName);
    text += "\n\n" + __text(updateMacDownloadNoteStrKey);
    if (!__presenter)
        return;
    const int32_t chosen = __presenter->showUpgradeDialog(text, __notesURL(offer.versionText()));
    if (chosen == 1)
        __download(offer.path);
    else if (chosen == 2)
    {
        // Kept at once: the choice must survive a host that quits without saving.
        orv::core::StringPref skipped;
        // The skip is saved only when the pref could be got or made and then set, and the record
        // provides savePrefs.
        if (__prefs.getOrCreateStringPref(skipVersionPref, "", skipped) &&
            skipped.setStringValue(offer.versionText()) && record != nullptr && record->savePrefs)
            record->savePrefs();
    }
}

void __UpdatesImpl::__download(const std::string& path)
{
    const std::string url = __serverURL(updatesServerURL, path);
    // A download asked for while one is running, or while an install runs, adds nothing.
    if ((__downloadRequest && __downloadRequest->running()) || __installing())
        return;
    // The request is rebuilt only for a new address; asking again for the same path reruns the
    // existing request object.
    if (!__downloadRequest || __downloadURL != url)
    {
        __downloadRequest.reset(orv::core::InternetGET::Async(
            url,
            orv::core::__Callback<__UpdatesImpl>(this, &__UpdatesImpl::updateDownloadSuccessCB),
            orv::core::__Callback<__UpdatesImpl>(this, &__UpdatesImpl::updateDownloadFailureCB)));
        __limitRequest(*__downloadRequest, downloadRequestLimits);
        __downloadURL = url;
    }
    __downloadRequest->run();
}

void __UpdatesImpl::updateDownloadSuccessCB()
{
    orv::core::Plugin* plugin = orv::core::Plugin::instance();
    if (servicesRecord() == nullptr || plugin == nullptr)
        return;
    std::string archive = __downloadRequest ? __downloadRequest->content() : std::string();
    if (archive.empty())
    {
        __log("Update not installed: the download is empty");
        __tell(updateInstallFailedStrKey);
        return;
    }
    // The archive is moved into the job, which reports through the lambda; when start returns
    // false, the job's outcome is handled here at once.
    __installJob.reset(new __UpdateInstallJob(std::move(archive), plugin->filePath(),
                                              [this](const __UpdateInstaller::Outcome& outcome)
                                              { __installEnded(outcome); }));
    if (!__installJob->start())
        __installEnded(__installJob->outcome());
}

void __UpdatesImpl::__installEnded(__UpdateInstaller::Outcome outcome)
{
    // The job is over: its descriptors go now rather than with the next install.
    __installJob.reset();
    // Once the services record is gone, nothing is logged or shown.
    if (servicesRecord() == nullptr)
        return;
    // A line is logged only when the outcome carries a detail, and it reads "installed" only for
    // OldNotTrashed.
    if (!outcome.detail.empty())
        __log("Update " +
              std::string(outcome.result == __UpdateInstaller::OldNotTrashed ? "installed"
                                                                             : "not installed") +
              ": " + outcome.detail);
    switch (outcome.result)
    {
    case __UpdateInstaller::Installed:
        __tell(updateDownloadSuccessfulStrKey);
        break;
    case __UpdateInstaller::OldNotTrashed:
        __tell(updateOldVersionNotTrashedStrKey);
        break;
    // The message carries outcome.keptAt in place of the plug-in file-path token, so the person
    // learns where the plug-in was kept.
    case __UpdateInstaller::RestoreFailed:
        __tellText(replaceAll(__text(updateInstallRestoreFailedStrKey), pluginFilePathToken,
                              outcome.keptAt));
        break;
    // Every other result gets the general failure message.
    default:
        __tell(updateInstallFailedStrKey);
        break;
    }
}

void __UpdatesImpl::updateDownloadFailureCB()
{
    // The person was told that they will hear when the download is over.
    if (servicesRecord() != nullptr)
        __tell(updateInstallFailedStrKey);
}

} // namespace common
} // namespace orv
