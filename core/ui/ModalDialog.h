// The public handle of a modal dialog: a titled window shown application-modally. show()
// returns only after the dialog has been dismissed; chosenButton() then tells which standard
// button did it. A dialog may carry two standard buttons at its bottom right, OK (Return) and
// Cancel (Command-"." and Escape), each described by ButtonOptions; the caller adds any other
// widgets. Copies share the window record, which holds the platform dialog.
#pragma once

#include "core/ui/Window.h"
#include "core/values/Size.h"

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
class ModalDialog;
}

namespace core
{

class Button;
class Callback;

class ModalDialog : public Window
{
public:
    enum ButtonType : int32_t
    {
        UndefinedButton = 0,
        OKButton = 1,
        CancelButton = 2
    };

    class ButtonOptions
    {
    public:
        ButtonOptions();
        // Keeps a clone of the callback.
        ButtonOptions(bool shown, const Callback& callback, bool dismissesDialog, const std::string& title);
        ButtonOptions(const ButtonOptions& other);
        ButtonOptions& operator=(const ButtonOptions& other);
        virtual ~ButtonOptions();
        Callback* callback() const { return __callback; }
        void setCallback(const Callback& callback);

        bool shown;
        bool dismissesDialog;
        // Empty: the localized "OK" or "Cancel".
        std::string title;

    private:
        Callback* __callback;
    };

    ModalDialog();
    ModalDialog(const ModalDialog& other);
    // Without standard buttons: exactly the size given.
    ModalDialog(const std::string& title, const Size& size);
    // With the buttons the options show, in a band 60 points high below the size given.
    ModalDialog(const std::string& title, const Size& size, const ButtonOptions& ok,
                const ButtonOptions& cancel);
    ~ModalDialog() override;

    ModalDialog* clone() const override;
    bool visible() const override;
    // Blocks until the dialog is dismissed.
    void show() override;
    bool addWidget(const Widget& widget) override;
    bool removeWidget(const Widget& widget) override;
    void update() const override;
    using Window::operator=;
    virtual ModalDialog& operator=(const ModalDialog& other);
    // Ends the platform dialog now; every handle on the record turns empty.
    virtual void destroy();
    virtual cocoa::Window* platformModalDialog() const;
    virtual void dismiss();
    virtual ButtonType chosenButton() const;
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    // Without the button band.
    virtual Size size() const;
    virtual void setSize(const Size& size);

    // Handles on the standard buttons (null when absent). The dialog keeps the buttons: a
    // handle that outlives the dialog turns empty.
    std::unique_ptr<Button> okButton() const;
    std::unique_ptr<Button> cancelButton() const;

    pui::ModalDialog* __impl() const;
};

} // namespace core
} // namespace orv
