// A preference value holding an interface colour, stored as a JSON object with "__r",
// "__g", "__b" and the opacity "__o" (public kind code 60).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/values/Color.h"
#include "core/prefs/PrefData.h"

#include <string>

namespace orv
{
namespace core
{

class ColorPref : public PrefData
{
public:
    // An empty handle.
    ColorPref();
    ColorPref(const ColorPref& other);
    ColorPref(const Color& value, const std::string& key);
    ~ColorPref() override;

    ColorPref* clone() const override;
    using PrefData::operator=;
    virtual ColorPref& operator=(const ColorPref& other);

    virtual Color color() const;
    virtual bool setColor(const Color& value);
};

} // namespace core
} // namespace orv
