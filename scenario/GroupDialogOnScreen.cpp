/*
 * Finds the dialog afresh on every call as the application's modal window, with its outline view
 * as the layer list, and acts on it only through the UserDriver's clicks and typing. Nothing is
 * cached, so each call sees the dialog as it stands at that moment. Every action answers false
 * when the window, field, row or button cannot be found or the click fails, and title() answers
 * empty when there is no modal window.
 */
#include "scenario/GroupDialogOnScreen.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"
#include "scenario/OutlineText.h"

namespace orv
{
namespace scenario
{

// The driver is held by reference, so it must outlive this object.
GroupDialogOnScreen::GroupDialogOnScreen(cocoa::UserDriver& user) : __user(user) {}

cocoa::Window* GroupDialogOnScreen::window() const
{
    return cocoa::Application::sharedApplication()->modalWindow();
}

cocoa::OutlineView* GroupDialogOnScreen::list() const
{
    cocoa::Window* dialog = window();
    return dialog != nullptr ? cocoa::UserDriver::findViewOfClass<cocoa::OutlineView>(dialog)
                             : nullptr;
}

bool GroupDialogOnScreen::open() const
{
    // Open means a modal window that is visible and that holds an outline view.
    return window() != nullptr && window()->isVisible() && list() != nullptr;
}

std::string GroupDialogOnScreen::title() const
{
    return window() != nullptr ? window()->title() : std::string();
}

bool GroupDialogOnScreen::typeName(const std::string& name)
{
    cocoa::Window* dialog = window();
    if (dialog == nullptr)
        return false;
    // Only an editable text field qualifies, so the dialog's read-only labels are passed over.
    cocoa::View* field =
        cocoa::UserDriver::findView(dialog,
                                    [](cocoa::View* view)
                                    {
                                        auto* text = dynamic_cast<cocoa::TextField*>(view);
                                        return text != nullptr && text->isEditable();
                                    });
    if (field == nullptr || !__user.click(field))
        return false;
    __user.type(name);
    // The cast is sound because the predicate accepted only text fields. The result is true only
    // when the field then reads exactly the name, so any text left beside the typed characters
    // makes it false.
    return static_cast<cocoa::TextField*>(field)->stringValue() == name;
}

// The layer's name is in the last of the three columns, its checkbox in the middle one.
bool GroupDialogOnScreen::tick(const std::string& layer)
{
    cocoa::OutlineView* outline = list();
    if (outline == nullptr)
        return false;
    // Only the first row whose name matches is clicked. With rows Ink and Text, tick("Text")
    // clicks column 1 of row 1, and a duplicate name further down is never reached.
    for (long row = 0; row < outline->numberOfRows(); ++row)
        if (cellText(outline, 2, row) == layer)
            return __user.clickCell(outline, 1, row);
    return false;
}

std::vector<std::string> GroupDialogOnScreen::offeredLayers() const
{
    std::vector<std::string> layers;
    cocoa::OutlineView* outline = list();
    for (long row = 0; outline != nullptr && row < outline->numberOfRows(); ++row)
        layers.push_back(cellText(outline, 2, row));
    return layers;
}

bool GroupDialogOnScreen::press(const std::string& buttonTitle)
{
    cocoa::Window* dialog = window();
    cocoa::Button* button =
        dialog != nullptr ? cocoa::UserDriver::buttonTitled(dialog, buttonTitle) : nullptr;
    return button != nullptr && __user.click(button);
}

bool GroupDialogOnScreen::writePicture(const std::string& path) const
{
    return window() != nullptr && cocoa::Renderer::writeWindowPNG(window(), path);
}

} // namespace scenario
} // namespace orv
