/*
 * Wraps a platform web view behind the Widget handle. Navigation, loading state, progress and
 * JavaScript calls are forwarded to the pui::WebView found by __view, while text and tooltip are
 * answered locally. An unbound handle returns false, 0 or empty strings, and ignores commands.
 */
#include "core/controls/WebView.h"

#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/WebView.h"

namespace orv
{
namespace core
{

WebView::WebView() : Widget() {}

WebView::WebView(const WebView& other) : Widget(other) {}

WebView::WebView(const Rect& frame) : Widget()
{
    // Without globals the handle stays unbound, and every call below takes its fallback.
    if (core::globals() != nullptr)
        _bind(new pui::WebView(*__accessImpl(frame)));
}

WebView::~WebView() {}

WebView* WebView::clone() const
{
    return new WebView(*this);
}

WebView* WebView::duplicate() const
{
    return _duplicateAs<WebView, pui::WebView>();
}

WebView& WebView::operator=(const WebView& other)
{
    _assign(other);
    return *this;
}

pui::WebView* WebView::__view() const
{
    // Null when the handle is unbound, or when its implementation is not a platform web view.
    return dynamic_cast<pui::WebView*>(_impl());
}

std::string WebView::text() const
{
    // Text and tooltip are never forwarded. The getters return empty strings and the setters
    // ignore their argument, whether bound or not.
    return std::string();
}

void WebView::setText(const std::string&) {}

std::string WebView::tooltip() const
{
    return std::string();
}

void WebView::setTooltip(const std::string&) {}

std::string WebView::currentURL() const
{
    pui::WebView* view = __view();
    return view != nullptr ? view->currentURL() : std::string();
}

void WebView::loadURL(const std::string& url)
{
    if (pui::WebView* view = __view())
        view->loadURL(url);
}

void WebView::stopLoading()
{
    if (pui::WebView* view = __view())
        view->stopLoading();
}

void WebView::reload()
{
    if (pui::WebView* view = __view())
        view->reload();
}

bool WebView::goBack()
{
    pui::WebView* view = __view();
    // False when unbound; otherwise the platform reports whether it could move back. goForward
    // works the same way.
    return view != nullptr && view->goBack();
}

bool WebView::goForward()
{
    pui::WebView* view = __view();
    return view != nullptr && view->goForward();
}

bool WebView::isLoading() const
{
    pui::WebView* view = __view();
    return view != nullptr && view->isLoading();
}

void WebView::callJavaScriptFunction(const std::string& name,
                                     const std::vector<std::string>& arguments,
                                     const Callback& callback)
{
    // The callback is converted to the platform's type and handed over with the function name and
    // arguments.
    if (pui::WebView* view = __view())
        view->callJavaScriptFunction(name, arguments, __pubCallbackToIntCallback(callback));
}

std::string WebView::javaScriptFunctionResult()
{
    pui::WebView* view = __view();
    // Read from the same platform view that received callJavaScriptFunction; an unbound view gives
    // an empty string.
    return view != nullptr ? view->javaScriptFunctionResult() : std::string();
}

bool WebView::javaScriptFunctionError(std::string& error)
{
    pui::WebView* view = __view();
    if (view == nullptr)
    {
        // The caller's string is cleared, so an unbound view never leaves an earlier error text in
        // it.
        error.clear();
        return false;
    }
    return view->javaScriptFunctionError(error);
}

double WebView::estimatedProgress() const
{
    pui::WebView* view = __view();
    // An unbound view reports 0.
    return view != nullptr ? view->estimatedProgress() : 0.0;
}

} // namespace core
} // namespace orv
