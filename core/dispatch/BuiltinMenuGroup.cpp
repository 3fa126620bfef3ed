/*
 * Translates built-in menu groups to the host's menu group names and back, both from one constant
 * table. A value finds its name by binary search over the table. A name is looked up in a name
 * table kept in the globals record, which is filled from the rows on the first lookup and reused
 * afterwards. A missing value gives an empty name, and a missing name or globals record gives
 * BuiltinMenuGroup(0).
 */
#include "core/dispatch/BuiltinMenuGroup.h"

#include "core/plugin/Globals.h"

#include <algorithm>
#include <iterator>

namespace orv
{
namespace core
{

namespace
{

// One row pairs a group with a pointer to its name literal, which has static storage, so the table
// owns nothing and needs no setup.
struct MenuGroupRow
{
    BuiltinMenuGroup group;
    const char* name;
};

// Both directions read this table, in ascending order of value. The names are the host's own,
// blanks and capitals as they stand.
const MenuGroupRow menuGroupRows[] = {
    {AboutMenuGroup, "About"},
    {OpenDocumentMenuGroup, "Open Document"},
    {RecentFilesMenuGroup, "Recent Files"},
    {CloseDocumentMenuGroup, "Close Document"},
    {DeviceCentralMenuGroup, "Device Central"},
    {SaveDocumentMenuGroup, "Save Document"},
    {SaveForMenuGroup, "Save For"},
    {ImportMenuGroup, "Import"},
    {PlaceDocumentMenuGroup, "Place Document"},
    {ExportDocumentMenuGroup, "Export Document"},
    {DocumentUtilitiesMenuGroup, "Document Utilities"},
    {DocumentInterchangeMenuGroup, "Document Interchange"},
    {PrintMenuGroup, "Print"},
    {SendDocumentMenuGroup, "Send Document"},
    {ApplicationUtilitiesMenuGroup, "Application Utilities"},
    {QuitMenuGroup, "Quit"},
    {EditMenuGroup, "Edit"},
    {UndoMenuGroup, "Undo"},
    {PasteUtilitiesMenuGroup, "Paste Utilities"},
    {EditUtilitiesMenuGroup, "Edit Utilities"},
    {EditTextMenuGroup, "Edit Text"},
    {PresetsGroupMenuGroup, "Presets Group"},
    {SelectMenuGroup, "Select"},
    {SelectExternalMenuGroup, "SelectExternal"},
    {SameMenuGroup, "Same"},
    {SelectObjectMenuGroup, "SelectObject"},
    {PreferencesMenuGroup, "Preferences"},
    {SyncMenuGroup, "Sync"},
    {ClipboardMenuGroup, "Clipboard"},
    {RepeatMenuGroup, "Repeat"},
    {ArrangeTransformMenuGroup, "Arrange Transform"},
    {ArrangeMoveMenuGroup, "Arrange Move"},
    {ArrangeGroupMenuGroup, "Arrange Group"},
    {ArrangeAttributesMenuGroup, "Arrange Attributes"},
    {ViewModeMenuGroup, "View Mode"},
    {ViewAdornmentsMenuGroup, "View Adornments"},
    {ViewMenuGroup, "View"},
    {ViewUtilitiesMenuGroup, "View Utilities"},
    {ViewExtensionMenuGroup, "View Extension"},
    {ViewSnapMenuGroup, "View Snap"},
    {ObjectAttributesMenuGroup, "Object Attributes"},
    {ObjectUtilitiesMenuGroup, "Object Utilities"},
    {ObjectsMenuGroup, "Objects"},
    {ObjectsPathsMenuGroup, "Objects Paths"},
    {ObjectsPathsPopupMenuGroup, "Objects Paths Popup"},
    {LockMenuGroup, "Lock"},
    {HideMenuGroup, "Hide"},
    {GuidesMenuGroup, "Guides"},
    {MasksMenuGroup, "Masks"},
    {CompoundPathsMenuGroup, "Compound Paths"},
    {ArtBoardsMenuGroup, "ArtBoards"},
    {CropMarksMenuGroup, "Crop Marks"},
    {GraphsMenuGroup, "Graphs"},
    {BlocksMenuGroup, "Blocks"},
    {WrapMenuGroup, "Wrap"},
    {TextPathTypeMenuGroup, "Text Path Type"},
    {TypeAttributesMenuGroup, "Type Attributes"},
    {TypePalettesMenuGroup, "Type Palettes"},
    {TypeLayoutMenuGroup, "Type Layout"},
    {TypeUtilitiesMenuGroup, "Type Utilities"},
    {TypePlugins1MenuGroup, "Type Plugins1"},
    {TypePlugins2MenuGroup, "Type Plugins2"},
    {TypeAsianOptionsMenuGroup, "Type Asian Options"},
    {TypeSizeUtilitiesMenuGroup, "Type Size Utilities"},
    {TypeSizeMenuGroup, "Type Size"},
    {TypeLeadingUtilitiesMenuGroup, "Type Leading Utilities"},
    {TypeLeadingMenuGroup, "Type Leading"},
    {TypeAlignmentMenuGroup, "Type Alignment"},
    {FilterUtilitiesMenuGroup, "Filter Utilities"},
    {EffectsMenuGroup, "Effects"},
    {HelpMenuGroup, "Help Menu"},
    {HiddenOtherSelectMenuGroup, "Hidden Other Select"},
    {HiddenOtherTextMenuGroup, "Hidden Other Text"},
    {HiddenOtherObjectMenuGroup, "Hidden Other Object"},
    {HiddenOtherPaletteMenuGroup, "Hidden Other Palette"},
    {HiddenOtherMiscMenuGroup, "Hidden Other Misc"},
    {WindowUtilitiesMenuGroup, "Window Utilities"},
    {ApplicationContainerMenuGroup, "Application Container"},
    {ToolPalettesMenuGroup, "Tool Palettes"},
    {WindowLibrariesMenuGroup, "Window Libraries"},
    {AdobeLabsMenuGroup, "Adobe Labs Menu Group"},
    {ServicesMenuGroup, "Services Menu Group"},
    {AIPluginDocumentInfoMenuGroup, "AIPlugin Document Info"},
    {AIPluginObjectRasterMenuGroup, "AIPlugin Object Raster"},
    {ArrangeMultipleTransformMenuGroup, "Arrange Multiple Transform"},
    {MoreMenusInTheObjectPathPopoutMenuGroup, "More Menus in the Object Path Popout"},
    {AIEditColorsSubMenuGroup, "AIEdit Colors SubMenu Group"},
    {AdobeColorHarmonyEditorMenuGroup, "Adobe Color Harmony Editor Menu Group"},
    {AdobeColorFiltersMenuGroup, "Adobe Color Filters Menu Group"},
    {AIPluginDocumentSupportMenuGroup, "AIPlugin Document Support"},
    {AdobePluginAssetMgmtMenuGroup, "Adobe Plugin Asset Mgmt"},
    {ScriptsMenuGroup, "ScriptsMenuGroup"},
    {WorkspacesMenuGroup, "WorkspacesMenuGroup"},
    {WorkspacesCustomMenuGroup, "WorkspacesCustomMenuGroup"},
    {WorkspacesPresetsMenuGroup, "WorkspacesPresetsMenuGroup"},
};

// Guards only the row count against __builtinMenuGroupCount; order and duplicates are not checked,
// yet lower_bound below needs the rows ascending by value.
static_assert(std::size(menuGroupRows) == static_cast<size_t>(__builtinMenuGroupCount),
              "one row per built-in menu group");

} // namespace

std::string __pubMenuGroupToIntMenuGroup(BuiltinMenuGroup group)
{
    const MenuGroupRow* const end = std::end(menuGroupRows);
    // lower_bound finds the first row whose value is not below the one asked for; e.g.
    // SaveForMenuGroup lands on its own row and yields "Save For".
    const MenuGroupRow* row =
        std::lower_bound(std::begin(menuGroupRows), end, group,
                         [](const MenuGroupRow& r, BuiltinMenuGroup g) { return r.group < g; });
    // A value with no row, such as a cast number beyond the last group, lands on end or on a
    // larger value and gives an empty string.
    if (row == end || row->group != group)
        return std::string();
    // Builds a new std::string from the row's literal for the caller.
    return row->name;
}

// Takes the flag and table as arguments, so it fills and reads whatever record the caller hands
// it; __intMenuGroupToPubMenuGroup passes the globals record's pair.
BuiltinMenuGroup __lookUpMenuGroup(bool& filled, __MenuGroupNameTable& table,
                                   const std::string& name)
{
    if (!filled)
    {
        // The flag goes first, so that the table is filled at most once per record.
        filled = true;
        // Inserts every row once, in table order, keyed by its name exactly as written, e.g. "Help
        // Menu" for HelpMenuGroup.
        for (const MenuGroupRow& row : menuGroupRows)
            table.insert(row.name, row.group);
    }
    BuiltinMenuGroup group = BuiltinMenuGroup(0);
    // When find reports no entry, the result is BuiltinMenuGroup(0), whatever find left in group.
    if (!table.find(name, group))
        return BuiltinMenuGroup(0);
    return group;
}

BuiltinMenuGroup __intMenuGroupToPubMenuGroup(const std::string& name)
{
    // Without a globals record there is no table to fill or read, so any name gives 0 and nothing
    // is stored.
    Globals* record = globals();
    if (!record)
        return BuiltinMenuGroup(0);
    return __lookUpMenuGroup(record->menuGroupTableFilled, record->menuGroupTable, name);
}

} // namespace core
} // namespace orv
