// A web view of the headless stand-in. It does not run a browser: it understands the one kind
// of page the framework renders images with (a body of one background colour holding a div of
// a given size in pixels with an inline SVG image) and draws it; any other page is drawn as its
// background colour, white when it names none.
//
// Rules (platform/cocoa/README.md, Web views):
// - loadHTMLString starts a load: isLoading is true until the main run loop's next pass in the
//   default or the modal-panel mode (a page loads while a modal dialog runs), which draws the
//   page and ends the load. setLoadsStall(true) makes every
//   later load run forever (tests of time limits).
// - The page is drawn at one pixel per point of the view, from the view's top left.
// - loadRequest starts loading a URL the same way: the view's URL is the new one at once, the
//   estimated progress 0.1 until the load ends, then 1; the ended load becomes the current
//   page of the history (the page before it goes to the back list, the forward list is
//   emptied). goBack and goForward load the neighbouring page and answer null when there is
//   none; reload loads the current URL again; stopLoading ends the load at once, unfinished.
//   A URL page draws white.
// - evaluateJavaScript hands the script to the view's script engine (a test sets one) at once
//   and calls the completion on the main loop's next pass in the default mode with the
//   engine's result and error; without an engine every script fails with WebKit's error
//   (WKErrorDomain 4, "A JavaScript exception occurred"). A pending completion keeps the view
//   alive until it has run. Every script evaluated is kept in order.
#pragma once

#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cocoa
{

class Error;
class URL;
class URLRequest;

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

    // A navigation (autoreleased) for a request with a URL, else null.
    Object* loadRequest(URLRequest* request);
    // The URL of the page shown or being loaded (not retained for the caller), or null.
    URL* url() const { return __url; }
    Object* goBack();
    Object* goForward();
    Object* reload();
    void stopLoading();
    double estimatedProgress() const { return __progress; }
    size_t backListCount() const { return __back.size(); }
    size_t forwardListCount() const { return __forward.size(); }

    // The result (autoreleased, may be null) and error (autoreleased, or null) of a script.
    using JavaScriptEngine = std::function<void(const std::string& script, Object*& result, Error*& error)>;
    using JavaScriptCompletion = std::function<void(Object* result, Error* error)>;
    // Kept in a slot (Slot.h); run in the name of whoever handed it in.
    [[gnu::noinline]] void setJavaScriptEngine(JavaScriptEngine engine);
    // The completion waits on the main loop, as work handed in by the caller, which names the
    // view and what the engine answered (RunLoop.h).
    void evaluateJavaScript(const std::string& script, JavaScriptCompletion completion);
    const std::vector<std::string>& evaluatedScripts() const { return __scripts; }

    void drawRect(NSRect dirtyRect) override;

    // A URL that goes gives way to a copy of the view's own (Census.h). The script engine is a
    // slot; loads and answers on their way are work of the main loop, which lets go of them.
    size_t __letGoOf(const Going& going) override;

private:
    void __finishLoad(long load);
    // Starts loading the URL text; the history moves when it ends.
    Object* __startLoad(const std::string& text, int historyStep);

    std::string __html;
    bool __loading;
    long __loads;
    // A picture the view drew itself (Bitmap::make): the frameworks' own.
    std::shared_ptr<Bitmap> __page;
    // Made by the view from the URL's text, in the view's maker's name; the text kept beside it.
    URL* __url;
    std::string __urlText;
    std::string __current;
    std::vector<std::string> __back;
    std::vector<std::string> __forward;
    int __pendingStep;
    double __progress;
    CallableSlot<void(const std::string&, Object*&, Error*&)> __engine;
    std::vector<std::string> __scripts;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
