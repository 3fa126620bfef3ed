/*
 * Wraps a persistent width-and-height value in the shared PrefData handle. The value constructor
 * converts the core Size to an aip::Size before adopting the new record. Each accessor reads or
 * writes through a __dataAs downcast that yields null for an empty or other-kind record.
 */
#include "core/prefs/SizePref.h"

#include "aip/prefs/PersistentSize.h"
#include "aip/values/Size.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

SizePref::SizePref() : PrefData() {}

SizePref::SizePref(const SizePref& other) : PrefData(other) {}

SizePref::SizePref(const Size& value, const std::string& key) : PrefData()
{
    // When globals() is null the handle stays empty.
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentSize(aip::Size(*__accessImpl(value)), key));
}

SizePref::~SizePref() {}

SizePref* SizePref::clone() const
{
    return new SizePref(*this);
}

SizePref& SizePref::operator=(const SizePref& other)
{
    PrefData::operator=(other);
    return *this;
}

Size SizePref::size() const
{
    aip::PersistentSize* data = __dataAs<aip::PersistentSize>();
    return data != nullptr ? __accessCtor(data->size()) : Size();
}

bool SizePref::setSize(const Size& value)
{
    aip::PersistentSize* data = __dataAs<aip::PersistentSize>();
    return data != nullptr && data->setSize(aip::Size(*__accessImpl(value)));
}

} // namespace core
} // namespace orv
