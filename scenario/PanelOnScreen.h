// Kestrin's panel and its layer-group dialog as a person finds them on the screen of the
// simulated host: the panel's window with its list, its image buttons (known by their
// place under the list), its count label and its flyout menu; the dialog's name field, layer list
// and buttons. Everything is reached through the Cocoa views and the host's panel records, never
// through the plug-in's own objects, and every action is a click, a key or a menu choice.
#pragma once

#include <string>
#include <vector>

namespace cocoa
{
class OutlineView;
class UserDriver;
class View;
class Window;
} // namespace cocoa

namespace orv
{
namespace host
{
class Host;
struct PanelRecord;
} // namespace host

namespace scenario
{

class PanelOnScreen
{
public:
    PanelOnScreen(host::Host& host, cocoa::UserDriver& user, const std::string& title);

    // The host's record of the panel; null while the plug-in has made none.
    host::PanelRecord* record() const;
    bool visible() const;

    // The rows of the list, top first, as names: a group's row shows the group's name, the
    // rows of its layers (while it is expanded) the layers' names.
    long rowCount() const;
    // The row of the group, or of the named layer under the group; -1 when none shows it.
    long groupRow(const std::string& group) const;
    long layerRow(const std::string& group, const std::string& layer) const;
    // The names of the listed groups, each with the number of its layers.
    std::vector<std::pair<std::string, long>> groups() const;
    // The names of the group's layers, as the person reads them by opening the group (and
    // closing it again when it was closed).
    std::vector<std::string> layersOf(const std::string& group);
    // What the label under the list says ("2 layer groups").
    std::string countText() const;

    bool select(long row);
    bool expand(long row);
    // A click on the row's visibility (1), lock (2) or print (3) icon.
    bool clickIcon(long column, long row);
    enum Button
    {
        NewButton,
        EditButton,
        DeleteButton
    };
    bool clickButton(Button button);
    // Opens the flyout menu and chooses the item with the text; false when it is not there or
    // not enabled.
    bool chooseFlyoutItem(const std::string& text);
    // The person drags the panel's corner until it has this size.
    bool resize(double width, double height);
    bool writePicture(const std::string& path) const;

private:
    cocoa::Window* window() const;
    cocoa::OutlineView* list() const;

    host::Host& __host;
    cocoa::UserDriver& __user;
    std::string __title;
};

} // namespace scenario
} // namespace orv
