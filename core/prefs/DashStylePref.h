// A dash style stored in preferences (kind code 70): "__lens", the lengths in use (at most six),
// "__ct", their count, "__off", the offset. Each member is read only when present with its JSON
// kind, else it keeps its default; a setter writes every member and answers false when one of them
// is held by a member of another kind, which it leaves as it is.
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

class DashStylePref : public PrefData
{
public:
    // An empty record.
    DashStylePref();
    DashStylePref(const DashStylePref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    DashStylePref(const DashStyle& value, const std::string& key);
    // Binds the record to a stored dictionary (taken over), or shares the record registered
    // for its object: the dictionary object is then deleted and the pointer cleared. Without
    // the plug-in object or a dictionary the record stays empty and the object the caller's.
    explicit DashStylePref(aip::PersistentDictionary*& dictionary);
    ~DashStylePref() override;

    DashStylePref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual DashStylePref& operator=(const DashStylePref& other);
    // The stored value; the default (the default value) without data.
    virtual DashStyle dashStyle() const;
    // False without data, or when a member could not be written.
    virtual bool setDashStyle(const DashStyle& value);
};

} // namespace core
} // namespace orv
