// The host application as the shell and the product see it: its version, user and
// language, memory blocks, suites, documents, fonts, menu groups, folders, file and folder
// dialogs, interface theme, and the host application context.
//
// One object per plug-in, made by the first instance() call once the plug-in is up and kept
// in the framework globals record. Every operation first checks that the host-side facade
// exists and gives a fixed neutral answer (0, false, empty, null) before start-up and after
// shut-down. Main thread only.
#pragma once

#include "core/prefs/AiPreferences.h"
#include "core/values/Color.h"
#include "core/values/Locale.h"
#include "core/plugin/SuiteInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

class __IntIllustratorData;
class CurrentDocument;
class Document;
class FileFormat;
class LiveEffect;
class Font;
class MenuGroup;
class ThirdPartyPlugin;
class Typeface;

// The colour model of a document opened with Illustrator::openDocument.
enum DocumentColorModel : int32_t
{
    DocumentColorModel_Gray = 10,
    DocumentColorModel_RGB = 20,
    DocumentColorModel_CMYK = 30
};

// The part of the interface a theme colour is for.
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

class Illustrator
{
public:
    // The host's folders: values 10 to 1060 in steps of ten, each standing for one of the
    // host's folder types (see folderPath).
    enum FolderType : int32_t
    {
        FolderType_Plugins = 20,
        FolderType_Tools = 1030
    };

    enum ThemeWindowType : int32_t
    {
        ThemeWindowType_Panel = 10,
        ThemeWindowType_Dialog = 20
    };

    // The facade of the plug-in, made on first use; null without a plug-in object or its
    // globals record.
    static Illustrator* instance();
    ~Illustrator();

    // A new host memory block, or null when the host refuses (or without a host).
    void* alloc(int32_t size);
    // The block resized (possibly moved), or null when the host refuses; the old block then
    // stays valid.
    void* realloc(void* block, int32_t size);
    void free(void* block);

    std::string userName() const;
    std::string userOrganization() const;
    int majorVersion() const;
    int minorVersion() const;
    int revisionVersion() const;
    // "25.3", or "25.3.0" with the revision.
    std::string versionString(bool withRevision) const;
    // The release name of the host's major version ("CC 2019" …); empty for one not known.
    std::string versionDescription() const;
    int bitness() const;
    void* platformApp() const;
    // The host's interface language; 0 without the host-side facade.
    Locale locale() const;
    // The code of locale() ("ENG_US" …).
    std::string localeString() const;

    bool openURL(const std::string& url) const;
    // The host application's own preferences, owned by the facade; null without the
    // host-side facade.
    ai::Preferences* preferences() const;
    // Bit 1: the host's first built-in toolbox is visible; bit 2: the second one is.
    int visibleBuiltinToolboxes() const;
    // Every plug-in the host has loaded (this one too), by name: one new handle each (the
    // first plug-in of a name in the host's order); empty without the host-side facade.
    std::map<std::string, std::shared_ptr<ThirdPartyPlugin>> allPlugins() const;
    // A new handle on the plug-in of exactly that name; null when there is none.
    std::unique_ptr<ThirdPartyPlugin> pluginWithName(const std::string& name) const;

    // Every suite the host offers, by name; of several versions of a name, the first listed.
    std::map<std::string, SuiteInfo> allSuites() const;

    unsigned int documentCount() const;
    // The current-document facade while a document is open (the facade owns it); null
    // otherwise.
    CurrentDocument* currentDocument() const;
    // A new handle on the n-th open document, or null.
    std::unique_ptr<Document> documentAtIndex(unsigned int index) const;
    // Opens the document file at the path; a new handle on it, or null.
    std::unique_ptr<Document> openDocument(const std::string& path, DocumentColorModel colorModel,
                                           bool showDialog, bool forceCopy) const;

    void suspendExistingContext();
    void resumeSuspendedContext();
    // Every push is paired with a pop; see orv::aip::Illustrator.
    void pushContext();
    void popContext();
    // Whether a host application context is in place (a message, or a pushed context).
    bool hasContext() const;

    // Fill or empty the host-side facade's font cache, which fontWithName reads.
    void cacheFonts();
    void clearFontCache();
    unsigned int fontCount() const;
    // New handles (the caller's), or null when the host has no such font.
    std::unique_ptr<Font> fontAtIndex(unsigned int index) const;
    // The font whose name matches without regard to the case of its ASCII letters.
    std::unique_ptr<Font> fontWithName(const std::string& name) const;
    // Every font the host gives, in the host's order.
    std::vector<std::shared_ptr<Font>> allFonts() const;
    unsigned int typefaceCount() const;
    // A new typeface on the host's n-th typeface, or null.
    std::unique_ptr<Typeface> typefaceAtIndex(unsigned int index) const;
    unsigned int menuGroupCount() const;
    // A new handle on the host's n-th menu group, or null.
    std::unique_ptr<MenuGroup> menuGroupAtIndex(unsigned int index) const;

    // The file formats and live effects of the host (its own and those plug-ins added).
    unsigned int fileFormatCount() const;
    // A new handle on the n-th format, or null.
    std::unique_ptr<FileFormat> fileFormatAtIndex(unsigned int index) const;
    // Adds the described format to the host for this plug-in; on success the handle refers to
    // the host's format from then on. False without a host call for a format that is not a
    // description, extensions over 5 bytes or over 31 joined, or a title over 255 bytes.
    bool registerFileFormat(FileFormat& format);
    unsigned int liveEffectCount() const;
    // A new handle on the n-th effect, or null.
    std::unique_ptr<LiveEffect> liveEffectAtIndex(unsigned int index) const;

    std::string folderPath(FolderType type) const;
    bool checkFolderForFile(FolderType type, const std::string& fileName) const;
    bool existsInPluginsFolder(const std::string& fileName) const;
    bool existsInToolsFolder(const std::string& fileName) const;

    // The host's dialogs. On a choice the out path is set to the full path (UTF-8) and the
    // answer is true; a cancelled dialog leaves it as it was.
    bool fileSavePrompt(const std::string& title, const std::string& defaultFileName,
                        std::string& path) const;
    bool fileOpenPrompt(const std::string& title, std::string& path) const;
    bool folderPrompt(const std::string& title, std::string& path) const;

    bool uiThemeDark() const;
    Color uiThemeColor(ThemeWindowType windowType, ThemeComponentType componentType) const;
    bool uiShouldScale() const;
    double uiScalingFactor() const;

    // The host's folder type of a public one; -1 for a value that has none.
    static int32_t __pubFolderTypeToIntFolderType(FolderType type);
    // The host's colour model of a public one.
    static int32_t __pubColorModelToIntColorModel(DocumentColorModel model);
    // The public language of a host locale identifier; English (United States) for one
    // outside the table.
    static Locale __hostLocaleToPubLocale(int32_t hostLocale);
    // The code of a language ("ENG_US" …); empty for a value the API does not know.
    static std::string __localeCode(Locale locale);
    // The release name of a host major version ("CS6" for 16 … "2023" for 27); empty for
    // any other.
    static std::string __releaseName(int majorVersion);

private:
    Illustrator();
    Illustrator(const Illustrator&) = delete;
    Illustrator& operator=(const Illustrator&) = delete;

    __IntIllustratorData* __data;
};

} // namespace core
} // namespace orv
