// A preference value holding an art colour (public kind code 40), stored as a JSON object with
// the host's colour kind "__type", the components "__c1" to "__c4" and, for a named colour, its
// custom colour's flags, name, tint and model.
//
// The value constructor makes a new free-standing value named by the key; a container stores
// it with addMember, pushElement or insertElement. An empty handle, or one whose record holds a
// value of another kind, reads the none colour and refuses every write.
#pragma once

#include "core/paint/ArtColor.h"
#include "core/prefs/PrefData.h"

#include <string>

namespace orv
{
namespace core
{

class ArtColorPref : public PrefData
{
public:
    // An empty handle.
    ArtColorPref();
    ArtColorPref(const ArtColorPref& other);
    ArtColorPref(const ArtColor& value, const std::string& key);
    ~ArtColorPref() override;

    ArtColorPref* clone() const override;
    using PrefData::operator=;
    virtual ArtColorPref& operator=(const ArtColorPref& other);

    virtual ArtColor artColor() const;
    virtual bool setArtColor(const ArtColor& value);
};

} // namespace core
} // namespace orv
