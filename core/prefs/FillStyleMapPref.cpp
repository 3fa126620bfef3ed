/*
 * Keeps a fill style's two known-field flags as boolean members of a persistent dictionary; every
 * accessor fetches that dictionary through __dataAs and answers a map of false, or false, when
 * none is found.
 */
#include "core/prefs/FillStyleMapPref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/StylePrefSupport.h"

#include <memory>

namespace orv
{
namespace core
{

FillStyleMapPref::FillStyleMapPref() : PrefData() {}

FillStyleMapPref::FillStyleMapPref(const FillStyleMapPref& other) : PrefData(other) {}

FillStyleMapPref::FillStyleMapPref(const FillStyle::Map& value, const std::string& key) : PrefData()
{
    if (globals() == nullptr)
        return;
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    setFillStyleMap(value);
}

FillStyleMapPref::FillStyleMapPref(aip::PersistentDictionary*& dictionary) : PrefData()
{
    // The caller's pointer is cleared only when __adopt nulls the local copy, so an object the
    // record did not take stays the caller's.
    plat::PersistentData* data = dictionary;
    __adopt(data);
    if (data == nullptr)
        dictionary = nullptr;
}

FillStyleMapPref::~FillStyleMapPref() {}

FillStyleMapPref* FillStyleMapPref::clone() const
{
    return new FillStyleMapPref(*this);
}

PrefData::Type FillStyleMapPref::dataType() const
{
    return FillStyleMapType;
}

FillStyleMapPref& FillStyleMapPref::operator=(const FillStyleMapPref& other)
{
    PrefData::operator=(other);
    return *this;
}

FillStyle::Map FillStyleMapPref::fillStyleMap() const
{
    // Both flags start false, and a member that is missing or of another kind leaves its flag
    // unchanged.
    FillStyle::Map value(false);
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    __styleReadBool(d, __prefDataFillStyleColorKnownName, value.color);
    __styleReadBool(d, __prefDataFillStyleOverprintKnownName, value.overprint);
    return value;
}

bool FillStyleMapPref::setFillStyleMap(const FillStyle::Map& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    // The first result is kept aside so the second write still runs when the first fails; the
    // answer is then false.
    bool all = __styleWriteBool(d, __prefDataFillStyleColorKnownName, value.color);
    return __styleWriteBool(d, __prefDataFillStyleOverprintKnownName, value.overprint) && all;
}

} // namespace core
} // namespace orv
