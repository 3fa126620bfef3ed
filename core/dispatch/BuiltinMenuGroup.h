// The host's built-in menu groups in the public API, and the converters between a group and
// the host's menu-group name. A menu item, a divider or a menu group of the plug-in goes into
// the host group that it names.
#pragma once

#include "utils/Map.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

enum BuiltinMenuGroup : int32_t
{
    AboutMenuGroup = 10,
    OpenDocumentMenuGroup = 20,
    RecentFilesMenuGroup = 30,
    CloseDocumentMenuGroup = 40,
    DeviceCentralMenuGroup = 50,
    SaveDocumentMenuGroup = 60,
    SaveForMenuGroup = 70,
    ImportMenuGroup = 80,
    PlaceDocumentMenuGroup = 90,
    ExportDocumentMenuGroup = 100,
    DocumentUtilitiesMenuGroup = 110,
    DocumentInterchangeMenuGroup = 120,
    PrintMenuGroup = 130,
    SendDocumentMenuGroup = 140,
    ApplicationUtilitiesMenuGroup = 150,
    QuitMenuGroup = 160,
    EditMenuGroup = 170,
    UndoMenuGroup = 180,
    PasteUtilitiesMenuGroup = 190,
    EditUtilitiesMenuGroup = 200,
    EditTextMenuGroup = 210,
    PresetsGroupMenuGroup = 220,
    SelectMenuGroup = 230,
    SelectExternalMenuGroup = 240,
    SameMenuGroup = 250,
    SelectObjectMenuGroup = 260,
    PreferencesMenuGroup = 270,
    SyncMenuGroup = 280,
    ClipboardMenuGroup = 290,
    RepeatMenuGroup = 300,
    ArrangeTransformMenuGroup = 310,
    ArrangeMoveMenuGroup = 320,
    ArrangeGroupMenuGroup = 330,
    ArrangeAttributesMenuGroup = 340,
    ViewModeMenuGroup = 350,
    ViewAdornmentsMenuGroup = 360,
    ViewMenuGroup = 370,
    ViewUtilitiesMenuGroup = 380,
    ViewExtensionMenuGroup = 390,
    ViewSnapMenuGroup = 400,
    ObjectAttributesMenuGroup = 410,
    ObjectUtilitiesMenuGroup = 420,
    ObjectsMenuGroup = 430,
    ObjectsPathsMenuGroup = 440,
    ObjectsPathsPopupMenuGroup = 450,
    LockMenuGroup = 460,
    HideMenuGroup = 470,
    GuidesMenuGroup = 480,
    MasksMenuGroup = 490,
    CompoundPathsMenuGroup = 500,
    ArtBoardsMenuGroup = 510,
    CropMarksMenuGroup = 520,
    GraphsMenuGroup = 530,
    BlocksMenuGroup = 540,
    WrapMenuGroup = 550,
    TextPathTypeMenuGroup = 560,
    TypeAttributesMenuGroup = 570,
    TypePalettesMenuGroup = 580,
    TypeLayoutMenuGroup = 590,
    TypeUtilitiesMenuGroup = 600,
    TypePlugins1MenuGroup = 610,
    TypePlugins2MenuGroup = 620,
    TypeAsianOptionsMenuGroup = 630,
    TypeSizeUtilitiesMenuGroup = 640,
    TypeSizeMenuGroup = 650,
    TypeLeadingUtilitiesMenuGroup = 660,
    TypeLeadingMenuGroup = 670,
    TypeAlignmentMenuGroup = 680,
    FilterUtilitiesMenuGroup = 690,
    EffectsMenuGroup = 700,
    HelpMenuGroup = 710,
    HiddenOtherSelectMenuGroup = 720,
    HiddenOtherTextMenuGroup = 730,
    HiddenOtherObjectMenuGroup = 740,
    HiddenOtherPaletteMenuGroup = 750,
    HiddenOtherMiscMenuGroup = 760,
    WindowUtilitiesMenuGroup = 770,
    ApplicationContainerMenuGroup = 780,
    ToolPalettesMenuGroup = 790,
    WindowLibrariesMenuGroup = 800,
    AdobeLabsMenuGroup = 810,
    ServicesMenuGroup = 820,
    AIPluginDocumentInfoMenuGroup = 830,
    AIPluginObjectRasterMenuGroup = 840,
    ArrangeMultipleTransformMenuGroup = 850,
    MoreMenusInTheObjectPathPopoutMenuGroup = 860,
    AIEditColorsSubMenuGroup = 870,
    AdobeColorHarmonyEditorMenuGroup = 890,
    AdobeColorFiltersMenuGroup = 900,
    AIPluginDocumentSupportMenuGroup = 910,
    AdobePluginAssetMgmtMenuGroup = 920,
    ScriptsMenuGroup = 930,
    WorkspacesMenuGroup = 940,
    WorkspacesCustomMenuGroup = 950,
    WorkspacesPresetsMenuGroup = 960,
};

// The number of built-in groups that have a host name.
constexpr int32_t __builtinMenuGroupCount = 95;

// The table from host menu-group names back to their groups, kept by the globals record.
typedef orv::utils::Map<std::string, BuiltinMenuGroup> __MenuGroupNameTable;

// The host name of a built-in group; empty for a value outside the table, which its callers
// take as "add nothing to the host's menus".
std::string __pubMenuGroupToIntMenuGroup(BuiltinMenuGroup group);

// The group whose host name is exactly `name`; 0 for any other name, and while the plug-in
// object or its globals record does not exist.
BuiltinMenuGroup __intMenuGroupToPubMenuGroup(const std::string& name);

// The reverse lookup over a given table: fills the table on the first call (setting `filled`
// first), then looks the name up. __intMenuGroupToPubMenuGroup runs it on the globals
// record's table.
BuiltinMenuGroup __lookUpMenuGroup(bool& filled, __MenuGroupNameTable& table,
                                   const std::string& name);

} // namespace core
} // namespace orv
