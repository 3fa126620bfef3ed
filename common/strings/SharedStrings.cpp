/*
 * Builds the table of shared texts from the ORV_COMMON_SHARED_STRINGS list, then hands it out or
 * registers each row with the plug-in's localizer under four locales.
 */
#include "common/strings/SharedStrings.h"

#include "core/plugin/Localizer.h"

namespace orv
{
namespace common
{

namespace
{

// Each row keeps the key constant and the four text constants that the header declares, not the
// literal texts passed alongside them.
#define ORV_CMN_SHARED_STRING_ROW(key, engName, eng, jpnName, jpn, zhaName, zha, zhoName, zho)     \
    {key, engName, jpnName, zhaName, zhoName},

const SharedString table[] = {ORV_COMMON_SHARED_STRINGS(ORV_CMN_SHARED_STRING_ROW)};

#undef ORV_CMN_SHARED_STRING_ROW

} // namespace

const SharedString* sharedStrings()
{
    return table;
}

size_t sharedStringCount()
{
    return sizeof(table) / sizeof(table[0]);
}

void registerSharedStrings()
{
    core::Localizer* localizer = core::Localizer::instance();
    if (localizer == nullptr)
        return;
    for (const SharedString& row : table)
    {
        localizer->addString(row.key, core::Locale_ENG_US, row.eng);
        localizer->addString(row.key, core::Locale_JPN_JP, row.jpn);
        localizer->addString(row.key, core::Locale_ZHO_TW, row.zha);
        localizer->addString(row.key, core::Locale_ZHO_CN, row.zho);
    }
}

} // namespace common
} // namespace orv
