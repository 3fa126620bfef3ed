/*
 * Stores a path style as a persistent dictionary: the fill and stroke as nested style records,
 * three boolean flags and a numeric resolution. Reading starts from a default PathStyle and
 * overwrites only the members it finds. Writing replaces both nested records and writes every
 * plain member. The value constructor binds a new empty dictionary before filling it with the
 * setter.
 */
#include "core/prefs/PathStylePref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/FillStylePref.h"
#include "core/prefs/StrokeStylePref.h"
#include "core/prefs/StylePrefSupport.h"

#include <memory>

namespace orv
{
namespace core
{

PathStylePref::PathStylePref() : PrefData() {}

PathStylePref::PathStylePref(const PathStylePref& other) : PrefData(other) {}

PathStylePref::PathStylePref(const PathStyle& value, const std::string& key) : PrefData()
{
    if (globals() == nullptr)
        return;
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    setPathStyle(value);
}

PathStylePref::~PathStylePref() {}

PathStylePref* PathStylePref::clone() const
{
    return new PathStylePref(*this);
}

PrefData::Type PathStylePref::dataType() const
{
    return PathStyleType;
}

PathStylePref& PathStylePref::operator=(const PathStylePref& other)
{
    PrefData::operator=(other);
    return *this;
}

PathStyle PathStylePref::pathStyle() const
{
    // The default style is both the answer without data and the base kept for members that are
    // missing or of another kind.
    PathStyle value;
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    __styleReadNested<FillStylePref>(d, __prefDataPathStyleFillName, &FillStylePref::fillStyle,
                                     value.fill);
    __styleReadNested<StrokeStylePref>(d, __prefDataPathStyleStrokeName,
                                       &StrokeStylePref::strokeStyle, value.stroke);
    __styleReadBool(d, __prefDataPathStyleUseFillName, value.useFill);
    __styleReadBool(d, __prefDataPathStyleUseStrokeName, value.useStroke);
    __styleReadBool(d, __prefDataPathStyleEvenOddName, value.evenOdd);
    // Resolution is the only numeric member, so it is read and written as a double, not as a
    // boolean.
    __styleReadNumber(d, __prefDataPathStyleResolutionName, value.resolution);
    return value;
}

bool PathStylePref::setPathStyle(const PathStyle& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    // Each write runs before it is combined with all, so a failure in one member never skips the
    // later ones; the answer is true only when all six succeed.
    bool all = __styleReplaceNested(d, __prefDataPathStyleFillName,
                                    FillStylePref(value.fill, __prefDataPathStyleFillName));
    all = __styleReplaceNested(d, __prefDataPathStyleStrokeName,
                               StrokeStylePref(value.stroke, __prefDataPathStyleStrokeName)) &&
          all;
    all = __styleWriteBool(d, __prefDataPathStyleUseFillName, value.useFill) && all;
    all = __styleWriteBool(d, __prefDataPathStyleUseStrokeName, value.useStroke) && all;
    all = __styleWriteBool(d, __prefDataPathStyleEvenOddName, value.evenOdd) && all;
    return __styleWriteDouble(d, __prefDataPathStyleResolutionName, value.resolution) && all;
}

} // namespace core
} // namespace orv
