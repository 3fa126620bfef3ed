/*
 * Answers platform queries through thin Cocoa wrappers and plain files: running a callback later
 * on the current run loop, a version code from the AppKit version, pressed mouse buttons and
 * modifier keys as small bit masks, the keyboard layout and its language as integer codes, the
 * main screen's size, and machine identifiers in a UUID form. Keyboard lookups chain two static
 * tables: the input-source ID is matched in the first to give a layout code, and that code is
 * searched in the second, sorted one to give a language code. No function keeps state between
 * calls; lookups that find nothing give 0 or an empty string.
 */
#include "orv_plat/Sources/Runtime.h"

#include "orv_plat/Sources/Strings.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaCallback.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/InputSource.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"
#include "utils/Numeric.h"
#include "utils/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace orv
{
namespace plat
{

namespace
{

// One row of the input-source table: an ID string matched whole against the current input source,
// and the layout code returned for it.
struct LayoutCode
{
    // Compared by exact length and content, so a longer ID that merely starts with this one does
    // not match.
    const char* sourceID;
    // Positive in every row, which leaves 0 free to mean an unknown layout.
    int code;
};

// Input-source IDs, compared exactly (case included), and their codes.
const LayoutCode layoutCodes[] = {
    {"com.apple.inputmethod.Korean.2SetKorean", 100},
    {"com.apple.inputmethod.Korean.3SetKorean", 200},
    {"com.apple.inputmethod.Korean.390Sebulshik", 300},
    {"com.apple.inputmethod.Korean.GongjinCheongRomaja", 400},
    {"com.apple.inputmethod.kotoeri.Ainu", 500},
    {"com.apple.inputmethod.Kotoeri.Japanese", 600},
    {"com.apple.inputmethod.Kotoeri.Japanese.Katakana", 700},
    {"com.apple.inputmethod.Kotoeri.Japanese.HalfWidthKana", 800},
    {"com.apple.inputmethod.Kotoeri.Roman", 900},
    {"com.apple.inputmethod.Kotoeri.Japanese.FullWidthRoman", 1000},
    {"com.apple.inputmethod.SCIM.ITABC", 1100},
    {"com.apple.inputmethod.SCIM.WBH", 1200},
    {"com.apple.inputmethod.SCIM.WBX", 1300},
    {"com.apple.inputmethod.Tamil.AnjalIM", 1400},
    {"com.apple.inputmethod.Tamil.Tamil99", 1500},
    {"com.apple.inputmethod.TCIM.Cangjie", 1600},
    {"com.apple.inputmethod.TCIM.Jianyi", 1700},
    {"com.apple.inputmethod.TCIM.Pinyin", 1800},
    {"com.apple.inputmethod.TCIM.Zhuyin", 1900},
    {"com.apple.inputmethod.TCIM.ZhuyinEten", 2000},
    {"com.apple.inputmethod.VietnameseIM.VietnameseTelex", 2100},
    {"com.apple.inputmethod.VietnameseIM.VietnameseSimpleTelex", 2200},
    {"com.apple.inputmethod.VietnameseIM.VietnameseVIQR", 2300},
    {"com.apple.inputmethod.VietnameseIM.VietnameseVNI", 2400},
    {"com.apple.keylayout.AfghanDari", 2500},
    {"com.apple.keylayout.AfghanPashto", 2600},
    {"com.apple.keylayout.AfghanUzbek", 2700},
    {"com.apple.keylayout.Arabic", 2800},
    {"com.apple.keylayout.Arabic-QWERTY", 2900},
    {"com.apple.keylayout.ArabicPC", 3000},
    {"com.apple.keylayout.Armenian-HMQWERTY", 3100},
    {"com.apple.keylayout.Armenian-WesternQWERTY", 3200},
    {"com.apple.keylayout.Australian", 3300},
    {"com.apple.keylayout.Austrian", 3400},
    {"com.apple.keylayout.Azeri", 3500},
    {"com.apple.keylayout.Bangla", 3600},
    {"com.apple.keylayout.Bangla-QWERTY", 3700},
    {"com.apple.keylayout.Belgian", 3800},
    {"com.apple.keylayout.Brazilian", 3900},
    {"com.apple.keylayout.British", 4000},
    {"com.apple.keylayout.British-PC", 4100},
    {"com.apple.keylayout.Bulgarian", 4200},
    {"com.apple.keylayout.Bulgarian-Phonetic", 4300},
    {"com.apple.keylayout.Byelorussian", 4400},
    {"com.apple.keylayout.Canadian", 4500},
    {"com.apple.keylayout.Canadian-CSA", 4600},
    {"com.apple.keylayout.Cherokee-Nation", 4700},
    {"com.apple.keylayout.Cherokee-QWERTY", 4800},
    {"com.apple.keylayout.Colemak", 4900},
    {"com.apple.keylayout.Croatian", 5000},
    {"com.apple.keylayout.Croatian-PC", 5100},
    {"com.apple.keylayout.Czech", 5200},
    {"com.apple.keylayout.Czech-QWERTY", 5300},
    {"com.apple.keylayout.Danish", 5400},
    {"com.apple.keylayout.Devanagari", 5500},
    {"com.apple.keylayout.Devanagari-QWERTY", 5600},
    {"com.apple.keylayout.Dutch", 5700},
    {"com.apple.keylayout.Dvorak", 5800},
    {"com.apple.keylayout.Dvorak-Left", 5900},
    {"com.apple.keylayout.DVORAK-QWERTYCMD", 6000},
    {"com.apple.keylayout.Dvorak-Right", 6100},
    {"com.apple.keylayout.Estonian", 6200},
    {"com.apple.keylayout.Faroese", 6300},
    {"com.apple.keylayout.Finnish", 6400},
    {"com.apple.keylayout.FinnishExtended", 6500},
    {"com.apple.keylayout.FinnishSami-PC", 6600},
    {"com.apple.keylayout.French", 6700},
    {"com.apple.keylayout.French-numerical", 6800},
    {"com.apple.keylayout.Georgian-QWERTY", 6900},
    {"com.apple.keylayout.German", 7000},
    {"com.apple.keylayout.Greek", 7100},
    {"com.apple.keylayout.GreekPolytonic", 7200},
    {"com.apple.keylayout.Gujarati", 7300},
    {"com.apple.keylayout.Gujarati-QWERTY", 7400},
    {"com.apple.keylayout.Gurmukhi", 7500},
    {"com.apple.keylayout.Gurmukhi-QWERTY", 7600},
    {"com.apple.keylayout.Hawaiian", 7700},
    {"com.apple.keylayout.Hebrew", 7800},
    {"com.apple.keylayout.Hebrew-PC", 7900},
    {"com.apple.keylayout.Hebrew-QWERTY", 8000},
    {"com.apple.keylayout.Hungarian", 8100},
    {"com.apple.keylayout.InuttitutNunavik", 8200},
    {"com.apple.keylayout.Inuktitut-Nunavut", 8300},
    {"com.apple.keylayout.Inuktitut-Nutaaq", 8400},
    {"com.apple.keylayout.Inuktitut-QWERTY", 8500},
    {"com.apple.keylayout.Irish", 8600},
    {"com.apple.keylayout.IrishExtended", 8700},
    {"com.apple.keylayout.Italian", 8800},
    {"com.apple.keylayout.Italian-Pro", 8900},
    {"com.apple.keylayout.Jawi-QWERTY", 9000},
    {"com.apple.keylayout.Kannada", 9100},
    {"com.apple.keylayout.Kannada-QWERTY", 9200},
    {"com.apple.keylayout.Kazakh", 9300},
    {"com.apple.keylayout.Khmer", 9400},
    {"com.apple.keylayout.Kurdish-Sorani", 9500},
    {"com.apple.keylayout.Latvian", 9600},
    {"com.apple.keylayout.Lithuanian", 9700},
    {"com.apple.keylayout.Macedonian", 9800},
    {"com.apple.keylayout.Malayalam", 9900},
    {"com.apple.keylayout.Malayalam-QWERTY", 10000},
    {"com.apple.keylayout.Maltese", 10100},
    {"com.apple.keylayout.Maori", 10200},
    {"com.apple.keylayout.Myanmar-QWERTY", 10300},
    {"com.apple.keylayout.Nepali", 10400},
    {"com.apple.keylayout.NorthernSami", 10500},
    {"com.apple.keylayout.Norwegian", 10600},
    {"com.apple.keylayout.NorwegianExtended", 10700},
    {"com.apple.keylayout.NorwegianSami-PC", 10800},
    {"com.apple.keylayout.Oriya", 10900},
    {"com.apple.keylayout.Oriya-QWERTY", 11000},
    {"com.apple.keylayout.Persian", 11100},
    {"com.apple.keylayout.Persian-ISIRI2901", 11200},
    {"com.apple.keylayout.Persian-QWERTY", 11300},
    {"com.apple.keylayout.Polish", 11400},
    {"com.apple.keylayout.PolishPro", 11500},
    {"com.apple.keylayout.Portuguese", 11600},
    {"com.apple.keylayout.Romanian", 11700},
    {"com.apple.keylayout.Romanian-Standard", 11800},
    {"com.apple.keylayout.Russian", 11900},
    {"com.apple.keylayout.Russian-Phonetic", 12000},
    {"com.apple.keylayout.RussianWin", 12100},
    {"com.apple.keylayout.Sami-PC", 12200},
    {"com.apple.keylayout.Serbian", 12300},
    {"com.apple.keylayout.Serbian-Latin", 12400},
    {"com.apple.keylayout.Sinhala", 12500},
    {"com.apple.keylayout.Sinhala-QWERTY", 12600},
    {"com.apple.keylayout.Slovak", 12700},
    {"com.apple.keylayout.Slovak-QWERTY", 12800},
    {"com.apple.keylayout.Slovenian", 12900},
    {"com.apple.keylayout.Spanish", 13000},
    {"com.apple.keylayout.Spanish-ISO", 13100},
    {"com.apple.keylayout.Swedish", 13200},
    {"com.apple.keylayout.Swedish-Pro", 13300},
    {"com.apple.keylayout.SwedishSami-PC", 13400},
    {"com.apple.keylayout.SwissFrench", 13500},
    {"com.apple.keylayout.SwissGerman", 13600},
    {"com.apple.keylayout.Telugu", 13700},
    {"com.apple.keylayout.Telugu-QWERTY", 13800},
    {"com.apple.keylayout.Thai", 13900},
    {"com.apple.keylayout.Thai-PattaChote", 14000},
    {"com.apple.keylayout.TibetanOtaniUS", 14100},
    {"com.apple.keylayout.Tibetan-QWERTY", 14200},
    {"com.apple.keylayout.Tibetan-Wylie", 14300},
    {"com.apple.keylayout.Turkish", 14400},
    {"com.apple.keylayout.Turkish-QWERTY", 14500},
    {"com.apple.keylayout.Turkish-QWERTY-PC", 14600},
    {"com.apple.keylayout.Ukrainian", 14700},
    {"com.apple.keylayout.Urdu", 14800},
    {"com.apple.keylayout.US", 14900},
    {"com.apple.keylayout.USExtended", 15000},
    {"com.apple.keylayout.USInternational-PC", 15100},
    {"com.apple.keylayout.Uyghur", 15200},
    {"com.apple.keylayout.Vietnamese", 15300},
    {"com.apple.keylayout.Welsh", 15400},
};

// One row of the language table, keyed by a layout code from the input-source table.
struct LanguageCode
{
    // The search key; rows must stay in ascending order of this field for the binary search in
    // languageOfLayout to find them.
    int layout;
    // No row holds 0 here, so a 0 from the lookup always means that no row matched.
    int language;
};

// Layout code to language code, sorted by layout. Layouts missing here have no language.
const LanguageCode languageCodes[] = {
    {100, 450},   {200, 450},   {300, 450},   {400, 450},   {500, 410},   {600, 410},
    {700, 410},   {800, 410},   {900, 410},   {1000, 410},  {1100, 100},  {1200, 100},
    {1300, 100},  {1400, 700},  {1500, 700},  {1600, 110},  {1700, 110},  {1800, 110},
    {1900, 110},  {2000, 110},  {2100, 780},  {2200, 780},  {2300, 780},  {2400, 780},
    {2500, 570},  {2600, 10},   {2800, 20},   {2900, 20},   {3000, 20},   {3100, 30},
    {3200, 30},   {3300, 180},  {3400, 300},  {3500, 40},   {3600, 50},   {3700, 50},
    {3800, 60},   {3900, 600},  {4000, 190},  {4100, 190},  {4200, 70},   {4300, 70},
    {4400, 80},   {4500, 200},  {4600, 260},  {4700, 90},   {4800, 90},   {5000, 120},
    {5100, 120},  {5200, 130},  {5300, 130},  {5400, 140},  {5500, 150},  {5600, 150},
    {5700, 160},  {6200, 220},  {6300, 230},  {6400, 240},  {6500, 240},  {6600, 240},
    {6700, 250},  {6800, 250},  {6900, 280},  {7000, 290},  {7100, 320},  {7200, 320},
    {7300, 330},  {7400, 330},  {7500, 340},  {7600, 340},  {7700, 350},  {7800, 360},
    {7900, 360},  {8000, 360},  {8100, 370},  {8200, 380},  {8300, 380},  {8400, 380},
    {8500, 380},  {8600, 390},  {8700, 390},  {8800, 400},  {8900, 400},  {9100, 420},
    {9200, 420},  {9300, 430},  {9400, 440},  {9500, 460},  {9600, 470},  {9700, 480},
    {9800, 490},  {9900, 500},  {10000, 500}, {10100, 510}, {10200, 520}, {10400, 530},
    {10500, 630}, {10600, 540}, {10700, 540}, {10800, 540}, {10900, 550}, {11000, 550},
    {11100, 560}, {11200, 560}, {11300, 560}, {11400, 580}, {11500, 580}, {11600, 590},
    {11700, 610}, {11800, 610}, {11900, 620}, {12000, 620}, {12100, 620}, {12200, 630},
    {12300, 640}, {12400, 640}, {12500, 650}, {12600, 650}, {12700, 660}, {12800, 660},
    {12900, 670}, {13000, 680}, {13100, 680}, {13200, 690}, {13300, 690}, {13400, 690},
    {13500, 270}, {13600, 310}, {13700, 710}, {13800, 710}, {13900, 720}, {14000, 720},
    {14100, 730}, {14200, 730}, {14300, 730}, {14400, 740}, {14500, 740}, {14600, 740},
    {14700, 750}, {14800, 760}, {14900, 170}, {15000, 170}, {15100, 170}, {15200, 770},
    {15300, 780}, {15400, 790}};

// Binary search: lower_bound stops at the first row whose layout is not below the code, and only
// an exact match counts. For 2700, absent from the table, the search lands on the 2800 row, which
// differs, giving 0; for the unknown layout 0 it lands on the 100 row, also giving 0.
int languageOfLayout(int layout)
{
    const auto* end = std::end(languageCodes);
    const auto* found =
        std::lower_bound(std::begin(languageCodes), end, layout,
                         [](const LanguageCode& entry, int code) { return entry.layout < code; });
    return found != end && found->layout == layout ? found->language : 0;
}

} // namespace

// Runs the callback once on the current thread's run loop after the delay, in the default run loop
// mode only; a null callback schedules nothing.
void scheduleCallback(orv::utils::Callback* callback, double delay)
{
    if (callback == nullptr)
        return;
    // A delay within 1e-6 of zero becomes 0.001, and any other keeps its size but loses its sign:
    // 0.0000005 gives 0.001, -2.5 gives 2.5.
    delay = orv::utils::equalWithinTol(delay, 0.0, 1e-6) ? 0.001 : std::fabs(delay);
    // The carrier wraps the callback as an object whose execute selector the run loop can perform;
    // it is autoreleased at once, before it is handed over.
    auto* carrier = new q9m33mtCocoaCallback(callback);
    carrier->autorelease();
    // The run loop holds the carrier until its one run; the autorelease pool then frees it,
    // and the callback with it.
    cocoa::RunLoop::currentRunLoop()->performSelector(
        carrier, cocoa::selector(&q9m33mtCocoaCallback::execute), carrier, delay,
        {cocoa::DefaultRunLoopMode});
}

// Maps the AppKit version, cut to a whole number, onto fixed codes by upper bounds checked in
// rising order. For 1504.8 the floor is 1504, above 1404 but not above 1504, giving 101200; the
// floor keeps 1404.5 in the first band, and anything above 1894 gives 110000.
int systemVersion()
{
    const double version = std::floor(cocoa::Application::appKitVersionNumber());
    if (version <= 1404)
        return 101100;
    if (version <= 1504)
        return 101200;
    if (version <= 1561)
        return 101300;
    if (version <= 1671)
        return 101400;
    if (version <= 1894)
        return 101500;
    return 110000;
}

// Keeps only the lowest three bits of the pressed-button mask: a mask of 11 (binary 1011) gives 3.
int mouseButtonsPressed()
{
    return static_cast<int>(cocoa::Event::pressedMouseButtons() & 7);
}

// Folds the modifier flags into four bits, Shift 1, Option 2, Control 4 and Command 8, dropping
// every other flag; Shift held with Command gives 9.
int modifierKeysPressed()
{
    const uint64_t flags = cocoa::Event::currentModifierFlags();
    int keys = 0;
    if (flags & cocoa::EventModifierFlagShift)
        keys |= 1;
    if (flags & cocoa::EventModifierFlagOption)
        keys |= 2;
    if (flags & cocoa::EventModifierFlagControl)
        keys |= 4;
    if (flags & cocoa::EventModifierFlagCommand)
        keys |= 8;
    return keys;
}

// Copies the current keyboard input source and releases it on each path that got one; 0 for no
// source, no ID, an empty ID or an ID missing from the table.
int keyboardLayout()
{
    cocoa::InputSource* source = cocoa::InputSource::copyCurrentKeyboardInputSource();
    if (source == nullptr)
        return 0;
    if (source->inputSourceID() == nullptr)
    {
        source->release();
        return 0;
    }
    // The ID is converted to a std::string before the release, so nothing read afterwards depends
    // on the source.
    const std::string sourceID = nsStringToStdString(source->inputSourceID());
    source->release();
    if (sourceID.empty())
        return 0;
    // Linear scan in table order; the first row equal in length and content wins.
    for (const LayoutCode& entry : layoutCodes)
        if (std::strlen(entry.sourceID) == sourceID.size() && sourceID == entry.sourceID)
            return entry.code;
    return 0;
}

// An unknown layout comes back as 0, which languageOfLayout finds no row for, so it gives 0 too.
int keyboardLanguage()
{
    return languageOfLayout(keyboardLayout());
}

// Both sizes are zeroed first and stay 0 when there is no main screen; the result is true either
// way, so a zero width is what tells the cases apart. The size is that of the screen's whole
// frame.
bool screenDimensions(double& width, double& height)
{
    width = 0.0;
    height = 0.0;
    if (cocoa::Screen* screen = cocoa::Screen::mainScreen())
    {
        width = screen->frame().size.width;
        height = screen->frame().size.height;
    }
    return true;
}

// Accepts exactly 32 hex digits, optionally followed by one newline, which is dropped; anything
// else, such as two newlines or surrounding spaces, gives an empty string. The digits go through
// bytes and back to UUID text, whose letters are upper-cased.
std::string __machineIDToUUID(const std::string& contents)
{
    std::string digits = contents;
    if (!digits.empty() && digits.back() == '\n')
        digits.pop_back();
    if (digits.size() != 32 || !std::all_of(digits.begin(), digits.end(),
                                            [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return std::string();
    return orv::utils::stringUpper(bytesToUUIDString(uuidStringToBytes(digits)));
}

// Reads the whole of /etc/machine-id in binary mode; a file that cannot be opened gives an empty
// string, and the contents are checked by __machineIDToUUID.
std::string machineUUID()
{
    std::ifstream file("/etc/machine-id", std::ios::binary);
    if (!file)
        return std::string();
    const std::string contents((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    return __machineIDToUUID(contents);
}

// Lays a 40-character SHA-1 hex string out as an upper-cased UUID: the characters at 8, 13, 18 and
// 23 are overwritten by hyphens, not shifted, and the text is cut to 36, leaving groups of 8, 4,
// 4, 4 and 12. Any other length gives an empty string; the characters themselves are not checked.
std::string __sha1ToUUID(const std::string& sha1Hex)
{
    if (sha1Hex.size() != 40)
        return std::string();
    std::string text = sha1Hex;
    text[8] = text[13] = text[18] = text[23] = '-';
    return orv::utils::stringUpper(text.substr(0, 36));
}

void __createUtilDlog() {}

} // namespace plat
} // namespace orv
