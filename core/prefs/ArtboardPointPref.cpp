/*
 * Binds a preference handle to a persistent artboard-point record. The value constructor builds
 * that record from the value's implementation object and the key, but only while the plug-in
 * globals exist. Both accessors ask __dataAs for a PersistentArtboardPoint, so an empty handle, or
 * one bound to another kind, reads a default ArtboardPoint and makes every write answer false.
 */
#include "core/prefs/ArtboardPointPref.h"

#include "aip/values/ArtboardPoint.h"
#include "aip/prefs/PersistentArtboardPoint.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

ArtboardPointPref::ArtboardPointPref() : PrefData() {}

ArtboardPointPref::ArtboardPointPref(const ArtboardPointPref& other) : PrefData(other) {}

ArtboardPointPref::ArtboardPointPref(const ArtboardPoint& value, const std::string& key)
    : PrefData()
{
    // Without the plug-in globals no record is made and the handle stays empty.
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentArtboardPoint(*__accessImpl(value), key));
}

ArtboardPointPref::~ArtboardPointPref() {}

ArtboardPointPref* ArtboardPointPref::clone() const
{
    return new ArtboardPointPref(*this);
}

ArtboardPointPref& ArtboardPointPref::operator=(const ArtboardPointPref& other)
{
    PrefData::operator=(other);
    return *this;
}

ArtboardPoint ArtboardPointPref::artboardPoint() const
{
    aip::PersistentArtboardPoint* data = __dataAs<aip::PersistentArtboardPoint>();
    return data != nullptr ? __accessCtor(data->artboardPoint()) : ArtboardPoint();
}

bool ArtboardPointPref::setArtboardPoint(const ArtboardPoint& value)
{
    aip::PersistentArtboardPoint* data = __dataAs<aip::PersistentArtboardPoint>();
    // The short-circuit skips the write when no point record is bound; otherwise the record's own
    // setter decides the answer.
    return data != nullptr && data->setArtboardPoint(*__accessImpl(value));
}

} // namespace core
} // namespace orv
