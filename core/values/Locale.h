// The interface languages of the public API, as language and region; English (United States)
// is the default everywhere. Each has a code, "ENG_US" and so on, that the host application
// facade reports as the host's language.
#pragma once

#include <cstdint>

namespace orv
{
namespace core
{

enum Locale : int32_t
{
    Locale_ARA_AE = 100,
    Locale_BUL_BG = 110,
    Locale_CES_CZ = 120,
    Locale_DAN_DK = 130,
    Locale_DEU_CH = 140,
    Locale_DEU_DE = 150,
    Locale_ELL_GR = 160,
    Locale_ENG_AE = 170,
    Locale_ENG_CA = 180,
    Locale_ENG_GB = 190,
    Locale_ENG_IL = 200,
    Locale_ENG_US = 210,
    Locale_FAS_IR = 220,
    Locale_FIN_FI = 230,
    Locale_FRA_CA = 240,
    Locale_FRA_FR = 250,
    Locale_FRA_MA = 260,
    Locale_HEB_IL = 270,
    Locale_HUN_HU = 280,
    Locale_ITA_IT = 290,
    Locale_JPN_JP = 300,
    Locale_KOR_KR = 310,
    Locale_NLD_NL = 320,
    Locale_NNO_NO = 330,
    Locale_NOR_NO = 340,
    Locale_POL_PL = 350,
    Locale_POR_BR = 360,
    Locale_POR_PT = 370,
    Locale_RON_RO = 380,
    Locale_RUS_RU = 390,
    Locale_SPA_ES = 400,
    Locale_SPA_MX = 410,
    Locale_SWE_SE = 420,
    Locale_THA_TH = 430,
    Locale_TUR_TR = 440,
    Locale_UKR_UA = 450,
    Locale_VIE_VN = 460,
    Locale_ZHO_CN = 470,
    Locale_ZHO_TW = 480
};

} // namespace core
} // namespace orv
