// The Cocoa view of the framework's web view: a WebKit web view of the default configuration,
// without navigation or user-interface delegates, pointing back at its platform web view.
#pragma once

#include "platform/cocoa/WebView.h"

namespace orv
{
namespace pui
{
class WebView;
}
} // namespace orv

class k9m33mCocoaWebView : public cocoa::WebView
{
public:
    explicit k9m33mCocoaWebView(cocoa::NSRect frame);
    const char* className() const override { return "k9m33mCocoaWebView"; }

    orv::pui::WebView* webViewWidget() const { return __wv; }
    void setWebViewWidget(orv::pui::WebView* view) { __wv = view; }
    bool hasFocus() const;

private:
    orv::pui::WebView* __wv;
};
