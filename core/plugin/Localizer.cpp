/*
 * Forwards the public localizer's calls to the host-side string table, converting each language
 * value between the public and platform enums. Both converters pass known values through by cast
 * and map everything else to English (United States). The single Localizer object lives in the
 * globals record: instance() makes it on demand and the destructor detaches it. Each string call
 * looks the table up first and does nothing, or answers empty, when it is missing.
 */
#include "core/plugin/Localizer.h"

#include "aip/plugin/Localizer.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

namespace
{

// The locale pair of the converters: each of the 39 values unchanged, anything else English
// (United States).
bool knownLocale(int32_t value)
{
    // Known means between the first and last enumerators and a multiple of 10; only such values
    // are cast from one enum to the other.
    return value >= Locale_ARA_AE && value <= Locale_ZHO_TW && value % 10 == 0;
}

orv::plat::Locale toPlatform(Locale locale)
{
    return knownLocale(locale) ? static_cast<orv::plat::Locale>(locale) : orv::plat::Locale_ENG_US;
}

Locale toPublic(orv::plat::Locale locale)
{
    return knownLocale(locale) ? static_cast<Locale>(locale) : Locale_ENG_US;
}

} // namespace

Localizer* Localizer::instance()
{
    Globals* record = globals();
    if (record == nullptr)
        return nullptr;
    // Made once per globals record; later calls return the same object until shut-down deletes it.
    if (record->localizer == nullptr)
        record->localizer = new Localizer();
    return record->localizer;
}

Localizer::Localizer() {}

Localizer::~Localizer()
{
    Globals* record = globals();
    // Only a field that names this object is cleared, so deleting some other Localizer leaves the
    // record's own in place.
    if (record != nullptr && record->localizer == this)
        record->localizer = nullptr;
}

Locale Localizer::defaultLocale() const
{
    const aip::Localizer* table = aip::Localizer::aipInstance();
    return table != nullptr ? toPublic(table->defaultLocale()) : static_cast<Locale>(0);
}

void Localizer::setDefaultLocale(Locale locale)
{
    if (aip::Localizer* table = aip::Localizer::aipInstance())
        table->setDefaultLocale(toPlatform(locale));
}

void Localizer::addString(const std::string& key, Locale locale, const std::string& text)
{
    if (aip::Localizer* table = aip::Localizer::aipInstance())
        table->addString(key, toPlatform(locale), text);
}

void Localizer::removeString(const std::string& key, Locale locale)
{
    if (aip::Localizer* table = aip::Localizer::aipInstance())
        table->removeString(key, toPlatform(locale));
}

std::map<Locale, std::string> Localizer::getAllStrings(const std::string& key) const
{
    std::map<Locale, std::string> result;
    const aip::Localizer* table = aip::Localizer::aipInstance();
    if (table == nullptr)
        return result;
    // A null map means the key has no texts, and the result stays empty.
    const orv::plat::Localizer::StringMap* texts = table->getAllStrings(key);
    if (texts == nullptr)
        return result;
    // Walked in ascending order; should two languages convert to one, the first stays.
    for (const auto& entry : *texts)
        result.insert(std::make_pair(toPublic(entry.first), entry.second));
    return result;
}

std::string Localizer::getString(const std::string& key, Locale locale) const
{
    const aip::Localizer* table = aip::Localizer::aipInstance();
    return table != nullptr ? table->getString(key, toPlatform(locale)) : std::string();
}

std::string Localizer::getLocalString(const std::string& key) const
{
    const aip::Localizer* table = aip::Localizer::aipInstance();
    return table != nullptr ? table->getLocalString(key) : std::string();
}

} // namespace core
} // namespace orv
