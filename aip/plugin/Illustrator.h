// The host application as a whole, seen from the host-side layer: who and what the host is
// (user, versions, locale), its browser and toolboxes, its documents, its folders, its
// interface theme and scale, and the stack of application contexts that every call made
// outside a host message needs.
//
// One object per plug-in, made and deleted by the host-side plug-in base and reached through
// instance(). Main thread only.
#pragma once

#include "aip/values/Color.h"
#include "platform/sdk/AIFolders.h"
#include "platform/sdk/AIStringFormatUtils.h"
#include "platform/sdk/AITypes.h"
#include "utils/Map.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class CurrentDocument;
class Document;
class Font;
class ThirdPartyPlugin;

class Illustrator
{
public:
    // The kind of window a theme colour is for.
    enum ThemeWindowType : int32_t
    {
        ThemeWindowType_Panel = 10,
        ThemeWindowType_Dialog = 20
    };

    // The part of the interface a theme colour is for; the same values as the public API's.
    enum ThemeComponentType : int32_t
    {
        ThemeComponentType_Background = 10,
        ThemeComponentType_Text = 20,
        ThemeComponentType_DisabledText = 30,
        ThemeComponentType_FieldText = 40,
        ThemeComponentType_Unspecified = 50,
        ThemeComponentType_FieldBackground = 60,
        ThemeComponentType_Highlight = 70,
        ThemeComponentType_Frame = 80,
        ThemeComponentType_Shade = 90
    };

    // Host folder types with a meaning of their own here.
    enum : AIFolderType
    {
        pluginsFolderType = 1,
        toolsFolderType = 106
    };

    // The facade of the plug-in, or null without a host-side base or its globals record.
    static Illustrator* instance();

    // The version at which every unit acquires "AI Document Suite": 1019 on hosts 24.2 and
    // later 24.x releases, 1016 on every other host.
    static int32_t documentSuiteVersion();
    // Acquires "AI Document Suite" at that version unless it is held already; the host's
    // version is asked only then, not before every use of the suite.
    static void acquireDocumentSuite();

    // Acquires the suites the facade uses and reads the shared Cocoa application.
    Illustrator();
    // Pops nothing: contexts still pushed belong to callers that are gone with the plug-in.
    ~Illustrator();

    // Which facade of the process this is (1 for the first made, and so on), so that work
    // queued for one plug-in life can tell that it has ended even when another has begun.
    uint64_t serial() const { return __serial; }

    std::string userName() const;
    std::string userOrganization() const;
    int majorVersion() const;
    int minorVersion() const;
    int revisionVersion() const;
    int buildVersion() const;
    // "24.2", or "24.2.1" with the revision.
    std::string versionString(bool withRevision) const;
    // The shared Cocoa application object.
    void* platformApp() const;
    // The host's locale identifier, as the host reports it.
    ai::LocaleID locale() const;
    // The host's code of that locale ("en_US" …).
    std::string localeString() const;

    // Opens the URL in the user's browser; false without a browser or when the host refuses.
    bool openURL(const std::string& url) const;
    // Bit 1: the first built-in toolbox is visible; bit 2: the second one is.
    int visibleBuiltinToolboxes() const;
    // A new map (the caller's, with every object in it) from plug-in name to an object of the
    // plug-in, one per name in the host's list (the first of a name kept); empty when the host
    // cannot give its list. Each object holds the host's access reference to its plug-in
    // while it lives.
    orv::utils::Map<std::string, ThirdPartyPlugin*>* allPlugins() const;

    // The number of open documents; 0 when the host cannot tell.
    unsigned int documentCount() const;
    // The object of the frontmost document, made for it on first request and kept while it
    // stays frontmost (the facade owns it); null when no document is open. A pointer answered
    // earlier is invalid once a call has seen another document or none.
    CurrentDocument* currentDocument();
    // The n-th open document, a new object for the caller; null on a host error.
    Document* documentAtIndex(unsigned int index) const;
    // Opens the document file at the path (UTF-8); a new object for the caller, or null.
    Document* openDocument(const std::string& path, int32_t colorModel, int32_t dialogStatus,
                           bool forceCopy) const;

    // Pushes a new application context for the plug-in. A context the host refuses is kept as
    // an empty entry, so that the pop paired with this push pops that entry and nothing of an
    // enclosing caller.
    void pushContext();
    // Pops the most recent push: hands its context back to the host, if the host gave one.
    void popContext();
    // Contexts pushed and not yet popped (refused pushes included), oldest first.
    const orv::utils::Vector<AIAppContextHandle>& contextStack() const { return __contextStack; }

    // Takes the host's current application context out of effect, for the current document.
    // At most one suspension is held; without a document nothing happens.
    void suspendExistingContext();
    // Gives back the suspended context, if any.
    void resumeSuspendedContext();

    // The number of installed fonts; 0 when the host cannot tell.
    unsigned int fontCount() const;
    // Files every installed font under its lower-cased name (the first of a name wins), for
    // fontWithName; each filed font holds one count of the cache. The cache is emptied first.
    void cacheFonts();
    void clearFontCache();
    // The font at the host's index, with one count for the caller; null when the host gives
    // none.
    Font* fontAtIndex(unsigned int index) const;
    // The font whose name equals the given one after lower-casing both (byte for byte), with
    // one count for the caller; null when there is none. Looked up in the cache when it holds
    // any font, else by walking the host's fonts (which fills no cache).
    Font* fontWithName(const std::string& name) const;
    // A new list (the caller's) with one entry per host font index: the font with one count
    // for the caller, or null where the host gives none.
    orv::utils::Vector<Font*>* allFonts() const;

    // The folder's full path (UTF-8), empty when the host has none. The tools folder is the
    // "Tools.localized/" folder inside the plug-ins folder.
    std::string folderPath(AIFolderType type) const;
    bool folderOnNetwork(AIFolderType type) const;
    // Whether the file exists in the folder (the name appended to the folder's path); false
    // when the host has no such folder.
    bool checkFolderForFile(AIFolderType type, const std::string& fileName) const;
    // The plug-in folders of the host, searched in the host's order.
    bool existsInPluginsFolder(const std::string& fileName) const;
    bool existsInToolsFolder(const std::string& fileName) const;

    bool uiThemeDark() const;
    // The theme's colour for a kind of window and part of the interface; opaque black where
    // the host has none.
    Color uiThemeColor(ThemeWindowType windowType, ThemeComponentType componentType) const;
    // The lightness of the panel background, 0 to 1.
    double uiBrightness() const;
    // The host's interface scale factor, never 0 or negative. Read from the host until a
    // usable value came, then kept.
    double uiScalingFactor();

private:
    Illustrator(const Illustrator&) = delete;
    Illustrator& operator=(const Illustrator&) = delete;

    uint64_t __serial;
    void* __platformApp;
    CurrentDocument* __currentDocument;
    AIDocumentHandle __suspendedDocument;
    AIAppContextHandle __suspendedContext;
    orv::utils::Vector<AIAppContextHandle> __contextStack;
    bool __scaleFactorRead;
    double __scaleFactor;
    orv::utils::Map<std::string, Font*> __fontCache;
};

} // namespace aip
} // namespace orv
