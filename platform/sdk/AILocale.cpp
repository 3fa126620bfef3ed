/*
 * Implements ai::Locale, acquiring the string format utilities suite anew in each call; a missing
 * suite or a host error yields 0 or an empty string.
 */
#include "platform/sdk/AILocale.h"

#include "platform/sdk/ScopedSuite.h"

namespace ai
{

namespace
{

struct FormatSuite : ScopedSuite<AIStringFormatUtilsSuite>
{
    FormatSuite() : ScopedSuite(kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion) {}
};

} // namespace

LocaleID Locale::getApplicationLocaleID()
{
    FormatSuite suite;
    LocaleID locale = 0;
    if (!suite || suite->GetApplicationLocaleID(&locale) != kNoErr)
        return 0;
    return locale;
}

std::string Locale::getLocale(LocaleID locale)
{
    FormatSuite suite;
    const char* code = nullptr;
    // A null code is checked first, because building a std::string from a null pointer is
    // undefined.
    if (!suite || suite->GetLocaleCode(locale, &code) != kNoErr || code == nullptr)
        return std::string();
    return code;
}

} // namespace ai
