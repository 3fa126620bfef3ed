/*
 * Implements the modal dialog handle over the shared window record. The constructors put a
 * pui::ModalDialog into the record, and the other methods reach it through __impl(), doing nothing
 * or answering empty when the record holds none. ButtonOptions owns a clone of its callback and is
 * turned into platform options only when the dialog is built. okButton() and cancelButton() wrap
 * the dialog's own buttons in non-owning widget records, registered by platform ID so that
 * deleting the dialog empties them. destroy() deletes the platform dialog, then drops the record
 * from the window registry.
 */
#include "core/ui/ModalDialog.h"

#include "core/bridge/Converters.h"
#include "core/controls/Button.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/ui/IntWidgetContainer.h"
#include "core/ui/IntWidgetData.h"
#include "core/ui/IntWindowContainer.h"
#include "core/ui/IntWindowData.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/ModalDialog.h"

namespace orv
{
namespace core
{

namespace
{

// A missing callback is passed on as null, so no null reference is ever converted.
pui::ModalDialog::ButtonOptions platformOptions(const ModalDialog::ButtonOptions& options)
{
    return pui::ModalDialog::ButtonOptions(
        options.shown,
        options.callback() != nullptr ? __pubCallbackToIntCallback(*options.callback()) : nullptr,
        options.dismissesDialog, options.title);
}

// A handle on a button the dialog keeps: the record never frees it.
std::unique_ptr<Button> handleOnDialogButton(pui::Button* button)
{
    Globals* globals = core::globals();
    if (button == nullptr || globals == nullptr)
        return nullptr;
    Widget* handle = nullptr;
    __IntWidgetContainer* container = nullptr;
    // Whatever the lookup left behind is freed on failure; the container goes only when its count
    // is below 1, so a record that other handles still count on survives.
    if (!__pubWidgetFromIntWidget(button, handle, container) || handle == nullptr || container == nullptr)
    {
        delete handle;
        if (container != nullptr && container->count < 1)
            delete container;
        return nullptr;
    }
    // The handle must be a Button; a handle of any other class is cleaned up the same way, and the
    // caller gets null.
    std::unique_ptr<Button> typed(dynamic_cast<Button*>(handle));
    if (!typed)
    {
        delete handle;
        if (container->count < 1)
            delete container;
        return nullptr;
    }
    typed->__adopt(container);
    // The dialog deletes its own buttons, so the record must never delete this platform widget as
    // well.
    if (container->data != nullptr)
        container->data->ownsPlatformWidget = false;
    // Registered under the platform widget's ID so that deleting the dialog can find this record
    // and clear its platform widget before the button goes.
    globals->widgetRegistry.insert(button->getID(), container);
    return typed;
}

} // namespace

// By default the button is hidden, dismisses the dialog, has no callback and has an empty title.
ModalDialog::ButtonOptions::ButtonOptions()
    : shown(false), dismissesDialog(true), __callback(nullptr)
{
}

ModalDialog::ButtonOptions::ButtonOptions(bool shown, const Callback& callback, bool dismissesDialog,
                                          const std::string& title)
    : shown(shown), dismissesDialog(dismissesDialog), title(title), __callback(callback.clone())
{
}

// Each copy owns its own clone of the callback, so the two can be destroyed independently.
ModalDialog::ButtonOptions::ButtonOptions(const ButtonOptions& other)
    : shown(other.shown), dismissesDialog(other.dismissesDialog), title(other.title),
      __callback(other.__callback != nullptr ? other.__callback->clone() : nullptr)
{
}

ModalDialog::ButtonOptions& ModalDialog::ButtonOptions::operator=(const ButtonOptions& other)
{
    if (&other == this)
        return *this;
    shown = other.shown;
    dismissesDialog = other.dismissesDialog;
    title = other.title;
    // The clone is made before the old callback is deleted, so a throwing clone leaves the old
    // callback intact.
    Callback* copy = other.__callback != nullptr ? other.__callback->clone() : nullptr;
    delete __callback;
    __callback = copy;
    return *this;
}

ModalDialog::ButtonOptions::~ButtonOptions()
{
    delete __callback;
}

void ModalDialog::ButtonOptions::setCallback(const Callback& callback)
{
    // Same order as in assignment: clone first, then delete the old callback.
    Callback* copy = callback.clone();
    delete __callback;
    __callback = copy;
}

ModalDialog::ModalDialog() : Window() {}

ModalDialog::ModalDialog(const ModalDialog& other) : Window()
{
    _share(other);
}

ModalDialog::ModalDialog(const std::string& title, const Size& size) : Window(WindowTypeModalDialog)
{
    // With no framework globals or no record, the handle stays empty, and every method below does
    // nothing or answers empty.
    if (core::globals() == nullptr || __data == nullptr || __data->data == nullptr)
        return;
    __data->data->platformWindow = new pui::ModalDialog(title, aip::Size(*__accessImpl(size)));
}

ModalDialog::ModalDialog(const std::string& title, const Size& size, const ButtonOptions& ok,
                         const ButtonOptions& cancel)
    : Window(WindowTypeModalDialog)
{
    if (core::globals() == nullptr || __data == nullptr || __data->data == nullptr)
        return;
    // The options are converted here, so the platform dialog never holds the public Callback
    // objects.
    __data->data->platformWindow = new pui::ModalDialog(title, aip::Size(*__accessImpl(size)),
                                                        platformOptions(ok), platformOptions(cancel));
}

ModalDialog::~ModalDialog() {}

ModalDialog* ModalDialog::clone() const
{
    return new ModalDialog(*this);
}

ModalDialog& ModalDialog::operator=(const ModalDialog& other)
{
    _assign(other);
    return *this;
}

// 2 is the window record's modal-dialog kind; the cast is valid only for a record of that kind.
pui::ModalDialog* ModalDialog::__impl() const
{
    return static_cast<pui::ModalDialog*>(_platformWindow(2));
}

void ModalDialog::destroy()
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr || __data->data == nullptr || __impl() == nullptr)
        return;
    // Deleting through the record first clears any OK and Cancel button handles, then deletes the
    // dialog. Afterwards __impl() is null for every handle on the record.
    __data->data->__deletePlatformWindow();
    globals->windowRegistry.erase(__data->winID());
}

bool ModalDialog::visible() const
{
    pui::ModalDialog* dialog = __impl();
    return dialog != nullptr && dialog->visible();
}

void ModalDialog::show()
{
    if (pui::ModalDialog* dialog = __impl())
        dialog->show();
}

void ModalDialog::dismiss()
{
    if (pui::ModalDialog* dialog = __impl())
        dialog->dismiss();
}

bool ModalDialog::addWidget(const Widget& widget)
{
    // The record takes the widget first; only when it accepts the widget is the widget placed in
    // the platform dialog, so a refused widget never appears there.
    if (!Window::addWidget(widget))
        return false;
    if (pui::ModalDialog* dialog = __impl())
        dialog->addWidget(__accessImpl(widget));
    return true;
}

bool ModalDialog::removeWidget(const Widget& widget)
{
    // This is the reverse order of addWidget: the widget leaves the platform dialog while the
    // record still holds it.
    if (pui::ModalDialog* dialog = __impl())
        dialog->removeWidget(__accessImpl(widget));
    return Window::removeWidget(widget);
}

void ModalDialog::update() const
{
    if (pui::ModalDialog* dialog = __impl())
        dialog->update();
}

cocoa::Window* ModalDialog::platformModalDialog() const
{
    pui::ModalDialog* dialog = __impl();
    return dialog != nullptr ? dialog->platformModalDialog() : nullptr;
}

ModalDialog::ButtonType ModalDialog::chosenButton() const
{
    pui::ModalDialog* dialog = __impl();
    const int32_t chosen = dialog != nullptr ? dialog->chosenButton() : 0;
    // Any platform value other than 1 or 2 maps to UndefinedButton, and so does 0 when there is no
    // dialog. For example, 2 gives CancelButton and 3 gives UndefinedButton.
    return chosen == 1 || chosen == 2 ? ButtonType(chosen) : UndefinedButton;
}

std::string ModalDialog::title() const
{
    pui::ModalDialog* dialog = __impl();
    return dialog != nullptr ? dialog->title() : std::string();
}

void ModalDialog::setTitle(const std::string& title)
{
    if (pui::ModalDialog* dialog = __impl())
        dialog->setTitle(title);
}

Size ModalDialog::size() const
{
    pui::ModalDialog* dialog = __impl();
    return dialog != nullptr ? __accessCtor(dialog->size()) : Size();
}

void ModalDialog::setSize(const Size& size)
{
    if (pui::ModalDialog* dialog = __impl())
        dialog->setSize(aip::Size(*__accessImpl(size)));
}

std::unique_ptr<Button> ModalDialog::okButton() const
{
    pui::ModalDialog* dialog = __impl();
    // Null when there is no dialog or when the dialog has no such button.
    return dialog != nullptr ? handleOnDialogButton(dialog->okButton()) : nullptr;
}

std::unique_ptr<Button> ModalDialog::cancelButton() const
{
    pui::ModalDialog* dialog = __impl();
    return dialog != nullptr ? handleOnDialogButton(dialog->cancelButton()) : nullptr;
}

} // namespace core
} // namespace orv
