// The public view of the running machine: framework and system versions, the keyboard and
// mouse state, the keyboard layout and its language, the machine's identity and the general
// pasteboard. Each function wraps the platform layer's query in the framework's own types.
#pragma once

#include "core/values/ClipboardData.h"
#include "core/Core.h"
#include "core/values/Size.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

// The current keyboard input source; one value per source the framework knows.
enum KeyboardLayout : int32_t
{
    UnknownKeyboardLayout = 0,
    KeyboardInputMethodKorean2SetKorean = 100,
    KeyboardInputMethodKorean3SetKorean = 200,
    KeyboardInputMethodKorean390Sebulshik = 300,
    KeyboardInputMethodKoreanGongjinCheongRomaja = 400,
    KeyboardInputMethodKotoeriAinu = 500,
    KeyboardInputMethodKotoeriJapanese = 600,
    KeyboardInputMethodKotoeriJapaneseKatakana = 700,
    KeyboardInputMethodKotoeriJapaneseHalfWidthKana = 800,
    KeyboardInputMethodKotoeriRoman = 900,
    KeyboardInputMethodKotoeriJapaneseFullWidthRoman = 1000,
    KeyboardInputMethodSCIMITABC = 1100,
    KeyboardInputMethodSCIMWBH = 1200,
    KeyboardInputMethodSCIMWBX = 1300,
    KeyboardInputMethodTamilAnjalIM = 1400,
    KeyboardInputMethodTamilTamil99 = 1500,
    KeyboardInputMethodTCIMCangjie = 1600,
    KeyboardInputMethodTCIMJianyi = 1700,
    KeyboardInputMethodTCIMPinyin = 1800,
    KeyboardInputMethodTCIMZhuyin = 1900,
    KeyboardInputMethodTCIMZhuyinEten = 2000,
    KeyboardInputMethodVietnameseIMVietnameseTelex = 2100,
    KeyboardInputMethodVietnameseIMVietnameseSimpleTelex = 2200,
    KeyboardInputMethodVietnameseIMVietnameseVIQR = 2300,
    KeyboardInputMethodVietnameseIMVietnameseVNI = 2400,
    KeyboardLayoutAfghanDari = 2500,
    KeyboardLayoutAfghanPashto = 2600,
    KeyboardLayoutAfghanUzbek = 2700,
    KeyboardLayoutArabic = 2800,
    KeyboardLayoutArabicQWERTY = 2900,
    KeyboardLayoutArabicPC = 3000,
    KeyboardLayoutArmenianHMQWERTY = 3100,
    KeyboardLayoutArmenianWesternQWERTY = 3200,
    KeyboardLayoutAustralian = 3300,
    KeyboardLayoutAustrian = 3400,
    KeyboardLayoutAzeri = 3500,
    KeyboardLayoutBangla = 3600,
    KeyboardLayoutBanglaQWERTY = 3700,
    KeyboardLayoutBelgian = 3800,
    KeyboardLayoutBrazilian = 3900,
    KeyboardLayoutBritish = 4000,
    KeyboardLayoutBritishPC = 4100,
    KeyboardLayoutBulgarian = 4200,
    KeyboardLayoutBulgarianPhonetic = 4300,
    KeyboardLayoutByelorussian = 4400,
    KeyboardLayoutCanadian = 4500,
    KeyboardLayoutCanadianCSA = 4600,
    KeyboardLayoutCherokeeNation = 4700,
    KeyboardLayoutCherokeeQWERTY = 4800,
    KeyboardLayoutColemak = 4900,
    KeyboardLayoutCroatian = 5000,
    KeyboardLayoutCroatianPC = 5100,
    KeyboardLayoutCzech = 5200,
    KeyboardLayoutCzechQWERTY = 5300,
    KeyboardLayoutDanish = 5400,
    KeyboardLayoutDevanagari = 5500,
    KeyboardLayoutDevanagariQWERTY = 5600,
    KeyboardLayoutDutch = 5700,
    KeyboardLayoutDvorak = 5800,
    KeyboardLayoutDvorakLeft = 5900,
    KeyboardLayoutDVORAKQWERTYCMD = 6000,
    KeyboardLayoutDvorakRight = 6100,
    KeyboardLayoutEstonian = 6200,
    KeyboardLayoutFaroese = 6300,
    KeyboardLayoutFinnish = 6400,
    KeyboardLayoutFinnishExtended = 6500,
    KeyboardLayoutFinnishSamiPC = 6600,
    KeyboardLayoutFrench = 6700,
    KeyboardLayoutFrenchNumerical = 6800,
    KeyboardLayoutGeorgianQWERTY = 6900,
    KeyboardLayoutGerman = 7000,
    KeyboardLayoutGreek = 7100,
    KeyboardLayoutGreekPolytonic = 7200,
    KeyboardLayoutGujarati = 7300,
    KeyboardLayoutGujaratiQWERTY = 7400,
    KeyboardLayoutGurmukhi = 7500,
    KeyboardLayoutGurmukhiQWERTY = 7600,
    KeyboardLayoutHawaiian = 7700,
    KeyboardLayoutHebrew = 7800,
    KeyboardLayoutHebrewPC = 7900,
    KeyboardLayoutHebrewQWERTY = 8000,
    KeyboardLayoutHungarian = 8100,
    KeyboardLayoutInuttitutNunavik = 8200,
    KeyboardLayoutInuktitutNunavut = 8300,
    KeyboardLayoutInuktitutNutaaq = 8400,
    KeyboardLayoutInuktitutQWERTY = 8500,
    KeyboardLayoutIrish = 8600,
    KeyboardLayoutIrishExtended = 8700,
    KeyboardLayoutItalian = 8800,
    KeyboardLayoutItalianPro = 8900,
    KeyboardLayoutJawiQWERTY = 9000,
    KeyboardLayoutKannada = 9100,
    KeyboardLayoutKannadaQWERTY = 9200,
    KeyboardLayoutKazakh = 9300,
    KeyboardLayoutKhmer = 9400,
    KeyboardLayoutKurdishSorani = 9500,
    KeyboardLayoutLatvian = 9600,
    KeyboardLayoutLithuanian = 9700,
    KeyboardLayoutMacedonian = 9800,
    KeyboardLayoutMalayalam = 9900,
    KeyboardLayoutMalayalamQWERTY = 10000,
    KeyboardLayoutMaltese = 10100,
    KeyboardLayoutMaori = 10200,
    KeyboardLayoutMyanmarQWERTY = 10300,
    KeyboardLayoutNepali = 10400,
    KeyboardLayoutNorthernSami = 10500,
    KeyboardLayoutNorwegian = 10600,
    KeyboardLayoutNorwegianExtended = 10700,
    KeyboardLayoutNorwegianSamiPC = 10800,
    KeyboardLayoutOriya = 10900,
    KeyboardLayoutOriyaQWERTY = 11000,
    KeyboardLayoutPersian = 11100,
    KeyboardLayoutPersianISIRI2901 = 11200,
    KeyboardLayoutPersianQWERTY = 11300,
    KeyboardLayoutPolish = 11400,
    KeyboardLayoutPolishPro = 11500,
    KeyboardLayoutPortuguese = 11600,
    KeyboardLayoutRomanian = 11700,
    KeyboardLayoutRomanianStandard = 11800,
    KeyboardLayoutRussian = 11900,
    KeyboardLayoutRussianPhonetic = 12000,
    KeyboardLayoutRussianWin = 12100,
    KeyboardLayoutSamiPC = 12200,
    KeyboardLayoutSerbian = 12300,
    KeyboardLayoutSerbianLatin = 12400,
    KeyboardLayoutSinhala = 12500,
    KeyboardLayoutSinhalaQWERTY = 12600,
    KeyboardLayoutSlovak = 12700,
    KeyboardLayoutSlovakQWERTY = 12800,
    KeyboardLayoutSlovenian = 12900,
    KeyboardLayoutSpanish = 13000,
    KeyboardLayoutSpanishISO = 13100,
    KeyboardLayoutSwedish = 13200,
    KeyboardLayoutSwedishPro = 13300,
    KeyboardLayoutSwedishSamiPC = 13400,
    KeyboardLayoutSwissFrench = 13500,
    KeyboardLayoutSwissGerman = 13600,
    KeyboardLayoutTelugu = 13700,
    KeyboardLayoutTeluguQWERTY = 13800,
    KeyboardLayoutThai = 13900,
    KeyboardLayoutThaiPattaChote = 14000,
    KeyboardLayoutTibetanOtaniUS = 14100,
    KeyboardLayoutTibetanQWERTY = 14200,
    KeyboardLayoutTibetanWylie = 14300,
    KeyboardLayoutTurkish = 14400,
    KeyboardLayoutTurkishQWERTY = 14500,
    KeyboardLayoutTurkishQWERTYPC = 14600,
    KeyboardLayoutUkrainian = 14700,
    KeyboardLayoutUrdu = 14800,
    KeyboardLayoutUS = 14900,
    KeyboardLayoutUSExtended = 15000,
    KeyboardLayoutUSInternationalPC = 15100,
    KeyboardLayoutUyghur = 15200,
    KeyboardLayoutVietnamese = 15300,
    KeyboardLayoutWelsh = 15400,
};

// The language of a keyboard layout. No layout maps to 210.
enum KeyboardLanguage : int32_t
{
    NoKeyboardLanguage = 0,
    KeyboardLanguagePashto = 10,
    KeyboardLanguageArabic = 20,
    KeyboardLanguageArmenian = 30,
    KeyboardLanguageAzerbaijani = 40,
    KeyboardLanguageBengali = 50,
    KeyboardLanguageBelgian = 60,
    KeyboardLanguageBulgarian = 70,
    KeyboardLanguageBelarusian = 80,
    KeyboardLanguageCherokee = 90,
    KeyboardLanguageChineseSimplified = 100,
    KeyboardLanguageChineseTraditional = 110,
    KeyboardLanguageCroatian = 120,
    KeyboardLanguageCzech = 130,
    KeyboardLanguageDanish = 140,
    KeyboardLanguageHindi = 150,
    KeyboardLanguageDutch = 160,
    KeyboardLanguageEnglishUS = 170,
    KeyboardLanguageEnglishAustralian = 180,
    KeyboardLanguageEnglishBritish = 190,
    KeyboardLanguageEnglishCanadian = 200,
    KeyboardLanguageUnassigned210 = 210,
    KeyboardLanguageEstonian = 220,
    KeyboardLanguageFaroese = 230,
    KeyboardLanguageFinnish = 240,
    KeyboardLanguageFrench = 250,
    KeyboardLanguageFrenchCanadian = 260,
    KeyboardLanguageFrenchSwiss = 270,
    KeyboardLanguageGeorgian = 280,
    KeyboardLanguageGerman = 290,
    KeyboardLanguageGermanAustrian = 300,
    KeyboardLanguageGermanSwiss = 310,
    KeyboardLanguageGreek = 320,
    KeyboardLanguageGujarati = 330,
    KeyboardLanguagePunjabi = 340,
    KeyboardLanguageHawaiian = 350,
    KeyboardLanguageHebrew = 360,
    KeyboardLanguageHungarian = 370,
    KeyboardLanguageInuktitut = 380,
    KeyboardLanguageIrish = 390,
    KeyboardLanguageItalian = 400,
    KeyboardLanguageJapanese = 410,
    KeyboardLanguageKannada = 420,
    KeyboardLanguageKazakh = 430,
    KeyboardLanguageKhmer = 440,
    KeyboardLanguageKorean = 450,
    KeyboardLanguageKurdish = 460,
    KeyboardLanguageLatvian = 470,
    KeyboardLanguageLithuanian = 480,
    KeyboardLanguageMacedonian = 490,
    KeyboardLanguageMalayalam = 500,
    KeyboardLanguageMaltese = 510,
    KeyboardLanguageMaori = 520,
    KeyboardLanguageNepali = 530,
    KeyboardLanguageNorwegian = 540,
    KeyboardLanguageOriya = 550,
    KeyboardLanguagePersian = 560,
    KeyboardLanguageDari = 570,
    KeyboardLanguagePolish = 580,
    KeyboardLanguagePortuguese = 590,
    KeyboardLanguagePortugueseBrazilian = 600,
    KeyboardLanguageRomanian = 610,
    KeyboardLanguageRussian = 620,
    KeyboardLanguageSami = 630,
    KeyboardLanguageSerbian = 640,
    KeyboardLanguageSinhala = 650,
    KeyboardLanguageSlovak = 660,
    KeyboardLanguageSlovenian = 670,
    KeyboardLanguageSpanish = 680,
    KeyboardLanguageSwedish = 690,
    KeyboardLanguageTamil = 700,
    KeyboardLanguageTelugu = 710,
    KeyboardLanguageThai = 720,
    KeyboardLanguageTibetan = 730,
    KeyboardLanguageTurkish = 740,
    KeyboardLanguageUkrainian = 750,
    KeyboardLanguageUrdu = 760,
    KeyboardLanguageUyghur = 770,
    KeyboardLanguageVietnamese = 780,
    KeyboardLanguageWelsh = 790,
};

// The framework's version: 801, and as text "0.8.1".
int version();
std::string versionString();

// The macOS release as major × 10000 + minor × 100 (101100, 101200, 101300, 101400, 101500 or
// 110000); 0 for anything else.
int systemVersion();

// The machine's hardware identity as a UUID text; empty when it cannot be read.
std::string machineUUID();

// The main screen's size in points; 0 × 0 without a main screen.
Size screenDimensions();
// Whether the host can open a web browser.
bool browserAvailable();

MouseButton mouseButtonsPressed();
ModifierKey modifierKeysPressed();

KeyboardLayout keyboardLayout();
KeyboardLanguage keyboardLanguage();

// Saves a copy of the whole general pasteboard; false when a copy is already saved (it stays)
// or there is no pasteboard.
bool storeClipboardData();
// Puts the saved copy back and forgets it; false when nothing is saved or there is no
// pasteboard (the copy then stays).
bool restoreClipboardData();
// Fills data with the pasteboard's texts joined by "\n" (type text, possibly empty); false,
// with data untouched, when there is no pasteboard.
bool clipboardData(ClipboardData& data);
// Replaces the pasteboard's contents with the text of data; false for data without text or
// when there is no pasteboard.
bool setClipboardData(const ClipboardData& data);

} // namespace core
} // namespace orv
