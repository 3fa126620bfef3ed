// The application as a whole: its identity and version, the user, the interface language,
// folders, the interface theme and scale, toolboxes, the browser, the undo history, cursor
// snapping, and what it showed the user (alerts, file dialogs). Tests set the facts and read
// back what plug-ins did; the suites read and change the same state.
#pragma once

#include "platform/host/HostPreferences.h"
#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AIGrid.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orv
{
namespace host
{

class Application
{
public:
    struct Alert
    {
        enum Kind
        {
            Error,
            Message
        };
        Kind kind;
        std::string text;
    };

    struct DialogRequest
    {
        enum Kind
        {
            PutFile,
            GetFile,
            GetFolder
        };
        Kind kind;
        std::string title;
        std::string defaultName;
    };

    struct CursorSnap
    {
        bool on = false; // what UseSnap answers
        double grid = 0; // with snapping on and a grid > 0, Track rounds to multiples of it
        std::string lastControl;
        int64_t tracks = 0;
    };

    // The preference that holds the interface scale factor.
    static constexpr const char* kScaleFactorPreference = "UIPreferences/appScaleFactor";

    explicit Application(HostPreferences& preferences);

    // Identity. The default version is 23.0.0, build 1.
    std::string name = "Vector Host";
    int32_t majorVersion = 23;
    int32_t minorVersion = 0;
    int32_t revisionVersion = 0;
    int32_t buildVersion = 1;
    bool debugBuild = false;
    void setVersion(int32_t major, int32_t minor, int32_t revision = 0);

    std::string userName = "Test User";
    std::string userOrganization = "Test Organization";

    // The interface language as the application's locale number; 0 is English (US). The
    // numbers 4 to 41 stand for the locales of the table in Application.cpp.
    int32_t localeID = 0;
    // The code of a locale number ("en_US"), or null for a number without a locale.
    static const char* localeCode(int32_t localeID);
    // Sets the locale by its code; false for a code without a number.
    bool setLocale(const std::string& code);

    // Folders by folder type. Paths are kept with a trailing "/".
    void setFolder(int32_t type, const std::string& path);
    void removeFolder(int32_t type);
    // The folder's path, or empty.
    std::string folder(int32_t type) const;
    // Paths under any of these roots are on the network.
    std::vector<std::string> networkRoots = {"/Network/", "/net/"};
    bool onNetwork(const std::string& path) const;

    // Interface theme: colours by theme (light or dark), window kind (0 dialogs, 1 panels)
    // and colour selector. Both themes come with colours for the selectors 0 to 4.
    bool darkTheme = false;
    void setThemeColor(bool dark, uint32_t window, int32_t selector, const AIUIThemeColor& color);
    // The current theme's colour; false for a selector it has none for.
    bool themeColor(uint32_t window, int32_t selector, AIUIThemeColor& color) const;

    // The interface scale factor, kept in the host preference kScaleFactorPreference.
    void setInterfaceScaleFactor(double factor);
    double interfaceScaleFactor() const;

    // The built-in toolboxes; both visible by default.
    std::vector<bool> toolboxes = {true, true};

    bool browserAvailable = true;
    std::vector<std::string> openedURLs;

    std::vector<Alert> alerts;

    // File and folder dialogs answer from a queue: a path is the user's choice, nullopt (or an
    // empty queue) a cancel. Every dialog shown is recorded.
    void answerNextDialog(std::optional<std::string> path)
    {
        __dialogAnswers.push_back(std::move(path));
    }
    std::optional<std::string> takeDialogAnswer();
    std::vector<DialogRequest> dialogs;

    int64_t undoCount = 0;
    int32_t undoKind = 0;
    int64_t syncAndDrawCount = 0;

    CursorSnap cursorSnap;
    // The document grid's settings ("AI Grid Suite"): lines in front of the art, every 72 units
    // with 8 subdivisions, dark and light grey.
    AIGridSettings gridSettings = {0, 0, {72.0f, 8}, {0x8080, 0x8080, 0x8080},
                                   {0xC0C0, 0xC0C0, 0xC0C0}};

private:
    HostPreferences& __preferences;
    std::map<std::tuple<bool, uint32_t, int32_t>, AIUIThemeColor> __themeColors;
    std::map<int32_t, std::string> __folders;
    std::deque<std::optional<std::string>> __dialogAnswers;
};

} // namespace host
} // namespace orv
