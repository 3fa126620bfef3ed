// A preference value holding a bool (public kind code 50).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/prefs/PrefData.h"

#include <string>

namespace orv
{
namespace core
{

class BoolPref : public PrefData
{
public:
    // An empty handle.
    BoolPref();
    BoolPref(const BoolPref& other);
    BoolPref(bool value, const std::string& key);
    ~BoolPref() override;

    BoolPref* clone() const override;
    using PrefData::operator=;
    virtual BoolPref& operator=(const BoolPref& other);

    virtual bool boolValue() const;
    virtual bool setBoolValue(bool value);
};

} // namespace core
} // namespace orv
