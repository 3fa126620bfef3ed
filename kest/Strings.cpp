/*
 * Builds the registration rows from the product's string table and hands them to the localizer,
 * beside the product's web addresses and the preferences dialog's initial size.
 */
#include "kest/Strings.h"

#include "common/strings/SharedConstants.h"
#include "core/plugin/Localizer.h"

namespace orv
{
namespace kest
{

const std::string websiteURL = std::string(common::companyGeneralURL) + "/tarnwell/kestrin";
const std::string websiteTutorialsURL =
    std::string(common::companyGeneralURL) + "/tarnwell/tutorials";

const core::Size __prefsDlogSize(500.0, 200.0);

namespace
{

// Rows take the names of the constants kest/Strings.h defines, not the literals, so each entry
// points at those constants; a keyed row's key text is already in its key constant.
#define ORV_KEST_STRING_ROW(key, engName, eng, jpnName, jpn) {key, engName, jpnName},
#define ORV_KEST_KEYED_STRING_ROW(key, keyText, engName, eng, jpnName, jpn) {key, engName, jpnName},

const ProductString table[] = {ORV_KEST_STRINGS(ORV_KEST_STRING_ROW, ORV_KEST_KEYED_STRING_ROW)};

#undef ORV_KEST_STRING_ROW
#undef ORV_KEST_KEYED_STRING_ROW

} // namespace

const ProductString* productStrings()
{
    return table;
}

size_t productStringCount()
{
    return sizeof(table) / sizeof(table[0]);
}

void registerProductStrings()
{
    core::Localizer* localizer = core::Localizer::instance();
    if (localizer == nullptr)
        return;
    for (const ProductString& row : table)
    {
        localizer->addString(row.key, core::Locale_ENG_US, row.eng);
        localizer->addString(row.key, core::Locale_JPN_JP, row.jpn);
    }
}

} // namespace kest
} // namespace orv
