// The public handle of one installed font: a count of the interned host-side font of its key,
// so that every handle on one key shares one object and two handles are equal exactly when
// they name the same font. A default handle names the host's default font; a handle is empty
// only when the host gave no font (or there was no plug-in).
//
// Fonts serve the whole framework: the host facade lists them, preferences keep them by name,
// font menus show them, and text hands them out for its runs and features. No operation
// throws; an empty handle answers 0, false, an empty string or null without asking the host.
#pragma once

#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <string>

namespace cocoa
{
class Font;
}

namespace orv
{
namespace aip
{
class Font;
}

namespace core
{

class Typeface;

class Font
{
public:
    // What the host knows of a font: three codes, the writing script and nine flags, each
    // code in the public steps of ten (0 for a host code outside its table).
    class Info
    {
    public:
        // Host code 0 or 1.
        enum Code1Type : int32_t
        {
            Code1Is0 = 10,
            Code1Is1 = 20
        };

        // Host code 0, 1 or 2.
        enum Code2Type : int32_t
        {
            Code2Is0 = 10,
            Code2Is1 = 20,
            Code2Is2 = 30
        };

        // The host's writing-script code each value stands for.
        enum ScriptType : int32_t
        {
            ScriptMinus2 = 10,
            Script0 = 20,
            Script1 = 30,
            Script2 = 40,
            Script25 = 50,
            Script3 = 60,
            Script4 = 70,
            Script5 = 80,
            Script6 = 90,
            Script7 = 100,
            Script29 = 110,
            Script81 = 120,
            Script85 = 130,
            Script32 = 140,
            Script33 = 150
        };

        // Host code 0 to 3.
        enum Code3Type : int32_t
        {
            Code3Is0 = 10,
            Code3Is1 = 20,
            Code3Is2 = 30,
            Code3Is3 = 40
        };

        // Every field 0 or false.
        Info();
        virtual ~Info();

        Code1Type code1;
        Code2Type code2;
        ScriptType script;
        bool flag1;
        bool flag2;
        bool flag3;
        bool flag4;
        Code3Type code3;
        bool flag5;
        bool flag6;
        bool flag7;
        bool flag8;
        bool flag9;
    };

    // The host's default font.
    Font();
    Font(const Font& other);
    // The font of the key; empty for a null key.
    explicit Font(AIFontKey key);
    virtual ~Font();

    virtual Font& operator=(const Font& other);
    // The same host-side font (two empty handles are equal).
    virtual bool operator==(const Font& other) const;
    virtual bool operator!=(const Font& other) const;

    virtual AIFontKey aiFontKey() const;
    virtual Info info() const;
    // The font's family and its style index there; false (outputs untouched) when the host
    // cannot tell.
    virtual bool typefaceAndStyle(Typeface& typeface, int& style) const;
    virtual bool substituted() const;
    // UTF-8. The full name is what the host wrote, whatever it answered; the family and style
    // names are empty when the host fails.
    virtual std::string name() const;
    virtual std::string familyName() const;
    virtual std::string styleName() const;
    // The machine's font of that name (else of the family name) at |size| points, or null.
    virtual cocoa::Font* platformFont(double size) const;

    // The script value of a host writing-script code; 0 for a code outside the table.
    static Info::ScriptType __intScriptToPubScript(int32_t script);

private:
    friend Font __accessCtor(const orv::aip::Font& font);
    friend orv::aip::Font* __accessImpl(const Font& font);

    explicit Font(const orv::aip::Font& font);

    orv::aip::Font* __impl;
};

// A new public font on the host-side font of the same key (one more count).
Font __accessCtor(const orv::aip::Font& font);
// The host-side font of the handle, null for an empty one; no count is taken.
orv::aip::Font* __accessImpl(const Font& font);

} // namespace core
} // namespace orv
