/*
 * Implements the application facade made by the plug-in base: its constructor acquires the host
 * suites it uses, and it then caches one CurrentDocument, a stack of pushed application contexts,
 * at most one suspended context, fonts keyed by lower-case name, and the UI scale factor. Queries
 * go straight to host suites and answer zero, empty, false or null when a suite is missing or a
 * call fails. Document, Font and plug-in objects it returns are new or newly acquired for the
 * caller. pushContext and popContext must pair in last-in, first-out order.
 */
#include "aip/plugin/Illustrator.h"

#include "aip/document/CurrentDocument.h"
#include "aip/document/Document.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/plugin/ThirdPartyPlugin.h"
#include "aip/text/Font.h"
#include "platform/cocoa/Application.h"
#include "platform/sdk/AILocale.h"
#include "utils/Files.h"
#include "utils/Strings.h"

namespace orv
{
namespace aip
{

namespace
{

// Preference key read by uiScalingFactor.
const char* const scaleFactorPreference = "UIPreferences/appScaleFactor";
// Appended to the plug-ins folder path to give the tools folder.
const char* const toolsSubfolder = "Tools.localized/";

// Opaque black, what a theme query leaves when the host does not answer.
AIUIThemeColor opaqueBlack()
{
    AIUIThemeColor color;
    color.alpha = 1.0;
    color.red = 0.0;
    color.green = 0.0;
    color.blue = 0.0;
    return color;
}

// Counts facades made in the process; each constructor takes the next value as its serial, so the
// first facade gets 1.
uint64_t facadesMade = 0;

// grey(0.5) gives red, green and blue 0.5 with alpha 1.
Color grey(double level)
{
    return Color(level, level, level, 1.0);
}

} // namespace

// Null when no plug-in base or globals record exists, or while the record holds no facade yet.
Illustrator* Illustrator::instance()
{
    Globals* globals = liveGlobals();
    return globals != nullptr ? globals->illustrator : nullptr;
}

// Acquires the runtime suite itself when needed, so it works even before the constructor has run.
// Without that suite, on any major version but 24, or on 24.0 and 24.1, it answers
// kAIDocumentSuiteVersion. For example, 24.2 answers kAIDocumentSuiteVersion1019.
int32_t Illustrator::documentSuiteVersion()
{
    if (__orvplugin_sAIRuntime == nullptr)
        Suite::Acquire(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
    if (__orvplugin_sAIRuntime == nullptr)
        return kAIDocumentSuiteVersion;
    if (__orvplugin_sAIRuntime->GetAppMajorVersion() != 24)
        return kAIDocumentSuiteVersion;
    const int32_t minor = __orvplugin_sAIRuntime->GetAppMinorVersion();
    return minor == 0 || minor == 1 ? kAIDocumentSuiteVersion : kAIDocumentSuiteVersion1019;
}

// Acquires at most once, with the version documentSuiteVersion picks.
void Illustrator::acquireDocumentSuite()
{
    if (__orvplugin_sAIDocument == nullptr)
        Suite::Acquire(kAIDocumentSuite, documentSuiteVersion(), __orvplugin_sAIDocument);
}

// Each suite is acquired only while its global pointer is null, so suites already acquired by
// another layer are not acquired again. The document suite goes through acquireDocumentSuite for
// its version choice.
Illustrator::Illustrator()
    : __serial(++facadesMade), __platformApp(nullptr), __currentDocument(nullptr),
      __suspendedDocument(nullptr), __suspendedContext(nullptr), __scaleFactorRead(false),
      __scaleFactor(1.0)
{
    if (__orvplugin_sSPPlugins == nullptr)
        Suite::Acquire(kSPPluginsSuite, kSPPluginsSuiteVersion, __orvplugin_sSPPlugins);
    if (__orvplugin_sAIContext == nullptr)
        Suite::Acquire(kAIContextSuite, kAIContextSuiteVersion, __orvplugin_sAIContext);
    if (__orvplugin_sAIDocumentList == nullptr)
        Suite::Acquire(kAIDocumentListSuite, kAIDocumentListSuiteVersion,
                       __orvplugin_sAIDocumentList);
    if (__orvplugin_sAIFolders == nullptr)
        Suite::Acquire(kAIFoldersSuite, kAIFoldersSuiteVersion, __orvplugin_sAIFolders);
    if (__orvplugin_sAIFont == nullptr)
        Suite::Acquire(kAIFontSuite, kAIFontSuiteVersion, __orvplugin_sAIFont);
    if (__orvplugin_sAIPreference == nullptr)
        Suite::Acquire(kAIPreferenceSuite, kAIPreferenceSuiteVersion, __orvplugin_sAIPreference);
    if (__orvplugin_sAIRuntime == nullptr)
        Suite::Acquire(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
    if (__orvplugin_sAIStringFormatUtils == nullptr)
        Suite::Acquire(kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion,
                       __orvplugin_sAIStringFormatUtils);
    if (__orvplugin_sAIToolbox == nullptr)
        Suite::Acquire(kAIToolboxSuite, kAIToolboxSuiteVersion, __orvplugin_sAIToolbox);
    if (__orvplugin_sAIURL == nullptr)
        Suite::Acquire(kAIURLSuite, kAIURLSuiteVersion, __orvplugin_sAIURL);
    acquireDocumentSuite();
    if (__orvplugin_sAIUnicodeString == nullptr)
        Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                       __orvplugin_sAIUnicodeString);
    if (__orvplugin_sAIFilePath == nullptr)
        Suite::Acquire(kAIFilePathSuite, kAIFilePathSuiteVersion, __orvplugin_sAIFilePath);
    if (__orvplugin_sAIUserInterfaceTheme == nullptr)
        Suite::Acquire(kAIUserInterfaceThemeSuite, kAIUserInterfaceThemeSuiteVersion,
                       __orvplugin_sAIUserInterfaceTheme);

    __platformApp = cocoa::Application::sharedApplication();
}

// Releases the cached fonts and deletes the cached document. Entries left on the context stack are
// dropped without being popped from the host.
Illustrator::~Illustrator()
{
    clearFontCache();
    delete __currentDocument;
    __contextStack.clear();
}

// Cases: the same front handle returns the cached object. kNoDocumentErr, or a different handle,
// deletes the cached object. The caller then gets null for no document, or a new object for the
// new front document. Any other error returns null and keeps the cached object.
CurrentDocument* Illustrator::currentDocument()
{
    AIDocumentHandle document = nullptr;
    const AIErr error = __orvplugin_sAIDocument != nullptr
                            ? __orvplugin_sAIDocument->GetDocument(&document)
                            : kBadParameterErr;
    // A failed ask says nothing about the front document: the object stays for whoever holds
    // it, and the answer is none for now.
    if (error != kNoErr && error != kNoDocumentErr)
        return nullptr;
    // Only kNoErr counts as an answer. kNoDocumentErr gets here with asked false, so the cached
    // object is dropped and null returned.
    const bool asked = error == kNoErr;
    if (__currentDocument != nullptr)
    {
        if (asked && document == __currentDocument->docHandle())
            return __currentDocument;
        // Another document came to the front, or none is open: everything the old object
        // cached goes with it.
        delete __currentDocument;
        __currentDocument = nullptr;
    }
    if (!asked || document == nullptr)
        return nullptr;
    __currentDocument = new CurrentDocument();
    return __currentDocument;
}

// Each call makes a new Document that the caller owns; null when the suite is missing, the call
// fails or no handle comes back.
Document* Illustrator::documentAtIndex(unsigned int index) const
{
    AIDocumentHandle document = nullptr;
    if (__orvplugin_sAIDocumentList == nullptr ||
        __orvplugin_sAIDocumentList->GetNthDocument(&document, static_cast<int32_t>(index)) !=
            kNoErr ||
        document == nullptr)
        return nullptr;
    return new Document(document);
}

// forceCopy goes to the host as 1 or 0. The caller owns the returned Document; null on any
// failure.
Document* Illustrator::openDocument(const std::string& path, int32_t colorModel,
                                    int32_t dialogStatus, bool forceCopy) const
{
    AIDocumentHandle document = nullptr;
    if (__orvplugin_sAIDocumentList == nullptr ||
        __orvplugin_sAIDocumentList->Open(ai::FilePath(stdStringToUString(path), true), colorModel,
                                          dialogStatus, forceCopy ? 1 : 0, &document) != kNoErr ||
        document == nullptr)
        return nullptr;
    return new Document(document);
}

// Empty when the runtime suite is missing or the host leaves the string empty.
std::string Illustrator::userName() const
{
    ai::UnicodeString name;
    if (__orvplugin_sAIRuntime != nullptr)
        __orvplugin_sAIRuntime->GetRegisteredUserName(name);
    return uStringToStdString(name);
}

std::string Illustrator::userOrganization() const
{
    ai::UnicodeString organization;
    if (__orvplugin_sAIRuntime != nullptr)
        __orvplugin_sAIRuntime->GetRegisteredUserOrganization(organization);
    return uStringToStdString(organization);
}

int Illustrator::majorVersion() const
{
    return __orvplugin_sAIRuntime != nullptr ? __orvplugin_sAIRuntime->GetAppMajorVersion() : 0;
}

int Illustrator::minorVersion() const
{
    return __orvplugin_sAIRuntime != nullptr ? __orvplugin_sAIRuntime->GetAppMinorVersion() : 0;
}

int Illustrator::revisionVersion() const
{
    return __orvplugin_sAIRuntime != nullptr ? __orvplugin_sAIRuntime->GetAppRevisionVersion() : 0;
}

// The host's debug-build flag is asked for but discarded; only the build number is returned.
int Illustrator::buildVersion() const
{
    if (__orvplugin_sAIRuntime == nullptr)
        return 0;
    AIBoolean debugBuild = false;
    return __orvplugin_sAIRuntime->GetAppBuildVersion(&debugBuild);
}

// Version 27.3 with revision 1 gives "27.3" or "27.3.1"; without the runtime suite it gives "0.0".
std::string Illustrator::versionString(bool withRevision) const
{
    std::string version = orv::utils::ltoa(majorVersion()) + "." + orv::utils::ltoa(minorVersion());
    if (withRevision)
        version += "." + orv::utils::ltoa(revisionVersion());
    return version;
}

void* Illustrator::platformApp() const
{
    return __platformApp;
}

ai::LocaleID Illustrator::locale() const
{
    return ai::Locale::getApplicationLocaleID();
}

std::string Illustrator::localeString() const
{
    return ai::Locale::getLocale(locale());
}

// The URL is converted to the platform encoding and copied into a writable buffer, which OpenURL
// takes, and the buffer is freed after the call. False when browserAvailable() is false, the URL
// suite is missing, or the copy fails.
bool Illustrator::openURL(const std::string& url) const
{
    if (!browserAvailable() || __orvplugin_sAIURL == nullptr)
        return false;
    const std::string platformURL =
        stdStringToUString(url).getInStdString(kAIPlatformCharacterEncoding);
    char* buffer = nullptr;
    if (!orv::utils::unconstCString(platformURL.c_str(), buffer))
        return false;
    const bool opened = __orvplugin_sAIURL->OpenURL(buffer);
    delete[] buffer;
    return opened;
}

// Bit value 1 stands for toolbox 0 and 2 for toolbox 1, so only the second visible gives 2. A
// failed first query answers 0 without asking about the second.
int Illustrator::visibleBuiltinToolboxes() const
{
    if (__orvplugin_sAIToolbox == nullptr)
        return 0;
    AIBoolean visible = false;
    if (__orvplugin_sAIToolbox->IsToolboxVisible(0, &visible) != kNoErr)
        return 0;
    int mask = visible ? 1 : 0;
    visible = false;
    if (__orvplugin_sAIToolbox->IsToolboxVisible(1, &visible) == kNoErr && visible)
        mask |= 2;
    return mask;
}

// The caller owns the map and every ThirdPartyPlugin in it. The map is empty when the iterator
// cannot be made.
orv::utils::Map<std::string, ThirdPartyPlugin*>* Illustrator::allPlugins() const
{
    orv::utils::Map<std::string, ThirdPartyPlugin*>* plugins =
        new orv::utils::Map<std::string, ThirdPartyPlugin*>();
    SPPluginListIteratorRef iterator = nullptr;
    if (__orvplugin_sSPPlugins == nullptr ||
        __orvplugin_sSPPlugins->NewPluginListIterator(nullptr, &iterator) != kSPNoError ||
        iterator == nullptr)
        return plugins;
    SPPluginRef plugin = nullptr;
    while (__orvplugin_sSPPlugins->NextPlugin(iterator, &plugin) == kSPNoError && plugin != nullptr)
    {
        ThirdPartyPlugin* other = new ThirdPartyPlugin(plugin);
        // The first plug-in of a name in the host's order is the one kept.
        if (!plugins->insert(other->pluginName(), other))
            delete other;
        // Reset so that a NextPlugin that leaves the value untouched ends the loop instead of
        // wrapping the same plug-in again.
        plugin = nullptr;
    }
    __orvplugin_sSPPlugins->DeletePluginListIterator(iterator);
    return plugins;
}

// A negative count from the host reads as 0.
unsigned int Illustrator::documentCount() const
{
    int32_t count = 0;
    if (__orvplugin_sAIDocumentList == nullptr ||
        __orvplugin_sAIDocumentList->Count(&count) != kNoErr || count < 0)
        return 0;
    return static_cast<unsigned int>(count);
}

void Illustrator::pushContext()
{
    AIAppContextHandle context = nullptr;
    BasePlugin* base = BasePlugin::instance();
    if (__orvplugin_sAIContext == nullptr || base == nullptr ||
        __orvplugin_sAIContext->PushAppContext(base->pluginRef(), &context) != kNoErr)
        context = nullptr;
    // A refused push still takes its place on the stack, so that its pop takes it off
    // again instead of the context of whoever pushed before.
    __contextStack.push_back(context);
}

// Popping an empty stack does nothing. A null entry left by a refused push comes off without any
// host call.
void Illustrator::popContext()
{
    if (__contextStack.empty())
        return;
    AIAppContextHandle context = __contextStack.back();
    __contextStack.pop_back();
    if (context != nullptr && __orvplugin_sAIContext != nullptr)
        __orvplugin_sAIContext->PopAppContext(context);
}

// Holds one suspended context at most; a call while one is held, or with no open document, does
// nothing. The front document is saved so that resume returns the context to it.
void Illustrator::suspendExistingContext()
{
    if (__suspendedContext != nullptr || __orvplugin_sAIContext == nullptr ||
        __orvplugin_sAIDocument == nullptr)
        return;
    AIDocumentHandle document = nullptr;
    if (__orvplugin_sAIDocument->GetDocument(&document) != kNoErr || document == nullptr)
        return;
    AIAppContextHandle context = nullptr;
    if (__orvplugin_sAIContext->SuspendAppContext(&context) != kNoErr)
        return;
    __suspendedContext = context;
    __suspendedDocument = document;
}

// The fields are cleared even when the context suite is gone, so a later suspend can run again.
void Illustrator::resumeSuspendedContext()
{
    if (__suspendedContext == nullptr || __suspendedDocument == nullptr)
        return;
    if (__orvplugin_sAIContext != nullptr)
        __orvplugin_sAIContext->ResumeAppContext(__suspendedContext, __suspendedDocument);
    __suspendedContext = nullptr;
    __suspendedDocument = nullptr;
}

unsigned int Illustrator::fontCount() const
{
    int32_t count = 0;
    if (__orvplugin_sAIFont == nullptr || __orvplugin_sAIFont->CountFonts(&count) != kNoErr ||
        count < 0)
        return 0;
    return static_cast<unsigned int>(count);
}

// Names are lower-cased, so "Arial" and "arial" share one key; the lowest index wins and later
// duplicates are released at once.
void Illustrator::cacheFonts()
{
    clearFontCache();
    const unsigned int count = fontCount();
    for (unsigned int index = 0; index < count; ++index)
    {
        Font* font = fontAtIndex(index);
        if (font == nullptr)
            continue;
        if (!__fontCache.insert(utils::stringLower(font->name()), font))
            font->release();
    }
}

// Each cached font is released once and the cache emptied, so a second call does nothing.
void Illustrator::clearFontCache()
{
    for (auto& entry : __fontCache)
        if (entry.second != nullptr)
            entry.second->release();
    __fontCache.clear();
}

Font* Illustrator::fontAtIndex(unsigned int index) const
{
    AIFontKey key = nullptr;
    if (__orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->IndexFontList(static_cast<int32_t>(index), &key) != kNoErr)
        return nullptr;
    return Font::acquire(key);
}

// With a cache, the lookup is case-insensitive and returns a new acquisition of the cached font,
// or null. Without one, it walks the host's list, returns the first match already acquired and
// releases the rest. A cache left empty because no fonts exist behaves like no cache.
Font* Illustrator::fontWithName(const std::string& name) const
{
    const std::string wanted = utils::stringLower(name);
    if (!__fontCache.empty())
    {
        Font* cached = nullptr;
        return __fontCache.find(wanted, cached) ? Font::acquire(cached) : nullptr;
    }
    const unsigned int count = fontCount();
    for (unsigned int index = 0; index < count; ++index)
    {
        Font* font = fontAtIndex(index);
        if (font == nullptr)
            continue;
        if (utils::stringLower(font->name()) == wanted)
            return font;
        font->release();
    }
    return nullptr;
}

// Entries are null where fontAtIndex failed. The caller owns the vector and releases each font.
orv::utils::Vector<Font*>* Illustrator::allFonts() const
{
    orv::utils::Vector<Font*>* fonts = new orv::utils::Vector<Font*>();
    const unsigned int count = fontCount();
    for (unsigned int index = 0; index < count; ++index)
        fonts->push_back(fontAtIndex(index));
    return fonts;
}

std::string Illustrator::folderPath(AIFolderType type) const
{
    if (type == toolsFolderType)
    {
        // Without a plug-ins folder there is no tools folder either; a bare relative
        // "Tools.localized/" would point into whatever the current folder is.
        const std::string plugins = folderPath(pluginsFolderType);
        return plugins.empty() ? std::string() : plugins + toolsSubfolder;
    }
    if (__orvplugin_sAIFolders == nullptr)
        return std::string();
    ai::FilePath folder;
    if (__orvplugin_sAIFolders->FindFolder(type, false, folder) != kNoErr)
        return std::string();
    return uStringToStdString(folder.GetFullPath(false));
}

bool Illustrator::folderOnNetwork(AIFolderType type) const
{
    return ai::FilePath(stdStringToUString(folderPath(type)), true).IsOnNetwork();
}

// joined equals fileName only when folderPath answered empty, so an unknown folder gives false
// instead of checking a path relative to the current folder.
bool Illustrator::checkFolderForFile(AIFolderType type, const std::string& fileName) const
{
    const std::string joined = folderPath(type) + fileName;
    if (joined == fileName)
        return false;
    return orv::utils::fileExists(joined);
}

bool Illustrator::existsInPluginsFolder(const std::string& fileName) const
{
    // Checks the four folder types in this order and stops at the first hit.
    for (AIFolderType type : {1, 84, 19, 7})
        if (checkFolderForFile(type, fileName))
            return true;
    return false;
}

bool Illustrator::existsInToolsFolder(const std::string& fileName) const
{
    return checkFolderForFile(toolsFolderType, fileName);
}

bool Illustrator::uiThemeDark() const
{
    return __orvplugin_sAIUserInterfaceTheme != nullptr &&
           __orvplugin_sAIUserInterfaceTheme->IsUIThemeDark();
}

// Text, disabled text, frame and shade are fixed greys picked by theme darkness; for example,
// Frame is grey 0.1 when dark and 0.388 when light. The other components are asked from the host,
// with 1 for panels and 0 for other windows. An unknown component passes selector -1.
Color Illustrator::uiThemeColor(ThemeWindowType windowType, ThemeComponentType componentType) const
{
    const bool dark = uiThemeDark();
    int32_t selector = -1;
    switch (componentType)
    {
    case ThemeComponentType_Background:
        selector = 0;
        break;
    case ThemeComponentType_Text:
        return dark ? grey(0.835) : Color::black();
    case ThemeComponentType_DisabledText:
        return grey(dark ? 0.443 : 0.584);
    case ThemeComponentType_FieldText:
        selector = 3;
        break;
    case ThemeComponentType_FieldBackground:
        selector = 4;
        break;
    case ThemeComponentType_Highlight:
        selector = 2;
        break;
    case ThemeComponentType_Frame:
        return grey(dark ? 0.1 : 0.388);
    case ThemeComponentType_Shade:
        return grey(dark ? 0.25 : 0.886);
    default:
        selector = -1;
        break;
    }

    // Stays opaque black when the theme suite is missing or leaves the colour unset.
    AIUIThemeColor color = opaqueBlack();
    if (__orvplugin_sAIUserInterfaceTheme != nullptr)
        __orvplugin_sAIUserInterfaceTheme->GetUIThemeColor(
            windowType == ThemeWindowType_Panel ? 1 : 0, selector, &color);
    return Color(color);
}

// Averages the red, green and blue of the panel background; for example, 0.2, 0.3 and 0.4 give
// 0.3. Without the theme suite the answer is 0.
double Illustrator::uiBrightness() const
{
    AIUIThemeColor color = opaqueBlack();
    if (__orvplugin_sAIUserInterfaceTheme != nullptr)
        __orvplugin_sAIUserInterfaceTheme->GetUIThemeColor(1, 0, &color);
    const Color background(color);
    return (background.r + background.g + background.b) / 3.0;
}

// Only a successful, positive read is cached. A failed read answers 1.0 and is retried on the next
// call.
double Illustrator::uiScalingFactor()
{
    if (__scaleFactorRead)
        return __scaleFactor;
    double factor = 1.0;
    if (__orvplugin_sAIPreference != nullptr &&
        __orvplugin_sAIPreference->GetRealPreference(nullptr, scaleFactorPreference, &factor) ==
            kNoErr &&
        factor > 0.0)
    {
        __scaleFactor = factor;
        __scaleFactorRead = true;
        return factor;
    }
    return 1.0;
}

} // namespace aip
} // namespace orv
