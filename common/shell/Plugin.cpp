/*
 * Implements the shell's plug-in object, which the host drives through a fixed order of stages.
 * The constructor makes the Globals record and wires its callbacks. startup checks the host
 * version, then loads the maker, group and plug-in preference files, applying a read-only override
 * file to the last one. postStartup installs the About box and starts a metrics session,
 * preShutdown ends that session and waits briefly, and shutdown destroys the metrics and updates
 * clients. Each stage runs only if the one before it succeeded, as recorded in the success flags.
 * The linked-art part listens for command and selection notifications while any PQLinker is
 * registered, and uses the undo, redo and paste flags those notifications set.
 */
#include "common/shell/Plugin.h"

#include "common/document/CurrentDocument.h"
#include "common/links/PQLinker.h"
#include "common/measure/Units.h"
#include "common/net/Metrics.h"
#include "common/net/Updates.h"
#include "common/shell/Globals.h"
#include "common/shell/ServicesRecord.h"
#include "common/shell/Tool.h"
#include "common/shell/SupportedVersions.h"
#include "common/strings/SharedConstants.h"
#include "common/strings/SharedStrings.h"
#include "common/strings/Tokens.h"
#include "core/controls/Button.h"
#include "core/controls/Label.h"
#include "core/controls/RadioButton.h"
#include "core/controls/RadioButtonGroup.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/dispatch/Dispatcher.h"
#include "core/dispatch/MenuItem.h"
#include "core/dispatch/Notifier.h"
#include "core/dispatch/Timer.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Localizer.h"
#include "core/plugin/Plugin.h"
#include "core/plugin/Runtime.h"
#include "core/prefs/ArtColorPref.h"
#include "core/prefs/ArtboardPointPref.h"
#include "core/prefs/ArtboardRectPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/ColorPref.h"
#include "core/prefs/DashStyleMapPref.h"
#include "core/prefs/DashStylePref.h"
#include "core/prefs/FillStyleMapPref.h"
#include "core/prefs/FillStylePref.h"
#include "core/prefs/FontPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PathStyleMapPref.h"
#include "core/prefs/PathStylePref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/RectPref.h"
#include "core/prefs/SizePref.h"
#include "core/prefs/StringPref.h"
#include "core/prefs/StrokeStyleMapPref.h"
#include "core/prefs/StrokeStylePref.h"
#include "core/prefs/TransformMatrixPref.h"
#include "core/text/Font.h"
#include "core/ui/Alerts.h"
#include "core/ui/ModalDialog.h"
#include "core/values/Files.h"
#include "core/values/Strings.h"
#include "platform/cocoa/Thread.h"
#include "utils/Constants.h"
#include "utils/Numeric.h"
#include "json/Json.h"
#include "json/NodeRef.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace orv
{
namespace common
{

namespace
{

// Folders the shell makes for its files: owner and group may read, write and enter.
constexpr unsigned short kFolderMode = 0770;
// The usage-data timer's period and name suffix.
constexpr double kUsageDataTimerSeconds = 30.0;
// Appended to the plug-in's name, with spaces turned into underscores, so plug-ins with different
// names register timers with different names.
const char* const kUsageDataTimerSuffix = "_ORV_COMMON_METRICS_TIMER";
// The placeholder of VersionNumber::beta that stands for no build tag.
const char* const kNoBuildTag = "ORV_HG_REV_NUM";
// Appended to the full path of the plug-in preferences file to find its override file; for
// example, a file at P gives P.override.
const char* const kOverrideSuffix = ".override";
// Lies directly in the maker folder rather than in a subfolder, and holds the usage-data consent
// that shouldSendUsageData reloads on every call.
const char* const kMakerPrefsFileName = "IllustratorPluginPrefs";

// Gives empty text when there is no Localizer instance, so token replacement then works on an
// empty string.
std::string localText(const char* key)
{
    core::Localizer* localizer = core::Localizer::instance();
    return localizer != nullptr ? localizer->getLocalString(key) : std::string();
}

// Gives 0 when there is no host instance; __hostVersionSupported then rejects it unless minVersion
// is 0 or below.
int hostMajorVersion()
{
    core::Illustrator* host = core::Illustrator::instance();
    return host != nullptr ? host->majorVersion() : 0;
}

// Each host major version keeps its own last-check stamp: with the base key K and host version 27,
// the key is K followed by 27.
std::string lastCheckTimeKey()
{
    return std::string(__prefAutoUpdateLastTimeKey) + std::to_string(hostMajorVersion());
}

// The wait an automatic check demands after the last one; a period without one stops them.
int64_t updateWaitSeconds(UpdatePeriod period)
{
    switch (period)
    {
    case UpdatePeriodAtLaunch:
        return 0;
    case UpdatePeriodDaily:
        // These waits are one day, seven days and thirty days, in seconds.
        return 86400;
    case UpdatePeriodWeekly:
        return 604800;
    case UpdatePeriodMonthly:
        return 2592000;
    default:
        // The int32 maximum; added to a stamp through saturatingAdd in autoUpdate, it pushes the
        // due time beyond any current time, so no automatic check runs.
        return 2147483647;
    }
}

// These keys are written by the store itself, not by the person; they are skipped both when
// judging whether a document is empty and when applying overrides.
bool isBookkeepingKey(const std::string& key)
{
    return key == "SaveCount" || key == "__vn" || key == "__vs";
}

// Whether the document holds nothing but what the store puts into a fresh one: never saved,
// and no preference of its own.
bool holdsNothing(const core::Preferences& prefs)
{
    // A document that has been saved even once is not fresh, whatever it holds.
    if (prefs.saveCount() != 0)
        return false;
    // Any key other than a bookkeeping key counts as a preference of the document's own.
    for (core::Preferences::Iterator it = prefs.begin(); !it.atEnd(); ++it)
        if (!isBookkeepingKey(it.key()))
            return false;
    return true;
}

// Typed lookups of one override target, in a document or in one of its dictionaries: the
// entry when it exists with that kind.
#define ORV_SHELL_TYPED_ENTRY(PrefClass, documentGetter, dictionaryGetter)                         \
    bool typedEntry(core::Preferences& c, const std::string& key, core::PrefClass& entry)          \
    {                                                                                              \
        return c.documentGetter(key, entry);                                                       \
    }                                                                                              \
    bool typedEntry(core::DictionaryPref& c, const std::string& key, core::PrefClass& entry)       \
    {                                                                                              \
        return c.dictionaryGetter(key, entry);                                                     \
    }

// Each expansion adds a pair of overloads, so overrideEntry can call typedEntry on either a
// Preferences document or a DictionaryPref; overload resolution then picks the getter from the
// container and entry types.
ORV_SHELL_TYPED_ENTRY(ArtboardPointPref, getArtboardPointPref, getArtboardPointMember)
ORV_SHELL_TYPED_ENTRY(ArtboardRectPref, getArtboardRectPref, getArtboardRectMember)
ORV_SHELL_TYPED_ENTRY(ArtColorPref, getArtColorPref, getArtColorMember)
ORV_SHELL_TYPED_ENTRY(BoolPref, getBoolPref, getBoolMember)
ORV_SHELL_TYPED_ENTRY(ColorPref, getColorPref, getColorMember)
ORV_SHELL_TYPED_ENTRY(DashStylePref, getDashStylePref, getDashStyleMember)
ORV_SHELL_TYPED_ENTRY(DashStyleMapPref, getDashStyleMapPref, getDashStyleMapMember)
ORV_SHELL_TYPED_ENTRY(FillStylePref, getFillStylePref, getFillStyleMember)
ORV_SHELL_TYPED_ENTRY(FillStyleMapPref, getFillStyleMapPref, getFillStyleMapMember)
ORV_SHELL_TYPED_ENTRY(FontPref, getFontPref, getFontMember)
ORV_SHELL_TYPED_ENTRY(NumberPref, getNumberPref, getNumberMember)
ORV_SHELL_TYPED_ENTRY(PathStylePref, getPathStylePref, getPathStyleMember)
ORV_SHELL_TYPED_ENTRY(PathStyleMapPref, getPathStyleMapPref, getPathStyleMapMember)
ORV_SHELL_TYPED_ENTRY(PointPref, getPointPref, getPointMember)
ORV_SHELL_TYPED_ENTRY(RectPref, getRectPref, getRectMember)
ORV_SHELL_TYPED_ENTRY(SizePref, getSizePref, getSizeMember)
ORV_SHELL_TYPED_ENTRY(StringPref, getStringPref, getStringMember)
ORV_SHELL_TYPED_ENTRY(StrokeStylePref, getStrokeStylePref, getStrokeStyleMember)
ORV_SHELL_TYPED_ENTRY(StrokeStyleMapPref, getStrokeStyleMapPref, getStrokeStyleMapMember)
ORV_SHELL_TYPED_ENTRY(TransformMatrixPref, getTransformMatrixPref, getTransformMatrixMember)

#undef ORV_SHELL_TYPED_ENTRY

// The leaf's value, read with the getter, written with the setter into the container's entry
// of the leaf's key and kind; nothing when there is none.
template <class Pref, class Container, class Getter, class Setter>
void copyInto(Container& container, const core::PrefData& leaf, Getter get, Setter set)
{
    Pref entry;
    // A missing key, or a key that holds another kind, writes nothing. Overrides therefore never
    // create entries and never change an entry's kind.
    if (typedEntry(container, leaf.key(), entry))
        (entry.*set)((static_cast<const Pref&>(leaf).*get)());
}

// The font name the value holds as written: reading the font itself would answer the host's
// default font for a name the host does not have.
std::string storedFontName(const core::FontPref& value)
{
    // Parses the value's own JSON and reads its "__face" member. Any other shape gives an empty
    // name, which overrideFont treats as no font.
    const json::NodeRef root(json::parse(value.stringify()));
    if (!root || root->nodeType() != json::Node::ObjectType)
        return std::string();
    const json::NodeRef face(root->member("__face"));
    return face && face->nodeType() == json::Node::StringType ? face->stringValue() : std::string();
}

// A font is forced only when the host has the font the override names; font and size go
// together.
template <class Container> void overrideFont(Container& container, const core::FontPref& leaf)
{
    core::FontPref entry;
    // This is the same existence and kind check as in copyInto: the target must already hold a
    // font entry under this key.
    if (!typedEntry(container, leaf.key(), entry))
        return;
    core::Illustrator* host = core::Illustrator::instance();
    const std::string name = storedFontName(leaf);
    // A missing host or an empty name skips the lookup. A name the host cannot resolve leaves both
    // the font and the size unchanged.
    const std::unique_ptr<core::Font> font =
        host != nullptr && !name.empty() ? host->fontWithName(name) : nullptr;
    if (!font)
        return;
    entry.setFont(*font);
    // The size is set only after the font has been set, so an override never changes the size on
    // its own.
    entry.setSize(leaf.size());
}

// One leaf of the override into the container. Numbers are stored as floating point,
// whatever both held.
template <class Container> void overrideEntry(Container& container, const core::PrefData& leaf)
{
    using namespace core;
    // Dispatches on the leaf's own kind; the target's kind is checked later in typedEntry. For
    // example, a number leaf over a string entry is dropped there.
    switch (leaf.dataType())
    {
    case PrefData::ArtboardPointType:
        copyInto<ArtboardPointPref>(container, leaf, &ArtboardPointPref::artboardPoint,
                                    &ArtboardPointPref::setArtboardPoint);
        break;
    case PrefData::ArtboardRectType:
        copyInto<ArtboardRectPref>(container, leaf, &ArtboardRectPref::artboardRect,
                                   &ArtboardRectPref::setArtboardRect);
        break;
    case PrefData::ArtColorType:
        copyInto<ArtColorPref>(container, leaf, &ArtColorPref::artColor,
                               &ArtColorPref::setArtColor);
        break;
    case PrefData::BoolType:
        copyInto<BoolPref>(container, leaf, &BoolPref::boolValue, &BoolPref::setBoolValue);
        break;
    case PrefData::ColorType:
        copyInto<ColorPref>(container, leaf, &ColorPref::color, &ColorPref::setColor);
        break;
    case PrefData::DashStyleType:
        copyInto<DashStylePref>(container, leaf, &DashStylePref::dashStyle,
                                &DashStylePref::setDashStyle);
        break;
    case PrefData::DashStyleMapType:
        copyInto<DashStyleMapPref>(container, leaf, &DashStyleMapPref::dashStyleMap,
                                   &DashStyleMapPref::setDashStyleMap);
        break;
    case PrefData::FillStyleType:
        copyInto<FillStylePref>(container, leaf, &FillStylePref::fillStyle,
                                &FillStylePref::setFillStyle);
        break;
    case PrefData::FillStyleMapType:
        copyInto<FillStyleMapPref>(container, leaf, &FillStyleMapPref::fillStyleMap,
                                   &FillStyleMapPref::setFillStyleMap);
        break;
    case PrefData::NumberType:
        copyInto<NumberPref>(container, leaf, &NumberPref::floatValue, &NumberPref::setFloatValue);
        break;
    case PrefData::PathStyleType:
        copyInto<PathStylePref>(container, leaf, &PathStylePref::pathStyle,
                                &PathStylePref::setPathStyle);
        break;
    case PrefData::PathStyleMapType:
        copyInto<PathStyleMapPref>(container, leaf, &PathStyleMapPref::pathStyleMap,
                                   &PathStyleMapPref::setPathStyleMap);
        break;
    case PrefData::PointType:
        copyInto<PointPref>(container, leaf, &PointPref::point, &PointPref::setPoint);
        break;
    case PrefData::RectType:
        copyInto<RectPref>(container, leaf, &RectPref::rect, &RectPref::setRect);
        break;
    case PrefData::SizeType:
        copyInto<SizePref>(container, leaf, &SizePref::size, &SizePref::setSize);
        break;
    case PrefData::StringType:
        copyInto<StringPref>(container, leaf, &StringPref::stringValue,
                             &StringPref::setStringValue);
        break;
    case PrefData::StrokeStyleType:
        copyInto<StrokeStylePref>(container, leaf, &StrokeStylePref::strokeStyle,
                                  &StrokeStylePref::setStrokeStyle);
        break;
    case PrefData::StrokeStyleMapType:
        copyInto<StrokeStyleMapPref>(container, leaf, &StrokeStyleMapPref::strokeStyleMap,
                                     &StrokeStyleMapPref::setStrokeStyleMap);
        break;
    case PrefData::TransformMatrixType:
        copyInto<TransformMatrixPref>(container, leaf, &TransformMatrixPref::transformMatrix,
                                      &TransformMatrixPref::setTransformMatrix);
        break;
    case PrefData::FontType:
        // Fonts take their own path so that the host's font lookup decides whether anything is
        // copied at all.
        overrideFont(container, static_cast<const FontPref&>(leaf));
        break;
    default:
        // Arrays and anything else are never forced.
        break;
    }
}

} // namespace

// Set by the constructor; the destructor clears it only while it still points at the object being
// destroyed.
Plugin* Plugin::__baseInstance = nullptr;

Plugin* Plugin::baseInstance()
{
    // May be null before any Plugin is constructed or after it is destroyed, so callers must check
    // the result.
    return __baseInstance;
}

// Only records the specs and wires the callbacks; no file is read and no network client is made
// until startup. The lambdas capture this and are owned by the Globals record, which the
// destructor frees, so they never outlive this object.
Plugin::Plugin(core::Plugin* corePlugin, const AppVersionSpecs& appVersions,
               const VersionNumber& version, const NameSpecs& names, const std::string& productCode,
               const std::string& companyURL, const std::string& storeURL,
               const PrefsSpecs& prefsSpecs, const MetricsSpecs& metricsSpecs,
               const AboutBoxSpecs& aboutBoxSpecs, bool inGroup, const GroupSpecs& groupSpecs)
    : __corePlugin(corePlugin), __globals(nullptr), __afterUndo(false), __afterRedo(false),
      __afterPaste(false), __pqProcessed(false), __pqProcessedTime(0),
      __appVersionSpecs(appVersions), __versionNumber(version), __nameSpecs(names),
      __productCode(productCode), __companyURL(companyURL), __storeURL(storeURL),
      __prefsSpecs(prefsSpecs), __metricsSpecs(metricsSpecs), __aboutBoxSpecs(aboutBoxSpecs),
      __inGroup(inGroup), __groupSpecs(groupSpecs), __startupSucceeded(false),
      __postStartupSucceeded(false), __preShutdownSucceeded(false), __shutdownSucceeded(false),
      __metrics(nullptr, "")
{
    __log("Beginning constructing orv::common::Plugin\n");
    __baseInstance = this;

    __log("Constructing orv::common::Globals\n");
    // The Globals constructor already hands its record to servicesRecord() and binds the units
    // locale. The callbacks below are therefore set on the record the services already look up.
    __globals = new Globals();
    // What the network clients ask of the plug-in.
    __globals->services->shouldSendUsageData = [this]() { return shouldSendUsageData(); };
    __globals->services->savePrefs = [this]() { return savePrefs(); };
    __globals->services->shortName = [this]() { return shortName(); };

    __log("Setting plugin options\n");
    // A null core plugin is tolerated: every access to __corePlugin in this class checks it first.
    if (__corePlugin != nullptr)
        __corePlugin->setOptions(core::Plugin::NoOptions);
    __log("Setting plugin name\n");
    if (__corePlugin != nullptr)
        __corePlugin->setName(__nameSpecs.fullName);
    __log("Ending constructing orv::common::Plugin\n");
}

Plugin::~Plugin()
{
    __log("Destructing orv::common::Plugin\n");
    // Notifications still delivered would reach a freed object.
    core::Dispatcher* dispatcher = __corePlugin != nullptr ? __corePlugin->dispatcher() : nullptr;
    // Each notifier registered by registerPQLinker is removed from the dispatcher before the
    // containers holding it are cleared.
    for (const std::shared_ptr<core::Notifier>& notifier : __pqNotifiers)
        if (dispatcher != nullptr)
            dispatcher->unregisterNotifier(*notifier);
    __corePlugin = nullptr;
    __pqNotifiers.clear();
    __pqLinkers.clear();
    __aboutVersionLabel.reset();
    // The services look the record up on every call: it goes only after nothing of this
    // object answers for it any more.
    delete __globals;
    __globals = nullptr;
    // If a later Plugin has since taken the static pointer, that object keeps it.
    if (__baseInstance == this)
        __baseInstance = nullptr;
}

void Plugin::__log(const char* line) const
{
    if (__corePlugin == nullptr)
        return;
    // Logging is silent without a core plugin or without a "StartupLog" stream. Each line is
    // flushed, so the log is complete up to the last step reached.
    std::ostream* stream = __corePlugin->loggingStream("StartupLog");
    if (stream == nullptr)
        return;
    *stream << line;
    stream->flush();
}

void Plugin::__registerLocalizedStrings()
{
    // Must run before any localText lookup of the shared keys, which is why startup calls it
    // first.
    registerSharedStrings();
}

core::Plugin* Plugin::corePlugin() const
{
    return __corePlugin;
}

Globals* Plugin::globals() const
{
    return __globals;
}

bool Plugin::startupSucceeded() const
{
    return __startupSucceeded;
}

bool Plugin::postStartupSucceeded() const
{
    return __postStartupSucceeded;
}

bool Plugin::preShutdownSucceeded() const
{
    return __preShutdownSucceeded;
}

bool Plugin::shutdownSucceeded() const
{
    return __shutdownSucceeded;
}

int16_t Plugin::majorVersion() const
{
    return __versionNumber.major;
}

int16_t Plugin::minorVersion() const
{
    return __versionNumber.minor;
}

int16_t Plugin::revisionVersion() const
{
    return __versionNumber.revision;
}

std::string Plugin::betaVersion() const
{
    return __versionNumber.beta;
}

std::string Plugin::versionString(bool withRevision, bool withBeta) const
{
    // Example: for version 2.5.1 with beta "b3", (false, any) gives "2.5", (true, false) gives
    // "2.5.1" and (true, true) gives "2.5.1b3".
    std::string text = std::to_string(majorVersion()) + "." + std::to_string(minorVersion());
    if (!withRevision)
        return text;
    text += "." + std::to_string(revisionVersion());
    const std::string tag = betaVersion();
    // A beta equal to the placeholder is never appended, even when asked for.
    if (withBeta && tag != kNoBuildTag)
        text += tag;
    return text;
}

std::string Plugin::shortName() const
{
    return __nameSpecs.shortName;
}

Tool* Plugin::currentTool() const
{
    ServicesRecord* services = servicesRecord();
    core::Tool* current = __corePlugin != nullptr ? __corePlugin->currentTool() : nullptr;
    // Null when the Globals or the services record is gone, when the host has no current tool or
    // an empty one, or when the tool's number is not in the services' tool table.
    if (__globals == nullptr || services == nullptr || current == nullptr || current->isEmpty())
        return nullptr;
    // Looks the tool up by the host's tool number in the table registered with the services
    // record.
    auto it = services->tools.find(current->number());
    return it != services->tools.end() ? it->second : nullptr;
}

// Preferences files.

std::string Plugin::__makerFolderPath() const
{
    // This is the maker folder under the platform's preferences location, named by
    // prefsFolderName.
    return core::files::platformPrefsPath(prefsFolderName, true);
}

std::string Plugin::__makerSubfolderPath(const std::string& folderName) const
{
    // A folder that cannot be made is no error here: the save into it fails and says so.
    const std::string path = __makerFolderPath() + utils::platformFolderDelimiter + folderName;
    core::files::makeDirectory(path, kFolderMode);
    return path;
}

std::string Plugin::_orvPrefsFilePath() const
{
    // The maker file sits in the maker folder itself, so no subfolder is made for it.
    return __makerFolderPath() + utils::platformFolderDelimiter + kMakerPrefsFileName;
}

bool Plugin::_saveORVPrefs()
{
    // Goes through __saved, so a failure alerts the same way as for the other files.
    return __saved(__makerPrefs, _orvPrefsFilePath());
}

bool Plugin::__saved(const core::Preferences& document, const std::string& path)
{
    // Returns true on success. A failure for a known reason builds an alert naming the plug-in,
    // the path and the system error, and shows it the first time this path fails in this run.
    if (document.save(path))
        return true;
    // Stays null only through the default branch, which returns before it is used.
    const char* reasonKey = nullptr;
    switch (document.lastSaveFailure())
    {
    case core::Preferences::SaveFailureFileUnreadable:
        reasonKey = pluginPrefsSaveUnreadableStrKey;
        break;
    case core::Preferences::SaveFailureFileDamaged:
        reasonKey = pluginPrefsSaveDamagedStrKey;
        break;
    case core::Preferences::SaveFailureWriteFailed:
        reasonKey = pluginPrefsSaveWriteFailedStrKey;
        break;
    default:
        // Nothing held that could be lost (no document, or one that is only read).
        return false;
    }
    // Once per file and run: every later change meets the same failure, and the person knows.
    if (!__unsavedFilesTold.insert(path).second)
        return false;
    // A zero code shows "?" instead of a system message.
    const int error = document.lastSaveError();
    std::string text = core::strings::replaceAll(
        localText(pluginPrefsSaveFailedStrKey), pluginNameFullToken,
        __corePlugin != nullptr ? __corePlugin->name() : std::string());
    // Tokens are replaced one after another: first the plug-in name, then the path, and the reason
    // text gets the system error.
    text = core::strings::replaceAll(text, prefsFilePathToken, path);
    text += "\n\n" + core::strings::replaceAll(localText(reasonKey), systemErrorToken,
                                                error != 0 ? std::strerror(error) : "?");
    core::alerts::error(text);
    return false;
}

std::string Plugin::prefsFolderPath() const
{
    // Every call also tries to create the folder, so each path query here may touch the disk.
    return __makerSubfolderPath(__prefsSpecs.folderName);
}

std::string Plugin::prefsFilePath() const
{
    return prefsFolderPath() + utils::platformFolderDelimiter + __prefsSpecs.fileName;
}

std::string Plugin::metricsFolderPath() const
{
    return __makerSubfolderPath(__metricsSpecs.folderName);
}

std::string Plugin::metricsFilePath() const
{
    return metricsFolderPath() + utils::platformFolderDelimiter + __metricsSpecs.fileName;
}

std::string Plugin::_groupPrefsFolderPath() const
{
    // When the plug-in is not in a group, the path is empty and so is every group file path built
    // from it.
    return __inGroup ? __makerSubfolderPath(__groupSpecs.prefs.folderName) : std::string();
}

std::string Plugin::_groupPrefsFilePath() const
{
    if (!__inGroup)
        return std::string();
    return _groupPrefsFolderPath() + utils::platformFolderDelimiter + __groupSpecs.prefs.fileName;
}

bool Plugin::_saveGroupPrefs()
{
    // Outside a group this reports failure without trying to save and without an alert.
    return __inGroup && __saved(__groupPrefs, _groupPrefsFilePath());
}

std::string Plugin::_groupMetricsFolderPath() const
{
    return __inGroup ? __makerSubfolderPath(__groupSpecs.metrics.folderName) : std::string();
}

std::string Plugin::_groupMetricsFilePath() const
{
    // Returns empty here rather than appending the file name to an empty folder path.
    if (!__inGroup)
        return std::string();
    return _groupMetricsFolderPath() + utils::platformFolderDelimiter +
           __groupSpecs.metrics.fileName;
}

core::Preferences Plugin::prefs() const
{
    return __prefs;
}

bool Plugin::savePrefs()
{
    return __saved(__prefs, prefsFilePath());
}

void Plugin::__applyPrefsOverride(core::Preferences& target, const core::Preferences& overrides)
{
    // Holds the keys of the dictionaries that enclose the current leaf, outermost first; it starts
    // empty for each top-level entry.
    std::vector<__PrefPathItem> path;
    for (core::Preferences::Iterator it = overrides.begin(); !it.atEnd(); ++it)
    {
        // The file's own bookkeeping is never forced.
        if (isBookkeepingKey(it.key()))
            continue;
        // The iterator hands over an owned copy, which is released once the walk of this entry
        // ends.
        const std::unique_ptr<core::PrefData> value = it.value();
        __applyPrefsOverrideRecursive(target, path, value.get());
    }
}

void Plugin::__applyPrefsOverrideRecursive(core::Preferences& target,
                                           std::vector<__PrefPathItem>& path,
                                           const core::PrefData* value)
{
    // Arrays are skipped whole at any depth, together with everything they contain.
    if (value == nullptr || value->dataType() == core::PrefData::ArrayType)
        return;
    if (value->dataType() == core::PrefData::DictionaryType)
    {
        const core::DictionaryPref& dictionary = static_cast<const core::DictionaryPref&>(*value);
        // Example: for the override {A: {B: {c: 5}}}, A and then B are pushed, and leaf c is
        // applied to member B of dictionary A in the target.
        path.push_back(__PrefPathItem{0, value->key()});
        for (core::DictionaryPref::Iterator it = dictionary.begin(); !it.atEnd(); ++it)
        {
            const std::unique_ptr<core::PrefData> member = it.value();
            __applyPrefsOverrideRecursive(target, path, member.get());
        }
        // Popped so that the siblings which follow this dictionary see their own parent's path.
        path.pop_back();
        return;
    }
    // A top-level leaf is overridden directly in the document.
    if (path.empty())
    {
        overrideEntry(target, *value);
        return;
    }
    // The same dictionaries, key by key, in the plug-in's file.
    core::DictionaryPref container;
    // A dictionary missing anywhere along the path ends this leaf silently; the walk still goes on
    // with the other leaves.
    if (!target.getDictPref(path.front().key, container))
        return;
    for (size_t i = 1; i < path.size(); ++i)
    {
        core::DictionaryPref inner;
        if (!container.getDictMember(path[i].key, inner))
            return;
        // Moves one level deeper. The leaf lands in the innermost dictionary the path names.
        container = inner;
    }
    overrideEntry(container, *value);
}

// Start-up.

void Plugin::startup()
{
    // If the host is unsupported, startup returns early with __startupSucceeded still false, so
    // postStartup, preShutdown and shutdown all bail in turn.
    __log("Beginning orv::common::Plugin startup\n");

    __log("Registering orv::common localized strings\n");
    __registerLocalizedStrings();
    core::Illustrator* host = core::Illustrator::instance();
    // Unit names follow the host's locale, or US English when there is no host.
    setLocaleForUnits(host != nullptr ? host->locale() : core::Locale_ENG_US);

    __log("Checking binary for compatibility with host app\n");
    if (!__hostVersionSupported())
        return;

    __log("\"M\"\n");
    // create may return null; the key is requested only when a client was made.
    if (Metrics* metrics = Metrics::create(__productCode))
        metrics->getPublicKey();

    __log("Loading Orvane-level prefs\n");
    // True only when the maker file loaded without a bool consent and was not an unusable
    // leftover; see __loadMakerPrefs.
    const bool firstRun = __loadMakerPrefs();

    if (__inGroup)
    {
        __log("Loading plugin group prefs\n");
        // A missing or unloadable group file is logged, not alerted, and the group prefs stay as
        // they were.
        if (core::Preferences::load(_groupPrefsFilePath(), __groupPrefs))
            __log("Group prefs loaded\n");
        else
            __log("Group prefs don't exist\n");
    }

    __log("Loading plugin prefs\n");
    __loadPluginPrefs();

    __log("M?\n");
    // On a first run, the answer goes into the maker file that __loadMakerPrefs has just saved
    // with a bool consent entry, so setShouldSendUsageData finds the entry it needs.
    if (firstRun)
        __askUsageDataConsent();

    __log("Create \"U\" instance\n");
    // Created after __loadPluginPrefs, so the updates client receives the plug-in prefs with their
    // auto-update defaults already set.
    if (Updates* updates = Updates::create(__productCode, __prefs))
        updates->getPublicKey();

    __log("Load metrics file\n");
    __loadMetrics();

    // The usage-data timer is started last, once consent and the metrics counters are in place.
    __startUsageDataTimer();

    __startupSucceeded = true;
    __log("Ending orv::common::Plugin startup\n");
}

bool Plugin::__hostVersionSupported()
{
    // Example: with min 25, max 28 and built-for 27, hosts 24 and 29 get the unsupported-versions
    // alert, host 26 gets the wrong-binary alert, and only 27 passes.
    const int version = hostMajorVersion();
    const std::string name = __corePlugin != nullptr ? __corePlugin->name() : std::string();
    std::string text;
    if (version < __appVersionSpecs.minVersion || version > __appVersionSpecs.maxVersion)
    {
        text = core::strings::replaceAll(localText(errorUnsupportedAIStrKey), pluginNameFullToken,
                                         name);
        text = core::strings::replaceAll(
            text, supportedVersionsAIToken,
            supportedVersionsText(__appVersionSpecs.minVersion, __appVersionSpecs.maxVersion));
    }
    else if (version != __appVersionSpecs.builtForVersion)
    {
        text =
            core::strings::replaceAll(localText(errorWrongBinaryStrKey), pluginNameFullToken, name);
        text = core::strings::replaceAll(text, pluginNameShortToken, shortName());
    }
    else
    {
        return true;
    }
    __log("Binary incompatible with this version of host app\n");
    core::alerts::error(text);
    return false;
}

bool Plugin::__loadMakerPrefs()
{
    const std::string path = _orvPrefsFilePath();
    // Checked before loading so that a file which existed can be told apart from one that did not.
    const bool existed = core::files::exists(path);
    // A failed load answers that this is not a first run, so no consent is asked and none is
    // written.
    if (!core::Preferences::load(path, __makerPrefs))
    {
        __log("Orvane-level prefs don't exist\n");
        return false;
    }
    __log("Orvane-level prefs loaded\n");
    core::BoolPref consent;
    const bool answered = __makerPrefs.getBoolPref(__prefSendUsageDataKey, consent);
    // A file that was there but could not be used (set aside as damaged, or unreadable for
    // now) is no first run: the person answered once already. Their answer is not known, so
    // no consent is assumed until they give it again in the preferences.
    const bool unusable = existed && !answered && holdsNothing(__makerPrefs);
    // When the file loaded with a bool consent, nothing is created or removed here and the result
    // is false.
    if (!answered)
    {
        // A consent of another kind ("yes", 1) is no answer: the person is asked once more,
        // and the answer is kept as it should be.
        std::unique_ptr<core::PrefData> mistyped;
        if (__makerPrefs.getPref(__prefSendUsageDataKey, mistyped) && mistyped)
            __makerPrefs.removePref(*mistyped);
        // A file that did not exist before gets true pending the dialog, and the result is true.
        // An existing file with no preference and no saves gets false, and the result is false.
        __makerPrefs.getOrCreateBoolPref(__prefSendUsageDataKey, !unusable, consent);
    }
    // Saved on every start, so a consent entry that was just created or retyped reaches the disk
    // before the dialog updates it.
    _saveORVPrefs();
    return !answered && !unusable;
}

void Plugin::__loadPluginPrefs()
{
    const std::string path = prefsFilePath();
    // Without a loaded file nothing else here runs: no override, no defaults and no save.
    if (!core::Preferences::load(path, __prefs))
    {
        __log("Plugin prefs don't exist\n");
        return;
    }
    __log("Plugin prefs loaded\n");

    const std::string overridePath = path + kOverrideSuffix;
    if (core::files::exists(overridePath))
    {
        // The override is the person's (or their administrator's) and only ever read: one
        // that cannot be understood is not applied, and stays where it is for them to mend.
        core::Preferences overrides;
        if (core::Preferences::loadReadOnly(overridePath, overrides))
        {
            __log("Applying plugin prefs overrides\n");
            // Applied before the defaults, so an override can only change entries the file already
            // holds.
            __applyPrefsOverride(__prefs, overrides);
        }
    }

    __log("Setting some plugin prefs defaults\n");
    core::BoolPref flag;
    // Only entries that are missing get these defaults; a person who turned auto-update off keeps
    // false.
    __prefs.getOrCreateBoolPref(__prefAutoUpdateKey, true, flag);
    __prefs.getOrCreateBoolPref(__prefAutoUpdateAllowChecking, true, flag);
    core::NumberPref time;
    // A stamp of 0 makes the first automatic check due at once for every named period, since 0
    // plus any of their waits is already past.
    __prefs.getOrCreateIntPref(lastCheckTimeKey(), 0, time);
    core::StringPref period;
    __prefs.getOrCreateStringPref(__prefAutoUpdatePeriodKey, updatePeriodAtLaunchEntryKey, period);

    __log("Updating plugin prefs file\n");
    // Saved even when nothing changed, so the override's values and the defaults are both written
    // back to the plug-in file.
    savePrefs();
}

void Plugin::__askUsageDataConsent()
{
    __log("M+\n");
    const core::WindowType type = core::WindowTypeModalDialog;
    const double width = 468.0;

    const std::string description = core::strings::replaceAll(
        localText(pluginUsageDataDescriptionStrKey), pluginNameShortToken, shortName());
    core::Label label(core::Point(16.0, 10.0), description, width);
    label.setHeight(core::Label::idealHeight(description, width, type));
    // y stacks the controls downward: the label's height plus a 20-point gap, then each radio
    // button's height plus 2.
    double y = label.frame().size.height + 20.0;

    core::RadioButton share(core::Point(16.0, y), localText(pluginUsageDataShareRadioStrKey), type,
                            core::RadioButton::OnState);
    share.setWidth(share.frame().size.width * 1.1);
    y += share.frame().size.height + 2.0;

    core::RadioButton dontShare(core::Point(16.0, y),
                                localText(pluginUsageDataDontShareRadioStrKey), type,
                                core::RadioButton::OffState);
    dontShare.setWidth(dontShare.frame().size.width * 1.1);

    core::RadioButtonGroup group;
    group.add(share);
    group.add(dontShare);
    // Share is both the default button and the one switched on at the start.
    group.setDefaultButton(share);

    const std::string title =
        core::strings::replaceAll(localText(pluginUsageDataDialogTitleStrKey), pluginNameFullToken,
                                  __corePlugin != nullptr ? __corePlugin->name() : std::string());
    // OK alone, with its default title, dismissing the dialog and running nothing.
    core::ModalDialog::ButtonOptions ok;
    ok.shown = true;
    // The height fits the last radio button plus 6 points; the width is fixed at 500, wider than
    // the 468-point text.
    core::ModalDialog dialog(title, core::Size(500.0, y + dontShare.frame().size.height + 6.0), ok,
                             core::ModalDialog::ButtonOptions());
    dialog.addWidget(label);
    dialog.addWidget(share);
    dialog.addWidget(dontShare);

    __log("M...\n");
    dialog.show();
    // Read after show returns: because Share starts on, closing the dialog without a change
    // records consent.
    setShouldSendUsageData(share.state() == core::RadioButton::OnState);
    // Destroyed only after the radio button's state has been read.
    dialog.destroy();
}

void Plugin::__loadMetrics()
{
    const std::string path = metricsFilePath();
    if (core::files::exists(path))
    {
        const std::unique_ptr<core::PrefData> parsed =
            core::PrefData::parse(core::files::getTextContents(path));
        // Both the cast and the kind are checked. A file that fails to parse, or parses to an
        // array or a scalar, is ignored.
        const core::DictionaryPref* counters = dynamic_cast<core::DictionaryPref*>(parsed.get());
        if (counters != nullptr && counters->dataType() == core::PrefData::DictionaryType)
        {
            __log("Metrics loaded\n");
            // The whole counters dictionary is replaced by the file's contents.
            __metrics = *counters;
            return;
        }
    }
    // The empty dictionary stays; the next saveMetrics replaces the file.
    __log("Metrics not loaded\n");
}

void Plugin::__startUsageDataTimer()
{
    // Without a dispatcher, no timer is made, and checkSendUsageData never runs on a schedule.
    if (__corePlugin == nullptr || __corePlugin->dispatcher() == nullptr)
        return;
    // Example: the name "My Plug" gives "My_Plug_ORV_COMMON_METRICS_TIMER".
    const std::string name =
        core::strings::replaceAll(__corePlugin->name(), " ", "_") + kUsageDataTimerSuffix;
    core::Timer timer(name, kUsageDataTimerSeconds,
                      core::__Callback<Plugin>(this, &Plugin::checkSendUsageData));
    timer.activate();
    // The dispatcher keeps the timer for the plug-in's life.
    __corePlugin->dispatcher()->registerTimer(timer);
}

// Usage data and updates.

bool Plugin::shouldSendUsageData() const
{
    // Empty maker prefs mean the file never loaded, and then there is no consent.
    if (__makerPrefs.isEmpty())
        return false;
    // Another plug-in of the maker may have changed the answer meanwhile.
    if (!__makerPrefs.reload(_orvPrefsFilePath()))
        return false;
    core::BoolPref consent;
    // Needs both a bool entry and the value true; a missing or mistyped consent counts as no.
    return __makerPrefs.getBoolPref(__prefSendUsageDataKey, consent) && consent.boolValue();
}

void Plugin::setShouldSendUsageData(bool send)
{
    // Reloaded first, so the save writes the file as it is now plus this answer; nothing happens
    // when the file is unavailable.
    if (__makerPrefs.isEmpty() || !__makerPrefs.reload(_orvPrefsFilePath()))
        return;
    core::BoolPref consent;
    // An answer is written only into an existing bool consent entry; none is created here.
    if (!__makerPrefs.getBoolPref(__prefSendUsageDataKey, consent))
        return;
    consent.setBoolValue(send);
    _saveORVPrefs();
}

void Plugin::checkSendUsageData() const {}

core::DictionaryPref Plugin::metrics() const
{
    return __metrics;
}

bool Plugin::saveMetrics()
{
    return core::files::setTextContents(metricsFilePath(), __metrics.stringify());
}

bool Plugin::shouldAutoUpdate() const
{
    core::BoolPref flag;
    // A missing or non-bool flag reads as false, which turns automatic updates off.
    return __prefs.getBoolPref(__prefAutoUpdateKey, flag) && flag.boolValue();
}

void Plugin::setShouldAutoUpdate(bool autoUpdate)
{
    core::BoolPref flag;
    // The setters change only existing entries; a missing entry is left missing and nothing is
    // saved.
    if (!__prefs.getBoolPref(__prefAutoUpdateKey, flag))
        return;
    flag.setBoolValue(autoUpdate);
    savePrefs();
}

bool Plugin::allowAutoUpdateUI() const
{
    core::BoolPref flag;
    return __prefs.getBoolPref(__prefAutoUpdateAllowChecking, flag) && flag.boolValue();
}

void Plugin::setAllowAutoUpdateUI(bool allow)
{
    core::BoolPref flag;
    if (!__prefs.getBoolPref(__prefAutoUpdateAllowChecking, flag))
        return;
    flag.setBoolValue(allow);
    savePrefs();
}

UpdatePeriod Plugin::autoUpdatePeriod() const
{
    core::StringPref key;
    // A missing entry gives UpdatePeriodUnknown, which updateWaitSeconds maps to its longest wait.
    if (!__prefs.getStringPref(__prefAutoUpdatePeriodKey, key))
        return UpdatePeriodUnknown;
    return entryKeyToUpdatePeriod(key.stringValue());
}

void Plugin::setAutoUpdatePeriod(UpdatePeriod period)
{
    const std::string entryKey = updatePeriodToEntryKey(period);
    core::StringPref key;
    // A period with no entry key gives an empty string and is refused.
    if (entryKey.empty() || !__prefs.getStringPref(__prefAutoUpdatePeriodKey, key))
        return;
    key.setStringValue(entryKey);
    savePrefs();
}

void Plugin::autoUpdate()
{
    // Example: daily period, last check at 1000, now 90000. Due is 87400, which is not after now,
    // so the stamp becomes 90000 and a check runs.
    if (!shouldAutoUpdate())
        return;
    core::NumberPref lastCheck;
    if (!__prefs.getNumberPref(lastCheckTimeKey(), lastCheck))
        return;
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    // A stamp near the end of time (a damaged or hand-edited file) plus the longest wait must
    // not wrap around into the past.
    const int64_t due =
        utils::saturatingAdd(lastCheck.intValue(), updateWaitSeconds(autoUpdatePeriod()));
    if (due > now)
        return;
    // The stamp moves to now before the check starts, whatever the check's outcome.
    lastCheck.setIntValue(now);
    if (Updates* updates = Updates::instance())
        updates->checkForUpdates(__storeURL, majorVersion(), minorVersion(), revisionVersion(),
                                 false);
}

void Plugin::checkUpdates() const
{
    // Passes manual as true, so the updates client treats this as a check the person asked for.
    if (Updates* updates = Updates::instance())
        updates->checkForUpdates(__storeURL, majorVersion(), minorVersion(), revisionVersion(),
                                 true);
}

bool Plugin::goToCompanyURL() const
{
    core::Illustrator* host = core::Illustrator::instance();
    return host != nullptr && host->openURL(__companyURL);
}

bool Plugin::goToStoreURL() const
{
    core::Illustrator* host = core::Illustrator::instance();
    return host != nullptr && host->openURL(__storeURL);
}

// Post-start-up and the About box.

void Plugin::postStartup()
{
    __log("Beginning orv::common::Plugin post-startup\n");
    // Bails when startup failed, leaving __postStartupSucceeded false so that pre-shutdown bails
    // as well.
    if (!startupSucceeded())
    {
        __log("orv::common::Plugin startup failed, bailing\n");
        return;
    }

    __log("Populating \"about\" dialog\n");
    const std::string name = __corePlugin != nullptr ? __corePlugin->name() : std::string();
    // The menu item's title has the plug-in's full name put in, and choosing it calls
    // showAboutBox.
    const core::MenuItem item(
        core::AboutMenuGroup,
        core::strings::replaceAll(localText(pluginAboutMenuItemStrKey), pluginNameFullToken, name),
        core::__Callback<Plugin>(this, &Plugin::showAboutBox));
    if (__corePlugin != nullptr)
        __corePlugin->setAboutMenuItem(item);
    __buildAboutBox();

    __log("\"M\" go\n");
    // No session starts when there is no metrics client.
    if (Metrics* metrics = Metrics::instance())
        metrics->startSession(majorVersion(), minorVersion(), revisionVersion());

    __postStartupSucceeded = true;
    __log("Ending orv::common::Plugin post-startup\n");
}

void Plugin::__buildAboutBox()
{
    const double width = __aboutBoxSpecs.size.width;
    const double height = __aboutBoxSpecs.size.height;
    const core::WindowType type = core::WindowTypeModalDialog;

    // The image fills a width-by-height area at the top, and everything else is laid out below it.
    core::Label picture(core::Rect(0.0, 0.0, width, height), __aboutBoxSpecs.image);
    // Kept as a member so that showAboutBox can change its text each time the box opens; it starts
    // without the build tag.
    __aboutVersionLabel.reset(
        new core::Label(core::Point(16.0, height + 6.0), versionString(true, false), width - 32.0));
    const core::Rect line = __aboutVersionLabel->frame();
    const double y = line.origin.y + line.size.height + 16.0;

    // OK is 80 wide, and its left edge is 96 from the right edge, leaving 16 points of margin.
    core::Button ok(core::Point(width - 96.0, y), localText(generalOkayStrKey), 80.0);
    core::Button website(core::Point(0.0, y), localText(pluginAboutWebsiteBtnStrKey), type);
    // Website and acknowledgements are laid out right to left, each 8 points to the left of the
    // button before it, once its own width is known.
    website.setOrigin(core::Point(ok.frame().origin.x - website.frame().size.width - 8.0, y));
    website.setClickCallback(core::__Callback<Plugin>(this, &Plugin::__goToCompanyURLCB));
    core::Button acknowledgements(core::Point(0.0, y),
                                  localText(pluginAboutAcknowledgementsBtnStrKey), type);
    acknowledgements.setOrigin(
        core::Point(website.frame().origin.x - acknowledgements.frame().size.width - 8.0, y));
    acknowledgements.setClickCallback(
        core::__Callback<Plugin>(this, &Plugin::showAcknowledgements));

    const std::string title =
        core::strings::replaceAll(localText(pluginAboutDialogTitleStrKey), pluginNameFullToken,
                                  __corePlugin != nullptr ? __corePlugin->name() : std::string());
    // The height fits the button row plus 10 points.
    core::ModalDialog box(title, core::Size(width, y + ok.frame().size.height + 10.0));
    box.addWidget(picture);
    box.addWidget(*__aboutVersionLabel);
    box.addWidget(ok);
    box.addWidget(website);
    box.addWidget(acknowledgements);
    if (__corePlugin != nullptr)
        __corePlugin->setAboutBox(box);
    ok.setClickCallback(core::__Callback<Plugin>(this, &Plugin::__dismissAboutBoxCB));
}

void Plugin::showAboutBox()
{
    if (__aboutVersionLabel)
        __aboutVersionLabel->setText(
            versionString(true, (core::modifierKeysPressed() & core::OptionModifierKey) != 0));
    if (__corePlugin != nullptr && __corePlugin->aboutBox() != nullptr)
        __corePlugin->aboutBox()->show();
}

void Plugin::showAcknowledgements()
{
    core::alerts::message(localText(pluginAboutAcknowledgementsTextStrKey));
}

void Plugin::__showAboutBoxCB()
{
    showAboutBox();
}

void Plugin::__dismissAboutBoxCB()
{
    // Dismisses only the box registered with the core plugin.
    if (__corePlugin != nullptr && __corePlugin->aboutBox() != nullptr)
        __corePlugin->aboutBox()->dismiss();
}

void Plugin::__goToCompanyURLCB()
{
    goToCompanyURL();
}

void Plugin::__showAcknowledgementsCB()
{
    showAcknowledgements();
}

// Pre-shut-down and shut-down.

void Plugin::preShutdown()
{
    __log("Beginning orv::common::Plugin pre-shutdown\n");
    // Bails when post-startup failed, so that no session is ended which never started.
    if (!postStartupSucceeded())
    {
        __log("orv::common::Plugin post-startup failed, bailing\n");
        return;
    }
    __log("\"M\" end\n");
    if (Metrics* metrics = Metrics::instance())
        metrics->endSession();
    // The session's end has up to a second to leave before the host goes on quitting; without
    // one in flight (no session, usage data declined) the host goes on at once.
    constexpr int kQuitWaitSteps = 100;
    constexpr double kQuitWaitStep = 1.0 / kQuitWaitSteps;
    // Waits at most 100 steps of 0.01 seconds, and stops as soon as no session end is in flight or
    // the metrics client is gone.
    for (int step = 0; step < kQuitWaitSteps; ++step)
    {
        Metrics* metrics = Metrics::instance();
        if (metrics == nullptr || !metrics->endSessionInFlight())
            break;
        cocoa::Thread::sleepForTimeInterval(kQuitWaitStep);
    }
    __preShutdownSucceeded = true;
    __log("Ending orv::common::Plugin pre-shutdown\n");
}

void Plugin::shutdown()
{
    __log("Beginning orv::common::Plugin shutdown\n");
    // The clients are destroyed only after a successful pre-shutdown.
    if (!preShutdownSucceeded())
    {
        __log("orv::common::Plugin pre-shutdown failed, bailing\n");
        return;
    }
    __log("\"M\" die\n");
    // Metrics is destroyed before updates.
    Metrics::destroy();
    __log("\"U\" die\n");
    Updates::destroy();
    __shutdownSucceeded = true;
    __log("Ending orv::common::Plugin shutdown\n");
}

// Linked art.

bool Plugin::registerPQLinker(const PQLinker& linker)
{
    // Empty linkers are refused.
    if (linker.isEmpty())
        return false;
    // Two linkers sharing either text would keep their data under the same keys.
    for (const std::shared_ptr<PQLinker>& registered : __pqLinkers)
        if (registered->pID() == linker.pID() || registered->qID() == linker.qID())
            return false;
    // The linker is copied and shared, so the caller's object may go away.
    __pqLinkers.push_back(std::make_shared<PQLinker>(linker));
    // Only the first linker subscribes; the ones after it share the same notifiers.
    if (__pqLinkers.size() != 1)
        return true;

    struct Subscription
    {
        core::NotifierType type;
        void (Plugin::*handler)();
    };
    // Paste, paste in front, paste in back and Option-drag copies all set the paste flag.
    const Subscription subscriptions[] = {
        {core::AfterUndoCommandNotifierType, &Plugin::__afterUndoCB},
        {core::AfterRedoCommandNotifierType, &Plugin::__afterRedoCB},
        {core::AfterPasteCommandNotifierType, &Plugin::__afterPasteCB},
        {core::AfterPasteInFrontCommandNotifierType, &Plugin::__afterPasteCB},
        {core::AfterPasteInBackCommandNotifierType, &Plugin::__afterPasteCB},
        {core::AfterAltOptionDragCopyCommandNotifierType, &Plugin::__afterPasteCB},
        {core::ArtSelectionChangedNotifierType, &Plugin::__artSelectionChangedCB}};
    core::Dispatcher* dispatcher = __corePlugin != nullptr ? __corePlugin->dispatcher() : nullptr;
    for (const Subscription& subscription : subscriptions)
    {
        std::shared_ptr<core::Notifier> notifier = std::make_shared<core::Notifier>(
            subscription.type, core::__Callback<Plugin>(this, subscription.handler));
        __pqNotifiers.push_back(notifier);
        if (dispatcher != nullptr)
            dispatcher->registerNotifier(*notifier);
    }
    return true;
}

bool Plugin::unregisterPQLinker(const PQLinker& linker)
{
    if (linker.isEmpty())
        return false;
    // Found by equality, not by identity, so any equal linker removes the registered one.
    const auto found = std::find_if(__pqLinkers.begin(), __pqLinkers.end(),
                                    [&](const std::shared_ptr<PQLinker>& registered)
                                    { return *registered == linker; });
    if (found == __pqLinkers.end())
        return false;
    __pqLinkers.erase(found);
    // When the last linker goes, the notifiers are unregistered and dropped, so no callback fires
    // with no linker left.
    if (!__pqLinkers.empty())
        return true;
    core::Dispatcher* dispatcher = __corePlugin != nullptr ? __corePlugin->dispatcher() : nullptr;
    for (const std::shared_ptr<core::Notifier>& notifier : __pqNotifiers)
        if (dispatcher != nullptr)
            dispatcher->unregisterNotifier(*notifier);
    __pqNotifiers.clear();
    return true;
}

bool Plugin::processPQArt()
{
    return false;
}

namespace
{
// Whether the host has a current document and the shell's document service exists.
bool documentServiceReady()
{
    // Both the host's current document and the shell's document service are needed before any flag
    // is set.
    core::Illustrator* host = core::Illustrator::instance();
    return host != nullptr && host->currentDocument() != nullptr &&
           CurrentDocument::instance() != nullptr;
}
} // namespace

void Plugin::__afterUndoCB()
{
    // The flags are read and cleared by the next selection change.
    if (documentServiceReady())
        __afterUndo = true;
}

void Plugin::__afterRedoCB()
{
    if (documentServiceReady())
        __afterRedo = true;
}

void Plugin::__afterPasteCB()
{
    if (documentServiceReady())
        __afterPaste = true;
}

void Plugin::__artSelectionChangedCB()
{
    // Made before the readiness check, which needs the service to exist.
    CurrentDocument::create();
    if (!documentServiceReady())
        return;
    // Example: processing in second 500 stamps 500. A change still in second 500 is dropped, while
    // one at 501 proceeds. Either way the flag clears, so only the first change after processing
    // is held back.
    if (__pqProcessed)
    {
        // The selection change that the processing itself caused is let by once.
        __pqProcessed = false;
        if (static_cast<int64_t>(std::time(nullptr)) <= __pqProcessedTime)
            return;
    }
    // Each linker's maps are loaded before processing and cleared afterwards, so processing sees
    // the current document.
    for (const std::shared_ptr<PQLinker>& linker : __pqLinkers)
        CurrentDocument::instance()->loadPQArtMaps(*linker);

    bool changed = false;
    // After an undo or a redo the document is as the person wants it: nothing is processed.
    if (!__afterUndo && !__afterRedo)
    {
        core::Illustrator* host = core::Illustrator::instance();
        // The existing context is suspended and a new one pushed; they are popped and resumed in
        // reverse order.
        host->suspendExistingContext();
        host->pushContext();
        // The changes join the step the person just made.
        if (__corePlugin != nullptr)
            __corePlugin->setUndoKind(core::Plugin::AppendUndoContext);
        changed = processPQArt();
        if (changed)
            __pqProcessed = true;
        host->popContext();
        host->resumeSuspendedContext();
    }
    // All three flags clear whether or not processing ran, so each one affects only the next
    // selection change.
    __afterUndo = false;
    __afterRedo = false;
    __afterPaste = false;

    // The service is looked up again, and the maps are cleared only if it still exists.
    if (CurrentDocument* service = CurrentDocument::instance())
        for (const std::shared_ptr<PQLinker>& linker : __pqLinkers)
            service->clearPQArtMaps(*linker);
    // Stamped after processing and clearing, so the time check above compares against when the
    // work ended.
    if (changed)
        __pqProcessedTime = static_cast<int64_t>(std::time(nullptr));
}

} // namespace common
} // namespace orv
