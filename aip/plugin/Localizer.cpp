/*
 * Translates the host application's locale identifier into a platform interface language and fills
 * the platform string table with the captions of the built-in buttons. localeForHostLocale indexes
 * a fixed table that covers identifiers 4 to 41 and answers English (United States) outside it.
 * getLocalString asks the facade for the host's locale and looks the key up in that language
 * through the base table's getString. registerButtonTexts pairs each caption key with the same
 * slot of every language's caption array, so the order of the keys and the order of the captions
 * in the macro must stay the same.
 */
#include "aip/plugin/Localizer.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "orv_plat/Sources/ButtonTexts.h"

namespace orv
{
namespace aip
{

namespace
{

using orv::plat::Locale;

// The interface languages of host locale identifiers 4 to 41, in identifier order.
const Locale hostLocales[] = {
    orv::plat::Locale_ENG_GB, // 4
    orv::plat::Locale_DEU_DE, // 5
    orv::plat::Locale_FRA_FR, // 6
    orv::plat::Locale_ITA_IT, // 7
    orv::plat::Locale_JPN_JP, // 8
    orv::plat::Locale_ZHO_CN, // 9
    orv::plat::Locale_ZHO_TW, // 10
    orv::plat::Locale_KOR_KR, // 11
    orv::plat::Locale_ARA_AE, // 12
    orv::plat::Locale_ENG_CA, // 13
    orv::plat::Locale_FRA_CA, // 14
    orv::plat::Locale_SPA_ES, // 15
    orv::plat::Locale_SWE_SE, // 16
    orv::plat::Locale_POR_PT, // 17
    orv::plat::Locale_POR_BR, // 18
    orv::plat::Locale_POL_PL, // 19
    orv::plat::Locale_NLD_NL, // 20
    orv::plat::Locale_DAN_DK, // 21
    orv::plat::Locale_DEU_CH, // 22
    orv::plat::Locale_NOR_NO, // 23
    orv::plat::Locale_NNO_NO, // 24
    orv::plat::Locale_FIN_FI, // 25
    orv::plat::Locale_CES_CZ, // 26
    orv::plat::Locale_HUN_HU, // 27
    orv::plat::Locale_ELL_GR, // 28
    orv::plat::Locale_RUS_RU, // 29
    orv::plat::Locale_RON_RO, // 30
    orv::plat::Locale_TUR_TR, // 31
    orv::plat::Locale_THA_TH, // 32
    orv::plat::Locale_VIE_VN, // 33
    orv::plat::Locale_BUL_BG, // 34
    orv::plat::Locale_HEB_IL, // 35
    orv::plat::Locale_UKR_UA, // 36
    orv::plat::Locale_SPA_MX, // 37
    orv::plat::Locale_FAS_IR, // 38
    orv::plat::Locale_ENG_AE, // 39
    orv::plat::Locale_ENG_IL, // 40
    orv::plat::Locale_FRA_MA, // 41
};
// hostLocales must hold exactly lastHostLocale - firstHostLocale + 1 entries, 38 here; widening
// this range without adding entries would make localeForHostLocale read past the table.
const ai::LocaleID firstHostLocale = 4;
const ai::LocaleID lastHostLocale = 41;

// The captions of one language, in the order of the keys.
struct ButtonTexts
{
    // The language these captions are filed under; several languages may share one set of
    // captions, as German of Switzerland shares German's.
    Locale locale;
    // Yes, no, OK, cancel and don't show again, in the order of buttonTextKeys;
    // registerButtonTexts pairs the two arrays by position, so this size of 5 must equal the
    // number of keys.
    const char* texts[5];
};

// Pastes the code onto each caption's name in key order, so ORV_BUTTON_TEXTS(DEU) names the German
// yes, no, OK, cancel and don't-show-again captions.
#define ORV_BUTTON_TEXTS(code)                                                                     \
    {                                                                                              \
        orv::plat::yesButtonText##code, orv::plat::noButtonText##code,                             \
            orv::plat::okayButtonText##code, orv::plat::cancelButtonText##code,                    \
            orv::plat::dontShowAgainButtonText##code                                               \
    }

// Languages without their own captions (English of the Emirates and of Israel, French of
// Morocco) are left out and fall back to the default language.
const ButtonTexts buttonTexts[] = {
    {orv::plat::Locale_ARA_AE, ORV_BUTTON_TEXTS(ARA)},
    {orv::plat::Locale_BUL_BG, ORV_BUTTON_TEXTS(BUL)},
    {orv::plat::Locale_CES_CZ, ORV_BUTTON_TEXTS(CES)},
    {orv::plat::Locale_DAN_DK, ORV_BUTTON_TEXTS(DAN)},
    {orv::plat::Locale_DEU_DE, ORV_BUTTON_TEXTS(DEU)},
    {orv::plat::Locale_DEU_CH, ORV_BUTTON_TEXTS(DEU)},
    {orv::plat::Locale_ELL_GR, ORV_BUTTON_TEXTS(ELL)},
    {orv::plat::Locale_ENG_US, ORV_BUTTON_TEXTS(ENG)},
    {orv::plat::Locale_ENG_GB, ORV_BUTTON_TEXTS(ENG)},
    {orv::plat::Locale_ENG_CA, ORV_BUTTON_TEXTS(ENG)},
    {orv::plat::Locale_FAS_IR, ORV_BUTTON_TEXTS(FAS)},
    {orv::plat::Locale_FIN_FI, ORV_BUTTON_TEXTS(FIN)},
    {orv::plat::Locale_FRA_FR, ORV_BUTTON_TEXTS(FRA)},
    {orv::plat::Locale_FRA_CA, ORV_BUTTON_TEXTS(FRA)},
    {orv::plat::Locale_HEB_IL, ORV_BUTTON_TEXTS(HEB)},
    {orv::plat::Locale_HUN_HU, ORV_BUTTON_TEXTS(HUN)},
    {orv::plat::Locale_ITA_IT, ORV_BUTTON_TEXTS(ITA)},
    {orv::plat::Locale_JPN_JP, ORV_BUTTON_TEXTS(JPN)},
    {orv::plat::Locale_KOR_KR, ORV_BUTTON_TEXTS(KOR)},
    {orv::plat::Locale_NOR_NO, ORV_BUTTON_TEXTS(NOB)},
    {orv::plat::Locale_NLD_NL, ORV_BUTTON_TEXTS(NLD)},
    {orv::plat::Locale_NNO_NO, ORV_BUTTON_TEXTS(NNO)},
    {orv::plat::Locale_POL_PL, ORV_BUTTON_TEXTS(POL)},
    {orv::plat::Locale_POR_PT, ORV_BUTTON_TEXTS(POR)},
    {orv::plat::Locale_POR_BR, ORV_BUTTON_TEXTS(POR)},
    {orv::plat::Locale_RON_RO, ORV_BUTTON_TEXTS(RON)},
    {orv::plat::Locale_RUS_RU, ORV_BUTTON_TEXTS(RUS)},
    {orv::plat::Locale_SPA_ES, ORV_BUTTON_TEXTS(SPA)},
    {orv::plat::Locale_SPA_MX, ORV_BUTTON_TEXTS(SPA)},
    {orv::plat::Locale_SWE_SE, ORV_BUTTON_TEXTS(SWE)},
    {orv::plat::Locale_THA_TH, ORV_BUTTON_TEXTS(THA)},
    {orv::plat::Locale_TUR_TR, ORV_BUTTON_TEXTS(TUR)},
    {orv::plat::Locale_UKR_UA, ORV_BUTTON_TEXTS(UKR)},
    {orv::plat::Locale_VIE_VN, ORV_BUTTON_TEXTS(VIE)},
    {orv::plat::Locale_ZHO_TW, ORV_BUTTON_TEXTS(ZHA)},
    {orv::plat::Locale_ZHO_CN, ORV_BUTTON_TEXTS(ZHO)},
};

#undef ORV_BUTTON_TEXTS

// The position of each key here fixes the meaning of the same slot in ButtonTexts::texts.
const char* const buttonTextKeys[] = {orv::plat::yesButtonTextKey, orv::plat::noButtonTextKey,
                                      orv::plat::okayButtonTextKey, orv::plat::cancelButtonTextKey,
                                      orv::plat::dontShowAgainButtonTextKey};

} // namespace

// Hands English (United States) to the platform table as its default language, the same language
// localeForHostLocale answers for an unknown identifier.
Localizer::Localizer() : orv::plat::Localizer(orv::plat::Locale_ENG_US) {}

Localizer::~Localizer() {}

Localizer* Localizer::aipInstance()
{
    // liveGlobals gives null when there is no globals record, and then there is no table to
    // return.
    Globals* globals = liveGlobals();
    return globals != nullptr ? globals->localizer : nullptr;
}

orv::plat::Locale Localizer::localeForHostLocale(ai::LocaleID hostLocale)
{
    // Any identifier outside 4 to 41, such as 0 or 42, gets the default language.
    if (hostLocale < firstHostLocale || hostLocale > lastHostLocale)
        return orv::plat::Locale_ENG_US;
    // Example: identifier 8 gives index 4, Japanese; identifier 41 gives index 37, the last entry,
    // French of Morocco.
    return hostLocales[hostLocale - firstHostLocale];
}

std::string Localizer::getLocalString(const std::string& key) const
{
    // Stays 0 when no facade exists, and 0 lies below the table's range, so the lookup then uses
    // English (United States).
    ai::LocaleID hostLocale = 0;
    if (Illustrator* facade = Illustrator::instance())
        hostLocale = facade->locale();
    return getString(key, localeForHostLocale(hostLocale));
}

void Localizer::registerButtonTexts()
{
    // Each key is added in each of the 36 languages of buttonTexts, 180 entries in all; locales
    // missing from buttonTexts get no entries.
    for (size_t key = 0; key < sizeof(buttonTextKeys) / sizeof(buttonTextKeys[0]); ++key)
        for (const ButtonTexts& language : buttonTexts)
            addString(buttonTextKeys[key], language.locale, language.texts[key]);
}

} // namespace aip
} // namespace orv
