/*
 * Interns host font keys as counted Font objects and asks the host's font suite about them. Each
 * acquisition route ends in acquire(key), which answers the object held for the key in the globals
 * record's fonts map with one more count, or a new one its constructor registers there. Engine
 * fonts and the default font are first turned into keys through the suite.
 */
#include "aip/text/Font.h"

#include "aip/plugin/Globals.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

#include <vector>

namespace orv
{
namespace aip
{

namespace
{

// The host writes at most this many UTF-16 units of a name; the buffer keeps one more zero.
constexpr int32_t kNameUnits = 4095;

} // namespace

void Font::__acquireSuite()
{
    Suite::AcquireIfMissing(kAIFontSuite, kAIFontSuiteVersion, __orvplugin_sAIFont);
}

Font::Font(AIFontKey key) : __refCount(0), __key(key)
{
    // Registering here lets the next acquire of the same key find this object instead of making
    // another.
    if (Globals* globals = liveGlobals())
        globals->refMaps.fonts.insert(__key, this);
}

Font::~Font()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr || __key == nullptr)
        return;
    Font* registered = nullptr;
    // The entry is erased only when it points at this object, so destroying an unregistered object
    // never removes another's entry.
    if (globals->refMaps.fonts.find(__key, registered) && registered == this)
        globals->refMaps.fonts.erase(__key);
}

Font* Font::acquire(AIFontKey key)
{
    Globals* globals = liveGlobals();
    if (key == nullptr || globals == nullptr)
        return nullptr;
    __acquireSuite();
    Font* font = nullptr;
    if (globals->refMaps.fonts.find(key, font) && font != nullptr)
        return acquire(font);
    font = new Font(key);
    // A new object starts at count 0; this makes it 1, so the caller's single release destroys it.
    font->acquire();
    return font;
}

Font* Font::acquire(Font* font)
{
    if (font != nullptr)
        font->acquire();
    return font;
}

Font* Font::acquire(ATE::FontRef engineFont)
{
    if (engineFont == nullptr)
        return nullptr;
    __acquireSuite();
    AIFontKey key = nullptr;
    if (__orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->FontKeyFromFont(engineFont, &key) != kNoErr)
        return nullptr;
    return acquire(key);
}

Font* Font::acquireDefault()
{
    __acquireSuite();
    AIFontKey key = nullptr;
    if (__orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->FindScriptDefaultFont(kAIDefaultFontScript, &key) != kNoErr)
        return nullptr;
    return acquire(key);
}

void Font::acquire()
{
    ++__refCount;
}

void Font::release()
{
    // The test sees the old count: at 1 the count drops to 0 and the object is deleted; at 3 it
    // drops to 2 and the object stays.
    if (__refCount-- <= 1)
        delete this;
}

ATE::FontRef Font::fontRef() const
{
    ATE::FontRef engineFont = nullptr;
    if (__orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->FontFromFontKey(__key, &engineFont) != kNoErr)
        return nullptr;
    return engineFont;
}

AIFontInfo Font::info(bool* answered) const
{
    // A failed query leaves nothing half-written: the answer is then all zero.
    AIFontInfo info = {};
    const bool ok =
        __orvplugin_sAIFont != nullptr && __orvplugin_sAIFont->GetFontInfo(__key, &info) == kNoErr;
    if (answered != nullptr)
        *answered = ok;
    return ok ? info : AIFontInfo{};
}

std::string Font::name() const
{
    if (__orvplugin_sAIFont == nullptr)
        return std::string();
    std::vector<ASUnicode> buffer(kNameUnits + 1, 0);
    // The buffer holds 4096 zero units and the host may write 4095, so the last unit stays zero
    // and the npos read below stops there.
    __orvplugin_sAIFont->GetFullFontNameUnicode(__key, buffer.data(), kNameUnits);
    return uStringToStdString(ai::UnicodeString(buffer.data(), ai::UnicodeString::npos));
}

} // namespace aip
} // namespace orv
