/*
 * Wraps a k9m33mCocoaWebView in a Widget. The constructors create the view and link it back to
 * this widget, and the destructor and removal from a window load about:blank. The navigation
 * methods forward to the view and answer empty, false or 0 when there is none.
 * callJavaScriptFunction builds a call script from the name and the quoted arguments and evaluates
 * it. Its completion stores the outcome in three fields that the result and error accessors read
 * only while the user's callback runs, and the widget's life token keeps a late completion from
 * touching a destroyed widget.
 */
#include "orv_pui/Sources/WebView.h"

#include "orv_pui/Sources/cocoa/k9m33mCocoaWebView.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Error.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/URL.h"
#include "platform/cocoa/Window.h"
#include "utils/Strings.h"

#include <cstdio>
#include <memory>

namespace orv
{
namespace pui
{

namespace
{

// The argument as a JavaScript string literal: JSON's escapes, and the line and paragraph
// separators, which end a line in older JavaScript.
std::string literal(const std::string& text)
{
    // Each byte goes through the switch; a byte of 0x80 or above that is not part of the separator
    // pattern is copied unchanged, so other UTF-8 text passes through as it is.
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            }
            else if (c == 0xE2 && i + 2 < text.size() &&
                     static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                     (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                      static_cast<unsigned char>(text[i + 2]) == 0xA9))
            {
                // The matched three-byte sequence becomes one escape, and i += 2 together with the
                // loop's ++i skips all three bytes. The i + 2 < size test keeps a sequence cut
                // short at the end from being read past.
                out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                i += 2;
            }
            else
                out += char(c);
        }
    }
    return out + "\"";
}

// A script's result as text: a string as it is, a number's string value, null as nothing,
// anything else as its description.
std::string resultText(cocoa::Object* result)
{
    // A null pointer and a Null object both give the empty string, so a caller cannot tell them
    // from an empty string result.
    if (result == nullptr || dynamic_cast<cocoa::Null*>(result) != nullptr)
        return std::string();
    if (auto* string = dynamic_cast<cocoa::String*>(result))
        return string->UTF8String() != nullptr ? string->UTF8String() : std::string();
    if (auto* number = dynamic_cast<cocoa::Number*>(result))
        return number->stringValue();
    return result->description();
}

} // namespace

WebView::WebView(const aip::Rect& frame) : Widget(WebViewType, frame, std::string()), __error(false)
{
    __constructMac(frame);
}

// The copy gets a fresh view at the source's Cocoa frame, compensation included. The compensation
// is copied first so that frame() on the copy subtracts the same amounts as on the source.
WebView::WebView(const WebView& other)
    : Widget(WebViewType, other._uiFrame(), std::string()), __error(false)
{
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
}

WebView::~WebView()
{
    // Loading stops and about:blank loads while the view still links back here; only then is the
    // link set in __constructMac cleared.
    stopLoading();
    loadURL("about:blank");
    if (k9m33mCocoaWebView* view = webView())
        view->setWebViewWidget(nullptr);
}

Widget* WebView::clone() const
{
    return new WebView(*this);
}

k9m33mCocoaWebView* WebView::webView() const
{
    return dynamic_cast<k9m33mCocoaWebView*>(platformWidget());
}

void WebView::__constructMac(const aip::Rect& frame)
{
    // _cocoaFrame scales the frame to Cocoa points. _setView retains the view, so the release
    // drops the creation's reference and leaves the widget's as the one kept.
    k9m33mCocoaWebView* view = new k9m33mCocoaWebView(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setWebViewWidget(this);
    _adjustBrightness();
}

bool WebView::hasFocus() const
{
    k9m33mCocoaWebView* view = webView();
    return view != nullptr && view->hasFocus();
}

void WebView::_removeFromWindow(Window* window)
{
    // The base runs first; about:blank loads only when there really was a window.
    Widget::_removeFromWindow(window);
    if (window != nullptr)
        loadURL("about:blank");
}

void WebView::loadURL(const std::string& url)
{
    k9m33mCocoaWebView* view = webView();
    // URLWithString yields null for text it cannot parse, which ends the call below without a
    // request.
    cocoa::URL* address = cocoa::URL::URLWithString(url);
    // A text that is no URL loads nothing rather than a request of nothing.
    if (view == nullptr || address == nullptr)
        return;
    view->loadRequest(cocoa::URLRequest::requestWithURL(address));
}

std::string WebView::currentURL() const
{
    k9m33mCocoaWebView* view = webView();
    return view != nullptr && view->url() != nullptr ? view->url()->absoluteString()
                                                     : std::string();
}

void WebView::stopLoading()
{
    if (k9m33mCocoaWebView* view = webView())
        view->stopLoading();
}

void WebView::reload()
{
    if (k9m33mCocoaWebView* view = webView())
        view->reload();
}

bool WebView::goBack()
{
    k9m33mCocoaWebView* view = webView();
    // The view's goBack answers null when there is nothing to go back to, which becomes false
    // here; goForward works the same way.
    return view != nullptr && view->goBack() != nullptr;
}

bool WebView::goForward()
{
    k9m33mCocoaWebView* view = webView();
    return view != nullptr && view->goForward() != nullptr;
}

bool WebView::isLoading() const
{
    k9m33mCocoaWebView* view = webView();
    return view != nullptr && view->isLoading();
}

double WebView::estimatedProgress() const
{
    k9m33mCocoaWebView* view = webView();
    return view != nullptr ? view->estimatedProgress() : 0.0;
}

std::string WebView::__scriptOfCall(const std::string& name,
                                    const std::vector<std::string>& arguments)
{
    // Every "()" is removed from the name before the call is built, e.g. name "app.run()" with
    // arguments {"a", "b"} gives app.run("a", "b").
    std::string script = utils::stringReplaceAll(name, "()", "") + "(";
    for (size_t i = 0; i < arguments.size(); ++i)
        script += (i > 0 ? ", " : "") + literal(arguments[i]);
    return script + ")";
}

void WebView::callJavaScriptFunction(const std::string& name,
                                     const std::vector<std::string>& arguments,
                                     utils::Callback* callback)
{
    // Ownership is taken at once, so the callback is deleted even on the early return below. The
    // shared_ptr lets each copy of the lambda share it, and it is freed with the last copy.
    std::shared_ptr<utils::Callback> owned(callback);
    k9m33mCocoaWebView* view = webView();
    if (view == nullptr)
        return;
    // The call keeps a token of the web view's life, not the web view.
    std::weak_ptr<int> alive = lifeToken();
    WebView* self = this;
    view->evaluateJavaScript(__scriptOfCall(name, arguments),
                             [alive, self, owned](cocoa::Object* result, cocoa::Error* error)
                             {
                                 if (alive.expired())
                                     return;
                                 // The fields are filled before the callback runs, so
                                 // javaScriptFunctionResult and javaScriptFunctionError called
                                 // from inside it see this call's outcome.
                                 self->__error = error != nullptr;
                                 self->__errorText = error != nullptr
                                                         ? error->localizedDescription()
                                                         : std::string();
                                 self->__resultText = resultText(result);
                                 if (owned)
                                     owned->execute();
                                 // The callback may have destroyed the web view, so the token is
                                 // checked again before self is touched.
                                 if (alive.expired())
                                     return;
                                 // Clearing after the callback keeps the result empty and the
                                 // error false at any other time.
                                 self->__error = false;
                                 self->__errorText.clear();
                                 self->__resultText.clear();
                             });
}

std::string WebView::javaScriptFunctionResult() const
{
    return __resultText;
}

bool WebView::javaScriptFunctionError(std::string& error) const
{
    error = __errorText;
    return __error;
}

} // namespace pui
} // namespace orv
