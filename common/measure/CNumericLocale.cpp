#include "common/measure/CNumericLocale.h"

namespace orv
{
namespace common
{

namespace
{
// Made once and kept for the life of the process, as uselocale needs it while in use.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}
} // namespace

__CNumericLocale::__CNumericLocale() : __previous(static_cast<locale_t>(0))
{
    if (const locale_t locale = cLocale())
        __previous = uselocale(locale);
}

__CNumericLocale::~__CNumericLocale()
{
    if (__previous != static_cast<locale_t>(0))
        uselocale(__previous);
}

} // namespace common
} // namespace orv
