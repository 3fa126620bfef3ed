/*
 * Holds the web view's back-pointer and reports focus only while this view is its window's first
 * responder.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaWebView.h"

#include "platform/cocoa/Window.h"

k9m33mCocoaWebView::k9m33mCocoaWebView(cocoa::NSRect frame) : cocoa::WebView(frame), __wv(nullptr)
{
}

bool k9m33mCocoaWebView::hasFocus() const
{
    return window() != nullptr && window()->firstResponder() == this;
}
