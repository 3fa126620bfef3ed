/*
 * Forwards each alert call to the pui alerts layer and turns its answer into the public Response.
 * The text-only overloads pass their strings through. The overloads that take Callbacks first
 * convert each one with __pubCallbackToIntCallback, in parameter order. Every dialog answer goes
 * through answer, which turns anything outside 1 to 3 into UndefinedResponse, so callers never see
 * an internal value that the public enum lacks.
 */
#include "core/ui/Alerts.h"

#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"
#include "orv_pui/Sources/Alerts.h"

namespace orv
{
namespace core
{

int32_t __intResponseToPubResponse(int32_t response)
{
    // Values 1 to 3 pass through unchanged, so the internal numbering of the three answers must
    // match Response's. Anything else, such as 4 or -1, becomes 0 (UndefinedResponse).
    return response >= 1 && response <= 3 ? response : 0;
}

int32_t __pubResponseToIntResponse(int32_t response)
{
    // The same mapping in the other direction: 1 to 3 stay unchanged and everything else becomes
    // 0.
    return response >= 1 && response <= 3 ? response : 0;
}

namespace alerts
{

namespace
{

// The internal response is mapped before the cast, so the enum only ever holds one of its four
// members.
Response answer(pui::alerts::AlertResponse response)
{
    return Response(__intResponseToPubResponse(response));
}

} // namespace

bool setState(bool on)
{
    return pui::alerts::setAlertsState(on);
}

void message(const std::string& text)
{
    pui::alerts::showMessageDialog(text);
}

void error(const std::string& text)
{
    pui::alerts::showErrorDialog(text);
}

Response confirm(const std::string& text)
{
    return answer(pui::alerts::showConfirmDialog(text));
}

Response confirm(const std::string& text, const std::string& okText, const std::string& cancelText)
{
    return answer(pui::alerts::showConfirmDialog(text, okText, cancelText));
}

Response confirm(const std::string& text, const Callback& okCallback, const Callback& cancelCallback)
{
    // Each Callback is converted before the dialog is shown. The dialog layer, not this code,
    // decides whether a callback runs.
    return answer(pui::alerts::showConfirmDialog(text, __pubCallbackToIntCallback(okCallback),
                                                 __pubCallbackToIntCallback(cancelCallback)));
}

Response confirm(const std::string& text, const std::string& okText, const Callback& okCallback,
                 const std::string& cancelText, const Callback& cancelCallback)
{
    return answer(pui::alerts::showConfirmDialog(text, okText, __pubCallbackToIntCallback(okCallback),
                                                 cancelText, __pubCallbackToIntCallback(cancelCallback)));
}

Response question(const std::string& text)
{
    return answer(pui::alerts::showQuestionDialog(text));
}

Response question(const std::string& text, const std::string& yesText, const std::string& noText,
                  const std::string& cancelText)
{
    return answer(pui::alerts::showQuestionDialog(text, yesText, noText, cancelText));
}

Response question(const std::string& text, const Callback& yesCallback, const Callback& noCallback,
                  const Callback& cancelCallback)
{
    return answer(pui::alerts::showQuestionDialog(text, __pubCallbackToIntCallback(yesCallback),
                                                  __pubCallbackToIntCallback(noCallback),
                                                  __pubCallbackToIntCallback(cancelCallback)));
}

Response question(const std::string& text, const std::string& yesText, const Callback& yesCallback,
                  const std::string& noText, const Callback& noCallback, const std::string& cancelText,
                  const Callback& cancelCallback)
{
    return answer(pui::alerts::showQuestionDialog(
        text, yesText, __pubCallbackToIntCallback(yesCallback), noText, __pubCallbackToIntCallback(noCallback),
        cancelText, __pubCallbackToIntCallback(cancelCallback)));
}

void beep()
{
    pui::alerts::beep();
}

} // namespace alerts
} // namespace core
} // namespace orv
