/*
 * Locates the panel on each call through the host's panel records, matched by title, and from
 * there its window and the outline view inside it. List queries read the text of column 4 and use
 * outline levels to tell groups (level 0) from the layer rows beneath them. Actions go either
 * through the UserDriver (clicks on rows, cells and buttons, expanding and collapsing) or through
 * the host driver with the panel's handle (flyout choices, resizing, pictures). Nothing is cached,
 * so every answer follows the panel as it stands.
 */
#include "scenario/PanelOnScreen.h"

#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Panels.h"
#include "scenario/OutlineText.h"

#include <algorithm>
#include <cctype>

namespace orv
{
namespace scenario
{

// The host and the driver are held by reference and must outlive this object.
PanelOnScreen::PanelOnScreen(host::Host& host, cocoa::UserDriver& user, const std::string& title)
    : __host(host), __user(user), __title(title)
{
}

host::PanelRecord* PanelOnScreen::record() const
{
    // The first record whose title matches wins; a later record with the same title is never
    // reached.
    for (host::PanelRecord* panel : __host.panels().panels())
        if (panel->title == __title)
            return panel;
    return nullptr;
}

bool PanelOnScreen::visible() const
{
    host::PanelRecord* panel = record();
    return panel != nullptr && panel->shown;
}

cocoa::Window* PanelOnScreen::window() const
{
    host::PanelRecord* panel = record();
    return panel != nullptr ? panel->window : nullptr;
}

cocoa::OutlineView* PanelOnScreen::list() const
{
    cocoa::Window* panel = window();
    return panel != nullptr ? cocoa::UserDriver::findViewOfClass<cocoa::OutlineView>(panel)
                            : nullptr;
}

long PanelOnScreen::rowCount() const
{
    cocoa::OutlineView* outline = list();
    // Without a panel or a list this answers 0, so the row loops below never touch a null outline.
    return outline != nullptr ? outline->numberOfRows() : 0;
}

// The name is in the last column.
long PanelOnScreen::groupRow(const std::string& group) const
{
    cocoa::OutlineView* outline = list();
    // Only level-0 rows are compared, so a layer that bears a group's name is never mistaken for
    // that group.
    for (long row = 0; row < rowCount(); ++row)
        if (outline->levelForRow(row) == 0 && cellText(outline, 4, row) == group)
            return row;
    return -1;
}

long PanelOnScreen::layerRow(const std::string& group, const std::string& layer) const
{
    cocoa::OutlineView* outline = list();
    const long groupAt = groupRow(group);
    if (groupAt < 0)
        return -1;
    // The scan stops at the first row back at level 0, the next group. With the group at row 2,
    // its layers at rows 3 and 4 and a group at row 5, only rows 3 and 4 are read. A collapsed
    // group has no child rows, so the answer is -1.
    for (long row = groupAt + 1; row < rowCount() && outline->levelForRow(row) > 0; ++row)
        if (cellText(outline, 4, row) == layer)
            return row;
    return -1;
}

std::vector<std::pair<std::string, long>> PanelOnScreen::groups() const
{
    std::vector<std::pair<std::string, long>> listed;
    cocoa::OutlineView* outline = list();
    for (long row = 0; row < rowCount(); ++row)
    {
        if (outline->levelForRow(row) != 0)
            continue;
        cocoa::Object* item = outline->itemAtRow(row);
        // The count comes from the data source's children rather than from visible rows, so a
        // collapsed group still counts its layers. Without a data source the count is 0.
        const long layers =
            outline->dataSource() != nullptr
                ? outline->dataSource()->outlineViewNumberOfChildrenOfItem(outline, item)
                : 0;
        listed.emplace_back(cellText(outline, 4, row), layers);
    }
    return listed;
}

std::vector<std::string> PanelOnScreen::layersOf(const std::string& group)
{
    std::vector<std::string> layers;
    cocoa::OutlineView* outline = list();
    const long row = groupRow(group);
    if (outline == nullptr || row < 0)
        return layers;
    // The group is opened only when it was closed, and only that case is closed again afterwards,
    // so a group the person had open stays open.
    const bool wasOpen = outline->isItemExpanded(outline->itemAtRow(row));
    if (!wasOpen)
        __user.expandRow(outline, row);
    for (long child = row + 1; child < rowCount() && outline->levelForRow(child) > 0; ++child)
        layers.push_back(cellText(outline, 4, child));
    if (!wasOpen)
        __user.collapseRow(outline, groupRow(group));
    return layers;
}

std::string PanelOnScreen::countText() const
{
    cocoa::Window* panel = window();
    if (panel == nullptr)
        return std::string();
    // The one label of the panel that begins with a number.
    cocoa::View* label = cocoa::UserDriver::findView(
        panel,
        [](cocoa::View* view)
        {
            auto* field = dynamic_cast<cocoa::TextField*>(view);
            return field != nullptr && !field->stringValue().empty() &&
                   std::isdigit(static_cast<unsigned char>(field->stringValue()[0]));
        });
    return label != nullptr ? static_cast<cocoa::TextField*>(label)->stringValue() : std::string();
}

bool PanelOnScreen::select(long row)
{
    // A negative row, such as the -1 of a name that is not found, fails without any click.
    return list() != nullptr && row >= 0 && __user.clickRow(list(), row);
}

bool PanelOnScreen::expand(long row)
{
    return list() != nullptr && row >= 0 && __user.expandRow(list(), row);
}

bool PanelOnScreen::clickIcon(long column, long row)
{
    return list() != nullptr && row >= 0 && __user.clickCell(list(), column, row);
}

bool PanelOnScreen::clickButton(Button button)
{
    cocoa::Window* panel = window();
    if (panel == nullptr)
        return false;
    // The image buttons under the list, left to right: new (+), edit (pencil), delete (bin).
    std::vector<cocoa::View*> buttons;
    // The predicate always answers false, so it only gathers: every view it is given whose class
    // name contains ImageLabel is collected.
    cocoa::UserDriver::findView(panel,
                                [&](cocoa::View* view)
                                {
                                    if (std::string(view->className()).find("ImageLabel") !=
                                        std::string::npos)
                                        buttons.push_back(view);
                                    return false;
                                });
    // Exactly three such views are required; any other number fails without a click.
    if (buttons.size() != 3)
        return false;
    // Sorting by x makes the enum an index from left to right: NewButton (0) is the leftmost and
    // DeleteButton (2) the rightmost.
    std::sort(buttons.begin(), buttons.end(),
              [](cocoa::View* a, cocoa::View* b)
              { return a->frame().origin.x < b->frame().origin.x; });
    return __user.click(buttons[static_cast<size_t>(button)]);
}

bool PanelOnScreen::chooseFlyoutItem(const std::string& text)
{
    host::PanelRecord* panel = record();
    // The menu is the one the panel record names. The first item whose text matches is chosen
    // through the host driver by its number, and the driver's answer is returned.
    host::FlyoutMenuRecord* flyout =
        panel != nullptr ? __host.panels().flyout(panel->flyout) : nullptr;
    if (flyout == nullptr)
        return false;
    for (const host::FlyoutItem& item : flyout->items)
        if (item.text == text)
            return __host.driver().chooseFlyoutItem(panel->handle(), item.number);
    return false;
}

bool PanelOnScreen::resize(double width, double height)
{
    host::PanelRecord* panel = record();
    return panel != nullptr && __host.driver().resizePanel(panel->handle(), width, height);
}

bool PanelOnScreen::writePicture(const std::string& path) const
{
    host::PanelRecord* panel = record();
    return panel != nullptr && __host.driver().writePanelPicture(panel->handle(), path);
}

} // namespace scenario
} // namespace orv
