// A preference value holding a font and a size in points, stored as a JSON object with the
// font's full name under "__face" and the size under "__size" (public kind code 120).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. A stored name the host has no font
// of reads as the host's default font (the name stays as stored until a font is set). An
// empty handle, or one whose record holds a value of another kind (after an assignment
// through PrefData), reads no font and a size of 0, and refuses every write.
#pragma once

#include "core/prefs/PrefData.h"

#include <memory>
#include <string>

namespace orv
{
namespace core
{

class Font;

class FontPref : public PrefData
{
public:
    // An empty handle.
    FontPref();
    FontPref(const FontPref& other);
    // A font without a host font key stores the host's default font.
    FontPref(const Font& font, double size, const std::string& key);
    ~FontPref() override;

    FontPref* clone() const override;
    using PrefData::operator=;
    virtual FontPref& operator=(const FontPref& other);

    // A new handle on the stored font; null for an empty handle or when no font is held.
    virtual std::unique_ptr<Font> font() const;
    // False, changing nothing, for a font without a host font key.
    virtual bool setFont(const Font& font);
    virtual double size() const;
    virtual bool setSize(double points);
};

} // namespace core
} // namespace orv
