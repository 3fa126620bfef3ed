// ai::Locale: the SDK's locale queries, over "AI String Format Utils Suite" (reached through
// sSPBasic for each call). Without a host the locale is 0 and its code empty.
#pragma once

#include "platform/sdk/AIStringFormatUtils.h"

#include <string>

namespace ai
{

class Locale
{
public:
    static LocaleID getApplicationLocaleID();
    static std::string getLocale(LocaleID locale);
};

} // namespace ai
