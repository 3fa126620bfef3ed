/*
 * Stores an interface point through a PersistentPoint. The public Point is converted to its
 * implementation with __accessImpl going in and rebuilt with __accessCtor coming out.
 */
#include "core/prefs/PointPref.h"

#include "aip/prefs/PersistentPoint.h"
#include "aip/values/Point.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

PointPref::PointPref() : PrefData() {}

PointPref::PointPref(const PointPref& other) : PrefData(other) {}

PointPref::PointPref(const Point& value, const std::string& key) : PrefData()
{
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentPoint(*__accessImpl(value), key));
}

PointPref::~PointPref() {}

PointPref* PointPref::clone() const
{
    return new PointPref(*this);
}

PointPref& PointPref::operator=(const PointPref& other)
{
    PrefData::operator=(other);
    return *this;
}

Point PointPref::point() const
{
    aip::PersistentPoint* data = __dataAs<aip::PersistentPoint>();
    // Without a PersistentPoint the answer is a default Point.
    return data != nullptr ? __accessCtor(data->point()) : Point();
}

bool PointPref::setPoint(const Point& value)
{
    aip::PersistentPoint* data = __dataAs<aip::PersistentPoint>();
    // Writes nothing and answers false unless the record holds a PersistentPoint.
    return data != nullptr && data->setPoint(*__accessImpl(value));
}

} // namespace core
} // namespace orv
