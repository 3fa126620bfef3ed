/*
 * Wraps a persistent rectangle in the shared PrefData handle. The value constructor creates and
 * adopts the stored record. Both accessors downcast the held data with __dataAs, so a handle with
 * no rectangle record reads Rect() and setRect returns false.
 */
#include "core/prefs/RectPref.h"

#include "aip/prefs/PersistentRect.h"
#include "aip/values/Rect.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

RectPref::RectPref() : PrefData() {}

RectPref::RectPref(const RectPref& other) : PrefData(other) {}

RectPref::RectPref(const Rect& value, const std::string& key) : PrefData()
{
    // Without plug-in globals no record is made.
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentRect(*__accessImpl(value), key));
}

RectPref::~RectPref() {}

RectPref* RectPref::clone() const
{
    return new RectPref(*this);
}

RectPref& RectPref::operator=(const RectPref& other)
{
    PrefData::operator=(other);
    return *this;
}

Rect RectPref::rect() const
{
    aip::PersistentRect* data = __dataAs<aip::PersistentRect>();
    return data != nullptr ? __accessCtor(data->rect()) : Rect();
}

bool RectPref::setRect(const Rect& value)
{
    aip::PersistentRect* data = __dataAs<aip::PersistentRect>();
    return data != nullptr && data->setRect(*__accessImpl(value));
}

} // namespace core
} // namespace orv
