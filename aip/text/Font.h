// The host-side object of one installed font: the host's font key and a count of its holders.
// Objects are interned by key in the fonts map of the globals record, so that every holder of
// a key shares one object: an acquisition by key answers the object already there with one
// more count, or a new one. Font keys are not counted by the host; the object takes nothing
// from it and gives nothing back.
//
// It makes sure of "AI Font Suite" in its acquisitions; no call of it throws.
#pragma once

#include "platform/sdk/AIFont.h"
#include "platform/sdk/ATETypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Font
{
public:
    // The interned object of the key with one more count for the caller; null for a null key
    // or without the plug-in base or its globals record.
    static Font* acquire(AIFontKey key);
    // One more count on the object; null stays null.
    static Font* acquire(Font* font);
    // The font of a text-engine font (through its font key); null when the host knows no key
    // for it.
    static Font* acquire(ATE::FontRef engineFont);
    // The host's default font; null when the host gives none.
    static Font* acquireDefault();
    void acquire();
    // Drops one count; the release that finds 1 or less destroys the object.
    void release();

    // The text engine's font of the key, a new engine reference for the caller; null when the
    // host gives none.
    ATE::FontRef fontRef() const;
    AIFontKey fontKey() const { return __key; }
    // What the host knows of the font; all zero, and answered false, when the host cannot tell.
    AIFontInfo info(bool* answered = nullptr) const;
    // The full name, UTF-8. The host's answer is not looked at: what it wrote is the name.
    std::string name() const;

    // Makes sure of "AI Font Suite".
    static void __acquireSuite();

private:
    explicit Font(AIFontKey key);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int32_t __refCount;
    AIFontKey __key;
};

} // namespace aip
} // namespace orv
