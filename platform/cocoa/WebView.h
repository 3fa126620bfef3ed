// A web view of the headless stand-in. It does not run a browser: it understands the one kind
// of page the framework renders images with (a body of one background colour holding a div of
// a given size in pixels with an inline SVG image) and draws it; any other page is drawn as its
// background colour, white when it names none.
//
// Rules (platform/cocoa/README.md, Web views):
// - loadHTMLString starts a load: isLoading is true until the main run loop's next pass in the
//   default mode, which draws the page and ends the load. setLoadsStall(true) makes every
//   later load run forever (tests of time limits).
// - The page is drawn at one pixel per point of the view, from the view's top left.
#pragma once

#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/View.h"

#include <memory>
#include <string>

namespace cocoa
{

class WebView : public View
{
public:
    explicit WebView(NSRect frame);
    ~WebView() override;
    const char* className() const override { return "WKWebView"; }

    void loadHTMLString(const std::string& html, const std::string& baseURL);
    bool isLoading() const { return __loading; }
    const std::string& loadedHTML() const { return __html; }
    long loads() const { return __loads; }
    static void setLoadsStall(bool stall);

    void drawRect(NSRect dirtyRect) override;

private:
    void __finishLoad(long load);

    std::string __html;
    bool __loading;
    long __loads;
    std::shared_ptr<Bitmap> __page;
};

} // namespace cocoa
