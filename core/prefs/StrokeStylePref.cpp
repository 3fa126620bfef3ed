/*
 * Stores a full stroke style as a dictionary record: colour, overprint, width, a nested dash
 * record, cap and join as words, and miter limit. The value constructor adopts an empty dictionary
 * and fills it through the setter. Reads and writes go through the shared helpers, with cap and
 * join translated by the word functions.
 */
#include "core/prefs/StrokeStylePref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/DashStylePref.h"
#include "core/prefs/StylePrefSupport.h"

#include <memory>

namespace orv
{
namespace core
{

StrokeStylePref::StrokeStylePref() : PrefData() {}

StrokeStylePref::StrokeStylePref(const StrokeStylePref& other) : PrefData(other) {}

StrokeStylePref::StrokeStylePref(const StrokeStyle& value, const std::string& key) : PrefData()
{
    if (globals() == nullptr)
        return;
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    // Fills the just-adopted dictionary; a failed write here is ignored and the record keeps
    // whatever was written.
    setStrokeStyle(value);
}

StrokeStylePref::StrokeStylePref(aip::PersistentDictionary*& dictionary) : PrefData()
{
    plat::PersistentData* data = dictionary;
    __adopt(data);
    if (data == nullptr)
        dictionary = nullptr;
}

StrokeStylePref::~StrokeStylePref() {}

StrokeStylePref* StrokeStylePref::clone() const
{
    return new StrokeStylePref(*this);
}

PrefData::Type StrokeStylePref::dataType() const
{
    return StrokeStyleType;
}

StrokeStylePref& StrokeStylePref::operator=(const StrokeStylePref& other)
{
    PrefData::operator=(other);
    return *this;
}

StrokeStyle StrokeStylePref::strokeStyle() const
{
    // Default-constructed, so absent members keep StrokeStyle's own defaults.
    StrokeStyle value;
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    __styleReadNested<DashStylePref>(d, __prefDataStrokeStyleDashName, &DashStylePref::dashStyle,
                                     value.dash);
    __styleReadColor(d, __prefDataStrokeStyleColorName, value.color);
    __styleReadBool(d, __prefDataStrokeStyleOverprintName, value.overprint);
    __styleReadNumber(d, __prefDataStrokeStyleWidthName, value.width);
    // One buffer serves both words; each enum is set only when its string member was read, so a
    // missing cap leaves the default cap.
    std::string word;
    if (__styleReadString(d, __prefDataStrokeStyleCapName, word))
        value.cap = __capStrToEnum(word);
    if (__styleReadString(d, __prefDataStrokeStyleJoinName, word))
        value.join = __joinStrToEnum(word);
    __styleReadNumber(d, __prefDataStrokeStyleMiterLimitName, value.miterLimit);
    return value;
}

bool StrokeStylePref::setStrokeStyle(const StrokeStyle& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    // Dash is replaced first as a whole nested DashStylePref record. The remaining members are
    // written one by one even after a failure, since each write sits before && all.
    bool all = __styleReplaceNested(d, __prefDataStrokeStyleDashName,
                                    DashStylePref(value.dash, __prefDataStrokeStyleDashName));
    all = __styleWriteColor(d, __prefDataStrokeStyleColorName, value.color) && all;
    all = __styleWriteBool(d, __prefDataStrokeStyleOverprintName, value.overprint) && all;
    all = __styleWriteDouble(d, __prefDataStrokeStyleWidthName, value.width) && all;
    // A cap outside the three known values is written as an empty word, which reads back as
    // ButtCap.
    all = __styleWriteString(d, __prefDataStrokeStyleCapName, __capEnumToStr(value.cap)) && all;
    all = __styleWriteString(d, __prefDataStrokeStyleJoinName, __joinEnumToStr(value.join)) && all;
    return __styleWriteDouble(d, __prefDataStrokeStyleMiterLimitName, value.miterLimit) && all;
}

} // namespace core
} // namespace orv
