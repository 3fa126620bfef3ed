/*
 * Keeps a fill style as a persistent dictionary holding an art colour and an overprint flag; the
 * value constructor builds the dictionary and writes the style into it, and the getter and setter
 * act on whatever dictionary __dataAs finds.
 */
#include "core/prefs/FillStylePref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/StylePrefSupport.h"

#include <memory>

namespace orv
{
namespace core
{

FillStylePref::FillStylePref() : PrefData() {}

FillStylePref::FillStylePref(const FillStylePref& other) : PrefData(other) {}

FillStylePref::FillStylePref(const FillStyle& value, const std::string& key) : PrefData()
{
    // Without the globals record the handle stays empty, so fillStyle() returns the default style
    // and setFillStyle() answers false.
    if (globals() == nullptr)
        return;
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    setFillStyle(value);
}

FillStylePref::FillStylePref(aip::PersistentDictionary*& dictionary) : PrefData()
{
    plat::PersistentData* data = dictionary;
    __adopt(data);
    // The caller's pointer is cleared only when __adopt nulled the local copy; otherwise the
    // object stays the caller's.
    if (data == nullptr)
        dictionary = nullptr;
}

FillStylePref::~FillStylePref() {}

FillStylePref* FillStylePref::clone() const
{
    return new FillStylePref(*this);
}

PrefData::Type FillStylePref::dataType() const
{
    return FillStyleType;
}

FillStylePref& FillStylePref::operator=(const FillStylePref& other)
{
    PrefData::operator=(other);
    return *this;
}

FillStyle FillStylePref::fillStyle() const
{
    // Default-built, so a member that is absent or of another kind keeps this value's field.
    FillStyle value;
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    __styleReadColor(d, __prefDataFillStyleColorName, value.color);
    __styleReadBool(d, __prefDataFillStyleOverprintName, value.overprint);
    return value;
}

bool FillStylePref::setFillStyle(const FillStyle& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    // Written first and combined last so that overprint is still written when the colour write
    // fails.
    bool all = __styleWriteColor(d, __prefDataFillStyleColorName, value.color);
    return __styleWriteBool(d, __prefDataFillStyleOverprintName, value.overprint) && all;
}

} // namespace core
} // namespace orv
