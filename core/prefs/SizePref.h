// A preference value holding a width and a height, stored as a JSON object with "__w" and
// "__h" (public kind code 190).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/prefs/PrefData.h"
#include "core/values/Size.h"

#include <string>

namespace orv
{
namespace core
{

class SizePref : public PrefData
{
public:
    // An empty handle.
    SizePref();
    SizePref(const SizePref& other);
    SizePref(const Size& value, const std::string& key);
    ~SizePref() override;

    SizePref* clone() const override;
    using PrefData::operator=;
    virtual SizePref& operator=(const SizePref& other);

    virtual Size size() const;
    virtual bool setSize(const Size& value);
};

} // namespace core
} // namespace orv
