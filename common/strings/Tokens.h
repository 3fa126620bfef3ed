// The placeholders that the shell's texts hold. A caller replaces every occurrence of each
// token it can fill, just before showing the text; a token nobody fills stays as written.
#pragma once

namespace orv
{
namespace common
{

inline constexpr char companyToken[] = "[[ORV_CMN_BIZ_NAME]]";
inline constexpr char companyPhoneToken[] = "[[ORV_CMN_BIZ_PHONE]]";
inline constexpr char companyIntlPhoneToken[] = "[[ORV_CMN_BIZ_INTL_PHONE]]";
inline constexpr char companyGeneralEmailToken[] = "[[ORV_CMN_BIZ_GENERAL_EMAIL]]";
inline constexpr char companySupportEmailToken[] = "[[ORV_CMN_BIZ_SUPPORT_EMAIL]]";
inline constexpr char companyGeneralURLToken[] = "[[ORV_CMN_BIZ_GENERAL_URL]]";
inline constexpr char companySupportURLToken[] = "[[ORV_CMN_BIZ_SUPPORT_URL]]";
// The plug-in's full name, as the plug-in object's name() gives it.
inline constexpr char pluginNameFullToken[] = "[[ORV_CMN_PLG_NAME_FULL]]";
inline constexpr char pluginNameShortToken[] = "[[ORV_CMN_PLG_NAME_SHORT]]";
inline constexpr char pluginVersionFullToken[] = "[[ORV_CMN_PLG_VERSION_FULL]]";
inline constexpr char pluginVersionShortToken[] = "[[ORV_CMN_PLG_VERSION_SHORT]]";
inline constexpr char pluginFileNameToken[] = "[[ORV_CMN_PLG_FILE_NAME]]";
inline constexpr char pluginFilePathToken[] = "[[ORV_CMN_PLG_FILE_PATH]]";
inline constexpr char panelNameToken[] = "[[ORV_CMN_PANEL_NAME]]";
inline constexpr char documentNameToken[] = "[[ORV_CMN_DOC_NAME]]";
inline constexpr char documentPathToken[] = "[[ORV_CMN_DOC_PATH]]";
inline constexpr char artboardNameToken[] = "[[ORV_CMN_ARTBOARD_NAME]]";
inline constexpr char layerNameToken[] = "[[ORV_CMN_LAYER_NAME]]";
inline constexpr char fontNameToken[] = "[[ORV_CMN_FONT_NAME]]";
inline constexpr char supportedVersionsAIToken[] = "[[ORV_CMN_SUPPORTED_AIS]]";
inline constexpr char updateOldVersionToken[] = "[[ORV_CMN_UPDATE_OLD_VERS]]";
inline constexpr char updateNewVersionToken[] = "[[ORV_CMN_UPDATE_NEW_VERS]]";
inline constexpr char upgradeNewVersionToken[] = "[[ORV_CMN_UPGRADE_NEW_VERS]]";
// The path of a preferences file, and the system's own description of an error.
inline constexpr char prefsFilePathToken[] = "[[ORV_CMN_PREFS_FILE_PATH]]";
inline constexpr char systemErrorToken[] = "[[ORV_CMN_SYSTEM_ERROR]]";

} // namespace common
} // namespace orv
