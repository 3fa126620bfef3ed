// The known fields of a stroke style stored in preferences (kind code 220): "__colKn", "__oprntKn",
// "__wKn", "__capKn", "__jnKn", "__mlKn" and the dash map as a nested record "__dashKn".
// Each member is read only when present with its JSON kind, else it keeps its default; a
// setter writes every member and answers false when one of them is held by a member of another
// kind, which it leaves as it is.
#pragma once

#include "core/paint/StrokeStyle.h"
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

class StrokeStyleMapPref : public PrefData
{
public:
    // An empty record.
    StrokeStyleMapPref();
    StrokeStyleMapPref(const StrokeStyleMapPref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    StrokeStyleMapPref(const StrokeStyle::Map& value, const std::string& key);
    // Binds the record to a stored dictionary (taken over), or shares the record registered
    // for its object: the dictionary object is then deleted and the pointer cleared. Without
    // the plug-in object or a dictionary the record stays empty and the object the caller's.
    explicit StrokeStyleMapPref(aip::PersistentDictionary*& dictionary);
    ~StrokeStyleMapPref() override;

    StrokeStyleMapPref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual StrokeStyleMapPref& operator=(const StrokeStyleMapPref& other);
    // The stored value; the default (a map of false) without data.
    virtual StrokeStyle::Map strokeStyleMap() const;
    // False without data, or when a member could not be written.
    virtual bool setStrokeStyleMap(const StrokeStyle::Map& value);
};

} // namespace core
} // namespace orv
