// "AI Panel Suite" and "AI Panel Flyout Menu Suite": the host application's dockable panels,
// whose content area a plug-in fills with its own views, and the menus that open from a
// panel's menu button.
//
// A panel hands the plug-in a platform view (an NSView) to put its views in; sizes are in
// points, positions in screen points. The host calls four procedures of a panel: when it is
// shown or hidden, after it was resized, just before its flyout menu opens, and when the user
// chose an item of that menu (by the item's number). Flyout items are numbered by the plug-in;
// the framework numbers them 1, 2, 3 … in row order.
#pragma once

#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIPanelSuite = "AI Panel Suite";
constexpr int32_t kAIPanelSuiteVersion = 1004;
constexpr const char* const kAIPanelFlyoutMenuSuite = "AI Panel Flyout Menu Suite";
constexpr int32_t kAIPanelFlyoutMenuSuiteVersion = 1002;

typedef struct _opaque_AIPanel* AIPanelRef;
typedef struct _opaque_AIPanelFlyoutMenu* AIPanelFlyoutMenuRef;
// The panel's content area: an NSView of the host.
typedef void* AIPanelPlatformWindow;
typedef void* AIPanelUserData;

typedef void (*AIPanelVisibilityChangedNotifyProc)(AIPanelRef panel, AIBoolean isVisible);
typedef void (*AIPanelSizeChangedNotifyProc)(AIPanelRef panel);
typedef void (*AIPanelFlyoutMenuProc)(AIPanelRef panel, uint32_t itemNumber);
typedef void (*AIPanelFlyoutMenuPreVisibilityProc)(AIPanelRef panel);

// A list of PNG resource ids for a panel's icon, one per resolution (scale 1 first). The ids
// are in a block of the basic suite (ai::SPAlloc); the host copies them.
typedef struct AIPanelIconResourceIDs
{
    uint32_t count;
    int32_t* ids;
} AIPanelIconResourceIDs;

// Check marks of flyout items.
enum : int32_t
{
    kAIPanelFlyoutMenuItemMark_NONE = 0,
    kAIPanelFlyoutMenuItemMark_CHECK = 1
};

typedef struct AIPanelSuite
{
    // 0: a new hidden panel. The identifier names it in the host's workspace; the state
    // count is the host's; the minimum size is in points.
    AIErr (*Create)(SPPluginRef plugin, const ai::UnicodeString& identifier,
                    const ai::UnicodeString& title, int32_t stateCount, const AISize& minimumSize,
                    AIBoolean isResizable, AIPanelFlyoutMenuRef flyoutMenu, AIPanelUserData userData,
                    AIPanelRef& panel);
    AIErr (*Destroy)(AIPanelRef panel);                                          // 1
    AIErr (*GetPlatformWindow)(AIPanelRef panel, AIPanelPlatformWindow& view);   // 2
    // 3: shows or hides the panel; the visibility procedure hears a change.
    AIErr (*Show)(AIPanelRef panel, AIBoolean show);
    AIErr (*IsShown)(AIPanelRef panel, AIBoolean& isShown);                      // 4
    AIErr (*GetUserData)(AIPanelRef panel, AIPanelUserData& userData);           // 5
    AIReservedProc reserved6;                                                    // 6
    AIErr (*SetTitle)(AIPanelRef panel, const ai::UnicodeString& title);         // 7
    AIErr (*GetTitle)(AIPanelRef panel, ai::UnicodeString& title);               // 8
    AIReservedProc reserved9;                                                    // 9
    // 10: the PNG icon for the light and the dark interface theme.
    AIErr (*SetIconResourceIDs)(AIPanelRef panel, const AIPanelIconResourceIDs& light,
                                const AIPanelIconResourceIDs& dark);
    // 11: the SVG icon for the light and the dark interface theme.
    AIErr (*SetSVGResourceIDs)(AIPanelRef panel, int32_t light, int32_t dark);
    AIErr (*GetSize)(AIPanelRef panel, AISize& size);                            // 12
    AIErr (*SetMinimumSize)(AIPanelRef panel, const AISize& size);               // 13
    AIErr (*GetMinimumSize)(AIPanelRef panel, AISize& size);                     // 14
    AIErr (*SetMaximumSize)(AIPanelRef panel, const AISize& size);               // 15
    AIErr (*GetMaximumSize)(AIPanelRef panel, AISize& size);                     // 16
    AIReservedProc reserved17_18[2];                                             // 17-18
    AIErr (*SetSize)(AIPanelRef panel, const AISize& size);                      // 19
    AIReservedProc reserved20_27[8];                                             // 20-27
    AIErr (*SetFlyoutMenu)(AIPanelRef panel, AIPanelFlyoutMenuRef flyoutMenu);   // 28
    AIReservedProc reserved29_31[3];                                             // 29-31
    // 32: where the panel's window stands, in screen points.
    AIErr (*SetPosition)(AIPanelRef panel, const AIPoint& position);
    AIErr (*SetFlyoutMenuPreVisibilityProc)(AIPanelRef panel,
                                            AIPanelFlyoutMenuPreVisibilityProc proc); // 33
    AIErr (*SetFlyoutMenuProc)(AIPanelRef panel, AIPanelFlyoutMenuProc proc);         // 34
    AIErr (*SetVisibilityChangedNotifyProc)(AIPanelRef panel,
                                            AIPanelVisibilityChangedNotifyProc proc); // 35
    AIErr (*SetSizeChangedNotifyProc)(AIPanelRef panel, AIPanelSizeChangedNotifyProc proc); // 36
} AIPanelSuite;

static_assert(offsetof(AIPanelSuite, GetUserData) == 5 * sizeof(void*) &&
                  offsetof(AIPanelSuite, SetTitle) == 7 * sizeof(void*) &&
                  offsetof(AIPanelSuite, SetIconResourceIDs) == 10 * sizeof(void*) &&
                  offsetof(AIPanelSuite, GetMaximumSize) == 16 * sizeof(void*) &&
                  offsetof(AIPanelSuite, SetSize) == 19 * sizeof(void*) &&
                  offsetof(AIPanelSuite, SetFlyoutMenu) == 28 * sizeof(void*) &&
                  offsetof(AIPanelSuite, SetPosition) == 32 * sizeof(void*) &&
                  offsetof(AIPanelSuite, SetSizeChangedNotifyProc) == 36 * sizeof(void*),
              "the panel functions sit at their entries");

typedef struct AIPanelFlyoutMenuSuite
{
    AIErr (*Create)(AIPanelFlyoutMenuRef& menu);                                     // 0
    AIErr (*Destroy)(AIPanelFlyoutMenuRef menu);                                     // 1
    AIErr (*GetItemCount)(AIPanelFlyoutMenuRef menu, uint32_t& count);               // 2
    // 3: appends an item with the number (numbers are unique in a menu).
    AIErr (*AppendItem)(AIPanelFlyoutMenuRef menu, uint32_t itemNumber,
                        const ai::UnicodeString& text);
    AIErr (*AppendSeparator)(AIPanelFlyoutMenuRef menu, uint32_t itemNumber);        // 4
    AIReservedProc reserved5_6[2];                                                   // 5-6
    AIErr (*RemoveItem)(AIPanelFlyoutMenuRef menu, uint32_t itemNumber);             // 7
    AIErr (*SetItemEnabled)(AIPanelFlyoutMenuRef menu, uint32_t itemNumber, AIBoolean enabled); // 8
    AIReservedProc reserved9;                                                        // 9
    AIErr (*SetItemMark)(AIPanelFlyoutMenuRef menu, uint32_t itemNumber, int32_t mark); // 10
    AIErr (*GetItemMark)(AIPanelFlyoutMenuRef menu, uint32_t itemNumber, int32_t& mark); // 11
    AIReservedProc reserved12_13[2];                                                 // 12-13
    // 14: whether the item is a separator (which takes no mark).
    AIErr (*GetItemIsSeparator)(AIPanelFlyoutMenuRef menu, uint32_t itemNumber,
                                AIBoolean& isSeparator);
} AIPanelFlyoutMenuSuite;

static_assert(offsetof(AIPanelFlyoutMenuSuite, RemoveItem) == 7 * sizeof(void*) &&
                  offsetof(AIPanelFlyoutMenuSuite, SetItemEnabled) == 8 * sizeof(void*) &&
                  offsetof(AIPanelFlyoutMenuSuite, SetItemMark) == 10 * sizeof(void*) &&
                  offsetof(AIPanelFlyoutMenuSuite, GetItemMark) == 11 * sizeof(void*) &&
                  offsetof(AIPanelFlyoutMenuSuite, GetItemIsSeparator) == 14 * sizeof(void*),
              "the flyout functions sit at their entries");
