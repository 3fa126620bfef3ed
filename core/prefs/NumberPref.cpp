/*
 * Builds number handles and reads and writes them through the record's PersistentNumber; the value
 * constructors make a new one and bind it with __adoptNew. Each accessor casts the record's data
 * object, so an empty handle or one bound to another kind reads 0 or 0.0 and answers false to
 * writes.
 */
#include "core/prefs/NumberPref.h"

#include "core/plugin/Globals.h"
#include "orv_plat/Sources/PersistentNumber.h"

namespace orv
{
namespace core
{

NumberPref::NumberPref() : PrefData() {}

NumberPref::NumberPref(const NumberPref& other) : PrefData(other) {}

NumberPref::NumberPref(long long value, const std::string& key) : PrefData()
{
    // Without the globals record no value is made and the handle stays empty.
    if (globals() != nullptr)
        __adoptNew(new plat::PersistentNumber(value, key));
}

NumberPref::NumberPref(int value, const std::string& key) : PrefData()
{
    // The int is widened to long long so that it is stored as an integer, like the long long
    // constructor.
    if (globals() != nullptr)
        __adoptNew(new plat::PersistentNumber(static_cast<long long>(value), key));
}

NumberPref::NumberPref(double value, const std::string& key) : PrefData()
{
    if (globals() != nullptr)
        __adoptNew(new plat::PersistentNumber(value, key));
}

NumberPref::~NumberPref() {}

NumberPref* NumberPref::clone() const
{
    return new NumberPref(*this);
}

NumberPref& NumberPref::operator=(const NumberPref& other)
{
    PrefData::operator=(other);
    return *this;
}

long long NumberPref::intValue() const
{
    plat::PersistentNumber* data = __dataAs<plat::PersistentNumber>();
    return data != nullptr ? data->intValue() : 0;
}

bool NumberPref::setIntValue(long long value)
{
    plat::PersistentNumber* data = __dataAs<plat::PersistentNumber>();
    // The && short-circuits, so a handle without a PersistentNumber writes nothing and answers
    // false.
    return data != nullptr && data->setIntValue(value);
}

double NumberPref::floatValue() const
{
    plat::PersistentNumber* data = __dataAs<plat::PersistentNumber>();
    return data != nullptr ? data->doubleValue() : 0.0;
}

bool NumberPref::setFloatValue(double value)
{
    plat::PersistentNumber* data = __dataAs<plat::PersistentNumber>();
    return data != nullptr && data->setDoubleValue(value);
}

} // namespace core
} // namespace orv
