// The public handle of a web view: shows a web page in a panel or dialog, goes back and
// forward, tells whether it is loading and how far, and calls a JavaScript function of the page
// with text arguments, handing its result or error to a callback.
#pragma once

#include "core/ui/Widget.h"

#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class WebView;
}

namespace core
{

class Callback;

class WebView : public Widget
{
public:
    WebView();
    WebView(const WebView& other);
    explicit WebView(const Rect& frame);
    ~WebView() override;

    WebView* clone() const override;
    WebView* duplicate() const override;
    // Always empty; setting does nothing.
    std::string text() const override;
    void setText(const std::string& text) override;
    std::string tooltip() const override;
    void setTooltip(const std::string& tooltip) override;
    using Widget::operator=;
    virtual WebView& operator=(const WebView& other);
    virtual std::string currentURL() const;
    virtual void loadURL(const std::string& url);
    virtual void stopLoading();
    virtual void reload();
    // True when there was a page to go to.
    virtual bool goBack();
    virtual bool goForward();
    virtual bool isLoading() const;
    // Calls the function with the arguments (as the strings they are); the callback runs once
    // when the call has finished, on the main thread.
    virtual void callJavaScriptFunction(const std::string& name,
                                        const std::vector<std::string>& arguments,
                                        const Callback& callback);
    // Inside that callback: the result as text, and the error's description with its flag.
    virtual std::string javaScriptFunctionResult();
    virtual bool javaScriptFunctionError(std::string& error);
    // From 0 to 1.
    virtual double estimatedProgress() const;

private:
    pui::WebView* __view() const;
};

} // namespace core
} // namespace orv
