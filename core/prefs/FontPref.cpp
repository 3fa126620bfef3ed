/*
 * Wraps a persistent font record holding a face and a size in points; every accessor fetches it
 * through __dataAs and answers null, 0 or false when that finds no font record, as for an empty
 * handle.
 */
#include "core/prefs/FontPref.h"

#include "aip/prefs/PersistentFont.h"
#include "aip/text/Font.h"
#include "core/plugin/Globals.h"
#include "core/text/Font.h"

namespace orv
{
namespace core
{

FontPref::FontPref() : PrefData() {}

FontPref::FontPref(const FontPref& other) : PrefData(other) {}

FontPref::FontPref(const Font& font, double size, const std::string& key) : PrefData()
{
    // Without the globals record nothing is made and the handle stays empty.
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentFont(__accessImpl(font), size, key));
}

FontPref::~FontPref() {}

FontPref* FontPref::clone() const
{
    return new FontPref(*this);
}

FontPref& FontPref::operator=(const FontPref& other)
{
    PrefData::operator=(other);
    return *this;
}

std::unique_ptr<Font> FontPref::font() const
{
    aip::PersistentFont* data = __dataAs<aip::PersistentFont>();
    // A record with no face also gives null rather than any font.
    if (data == nullptr || data->face() == nullptr)
        return nullptr;
    return std::unique_ptr<Font>(new Font(__accessCtor(*data->face())));
}

bool FontPref::setFont(const Font& font)
{
    aip::PersistentFont* data = __dataAs<aip::PersistentFont>();
    return data != nullptr && data->setFace(__accessImpl(font));
}

double FontPref::size() const
{
    aip::PersistentFont* data = __dataAs<aip::PersistentFont>();
    // 0.0 marks a handle without a font record.
    return data != nullptr ? data->size() : 0.0;
}

bool FontPref::setSize(double points)
{
    aip::PersistentFont* data = __dataAs<aip::PersistentFont>();
    return data != nullptr && data->setSize(points);
}

} // namespace core
} // namespace orv
