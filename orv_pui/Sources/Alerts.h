// The framework's one-call messages to the user. Message and error alerts are the host's own
// (through "AI User Suite"); confirmations (two buttons) and questions (three) are the
// framework's own modal dialogs titled "Adobe Illustrator", 496 points wide, with the message
// in a label beside the alert icon; the answer is 3 for the first button, 2 for the second and
// 1 for the third. A switch in the user-interface state turns every alert and the beep off:
// confirmations and questions then answer 1 at once and delete their callbacks unrun.
//
// Callbacks are handed over: each function owns the callbacks it is given (null allowed).
#pragma once

#include "utils/Callback.h"

#include <string>

namespace orv
{
namespace pui
{

class ModalDialog;

namespace alerts
{

enum AlertResponse : int32_t
{
    UndefinedResponse = 0,
    CancelResponse = 1,
    NoResponse = 2,
    YesResponse = 3
};

// The previous state; false (nothing changed) without the user-interface state.
bool setAlertsState(bool on);
void showMessageDialog(const std::string& text);
void showErrorDialog(const std::string& text);
AlertResponse showConfirmDialog(const std::string& text);
AlertResponse showConfirmDialog(const std::string& text, const std::string& okText,
                                const std::string& cancelText);
AlertResponse showConfirmDialog(const std::string& text, utils::Callback* okCallback,
                                utils::Callback* cancelCallback);
AlertResponse showConfirmDialog(const std::string& text, const std::string& okText,
                                utils::Callback* okCallback, const std::string& cancelText,
                                utils::Callback* cancelCallback);
AlertResponse showQuestionDialog(const std::string& text);
AlertResponse showQuestionDialog(const std::string& text, const std::string& yesText,
                                 const std::string& noText, const std::string& cancelText);
AlertResponse showQuestionDialog(const std::string& text, utils::Callback* yesCallback,
                                 utils::Callback* noCallback, utils::Callback* cancelCallback);
AlertResponse showQuestionDialog(const std::string& text, const std::string& yesText,
                                 utils::Callback* yesCallback, const std::string& noText,
                                 utils::Callback* noCallback, const std::string& cancelText,
                                 utils::Callback* cancelCallback);
void beep();

// The action of a question's third button: runs the caller's callback, then dismisses the
// dialog (whose chosen button stays 0).
class __ModalCallback
{
public:
    __ModalCallback(ModalDialog* dialog, utils::Callback* buttonCallback);
    virtual ~__ModalCallback();
    void execute();

    ModalDialog* __dialog;
    bool __dismisses;
    utils::Callback* __buttonCallback;
    bool __executed;
};

// Lays out, shows and answers a confirmation (empty third text) or question.
AlertResponse __modalDialogAlert(const std::string& text, const std::string& firstText,
                                 utils::Callback* firstCallback, const std::string& secondText,
                                 utils::Callback* secondCallback, const std::string& thirdText,
                                 utils::Callback* thirdCallback);

} // namespace alerts
} // namespace pui
} // namespace orv
