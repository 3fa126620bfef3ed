// A preference value holding an interface rectangle, stored as a JSON object with a point
// object "__origin" and a size object "__size" (public kind code 180).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/prefs/PrefData.h"
#include "core/values/Rect.h"

#include <string>

namespace orv
{
namespace core
{

class RectPref : public PrefData
{
public:
    // An empty handle.
    RectPref();
    RectPref(const RectPref& other);
    RectPref(const Rect& value, const std::string& key);
    ~RectPref() override;

    RectPref* clone() const override;
    using PrefData::operator=;
    virtual RectPref& operator=(const RectPref& other);

    virtual Rect rect() const;
    virtual bool setRect(const Rect& value);
};

} // namespace core
} // namespace orv
