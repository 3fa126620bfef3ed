// "AI String Format Utils Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Answers locale calls from host->application(): the application's locale ID, and the code that
// Application::localeCode gives for a locale ID.
const char* const kSuite = kAIStringFormatUtilsSuite;

AIErr GetApplicationLocaleID(ai::LocaleID* locale)
{
    SPErr err;
    Host* host = enter(kSuite, "GetApplicationLocaleID", err);
    if (host == nullptr)
        return err;
    if (locale == nullptr)
        return kBadParameterErr;
    *locale = host->application().localeID;
    return kNoErr;
}

AIErr GetLocaleCode(ai::LocaleID locale, const char** code)
{
    SPErr err;
    Host* host = enter(kSuite, "GetLocaleCode", err);
    if (host == nullptr)
        return err;
    if (code == nullptr)
        return kBadParameterErr;
    // An ID with no code gives kNotFoundErr and leaves *code untouched.
    const char* found = Application::localeCode(locale);
    if (found == nullptr)
        return kNotFoundErr;
    *code = found;
    return kNoErr;
}

} // namespace

const AIStringFormatUtilsSuite gStringFormatUtilsSuite = {GetApplicationLocaleID, GetLocaleCode};

} // namespace host
} // namespace orv
