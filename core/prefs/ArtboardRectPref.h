// A preference value holding an artwork rectangle, stored as a JSON object with an
// artboard-point object "__aborigin" and a size object "__absize" (public kind code 30).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/values/ArtboardRect.h"
#include "core/prefs/PrefData.h"

#include <string>

namespace orv
{
namespace core
{

class ArtboardRectPref : public PrefData
{
public:
    // An empty handle.
    ArtboardRectPref();
    ArtboardRectPref(const ArtboardRectPref& other);
    ArtboardRectPref(const ArtboardRect& value, const std::string& key);
    ~ArtboardRectPref() override;

    ArtboardRectPref* clone() const override;
    using PrefData::operator=;
    virtual ArtboardRectPref& operator=(const ArtboardRectPref& other);

    virtual ArtboardRect artboardRect() const;
    virtual bool setArtboardRect(const ArtboardRect& value);
};

} // namespace core
} // namespace orv
