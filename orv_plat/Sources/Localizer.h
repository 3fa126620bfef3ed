// The table of localized strings: for each key (a UTF-8 byte string) one text per interface
// language, with a default language that every lookup falls back to. The host-side layer
// keeps the plug-in's one table in a subclass; the platform singleton from instance() serves
// code that runs without a plug-in object.
//
// Every operation that the table performs on itself (the lookups inside addString, removeString
// and getString) goes through the virtual operations, so a subclass that overrides one of them
// changes the others too.
#pragma once

#include "orv_plat/Sources/Locale.h"
#include "utils/Map.h"

#include <string>

namespace orv
{
namespace plat
{

class Localizer
{
public:
    // The texts of one key, by language.
    typedef orv::utils::Map<Locale, std::string> StringMap;

    // The process singleton, made with the given default language on the first call; later
    // calls ignore the argument.
    static Localizer* instance(Locale defaultLocale);

    explicit Localizer(Locale defaultLocale);
    virtual ~Localizer();

    virtual Locale defaultLocale() const;
    virtual void setDefaultLocale(Locale locale);

    // Sets the key's text for the language; the last text given for a pair wins.
    virtual void addString(const std::string& key, Locale locale, const std::string& text);
    // Removes the key's text for the language; the key keeps its (maybe empty) text map.
    virtual void removeString(const std::string& key, Locale locale);
    // The key's texts, still owned by the table; null for a key that never had a text.
    virtual StringMap* getAllStrings(const std::string& key) const;
    // The key's text in the language, else in the default language, else empty.
    virtual std::string getString(const std::string& key, Locale locale) const;

private:
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    orv::utils::Map<std::string, StringMap*>* __table;
    Locale __defaultLocale;

    static Localizer* _instance;
};

} // namespace plat
} // namespace orv
