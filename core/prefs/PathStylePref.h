// A path style stored in preferences (kind code 150): "__uf", the fill as a nested record "__f",
// "__us", the stroke as a nested record "__s", "__eo" and "__res".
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

class PathStylePref : public PrefData
{
public:
    // An empty record.
    PathStylePref();
    PathStylePref(const PathStylePref& other);
    // A new dictionary under the key holding the value; empty without the plug-in object.
    PathStylePref(const PathStyle& value, const std::string& key);
    ~PathStylePref() override;

    PathStylePref* clone() const override;
    Type dataType() const override;
    using PrefData::operator=;
    virtual PathStylePref& operator=(const PathStylePref& other);
    // The stored value; the default (the default value) without data.
    virtual PathStyle pathStyle() const;
    // False without data, or when a member could not be written.
    virtual bool setPathStyle(const PathStyle& value);
};

} // namespace core
} // namespace orv
