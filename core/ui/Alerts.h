// The framework's one-call messages to the user: an informational message and an error (the
// host's own alerts), a confirmation with two buttons (OK and Cancel by default), a question
// with three (Yes, No and Cancel by default), and a beep. setState(false) turns them all off;
// confirmations and questions then answer CancelResponse at once and never run their
// callbacks.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class Callback;

namespace alerts
{

enum Response : int32_t
{
    UndefinedResponse = 0,
    // The question's third button, alerts off, or no user interface.
    CancelResponse = 1,
    // The second button.
    NoResponse = 2,
    // The first button.
    YesResponse = 3
};

// The state before.
bool setState(bool on);
void message(const std::string& text);
void error(const std::string& text);
Response confirm(const std::string& text);
Response confirm(const std::string& text, const std::string& okText, const std::string& cancelText);
Response confirm(const std::string& text, const Callback& okCallback, const Callback& cancelCallback);
Response confirm(const std::string& text, const std::string& okText, const Callback& okCallback,
                 const std::string& cancelText, const Callback& cancelCallback);
Response question(const std::string& text);
Response question(const std::string& text, const std::string& yesText, const std::string& noText,
                  const std::string& cancelText);
Response question(const std::string& text, const Callback& yesCallback, const Callback& noCallback,
                  const Callback& cancelCallback);
Response question(const std::string& text, const std::string& yesText, const Callback& yesCallback,
                  const std::string& noText, const Callback& noCallback, const std::string& cancelText,
                  const Callback& cancelCallback);
void beep();

} // namespace alerts

int32_t __intResponseToPubResponse(int32_t response);
int32_t __pubResponseToIntResponse(int32_t response);

} // namespace core
} // namespace orv
