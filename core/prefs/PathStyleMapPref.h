// The known fields of a path style stored in preferences (kind code 160): "__ufKn", "__usKn",
// "__eoKn", "__resKn" and the fill and stroke maps as nested records "__fKn" and "__sKn".
// Each member is read only when present with its JSON kind, else it keeps its default; a
// setter writes every member and answers false when one of them is held by a member of another
// kind, which it leaves as it is.
#pragma once

#include "core/paint/PathStyle.h"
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

class PathStyleMapPref : public PrefData
{
public:
    // An empty record.
    PathStyleMapPref();
    PathStyleMapPref(const PathStyleMapPref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    PathStyleMapPref(const PathStyle::Map& value, const std::string& key);
    ~PathStyleMapPref() override;

    PathStyleMapPref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual PathStyleMapPref& operator=(const PathStyleMapPref& other);
    // The stored value; the default (a map of false) without data.
    virtual PathStyle::Map pathStyleMap() const;
    // False without data, or when a member could not be written.
    virtual bool setPathStyleMap(const PathStyle::Map& value);
};

} // namespace core
} // namespace orv
