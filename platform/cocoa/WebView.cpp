/*
 * Implements loads as numbered requests. __startLoad and loadHTMLString bump __loads, mark the
 * view loading and schedule __finishLoad on the main run loop. __finishLoad ignores any number
 * that is no longer the latest, paints the page bitmap from the background colour and an optional
 * SVG, moves the history and asks for display. drawRect then shows that bitmap. evaluateJavaScript
 * runs the engine at once and only defers the completion.
 */
#include "platform/cocoa/WebView.h"

#include "platform/cocoa/Error.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/URL.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace cocoa
{

namespace
{

// Shared by every web view: while true, a started load is never scheduled, so the view stays
// loading until stopLoading or a later load.
std::atomic<bool> stall{false};

// A reference on the object for as long as a scheduled block lives: released when the block
// has run, or when a loop reset drops it unrun.
template <class T> std::shared_ptr<T> held(T* object)
{
    if (object != nullptr)
        object->retain();
    return std::shared_ptr<T>(object, [](T* kept) {
        // A shared_ptr made from a null pointer still calls its deleter, so this check covers a
        // null result or error.
        if (kept != nullptr)
            kept->release();
    });
}

// The number right after the marker, or -1.
long numberAfter(const std::string& text, const std::string& marker, size_t from = 0)
{
    // For example, "width:120px" with marker "width:" gives 120; a marker followed by no digits
    // gives 0, not -1.
    const size_t at = text.find(marker, from);
    if (at == std::string::npos)
        return -1;
    return std::strtol(text.c_str() + at + marker.size(), nullptr, 10);
}

} // namespace

void WebView::__holdings(Holdings& holdings) const
{
    View::__holdings(holdings);
    holdings.retains(__url, "WebView::__url");
    holdings.slot(__engine, "WebView::__engine");
}

void WebView::__layout(Layout& layout) const
{
    View::__layout(layout);
    ORV_LAYOUT(layout, WebView, __html, __loading, __loads, __page, __url, __urlText, __current,
               __back, __forward, __pendingStep, __progress, __engine, __scripts);
}

WebView::WebView(NSRect frame)
    : View(frame), __loading(false), __loads(0), __url(nullptr), __pendingStep(0), __progress(0),
      __engine(this, "a web view's script engine")
{
}

void WebView::setJavaScriptEngine(JavaScriptEngine engine)
{
    // The return address is the caller's own because the method is never inlined; the engine later
    // runs in that caller's name.
    __engine.set(std::move(engine), Provenance::here(__builtin_return_address(0)));
}

WebView::~WebView()
{
    // Drops the blocks still pending that name this view.
    RunLoop::mainRunLoop()->cancelPerformRequests(this);
    releaseAndClear(__url);
}

size_t WebView::__letGoOf(const Going& going)
{
    size_t let = View::__letGoOf(going);
    // The replacement is made from __urlText in the maker's name and counted as one more thing let
    // go of.
    if (going.goes(__url))
    {
        // Only the text kept beside it is read: the URL itself is not called.
        URL* copy;
        {
            OwnerScope maker(madeBy());
            copy = retained(URL::URLWithString(__urlText));
        }
        releaseAndClear(__url);
        __url = copy;
        ++let;
    }
    return let;
}

// historyStep is 0 for a new page, -1 for back, 1 for forward and 2 for reload; 2 matches no
// branch in __finishLoad, so a reload leaves both lists as they are.
Object* WebView::__startLoad(const std::string& text, int historyStep)
{
    URL* url;
    {
        // The view's own, whoever asked for the load.
        OwnerScope maker(madeBy());
        url = URL::URLWithString(text);
    }
    // An unreadable URL text changes nothing and answers null.
    if (url == nullptr)
        return nullptr;
    // The new URL is retained before the old one is released.
    retained(url);
    releaseAndClear(__url);
    __url = url;
    __urlText = text;
    __pendingStep = historyStep;
    __html.clear();
    __loading = true;
    __progress = 0.1;
    // The number this load's end must still match: with __loads at 3, the load takes 4, and a
    // stopLoading that follows makes it 5, so __finishLoad(4) does nothing.
    const long load = ++__loads;
    if (!stall.load())
    {
        // The block holds a reference, so the view outlives the pending end.
        std::shared_ptr<WebView> self = held(this);
        // Common modes let the load end during a modal run too, unlike a script completion, which
        // waits for the default mode.
        RunLoop::mainRunLoop()->performBlockFor(Provenance{madeBy(), nullptr},
                                                [self, load] { self->__finishLoad(load); }, 0.0,
                                                {RunLoopCommonModes}, {this});
    }
    // The navigation object stands for the load; nothing reads it but its presence.
    Object* navigation = new Object;
    navigation->autorelease();
    return navigation;
}

Object* WebView::loadRequest(URLRequest* request)
{
    if (request == nullptr || request->url() == nullptr)
        return nullptr;
    return __startLoad(request->url()->absoluteString(), 0);
}

Object* WebView::goBack()
{
    // The lists move only when the load ends, so a stopped goBack leaves them untouched.
    return __back.empty() ? nullptr : __startLoad(__back.back(), -1);
}

Object* WebView::goForward()
{
    return __forward.empty() ? nullptr : __startLoad(__forward.back(), 1);
}

Object* WebView::reload()
{
    return __current.empty() ? nullptr : __startLoad(__current, 2);
}

void WebView::stopLoading()
{
    if (!__loading)
        return;
    // The pending end finds a newer load number and does nothing.
    ++__loads;
    __loading = false;
}

void WebView::evaluateJavaScript(const std::string& script, JavaScriptCompletion completion)
{
    __scripts.push_back(script);
    Object* result = nullptr;
    Error* error = nullptr;
    if (__engine)
    {
        // The engine runs in the name of whoever handed it in, not of this caller.
        OwnerScope handing(__engine.content().handedIn.owner);
        __engine(script, result, error);
    }
    else
    {
        // Without an engine every script fails with this autoreleased error.
        error = new Error("WKErrorDomain", 4);
        error->setLocalizedDescription("A JavaScript exception occurred");
        error->autorelease();
    }
    // These references keep the view, result and error alive across the run loop until the
    // completion runs.
    std::shared_ptr<WebView> self = held(this);
    std::shared_ptr<Object> keptResult = held(result);
    std::shared_ptr<Error> keptError = held(error);
    // The answer names what it keeps: the view, and what the engine answered.
    std::vector<Object*> holding{this};
    if (result != nullptr)
        holding.push_back(result);
    if (error != nullptr)
        holding.push_back(error);
    RunLoop::mainRunLoop()->performBlockFor(
        Provenance::here(__builtin_return_address(0)),
        [self, keptResult, keptError, completion]
        {
            if (completion)
                completion(keptResult.get(), keptError.get());
        },
        0.0, {DefaultRunLoopMode}, holding);
}

void WebView::setLoadsStall(bool value)
{
    stall.store(value);
}

void WebView::loadHTMLString(const std::string& html, const std::string&)
{
    // With no URL, __finishLoad skips the history, and the base URL argument is ignored.
    releaseAndClear(__url);
    __urlText.clear();
    __html = html;
    __loading = true;
    const long load = ++__loads;
    if (stall.load())
        return;
    std::shared_ptr<WebView> self = held(this);
    RunLoop::mainRunLoop()->performBlockFor(Provenance{madeBy(), nullptr},
                                            [self, load] { self->__finishLoad(load); }, 0.0,
                                            {RunLoopCommonModes}, {this});
}

void WebView::__finishLoad(long load)
{
    // A later load replaced this one.
    if (load != __loads)
        return;
    // lround rounds halves away from zero: a width of 100.5 gives 101 pixels.
    const int width = int(std::lround(frame().size.width));
    const int height = int(std::lround(frame().size.height));
    RGBA background{1, 1, 1, 1};
    const size_t rgb = __html.find("background-color:rgb(");
    if (rgb != std::string::npos)
    {
        const char* p = __html.c_str() + rgb + std::string("background-color:rgb(").size();
        char* end = nullptr;
        // For "background-color:rgb(255,0,51)" the three reads skip each separator through end +
        // 1, giving 255, 0 and 51, and so the colour (1, 0, 0.2).
        const long r = std::strtol(p, &end, 10);
        const long g = std::strtol(end + 1, &end, 10);
        const long b = std::strtol(end + 1, &end, 10);
        background = RGBA{r / 255.0, g / 255.0, b / 255.0, 1};
    }
    auto page = Bitmap::make(width, height);
    for (int y = 0; y < page->height(); ++y)
        for (int x = 0; x < page->width(); ++x)
            page->setPixel(x, y,
                           Pixel{uint8_t(std::lround(background.red * 255)),
                                 uint8_t(std::lround(background.green * 255)),
                                 uint8_t(std::lround(background.blue * 255)), 255});
    const long divWidth = numberAfter(__html, "<div style=\"width:");
    // This marker is searched from the start of the text, not after the width.
    const long divHeight = numberAfter(__html, "px; height:");
    const size_t svgStart = __html.find("<svg");
    const size_t svgEnd = __html.rfind("</svg>");
    if (divWidth > 0 && divHeight > 0 && svgStart != std::string::npos &&
        svgEnd != std::string::npos && svgEnd > svgStart)
    {
        // The + 6 is the length of "</svg>", so the closing tag is kept.
        const std::string svg = __html.substr(svgStart, svgEnd + 6 - svgStart);
        std::shared_ptr<Bitmap> image =
            Renderer::rasterizeSVG(svg, int(divWidth), int(divHeight), background);
        if (image)
            for (int y = 0; y < image->height() && y < page->height(); ++y)
                for (int x = 0; x < image->width() && x < page->width(); ++x)
                    page->setPixel(x, y, image->pixel(x, y));
    }
    __page = page;
    __loading = false;
    __progress = 1.0;
    if (__url != nullptr)
    {
        const std::string text = __url->absoluteString();
        // Example: with current A and back [X], goBack loads X and leaves back [], forward [A] and
        // current X. A step of -1 with an empty back list moves neither list.
        if (__pendingStep == -1 && !__back.empty())
        {
            __back.pop_back();
            __forward.push_back(__current);
        }
        else if (__pendingStep == 1 && !__forward.empty())
        {
            __forward.pop_back();
            __back.push_back(__current);
        }
        else if (__pendingStep == 0)
        {
            // A first page adds nothing to the back list.
            if (!__current.empty())
                __back.push_back(__current);
            __forward.clear();
        }
        __current = text;
    }
    // Asks for display, because the new page changes what drawRect draws.
    setNeedsDisplay(true);
}

void WebView::drawRect(NSRect)
{
    GraphicsContext* context = GraphicsContext::currentContext();
    if (context == nullptr || !__page)
        return;
    // The page hangs from the view's top left.
    const NSRect b = bounds();
    // The view counts y upwards, so the origin is lifted: with bounds 300 high and a 200-pixel
    // page, y is 100 and the page's top meets the view's top.
    context->drawImage(__page, NSMakeRect(0, b.size.height - __page->height(), __page->width(),
                                          __page->height()));
}

} // namespace cocoa
