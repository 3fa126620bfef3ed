// Entries whose names differ byte for byte but are one name on a disk of macOS: on APFS, which
// compares names with today's Unicode case folding, in their canonical decomposition, or on
// HFS+, which compares them through its own case table and decomposition, those of Unicode 2.1,
// without a few invisible code points that APFS keeps. On such a disk the second would be
// written over the first's file, or fail half-way with "File exists". Archives made on a Linux
// disk, which keeps them apart, hold such pairs without complaint; the update check must refuse
// them.
#pragma once

#include "support/ZipWriter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orv
{
namespace common
{
namespace test
{

struct OneNameOnAMac
{
    const char* what;
    // Below the folder of Kestrin.aip, beside its program ("/" at the end for a folder):
    // together with the program, two of them are one name.
    std::vector<std::string> names;
};

inline const std::vector<OneNameOnAMac>& namesOneOnAMac()
{
    static const std::vector<OneNameOnAMac> pairs = {
        {"\"\xc3\x89t\xc3\xa9\" beside \"\xc3\xa9t\xc3\xa9\" (case beyond ASCII)",
         {"Contents/Resources/\xc3\x89t\xc3\xa9", "Contents/Resources/\xc3\xa9t\xc3\xa9"}},
        {"\"caf\xc3\xa9\" composed (NFC) beside decomposed (NFD)",
         {"Contents/Resources/caf\xc3\xa9", "Contents/Resources/cafe\xcc\x81"}},
        {"KELVIN SIGN for the program's \"K\"",
         {"Contents/MacOS/\xe2\x84\xaa"
          "estrin"}},
        {"LONG S for the last \"s\" of the Resources folder",
         {"Contents/Resources/", "Contents/Resource\xc5\xbf"}},
        {"a file \"\xc3\x89\" beside a folder \"\xc3\xa9/\"",
         {"Contents/Resources/\xc3\x89", "Contents/Resources/\xc3\xa9/"}},
        // One row for each range of the code points that HFS+ leaves out, its ends in it: one on
        // HFS+ alone, since APFS keeps them.
        {"\"Readme\" beside one with a ZERO WIDTH NON-JOINER",
         {"Contents/Resources/Readme", "Contents/Resources/Read\u200Cme"}},
        {"\"Readme\" beside one with a ZERO WIDTH JOINER and a RIGHT-TO-LEFT MARK",
         {"Contents/Resources/Readme", "Contents/Resources/Re\u200Dad\u200Fme"}},
        {"\"Readme\" beside one with a LEFT-TO-RIGHT EMBEDDING and a RIGHT-TO-LEFT OVERRIDE",
         {"Contents/Resources/Readme", "Contents/Resources/Re\u202Aad\u202Eme"}},
        {"\"Readme\" beside one with INHIBIT SYMMETRIC SWAPPING and NOMINAL DIGIT SHAPES",
         {"Contents/Resources/Readme", "Contents/Resources/Re\u206Aad\u206Fme"}},
        {"\"Readme\" beside one that begins with a BYTE ORDER MARK",
         {"Contents/Resources/Readme", "Contents/Resources/\uFEFFReadme"}},
        // HFS+ folds Georgian capitals to the letters of today's Georgian, where today's
        // folding sends them to an older alphabet's (U+2D00 to U+2D25). The name whose keys
        // differ comes second, after one whose keys are the same.
        {"\"\u10D0\u10D1\" beside \"\u10A0\u10D1\" (Georgian, one on HFS+ alone)",
         {"Contents/Resources/\u10D0\u10D1", "Contents/Resources/\u10A0\u10D1"}},
        {"a file \"\u10A0\" beside a folder \"\u10D0/\" (one on HFS+ alone)",
         {"Contents/Resources/\u10A0", "Contents/Resources/\u10D0/"}},
        // A Mac keeps what its table holds as three units at most in full: four units here.
        {"\"\u1F82\u10A0\" beside alpha with three marks and \"\u10D0\" (one on HFS+ alone)",
         {"Contents/Resources/\u1F82\u10A0", "Contents/Resources/\u03B1\u0313\u0300\u0345\u10D0"}},
        // U+1FF4 is omicron and two marks in the volume's table, omega in Unicode's.
        {"U+1FF4 and \"\u10A0\" beside omega with its marks and \"\u10D0\" (one on HFS+ alone)",
         {"Contents/Resources/\u1FF4\u10A0", "Contents/Resources/\u03C9\u0301\u0345\u10D0"}},
        // Folding turns U+0345 from a mark into a letter, which stops marks being reordered
        // across it: the marks must be in their canonical order before.
        {"alpha with YPOGEGRAMMENI and an acute accent, the marks in either order",
         {"Contents/Resources/\xce\xb1\xcd\x85\xcc\x81",
          "Contents/Resources/\xce\xb1\xcc\x81\xcd\x85"}},
        // APFS keeps the code points that HFS+ leaves out, and each is a starter: behind one,
        // U+0345 stays before a mark of a lower class, and folds to iota.
        {"YPOGEGRAMMENI, a ZERO WIDTH NON-JOINER and an acute accent beside iota with the same "
         "two (one on APFS alone)",
         {"Contents/Resources/\u0345\u200C\u0301", "Contents/Resources/\u03B9\u200C\u0301"}},
    };
    return pairs;
}

// Every name that HFS+ takes for one with another, where today's Unicode keeps some of them
// apart, in classes: every two names of a class are one on HFS+. A class holds every string of
// code points (beyond those left out) whose HFS+ key is that of one code point, in any order of
// its combining marks; the classes that today's key does not split are left out. Written from
// the volume format's tables by scripts/make-hfsplus-tables, which says how.
inline const std::vector<std::vector<std::string>>& namesOneOnHfsPlus()
{
    // made by scripts/make-hfsplus-tables
    // 68 classes of 210 names; 199 pairs of them that today's key keeps apart.
    // clang-format off
    static const std::vector<std::vector<std::string>> classes = {
        // LATIN CAPITAL LETTER AE
        {"\u00C6", "\u00E6", "\u04D4", "\u04D5"},
        // LATIN CAPITAL LETTER SCHWA
        {"\u018F", "\u0259", "\u04D8", "\u04D9"},
        // LATIN CAPITAL LETTER O WITH MIDDLE TILDE
        {"\u019F", "\u0275", "\u04E8", "\u04E9"},
        // LATIN CAPITAL LETTER EZH
        {"\u01B7", "\u0292", "\u04E0", "\u04E1"},
        // LATIN CAPITAL LETTER AE WITH MACRON
        {"\u01E2", "\u01E3", "\u00C6\u0304", "\u00E6\u0304", "\u04D4\u0304", "\u04D5\u0304"},
        // LATIN CAPITAL LETTER EZH WITH CARON
        {"\u01EE", "\u01EF", "\u01B7\u030C", "\u0292\u030C", "\u04E0\u030C", "\u04E1\u030C"},
        // LATIN CAPITAL LETTER AE WITH ACUTE
        {"\u01FC", "\u01FD", "\u00C6\u0301", "\u00C6\u0341", "\u00E6\u0301", "\u00E6\u0341",
         "\u04D4\u0301", "\u04D4\u0341", "\u04D5\u0301", "\u04D5\u0341"},
        // COMBINING CANDRABINDU
        {"\u0310", "\u0306\u0307"},
        // COMBINING GREEK DIALYTIKA TONOS
        {"\u0344", "\u0308\u030D"},
        // GREEK DIALYTIKA TONOS
        {"\u0385", "\u00A8\u030D"},
        // GREEK CAPITAL LETTER ALPHA WITH TONOS
        {"\u0386", "\u03AC", "\u0391\u030D", "\u03B1\u030D"},
        // GREEK CAPITAL LETTER EPSILON WITH TONOS
        {"\u0388", "\u03AD", "\u0395\u030D", "\u03B5\u030D"},
        // GREEK CAPITAL LETTER ETA WITH TONOS
        {"\u0389", "\u03AE", "\u0397\u030D", "\u03B7\u030D"},
        // GREEK CAPITAL LETTER IOTA WITH TONOS
        {"\u038A", "\u03AF", "\u0399\u030D", "\u03B9\u030D", "\u1FBE\u030D"},
        // GREEK CAPITAL LETTER OMICRON WITH TONOS
        {"\u038C", "\u03CC", "\u039F\u030D", "\u03BF\u030D"},
        // GREEK CAPITAL LETTER UPSILON WITH TONOS
        {"\u038E", "\u03CD", "\u03A5\u030D", "\u03C5\u030D"},
        // GREEK CAPITAL LETTER OMEGA WITH TONOS
        {"\u038F", "\u03CE", "\u03A9\u030D", "\u03C9\u030D"},
        // GREEK SMALL LETTER IOTA WITH DIALYTIKA AND TONOS
        {"\u0390", "\u0399\u0344", "\u03AA\u030D", "\u03B9\u0344", "\u03CA\u030D", "\u1FBE\u0344",
         "\u0399\u0308\u030D", "\u03B9\u0308\u030D", "\u1FBE\u0308\u030D"},
        // GREEK SMALL LETTER UPSILON WITH DIALYTIKA AND TONOS
        {"\u03B0", "\u03A5\u0344", "\u03AB\u030D", "\u03C5\u0344", "\u03CB\u030D",
         "\u03A5\u0308\u030D", "\u03C5\u0308\u030D"},
        // GREEK UPSILON WITH ACUTE AND HOOK SYMBOL
        {"\u03D3", "\u03D2\u030D"},
        // CYRILLIC CAPITAL LETTER SCHWA WITH DIAERESIS
        {"\u04DA", "\u04DB", "\u018F\u0308", "\u0259\u0308", "\u04D8\u0308", "\u04D9\u0308"},
        // CYRILLIC CAPITAL LETTER BARRED O WITH DIAERESIS
        {"\u04EA", "\u04EB", "\u019F\u0308", "\u0275\u0308", "\u04E8\u0308", "\u04E9\u0308"},
        // BENGALI LETTER RA
        {"\u09B0", "\u09AC\u09BC"},
        // GURMUKHI LETTER RRA
        {"\u0A5C", "\u0A21\u0A3C"},
        // ORIYA LETTER YYA
        {"\u0B5F", "\u0B2F\u0B3C"},
        // THAI CHARACTER SARA AM
        {"\u0E33", "\u0E4D\u0E32"},
        // LAO VOWEL SIGN AM
        {"\u0EB3", "\u0ECD\u0EB2"},
        // TIBETAN VOWEL SIGN VOCALIC RR
        {"\u0F77", "\u0F76\u0F71", "\u0FB2\u0F81", "\u0FB2\u0F71\u0F80", "\u0FB2\u0F80\u0F71"},
        // TIBETAN VOWEL SIGN VOCALIC LL
        {"\u0F79", "\u0F78\u0F71", "\u0FB3\u0F81", "\u0FB3\u0F71\u0F80", "\u0FB3\u0F80\u0F71"},
        // GEORGIAN CAPITAL LETTER AN
        {"\u10A0", "\u10D0"},
        // GEORGIAN CAPITAL LETTER BAN
        {"\u10A1", "\u10D1"},
        // GEORGIAN CAPITAL LETTER GAN
        {"\u10A2", "\u10D2"},
        // GEORGIAN CAPITAL LETTER DON
        {"\u10A3", "\u10D3"},
        // GEORGIAN CAPITAL LETTER EN
        {"\u10A4", "\u10D4"},
        // GEORGIAN CAPITAL LETTER VIN
        {"\u10A5", "\u10D5"},
        // GEORGIAN CAPITAL LETTER ZEN
        {"\u10A6", "\u10D6"},
        // GEORGIAN CAPITAL LETTER TAN
        {"\u10A7", "\u10D7"},
        // GEORGIAN CAPITAL LETTER IN
        {"\u10A8", "\u10D8"},
        // GEORGIAN CAPITAL LETTER KAN
        {"\u10A9", "\u10D9"},
        // GEORGIAN CAPITAL LETTER LAS
        {"\u10AA", "\u10DA"},
        // GEORGIAN CAPITAL LETTER MAN
        {"\u10AB", "\u10DB"},
        // GEORGIAN CAPITAL LETTER NAR
        {"\u10AC", "\u10DC"},
        // GEORGIAN CAPITAL LETTER ON
        {"\u10AD", "\u10DD"},
        // GEORGIAN CAPITAL LETTER PAR
        {"\u10AE", "\u10DE"},
        // GEORGIAN CAPITAL LETTER ZHAR
        {"\u10AF", "\u10DF"},
        // GEORGIAN CAPITAL LETTER RAE
        {"\u10B0", "\u10E0"},
        // GEORGIAN CAPITAL LETTER SAN
        {"\u10B1", "\u10E1"},
        // GEORGIAN CAPITAL LETTER TAR
        {"\u10B2", "\u10E2"},
        // GEORGIAN CAPITAL LETTER UN
        {"\u10B3", "\u10E3"},
        // GEORGIAN CAPITAL LETTER PHAR
        {"\u10B4", "\u10E4"},
        // GEORGIAN CAPITAL LETTER KHAR
        {"\u10B5", "\u10E5"},
        // GEORGIAN CAPITAL LETTER GHAN
        {"\u10B6", "\u10E6"},
        // GEORGIAN CAPITAL LETTER QAR
        {"\u10B7", "\u10E7"},
        // GEORGIAN CAPITAL LETTER SHIN
        {"\u10B8", "\u10E8"},
        // GEORGIAN CAPITAL LETTER CHIN
        {"\u10B9", "\u10E9"},
        // GEORGIAN CAPITAL LETTER CAN
        {"\u10BA", "\u10EA"},
        // GEORGIAN CAPITAL LETTER JIL
        {"\u10BB", "\u10EB"},
        // GEORGIAN CAPITAL LETTER CIL
        {"\u10BC", "\u10EC"},
        // GEORGIAN CAPITAL LETTER CHAR
        {"\u10BD", "\u10ED"},
        // GEORGIAN CAPITAL LETTER XAN
        {"\u10BE", "\u10EE"},
        // GEORGIAN CAPITAL LETTER JHAN
        {"\u10BF", "\u10EF"},
        // GEORGIAN CAPITAL LETTER HAE
        {"\u10C0", "\u10F0"},
        // GEORGIAN CAPITAL LETTER HE
        {"\u10C1", "\u10F1"},
        // GEORGIAN CAPITAL LETTER HIE
        {"\u10C2", "\u10F2"},
        // GEORGIAN CAPITAL LETTER WE
        {"\u10C3", "\u10F3"},
        // GEORGIAN CAPITAL LETTER HAR
        {"\u10C4", "\u10F4"},
        // GEORGIAN CAPITAL LETTER HOE
        {"\u10C5", "\u10F5"},
        // GREEK SMALL LETTER OMEGA WITH OXIA AND YPOGEGRAMMENI
        {"\u1FF4", "\u1F79\u0345", "\u1FF9\u0345", "\u039F\u0301\u0345", "\u039F\u0341\u0345",
         "\u039F\u0345\u0301", "\u039F\u0345\u0341", "\u03BF\u0301\u0345", "\u03BF\u0341\u0345",
         "\u03BF\u0345\u0301", "\u03BF\u0345\u0341"},
    };
    // clang-format on
    // end of what scripts/make-hfsplus-tables makes
    return classes;
}

// Pairs of names that are one on HFS+ alone, where it keeps a code point as Unicode decomposes it
// in full: the code point beside a Georgian capital, then its decomposition beside the letter
// HFS+ folds the capital to, which today's key keeps apart. One pair for each code point that the
// volume's table lacks or holds short (U+1F82 and its kin, which a Mac keeps as four units;
// U+0218, U+0400, U+0622 and the others that Unicode 2.1 did not decompose; those beyond the
// Basic Multilingual Plane), and one for each form of U+1FF4, omicron as the table has it and
// omega as Unicode has it. Written by scripts/make-hfsplus-tables.
inline const std::vector<std::vector<std::string>>& namesOneOnHfsPlusInFull()
{
    // made by scripts/make-hfsplus-tables
    // 117 code points decomposed in full, 1 of other forms.
    // clang-format off
    static const std::vector<std::vector<std::string>> pairs = {
        {"\u01F8\u10A0", "N\u0300\u10D0"},
        {"\u01F9\u10A0", "n\u0300\u10D0"},
        {"\u0218\u10A0", "S\u0326\u10D0"},
        {"\u0219\u10A0", "s\u0326\u10D0"},
        {"\u021A\u10A0", "T\u0326\u10D0"},
        {"\u021B\u10A0", "t\u0326\u10D0"},
        {"\u021E\u10A0", "H\u030C\u10D0"},
        {"\u021F\u10A0", "h\u030C\u10D0"},
        {"\u0226\u10A0", "A\u0307\u10D0"},
        {"\u0227\u10A0", "a\u0307\u10D0"},
        {"\u0228\u10A0", "E\u0327\u10D0"},
        {"\u0229\u10A0", "e\u0327\u10D0"},
        {"\u022A\u10A0", "O\u0308\u0304\u10D0"},
        {"\u022B\u10A0", "o\u0308\u0304\u10D0"},
        {"\u022C\u10A0", "O\u0303\u0304\u10D0"},
        {"\u022D\u10A0", "o\u0303\u0304\u10D0"},
        {"\u022E\u10A0", "O\u0307\u10D0"},
        {"\u022F\u10A0", "o\u0307\u10D0"},
        {"\u0230\u10A0", "O\u0307\u0304\u10D0"},
        {"\u0231\u10A0", "o\u0307\u0304\u10D0"},
        {"\u0232\u10A0", "Y\u0304\u10D0"},
        {"\u0233\u10A0", "y\u0304\u10D0"},
        {"\u0400\u10A0", "\u0415\u0300\u10D0"},
        {"\u040D\u10A0", "\u0418\u0300\u10D0"},
        {"\u0450\u10A0", "\u0435\u0300\u10D0"},
        {"\u045D\u10A0", "\u0438\u0300\u10D0"},
        {"\u04EC\u10A0", "\u042D\u0308\u10D0"},
        {"\u04ED\u10A0", "\u044D\u0308\u10D0"},
        {"\u0622\u10A0", "\u0627\u0653\u10D0"},
        {"\u0623\u10A0", "\u0627\u0654\u10D0"},
        {"\u0624\u10A0", "\u0648\u0654\u10D0"},
        {"\u0625\u10A0", "\u0627\u0655\u10D0"},
        {"\u0626\u10A0", "\u064A\u0654\u10D0"},
        {"\u06C0\u10A0", "\u06D5\u0654\u10D0"},
        {"\u06C2\u10A0", "\u06C1\u0654\u10D0"},
        {"\u06D3\u10A0", "\u06D2\u0654\u10D0"},
        {"\u0A33\u10A0", "\u0A32\u0A3C\u10D0"},
        {"\u0A36\u10A0", "\u0A38\u0A3C\u10D0"},
        {"\u0DDA\u10A0", "\u0DD9\u0DCA\u10D0"},
        {"\u0DDC\u10A0", "\u0DD9\u0DCF\u10D0"},
        {"\u0DDD\u10A0", "\u0DD9\u0DCF\u0DCA\u10D0"},
        {"\u0DDE\u10A0", "\u0DD9\u0DDF\u10D0"},
        {"\u1026\u10A0", "\u1025\u102E\u10D0"},
        {"\u1B06\u10A0", "\u1B05\u1B35\u10D0"},
        {"\u1B08\u10A0", "\u1B07\u1B35\u10D0"},
        {"\u1B0A\u10A0", "\u1B09\u1B35\u10D0"},
        {"\u1B0C\u10A0", "\u1B0B\u1B35\u10D0"},
        {"\u1B0E\u10A0", "\u1B0D\u1B35\u10D0"},
        {"\u1B12\u10A0", "\u1B11\u1B35\u10D0"},
        {"\u1B3B\u10A0", "\u1B3A\u1B35\u10D0"},
        {"\u1B3D\u10A0", "\u1B3C\u1B35\u10D0"},
        {"\u1B40\u10A0", "\u1B3E\u1B35\u10D0"},
        {"\u1B41\u10A0", "\u1B3F\u1B35\u10D0"},
        {"\u1B43\u10A0", "\u1B42\u1B35\u10D0"},
        {"\u1F82\u10A0", "\u03B1\u0313\u0300\u0345\u10D0"},
        {"\u1F83\u10A0", "\u03B1\u0314\u0300\u0345\u10D0"},
        {"\u1F84\u10A0", "\u03B1\u0313\u0301\u0345\u10D0"},
        {"\u1F85\u10A0", "\u03B1\u0314\u0301\u0345\u10D0"},
        {"\u1F86\u10A0", "\u03B1\u0313\u0342\u0345\u10D0"},
        {"\u1F87\u10A0", "\u03B1\u0314\u0342\u0345\u10D0"},
        {"\u1F8A\u10A0", "\u0391\u0313\u0300\u0345\u10D0"},
        {"\u1F8B\u10A0", "\u0391\u0314\u0300\u0345\u10D0"},
        {"\u1F8C\u10A0", "\u0391\u0313\u0301\u0345\u10D0"},
        {"\u1F8D\u10A0", "\u0391\u0314\u0301\u0345\u10D0"},
        {"\u1F8E\u10A0", "\u0391\u0313\u0342\u0345\u10D0"},
        {"\u1F8F\u10A0", "\u0391\u0314\u0342\u0345\u10D0"},
        {"\u1F92\u10A0", "\u03B7\u0313\u0300\u0345\u10D0"},
        {"\u1F93\u10A0", "\u03B7\u0314\u0300\u0345\u10D0"},
        {"\u1F94\u10A0", "\u03B7\u0313\u0301\u0345\u10D0"},
        {"\u1F95\u10A0", "\u03B7\u0314\u0301\u0345\u10D0"},
        {"\u1F96\u10A0", "\u03B7\u0313\u0342\u0345\u10D0"},
        {"\u1F97\u10A0", "\u03B7\u0314\u0342\u0345\u10D0"},
        {"\u1F9A\u10A0", "\u0397\u0313\u0300\u0345\u10D0"},
        {"\u1F9B\u10A0", "\u0397\u0314\u0300\u0345\u10D0"},
        {"\u1F9C\u10A0", "\u0397\u0313\u0301\u0345\u10D0"},
        {"\u1F9D\u10A0", "\u0397\u0314\u0301\u0345\u10D0"},
        {"\u1F9E\u10A0", "\u0397\u0313\u0342\u0345\u10D0"},
        {"\u1F9F\u10A0", "\u0397\u0314\u0342\u0345\u10D0"},
        {"\u1FA2\u10A0", "\u03C9\u0313\u0300\u0345\u10D0"},
        {"\u1FA3\u10A0", "\u03C9\u0314\u0300\u0345\u10D0"},
        {"\u1FA4\u10A0", "\u03C9\u0313\u0301\u0345\u10D0"},
        {"\u1FA5\u10A0", "\u03C9\u0314\u0301\u0345\u10D0"},
        {"\u1FA6\u10A0", "\u03C9\u0313\u0342\u0345\u10D0"},
        {"\u1FA7\u10A0", "\u03C9\u0314\u0342\u0345\u10D0"},
        {"\u1FAA\u10A0", "\u03A9\u0313\u0300\u0345\u10D0"},
        {"\u1FAB\u10A0", "\u03A9\u0314\u0300\u0345\u10D0"},
        {"\u1FAC\u10A0", "\u03A9\u0313\u0301\u0345\u10D0"},
        {"\u1FAD\u10A0", "\u03A9\u0314\u0301\u0345\u10D0"},
        {"\u1FAE\u10A0", "\u03A9\u0313\u0342\u0345\u10D0"},
        {"\u1FAF\u10A0", "\u03A9\u0314\u0342\u0345\u10D0"},
        {"\uFB1D\u10A0", "\u05D9\u05B4\u10D0"},
        {"\U0001109A\u10A0", "\U00011099\U000110BA\u10D0"},
        {"\U0001109C\u10A0", "\U0001109B\U000110BA\u10D0"},
        {"\U000110AB\u10A0", "\U000110A5\U000110BA\u10D0"},
        {"\U0001112E\u10A0", "\U00011131\U00011127\u10D0"},
        {"\U0001112F\u10A0", "\U00011132\U00011127\u10D0"},
        {"\U0001134B\u10A0", "\U00011347\U0001133E\u10D0"},
        {"\U0001134C\u10A0", "\U00011347\U00011357\u10D0"},
        {"\U000114BB\u10A0", "\U000114B9\U000114BA\u10D0"},
        {"\U000114BC\u10A0", "\U000114B9\U000114B0\u10D0"},
        {"\U000114BE\u10A0", "\U000114B9\U000114BD\u10D0"},
        {"\U000115BA\u10A0", "\U000115B8\U000115AF\u10D0"},
        {"\U000115BB\u10A0", "\U000115B9\U000115AF\u10D0"},
        {"\U00011938\u10A0", "\U00011935\U00011930\u10D0"},
        {"\U0001D15E\u10A0", "\U0001D157\U0001D165\u10D0"},
        {"\U0001D15F\u10A0", "\U0001D158\U0001D165\u10D0"},
        {"\U0001D160\u10A0", "\U0001D158\U0001D165\U0001D16E\u10D0"},
        {"\U0001D161\u10A0", "\U0001D158\U0001D165\U0001D16F\u10D0"},
        {"\U0001D162\u10A0", "\U0001D158\U0001D165\U0001D170\u10D0"},
        {"\U0001D163\u10A0", "\U0001D158\U0001D165\U0001D171\u10D0"},
        {"\U0001D164\u10A0", "\U0001D158\U0001D165\U0001D172\u10D0"},
        {"\U0001D1BB\u10A0", "\U0001D1B9\U0001D165\u10D0"},
        {"\U0001D1BC\u10A0", "\U0001D1BA\U0001D165\u10D0"},
        {"\U0001D1BD\u10A0", "\U0001D1B9\U0001D165\U0001D16E\u10D0"},
        {"\U0001D1BE\u10A0", "\U0001D1BA\U0001D165\U0001D16E\u10D0"},
        {"\U0001D1BF\u10A0", "\U0001D1B9\U0001D165\U0001D16F\u10D0"},
        {"\U0001D1C0\u10A0", "\U0001D1BA\U0001D165\U0001D16F\u10D0"},
        {"\u1FF4\u10A0", "\u03BF\u0345\u0301\u10D0"},
        {"\u1FF4\u10A0", "\u03C9\u0301\u0345\u10D0"},
    };
    // clang-format on
    // end of what scripts/make-hfsplus-tables makes
    return pairs;
}

// The files of Kestrin.aip for zip (InfoZipArchive.h): its program, then the pair's names, each
// file holding its own name.
inline std::map<std::string, std::string> oneNameFiles(const OneNameOnAMac& pair)
{
    std::map<std::string, std::string> files = {{"Contents/MacOS/Kestrin", "new build"}};
    for (const std::string& name : pair.names)
        files[name] = name;
    return files;
}

// The same as the entries of an archive, in that order, folders implied, each carrying the
// flags (0x800 marks a name as UTF-8).
inline std::vector<orvtest::ZipEntry> oneNameEntries(const OneNameOnAMac& pair, uint16_t flags)
{
    std::vector<orvtest::ZipEntry> entries = {
        orvtest::zipFile("Kestrin.aip/Contents/MacOS/Kestrin", "new build", 0100755)};
    for (const std::string& name : pair.names)
    {
        entries.push_back(name.back() == '/' ? orvtest::zipFolder("Kestrin.aip/" + name)
                                             : orvtest::zipFile("Kestrin.aip/" + name, name));
    }
    for (orvtest::ZipEntry& entry : entries)
        entry.flags = flags;
    return entries;
}

} // namespace test
} // namespace common
} // namespace orv
