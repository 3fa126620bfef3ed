// The platform modal dialog: a titled window shown application-modally. It keeps its title,
// size, widgets and the two standard buttons (OK at the bottom right, Cancel beside it, in a
// band 60 points high) while hidden, and makes its Cocoa window and platform window only while
// shown. show() returns once the dialog is dismissed; chosenButton() then tells which standard
// button did it (0 none, 1 OK, 2 Cancel). OK answers Return, Cancel Command-"." and Escape.
//
// A dismissal that happens while another modal loop runs on top (a pop-up opened from the
// dialog) ends only the dialog's own loop; when the dialog's loop ends by anything else, show()
// completes the dismissal itself, so the dialog is never left half shown.
#pragma once

#include "aip/values/Size.h"
#include "utils/Callback.h"
#include "utils/List.h"

#include <memory>
#include <string>

namespace cocoa
{
class Window;
}

namespace orv
{
namespace pui
{

class Button;
class Widget;
class Window;

class ModalDialog
{
public:
    struct ButtonOptions
    {
        ButtonOptions();
        // The callback (may be null) is owned from here on.
        ButtonOptions(bool shown, utils::Callback* callback, bool dismissesDialog,
                      const std::string& title);
        ButtonOptions(const ButtonOptions& other);
        ButtonOptions& operator=(const ButtonOptions& other);
        virtual ~ButtonOptions();

        bool shown;
        bool dismissesDialog;
        std::string title;
        utils::Callback* callback;
    };

    // Without standard buttons, exactly the size given.
    ModalDialog(const std::string& title, const aip::Size& size);
    // With the buttons the options show; the content is then 60 points taller.
    ModalDialog(const std::string& title, const aip::Size& size, const ButtonOptions& ok,
                const ButtonOptions& cancel);
    virtual ~ModalDialog();

    void show();
    void dismiss();
    bool visible() const;
    std::string title() const;
    void setTitle(const std::string& title);
    // The size without the button band (and, while shown, without the 22-point title bar).
    aip::Size size() const;
    void setSize(const aip::Size& size);
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    double scalingFactor() const;
    int32_t chosenButton() const;
    cocoa::Window* platformModalDialog() const;
    Button* okButton() const;
    Button* cancelButton() const;
    utils::Callback* okCallback() const;
    utils::Callback* cancelCallback() const;
    void setOKCallback(utils::Callback* callback);
    void setCancelCallback(utils::Callback* callback);
    utils::List<Widget*>* widgetList() const { return __widgets; }
    Window* window() const { return __window; }

    // The shown dialogs re-apply the theme to their widgets.
    static void __allAdjustBrightness();

    // A standard button's caption in the host's language ("OKBtnTextKey" …).
    static std::string __buttonText(const std::string& key);
    void __okCb();
    void __cancelCb();

private:
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    void __constructCommon(const std::string& title, const aip::Size& size, const ButtonOptions& ok,
                           const ButtonOptions& cancel);
    void __constructMac();
    // Takes the widgets out and deletes the platform window; the Cocoa window stays until
    // show() returns.
    void __takeDown();
    void __chose(int32_t button, utils::Callback* callback, bool dismisses);

    Window* __window;
    cocoa::Window* __nsWindow;
    bool __okDismisses;
    bool __cancelDismisses;
    utils::Callback* __okCallback;
    utils::Callback* __cancelCallback;
    Button* __okButton;
    Button* __cancelButton;
    int32_t __chosenButton;
    std::string __title;
    aip::Size __contentSize;
    utils::List<Widget*>* __widgets;
    std::shared_ptr<int> __life;
};

} // namespace pui
} // namespace orv
