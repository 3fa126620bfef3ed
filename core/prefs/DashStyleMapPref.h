// The known fields of a dash style stored in preferences (kind code 80): "__lensKn", six booleans,
// "__ctKn" and "__offKn". Each member is read only when present with its JSON kind, else it keeps
// its default; a setter writes every member and answers false when one of them is held by a member
// of another kind, which it leaves as it is.
#pragma once

#include "core/paint/DashStyle.h"
#include "core/prefs/PrefData.h"

#include <string>

namespace orv
{
namespace aip
{
class PersistentDictionary;
}

namespace core
{

class DashStyleMapPref : public PrefData
{
public:
    // An empty record.
    DashStyleMapPref();
    DashStyleMapPref(const DashStyleMapPref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    DashStyleMapPref(const DashStyle::Map& value, const std::string& key);
    // Binds the record to a stored dictionary (taken over), or shares the record registered
    // for its object: the dictionary object is then deleted and the pointer cleared. Without
    // the plug-in object or a dictionary the record stays empty and the object the caller's.
    explicit DashStyleMapPref(aip::PersistentDictionary*& dictionary);
    ~DashStyleMapPref() override;

    DashStyleMapPref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual DashStyleMapPref& operator=(const DashStyleMapPref& other);
    // The stored value; the default (a map of false) without data.
    virtual DashStyle::Map dashStyleMap() const;
    // False without data, or when a member could not be written.
    virtual bool setDashStyleMap(const DashStyle::Map& value);
};

} // namespace core
} // namespace orv
