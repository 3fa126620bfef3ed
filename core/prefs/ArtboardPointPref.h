// A preference value holding an artwork point, stored as a JSON object with "__abx" and
// "__aby" (public kind code 20).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/values/ArtboardPoint.h"
#include "core/prefs/PrefData.h"

#include <string>

namespace orv
{
namespace core
{

class ArtboardPointPref : public PrefData
{
public:
    // An empty handle.
    ArtboardPointPref();
    ArtboardPointPref(const ArtboardPointPref& other);
    ArtboardPointPref(const ArtboardPoint& value, const std::string& key);
    ~ArtboardPointPref() override;

    ArtboardPointPref* clone() const override;
    using PrefData::operator=;
    virtual ArtboardPointPref& operator=(const ArtboardPointPref& other);

    virtual ArtboardPoint artboardPoint() const;
    virtual bool setArtboardPoint(const ArtboardPoint& value);
};

} // namespace core
} // namespace orv
