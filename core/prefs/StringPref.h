// A preference value holding UTF-8 text (public kind code 200).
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

class StringPref : public PrefData
{
public:
    // An empty handle.
    StringPref();
    StringPref(const StringPref& other);
    StringPref(const std::string& value, const std::string& key);
    ~StringPref() override;

    StringPref* clone() const override;
    using PrefData::operator=;
    virtual StringPref& operator=(const StringPref& other);

    virtual std::string stringValue() const;
    virtual bool setStringValue(const std::string& value);
};

} // namespace core
} // namespace orv
