// Kestrin's own texts and the constants defined beside them. For every row of the product's
// table (kest/StringTable.h) there are three constants: the key (ksPanelNameStrKey holds
// "ORVQWTMksPanelNameStrKey") and its English (locale 210) and Japanese (locale 300) texts
// (ksPanelNameStrENG, ksPanelNameStrJPN); under any other host language the English text
// shows. The tokens below stand inside texts and are replaced by their callers just before
// display.
#pragma once

#include "common/strings/SharedStrings.h"
#include "core/values/Size.h"
#include "kest/StringTable.h"

#include <cstddef>
#include <string>

namespace orv
{
namespace kest
{

#define ORV_KEST_DECLARE_STRING(key, engName, eng, jpnName, jpn)                                   \
    ORV_KEST_DECLARE_KEYED_STRING(key, "ORVQWTM" #key, engName, eng, jpnName, jpn)
#define ORV_KEST_DECLARE_KEYED_STRING(key, keyText, engName, eng, jpnName, jpn)                    \
    inline constexpr char key[] = keyText;                                                         \
    inline constexpr char engName[] = eng;                                                         \
    inline constexpr char jpnName[] = jpn;                                                         \
    static_assert(common::__namedAlike(#key, #engName) && common::__namedAlike(#key, #jpnName),    \
                  "the texts of " #key " are named after it");

ORV_KEST_STRINGS(ORV_KEST_DECLARE_STRING, ORV_KEST_DECLARE_KEYED_STRING)

#undef ORV_KEST_DECLARE_STRING
#undef ORV_KEST_DECLARE_KEYED_STRING

// The layer's name in the confirmation of its removal from a group.
inline constexpr char ksLayerNameToken[] = "[[ORV_QWTM_KS_LAYER_NAME]]";
// The group's name in both delete confirmations and the duplicate-name error.
inline constexpr char ksLayerGroupNameToken[] = "[[ORV_QWTM_KS_LAYER_GROUP_NAME]]";
// The number of groups in the panel's count label.
inline constexpr char ksLayerGroupsCountToken[] = "[[ORV_QWTM_KS_LAYER_GROUPS_COUNT]]";

// The product page and the product line's tutorials on the maker's web site.
extern const std::string websiteURL;
extern const std::string websiteTutorialsURL;

// The preferences dialog's size at creation.
extern const core::Size __prefsDlogSize;

inline constexpr char __prefsVersion0100[] = "1.0.0";
// The version written into the product's preferences file.
inline constexpr const char* __prefsVersionCurrent = __prefsVersion0100;

// One row of the table.
struct ProductString
{
    const char* key;
    const char* eng;
    const char* jpn;
};

// The rows in the order of registration.
const ProductString* productStrings();
size_t productStringCount();

// Adds every text of the table to the plug-in's localizer: for each key in table order the
// English text under 210, then the Japanese text under 300. Without a localizer it does
// nothing. The product's start-up runs it first, before any product text is looked up.
void registerProductStrings();

} // namespace kest
} // namespace orv
