// The product's table of user-visible texts, as data: one row per key in the order of
// registration, each with its English (United States) and Japanese text. A row X(key, ENG
// name, ENG text, JPN name, JPN text) defines the key constant, holding "ORVQWTM" followed by
// its own name, and the two text constants, named like the key with ENG and JPN in place of
// "Key" (kest/Strings.h); the one row written KEYED(key, key text, …) holds a key text of its
// own. The Japanese texts keep their full-width characters, and "Kestrin" in Latin letters
// except in the panel's name.
#pragma once

// clang-format off

#define ORV_KEST_STRINGS(X, KEYED) \
    X(pluginPrefsMenuItemStrKey, \
      pluginPrefsMenuItemStrENG, "Kestrin Preferences...", \
      pluginPrefsMenuItemStrJPN, "Kestrin初期設定...") \
    X(pluginPrefsDlogTitleStrKey, \
      pluginPrefsDlogTitleStrENG, "Kestrin Preferences", \
      pluginPrefsDlogTitleStrJPN, "Kestrin初期設定") \
    X(pluginWindowMenuGroupStrKey, \
      pluginWindowMenuGroupStrENG, "Kestrin", \
      pluginWindowMenuGroupStrJPN, "Kestrin") \
    X(pluginTutorialsMenuItemStrKey, \
      pluginTutorialsMenuItemStrENG, "Online Tutorials...", \
      pluginTutorialsMenuItemStrJPN, "オンラインチュートリアル...") \
    X(pluginSupportMenuItemStrKey, \
      pluginSupportMenuItemStrENG, "Technical Support...", \
      pluginSupportMenuItemStrJPN, "テクニカルサポート...") \
    KEYED(errorWrongInstallLocStrKey, "ORVQWTMerrorWrongInstallLocKey", \
      errorWrongInstallLocStrENG, "The \"[[ORV_CMN_PLG_FILE_NAME]]\" file must be placed in the Illustrator \"Plug-ins\" folder. Please reinstall using the original Kestrin installer.", \
      errorWrongInstallLocStrJPN, "The \"[[ORV_CMN_PLG_FILE_NAME]]\" file must be placed in the Illustrator \"Plug-ins\" folder. Please reinstall using the original Kestrin installer.") \
    X(ksErrorLayerGroupNameRequiredStrKey, \
      ksErrorLayerGroupNameRequiredStrENG, "A layer group name must be provided.", \
      ksErrorLayerGroupNameRequiredStrJPN, "レイヤグループ名を指定する必要があります。") \
    X(ksErrorLayerGroupLayersRequiredStrKey, \
      ksErrorLayerGroupLayersRequiredStrENG, "At least one layer must be present in the layer group.", \
      ksErrorLayerGroupLayersRequiredStrJPN, "レイヤーグループには少なくとも１つのレイヤーが存在する必要があります。") \
    X(ksErrorLayerGroupNameAlreadyExistsStrKey, \
      ksErrorLayerGroupNameAlreadyExistsStrENG, "A layer group with the name \"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" already exists.", \
      ksErrorLayerGroupNameAlreadyExistsStrJPN, "レイヤーグループ名 \"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" は既に存在しています。") \
    X(ksPanelNameStrKey, \
      ksPanelNameStrENG, "Kestrin", \
      ksPanelNameStrJPN, "ケストリン") \
    X(ksPanelInstructionsStrKey, \
      ksPanelInstructionsStrENG, "Create and manage layer groups", \
      ksPanelInstructionsStrJPN, "レイヤーグループの作成管理") \
    X(ksPanelConfirmDeleteGroupKey, \
      ksPanelConfirmDeleteGroupENG, "Are you sure you want to delete the \"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" layer group?", \
      ksPanelConfirmDeleteGroupJPN, "本当にレイヤーグループ \"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" を削除しますか？") \
    X(ksPanelConfirmDeleteLayerKey, \
      ksPanelConfirmDeleteLayerENG, "Are you sure you want to delete the layer \"[[ORV_QWTM_KS_LAYER_NAME]]\" from the \"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" layer group?", \
      ksPanelConfirmDeleteLayerJPN, "本当に \"[[ORV_QWTM_KS_LAYER_NAME]]\" をレイヤーグループ \"[[ORV_QWTM_KS_LAYER_GROUP_NAME]]\" から削除しますか？") \
    X(ksPanelFlyoutAllShowStrKey, \
      ksPanelFlyoutAllShowStrENG, "Show all", \
      ksPanelFlyoutAllShowStrJPN, "すべてを表示") \
    X(ksPanelFlyoutAllHideStrKey, \
      ksPanelFlyoutAllHideStrENG, "Hide all", \
      ksPanelFlyoutAllHideStrJPN, "すべてを隠す") \
    X(ksPanelFlyoutAllLockStrKey, \
      ksPanelFlyoutAllLockStrENG, "Lock all", \
      ksPanelFlyoutAllLockStrJPN, "すべてをロック") \
    X(ksPanelFlyoutAllUnlockStrKey, \
      ksPanelFlyoutAllUnlockStrENG, "Unlock all", \
      ksPanelFlyoutAllUnlockStrJPN, "すべてをロック解除") \
    X(ksPanelFlyoutAllPrintOnStrKey, \
      ksPanelFlyoutAllPrintOnStrENG, "Enable all printing", \
      ksPanelFlyoutAllPrintOnStrJPN, "すべての印刷を有効") \
    X(ksPanelFlyoutAllPrintOffStrKey, \
      ksPanelFlyoutAllPrintOffStrENG, "Disable all printing", \
      ksPanelFlyoutAllPrintOffStrJPN, "すべての印刷を無効") \
    X(ksPanelFlyoutOthersShowStrKey, \
      ksPanelFlyoutOthersShowStrENG, "Show others", \
      ksPanelFlyoutOthersShowStrJPN, "別のレイヤーを表示") \
    X(ksPanelFlyoutOthersHideStrKey, \
      ksPanelFlyoutOthersHideStrENG, "Hide others", \
      ksPanelFlyoutOthersHideStrJPN, "別のレイヤーを隠す") \
    X(ksPanelFlyoutOthersLockStrKey, \
      ksPanelFlyoutOthersLockStrENG, "Lock others", \
      ksPanelFlyoutOthersLockStrJPN, "別のレイヤーをロック") \
    X(ksPanelFlyoutOthersUnlockStrKey, \
      ksPanelFlyoutOthersUnlockStrENG, "Unlock others", \
      ksPanelFlyoutOthersUnlockStrJPN, "別のレイヤーをロック解除") \
    X(ksPanelFlyoutOthersPrintOnStrKey, \
      ksPanelFlyoutOthersPrintOnStrENG, "Enable printing on others", \
      ksPanelFlyoutOthersPrintOnStrJPN, "別のレイヤーの印刷を有効") \
    X(ksPanelFlyoutOthersPrintOffStrKey, \
      ksPanelFlyoutOthersPrintOffStrENG, "Disable printing on others", \
      ksPanelFlyoutOthersPrintOffStrJPN, "別のレイヤーの印刷を無効") \
    X(ksClickToDeleteLayerGroupTooltipKey, \
      ksClickToDeleteLayerGroupTooltipENG, "Choose from layers or layer groups above and click to remove the layer from the group or delete the group", \
      ksClickToDeleteLayerGroupTooltipJPN, "クリックして選択したレイヤーグループまたはグループ内のレイヤーを削除します") \
    X(ksClickToEditLayerGroupTooltipKey, \
      ksClickToEditLayerGroupTooltipENG, "Choose from layer groups above and click to edit the group", \
      ksClickToEditLayerGroupTooltipJPN, "クリックして選択したレイヤーグループを編集します") \
    X(ksClickToCreateLayerGroupTooltipKey, \
      ksClickToCreateLayerGroupTooltipENG, "Create a new layer group", \
      ksClickToCreateLayerGroupTooltipJPN, "クリックして新規レイヤーグループを作成します") \
    X(ksLayerGroupDialogTitleNewStrKey, \
      ksLayerGroupDialogTitleNewStrENG, "New Layer Group", \
      ksLayerGroupDialogTitleNewStrJPN, "新規レイヤーグループ") \
    X(ksLayerGroupDialogTitleEditStrKey, \
      ksLayerGroupDialogTitleEditStrENG, "Edit Layer Group", \
      ksLayerGroupDialogTitleEditStrJPN, "レイヤーグループ編集") \
    X(ksLayerGroupInstructionsLabelStrKey, \
      ksLayerGroupInstructionsLabelStrENG, "Choose the layers to add to the group:", \
      ksLayerGroupInstructionsLabelStrJPN, "グループに含めるレイヤーを選択する:") \
    X(ksLayerGroupNameFieldLabelStrKey, \
      ksLayerGroupNameFieldLabelStrENG, "Group name:", \
      ksLayerGroupNameFieldLabelStrJPN, "グループ名:") \
    X(ksLayerGroupCountSingularStrKey, \
      ksLayerGroupCountSingularStrENG, "[[ORV_QWTM_KS_LAYER_GROUPS_COUNT]] layer group", \
      ksLayerGroupCountSingularStrJPN, "[[ORV_QWTM_KS_LAYER_GROUPS_COUNT]] レイヤーグループ") \
    X(ksLayerGroupCountPluralStrKey, \
      ksLayerGroupCountPluralStrENG, "[[ORV_QWTM_KS_LAYER_GROUPS_COUNT]] layer groups", \
      ksLayerGroupCountPluralStrJPN, "[[ORV_QWTM_KS_LAYER_GROUPS_COUNT]] レイヤーグループ") \
    X(ksErrorLayerGroupNotStoredStrKey, \
      ksErrorLayerGroupNotStoredStrENG, "The layer group could not be stored in this document.", \
      ksErrorLayerGroupNotStoredStrJPN, "このドキュメントにレイヤーグループを保存できませんでした。") \
    X(ksUnnamedStrKey, \
      ksUnnamedStrENG, "(no name)", \
      ksUnnamedStrJPN, "（名前なし）")

// clang-format on
