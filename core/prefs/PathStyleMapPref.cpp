/*
 * Stores a path style map as a persistent dictionary, with the fill and stroke maps as nested
 * records and the four flags as JSON booleans. The reader starts from a map of false and
 * overwrites each member it finds through the shared style helpers. The writer replaces both
 * nested records and writes every flag. The value constructor binds an empty dictionary and fills
 * it with the setter.
 */
#include "core/prefs/PathStyleMapPref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/FillStyleMapPref.h"
#include "core/prefs/StrokeStyleMapPref.h"
#include "core/prefs/StylePrefSupport.h"

#include <memory>

namespace orv
{
namespace core
{

PathStyleMapPref::PathStyleMapPref() : PrefData() {}

PathStyleMapPref::PathStyleMapPref(const PathStyleMapPref& other) : PrefData(other) {}

PathStyleMapPref::PathStyleMapPref(const PathStyle::Map& value, const std::string& key) : PrefData()
{
    if (globals() == nullptr)
        return;
    // The dictionary must be bound before setPathStyleMap runs, since the setter reaches it
    // through __dataAs; the setter's answer is not kept.
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    setPathStyleMap(value);
}

PathStyleMapPref::~PathStyleMapPref() {}

PathStyleMapPref* PathStyleMapPref::clone() const
{
    return new PathStyleMapPref(*this);
}

PrefData::Type PathStyleMapPref::dataType() const
{
    return PathStyleMapType;
}

PathStyleMapPref& PathStyleMapPref::operator=(const PathStyleMapPref& other)
{
    PrefData::operator=(other);
    return *this;
}

PathStyle::Map PathStyleMapPref::pathStyleMap() const
{
    PathStyle::Map value(false);
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    __styleReadNested<FillStyleMapPref>(d, __prefDataPathStyleFillKnownName,
                                        &FillStyleMapPref::fillStyleMap, value.fill);
    __styleReadNested<StrokeStyleMapPref>(d, __prefDataPathStyleStrokeKnownName,
                                          &StrokeStyleMapPref::strokeStyleMap, value.stroke);
    __styleReadBool(d, __prefDataPathStyleUseFillKnownName, value.useFill);
    __styleReadBool(d, __prefDataPathStyleUseStrokeKnownName, value.useStroke);
    __styleReadBool(d, __prefDataPathStyleEvenOddKnownName, value.evenOdd);
    // In the map, resolution is a known flag like the others, so it is read as a boolean here.
    __styleReadBool(d, __prefDataPathStyleResolutionKnownName, value.resolution);
    return value;
}

bool PathStyleMapPref::setPathStyleMap(const PathStyle::Map& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    // Each write runs before it is joined with all, so one failed member does not stop the others.
    // If the fill replace fails, the stroke and the flags are still written and the answer is
    // false.
    bool all = __styleReplaceNested(d, __prefDataPathStyleFillKnownName,
                                    FillStyleMapPref(value.fill, __prefDataPathStyleFillKnownName));
    all = __styleReplaceNested(
              d, __prefDataPathStyleStrokeKnownName,
              StrokeStyleMapPref(value.stroke, __prefDataPathStyleStrokeKnownName)) &&
          all;
    all = __styleWriteBool(d, __prefDataPathStyleUseFillKnownName, value.useFill) && all;
    all = __styleWriteBool(d, __prefDataPathStyleUseStrokeKnownName, value.useStroke) && all;
    all = __styleWriteBool(d, __prefDataPathStyleEvenOddKnownName, value.evenOdd) && all;
    return __styleWriteBool(d, __prefDataPathStyleResolutionKnownName, value.resolution) && all;
}

} // namespace core
} // namespace orv
