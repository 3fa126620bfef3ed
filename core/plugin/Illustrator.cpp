/*
 * The core-side facade on the host application: one object per plug-in, made lazily and kept in
 * the framework globals record. It wraps the host-side aip::Illustrator facade and a set of suite
 * pointers. Most methods first test hostFacade() and give a fixed neutral answer without it;
 * otherwise they forward to the host-side facade or call a suite directly. Host objects handed
 * back are wrapped in new handles through __accessCtor, and any object no handle takes is deleted
 * here. Static helpers translate the public enums, spaced in steps of ten, into host values and
 * back.
 */
#include "core/plugin/Illustrator.h"

#include "aip/plugin/Illustrator.h"
#include "aip/document/Document.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Document.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/ThirdPartyPlugin.h"
#include "core/bridge/Accessors.h"
#include "core/bridge/Converters.h"
#include "core/dispatch/FileFormat.h"
#include "core/dispatch/LiveEffect.h"
#include "utils/Strings.h"
#include "core/plugin/Globals.h"
#include "core/plugin/ThirdPartyPlugin.h"
#include "core/dispatch/MenuGroup.h"
#include "aip/text/Font.h"
#include "core/text/Font.h"
#include "core/text/Typeface.h"
#include "platform/sdk/SPBasic.h"

namespace orv
{
namespace core
{

// The facade's own state: the host-preferences and current-document facades it owns.
class __IntIllustratorData
{
public:
    // Deletes both owned facades; one the constructor never set is still null, and deleting it
    // does nothing.
    virtual ~__IntIllustratorData()
    {
        delete preferences;
        delete currentDocument;
    }

    // Made in the Illustrator constructor and handed out by preferences(); callers borrow it and
    // must not delete it.
    ai::Preferences* preferences = nullptr;
    // The same object is handed out by every currentDocument() call while a document is open, and
    // it is deleted only here.
    CurrentDocument* currentDocument = nullptr;
};

namespace
{

// Null before start-up and after shut-down; most methods test it first and answer 0, false, empty
// or null.
aip::Illustrator* hostFacade()
{
    return aip::Illustrator::instance();
}

// Asks the host only while the pointer is still null, so a suite already held is never acquired
// twice; a pointer left null is asked for again on the next call.
template <class T> void acquire(const char* name, int32_t version, const T*& pointer)
{
    if (pointer == nullptr)
        aip::Suite::Acquire(name, version, pointer);
}

// The public languages of host locale identifiers 4 to 41.
const Locale hostLocales[] = {
    Locale_ENG_GB, Locale_DEU_DE, Locale_FRA_FR, Locale_ITA_IT, Locale_JPN_JP, Locale_ZHO_CN,
    Locale_ZHO_TW, Locale_KOR_KR, Locale_ARA_AE, Locale_ENG_CA, Locale_FRA_CA, Locale_SPA_ES,
    Locale_SWE_SE, Locale_POR_PT, Locale_POR_BR, Locale_POL_PL, Locale_NLD_NL, Locale_DAN_DK,
    Locale_DEU_CH, Locale_NOR_NO, Locale_NNO_NO, Locale_FIN_FI, Locale_CES_CZ, Locale_HUN_HU,
    Locale_ELL_GR, Locale_RUS_RU, Locale_RON_RO, Locale_TUR_TR, Locale_THA_TH, Locale_VIE_VN,
    Locale_BUL_BG, Locale_HEB_IL, Locale_UKR_UA, Locale_SPA_MX, Locale_FAS_IR, Locale_ENG_AE,
    Locale_ENG_IL, Locale_FRA_MA};

// The codes of the languages 100 to 480, in value order.
const char* const localeCodes[] = {
    "ARA_AE", "BUL_BG", "CES_CZ", "DAN_DK", "DEU_CH", "DEU_DE", "ELL_GR", "ENG_AE",
    "ENG_CA", "ENG_GB", "ENG_IL", "ENG_US", "FAS_IR", "FIN_FI", "FRA_CA", "FRA_FR",
    "FRA_MA", "HEB_IL", "HUN_HU", "ITA_IT", "JPN_JP", "KOR_KR", "NLD_NL", "NNO_NO",
    "NOR_NO", "POL_PL", "POR_BR", "POR_PT", "RON_RO", "RUS_RU", "SPA_ES", "SPA_MX",
    "SWE_SE", "THA_TH", "TUR_TR", "UKR_UA", "VIE_VN", "ZHO_CN", "ZHO_TW"};

// Release names of the host's major versions 16 to 27.
const char* const releaseNames[] = {"CS6",       "CC 2013", "CC 2014", "CC 2015",
                                    "CC 2015.3", "CC 2017", "CC 2018", "CC 2019",
                                    "2020",      "2021",    "2022",    "2023"};

} // namespace

// Without a globals record nothing is made and the answer is null; the record keeps the pointer,
// so later calls return the same object until the destructor clears it.
Illustrator* Illustrator::instance()
{
    Globals* record = globals();
    if (record == nullptr)
        return nullptr;
    if (record->illustrator == nullptr)
        record->illustrator = new Illustrator();
    return record->illustrator;
}

// Acquires the suites that the direct-suite methods use; each acquire skips a pointer already set,
// so a facade made again after destruction reuses them.
Illustrator::Illustrator() : __data(new __IntIllustratorData())
{
    acquire(kSPPluginsSuite, kSPPluginsSuiteVersion, __orvplugin_sSPPlugins);
    acquire(kSPSuitesSuite, kSPSuitesSuiteVersion, __orvplugin_sSPSuites);
    acquire(kAIMenuSuite, kAIMenuSuiteVersion, __orvplugin_sAIMenu);
    acquire(kAIUserSuite, kAIUserSuiteVersion, __orvplugin_sAIUser);
    acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, __orvplugin_sAIUnicodeString);
    acquire(kAIFilePathSuite, kAIFilePathSuiteVersion, __orvplugin_sAIFilePath);
    acquire(kAIFileFormatSuite, kAIFileFormatSuiteVersion, __orvplugin_sAIFileFormat);
    acquire(kAILiveEffectSuite, kAILiveEffectSuiteVersion, __orvplugin_sAILiveEffect);
    // Both facades are owned by __data and deleted with it.
    __data->preferences = new ai::Preferences();
    __data->currentDocument = new CurrentDocument();
}

// Clears the record only when it still points here, so instance() makes a fresh facade next time
// instead of returning a deleted one.
Illustrator::~Illustrator()
{
    delete __data;
    Globals* record = globals();
    if (record != nullptr && record->illustrator == this)
        record->illustrator = nullptr;
}

// A negative size is refused before the cast to size_t, which would otherwise turn -1 into a huge
// request; any host error also gives null.
void* Illustrator::alloc(int32_t size)
{
    void* block = nullptr;
    if (hostFacade() == nullptr || sSPBasic == nullptr || size < 0 ||
        sSPBasic->AllocateBlock(static_cast<size_t>(size), &block) != kSPNoError)
        return nullptr;
    return block;
}

// The same checks as alloc; on any refusal this code leaves the old block alone and answers null.
void* Illustrator::realloc(void* block, int32_t size)
{
    void* resized = nullptr;
    if (hostFacade() == nullptr || sSPBasic == nullptr || size < 0 ||
        sSPBasic->ReallocateBlock(block, static_cast<size_t>(size), &resized) != kSPNoError)
        return nullptr;
    return resized;
}

// Without the host or the basic suite nothing is freed.
void Illustrator::free(void* block)
{
    if (hostFacade() != nullptr && sSPBasic != nullptr)
        sSPBasic->FreeBlock(block);
}

// Like the accessors that follow, this forwards to the host-side facade and answers empty or 0
// without it.
std::string Illustrator::userName() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->userName() : std::string();
}

std::string Illustrator::userOrganization() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->userOrganization() : std::string();
}

int Illustrator::majorVersion() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->majorVersion() : 0;
}

int Illustrator::minorVersion() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->minorVersion() : 0;
}

int Illustrator::revisionVersion() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->revisionVersion() : 0;
}

std::string Illustrator::versionString(bool withRevision) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->versionString(withRevision) : std::string();
}

// Without the host majorVersion() is 0, which is outside the table, so the answer is empty.
std::string Illustrator::versionDescription() const
{
    return __releaseName(majorVersion());
}

// The index is the major version minus 16, so 16 gives "CS6" and 23 gives index 7, "CC 2019"; the
// range check keeps the index within the 12 entries.
std::string Illustrator::__releaseName(int majorVersion)
{
    if (majorVersion < 16 || majorVersion > 27)
        return std::string();
    return releaseNames[majorVersion - 16];
}

// Fixed at 64, with no host check.
int Illustrator::bitness() const
{
    return 64;
}

void* Illustrator::platformApp() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->platformApp() : nullptr;
}

// The host's identifier is mapped through the hostLocales table; without the host the answer is
// the raw value 0.
Locale Illustrator::locale() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? __hostLocaleToPubLocale(host->locale()) : static_cast<Locale>(0);
}

// With the host, an identifier outside the host table maps to Locale_ENG_US, so the code is still
// non-empty.
std::string Illustrator::localeString() const
{
    return hostFacade() != nullptr ? __localeCode(locale()) : std::string();
}

bool Illustrator::openURL(const std::string& url) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr && host->openURL(url);
}

// Returned only while the host-side facade exists, although the object lives as long as this
// facade.
ai::Preferences* Illustrator::preferences() const
{
    return hostFacade() != nullptr ? __data->preferences : nullptr;
}

int Illustrator::visibleBuiltinToolboxes() const
{
    aip::Illustrator* host = hostFacade();
    // Only the two low bits are kept, so a host value of 7 is reported as 3.
    return host != nullptr ? (host->visibleBuiltinToolboxes() & 3) : 0;
}

// Each non-null host object is wrapped in a handle. An object that the handle did not take is
// deleted here, and the empty handle is still stored under its name. Deleting the listed map
// afterwards leaves its values alone, since each one is now owned by a handle or already deleted.
std::map<std::string, std::shared_ptr<ThirdPartyPlugin>> Illustrator::allPlugins() const
{
    std::map<std::string, std::shared_ptr<ThirdPartyPlugin>> plugins;
    aip::Illustrator* host = hostFacade();
    if (host == nullptr)
        return plugins;
    orv::utils::Map<std::string, orv::aip::ThirdPartyPlugin*>* listed = host->allPlugins();
    for (auto& entry : *listed)
    {
        orv::aip::ThirdPartyPlugin* object = entry.second;
        if (object == nullptr)
            continue;
        std::shared_ptr<ThirdPartyPlugin> plugin(new ThirdPartyPlugin(__accessCtor(object)));
        // An object the handle did not take (no plug-in object) is still the facade's.
        if (plugin->isEmpty())
            delete object;
        plugins.insert(std::make_pair(entry.first, plugin));
    }
    delete listed;
    return plugins;
}

// Walks the whole list, so every object but the kept one is deleted. Only the first entry that
// matches the name and has an object is wrapped. If that handle stays empty, its object is
// deleted, no later entry is tried, and the answer is null. For entries "A" and "B" with name "B",
// A's object is deleted and B's is kept.
std::unique_ptr<ThirdPartyPlugin> Illustrator::pluginWithName(const std::string& name) const
{
    aip::Illustrator* host = hostFacade();
    if (host == nullptr)
        return nullptr;
    orv::utils::Map<std::string, orv::aip::ThirdPartyPlugin*>* listed = host->allPlugins();
    std::unique_ptr<ThirdPartyPlugin> found;
    for (auto& entry : *listed)
    {
        orv::aip::ThirdPartyPlugin* object = entry.second;
        if (found == nullptr && entry.first == name && object != nullptr)
        {
            found.reset(new ThirdPartyPlugin(__accessCtor(object)));
            if (!found->isEmpty())
                continue;
        }
        // Every object the answer does not keep gives its access reference back now.
        delete object;
    }
    delete listed;
    return found != nullptr && !found->isEmpty() ? std::move(found) : nullptr;
}

// The loop stops at the first error or null suite. A suite whose name or either version cannot be
// read is skipped. The iterator is deleted on every path that made one.
std::map<std::string, SuiteInfo> Illustrator::allSuites() const
{
    std::map<std::string, SuiteInfo> suites;
    if (hostFacade() == nullptr || __orvplugin_sSPSuites == nullptr)
        return suites;
    SPSuiteListIteratorRef iterator = nullptr;
    if (__orvplugin_sSPSuites->NewSuiteListIterator(nullptr, &iterator) != kSPNoError ||
        iterator == nullptr)
        return suites;
    SPSuiteRef suite = nullptr;
    while (__orvplugin_sSPSuites->NextSuite(iterator, &suite) == kSPNoError && suite != nullptr)
    {
        const char* name = nullptr;
        int32_t apiVersion = 0;
        int32_t internalVersion = 0;
        if (__orvplugin_sSPSuites->GetSuiteName(suite, &name) != kSPNoError || name == nullptr ||
            __orvplugin_sSPSuites->GetSuiteAPIVersion(suite, &apiVersion) != kSPNoError ||
            __orvplugin_sSPSuites->GetSuiteInternalVersion(suite, &internalVersion) != kSPNoError)
            continue;
        // insert keeps the first entry of a name.
        suites.insert(
            std::make_pair(std::string(name), SuiteInfo(name, apiVersion, internalVersion)));
    }
    __orvplugin_sSPSuites->DeleteSuiteListIterator(iterator);
    return suites;
}

// Answers the owned facade only while the host reports a current document.
CurrentDocument* Illustrator::currentDocument() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr && host->currentDocument() != nullptr ? __data->currentDocument
                                                                 : nullptr;
}

// The host checks the index; a null answer gives null, and anything else gets a new handle.
std::unique_ptr<Document> Illustrator::documentAtIndex(unsigned int index) const
{
    aip::Illustrator* host = hostFacade();
    aip::Document* document = host != nullptr ? host->documentAtIndex(index) : nullptr;
    if (document == nullptr)
        return nullptr;
    return std::unique_ptr<Document>(new Document(__accessCtor(document)));
}

// The public colour model and the dialog flag are translated before the host call; a refusal gives
// null.
std::unique_ptr<Document> Illustrator::openDocument(const std::string& path,
                                                    DocumentColorModel colorModel,
                                                    bool showDialog, bool forceCopy) const
{
    aip::Illustrator* host = hostFacade();
    aip::Document* document =
        host != nullptr ? host->openDocument(path, __pubColorModelToIntColorModel(colorModel),
                                             aip::Document::dialogStatus(showDialog), forceCopy)
                        : nullptr;
    if (document == nullptr)
        return nullptr;
    return std::unique_ptr<Document>(new Document(__accessCtor(document)));
}

unsigned int Illustrator::documentCount() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->documentCount() : 0;
}

// This and the three context calls that follow do nothing without the host-side facade.
void Illustrator::suspendExistingContext()
{
    if (aip::Illustrator* host = hostFacade())
        host->suspendExistingContext();
}

void Illustrator::resumeSuspendedContext()
{
    if (aip::Illustrator* host = hostFacade())
        host->resumeSuspendedContext();
}

void Illustrator::pushContext()
{
    if (aip::Illustrator* host = hostFacade())
        host->pushContext();
}

void Illustrator::popContext()
{
    if (aip::Illustrator* host = hostFacade())
        host->popContext();
}

// The context suite is acquired on first use; while its pointer is null the answer is false.
bool Illustrator::hasContext() const
{
    if (hostFacade() == nullptr)
        return false;
    acquire(kAIContextSuite, kAIContextSuiteVersion, __orvplugin_sAIContext);
    return __orvplugin_sAIContext != nullptr && __orvplugin_sAIContext->HasAppContext();
}

unsigned int Illustrator::fontCount() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->fontCount() : 0;
}

// Does nothing without the host-side facade; clearFontCache below works the same way.
void Illustrator::cacheFonts()
{
    if (aip::Illustrator* host = hostFacade())
        host->cacheFonts();
}

void Illustrator::clearFontCache()
{
    if (aip::Illustrator* host = hostFacade())
        host->clearFontCache();
}

namespace
{
// A new public font on the host-side font, whose count the caller hands over.
std::unique_ptr<Font> adoptFont(aip::Font* font)
{
    // A null host font gives null, so a lookup miss passes through as null.
    if (font == nullptr)
        return nullptr;
    std::unique_ptr<Font> handle(new Font(__accessCtor(*font)));
    // The handle is built before release, so the host font is still alive while the handle reads
    // it; release then gives back the count the caller handed over.
    font->release();
    return handle;
}
} // namespace

std::unique_ptr<Font> Illustrator::fontAtIndex(unsigned int index) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? adoptFont(host->fontAtIndex(index)) : nullptr;
}

std::unique_ptr<Font> Illustrator::fontWithName(const std::string& name) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? adoptFont(host->fontWithName(name)) : nullptr;
}

// The list is owned by the unique_ptr and deleted on return. Each slot is cleared once its font is
// adopted, so the list never holds a font whose count was given back.
std::vector<std::shared_ptr<Font>> Illustrator::allFonts() const
{
    std::vector<std::shared_ptr<Font>> fonts;
    aip::Illustrator* host = hostFacade();
    if (host == nullptr)
        return fonts;
    std::unique_ptr<utils::Vector<aip::Font*>> list(host->allFonts());
    for (aip::Font*& font : *list)
    {
        if (font == nullptr)
            continue;
        fonts.push_back(std::shared_ptr<Font>(adoptFont(font).release()));
        font = nullptr;
    }
    return fonts;
}

// Any host error or a null key gives null; the typeface is built straight from the host key.
std::unique_ptr<Typeface> Illustrator::typefaceAtIndex(unsigned int index) const
{
    AITypefaceKey key = nullptr;
    if (hostFacade() == nullptr || __orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->IndexTypefaceList(static_cast<int32_t>(index), &key) != kNoErr ||
        key == nullptr)
        return nullptr;
    return std::unique_ptr<Typeface>(new Typeface(key));
}

// A host error or a negative count is reported as no typefaces.
unsigned int Illustrator::typefaceCount() const
{
    int32_t count = 0;
    if (hostFacade() == nullptr || __orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->CountTypefaces(&count) != kNoErr || count < 0)
        return 0;
    return static_cast<unsigned int>(count);
}

// A host error or a negative count is reported as no menu groups.
unsigned int Illustrator::menuGroupCount() const
{
    int32_t count = 0;
    if (hostFacade() == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->CountMenuGroups(&count) != kNoErr || count < 0)
        return 0;
    return static_cast<unsigned int>(count);
}

// A host error or a null group gives null.
std::unique_ptr<MenuGroup> Illustrator::menuGroupAtIndex(unsigned int index) const
{
    AIMenuGroup group = nullptr;
    if (hostFacade() == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetNthMenuGroup(static_cast<int32_t>(index), &group) != kNoErr ||
        group == nullptr)
        return nullptr;
    return std::unique_ptr<MenuGroup>(new MenuGroup(__accessCtor(group, nullptr)));
}

// A host error or a negative count is reported as no formats.
unsigned int Illustrator::fileFormatCount() const
{
    int32_t count = 0;
    if (hostFacade() == nullptr || __orvplugin_sAIFileFormat == nullptr ||
        __orvplugin_sAIFileFormat->CountFileFormats(&count) != kNoErr || count < 0)
        return 0;
    return static_cast<unsigned int>(count);
}

// An index above INT32_MAX is refused before the cast, so 0x80000000 gives null without a host
// call instead of reaching the host as a negative index.
std::unique_ptr<FileFormat> Illustrator::fileFormatAtIndex(unsigned int index) const
{
    AIFileFormatHandle format = nullptr;
    if (hostFacade() == nullptr || __orvplugin_sAIFileFormat == nullptr || index > INT32_MAX ||
        __orvplugin_sAIFileFormat->GetNthFileFormat(static_cast<int32_t>(index), &format) !=
            kNoErr ||
        format == nullptr)
        return nullptr;
    return std::unique_ptr<FileFormat>(new FileFormat(format));
}

namespace
{
// The most bytes one extension may have: "jpeg2" passes, but a six-byte extension makes
// registration fail.
constexpr size_t kMostExtensionBytes = 5;
// The most bytes of the comma-joined list: six five-byte extensions join to 35 bytes and are
// refused.
constexpr size_t kMostExtensionTextBytes = 31;
} // namespace

// The base plugin supplies the plugin reference that the host ties the format to. __add fills the
// name, the description and both option sets, and fails for a handle that is not a description.
// Every size check runs before any host call.
bool Illustrator::registerFileFormat(FileFormat& format)
{
    aip::BasePlugin* base = aip::BasePlugin::instance();
    if (hostFacade() == nullptr || base == nullptr || __orvplugin_sAIFileFormat == nullptr)
        return false;
    std::string name;
    FileFormat::AddData data;
    FileFormat::Options options = FileFormat::NoOptions;
    FileFormat::ExtendedOptions extended = FileFormat::NoExtendedOptions;
    if (!format.__add(name, data, options, extended))
        return false;
    std::string extensions;
    for (size_t i = 0; i < data.extensions.size(); ++i)
    {
        if (data.extensions[i].size() > kMostExtensionBytes)
            return false;
        // Joined with commas and no spaces: "ai" and "pdf" give "ai,pdf", which is 6 bytes.
        extensions += (i == 0 ? "" : ",") + data.extensions[i];
    }
    if (extensions.size() > kMostExtensionTextBytes)
        return false;
    unsigned char* title = nullptr;
    // The title is turned into a Pascal string that this code must delete[] itself.
    if (!utils::stdStringToPString(data.title, title))
        return false;
    const AIFileFormatData host = {data.type, title, data.titleOrder, extensions.c_str()};
    AIFileFormatHandle made = nullptr;
    // Only the lowest bit of the extended options reaches the host. The joined extensions stay
    // alive in the local string until the call returns.
    const AIErr err = __orvplugin_sAIFileFormat->AddFileFormat(
        base->pluginRef(), name.c_str(), &host, __pubFileFormatOptToIntFileFormatOpt(options),
        &made, static_cast<int32_t>(extended) & 1);
    // Deleted before the error check, so the title is freed whether or not the host succeeded.
    delete[] title;
    if (err != kNoErr || made == nullptr)
        return false;
    // The caller's handle now refers to the host's format instead of the description.
    format = FileFormat(made);
    return true;
}

// A host error or a negative count is reported as no effects.
unsigned int Illustrator::liveEffectCount() const
{
    int32_t count = 0;
    if (hostFacade() == nullptr || __orvplugin_sAILiveEffect == nullptr ||
        __orvplugin_sAILiveEffect->CountLiveEffects(&count) != kNoErr || count < 0)
        return 0;
    return static_cast<unsigned int>(count);
}

// The same INT32_MAX guard as fileFormatAtIndex keeps the cast from going negative.
std::unique_ptr<LiveEffect> Illustrator::liveEffectAtIndex(unsigned int index) const
{
    AILiveEffectHandle effect = nullptr;
    if (hostFacade() == nullptr || __orvplugin_sAILiveEffect == nullptr || index > INT32_MAX ||
        __orvplugin_sAILiveEffect->GetNthLiveEffect(static_cast<int32_t>(index), &effect) !=
            kNoErr ||
        effect == nullptr)
        return nullptr;
    return std::unique_ptr<LiveEffect>(new LiveEffect(effect));
}

// A public value with no host folder type reaches the host as -1.
std::string Illustrator::folderPath(FolderType type) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->folderPath(__pubFolderTypeToIntFolderType(type)) : std::string();
}

// Uses the same folder translation as folderPath; without the host the answer is false.
bool Illustrator::checkFolderForFile(FolderType type, const std::string& fileName) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr &&
           host->checkFolderForFile(__pubFolderTypeToIntFolderType(type), fileName);
}

bool Illustrator::existsInPluginsFolder(const std::string& fileName) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr && host->existsInPluginsFolder(fileName);
}

bool Illustrator::existsInToolsFolder(const std::string& fileName) const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr && host->existsInToolsFolder(fileName);
}

// The path is written only after the dialog succeeds; the title and file name cross as Unicode
// strings, and the chosen path comes back as UTF-8.
bool Illustrator::fileSavePrompt(const std::string& title, const std::string& defaultFileName,
                                 std::string& path) const
{
    if (hostFacade() == nullptr || __orvplugin_sAIUser == nullptr)
        return false;
    ::ai::FilePath chosen;
    if (__orvplugin_sAIUser->PutFileDialog(aip::stdStringToUString(title), nullptr,
                                           aip::stdStringToUString(defaultFileName),
                                           chosen) != kNoErr)
        return false;
    path = aip::uStringToStdString(chosen.GetFullPath(false));
    return true;
}

// Works like fileSavePrompt, without a default name.
bool Illustrator::fileOpenPrompt(const std::string& title, std::string& path) const
{
    if (hostFacade() == nullptr || __orvplugin_sAIUser == nullptr)
        return false;
    ::ai::FilePath chosen;
    if (__orvplugin_sAIUser->GetFileDialog(aip::stdStringToUString(title), nullptr, chosen) !=
        kNoErr)
        return false;
    path = aip::uStringToStdString(chosen.GetFullPath(false));
    return true;
}

// Works like fileSavePrompt, choosing a folder instead of a file.
bool Illustrator::folderPrompt(const std::string& title, std::string& path) const
{
    if (hostFacade() == nullptr || __orvplugin_sAIUser == nullptr)
        return false;
    ::ai::FilePath chosen;
    if (__orvplugin_sAIUser->GetDirectoryDialog(aip::stdStringToUString(title), chosen) != kNoErr)
        return false;
    path = aip::uStringToStdString(chosen.GetFullPath(false));
    return true;
}

bool Illustrator::uiThemeDark() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr && host->uiThemeDark();
}

// Without the host the answer is black.
Color Illustrator::uiThemeColor(ThemeWindowType windowType, ThemeComponentType componentType) const
{
    aip::Illustrator* host = hostFacade();
    if (host == nullptr)
        return Color::black();
    // Any window type other than Panel or Dialog is sent as 0.
    const int32_t window =
        windowType == ThemeWindowType_Panel || windowType == ThemeWindowType_Dialog ? windowType
                                                                                    : 0;
    // Only multiples of ten from Background to Shade pass, so 60 is sent as 60 while 55 or 100 is
    // sent as 0.
    const int32_t component = componentType >= ThemeComponentType_Background &&
                                      componentType <= ThemeComponentType_Shade &&
                                      componentType % 10 == 0
                                  ? componentType
                                  : 0;
    return Color(host->uiThemeColor(static_cast<aip::Illustrator::ThemeWindowType>(window),
                                    static_cast<aip::Illustrator::ThemeComponentType>(component)));
}

// Fixed at true, with no host check.
bool Illustrator::uiShouldScale() const
{
    return true;
}

// Without the host the factor is 1.0, which means no scaling.
double Illustrator::uiScalingFactor() const
{
    aip::Illustrator* host = hostFacade();
    return host != nullptr ? host->uiScalingFactor() : 1.0;
}

// Maps steps of ten onto host numbers in five bands, each shifted one further, so host values 42,
// 76, 92 and 99 have no public value. For example 20 gives 1, 430 gives 43, 760 gives 77 and 1030
// gives 106. A value that is not a multiple of ten, or that lies outside 10 to 1060 (0, say),
// gives -1.
int32_t Illustrator::__pubFolderTypeToIntFolderType(FolderType type)
{
    const int32_t value = type;
    if (value % 10 != 0)
        return -1;
    if (value >= 10 && value <= 420)
        return value / 10 - 1;
    if (value >= 430 && value <= 750)
        return value / 10;
    if (value >= 760 && value <= 900)
        return value / 10 + 1;
    if (value >= 910 && value <= 960)
        return value / 10 + 2;
    if (value >= 970 && value <= 1060)
        return value / 10 + 3;
    return -1;
}

// CMYK and any value outside the enum both map to 2.
int32_t Illustrator::__pubColorModelToIntColorModel(DocumentColorModel model)
{
    switch (model)
    {
    case DocumentColorModel_Gray:
        return 0;
    case DocumentColorModel_RGB:
        return 1;
    default:
        return 2;
    }
}

// The table has 38 entries, so host 4 gives index 0 (Locale_ENG_GB) and host 41 gives index 37
// (Locale_FRA_MA).
Locale Illustrator::__hostLocaleToPubLocale(int32_t hostLocale)
{
    if (hostLocale < 4 || hostLocale > 41)
        return Locale_ENG_US;
    return hostLocales[hostLocale - 4];
}

// The index counts steps of ten from Locale_ARA_AE, so the table must stay in the enum's value
// order. A value between two steps, or outside the range, gives an empty string.
std::string Illustrator::__localeCode(Locale locale)
{
    const int32_t value = locale;
    if (value < Locale_ARA_AE || value > Locale_ZHO_TW || value % 10 != 0)
        return std::string();
    return localeCodes[(value - Locale_ARA_AE) / 10];
}

} // namespace core
} // namespace orv
