/*
 * Puts up the framework's alerts. Plain messages and errors go to the host's user suite.
 * Confirmations and questions build a ModalDialog, show it and map the button chosen to an
 * AlertResponse. Every public overload fills in the default button captions from the plat
 * button-text keys and null callbacks, then reaches __modalDialogAlert, with an empty third text
 * for a confirmation. The alerts switch in the live Globals is read on each call, so
 * setAlertsState applies to the next alert and also silences beep().
 */
#include "orv_pui/Sources/Alerts.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_plat/Sources/ButtonTexts.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/ModalDialog.h"
#include "orv_pui/Sources/TextWidget.h"
#include "platform/cocoa/Application.h"

namespace orv
{
namespace pui
{
namespace alerts
{

namespace
{

const char* const alertTitle = "Adobe Illustrator";
// Dialog width in points; the label starts 68 points in and is messageWidth wide, so 68 + 408 =
// 476 leaves 20 points on the right.
const double alertWidth = 496;
const double messageWidth = 408;
const double fontSize = 12;

// False both when liveGlobals() yields null and when alerts are switched off, so callers treat the
// two cases alike.
bool alertsOn()
{
    Globals* globals = liveGlobals();
    return globals != nullptr && globals->alertsEnabled;
}

// The caption the modal dialog gives for one of the plat button-text keys.
std::string text(const char* key)
{
    return ModalDialog::__buttonText(key);
}

// Turns both CRLF pairs and lone CRs into LF before the text is measured and shown; e.g.
// "a\r\nb\rc" becomes "a\nb\nc", and a CR at the very end becomes one trailing LF.
std::string normalisedLineEnds(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r')
        {
            result += '\n';
            // Skips the LF of a CRLF pair so that the pair yields one line break, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
        else
            result += text[i];
    }
    return result;
}

// Does nothing when alerts are off; the two suites are acquired on first use and kept for later
// calls.
void hostAlert(const std::string& text, bool error)
{
    if (!alertsOn())
        return;
    if (__orvplugin_sAIUser == nullptr)
        aip::Suite::Acquire(kAIUserSuite, kAIUserSuiteVersion, __orvplugin_sAIUser);
    if (__orvplugin_sAIUnicodeString == nullptr)
        aip::Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, __orvplugin_sAIUnicodeString);
    // Without the user suite the alert has no way to appear, so it is dropped with no report.
    if (__orvplugin_sAIUser == nullptr)
        return;
    const ai::UnicodeString message = aip::stdStringToUString(text);
    if (error)
        __orvplugin_sAIUser->ErrorAlert(message);
    else
        __orvplugin_sAIUser->MessageAlert(message);
}

// Widens the button leftwards to what its text needs (at least its width now); answers the
// growth.
double widen(Button* button)
{
    // For an 80-wide button whose text needs 95, growth is 15: the left edge moves 15 to the left
    // and the width becomes 95, so the right edge stays put; a text that already fits gives growth
    // 0 and leaves the frame unchanged.
    aip::Rect frame = button->frame();
    const double needed = Button::idealWidth(button->text(), frame.size.height, fontSize);
    const double growth = needed > frame.size.width ? needed - frame.size.width : 0;
    frame.origin.x -= growth;
    frame.size.width += growth;
    button->setFrame(frame);
    return growth;
}

} // namespace

// Answers the state before the switch, so a caller can silence alerts around a batch of work and
// restore them; with no live globals nothing is stored and false comes back.
bool setAlertsState(bool on)
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return false;
    const bool before = globals->alertsEnabled;
    globals->alertsEnabled = on;
    return before;
}

void showMessageDialog(const std::string& text)
{
    hostAlert(text, false);
}

void showErrorDialog(const std::string& text)
{
    hostAlert(text, true);
}

AlertResponse showConfirmDialog(const std::string& message)
{
    // Two-button default: OK first, Cancel second, neither with a callback.
    return showConfirmDialog(message, text(plat::okayButtonTextKey), nullptr,
                             text(plat::cancelButtonTextKey), nullptr);
}

AlertResponse showConfirmDialog(const std::string& message, const std::string& okText,
                                const std::string& cancelText)
{
    return showConfirmDialog(message, okText, nullptr, cancelText, nullptr);
}

AlertResponse showConfirmDialog(const std::string& message, utils::Callback* okCallback,
                                utils::Callback* cancelCallback)
{
    return showConfirmDialog(message, text(plat::okayButtonTextKey), okCallback,
                             text(plat::cancelButtonTextKey), cancelCallback);
}

AlertResponse showConfirmDialog(const std::string& message, const std::string& okText,
                                utils::Callback* okCallback, const std::string& cancelText,
                                utils::Callback* cancelCallback)
{
    return __modalDialogAlert(message, okText, okCallback, cancelText, cancelCallback, std::string(), nullptr);
}

AlertResponse showQuestionDialog(const std::string& message)
{
    // Three-button default: Yes, No and Cancel captions, no callbacks.
    return showQuestionDialog(message, text(plat::yesButtonTextKey), nullptr, text(plat::noButtonTextKey),
                              nullptr, text(plat::cancelButtonTextKey), nullptr);
}

AlertResponse showQuestionDialog(const std::string& message, const std::string& yesText,
                                 const std::string& noText, const std::string& cancelText)
{
    return showQuestionDialog(message, yesText, nullptr, noText, nullptr, cancelText, nullptr);
}

AlertResponse showQuestionDialog(const std::string& message, utils::Callback* yesCallback,
                                 utils::Callback* noCallback, utils::Callback* cancelCallback)
{
    return showQuestionDialog(message, text(plat::yesButtonTextKey), yesCallback,
                              text(plat::noButtonTextKey), noCallback, text(plat::cancelButtonTextKey),
                              cancelCallback);
}

AlertResponse showQuestionDialog(const std::string& message, const std::string& yesText,
                                 utils::Callback* yesCallback, const std::string& noText,
                                 utils::Callback* noCallback, const std::string& cancelText,
                                 utils::Callback* cancelCallback)
{
    return __modalDialogAlert(message, yesText, yesCallback, noText, noCallback, cancelText, cancelCallback);
}

void beep()
{
    // Follows the same switch as the dialogs.
    if (alertsOn())
        cocoa::NSBeep();
}

__ModalCallback::__ModalCallback(ModalDialog* dialog, utils::Callback* buttonCallback)
    : __dialog(dialog), __dismisses(true), __buttonCallback(buttonCallback), __executed(false)
{
}

__ModalCallback::~__ModalCallback() {}

// Marks itself executed before it runs the caller's callback, then dismisses the dialog unless
// __dismisses was cleared; the dialog itself is freed by __modalDialogAlert, not here.
void __ModalCallback::execute()
{
    __executed = true;
    if (__buttonCallback != nullptr)
        __buttonCallback->execute();
    if (__dismisses && __dialog != nullptr)
        __dialog->dismiss();
}

AlertResponse __modalDialogAlert(const std::string& message, const std::string& firstText,
                                 utils::Callback* firstCallback, const std::string& secondText,
                                 utils::Callback* secondCallback, const std::string& thirdText,
                                 utils::Callback* thirdCallback)
{
    // With alerts off the dialog is never built: the callbacks handed over are freed here without
    // being run, and Cancel is answered.
    if (!alertsOn())
    {
        delete firstCallback;
        delete secondCallback;
        delete thirdCallback;
        return CancelResponse;
    }
    // The label sits 68 points in from the left, beside the icon; its height is measured from the
    // normalised text, and the dialog is made 45 points taller than that.
    const std::string body = normalisedLineEnds(message);
    Label* label = new Label(aip::Point(68, 14), messageWidth, body);
    const double height = TextWidget::idealHeight(body, messageWidth, fontSize);
    label->setHeight(height);

    // The dialog keeps clones of the two callbacks; the originals go at the end.
    ModalDialog::ButtonOptions first(!firstText.empty(), firstCallback != nullptr ? firstCallback->clone() : nullptr,
                                     true, firstText);
    ModalDialog::ButtonOptions second(!secondText.empty(), secondCallback != nullptr ? secondCallback->clone() : nullptr,
                                      true, secondText);
    ModalDialog* dialog = new ModalDialog(alertTitle, aip::Size(alertWidth, height + 45), first, second);

    // A question's third button is not one of the dialog's standard buttons; its action object
    // runs the third callback and dismisses the dialog, and is freed after the dialog closes.
    __ModalCallback* third = !thirdText.empty() ? new __ModalCallback(dialog, thirdCallback) : nullptr;

    // The first button's growth is kept so that the second button can be moved left by the same
    // amount.
    double firstGrowth = 0;
    if (Button* ok = dialog->okButton())
        firstGrowth = widen(ok);
    if (Button* cancel = dialog->cancelButton())
    {
        // Keeps the 10-point gap to a widened first button.
        aip::Rect frame = cancel->frame();
        frame.origin.x -= firstGrowth;
        cancel->setFrame(frame);
        widen(cancel);
    }
    Button* thirdButton = nullptr;
    if (third != nullptr)
    {
        // This origin is used only when the dialog has neither standard button; otherwise the
        // third button lines up with the cancel button, or with OK when there is no cancel.
        aip::Point origin(alertWidth, height + 30);
        if (Button* cancel = dialog->cancelButton())
            origin = cancel->frame().origin;
        else if (Button* ok = dialog->okButton())
            origin = ok->frame().origin;
        // The button is 80 points wide and starts 90 points left of its neighbour's origin, which
        // leaves a 10-point gap before widen grows it further to the left.
        thirdButton = new Button(aip::Point(origin.x - 90, origin.y), 80, thirdText,
                                 new utils::__Callback<__ModalCallback>(third, &__ModalCallback::execute));
        widen(thirdButton);
        dialog->addWidget(thirdButton);
    }

    // Slots 0–2 take the light-theme ids and slots 5–7 the dark ones; the other slots keep the
    // values ImageIDs starts with.
    ImageWidget::ImageIDs icons;
    const int16_t light[3] = {200, 201, 202};
    const int16_t dark[3] = {210, 211, 212};
    for (int i = 0; i < 3; ++i)
    {
        icons.ids[i] = light[i];
        icons.ids[5 + i] = dark[i];
    }
    Label* icon = new Label(aip::Rect(16, 16, 30, 30), icons);
    dialog->addWidget(icon);
    dialog->addWidget(label);

    dialog->show();

    // 1 is the first button and 2 the second; a third-button dismissal leaves 0, which, like any
    // other value, answers Cancel.
    const int32_t chosen = dialog->chosenButton();
    const AlertResponse response = chosen == 1 ? YesResponse : chosen == 2 ? NoResponse : CancelResponse;

    // Everything built here is freed here: the added widgets, the third action and the dialog,
    // then the caller's original callbacks, whose clones the dialog held.
    delete icon;
    delete thirdButton;
    delete third;
    delete dialog;
    delete firstCallback;
    delete secondCallback;
    delete thirdCallback;
    delete label;
    return response;
}

} // namespace alerts
} // namespace pui
} // namespace orv
