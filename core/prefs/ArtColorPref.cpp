/*
 * Keeps an art colour as a preference value by wrapping a host-side persistent art colour,
 * converting between the core ArtColor and its host implementation on both read and write.
 */
#include "core/prefs/ArtColorPref.h"

#include "aip/paint/ArtColor.h"
#include "aip/prefs/PersistentArtColor.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

ArtColorPref::ArtColorPref() : PrefData() {}

ArtColorPref::ArtColorPref(const ArtColorPref& other) : PrefData(other) {}

ArtColorPref::ArtColorPref(const ArtColor& value, const std::string& key) : PrefData()
{
    // An ArtColor with no host implementation leaves the handle empty, just as a missing globals
    // record does.
    const aip::ArtColor* color = __accessImpl(value);
    if (globals() != nullptr && color != nullptr)
        __adoptNew(new aip::PersistentArtColor(*color, key));
}

ArtColorPref::~ArtColorPref() {}

ArtColorPref* ArtColorPref::clone() const
{
    return new ArtColorPref(*this);
}

ArtColorPref& ArtColorPref::operator=(const ArtColorPref& other)
{
    PrefData::operator=(other);
    return *this;
}

ArtColor ArtColorPref::artColor() const
{
    aip::PersistentArtColor* data = __dataAs<aip::PersistentArtColor>();
    // An unbound handle reads a default-constructed ArtColor.
    return data != nullptr ? __accessCtor(data->artColor()) : ArtColor();
}

bool ArtColorPref::setArtColor(const ArtColor& value)
{
    aip::PersistentArtColor* data = __dataAs<aip::PersistentArtColor>();
    const aip::ArtColor* color = __accessImpl(value);
    // Short-circuit order means the host is called only with a bound record and a real colour.
    return data != nullptr && color != nullptr && data->setArtColor(*color);
}

} // namespace core
} // namespace orv
