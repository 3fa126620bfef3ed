// The base of every plug-in of the maker. The product's plug-in class derives from it,
// describes itself once through the description records (the nested `…Specs`) handed to the
// constructor, and overrides the life-cycle operations, calling the shell's versions from its
// own.
//
// The shell runs its share of start-up, post-start-up, pre-shut-down and shut-down, each only
// after the one before it succeeded; it refuses a host version the build was not made for,
// keeps the maker's, the product line's and the plug-in's preferences files (with the
// plug-in's ".override" file), asks once for consent to anonymous usage data, keeps the usage
// counters in the metrics file, decides when an automatic update check is due, runs the
// 30-second usage-data timer, builds the About box and watches the host for linked art.
//
// One object per process, made in the framework's pluginSetup hook and deleted after the
// framework's shut-down; the shell services reach it through baseInstance(). Everything runs
// on the host's main thread. The life-cycle sequences write fixed lines to the framework
// plug-in's "StartupLog" stream when one is set.
#pragma once

#include "common/shell/UpdatePeriod.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/Preferences.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/values/Size.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
class Label;
class Notifier;
class Plugin;
} // namespace core

namespace common
{

class Globals;
class PQLinker;
class Tool;

// One enclosing dictionary on the way to a preference of the override file.
struct __PrefPathItem
{
    // Always 0: a member of a dictionary.
    uint8_t kind;
    std::string key;
};

class Plugin
{
public:
    // The host major versions the plug-in runs in, and the one this build was made for.
    struct AppVersionSpecs
    {
        int16_t minVersion;
        int16_t maxVersion;
        int16_t builtForVersion;
    };

    // The plug-in's own version; beta is the build tag shown after the revision, and
    // "ORV_HG_REV_NUM" stands for none.
    struct VersionNumber
    {
        int16_t major;
        int16_t minor;
        int16_t revision;
        std::string beta;
    };

    struct NameSpecs
    {
        // Also the framework plug-in's name.
        std::string fullName;
        std::string shortName;
    };

    // A folder inside the maker's preferences folder, and a file in it.
    struct PrefsSpecs
    {
        std::string folderName;
        std::string fileName;
    };

    struct MetricsSpecs
    {
        std::string folderName;
        std::string fileName;
    };

    // The About box's picture; its size is also the box's width.
    struct AboutBoxSpecs
    {
        core::ImageWithRolloverIDs image;
        core::Size size;
    };

    // The preferences and metrics files that the plug-ins of one product line share.
    struct GroupSpecs
    {
        PrefsSpecs prefs;
        MetricsSpecs metrics;
    };

    // The shell object constructed last; null before the first.
    static Plugin* baseInstance();

    // Copies every record, makes the shared record with the services record, names the
    // framework plug-in with the full name and sets its options to 0. The product code is the
    // lower-case product name the shell services use; the company address is opened by the
    // About box's Website button, the store address handed to every update check.
    Plugin(core::Plugin* corePlugin, const AppVersionSpecs& appVersions,
           const VersionNumber& version, const NameSpecs& names, const std::string& productCode,
           const std::string& companyURL, const std::string& storeURL, const PrefsSpecs& prefsSpecs,
           const MetricsSpecs& metricsSpecs, const AboutBoxSpecs& aboutBoxSpecs, bool inGroup,
           const GroupSpecs& groupSpecs);

    virtual core::Plugin* corePlugin() const;
    virtual Globals* globals() const;

    // The four sequences; each runs only after the one before it succeeded.
    virtual void startup();
    virtual bool startupSucceeded() const;
    virtual void postStartup();
    virtual bool postStartupSucceeded() const;
    virtual void preShutdown();
    virtual bool preShutdownSucceeded() const;
    virtual void shutdown();
    virtual bool shutdownSucceeded() const;

    virtual int16_t majorVersion() const;
    virtual int16_t minorVersion() const;
    virtual int16_t revisionVersion() const;
    virtual std::string betaVersion() const;
    // "1.9"; with the revision "1.9.0"; with the build tag too "1.9.0r105" (a tag of
    // "ORV_HG_REV_NUM" is never shown).
    virtual std::string versionString(bool withRevision, bool withBeta) const;
    virtual std::string shortName() const;

    // A handle sharing the plug-in's preferences document, and its save.
    virtual core::Preferences prefs() const;
    virtual bool savePrefs();
    // The folder operations make their folder (mode 0770) inside the maker's folder.
    virtual std::string prefsFolderPath() const;
    virtual std::string prefsFilePath() const;

    // A handle sharing the usage counters, and their save as compact JSON text.
    virtual core::DictionaryPref metrics() const;
    virtual bool saveMetrics();
    virtual std::string metricsFolderPath() const;
    virtual std::string metricsFilePath() const;

    // The shell's tool object of the host's current tool; null when there is none.
    virtual Tool* currentTool() const;

    // The consent kept in the maker-level file, read afresh from the file on every call.
    virtual bool shouldSendUsageData() const;
    // Changes a consent the file holds already, and saves the file.
    virtual void setShouldSendUsageData(bool send);
    // The usage-data timer's hook, every 30 seconds; the shell does nothing here.
    virtual void checkSendUsageData() const;

    virtual bool shouldAutoUpdate() const;
    // The setters change only keys the plug-in's file holds (start-up makes them), and save.
    virtual void setShouldAutoUpdate(bool autoUpdate);
    virtual UpdatePeriod autoUpdatePeriod() const;
    virtual void setAutoUpdatePeriod(UpdatePeriod period);
    // The automatic check: when it is on and its period has passed since the last one in
    // this host version, stamps the time (in memory; the next savePrefs writes it) and
    // starts a silent check.
    virtual void autoUpdate();
    // A check the person asked for.
    virtual void checkUpdates() const;

    virtual bool goToCompanyURL() const;
    virtual bool goToStoreURL() const;
    virtual void showAcknowledgements();
    // Refreshes the version line (with the build tag while Option is held) and shows the
    // About box modally.
    virtual void showAboutBox();

    // Linked art: the first registered linker subscribes the plug-in to the host's undo,
    // redo, paste and selection notifications, the last unregistered ends them.
    virtual bool registerPQLinker(const PQLinker& linker);
    virtual bool unregisterPQLinker(const PQLinker& linker);
    // The work on linked art while its maps are loaded; true when art was changed. The
    // shell's does nothing.
    virtual bool processPQArt();

    // Frees the shell's records and documents without saving them.
    virtual ~Plugin();

    bool allowAutoUpdateUI() const;
    void setAllowAutoUpdateUI(bool allow);

    std::string _orvPrefsFilePath() const;
    bool _saveORVPrefs();
    // The group operations answer "" (and make nothing), _saveGroupPrefs false, for a plug-in
    // outside the product line.
    std::string _groupPrefsFolderPath() const;
    std::string _groupPrefsFilePath() const;
    bool _saveGroupPrefs();
    std::string _groupMetricsFolderPath() const;
    std::string _groupMetricsFilePath() const;

private:
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    static Plugin* __baseInstance;

    void __log(const char* line) const;
    // Saves the document to the path; when that fails and settings would be lost, tells the
    // person once per file, in the host's language, which file and why.
    bool __saved(const core::Preferences& document, const std::string& path);
    void __registerLocalizedStrings();
    // The maker's folder, made when missing.
    std::string __makerFolderPath() const;
    // folderName inside the maker's folder, both made when missing.
    std::string __makerSubfolderPath(const std::string& folderName) const;
    bool __hostVersionSupported();
    // Whether this is the plug-in's first run: the person was never asked for consent.
    bool __loadMakerPrefs();
    void __loadPluginPrefs();
    void __askUsageDataConsent();
    void __loadMetrics();
    void __startUsageDataTimer();
    void __buildAboutBox();

    static void __applyPrefsOverride(core::Preferences& target, const core::Preferences& overrides);
    static void __applyPrefsOverrideRecursive(core::Preferences& target,
                                              std::vector<__PrefPathItem>& path,
                                              const core::PrefData* value);

    // Member callbacks of the timer, the menu item and the About box's buttons.
    void __checkSendUsageDataCB();
    void __showAboutBoxCB();
    void __dismissAboutBoxCB();
    void __goToCompanyURLCB();
    void __showAcknowledgementsCB();

    void __afterUndoCB();
    void __afterRedoCB();
    void __afterPasteCB();
    void __artSelectionChangedCB();

    core::Plugin* __corePlugin;
    Globals* __globals;
    std::shared_ptr<core::Label> __aboutVersionLabel;
    bool __afterUndo;
    bool __afterRedo;
    bool __afterPaste;
    bool __pqProcessed;
    int64_t __pqProcessedTime;

    AppVersionSpecs __appVersionSpecs;
    VersionNumber __versionNumber;
    NameSpecs __nameSpecs;
    std::string __productCode;
    std::string __companyURL;
    std::string __storeURL;
    PrefsSpecs __prefsSpecs;
    MetricsSpecs __metricsSpecs;
    AboutBoxSpecs __aboutBoxSpecs;
    bool __inGroup;
    GroupSpecs __groupSpecs;

    bool __startupSucceeded;
    bool __postStartupSucceeded;
    bool __preShutdownSucceeded;
    bool __shutdownSucceeded;

    core::Preferences __prefs;
    core::DictionaryPref __metrics;
    core::Preferences __groupPrefs;
    // Read again from its file at every consent query, hence mutable.
    mutable core::Preferences __makerPrefs;
    // The files whose failed save the person has been told of.
    std::set<std::string> __unsavedFilesTold;

    std::vector<std::shared_ptr<PQLinker>> __pqLinkers;
    std::vector<std::shared_ptr<core::Notifier>> __pqNotifiers;
};

} // namespace common
} // namespace orv
