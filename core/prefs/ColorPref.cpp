/*
 * Binds a preference handle to a persistent colour record built from the colour's implementation
 * object and the key, only while the plug-in globals exist. Reads wrap the stored colour in a
 * public Color. A handle with no colour record reads a default Color and refuses writes.
 */
#include "core/prefs/ColorPref.h"

#include "aip/values/Color.h"
#include "aip/prefs/PersistentColor.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

ColorPref::ColorPref() : PrefData() {}

ColorPref::ColorPref(const ColorPref& other) : PrefData(other) {}

ColorPref::ColorPref(const Color& value, const std::string& key) : PrefData()
{
    // Skipped without the plug-in globals, leaving an empty handle.
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentColor(*__accessImpl(value), key));
}

ColorPref::~ColorPref() {}

ColorPref* ColorPref::clone() const
{
    return new ColorPref(*this);
}

ColorPref& ColorPref::operator=(const ColorPref& other)
{
    PrefData::operator=(other);
    return *this;
}

Color ColorPref::color() const
{
    aip::PersistentColor* data = __dataAs<aip::PersistentColor>();
    return data != nullptr ? __accessCtor(data->color()) : Color();
}

bool ColorPref::setColor(const Color& value)
{
    aip::PersistentColor* data = __dataAs<aip::PersistentColor>();
    return data != nullptr && data->setColor(*__accessImpl(value));
}

} // namespace core
} // namespace orv
