/*
 * Stores a dash style as a persistent dictionary holding the dash count, a number array of lengths
 * and the offset. The value constructor makes an empty dictionary under the key and fills it with
 * setDashStyle, and the pointer constructor binds a stored one. Reading uses the stored count to
 * limit how many lengths it takes. Writing stores a count bounded to six and exactly that many
 * lengths, so the two stay in step.
 */
#include "core/prefs/DashStylePref.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/StylePrefSupport.h"
#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentNumber.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace orv
{
namespace core
{

DashStylePref::DashStylePref() : PrefData() {}

DashStylePref::DashStylePref(const DashStylePref& other) : PrefData(other) {}

DashStylePref::DashStylePref(const DashStyle& value, const std::string& key) : PrefData()
{
    if (globals() == nullptr)
        return;
    __adoptNew(new aip::PersistentDictionary(nullptr, key));
    setDashStyle(value);
}

DashStylePref::DashStylePref(aip::PersistentDictionary*& dictionary) : PrefData()
{
    plat::PersistentData* data = dictionary;
    __adopt(data);
    if (data == nullptr)
        dictionary = nullptr;
}

DashStylePref::~DashStylePref() {}

DashStylePref* DashStylePref::clone() const
{
    return new DashStylePref(*this);
}

PrefData::Type DashStylePref::dataType() const
{
    return DashStyleType;
}

DashStylePref& DashStylePref::operator=(const DashStylePref& other)
{
    PrefData::operator=(other);
    return *this;
}

DashStyle DashStylePref::dashStyle() const
{
    DashStyle value;
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return value;
    long long count = 0;
    // Without a count member the default count is kept and bounds the lengths read below. A stored
    // 9 becomes 6 and a stored -2 becomes 0.
    if (__styleReadInt(d, __prefDataDashStyleCountName, count))
        // The record holds six lengths; a count beyond them, or below none, is not kept.
        value.count = static_cast<int16_t>(std::clamp<int>(static_cast<int16_t>(count), 0, 6));
    std::unique_ptr<plat::PersistentArray> lengths(
        d->getArrayMember(__prefDataDashStyleLengthsName));
    // Only the first count lengths are read, fewer when the array is shorter; missing or
    // non-number elements keep their defaults.
    if (lengths != nullptr)
        for (uint32_t i = 0; i < static_cast<uint32_t>(value.count) && i < lengths->count(); ++i)
        {
            std::unique_ptr<plat::PersistentNumber> length(lengths->getNumberElement(i));
            if (length != nullptr)
                value.lengths[i] = length->doubleValue();
        }
    __styleReadNumber(d, __prefDataDashStyleOffsetName, value.offset);
    return value;
}

bool DashStylePref::setDashStyle(const DashStyle& value)
{
    aip::PersistentDictionary* d = __dataAs<aip::PersistentDictionary>();
    if (d == nullptr)
        return false;
    // A negative count is taken by its magnitude and capped at six: -3 writes 3 lengths and 8
    // writes 6, so value.lengths is never read past index 5.
    const int count = std::min(std::abs(static_cast<int>(value.count)), 6);
    bool all = __styleWriteInt(d, __prefDataDashStyleCountName, count);
    std::unique_ptr<plat::PersistentArray> lengths(
        d->getOrCreateArrayMember(__prefDataDashStyleLengthsName, nullptr));
    if (lengths == nullptr)
        all = false;
    else
    {
        // Clearing first leaves the array with exactly count elements, not the remains of an
        // earlier, longer style.
        lengths->clear();
        for (int i = 0; i < count; ++i)
        {
            plat::PersistentNumber length(value.lengths[i], std::string());
            all = lengths->pushElement(&length) && all;
        }
    }
    // The offset is still written after an earlier failure, because the write is evaluated before
    // && all.
    return __styleWriteDouble(d, __prefDataDashStyleOffsetName, value.offset) && all;
}

} // namespace core
} // namespace orv
