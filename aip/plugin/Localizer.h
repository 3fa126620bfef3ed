// The plug-in's table of localized strings on the host side: the platform table with English
// (United States) as its default language, plus the lookup in the language the host
// application runs in. The host-side plug-in base makes it, fills in the captions of the
// built-in buttons (registerButtonTexts) and deletes it at shut-down; the public localizer
// keeps every other text of the plug-in in it.
#pragma once

#include "orv_plat/Sources/Localizer.h"
#include "platform/sdk/AIStringFormatUtils.h"

#include <string>

namespace orv
{
namespace aip
{

class Localizer : public orv::plat::Localizer
{
public:
    Localizer();
    ~Localizer() override;

    // The table of the plug-in, or null without a host-side base or its globals record.
    static Localizer* aipInstance();

    // The interface language that stands for a host locale identifier; English (United
    // States) for an identifier the framework does not know.
    static orv::plat::Locale localeForHostLocale(ai::LocaleID hostLocale);

    // The key's text in the host application's language, else in the default language, else
    // empty.
    virtual std::string getLocalString(const std::string& key) const;

    // Adds the captions of the built-in buttons (yes, no, OK, cancel, don't show again) for
    // every language that has its own; the rest fall back to the default language.
    void registerButtonTexts();

private:
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;
};

} // namespace aip
} // namespace orv
