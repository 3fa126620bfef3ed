/*
 * Stores a stroke style's field flags as a dictionary record. The value constructor adopts an
 * empty dictionary and then fills it with setStrokeStyleMap, while the pointer constructor adopts
 * an existing dictionary. The getter and setter walk the same seven keys through the shared read,
 * write and nested-replace helpers.
 */
#include "core/prefs/StrokeStyleMapPref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/DashStyleMapPref.h"
#include "core/prefs/StylePrefSupport.h"

#include <memory>

namespace orv
{
namespace core
{

StrokeStyleMapPref::StrokeStyleMapPref() : PrefData() {}

StrokeStyleMapPref::StrokeStyleMapPref(const StrokeStyleMapPref& other) : PrefData(other) {}

StrokeStyleMapPref::StrokeStyleMapPref(const StrokeStyle::Map& value, const std::string& key)
    : PrefData()
{
    if (globals() == nullptr)
        return;
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    // Must follow __adoptNew, since the setter finds the dictionary through __dataAs and would
    // return false on an empty handle.
    setStrokeStyleMap(value);
}

StrokeStyleMapPref::StrokeStyleMapPref(aip::PersistentDictionary*& dictionary) : PrefData()
{
    plat::PersistentData* data = dictionary;
    __adopt(data);
    // When __adopt clears the local pointer, the caller's pointer is cleared to match.
    if (data == nullptr)
        dictionary = nullptr;
}

StrokeStyleMapPref::~StrokeStyleMapPref() {}

StrokeStyleMapPref* StrokeStyleMapPref::clone() const
{
    return new StrokeStyleMapPref(*this);
}

PrefData::Type StrokeStyleMapPref::dataType() const
{
    return StrokeStyleMapType;
}

StrokeStyleMapPref& StrokeStyleMapPref::operator=(const StrokeStyleMapPref& other)
{
    PrefData::operator=(other);
    return *this;
}

StrokeStyle::Map StrokeStyleMapPref::strokeStyleMap() const
{
    // Every flag starts false, so a missing or mistyped member reads as false.
    StrokeStyle::Map value(false);
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    __styleReadNested<DashStyleMapPref>(d, __prefDataStrokeStyleDashKnownName,
                                        &DashStyleMapPref::dashStyleMap, value.dash);
    __styleReadBool(d, __prefDataStrokeStyleColorKnownName, value.color);
    __styleReadBool(d, __prefDataStrokeStyleOverprintKnownName, value.overprint);
    __styleReadBool(d, __prefDataStrokeStyleWidthKnownName, value.width);
    __styleReadBool(d, __prefDataStrokeStyleCapKnownName, value.cap);
    __styleReadBool(d, __prefDataStrokeStyleJoinKnownName, value.join);
    __styleReadBool(d, __prefDataStrokeStyleMiterLimitKnownName, value.miterLimit);
    return value;
}

bool StrokeStyleMapPref::setStrokeStyleMap(const StrokeStyle::Map& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    // The dash flags go in as a fresh nested record under the same key, replacing any old member.
    bool all =
        __styleReplaceNested(d, __prefDataStrokeStyleDashKnownName,
                             DashStyleMapPref(value.dash, __prefDataStrokeStyleDashKnownName));
    // The write comes before && all, so a failed member does not short-circuit the remaining
    // writes; each is still attempted and only the result turns false.
    all = __styleWriteBool(d, __prefDataStrokeStyleColorKnownName, value.color) && all;
    all = __styleWriteBool(d, __prefDataStrokeStyleOverprintKnownName, value.overprint) && all;
    all = __styleWriteBool(d, __prefDataStrokeStyleWidthKnownName, value.width) && all;
    all = __styleWriteBool(d, __prefDataStrokeStyleCapKnownName, value.cap) && all;
    all = __styleWriteBool(d, __prefDataStrokeStyleJoinKnownName, value.join) && all;
    return __styleWriteBool(d, __prefDataStrokeStyleMiterLimitKnownName, value.miterLimit) && all;
}

} // namespace core
} // namespace orv
