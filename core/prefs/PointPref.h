// A preference value holding an interface point, stored as a JSON object with "__x" and
// "__y" (public kind code 170).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/values/Point.h"
#include "core/prefs/PrefData.h"

#include <string>

namespace orv
{
namespace core
{

class PointPref : public PrefData
{
public:
    // An empty handle.
    PointPref();
    PointPref(const PointPref& other);
    PointPref(const Point& value, const std::string& key);
    ~PointPref() override;

    PointPref* clone() const override;
    using PrefData::operator=;
    virtual PointPref& operator=(const PointPref& other);

    virtual Point point() const;
    virtual bool setPoint(const Point& value);
};

} // namespace core
} // namespace orv
