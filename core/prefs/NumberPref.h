// A preference value holding a number, stored as a 64-bit integer or a double as it was
// last written (public kind code 130 either way). Reading converts: a double read as an
// integer is rounded half away from zero.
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

class NumberPref : public PrefData
{
public:
    // An empty handle.
    NumberPref();
    NumberPref(const NumberPref& other);
    NumberPref(long long value, const std::string& key);
    NumberPref(int value, const std::string& key);
    NumberPref(double value, const std::string& key);
    ~NumberPref() override;

    NumberPref* clone() const override;
    using PrefData::operator=;
    virtual NumberPref& operator=(const NumberPref& other);

    virtual long long intValue() const;
    virtual bool setIntValue(long long value);
    virtual double floatValue() const;
    virtual bool setFloatValue(double value);
};

} // namespace core
} // namespace orv
