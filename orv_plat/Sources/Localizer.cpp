/*
 * Holds the localized texts as a map from key to a per-language map, which the table owns and
 * frees in its destructor. Every lookup inside addString, removeString and getString calls the
 * virtual operations, so their order matters to a subclass. The static instance is made lazily,
 * and only it clears the static pointer when destroyed.
 */
#include "orv_plat/Sources/Localizer.h"

namespace orv
{
namespace plat
{

Localizer* Localizer::_instance = nullptr;

// Only the first call makes the table; its argument fixes the default language, and later calls
// return the same object.
Localizer* Localizer::instance(Locale defaultLocale)
{
    if (_instance == nullptr)
        _instance = new Localizer(defaultLocale);
    return _instance;
}

Localizer::Localizer(Locale defaultLocale)
    : __table(new orv::utils::Map<std::string, StringMap*>()), __defaultLocale(defaultLocale)
{
}

Localizer::~Localizer()
{
    // Each language map is freed here, so any pointer from getAllStrings dangles after the table
    // goes.
    for (auto& entry : *__table)
    {
        entry.second->clear();
        delete entry.second;
        entry.second = nullptr;
    }
    __table->clear();
    delete __table;
    // Only the singleton forgets itself: a table of its own (the host-side one) going away
    // must not orphan the process singleton.
    if (_instance == this)
        _instance = nullptr;
}

Locale Localizer::defaultLocale() const
{
    return __defaultLocale;
}

void Localizer::setDefaultLocale(Locale locale)
{
    __defaultLocale = locale;
}

void Localizer::addString(const std::string& key, Locale locale, const std::string& text)
{
    // A key seen for the first time gets an empty map, which stays even if its texts are later
    // removed.
    StringMap* texts = this->getAllStrings(key);
    if (texts == nullptr)
    {
        texts = new StringMap();
        __table->insert(key, texts);
    }
    std::string scratch;
    // The override hook runs only when a text is already there; the erase that follows makes the
    // replacement certain either way.
    if (texts->find(locale, scratch))
        this->removeString(key, locale);
    // Whatever an overriding removeString did, the new text replaces the old one.
    texts->erase(locale);
    texts->insert(locale, text);
}

void Localizer::removeString(const std::string& key, Locale locale)
{
    if (StringMap* texts = this->getAllStrings(key))
        texts->erase(locale);
}

Localizer::StringMap* Localizer::getAllStrings(const std::string& key) const
{
    StringMap* texts = nullptr;
    if (!__table->find(key, texts))
        return nullptr;
    return texts;
}

// Example: a key with only an English text, asked for French with English as the default, returns
// the English text; with a different default it returns empty.
std::string Localizer::getString(const std::string& key, Locale locale) const
{
    const StringMap* texts = this->getAllStrings(key);
    if (texts == nullptr)
        return std::string();
    std::string text;
    if (texts->find(locale, text))
        return text;
    if (texts->find(this->defaultLocale(), text))
        return text;
    return std::string();
}

} // namespace plat
} // namespace orv
