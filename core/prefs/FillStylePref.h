// A fill style stored in preferences (kind code 100): "__col", an art colour, and "__oprnt".
// Each member is read only when present with its JSON kind, else it keeps its default; a
// setter writes every member and answers false when one of them is held by a member of another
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

class FillStylePref : public PrefData
{
public:
    // An empty record.
    FillStylePref();
    FillStylePref(const FillStylePref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    FillStylePref(const FillStyle& value, const std::string& key);
    // Binds the record to a stored dictionary (taken over), or shares the record registered
    // for its object: the dictionary object is then deleted and the pointer cleared. Without
    // the plug-in object or a dictionary the record stays empty and the object the caller's.
    explicit FillStylePref(aip::PersistentDictionary*& dictionary);
    ~FillStylePref() override;

    FillStylePref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual FillStylePref& operator=(const FillStylePref& other);
    // The stored value; the default (the default value) without data.
    virtual FillStyle fillStyle() const;
    // False without data, or when a member could not be written.
    virtual bool setFillStyle(const FillStyle& value);
};

} // namespace core
} // namespace orv
