// The platform web view: a WebKit web view (no delegates) that loads a URL, goes back and
// forward, tells whether it is loading and how far, and calls a JavaScript function of the
// page with text arguments, handing the outcome to a callback on the main thread. A removed or
// destroyed web view shows about:blank.
//
// Arguments reach the script as JSON string literals (line and paragraph separators escaped
// too), so that quotes, backslashes and line breaks arrive as the strings they were. A text
// that is no URL loads nothing. A completion that arrives after the web view went touches
// nothing of it; its callback is deleted unrun.
#pragma once

#include "orv_pui/Sources/Widget.h"
#include "utils/Callback.h"

#include <string>
#include <vector>

class k9m33mCocoaWebView;

namespace orv
{
namespace pui
{

class WebView : public Widget
{
public:
    explicit WebView(const aip::Rect& frame);
    // A web view at the source's place; the page is not copied.
    WebView(const WebView& other);
    // Stops loading and loads about:blank first.
    ~WebView() override;

    Widget* clone() const override;
    bool hasFocus() const override;
    // Then about:blank, when taken out of a window.
    void _removeFromWindow(Window* window) override;

    virtual void loadURL(const std::string& url);
    virtual std::string currentURL() const;
    virtual void stopLoading();
    virtual void reload();
    virtual bool goBack();
    virtual bool goForward();
    virtual bool isLoading() const;
    virtual double estimatedProgress() const;
    // Calls the function (every "()" taken out of its name) with the arguments; the callback
    // (owned; may be null) runs once when the call has finished.
    virtual void callJavaScriptFunction(const std::string& name,
                                        const std::vector<std::string>& arguments,
                                        utils::Callback* callback);
    // The outcome of the call whose callback is running; empty and false at any other time.
    virtual std::string javaScriptFunctionResult() const;
    virtual bool javaScriptFunctionError(std::string& error) const;

    // The script text of a call: the cleaned name and the arguments as string literals.
    static std::string __scriptOfCall(const std::string& name,
                                      const std::vector<std::string>& arguments);

    k9m33mCocoaWebView* webView() const;

private:
    void __constructMac(const aip::Rect& frame);

    bool __error;
    std::string __errorText;
    std::string __resultText;
};

} // namespace pui
} // namespace orv
