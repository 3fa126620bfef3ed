/*
 * Stores the known-field flags of a dash style as members of a persistent dictionary: an array of
 * length flags, plus count and offset flags. The value constructor makes an empty dictionary under
 * the key and fills it through setDashStyleMap, while the pointer constructor binds a stored one.
 * Reads start from an all-false map and take only the members they find. Writes rebuild the length
 * array and overwrite both flags.
 */
#include "core/prefs/DashStyleMapPref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/StylePrefSupport.h"
#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"

#include <memory>

namespace orv
{
namespace core
{

DashStyleMapPref::DashStyleMapPref() : PrefData() {}

DashStyleMapPref::DashStyleMapPref(const DashStyleMapPref& other) : PrefData(other) {}

DashStyleMapPref::DashStyleMapPref(const DashStyle::Map& value, const std::string& key) : PrefData()
{
    if (globals() == nullptr)
        return;
    // The dictionary starts empty and is filled by the setter, so a member that fails to be
    // written is simply absent from it.
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    setDashStyleMap(value);
}

DashStyleMapPref::DashStyleMapPref(aip::PersistentDictionary*& dictionary) : PrefData()
{
    plat::PersistentData* data = dictionary;
    __adopt(data);
    // When __adopt has nulled data, the caller's pointer is nulled too, since its object is no
    // longer the caller's.
    if (data == nullptr)
        dictionary = nullptr;
}

DashStyleMapPref::~DashStyleMapPref() {}

DashStyleMapPref* DashStyleMapPref::clone() const
{
    return new DashStyleMapPref(*this);
}

PrefData::Type DashStyleMapPref::dataType() const
{
    return DashStyleMapType;
}

DashStyleMapPref& DashStyleMapPref::operator=(const DashStyleMapPref& other)
{
    PrefData::operator=(other);
    return *this;
}

DashStyle::Map DashStyleMapPref::dashStyleMap() const
{
    DashStyle::Map value(false);
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    std::unique_ptr<plat::PersistentArray> lengths(
        d->getArrayMember(__prefDataDashStyleLengthsKnownName));
    if (lengths != nullptr)
        for (uint32_t i = 0; i < 6 && i < lengths->count(); ++i)
        {
            std::unique_ptr<plat::PersistentBool> length(lengths->getBoolElement(i));
            if (length != nullptr)
                value.lengths[i] = length->boolValue();
        }
    __styleReadBool(d, __prefDataDashStyleCountKnownName, value.count);
    __styleReadBool(d, __prefDataDashStyleOffsetKnownName, value.offset);
    return value;
}

bool DashStyleMapPref::setDashStyleMap(const DashStyle::Map& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    bool all = true;
    std::unique_ptr<plat::PersistentArray> lengths(
        d->getOrCreateArrayMember(__prefDataDashStyleLengthsKnownName, nullptr));
    if (lengths == nullptr)
        all = false;
    else
    {
        // Clearing first stops entries from an earlier, longer array from staying behind the new
        // ones.
        lengths->clear();
        for (bool known : value.lengths)
        {
            plat::PersistentBool length(known, std::string());
            // The push runs before && all, so every element is still attempted after one fails;
            // the two flag writes below keep the same order.
            all = lengths->pushElement(&length) && all;
        }
    }
    all = __styleWriteBool(d, __prefDataDashStyleCountKnownName, value.count) && all;
    return __styleWriteBool(d, __prefDataDashStyleOffsetKnownName, value.offset) && all;
}

} // namespace core
} // namespace orv
