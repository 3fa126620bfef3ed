// The known fields of a fill style stored in preferences (kind code 110): "__colKn" and
// "__oprntKn". Each member is read only when present with its JSON kind, else it keeps its default;
// a setter writes every member and answers false when one of them is held by a member of another
// kind, which it leaves as it is.
#pragma once

#include "core/paint/FillStyle.h"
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

class FillStyleMapPref : public PrefData
{
public:
    // An empty record.
    FillStyleMapPref();
    FillStyleMapPref(const FillStyleMapPref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    FillStyleMapPref(const FillStyle::Map& value, const std::string& key);
    // Binds the record to a stored dictionary (taken over), or shares the record registered
    // for its object: the dictionary object is then deleted and the pointer cleared. Without
    // the plug-in object or a dictionary the record stays empty and the object the caller's.
    explicit FillStyleMapPref(aip::PersistentDictionary*& dictionary);
    ~FillStyleMapPref() override;

    FillStyleMapPref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual FillStyleMapPref& operator=(const FillStyleMapPref& other);
    // The stored value; the default (a map of false) without data.
    virtual FillStyle::Map fillStyleMap() const;
    // False without data, or when a member could not be written.
    virtual bool setFillStyleMap(const FillStyle::Map& value);
};

} // namespace core
} // namespace orv
