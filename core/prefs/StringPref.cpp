/*
 * Wraps a persistent text value in the shared PrefData handle. The value constructor creates and
 * adopts a plat::PersistentString. The accessors reach it through a __dataAs downcast, giving an
 * empty std::string or false when that downcast finds no string record.
 */
#include "core/prefs/StringPref.h"

#include "core/plugin/Globals.h"
#include "orv_plat/Sources/PersistentString.h"

namespace orv
{
namespace core
{

StringPref::StringPref() : PrefData() {}

StringPref::StringPref(const StringPref& other) : PrefData(other) {}

StringPref::StringPref(const std::string& value, const std::string& key) : PrefData()
{
    // Skipped without globals, so the handle stays empty.
    if (globals() != nullptr)
        __adoptNew(new plat::PersistentString(value, key));
}

StringPref::~StringPref() {}

StringPref* StringPref::clone() const
{
    return new StringPref(*this);
}

StringPref& StringPref::operator=(const StringPref& other)
{
    PrefData::operator=(other);
    return *this;
}

std::string StringPref::stringValue() const
{
    plat::PersistentString* data = __dataAs<plat::PersistentString>();
    return data != nullptr ? data->stringValue() : std::string();
}

bool StringPref::setStringValue(const std::string& value)
{
    plat::PersistentString* data = __dataAs<plat::PersistentString>();
    return data != nullptr && data->setStringValue(value);
}

} // namespace core
} // namespace orv
