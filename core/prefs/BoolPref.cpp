/*
 * Binds a preference handle to a persistent bool record that is made from the value and key only
 * while the plug-in globals exist. A handle without a bool record reads false and refuses writes.
 */
#include "core/prefs/BoolPref.h"

#include "core/plugin/Globals.h"
#include "orv_plat/Sources/PersistentBool.h"

namespace orv
{
namespace core
{

BoolPref::BoolPref() : PrefData() {}

BoolPref::BoolPref(const BoolPref& other) : PrefData(other) {}

BoolPref::BoolPref(bool value, const std::string& key) : PrefData()
{
    if (globals() != nullptr)
        __adoptNew(new plat::PersistentBool(value, key));
}

BoolPref::~BoolPref() {}

BoolPref* BoolPref::clone() const
{
    return new BoolPref(*this);
}

BoolPref& BoolPref::operator=(const BoolPref& other)
{
    PrefData::operator=(other);
    return *this;
}

bool BoolPref::boolValue() const
{
    plat::PersistentBool* data = __dataAs<plat::PersistentBool>();
    // False is also what an empty handle reads, so a false result cannot tell a stored false from
    // a missing record.
    return data != nullptr ? data->boolValue() : false;
}

bool BoolPref::setBoolValue(bool value)
{
    plat::PersistentBool* data = __dataAs<plat::PersistentBool>();
    return data != nullptr && data->setBoolValue(value);
}

} // namespace core
} // namespace orv
