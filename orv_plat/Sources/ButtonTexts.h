// The captions of the built-in buttons of alerts and dialogs: one key per button and one
// text per language, by three-letter language code (ZHO simplified, ZHA traditional Chinese).
// The host-side localizer registers them for every interface language at start-up.
//
// Plain character arrays, so that they are ready before any code of the bundle runs.
#pragma once

namespace orv
{
namespace plat
{

// These keys are the lookup names for the five captions below. Each caption has 30 arrays, one per
// language code, and the key strings are separate from all caption texts. As constexpr arrays at
// namespace scope they have internal linkage, so every translation unit that includes this header
// gets its own copy. Compare them by content, never by pointer. sizeof on any of them counts the
// terminating null byte.
constexpr const char yesButtonTextKey[] = "YesBtnTextKey";
constexpr const char noButtonTextKey[] = "NoBtnTextKey";
constexpr const char okayButtonTextKey[] = "OKBtnTextKey";
constexpr const char cancelButtonTextKey[] = "CancelBtnTextKey";
constexpr const char dontShowAgainButtonTextKey[] = "DontShowAgainBtnTextKey";

// For "Yes", every language except JPN, ZHA and ZHO carries the English caption. A lookup under
// any of those 27 codes therefore returns the same text as ENG.
constexpr const char yesButtonTextARA[] = "Yes";
constexpr const char yesButtonTextBUL[] = "Yes";
constexpr const char yesButtonTextCES[] = "Yes";
constexpr const char yesButtonTextDAN[] = "Yes";
constexpr const char yesButtonTextDEU[] = "Yes";
constexpr const char yesButtonTextELL[] = "Yes";
constexpr const char yesButtonTextENG[] = "Yes";
constexpr const char yesButtonTextFAS[] = "Yes";
constexpr const char yesButtonTextFIN[] = "Yes";
constexpr const char yesButtonTextFRA[] = "Yes";
constexpr const char yesButtonTextHEB[] = "Yes";
constexpr const char yesButtonTextHUN[] = "Yes";
constexpr const char yesButtonTextITA[] = "Yes";
// This is a non-ASCII caption, so its array length in bytes is larger than its count of
// characters. Code that measures captions with sizeof or strlen gets bytes, not glyphs.
constexpr const char yesButtonTextJPN[] = "はい";
constexpr const char yesButtonTextKOR[] = "Yes";
constexpr const char yesButtonTextNOB[] = "Yes";
constexpr const char yesButtonTextNLD[] = "Yes";
constexpr const char yesButtonTextNNO[] = "Yes";
constexpr const char yesButtonTextPOL[] = "Yes";
constexpr const char yesButtonTextPOR[] = "Yes";
constexpr const char yesButtonTextRON[] = "Yes";
constexpr const char yesButtonTextRUS[] = "Yes";
constexpr const char yesButtonTextSPA[] = "Yes";
constexpr const char yesButtonTextSWE[] = "Yes";
constexpr const char yesButtonTextTHA[] = "Yes";
constexpr const char yesButtonTextTUR[] = "Yes";
constexpr const char yesButtonTextUKR[] = "Yes";
constexpr const char yesButtonTextVIE[] = "Yes";
// ZHA and ZHO share this caption, as they also do for "No" and "Cancel".
constexpr const char yesButtonTextZHA[] = "是";
constexpr const char yesButtonTextZHO[] = "是";

// The "No" group follows the same pattern as "Yes": English text everywhere except JPN, ZHA and
// ZHO.
constexpr const char noButtonTextARA[] = "No";
constexpr const char noButtonTextBUL[] = "No";
constexpr const char noButtonTextCES[] = "No";
constexpr const char noButtonTextDAN[] = "No";
constexpr const char noButtonTextDEU[] = "No";
constexpr const char noButtonTextELL[] = "No";
constexpr const char noButtonTextENG[] = "No";
constexpr const char noButtonTextFAS[] = "No";
constexpr const char noButtonTextFIN[] = "No";
constexpr const char noButtonTextFRA[] = "No";
constexpr const char noButtonTextHEB[] = "No";
constexpr const char noButtonTextHUN[] = "No";
constexpr const char noButtonTextITA[] = "No";
constexpr const char noButtonTextJPN[] = "いいえ";
constexpr const char noButtonTextKOR[] = "No";
constexpr const char noButtonTextNOB[] = "No";
constexpr const char noButtonTextNLD[] = "No";
constexpr const char noButtonTextNNO[] = "No";
constexpr const char noButtonTextPOL[] = "No";
constexpr const char noButtonTextPOR[] = "No";
constexpr const char noButtonTextRON[] = "No";
constexpr const char noButtonTextRUS[] = "No";
constexpr const char noButtonTextSPA[] = "No";
constexpr const char noButtonTextSWE[] = "No";
constexpr const char noButtonTextTHA[] = "No";
constexpr const char noButtonTextTUR[] = "No";
constexpr const char noButtonTextUKR[] = "No";
constexpr const char noButtonTextVIE[] = "No";
constexpr const char noButtonTextZHA[] = "否";
constexpr const char noButtonTextZHO[] = "否";

// For "OK", only ZHO differs from the English caption. JPN and ZHA both carry "OK".
constexpr const char okayButtonTextARA[] = "OK";
constexpr const char okayButtonTextBUL[] = "OK";
constexpr const char okayButtonTextCES[] = "OK";
constexpr const char okayButtonTextDAN[] = "OK";
constexpr const char okayButtonTextDEU[] = "OK";
constexpr const char okayButtonTextELL[] = "OK";
constexpr const char okayButtonTextENG[] = "OK";
constexpr const char okayButtonTextFAS[] = "OK";
constexpr const char okayButtonTextFIN[] = "OK";
constexpr const char okayButtonTextFRA[] = "OK";
constexpr const char okayButtonTextHEB[] = "OK";
constexpr const char okayButtonTextHUN[] = "OK";
constexpr const char okayButtonTextITA[] = "OK";
constexpr const char okayButtonTextJPN[] = "OK";
constexpr const char okayButtonTextKOR[] = "OK";
constexpr const char okayButtonTextNOB[] = "OK";
constexpr const char okayButtonTextNLD[] = "OK";
constexpr const char okayButtonTextNNO[] = "OK";
constexpr const char okayButtonTextPOL[] = "OK";
constexpr const char okayButtonTextPOR[] = "OK";
constexpr const char okayButtonTextRON[] = "OK";
constexpr const char okayButtonTextRUS[] = "OK";
constexpr const char okayButtonTextSPA[] = "OK";
constexpr const char okayButtonTextSWE[] = "OK";
constexpr const char okayButtonTextTHA[] = "OK";
constexpr const char okayButtonTextTUR[] = "OK";
constexpr const char okayButtonTextUKR[] = "OK";
constexpr const char okayButtonTextVIE[] = "OK";
// ZHA uses the English caption here while ZHO has its own text. This is the one group besides
// "Don't show again" where the two Chinese codes differ.
constexpr const char okayButtonTextZHA[] = "OK";
constexpr const char okayButtonTextZHO[] = "确定";

// For "Cancel", JPN, ZHA and ZHO have their own captions and the other 27 codes carry the English
// text.
constexpr const char cancelButtonTextARA[] = "Cancel";
constexpr const char cancelButtonTextBUL[] = "Cancel";
constexpr const char cancelButtonTextCES[] = "Cancel";
constexpr const char cancelButtonTextDAN[] = "Cancel";
constexpr const char cancelButtonTextDEU[] = "Cancel";
constexpr const char cancelButtonTextELL[] = "Cancel";
constexpr const char cancelButtonTextENG[] = "Cancel";
constexpr const char cancelButtonTextFAS[] = "Cancel";
constexpr const char cancelButtonTextFIN[] = "Cancel";
constexpr const char cancelButtonTextFRA[] = "Cancel";
constexpr const char cancelButtonTextHEB[] = "Cancel";
constexpr const char cancelButtonTextHUN[] = "Cancel";
constexpr const char cancelButtonTextITA[] = "Cancel";
constexpr const char cancelButtonTextJPN[] = "キャンセル";
constexpr const char cancelButtonTextKOR[] = "Cancel";
constexpr const char cancelButtonTextNOB[] = "Cancel";
constexpr const char cancelButtonTextNLD[] = "Cancel";
constexpr const char cancelButtonTextNNO[] = "Cancel";
constexpr const char cancelButtonTextPOL[] = "Cancel";
constexpr const char cancelButtonTextPOR[] = "Cancel";
constexpr const char cancelButtonTextRON[] = "Cancel";
constexpr const char cancelButtonTextRUS[] = "Cancel";
constexpr const char cancelButtonTextSPA[] = "Cancel";
constexpr const char cancelButtonTextSWE[] = "Cancel";
constexpr const char cancelButtonTextTHA[] = "Cancel";
constexpr const char cancelButtonTextTUR[] = "Cancel";
constexpr const char cancelButtonTextUKR[] = "Cancel";
constexpr const char cancelButtonTextVIE[] = "Cancel";
constexpr const char cancelButtonTextZHA[] = "取消";
constexpr const char cancelButtonTextZHO[] = "取消";

// For "Don't show again", only JPN and ZHO have their own captions. Every other code, ZHA
// included, carries the English text, which contains an apostrophe.
constexpr const char dontShowAgainButtonTextARA[] = "Don't show again";
constexpr const char dontShowAgainButtonTextBUL[] = "Don't show again";
constexpr const char dontShowAgainButtonTextCES[] = "Don't show again";
constexpr const char dontShowAgainButtonTextDAN[] = "Don't show again";
constexpr const char dontShowAgainButtonTextDEU[] = "Don't show again";
constexpr const char dontShowAgainButtonTextELL[] = "Don't show again";
constexpr const char dontShowAgainButtonTextENG[] = "Don't show again";
constexpr const char dontShowAgainButtonTextFAS[] = "Don't show again";
constexpr const char dontShowAgainButtonTextFIN[] = "Don't show again";
constexpr const char dontShowAgainButtonTextFRA[] = "Don't show again";
constexpr const char dontShowAgainButtonTextHEB[] = "Don't show again";
constexpr const char dontShowAgainButtonTextHUN[] = "Don't show again";
constexpr const char dontShowAgainButtonTextITA[] = "Don't show again";
constexpr const char dontShowAgainButtonTextJPN[] = "次から非表示";
constexpr const char dontShowAgainButtonTextKOR[] = "Don't show again";
constexpr const char dontShowAgainButtonTextNOB[] = "Don't show again";
constexpr const char dontShowAgainButtonTextNLD[] = "Don't show again";
constexpr const char dontShowAgainButtonTextNNO[] = "Don't show again";
constexpr const char dontShowAgainButtonTextPOL[] = "Don't show again";
constexpr const char dontShowAgainButtonTextPOR[] = "Don't show again";
constexpr const char dontShowAgainButtonTextRON[] = "Don't show again";
constexpr const char dontShowAgainButtonTextRUS[] = "Don't show again";
constexpr const char dontShowAgainButtonTextSPA[] = "Don't show again";
constexpr const char dontShowAgainButtonTextSWE[] = "Don't show again";
constexpr const char dontShowAgainButtonTextTHA[] = "Don't show again";
constexpr const char dontShowAgainButtonTextTUR[] = "Don't show again";
constexpr const char dontShowAgainButtonTextUKR[] = "Don't show again";
constexpr const char dontShowAgainButtonTextVIE[] = "Don't show again";
constexpr const char dontShowAgainButtonTextZHA[] = "Don't show again";
// This is the last caption in the header. Any new language code needs one entry in each of the
// five groups so that every key has a text for it.
constexpr const char dontShowAgainButtonTextZHO[] = "不再显示";

} // namespace plat
} // namespace orv
