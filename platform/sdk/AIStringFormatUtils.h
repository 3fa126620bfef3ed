// "AI String Format Utils Suite": the application's locale, on which ai::Locale is built.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIStringFormatUtilsSuite = "AI String Format Utils Suite";
constexpr int32_t kAIStringFormatUtilsSuiteVersion = 1003;

namespace ai
{
typedef int32_t LocaleID;
}

typedef struct AIStringFormatUtilsSuite
{
    // The locale of the application's interface.
    AIErr (*GetApplicationLocaleID)(ai::LocaleID* locale);
    // The code of a locale ("en_US", "ja_JP" …); kNotFoundErr for a locale the application
    // does not know. The text belongs to the host.
    AIErr (*GetLocaleCode)(ai::LocaleID locale, const char** code);
} AIStringFormatUtilsSuite;
