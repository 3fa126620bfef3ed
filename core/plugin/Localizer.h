// The plug-in's localized strings as the shell and the product see them: one text per key
// and interface language, kept in the host-side table of the plug-in. Lookups fall back to
// the default language (English, United States) and then to an empty text.
//
// One object per plug-in, in the framework globals record; every operation is neutral (does
// nothing, answers empty or 0) before the plug-in has started and after it has shut down.
#pragma once

#include "core/values/Locale.h"

#include <map>
#include <string>

namespace orv
{
namespace core
{

class Localizer
{
public:
    // The localizer of the plug-in, made on first use; null without a plug-in object or its
    // globals record.
    static Localizer* instance();

    ~Localizer();

    // 0 when the host-side table does not exist.
    Locale defaultLocale() const;
    void setDefaultLocale(Locale locale);

    // Sets the key's text for the language (a language the API does not know counts as
    // English, United States); the last text given wins.
    void addString(const std::string& key, Locale locale, const std::string& text);
    void removeString(const std::string& key, Locale locale);
    // A copy of all texts of the key, by language.
    std::map<Locale, std::string> getAllStrings(const std::string& key) const;
    // The key's text in the language, else in the default language, else empty.
    std::string getString(const std::string& key, Locale locale) const;
    // The key's text in the host application's language: the call for every text shown.
    std::string getLocalString(const std::string& key) const;

private:
    Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;
};

} // namespace core
} // namespace orv
