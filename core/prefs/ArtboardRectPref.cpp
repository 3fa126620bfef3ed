/*
 * Binds a preference handle to a persistent artboard-rectangle record. The value constructor
 * builds the record from the rectangle's implementation object and the key, only while the plug-in
 * globals exist. Reads wrap the stored rectangle with __accessCtor and writes pass the
 * implementation object on. A handle without a rectangle record reads a default ArtboardRect and
 * answers false to setArtboardRect.
 */
#include "core/prefs/ArtboardRectPref.h"

#include "aip/values/ArtboardRect.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

ArtboardRectPref::ArtboardRectPref() : PrefData() {}

ArtboardRectPref::ArtboardRectPref(const ArtboardRectPref& other) : PrefData(other) {}

ArtboardRectPref::ArtboardRectPref(const ArtboardRect& value, const std::string& key) : PrefData()
{
    // With no plug-in globals the handle is left empty.
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentArtboardRect(*__accessImpl(value), key));
}

ArtboardRectPref::~ArtboardRectPref() {}

ArtboardRectPref* ArtboardRectPref::clone() const
{
    return new ArtboardRectPref(*this);
}

ArtboardRectPref& ArtboardRectPref::operator=(const ArtboardRectPref& other)
{
    PrefData::operator=(other);
    return *this;
}

ArtboardRect ArtboardRectPref::artboardRect() const
{
    aip::PersistentArtboardRect* data = __dataAs<aip::PersistentArtboardRect>();
    return data != nullptr ? __accessCtor(data->artboardRect()) : ArtboardRect();
}

bool ArtboardRectPref::setArtboardRect(const ArtboardRect& value)
{
    aip::PersistentArtboardRect* data = __dataAs<aip::PersistentArtboardRect>();
    return data != nullptr && data->setArtboardRect(*__accessImpl(value));
}

} // namespace core
} // namespace orv
