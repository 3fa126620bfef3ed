// A stroke style stored in preferences (kind code 210): "__col", "__oprnt", "__w", the dash style
// as a nested record "__dash", "__cap" and "__jn" as words, "__ml".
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

class StrokeStylePref : public PrefData
{
public:
    // An empty record.
    StrokeStylePref();
    StrokeStylePref(const StrokeStylePref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    StrokeStylePref(const StrokeStyle& value, const std::string& key);
    // Binds the record to a stored dictionary (taken over), or shares the record registered
    // for its object: the dictionary object is then deleted and the pointer cleared. Without
    // the plug-in object or a dictionary the record stays empty and the object the caller's.
    explicit StrokeStylePref(aip::PersistentDictionary*& dictionary);
    ~StrokeStylePref() override;

    StrokeStylePref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual StrokeStylePref& operator=(const StrokeStylePref& other);
    // The stored value; the default (the default value) without data.
    virtual StrokeStyle strokeStyle() const;
    // False without data, or when a member could not be written.
    virtual bool setStrokeStyle(const StrokeStyle& value);
};

} // namespace core
} // namespace orv
