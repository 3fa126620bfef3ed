/*
 * Keeps application-wide settings that the host suites read and tests set. Locale numbers come
 * from a fixed table of codes, and folder paths are normalised to end in '/'. Theme colours are
 * keyed by theme, window and selector, and lookups use whichever theme darkTheme selects. The
 * interface scale factor lives in HostPreferences, so any write to that preference changes what
 * interfaceScaleFactor returns. Dialog answers are queued and handed out oldest first.
 */
#include "platform/host/Application.h"

#include <tuple>

namespace orv
{
namespace host
{

namespace
{

// Locale numbers and their codes. 0 is the application's default language; 4 to 41 are the
// numbers plug-ins map to their own interface languages.
struct LocaleEntry
{
    int32_t id;
    const char* code;
};

const LocaleEntry kLocales[] = {
    {0, "en_US"},  {4, "en_GB"},  {5, "de_DE"},  {6, "fr_FR"},  {7, "it_IT"},  {8, "ja_JP"},
    {9, "zh_CN"},  {10, "zh_TW"}, {11, "ko_KR"}, {12, "ar_AE"}, {13, "en_CA"}, {14, "fr_CA"},
    {15, "es_ES"}, {16, "sv_SE"}, {17, "pt_PT"}, {18, "pt_BR"}, {19, "pl_PL"}, {20, "nl_NL"},
    {21, "da_DK"}, {22, "de_CH"}, {23, "nb_NO"}, {24, "nn_NO"}, {25, "fi_FI"}, {26, "cs_CZ"},
    {27, "hu_HU"}, {28, "el_GR"}, {29, "ru_RU"}, {30, "ro_RO"}, {31, "tr_TR"}, {32, "th_TH"},
    {33, "vi_VN"}, {34, "bg_BG"}, {35, "he_IL"}, {36, "uk_UA"}, {37, "es_MX"}, {38, "fa_IR"},
    {39, "en_AE"}, {40, "en_IL"}, {41, "fr_MA"},
};

// Returns a colour with 1.0 in its first component and level in the other three.
AIUIThemeColor grey(double level)
{
    return AIUIThemeColor{1.0, level, level, level};
}

} // namespace

Application::Application(HostPreferences& preferences) : __preferences(preferences)
{
    // Both themes: background, a second background, the highlight (focus marks), the text of
    // fields and the background of fields.
    for (uint32_t window = 0; window < 2; ++window)
    {
        // Windows 0 and 1 differ only in selector 0: 0.92 against 0.94 in the light theme, and
        // 0.25 against 0.2 in the dark theme.
        setThemeColor(false, window, 0, grey(window == 1 ? 0.94 : 0.92));
        setThemeColor(false, window, 1, grey(0.85));
        setThemeColor(false, window, 2, AIUIThemeColor{1.0, 0.2, 0.5, 0.9});
        setThemeColor(false, window, 3, grey(0.1));
        setThemeColor(false, window, 4, grey(1.0));
        setThemeColor(true, window, 0, grey(window == 1 ? 0.2 : 0.25));
        setThemeColor(true, window, 1, grey(0.3));
        setThemeColor(true, window, 2, AIUIThemeColor{1.0, 0.3, 0.6, 1.0});
        setThemeColor(true, window, 3, grey(0.86));
        setThemeColor(true, window, 4, grey(0.16));
    }
    // Writes 1.0 into the preferences, so the scale factor starts at 1.0.
    setInterfaceScaleFactor(1.0);
}

void Application::setVersion(int32_t major, int32_t minor, int32_t revision)
{
    majorVersion = major;
    minorVersion = minor;
    revisionVersion = revision;
}

const char* Application::localeCode(int32_t id)
{
    // Linear search; ids 1 to 3 and ids above 41 are not in the table and give null.
    for (const LocaleEntry& entry : kLocales)
        if (entry.id == id)
            return entry.code;
    return nullptr;
}

bool Application::setLocale(const std::string& code)
{
    // Matches the code exactly, case included. An unknown code returns false and leaves localeID
    // unchanged.
    for (const LocaleEntry& entry : kLocales)
        if (code == entry.code)
        {
            localeID = entry.id;
            return true;
        }
    return false;
}

void Application::setFolder(int32_t type, const std::string& path)
{
    std::string folder = path;
    // Ensures a trailing '/': "/tmp" becomes "/tmp/" and an empty path becomes "/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    __folders[type] = folder;
}

void Application::removeFolder(int32_t type)
{
    __folders.erase(type);
}

std::string Application::folder(int32_t type) const
{
    auto it = __folders.find(type);
    // Returns an empty string for a type that was never set or has been removed.
    return it == __folders.end() ? std::string() : it->second;
}

bool Application::onNetwork(const std::string& path) const
{
    for (const std::string& root : networkRoots)
        if (!root.empty() && path.compare(0, root.size(), root) == 0)
            return true;
    return false;
}

void Application::setThemeColor(bool dark, uint32_t window, int32_t selector,
                                const AIUIThemeColor& color)
{
    __themeColors[std::make_tuple(dark, window, selector)] = color;
}

bool Application::themeColor(uint32_t window, int32_t selector, AIUIThemeColor& color) const
{
    // The lookup uses the current darkTheme. On a miss, color is left as the caller passed it.
    auto it = __themeColors.find(std::make_tuple(darkTheme, window, selector));
    if (it == __themeColors.end())
        return false;
    color = it->second;
    return true;
}

void Application::setInterfaceScaleFactor(double factor)
{
    __preferences.setReal("", kScaleFactorPreference, factor);
}

double Application::interfaceScaleFactor() const
{
    const HostPreferences::Value* value = __preferences.find("", kScaleFactorPreference);
    // Returns 0.0 when the preference is missing or is not a real number.
    return value != nullptr && value->kind == HostPreferences::Kind::Real ? value->real : 0.0;
}

std::optional<std::string> Application::takeDialogAnswer()
{
    // Answers come out oldest first; nullopt is returned once the queue is empty.
    if (__dialogAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = std::move(__dialogAnswers.front());
    __dialogAnswers.pop_front();
    return answer;
}

} // namespace host
} // namespace orv
