// The shell's table of user-visible texts, as data: one row per key in the order of
// registration, each with its English (United States), Japanese, traditional Chinese and
// simplified Chinese text. A row X(key, ENG name, ENG text, JPN name, JPN text, ZHA name, ZHA
// text, ZHO name, ZHO text) defines the key constant, holding "ORVCMN" followed by its own
// name, and the four text constants (common/strings/SharedStrings.h). Where a Chinese text
// equals the English one, the text is deliberately left in English. The OpenSSL notices keep
// the wording that OpenSSL asks for, in every language.
//
// Texts may hold tokens ("[[ORV_CMN_...]]", common/strings/Tokens.h); no text ends with a line
// feed.
#pragma once

// clang-format off

#define ORV_CMN_ACKNOWLEDGEMENTS_ENG \
    "Orvane would like to acknowledge the following:\n" \
    "\n" \
    "The Adobe® Illustrator® SDK\n" \
    "\n" \
    "Open SSL\n" \
    "\tThis product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (http://www.openssl.org/).\n" \
    "\tThis product includes cryptographic software written by Eric Young (eay@cryptsoft.com).\n" \
    "\tThis product includes software written by Tim Hudson (tjh@cryptsoft.com).\n" \
    "\n" \
    "The Boost C++ Libraries (https://www.boost.org/)"

// The Japanese acknowledgements translate only the opening sentence and the library line. The SDK
// title and the three notice lines stay in English word for word, as in the English macro. Each
// notice line starts with a tab, so it sits indented under its heading, and a blank line separates
// the entries. The Chinese rows of the acknowledgements text reuse the English macro instead of a
// text of their own. When the macro expands, its adjacent literals join into a single string.
#define ORV_CMN_ACKNOWLEDGEMENTS_JPN \
    "Orvane は以下の皆様に謝意を表します:\n" \
    "\n" \
    "The Adobe® Illustrator® SDK\n" \
    "\n" \
    "Open SSL\n" \
    "\tThis product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (http://www.openssl.org/).\n" \
    "\tThis product includes cryptographic software written by Eric Young (eay@cryptsoft.com).\n" \
    "\tThis product includes software written by Tim Hudson (tjh@cryptsoft.com).\n" \
    "\n" \
    "Boost C++ ライブラリ (https://www.boost.org/)"

#define ORV_COMMON_SHARED_STRINGS(X) \
    /* Common buttons and labels; the Japanese "Don't show again" is the caption of the framework's own button (the word "show again" would say the opposite) */ \
    X(generalYesStrKey, \
      generalYesStrENG, "Yes", \
      generalYesStrJPN, "はい", \
      generalYesStrZHA, "是", \
      generalYesStrZHO, "是") \
    X(generalNoStrKey, \
      generalNoStrENG, "No", \
      generalNoStrJPN, "いいえ", \
      generalNoStrZHA, "否", \
      generalNoStrZHO, "否") \
    X(generalOkayStrKey, \
      generalOkayStrENG, "OK", \
      generalOkayStrJPN, "OK", \
      generalOkayStrZHA, "OK", \
      generalOkayStrZHO, "确定") \
    X(generalCancelStrKey, \
      generalCancelStrENG, "Cancel", \
      generalCancelStrJPN, "キャンセル", \
      generalCancelStrZHA, "取消", \
      generalCancelStrZHO, "取消") \
    X(generalDontShowAgainStrKey, \
      generalDontShowAgainStrENG, "Don't show again", \
      generalDontShowAgainStrJPN, "次から非表示", \
      generalDontShowAgainStrZHA, "Don't show again", \
      generalDontShowAgainStrZHO, "不再显示") \
    /* Errors: the start-up shows the first two, the update check the third */ \
    X(errorWrongBinaryStrKey, \
      errorWrongBinaryStrENG, "This version of [[ORV_CMN_PLG_NAME_FULL]] was designed for a different version of Illustrator. Please reinstall using the original [[ORV_CMN_PLG_NAME_SHORT]] installer.", \
      errorWrongBinaryStrJPN, "このバージョンの[[ORV_CMN_PLG_NAME_FULL]]は、別のバージョンのIllustrator用に設計されています。オリジナルの[[ORV_CMN_PLG_NAME_SHORT]]インストーラーを使用して再インストールしてください。", \
      errorWrongBinaryStrZHA, "此版本的[[ORV_CMN_PLG_NAME_SHORT]]是為其他版本的Illustrator所設計。請使用原始的[[ORV_CMN_PLG_NAME_SHORT]]安裝程式重新安裝。", \
      errorWrongBinaryStrZHO, "此版本的[[ORV_CMN_PLG_NAME_SHORT]]是为其他版本的Illustrator所设计。请使用原始的[[ORV_CMN_PLG_NAME_SHORT]]安装程序重新安装。") \
    X(errorUnsupportedAIStrKey, \
      errorUnsupportedAIStrENG, "This version of [[ORV_CMN_PLG_NAME_FULL]] was designed for Illustrator [[ORV_CMN_SUPPORTED_AIS]] only. Please visit http://www.orvane.example for information on the required updates.", \
      errorUnsupportedAIStrJPN, "このバージョンの[[ORV_CMN_PLG_NAME_FULL]]は、Illustrator [[ORV_CMN_SUPPORTED_AIS]]専用に設計されています。必要なアップデートについては、http://www.orvane-japan.example をご覧ください。", \
      errorUnsupportedAIStrZHA, "This version of [[ORV_CMN_PLG_NAME_FULL]] was designed for Illustrator [[ORV_CMN_SUPPORTED_AIS]] only. Please visit http://www.orvane.example for information on the required updates.", \
      errorUnsupportedAIStrZHO, "This version of [[ORV_CMN_PLG_NAME_FULL]] was designed for Illustrator [[ORV_CMN_SUPPORTED_AIS]] only. Please visit http://www.orvane.example for information on the required updates.") \
    X(errorUpdateServerInaccessibleStrKey, \
      errorUpdateServerInaccessibleStrENG, "There was an error communicating with the [[ORV_CMN_PLG_NAME_FULL]] update server. Please try again later.", \
      errorUpdateServerInaccessibleStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]のアップデートサーバーとの通信中にエラーが発生しました。しばらくしてから再度お試しください。", \
      errorUpdateServerInaccessibleStrZHA, "There was an error communicating with the [[ORV_CMN_PLG_NAME_FULL]] update server. Please try again later.", \
      errorUpdateServerInaccessibleStrZHO, "There was an error communicating with the [[ORV_CMN_PLG_NAME_FULL]] update server. Please try again later.") \
    /* About box */ \
    X(pluginAboutMenuItemStrKey, \
      pluginAboutMenuItemStrENG, "About [[ORV_CMN_PLG_NAME_FULL]]...", \
      pluginAboutMenuItemStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]について...", \
      pluginAboutMenuItemStrZHA, "About [[ORV_CMN_PLG_NAME_FULL]]...", \
      pluginAboutMenuItemStrZHO, "About [[ORV_CMN_PLG_NAME_FULL]]...") \
    X(pluginAboutDialogTitleStrKey, \
      pluginAboutDialogTitleStrENG, "About [[ORV_CMN_PLG_NAME_FULL]]", \
      pluginAboutDialogTitleStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]について", \
      pluginAboutDialogTitleStrZHA, "About [[ORV_CMN_PLG_NAME_FULL]]", \
      pluginAboutDialogTitleStrZHO, "About [[ORV_CMN_PLG_NAME_FULL]]") \
    X(pluginAboutWebsiteBtnStrKey, \
      pluginAboutWebsiteBtnStrENG, "Website", \
      pluginAboutWebsiteBtnStrJPN, "orvane-japan.example", \
      pluginAboutWebsiteBtnStrZHA, "Website", \
      pluginAboutWebsiteBtnStrZHO, "Website") \
    X(pluginAboutAcknowledgementsBtnStrKey, \
      pluginAboutAcknowledgementsBtnStrENG, "Acknowledgements", \
      pluginAboutAcknowledgementsBtnStrJPN, "謝辞", \
      pluginAboutAcknowledgementsBtnStrZHA, "Acknowledgements", \
      pluginAboutAcknowledgementsBtnStrZHO, "Acknowledgements") \
    X(pluginAboutAcknowledgementsTextStrKey, \
      pluginAboutAcknowledgementsTextStrENG, ORV_CMN_ACKNOWLEDGEMENTS_ENG, \
      pluginAboutAcknowledgementsTextStrJPN, ORV_CMN_ACKNOWLEDGEMENTS_JPN, \
      pluginAboutAcknowledgementsTextStrZHA, ORV_CMN_ACKNOWLEDGEMENTS_ENG, \
      pluginAboutAcknowledgementsTextStrZHO, ORV_CMN_ACKNOWLEDGEMENTS_ENG) \
    /* Usage-data consent dialog */ \
    X(pluginUsageDataDialogTitleStrKey, \
      pluginUsageDataDialogTitleStrENG, "Orvane Plug-in Usage Data", \
      pluginUsageDataDialogTitleStrJPN, "Orvane プラグイン使用状況データ", \
      pluginUsageDataDialogTitleStrZHA, "Orvane Plug-in Usage Data", \
      pluginUsageDataDialogTitleStrZHO, "Orvane Plug-in Usage Data") \
    X(pluginUsageDataDescriptionStrKey, \
      pluginUsageDataDescriptionStrENG, "Orvane gathers anonymous usage data about its plug-ins to improve future usability. Examples include tool frequency, menu choices, panel selections, and error messages. Artwork and personal information are not collected.", \
      pluginUsageDataDescriptionStrJPN, "Orvane は、今後の使いやすさの向上のために、プラグインに関する匿名の使用状況データを収集しています。たとえば、ツールの使用頻度、メニューの選択、パネルでの選択、エラーメッセージなどです。アートワークや個人情報が収集されることはありません。", \
      pluginUsageDataDescriptionStrZHA, "Orvane gathers anonymous usage data about its plug-ins to improve future usability. Examples include tool frequency, menu choices, panel selections, and error messages. Artwork and personal information are not collected.", \
      pluginUsageDataDescriptionStrZHO, "Orvane gathers anonymous usage data about its plug-ins to improve future usability. Examples include tool frequency, menu choices, panel selections, and error messages. Artwork and personal information are not collected.") \
    X(pluginUsageDataShareRadioStrKey, \
      pluginUsageDataShareRadioStrENG, "Share usage data anonymously", \
      pluginUsageDataShareRadioStrJPN, "使用状況データを匿名で共有する", \
      pluginUsageDataShareRadioStrZHA, "Share usage data anonymously", \
      pluginUsageDataShareRadioStrZHO, "Share usage data anonymously") \
    X(pluginUsageDataDontShareRadioStrKey, \
      pluginUsageDataDontShareRadioStrENG, "Do not share usage data", \
      pluginUsageDataDontShareRadioStrJPN, "使用状況データを共有しない", \
      pluginUsageDataDontShareRadioStrZHA, "Do not share usage data", \
      pluginUsageDataDontShareRadioStrZHO, "Do not share usage data") \
    /* Preference controls */ \
    X(pluginPrefsSendUsageDataStrKey, \
      pluginPrefsSendUsageDataStrENG, "Send anonymous usage data", \
      pluginPrefsSendUsageDataStrJPN, "匿名の使用状況データを送信する", \
      pluginPrefsSendUsageDataStrZHA, "Send anonymous usage data", \
      pluginPrefsSendUsageDataStrZHO, "Send anonymous usage data") \
    X(pluginPrefsAutoUpdateStrKey, \
      pluginPrefsAutoUpdateStrENG, "Automatically check for updates", \
      pluginPrefsAutoUpdateStrJPN, "アップデートを自動的に確認する", \
      pluginPrefsAutoUpdateStrZHA, "自動檢查更新", \
      pluginPrefsAutoUpdateStrZHO, "自动检查更新") \
    X(pluginPrefsUpdateAtLaunchStrKey, \
      pluginPrefsUpdateAtLaunchStrENG, "At launch", \
      pluginPrefsUpdateAtLaunchStrJPN, "起動時", \
      pluginPrefsUpdateAtLaunchStrZHA, "啟動時", \
      pluginPrefsUpdateAtLaunchStrZHO, "启动时") \
    X(pluginPrefsUpdateDailyStrKey, \
      pluginPrefsUpdateDailyStrENG, "Daily", \
      pluginPrefsUpdateDailyStrJPN, "毎日", \
      pluginPrefsUpdateDailyStrZHA, "每天", \
      pluginPrefsUpdateDailyStrZHO, "每天") \
    X(pluginPrefsUpdateWeeklyStrKey, \
      pluginPrefsUpdateWeeklyStrENG, "Weekly", \
      pluginPrefsUpdateWeeklyStrJPN, "毎週", \
      pluginPrefsUpdateWeeklyStrZHA, "每週", \
      pluginPrefsUpdateWeeklyStrZHO, "每周") \
    X(pluginPrefsUpdateMonthlyStrKey, \
      pluginPrefsUpdateMonthlyStrENG, "Monthly", \
      pluginPrefsUpdateMonthlyStrJPN, "毎月", \
      pluginPrefsUpdateMonthlyStrZHA, "每月", \
      pluginPrefsUpdateMonthlyStrZHO, "每月") \
    /* Preferences files that cannot be saved: the message names the file, a second text says why */ \
    X(pluginPrefsSaveFailedStrKey, \
      pluginPrefsSaveFailedStrENG, "[[ORV_CMN_PLG_NAME_FULL]] could not save its settings in the file “[[ORV_CMN_PREFS_FILE_PATH]]”. Changes to these settings will be lost when Illustrator quits.", \
      pluginPrefsSaveFailedStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]の設定をファイル「[[ORV_CMN_PREFS_FILE_PATH]]」に保存できませんでした。Illustrator を終了すると、これらの設定の変更は失われます。", \
      pluginPrefsSaveFailedStrZHA, "[[ORV_CMN_PLG_NAME_FULL]] 無法將設定儲存到檔案「[[ORV_CMN_PREFS_FILE_PATH]]」。結束 Illustrator 時，這些設定的變更將會遺失。", \
      pluginPrefsSaveFailedStrZHO, "[[ORV_CMN_PLG_NAME_FULL]] 无法将设置保存到文件“[[ORV_CMN_PREFS_FILE_PATH]]”。退出 Illustrator 时，这些设置的更改将会丢失。") \
    X(pluginPrefsSaveUnreadableStrKey, \
      pluginPrefsSaveUnreadableStrENG, "The file could not be read when Illustrator started, so it is left as it is to keep the settings it holds. Check that you may read and change it, then restart Illustrator.", \
      pluginPrefsSaveUnreadableStrJPN, "このファイルは Illustrator の起動時に読み込めなかったため、保存されている設定を守るためにそのまま残しています。ファイルの読み取りと変更の権限を確認してから、Illustrator を再起動してください。", \
      pluginPrefsSaveUnreadableStrZHA, "Illustrator 啟動時無法讀取此檔案，因此保留原狀，以保護其中的設定。請確認您有讀取及變更此檔案的權限，然後重新啟動 Illustrator。", \
      pluginPrefsSaveUnreadableStrZHO, "Illustrator 启动时无法读取此文件，因此保留原样，以保护其中的设置。请确认您有读取和更改此文件的权限，然后重新启动 Illustrator。") \
    X(pluginPrefsSaveDamagedStrKey, \
      pluginPrefsSaveDamagedStrENG, "The file is damaged, and the damaged copies already kept beside it (their names end in “.corrupt”) leave no room for another. Move those copies to another folder, then restart Illustrator.", \
      pluginPrefsSaveDamagedStrJPN, "このファイルは破損しています。すでに隣に保管されている破損ファイルのコピー（名前の末尾が「.corrupt」）が上限に達しているため、これ以上保管できません。これらのコピーを別のフォルダーに移動してから、Illustrator を再起動してください。", \
      pluginPrefsSaveDamagedStrZHA, "此檔案已損毀，且旁邊已保留的損毀副本（名稱結尾為「.corrupt」）已達上限，無法再保留。請將這些副本移到其他資料夾，然後重新啟動 Illustrator。", \
      pluginPrefsSaveDamagedStrZHO, "此文件已损坏，且旁边已保留的损坏副本（名称以“.corrupt”结尾）已达上限，无法再保留。请将这些副本移到其他文件夹，然后重新启动 Illustrator。") \
    X(pluginPrefsSaveWriteFailedStrKey, \
      pluginPrefsSaveWriteFailedStrENG, "The file could not be written ([[ORV_CMN_SYSTEM_ERROR]]). Check that the disk has room and that you may change the folder.", \
      pluginPrefsSaveWriteFailedStrJPN, "ファイルに書き込めませんでした（[[ORV_CMN_SYSTEM_ERROR]]）。ディスクの空き容量と、フォルダーを変更する権限を確認してください。", \
      pluginPrefsSaveWriteFailedStrZHA, "無法寫入此檔案（[[ORV_CMN_SYSTEM_ERROR]]）。請確認磁碟空間足夠，且您有變更此資料夾的權限。", \
      pluginPrefsSaveWriteFailedStrZHO, "无法写入此文件（[[ORV_CMN_SYSTEM_ERROR]]）。请确认磁盘空间充足，且您有更改此文件夹的权限。") \
    /* Update check; the two texts for another operating system (Win) are registered but never shown */ \
    X(updateAvailableDlogTitleStrKey, \
      updateAvailableDlogTitleStrENG, "[[ORV_CMN_PLG_NAME_FULL]] Update Available", \
      updateAvailableDlogTitleStrJPN, "[[ORV_CMN_PLG_NAME_FULL]] のアップデートがあります", \
      updateAvailableDlogTitleStrZHA, "[[ORV_CMN_PLG_NAME_FULL]] Update Available", \
      updateAvailableDlogTitleStrZHO, "[[ORV_CMN_PLG_NAME_FULL]] Update Available") \
    X(updateUpgradeAvailDlogTitleStrKey, \
      updateUpgradeAvailDlogTitleStrENG, "[[ORV_CMN_PLG_NAME_FULL]] Upgrade Available", \
      updateUpgradeAvailDlogTitleStrJPN, "[[ORV_CMN_PLG_NAME_FULL]] のアップグレードがあります", \
      updateUpgradeAvailDlogTitleStrZHA, "[[ORV_CMN_PLG_NAME_FULL]] Upgrade Available", \
      updateUpgradeAvailDlogTitleStrZHO, "[[ORV_CMN_PLG_NAME_FULL]] Upgrade Available") \
    X(updateCheckForUpdatesBtnStrKey, \
      updateCheckForUpdatesBtnStrENG, "Check for updates", \
      updateCheckForUpdatesBtnStrJPN, "アップデートを確認", \
      updateCheckForUpdatesBtnStrZHA, "檢查更新", \
      updateCheckForUpdatesBtnStrZHO, "检查更新") \
    X(updateDownloadUpdateBtnStrKey, \
      updateDownloadUpdateBtnStrENG, "Download update", \
      updateDownloadUpdateBtnStrJPN, "アップデートをダウンロード", \
      updateDownloadUpdateBtnStrZHA, "下載更新", \
      updateDownloadUpdateBtnStrZHO, "下载更新") \
    X(updateDownloadUpgradeBtnStrKey, \
      updateDownloadUpgradeBtnStrENG, "Download upgrade", \
      updateDownloadUpgradeBtnStrJPN, "アップグレードをダウンロード", \
      updateDownloadUpgradeBtnStrZHA, "下載升級", \
      updateDownloadUpgradeBtnStrZHO, "下载升级") \
    X(updateRemindLaterBtnStrKey, \
      updateRemindLaterBtnStrENG, "Remind me later", \
      updateRemindLaterBtnStrJPN, "後で通知する", \
      updateRemindLaterBtnStrZHA, "稍後提醒我", \
      updateRemindLaterBtnStrZHO, "稍后提醒我") \
    X(updateSkipVersionBtnStrKey, \
      updateSkipVersionBtnStrENG, "Skip this version", \
      updateSkipVersionBtnStrJPN, "このバージョンをスキップ", \
      updateSkipVersionBtnStrZHA, "跳過這個版本", \
      updateSkipVersionBtnStrZHO, "跳过这个版本") \
    X(updateNoUpdatesAvailableStrKey, \
      updateNoUpdatesAvailableStrENG, "You are using the current version of [[ORV_CMN_PLG_NAME_FULL]]. There are no updates available at this time.", \
      updateNoUpdatesAvailableStrJPN, "お使いの[[ORV_CMN_PLG_NAME_FULL]]は最新バージョンです。現在、利用可能なアップデートはありません。", \
      updateNoUpdatesAvailableStrZHA, "您使用的是最新版本的[[ORV_CMN_PLG_NAME_FULL]]。目前沒有可用的更新。", \
      updateNoUpdatesAvailableStrZHO, "您使用的是最新版本的[[ORV_CMN_PLG_NAME_FULL]]。目前没有可用的更新。") \
    X(updateUpdateOnlyStrKey, \
      updateUpdateOnlyStrENG, "A [[ORV_CMN_PLG_NAME_FULL]] update from [[ORV_CMN_UPDATE_OLD_VERS]] to [[ORV_CMN_UPDATE_NEW_VERS]] is available for download.", \
      updateUpdateOnlyStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]の[[ORV_CMN_UPDATE_OLD_VERS]]から[[ORV_CMN_UPDATE_NEW_VERS]]へのアップデートをダウンロードできます。", \
      updateUpdateOnlyStrZHA, "[[ORV_CMN_PLG_NAME_FULL]]有可下載的更新，可從[[ORV_CMN_UPDATE_OLD_VERS]]更新至[[ORV_CMN_UPDATE_NEW_VERS]]。", \
      updateUpdateOnlyStrZHO, "[[ORV_CMN_PLG_NAME_FULL]]有可下载的更新，可从[[ORV_CMN_UPDATE_OLD_VERS]]更新至[[ORV_CMN_UPDATE_NEW_VERS]]。") \
    X(updateUpgradeOfferStrKey, \
      updateUpgradeOfferStrENG, "An upgrade to [[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPGRADE_NEW_VERS]] is available for download. You are using [[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPDATE_OLD_VERS]].", \
      updateUpgradeOfferStrJPN, "[[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPGRADE_NEW_VERS]]へのアップグレードをダウンロードできます。現在お使いのバージョンは[[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPDATE_OLD_VERS]]です。", \
      updateUpgradeOfferStrZHA, "[[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPGRADE_NEW_VERS]]升級版已可下載。您目前使用的是[[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPDATE_OLD_VERS]]。", \
      updateUpgradeOfferStrZHO, "[[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPGRADE_NEW_VERS]]升级版已可下载。您目前使用的是[[ORV_CMN_PLG_NAME_SHORT]] [[ORV_CMN_UPDATE_OLD_VERS]]。") \
    X(updateInstallFailedStrKey, \
      updateInstallFailedStrENG, "The [[ORV_CMN_PLG_NAME_FULL]] update could not be downloaded or installed. The installed plug-in has not been changed. Please try again later.", \
      updateInstallFailedStrJPN, "[[ORV_CMN_PLG_NAME_FULL]] のアップデートをダウンロードまたはインストールできませんでした。インストール済みのプラグインは変更されていません。後でもう一度お試しください。", \
      updateInstallFailedStrZHA, "無法下載或安裝 [[ORV_CMN_PLG_NAME_FULL]] 更新。已安裝的外掛程式未作任何變更。請稍後再試。", \
      updateInstallFailedStrZHO, "无法下载或安装 [[ORV_CMN_PLG_NAME_FULL]] 更新。已安装的插件未作任何更改。请稍后重试。") \
    X(updateInstallRestoreFailedStrKey, \
      updateInstallRestoreFailedStrENG, "The [[ORV_CMN_PLG_NAME_FULL]] update could not be installed, and the installed plug-in could not be put back in its place. It is kept in [[ORV_CMN_PLG_FILE_PATH]]. Please move it back into the Illustrator Plug-ins folder before you re-launch Illustrator.", \
      updateInstallRestoreFailedStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]のアップデートをインストールできず、インストール済みのプラグインも元の場所に戻せませんでした。プラグインは [[ORV_CMN_PLG_FILE_PATH]] に保管されています。Illustrator を再起動する前に、Illustrator の「プラグイン」フォルダーに戻してください。", \
      updateInstallRestoreFailedStrZHA, "無法安裝 [[ORV_CMN_PLG_NAME_FULL]] 更新，也無法將已安裝的外掛程式放回原處。外掛程式保留在 [[ORV_CMN_PLG_FILE_PATH]]。請在重新啟動 Illustrator 之前，將它移回 Illustrator 的「增效模組」資料夾。", \
      updateInstallRestoreFailedStrZHO, "无法安装 [[ORV_CMN_PLG_NAME_FULL]] 更新，也无法将已安装的插件放回原处。插件保留在 [[ORV_CMN_PLG_FILE_PATH]]。请在重新启动 Illustrator 之前，将其移回 Illustrator 的“增效工具”文件夹。") \
    X(updateOldVersionNotTrashedStrKey, \
      updateOldVersionNotTrashedStrENG, "The [[ORV_CMN_PLG_NAME_FULL]] update has been downloaded successfully. Please re-launch Illustrator to automatically install it. The previous version could not be moved to the Trash; it will be deleted the next time Illustrator starts.", \
      updateOldVersionNotTrashedStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]のアップデートのダウンロードが完了しました。Illustrator を再起動すると、自動的にインストールされます。以前のバージョンはゴミ箱に移動できなかったため、次回 Illustrator の起動時に削除されます。", \
      updateOldVersionNotTrashedStrZHA, "[[ORV_CMN_PLG_NAME_FULL]]更新已成功下載。請重新啟動Illustrator以自動安裝更新。先前的版本無法移到垃圾桶，將在下次啟動 Illustrator 時刪除。", \
      updateOldVersionNotTrashedStrZHO, "[[ORV_CMN_PLG_NAME_FULL]]更新已成功下载。请重新启动Illustrator以自动安装更新。先前的版本无法移到废纸篓，将在下次启动 Illustrator 时删除。") \
    X(updateMacDownloadNoteStrKey, \
      updateMacDownloadNoteStrENG, "(The update will download in the background. You will be notified when the download is finished.)", \
      updateMacDownloadNoteStrJPN, "（アップデートはバックグラウンドでダウンロードされます。ダウンロードが完了するとお知らせします。）", \
      updateMacDownloadNoteStrZHA, "（更新將在背景下載。下載完成時會通知您。）", \
      updateMacDownloadNoteStrZHO, "（更新将在后台下载。下载完成时会通知您。）") \
    X(updateWinBrowserDownloadStrKey, \
      updateWinBrowserDownloadStrENG, "The update installer will now be downloaded by your default web browser. Please run the installer once it has finished downloading.\n\nWhen running the installer, be sure to install the [[ORV_CMN_PLG_NAME_FULL]] update in the [[ORV_CMN_PLG_FILE_PATH]] directory.", \
      updateWinBrowserDownloadStrJPN, "アップデートのインストーラーを既定の Web ブラウザーでダウンロードします。ダウンロードが完了したら、インストーラーを実行してください。\n\nインストーラーを実行する際は、[[ORV_CMN_PLG_NAME_FULL]]のアップデートを必ず[[ORV_CMN_PLG_FILE_PATH]]フォルダーにインストールしてください。", \
      updateWinBrowserDownloadStrZHA, "The update installer will now be downloaded by your default web browser. Please run the installer once it has finished downloading.\n\nWhen running the installer, be sure to install the [[ORV_CMN_PLG_NAME_FULL]] update in the [[ORV_CMN_PLG_FILE_PATH]] directory.", \
      updateWinBrowserDownloadStrZHO, "The update installer will now be downloaded by your default web browser. Please run the installer once it has finished downloading.\n\nWhen running the installer, be sure to install the [[ORV_CMN_PLG_NAME_FULL]] update in the [[ORV_CMN_PLG_FILE_PATH]] directory.") \
    X(updateWinInstallerDownloadStrKey, \
      updateWinInstallerDownloadStrENG, "The [[ORV_CMN_PLG_NAME_FULL]] update has been downloaded successfully. The installer will now be launched; please remember to quit Illustrator before proceeding with the installation.", \
      updateWinInstallerDownloadStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]のアップデートのダウンロードが完了しました。インストーラーを起動します。インストールを続ける前に、必ず Illustrator を終了してください。", \
      updateWinInstallerDownloadStrZHA, "The [[ORV_CMN_PLG_NAME_FULL]] update has been downloaded successfully. The installer will now be launched; please remember to quit Illustrator before proceeding with the installation.", \
      updateWinInstallerDownloadStrZHO, "The [[ORV_CMN_PLG_NAME_FULL]] update has been downloaded successfully. The installer will now be launched; please remember to quit Illustrator before proceeding with the installation.") \
    X(updateDownloadSuccessfulStrKey, \
      updateDownloadSuccessfulStrENG, "The [[ORV_CMN_PLG_NAME_FULL]] update has been downloaded successfully. Please re-launch Illustrator to automatically install it.", \
      updateDownloadSuccessfulStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]のアップデートのダウンロードが完了しました。Illustrator を再起動すると、自動的にインストールされます。", \
      updateDownloadSuccessfulStrZHA, "[[ORV_CMN_PLG_NAME_FULL]]更新已成功下載。請重新啟動Illustrator以自動安裝更新。", \
      updateDownloadSuccessfulStrZHO, "[[ORV_CMN_PLG_NAME_FULL]]更新已成功下载。请重新启动Illustrator以自动安装更新。") \
    X(updateInstallErrorBadPermsStrKey, \
      updateInstallErrorBadPermsStrENG, "There was an error trying to install the [[ORV_CMN_PLG_NAME_FULL]] update. The plug-in does not have permission to modify the Illustrator Plug-ins folder.", \
      updateInstallErrorBadPermsStrJPN, "[[ORV_CMN_PLG_NAME_FULL]]のアップデートのインストール中にエラーが発生しました。プラグインには Illustrator の「プラグイン」フォルダーを変更する権限がありません。", \
      updateInstallErrorBadPermsStrZHA, "There was an error trying to install the [[ORV_CMN_PLG_NAME_FULL]] update. The plug-in does not have permission to modify the Illustrator Plug-ins folder.", \
      updateInstallErrorBadPermsStrZHO, "There was an error trying to install the [[ORV_CMN_PLG_NAME_FULL]] update. The plug-in does not have permission to modify the Illustrator Plug-ins folder.") \
    /* Names of values: art states */ \
    X(artStateVisibleStrKey, \
      artStateVisibleStrENG, "Visible", \
      artStateVisibleStrJPN, "表示", \
      artStateVisibleStrZHA, "Visible", \
      artStateVisibleStrZHO, "Visible") \
    X(artStateHiddenStrKey, \
      artStateHiddenStrENG, "Hidden", \
      artStateHiddenStrJPN, "非表示", \
      artStateHiddenStrZHA, "Hidden", \
      artStateHiddenStrZHO, "Hidden") \
    X(artStateSelectedStrKey, \
      artStateSelectedStrENG, "Selected", \
      artStateSelectedStrJPN, "選択", \
      artStateSelectedStrZHA, "Selected", \
      artStateSelectedStrZHO, "Selected") \
    X(artStateUnselectedStrKey, \
      artStateUnselectedStrENG, "Unselected", \
      artStateUnselectedStrJPN, "非選択", \
      artStateUnselectedStrZHA, "Unselected", \
      artStateUnselectedStrZHO, "Unselected") \
    X(artStateLockedStrKey, \
      artStateLockedStrENG, "Locked", \
      artStateLockedStrJPN, "ロック", \
      artStateLockedStrZHA, "Locked", \
      artStateLockedStrZHO, "Locked") \
    X(artStateUnlockedStrKey, \
      artStateUnlockedStrENG, "Unlocked", \
      artStateUnlockedStrJPN, "ロック解除", \
      artStateUnlockedStrZHA, "Unlocked", \
      artStateUnlockedStrZHO, "Unlocked") \
    /* Stroke caps */ \
    X(strokeCapButtStrKey, \
      strokeCapButtStrENG, "Butt", \
      strokeCapButtStrJPN, "線端なし", \
      strokeCapButtStrZHA, "Butt", \
      strokeCapButtStrZHO, "Butt") \
    X(strokeCapRoundStrKey, \
      strokeCapRoundStrENG, "Round", \
      strokeCapRoundStrJPN, "丸型線端", \
      strokeCapRoundStrZHA, "Round", \
      strokeCapRoundStrZHO, "Round") \
    X(strokeCapProjectingStrKey, \
      strokeCapProjectingStrENG, "Projecting", \
      strokeCapProjectingStrJPN, "突出線端", \
      strokeCapProjectingStrZHA, "Projecting", \
      strokeCapProjectingStrZHO, "Projecting") \
    /* Stroke joins */ \
    X(strokeJoinMiterStrKey, \
      strokeJoinMiterStrENG, "Miter", \
      strokeJoinMiterStrJPN, "マイター結合", \
      strokeJoinMiterStrZHA, "Miter", \
      strokeJoinMiterStrZHO, "Miter") \
    X(strokeJoinRoundStrKey, \
      strokeJoinRoundStrENG, "Round", \
      strokeJoinRoundStrJPN, "ラウンド結合", \
      strokeJoinRoundStrZHA, "Round", \
      strokeJoinRoundStrZHO, "Round") \
    X(strokeJoinBevelStrKey, \
      strokeJoinBevelStrENG, "Bevel", \
      strokeJoinBevelStrJPN, "ベベル結合", \
      strokeJoinBevelStrZHA, "Bevel", \
      strokeJoinBevelStrZHO, "Bevel") \
    /* Gradient types */ \
    X(gradientTypeLinearStrKey, \
      gradientTypeLinearStrENG, "Linear", \
      gradientTypeLinearStrJPN, "線形", \
      gradientTypeLinearStrZHA, "Linear", \
      gradientTypeLinearStrZHO, "Linear") \
    X(gradientTypeRadialStrKey, \
      gradientTypeRadialStrENG, "Radial", \
      gradientTypeRadialStrJPN, "円形", \
      gradientTypeRadialStrZHA, "Radial", \
      gradientTypeRadialStrZHO, "Radial") \
    /* Blend modes */ \
    X(blendModeNormalStrKey, \
      blendModeNormalStrENG, "Normal", \
      blendModeNormalStrJPN, "通常", \
      blendModeNormalStrZHA, "Normal", \
      blendModeNormalStrZHO, "Normal") \
    X(blendModeMultiplyStrKey, \
      blendModeMultiplyStrENG, "Multiply", \
      blendModeMultiplyStrJPN, "乗算", \
      blendModeMultiplyStrZHA, "Multiply", \
      blendModeMultiplyStrZHO, "Multiply") \
    X(blendModeScreenStrKey, \
      blendModeScreenStrENG, "Screen", \
      blendModeScreenStrJPN, "スクリーン", \
      blendModeScreenStrZHA, "Screen", \
      blendModeScreenStrZHO, "Screen") \
    X(blendModeOverlayStrKey, \
      blendModeOverlayStrENG, "Overlay", \
      blendModeOverlayStrJPN, "オーバーレイ", \
      blendModeOverlayStrZHA, "Overlay", \
      blendModeOverlayStrZHO, "Overlay") \
    X(blendModeSoftLightStrKey, \
      blendModeSoftLightStrENG, "Soft Light", \
      blendModeSoftLightStrJPN, "ソフトライト", \
      blendModeSoftLightStrZHA, "Soft Light", \
      blendModeSoftLightStrZHO, "Soft Light") \
    X(blendModeHardLightStrKey, \
      blendModeHardLightStrENG, "Hard Light", \
      blendModeHardLightStrJPN, "ハードライト", \
      blendModeHardLightStrZHA, "Hard Light", \
      blendModeHardLightStrZHO, "Hard Light") \
    X(blendModeColorDodgeStrKey, \
      blendModeColorDodgeStrENG, "Color Dodge", \
      blendModeColorDodgeStrJPN, "覆い焼きカラー", \
      blendModeColorDodgeStrZHA, "Color Dodge", \
      blendModeColorDodgeStrZHO, "Color Dodge") \
    X(blendModeColorBurnStrKey, \
      blendModeColorBurnStrENG, "Color Burn", \
      blendModeColorBurnStrJPN, "焼き込みカラー", \
      blendModeColorBurnStrZHA, "Color Burn", \
      blendModeColorBurnStrZHO, "Color Burn") \
    X(blendModeDarkenStrKey, \
      blendModeDarkenStrENG, "Darken", \
      blendModeDarkenStrJPN, "比較（暗）", \
      blendModeDarkenStrZHA, "Darken", \
      blendModeDarkenStrZHO, "Darken") \
    X(blendModeLightenStrKey, \
      blendModeLightenStrENG, "Lighten", \
      blendModeLightenStrJPN, "比較（明）", \
      blendModeLightenStrZHA, "Lighten", \
      blendModeLightenStrZHO, "Lighten") \
    X(blendModeDifferenceStrKey, \
      blendModeDifferenceStrENG, "Difference", \
      blendModeDifferenceStrJPN, "差の絶対値", \
      blendModeDifferenceStrZHA, "Difference", \
      blendModeDifferenceStrZHO, "Difference") \
    X(blendModeExclusionStrKey, \
      blendModeExclusionStrENG, "Exclusion", \
      blendModeExclusionStrJPN, "除外", \
      blendModeExclusionStrZHA, "Exclusion", \
      blendModeExclusionStrZHO, "Exclusion") \
    X(blendModeHueStrKey, \
      blendModeHueStrENG, "Hue", \
      blendModeHueStrJPN, "色相", \
      blendModeHueStrZHA, "Hue", \
      blendModeHueStrZHO, "Hue") \
    X(blendModeSaturationStrKey, \
      blendModeSaturationStrENG, "Saturation", \
      blendModeSaturationStrJPN, "彩度", \
      blendModeSaturationStrZHA, "Saturation", \
      blendModeSaturationStrZHO, "Saturation") \
    X(blendModeColorStrKey, \
      blendModeColorStrENG, "Color", \
      blendModeColorStrJPN, "カラー", \
      blendModeColorStrZHA, "Color", \
      blendModeColorStrZHO, "Color") \
    X(blendModeLuminosityStrKey, \
      blendModeLuminosityStrENG, "Luminosity", \
      blendModeLuminosityStrJPN, "輝度", \
      blendModeLuminosityStrZHA, "Luminosity", \
      blendModeLuminosityStrZHO, "Luminosity") \
    X(blendModeDissolveStrKey, \
      blendModeDissolveStrENG, "Dissolve", \
      blendModeDissolveStrJPN, "ディザ合成", \
      blendModeDissolveStrZHA, "Dissolve", \
      blendModeDissolveStrZHO, "Dissolve") \
    X(blendModeBehindStrKey, \
      blendModeBehindStrENG, "Behind", \
      blendModeBehindStrJPN, "背面", \
      blendModeBehindStrZHA, "Behind", \
      blendModeBehindStrZHO, "Behind") \
    X(blendModeClearStrKey, \
      blendModeClearStrENG, "Clear", \
      blendModeClearStrJPN, "消去", \
      blendModeClearStrZHA, "Clear", \
      blendModeClearStrZHO, "Clear") \
    /* Font caps */ \
    X(fontCapsNormalStrKey, \
      fontCapsNormalStrENG, "Normal", \
      fontCapsNormalStrJPN, "標準", \
      fontCapsNormalStrZHA, "Normal", \
      fontCapsNormalStrZHO, "Normal") \
    X(fontCapsSmallStrKey, \
      fontCapsSmallStrENG, "Small", \
      fontCapsSmallStrJPN, "スモールキャップス", \
      fontCapsSmallStrZHA, "Small", \
      fontCapsSmallStrZHO, "Small") \
    X(fontCapsAllStrKey, \
      fontCapsAllStrENG, "All", \
      fontCapsAllStrJPN, "オールキャップス", \
      fontCapsAllStrZHA, "All", \
      fontCapsAllStrZHO, "All") \
    X(fontCapsAllSmallStrKey, \
      fontCapsAllSmallStrENG, "All small", \
      fontCapsAllSmallStrJPN, "オールスモールキャップス", \
      fontCapsAllSmallStrZHA, "All small", \
      fontCapsAllSmallStrZHO, "All small") \
    /* Font baselines */ \
    X(fontBaselineNormalStrKey, \
      fontBaselineNormalStrENG, "Normal", \
      fontBaselineNormalStrJPN, "標準", \
      fontBaselineNormalStrZHA, "Normal", \
      fontBaselineNormalStrZHO, "Normal") \
    X(fontBaselineSuperscriptStrKey, \
      fontBaselineSuperscriptStrENG, "Superscript", \
      fontBaselineSuperscriptStrJPN, "上付き文字", \
      fontBaselineSuperscriptStrZHA, "Superscript", \
      fontBaselineSuperscriptStrZHO, "Superscript") \
    X(fontBaselineSubscriptStrKey, \
      fontBaselineSubscriptStrENG, "Subscript", \
      fontBaselineSubscriptStrJPN, "下付き文字", \
      fontBaselineSubscriptStrZHA, "Subscript", \
      fontBaselineSubscriptStrZHO, "Subscript") \
    /* Text alignments */ \
    X(typeAlignmentLeftStrKey, \
      typeAlignmentLeftStrENG, "Left", \
      typeAlignmentLeftStrJPN, "左揃え", \
      typeAlignmentLeftStrZHA, "Left", \
      typeAlignmentLeftStrZHO, "Left") \
    X(typeAlignmentRightStrKey, \
      typeAlignmentRightStrENG, "Right", \
      typeAlignmentRightStrJPN, "右揃え", \
      typeAlignmentRightStrZHA, "Right", \
      typeAlignmentRightStrZHO, "Right") \
    X(typeAlignmentCenterStrKey, \
      typeAlignmentCenterStrENG, "Center", \
      typeAlignmentCenterStrJPN, "中央揃え", \
      typeAlignmentCenterStrZHA, "Center", \
      typeAlignmentCenterStrZHO, "Center") \
    X(typeAlignmentLeftJustStrKey, \
      typeAlignmentLeftJustStrENG, "Left justified", \
      typeAlignmentLeftJustStrJPN, "均等配置（最終行左揃え）", \
      typeAlignmentLeftJustStrZHA, "Left justified", \
      typeAlignmentLeftJustStrZHO, "Left justified") \
    X(typeAlignmentRightJustStrKey, \
      typeAlignmentRightJustStrENG, "Right justified", \
      typeAlignmentRightJustStrJPN, "均等配置（最終行右揃え）", \
      typeAlignmentRightJustStrZHA, "Right justified", \
      typeAlignmentRightJustStrZHO, "Right justified") \
    X(typeAlignmentCenterJustStrKey, \
      typeAlignmentCenterJustStrENG, "Center justified", \
      typeAlignmentCenterJustStrJPN, "均等配置（最終行中央揃え）", \
      typeAlignmentCenterJustStrZHA, "Center justified", \
      typeAlignmentCenterJustStrZHO, "Center justified") \
    X(typeAlignmentFullyJustStrKey, \
      typeAlignmentFullyJustStrENG, "Fully justified", \
      typeAlignmentFullyJustStrJPN, "両端揃え", \
      typeAlignmentFullyJustStrZHA, "Fully justified", \
      typeAlignmentFullyJustStrZHO, "Fully justified") \
    /* Text languages */ \
    X(typeLangEnglishStrKey, \
      typeLangEnglishStrENG, "English", \
      typeLangEnglishStrJPN, "英語", \
      typeLangEnglishStrZHA, "English", \
      typeLangEnglishStrZHO, "English") \
    X(typeLangFinnishStrKey, \
      typeLangFinnishStrENG, "Finnish", \
      typeLangFinnishStrJPN, "フィンランド語", \
      typeLangFinnishStrZHA, "Finnish", \
      typeLangFinnishStrZHO, "Finnish") \
    X(typeLangFrenchStrKey, \
      typeLangFrenchStrENG, "French", \
      typeLangFrenchStrJPN, "フランス語", \
      typeLangFrenchStrZHA, "French", \
      typeLangFrenchStrZHO, "French") \
    X(typeLangFrenchCanadianStrKey, \
      typeLangFrenchCanadianStrENG, "Canadian French", \
      typeLangFrenchCanadianStrJPN, "フランス語（カナダ）", \
      typeLangFrenchCanadianStrZHA, "Canadian French", \
      typeLangFrenchCanadianStrZHO, "Canadian French") \
    X(typeLangGermanStrKey, \
      typeLangGermanStrENG, "German", \
      typeLangGermanStrJPN, "ドイツ語", \
      typeLangGermanStrZHA, "German", \
      typeLangGermanStrZHO, "German") \
    X(typeLangGermanSwissStrKey, \
      typeLangGermanSwissStrENG, "Swiss German", \
      typeLangGermanSwissStrJPN, "ドイツ語（スイス）", \
      typeLangGermanSwissStrZHA, "Swiss German", \
      typeLangGermanSwissStrZHO, "Swiss German") \
    X(typeLangItalianStrKey, \
      typeLangItalianStrENG, "Italian", \
      typeLangItalianStrJPN, "イタリア語", \
      typeLangItalianStrZHA, "Italian", \
      typeLangItalianStrZHO, "Italian") \
    X(typeLangBokmalNorwegianStrKey, \
      typeLangBokmalNorwegianStrENG, "Norwegian Bokmal", \
      typeLangBokmalNorwegianStrJPN, "ノルウェー語（ブークモール）", \
      typeLangBokmalNorwegianStrZHA, "Norwegian Bokmal", \
      typeLangBokmalNorwegianStrZHO, "Norwegian Bokmal") \
    X(typeLangNynorskNorwegianStrKey, \
      typeLangNynorskNorwegianStrENG, "Norwegian Nynorsk", \
      typeLangNynorskNorwegianStrJPN, "ノルウェー語（ニーノシュク）", \
      typeLangNynorskNorwegianStrZHA, "Norwegian Nynorsk", \
      typeLangNynorskNorwegianStrZHO, "Norwegian Nynorsk") \
    X(typeLangPortugueseStrKey, \
      typeLangPortugueseStrENG, "Portuguese", \
      typeLangPortugueseStrJPN, "ポルトガル語", \
      typeLangPortugueseStrZHA, "Portuguese", \
      typeLangPortugueseStrZHO, "Portuguese") \
    X(typeLangPortugueseBrazilianStrKey, \
      typeLangPortugueseBrazilianStrENG, "Brazilian Portuguese", \
      typeLangPortugueseBrazilianStrJPN, "ポルトガル語（ブラジル）", \
      typeLangPortugueseBrazilianStrZHA, "Brazilian Portuguese", \
      typeLangPortugueseBrazilianStrZHO, "Brazilian Portuguese") \
    X(typeLangSpanishStrKey, \
      typeLangSpanishStrENG, "Spanish", \
      typeLangSpanishStrJPN, "スペイン語", \
      typeLangSpanishStrZHA, "Spanish", \
      typeLangSpanishStrZHO, "Spanish") \
    X(typeLangSwedishStrKey, \
      typeLangSwedishStrENG, "Swedish", \
      typeLangSwedishStrJPN, "スウェーデン語", \
      typeLangSwedishStrZHA, "Swedish", \
      typeLangSwedishStrZHO, "Swedish") \
    X(typeLangEnglishBritishStrKey, \
      typeLangEnglishBritishStrENG, "British English", \
      typeLangEnglishBritishStrJPN, "英語（イギリス）", \
      typeLangEnglishBritishStrZHA, "British English", \
      typeLangEnglishBritishStrZHO, "British English") \
    X(typeLangDutchStrKey, \
      typeLangDutchStrENG, "Dutch", \
      typeLangDutchStrJPN, "オランダ語", \
      typeLangDutchStrZHA, "Dutch", \
      typeLangDutchStrZHO, "Dutch") \
    X(typeLangDanishStrKey, \
      typeLangDanishStrENG, "Danish", \
      typeLangDanishStrJPN, "デンマーク語", \
      typeLangDanishStrZHA, "Danish", \
      typeLangDanishStrZHO, "Danish") \
    X(typeLangCatalanStrKey, \
      typeLangCatalanStrENG, "Catalan", \
      typeLangCatalanStrJPN, "カタルーニャ語", \
      typeLangCatalanStrZHA, "Catalan", \
      typeLangCatalanStrZHO, "Catalan") \
    X(typeLangRussianStrKey, \
      typeLangRussianStrENG, "Russian", \
      typeLangRussianStrJPN, "ロシア語", \
      typeLangRussianStrZHA, "Russian", \
      typeLangRussianStrZHO, "Russian") \
    X(typeLangUkranianStrKey, \
      typeLangUkranianStrENG, "Ukranian", \
      typeLangUkranianStrJPN, "ウクライナ語", \
      typeLangUkranianStrZHA, "Ukranian", \
      typeLangUkranianStrZHO, "Ukranian") \
    X(typeLangBulgarianStrKey, \
      typeLangBulgarianStrENG, "Bulgarian", \
      typeLangBulgarianStrJPN, "ブルガリア語", \
      typeLangBulgarianStrZHA, "Bulgarian", \
      typeLangBulgarianStrZHO, "Bulgarian") \
    X(typeLangSerbianStrKey, \
      typeLangSerbianStrENG, "Serbian", \
      typeLangSerbianStrJPN, "セルビア語", \
      typeLangSerbianStrZHA, "Serbian", \
      typeLangSerbianStrZHO, "Serbian") \
    X(typeLangCzechStrKey, \
      typeLangCzechStrENG, "Czech", \
      typeLangCzechStrJPN, "チェコ語", \
      typeLangCzechStrZHA, "Czech", \
      typeLangCzechStrZHO, "Czech") \
    X(typeLangPolishStrKey, \
      typeLangPolishStrENG, "Polish", \
      typeLangPolishStrJPN, "ポーランド語", \
      typeLangPolishStrZHA, "Polish", \
      typeLangPolishStrZHO, "Polish") \
    X(typeLangRomanianStrKey, \
      typeLangRomanianStrENG, "Romanian", \
      typeLangRomanianStrJPN, "ルーマニア語", \
      typeLangRomanianStrZHA, "Romanian", \
      typeLangRomanianStrZHO, "Romanian") \
    X(typeLangGreekStrKey, \
      typeLangGreekStrENG, "Greek", \
      typeLangGreekStrJPN, "ギリシャ語", \
      typeLangGreekStrZHA, "Greek", \
      typeLangGreekStrZHO, "Greek") \
    X(typeLangTurkishStrKey, \
      typeLangTurkishStrENG, "Turkish", \
      typeLangTurkishStrJPN, "トルコ語", \
      typeLangTurkishStrZHA, "Turkish", \
      typeLangTurkishStrZHO, "Turkish") \
    X(typeLangIcelandicStrKey, \
      typeLangIcelandicStrENG, "Icelandic", \
      typeLangIcelandicStrJPN, "アイスランド語", \
      typeLangIcelandicStrZHA, "Icelandic", \
      typeLangIcelandicStrZHO, "Icelandic") \
    X(typeLangHungarianStrKey, \
      typeLangHungarianStrENG, "Hungarian", \
      typeLangHungarianStrJPN, "ハンガリー語", \
      typeLangHungarianStrZHA, "Hungarian", \
      typeLangHungarianStrZHO, "Hungarian") \
    X(typeLangChineseStrKey, \
      typeLangChineseStrENG, "Chinese", \
      typeLangChineseStrJPN, "中国語", \
      typeLangChineseStrZHA, "Chinese", \
      typeLangChineseStrZHO, "Chinese") \
    X(typeLangJapaneseStrKey, \
      typeLangJapaneseStrENG, "Japanese", \
      typeLangJapaneseStrJPN, "日本語", \
      typeLangJapaneseStrZHA, "Japanese", \
      typeLangJapaneseStrZHO, "Japanese") \
    X(typeLangCroatianStrKey, \
      typeLangCroatianStrENG, "Croatian", \
      typeLangCroatianStrJPN, "クロアチア語", \
      typeLangCroatianStrZHA, "Croatian", \
      typeLangCroatianStrZHO, "Croatian") \
    X(typeLangHebrewStrKey, \
      typeLangHebrewStrENG, "Hebrew", \
      typeLangHebrewStrJPN, "ヘブライ語", \
      typeLangHebrewStrZHA, "Hebrew", \
      typeLangHebrewStrZHO, "Hebrew") \
    X(typeLangSlovenianStrKey, \
      typeLangSlovenianStrENG, "Slovenian", \
      typeLangSlovenianStrJPN, "スロベニア語", \
      typeLangSlovenianStrZHA, "Slovenian", \
      typeLangSlovenianStrZHO, "Slovenian") \
    X(typeLangBelarussianStrKey, \
      typeLangBelarussianStrENG, "Belarussian", \
      typeLangBelarussianStrJPN, "ベラルーシ語", \
      typeLangBelarussianStrZHA, "Belarussian", \
      typeLangBelarussianStrZHO, "Belarussian") \
    X(typeLangAlbanianStrKey, \
      typeLangAlbanianStrENG, "Albanian", \
      typeLangAlbanianStrJPN, "アルバニア語", \
      typeLangAlbanianStrZHA, "Albanian", \
      typeLangAlbanianStrZHO, "Albanian") \
    X(typeLangLithuanianStrKey, \
      typeLangLithuanianStrENG, "Lithuanian", \
      typeLangLithuanianStrJPN, "リトアニア語", \
      typeLangLithuanianStrZHA, "Lithuanian", \
      typeLangLithuanianStrZHO, "Lithuanian") \
    X(typeLangLatvianStrKey, \
      typeLangLatvianStrENG, "Latvian", \
      typeLangLatvianStrJPN, "ラトビア語", \
      typeLangLatvianStrZHA, "Latvian", \
      typeLangLatvianStrZHO, "Latvian") \
    X(typeLangSlovakianStrKey, \
      typeLangSlovakianStrENG, "Slovakian", \
      typeLangSlovakianStrJPN, "スロバキア語", \
      typeLangSlovakianStrZHA, "Slovakian", \
      typeLangSlovakianStrZHO, "Slovakian") \
    X(typeLangArabicStrKey, \
      typeLangArabicStrENG, "Arabic", \
      typeLangArabicStrJPN, "アラビア語", \
      typeLangArabicStrZHA, "Arabic", \
      typeLangArabicStrZHO, "Arabic") \
    X(typeLangEstonianStrKey, \
      typeLangEstonianStrENG, "Estonian", \
      typeLangEstonianStrJPN, "エストニア語", \
      typeLangEstonianStrZHA, "Estonian", \
      typeLangEstonianStrZHO, "Estonian") \
    X(typeLangFarsiStrKey, \
      typeLangFarsiStrENG, "Farsi", \
      typeLangFarsiStrJPN, "ペルシャ語", \
      typeLangFarsiStrZHA, "Farsi", \
      typeLangFarsiStrZHO, "Farsi") \
    X(typeLangEnglishCanadianStrKey, \
      typeLangEnglishCanadianStrENG, "Canadian English", \
      typeLangEnglishCanadianStrJPN, "英語（カナダ）", \
      typeLangEnglishCanadianStrZHA, "Canadian English", \
      typeLangEnglishCanadianStrZHO, "Canadian English") \
    X(typeLangThaiStrKey, \
      typeLangThaiStrENG, "Thai", \
      typeLangThaiStrJPN, "タイ語", \
      typeLangThaiStrZHA, "Thai", \
      typeLangThaiStrZHO, "Thai") \
    X(typeLangVietnameseStrKey, \
      typeLangVietnameseStrENG, "Vietnamese", \
      typeLangVietnameseStrJPN, "ベトナム語", \
      typeLangVietnameseStrZHA, "Vietnamese", \
      typeLangVietnameseStrZHO, "Vietnamese") \
    X(typeLangLaoStrKey, \
      typeLangLaoStrENG, "Lao", \
      typeLangLaoStrJPN, "ラオ語", \
      typeLangLaoStrZHA, "Lao", \
      typeLangLaoStrZHO, "Lao") \
    X(typeLangHindiStrKey, \
      typeLangHindiStrENG, "Hindi", \
      typeLangHindiStrJPN, "ヒンディー語", \
      typeLangHindiStrZHA, "Hindi", \
      typeLangHindiStrZHO, "Hindi") \
    X(typeLangMarathiStrKey, \
      typeLangMarathiStrENG, "Marathi", \
      typeLangMarathiStrJPN, "マラーティー語", \
      typeLangMarathiStrZHA, "Marathi", \
      typeLangMarathiStrZHO, "Marathi") \
    X(typeLangBengaliStrKey, \
      typeLangBengaliStrENG, "Bengali", \
      typeLangBengaliStrJPN, "ベンガル語", \
      typeLangBengaliStrZHA, "Bengali", \
      typeLangBengaliStrZHO, "Bengali") \
    X(typeLangPunjabiStrKey, \
      typeLangPunjabiStrENG, "Punjabi", \
      typeLangPunjabiStrJPN, "パンジャーブ語", \
      typeLangPunjabiStrZHA, "Punjabi", \
      typeLangPunjabiStrZHO, "Punjabi") \
    X(typeLangGujaratiStrKey, \
      typeLangGujaratiStrENG, "Gujarati", \
      typeLangGujaratiStrJPN, "グジャラート語", \
      typeLangGujaratiStrZHA, "Gujarati", \
      typeLangGujaratiStrZHO, "Gujarati") \
    X(typeLangOriyaStrKey, \
      typeLangOriyaStrENG, "Oriya", \
      typeLangOriyaStrJPN, "オリヤー語", \
      typeLangOriyaStrZHA, "Oriya", \
      typeLangOriyaStrZHO, "Oriya") \
    X(typeLangTamilStrKey, \
      typeLangTamilStrENG, "Tamil", \
      typeLangTamilStrJPN, "タミル語", \
      typeLangTamilStrZHA, "Tamil", \
      typeLangTamilStrZHO, "Tamil") \
    X(typeLangTeluguStrKey, \
      typeLangTeluguStrENG, "Telugu", \
      typeLangTeluguStrJPN, "テルグ語", \
      typeLangTeluguStrZHA, "Telugu", \
      typeLangTeluguStrZHO, "Telugu") \
    X(typeLangKannadaStrKey, \
      typeLangKannadaStrENG, "Kannada", \
      typeLangKannadaStrJPN, "カンナダ語", \
      typeLangKannadaStrZHA, "Kannada", \
      typeLangKannadaStrZHO, "Kannada") \
    X(typeLangMalayalamStrKey, \
      typeLangMalayalamStrENG, "Malayalam", \
      typeLangMalayalamStrJPN, "マラヤーラム語", \
      typeLangMalayalamStrZHA, "Malayalam", \
      typeLangMalayalamStrZHO, "Malayalam") \
    /* Units of measure, short forms */ \
    X(shortInchUnitStrKey, \
      shortInchUnitStrENG, "\"", \
      shortInchUnitStrJPN, "\"", \
      shortInchUnitStrZHA, "\"", \
      shortInchUnitStrZHO, "\"") \
    X(shortFootUnitStrKey, \
      shortFootUnitStrENG, "'", \
      shortFootUnitStrJPN, "'", \
      shortFootUnitStrZHA, "'", \
      shortFootUnitStrZHO, "'") \
    X(commonPointUnitStrKey, \
      commonPointUnitStrENG, "pt", \
      commonPointUnitStrJPN, "pt(ポイント)", \
      commonPointUnitStrZHA, "點", \
      commonPointUnitStrZHO, "点") \
    X(commonPixelUnitStrKey, \
      commonPixelUnitStrENG, "px", \
      commonPixelUnitStrJPN, "px(ピクセル)", \
      commonPixelUnitStrZHA, "像素", \
      commonPixelUnitStrZHO, "像素") \
    X(commonPicaUnitStrKey, \
      commonPicaUnitStrENG, "p", \
      commonPicaUnitStrJPN, "p(パイカ)", \
      commonPicaUnitStrZHA, "派卡", \
      commonPicaUnitStrZHO, "派卡") \
    X(commonMicrometerUnitStrKey, \
      commonMicrometerUnitStrENG, "µm", \
      commonMicrometerUnitStrJPN, "µm", \
      commonMicrometerUnitStrZHA, "µm", \
      commonMicrometerUnitStrZHO, "µm") \
    X(commonMillimeterUnitStrKey, \
      commonMillimeterUnitStrENG, "mm", \
      commonMillimeterUnitStrJPN, "mm", \
      commonMillimeterUnitStrZHA, "公釐", \
      commonMillimeterUnitStrZHO, "毫米") \
    X(commonCentimeterUnitStrKey, \
      commonCentimeterUnitStrENG, "cm", \
      commonCentimeterUnitStrJPN, "cm", \
      commonCentimeterUnitStrZHA, "公分", \
      commonCentimeterUnitStrZHO, "厘米") \
    X(commonDecimeterUnitStrKey, \
      commonDecimeterUnitStrENG, "dm", \
      commonDecimeterUnitStrJPN, "dm", \
      commonDecimeterUnitStrZHA, "dm", \
      commonDecimeterUnitStrZHO, "dm") \
    X(commonMeterUnitStrKey, \
      commonMeterUnitStrENG, "m", \
      commonMeterUnitStrJPN, "m", \
      commonMeterUnitStrZHA, "公尺", \
      commonMeterUnitStrZHO, "米") \
    X(commonKilometerUnitStrKey, \
      commonKilometerUnitStrENG, "km", \
      commonKilometerUnitStrJPN, "km", \
      commonKilometerUnitStrZHA, "公里", \
      commonKilometerUnitStrZHO, "公里") \
    X(commonThousandthUnitStrKey, \
      commonThousandthUnitStrENG, "thou", \
      commonThousandthUnitStrJPN, "thou", \
      commonThousandthUnitStrZHA, "千分之一英吋", \
      commonThousandthUnitStrZHO, "千分之一英寸") \
    X(commonMilUnitStrKey, \
      commonMilUnitStrENG, "mil", \
      commonMilUnitStrJPN, "mil", \
      commonMilUnitStrZHA, "密爾", \
      commonMilUnitStrZHO, "密尔") \
    X(commonInchUnitStrKey, \
      commonInchUnitStrENG, "in", \
      commonInchUnitStrJPN, "in", \
      commonInchUnitStrZHA, "英吋", \
      commonInchUnitStrZHO, "英寸") \
    X(commonFootUnitStrKey, \
      commonFootUnitStrENG, "ft", \
      commonFootUnitStrJPN, "ft", \
      commonFootUnitStrZHA, "英呎", \
      commonFootUnitStrZHO, "英尺") \
    X(commonYardUnitStrKey, \
      commonYardUnitStrENG, "yd", \
      commonYardUnitStrJPN, "yd", \
      commonYardUnitStrZHA, "碼", \
      commonYardUnitStrZHO, "码") \
    X(commonMileUnitStrKey, \
      commonMileUnitStrENG, "mi", \
      commonMileUnitStrJPN, "mi", \
      commonMileUnitStrZHA, "英里", \
      commonMileUnitStrZHO, "英里") \
    X(commonNauticalMileUnitStrKey, \
      commonNauticalMileUnitStrENG, "nmi", \
      commonNauticalMileUnitStrJPN, "nmi", \
      commonNauticalMileUnitStrZHA, "nmi", \
      commonNauticalMileUnitStrZHO, "nmi") \
    X(commonShakuUnitStrKey, \
      commonShakuUnitStrENG, "尺", \
      commonShakuUnitStrJPN, "尺", \
      commonShakuUnitStrZHA, "尺", \
      commonShakuUnitStrZHO, "尺") \
    X(commonAstronomicalUnitStrKey, \
      commonAstronomicalUnitStrENG, "au", \
      commonAstronomicalUnitStrJPN, "au", \
      commonAstronomicalUnitStrZHA, "au", \
      commonAstronomicalUnitStrZHO, "au") \
    X(commonLightYearUnitStrKey, \
      commonLightYearUnitStrENG, "ly", \
      commonLightYearUnitStrJPN, "ly", \
      commonLightYearUnitStrZHA, "ly", \
      commonLightYearUnitStrZHO, "ly") \
    X(commonParsecUnitStrKey, \
      commonParsecUnitStrENG, "pc", \
      commonParsecUnitStrJPN, "pc", \
      commonParsecUnitStrZHA, "pc", \
      commonParsecUnitStrZHO, "pc") \
    X(commonSquareStrKey, \
      commonSquareStrENG, "sq", \
      commonSquareStrJPN, "sq", \
      commonSquareStrZHA, "平方", \
      commonSquareStrZHO, "平方") \
    X(commonCubedStrKey, \
      commonCubedStrENG, "cu", \
      commonCubedStrJPN, "cu", \
      commonCubedStrZHA, "cu", \
      commonCubedStrZHO, "cu") \
    /* Units of measure, long forms */ \
    X(longPointUnitStrKey, \
      longPointUnitStrENG, "point", \
      longPointUnitStrJPN, "point", \
      longPointUnitStrZHA, "點", \
      longPointUnitStrZHO, "点") \
    X(longPixelUnitStrKey, \
      longPixelUnitStrENG, "pixel", \
      longPixelUnitStrJPN, "pixel", \
      longPixelUnitStrZHA, "像素", \
      longPixelUnitStrZHO, "像素") \
    X(longPicaUnitStrKey, \
      longPicaUnitStrENG, "pica", \
      longPicaUnitStrJPN, "pica", \
      longPicaUnitStrZHA, "派卡", \
      longPicaUnitStrZHO, "派卡") \
    X(longMicrometerUnitStrKey, \
      longMicrometerUnitStrENG, "micrometer", \
      longMicrometerUnitStrJPN, "micrometer", \
      longMicrometerUnitStrZHA, "micrometer", \
      longMicrometerUnitStrZHO, "micrometer") \
    X(longMillimeterUnitStrKey, \
      longMillimeterUnitStrENG, "millimeter", \
      longMillimeterUnitStrJPN, "millimeter", \
      longMillimeterUnitStrZHA, "公釐", \
      longMillimeterUnitStrZHO, "毫米") \
    X(longCentimeterUnitStrKey, \
      longCentimeterUnitStrENG, "centimeter", \
      longCentimeterUnitStrJPN, "centimeter", \
      longCentimeterUnitStrZHA, "公分", \
      longCentimeterUnitStrZHO, "厘米") \
    X(longDecimeterUnitStrKey, \
      longDecimeterUnitStrENG, "decimeter", \
      longDecimeterUnitStrJPN, "decimeter", \
      longDecimeterUnitStrZHA, "decimeter", \
      longDecimeterUnitStrZHO, "decimeter") \
    X(longMeterUnitStrKey, \
      longMeterUnitStrENG, "meter", \
      longMeterUnitStrJPN, "meter", \
      longMeterUnitStrZHA, "公尺", \
      longMeterUnitStrZHO, "米") \
    X(longKilometerUnitStrKey, \
      longKilometerUnitStrENG, "kilometer", \
      longKilometerUnitStrJPN, "kilometer", \
      longKilometerUnitStrZHA, "公里", \
      longKilometerUnitStrZHO, "公里") \
    X(longThousandthUnitStrKey, \
      longThousandthUnitStrENG, "thousandth", \
      longThousandthUnitStrJPN, "thousandth", \
      longThousandthUnitStrZHA, "千分之一英吋", \
      longThousandthUnitStrZHO, "千分之一英寸") \
    X(longMilUnitStrKey, \
      longMilUnitStrENG, "mils", \
      longMilUnitStrJPN, "mils", \
      longMilUnitStrZHA, "密爾", \
      longMilUnitStrZHO, "密尔") \
    X(longInchUnitStrKey, \
      longInchUnitStrENG, "inch", \
      longInchUnitStrJPN, "inch", \
      longInchUnitStrZHA, "英吋", \
      longInchUnitStrZHO, "英寸") \
    X(longFootUnitStrKey, \
      longFootUnitStrENG, "foot", \
      longFootUnitStrJPN, "foot", \
      longFootUnitStrZHA, "英呎", \
      longFootUnitStrZHO, "英尺") \
    X(longYardUnitStrKey, \
      longYardUnitStrENG, "yard", \
      longYardUnitStrJPN, "yard", \
      longYardUnitStrZHA, "碼", \
      longYardUnitStrZHO, "码") \
    X(longMileUnitStrKey, \
      longMileUnitStrENG, "mile", \
      longMileUnitStrJPN, "mile", \
      longMileUnitStrZHA, "英里", \
      longMileUnitStrZHO, "英里") \
    X(longNauticalMileUnitStrKey, \
      longNauticalMileUnitStrENG, "nautical mile", \
      longNauticalMileUnitStrJPN, "nautical mile", \
      longNauticalMileUnitStrZHA, "nautical mile", \
      longNauticalMileUnitStrZHO, "nautical mile") \
    X(longShakuUnitStrKey, \
      longShakuUnitStrENG, "shaku", \
      longShakuUnitStrJPN, "shaku", \
      longShakuUnitStrZHA, "shaku", \
      longShakuUnitStrZHO, "shaku") \
    X(longAstronomicalUnitStrKey, \
      longAstronomicalUnitStrENG, "astronomical unit", \
      longAstronomicalUnitStrJPN, "astronomical unit", \
      longAstronomicalUnitStrZHA, "astronomical unit", \
      longAstronomicalUnitStrZHO, "astronomical unit") \
    X(longLightYearUnitStrKey, \
      longLightYearUnitStrENG, "light year", \
      longLightYearUnitStrJPN, "light year", \
      longLightYearUnitStrZHA, "light year", \
      longLightYearUnitStrZHO, "light year") \
    X(longParsecUnitStrKey, \
      longParsecUnitStrENG, "parsec", \
      longParsecUnitStrJPN, "parsec", \
      longParsecUnitStrZHA, "parsec", \
      longParsecUnitStrZHO, "parsec") \
    X(longSquareStrKey, \
      longSquareStrENG, "square", \
      longSquareStrJPN, "square", \
      longSquareStrZHA, "平方", \
      longSquareStrZHO, "平方") \
    X(longCubedStrKey, \
      longCubedStrENG, "cubed", \
      longCubedStrJPN, "cubed", \
      longCubedStrZHA, "cubed", \
      longCubedStrZHO, "cubed") \
    /* Number styles and other marks; the suffixes and the acre and hectare texts begin with a blank */ \
    X(decimalStrKey, \
      decimalStrENG, "decimal", \
      decimalStrJPN, "小数", \
      decimalStrZHA, "小數", \
      decimalStrZHO, "小数") \
    X(fractionalStrKey, \
      fractionalStrENG, "fractional", \
      fractionalStrJPN, "分数", \
      fractionalStrZHA, "分數", \
      fractionalStrZHO, "分数") \
    X(decimalSuffixStrKey, \
      decimalSuffixStrENG, " (decimal)", \
      decimalSuffixStrJPN, " (小数)", \
      decimalSuffixStrZHA, " (小數)", \
      decimalSuffixStrZHO, " (小数)") \
    X(fractionalSuffixStrKey, \
      fractionalSuffixStrENG, " (fractional)", \
      fractionalSuffixStrJPN, " (分数)", \
      fractionalSuffixStrZHA, " (分數)", \
      fractionalSuffixStrZHO, " (分数)") \
    X(labelPrimeStrKey, \
      labelPrimeStrENG, "'", \
      labelPrimeStrJPN, "'", \
      labelPrimeStrZHA, "'", \
      labelPrimeStrZHO, "'") \
    X(diameterUnitStrKey, \
      diameterUnitStrENG, "Ø", \
      diameterUnitStrJPN, "Ø", \
      diameterUnitStrZHA, "直徑", \
      diameterUnitStrZHO, "直径") \
    X(radiusUnitStrKey, \
      radiusUnitStrENG, "R", \
      radiusUnitStrJPN, "R", \
      radiusUnitStrZHA, "半徑", \
      radiusUnitStrZHO, "半径") \
    X(degreesUnitStrKey, \
      degreesUnitStrENG, "°", \
      degreesUnitStrJPN, "°", \
      degreesUnitStrZHA, "°", \
      degreesUnitStrZHO, "°") \
    X(radiansUnitStrKey, \
      radiansUnitStrENG, "rad", \
      radiansUnitStrJPN, "rad", \
      radiansUnitStrZHA, "弧度", \
      radiansUnitStrZHO, "弧度") \
    X(singleAcreUnitStrKey, \
      singleAcreUnitStrENG, " acre", \
      singleAcreUnitStrJPN, " エーカー", \
      singleAcreUnitStrZHA, " acre", \
      singleAcreUnitStrZHO, " acre") \
    X(pluralAcresUnitStrKey, \
      pluralAcresUnitStrENG, " acres", \
      pluralAcresUnitStrJPN, " エーカー", \
      pluralAcresUnitStrZHA, " acres", \
      pluralAcresUnitStrZHO, " acres") \
    X(singleHectareUnitStrKey, \
      singleHectareUnitStrENG, " hectare", \
      singleHectareUnitStrJPN, " ヘクタール", \
      singleHectareUnitStrZHA, " hectare", \
      singleHectareUnitStrZHO, " hectare") \
    X(pluralHectaresUnitStrKey, \
      pluralHectaresUnitStrENG, " hectares", \
      pluralHectaresUnitStrJPN, " ヘクタール", \
      pluralHectaresUnitStrZHA, " hectares", \
      pluralHectaresUnitStrZHO, " hectares")

// clang-format on
