// Kestrin's layer-group dialog as a person finds it on the screen while it is open (the
// application's modal window): its name field, its list of layers with their checkboxes and
// its buttons. Reached through the Cocoa views only; every action is a click or a key.
#pragma once

#include <string>
#include <vector>

namespace cocoa
{
class OutlineView;
class UserDriver;
class Window;
} // namespace cocoa

namespace orv
{
namespace scenario
{

class GroupDialogOnScreen
{
public:
    explicit GroupDialogOnScreen(cocoa::UserDriver& user);

    bool open() const;
    std::string title() const;
    // Clicks into the name field and types the name.
    bool typeName(const std::string& name);
    // Clicks the checkbox of the layer's row.
    bool tick(const std::string& layer);
    // The names of the layers the dialog offers, in its order.
    std::vector<std::string> offeredLayers() const;
    bool press(const std::string& buttonTitle);
    bool writePicture(const std::string& path) const;

private:
    cocoa::Window* window() const;
    cocoa::OutlineView* list() const;

    cocoa::UserDriver& __user;
};

} // namespace scenario
} // namespace orv
