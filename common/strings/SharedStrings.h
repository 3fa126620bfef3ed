// The shell's shared texts: for every row of the table (common/strings/SharedStringTable.h)
// the key constant (generalYesStrKey holds "ORVCMNgeneralYesStrKey") and its four texts
// (generalYesStrENG, …JPN, …ZHA, …ZHO), which are registered under the locales 210
// (English, United States), 300 (Japanese), 480 (Chinese in traditional script, Taiwan) and 470
// (Chinese in simplified script, mainland China); the ZHA texts go with 480, the ZHO texts with
// 470. Every plug-in built on the shell shares these texts; code shows one by its key with the
// localizer's getLocalString and replaces the tokens it knows just before showing it.
#pragma once

#include "common/strings/SharedStringTable.h"

#include <cstddef>

namespace orv
{
namespace common
{

// A text constant is named like its key constant with the language in place of "Key".
constexpr bool __namedAlike(const char* key, const char* text)
{
    size_t length = 0;
    while (key[length] != '\0')
    {
        if (text[length] == '\0')
            return false;
        ++length;
    }
    if (text[length] != '\0' || length < 3)
        return false;
    for (size_t at = 0; at + 3 < length; ++at)
        if (key[at] != text[at])
            return false;
    return true;
}

#define ORV_CMN_DECLARE_SHARED_STRING(key, engName, eng, jpnName, jpn, zhaName, zha, zhoName, zho) \
    inline constexpr char key[] = "ORVCMN" #key;                                                   \
    inline constexpr char engName[] = eng;                                                         \
    inline constexpr char jpnName[] = jpn;                                                         \
    inline constexpr char zhaName[] = zha;                                                         \
    inline constexpr char zhoName[] = zho;                                                         \
    static_assert(__namedAlike(#key, #engName) && __namedAlike(#key, #jpnName) &&                  \
                      __namedAlike(#key, #zhaName) && __namedAlike(#key, #zhoName),                \
                  "the texts of " #key " are named after it");

ORV_COMMON_SHARED_STRINGS(ORV_CMN_DECLARE_SHARED_STRING)

#undef ORV_CMN_DECLARE_SHARED_STRING

// One row of the table.
struct SharedString
{
    const char* key;
    const char* eng;
    const char* jpn;
    const char* zha;
    const char* zho;
};

// The rows in the order of registration.
const SharedString* sharedStrings();
size_t sharedStringCount();

// Adds every text of the table to the plug-in's localizer: for each key in table order, the
// English, Japanese, traditional Chinese and simplified Chinese texts, in this order. A text
// registered again under the same key and locale replaces the earlier one. Without a
// localizer (no plug-in object) it does nothing. The shell's start-up calls it first of all,
// before the host-version check, whose messages come from this table.
void registerSharedStrings();

} // namespace common
} // namespace orv
