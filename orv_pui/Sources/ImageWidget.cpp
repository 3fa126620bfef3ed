/*
 * Turns an icon's resource ids into Cocoa images for the display scale and the light or dark
 * theme. A PNG is picked by threshold from the ids, loaded through the plug-in and sized down to
 * points. An SVG is wrapped in an HTML page, drawn by one shared off-screen web view while events
 * are pumped, and cached in the globals under id, colour key and pixel size. Callers always get
 * their own copy.
 */
#include "orv_pui/Sources/ImageWidget.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/ResourceMap.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Widget.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"

#include <chrono>
#include <cmath>
#include <cstring>

namespace orv
{
namespace pui
{

namespace
{

// Set before the warm-up render, so the warm-up runs at most once per load of this unit, even when
// it fails.
bool gotFirstSVG = false;

// How long a page may take to render before the image is given up.
const double renderTimeLimit = 2.0;

const char* const blankSVG = "\t\t\t<svg xmlns=\"http://www.w3.org/2000/svg\" data-name=\"Layer 1\" "
                             "viewBox=\"0 0 40 40\">"
                             "\t\t\t\t<defs><style>.cls-1{fill:none;}</style></defs>"
                             "\t\t\t\t<title>Icons-Blank</title>"
                             "\t\t\t</svg>";

// A 40 × 40 page on white, matching the size the warm-up render asks for.
std::string blankPage()
{
    return std::string("<html>") + "\t<body style=\"" + "\t\tmargin:0;" + "\t\tpadding:0;" +
           "\t\twidth:100%;" + "\t\theight:100%;" + "\t\tbackground-color:rgb(255,255,255);\"" +
           "\t>" + "\t\t<div style=\"width:40px; height:40px;\">" + blankSVG + "\t\t</div>" +
           "\t</body>" + "</html>";
}

// True when any of the count ids is non-zero; 0 means no resource.
bool any(const int16_t* ids, int count)
{
    for (int i = 0; i < count; ++i)
        if (ids[i] != 0)
            return true;
    return false;
}

} // namespace

// All ids zero, so a default widget has no image and hasAnyImage() is false.
ImageWidget::ImageIDs::ImageIDs() : flag(false)
{
    std::memset(ids, 0, sizeof ids);
}

ImageWidget::VectorIDs::VectorIDs() : light(0), dark(0), lightOver(0), darkOver(0), flag(false) {}

ImageWidget::VectorIDs::VectorIDs(int16_t light, int16_t dark, int16_t lightOver, int16_t darkOver,
                                  bool flag)
    : light(light), dark(dark), lightOver(lightOver), darkOver(darkOver), flag(flag)
{
}

ImageWidget::ImageWidget() : __vectorSize(0, 0) {}

ImageWidget::ImageWidget(const ImageIDs& ids) : __imageIDs(ids), __vectorSize(0, 0) {}

ImageWidget::ImageWidget(const VectorIDs& ids) : __vectorIDs(ids), __vectorSize(0, 0) {}

ImageWidget::~ImageWidget() {}

bool ImageWidget::hasAnyImage() const
{
    return any(__imageIDs.ids, 20);
}

bool ImageWidget::hasAnyOverImage() const
{
    // Only the rollover half: ids 10 to 19.
    return any(__imageIDs.ids + 10, 10);
}

bool ImageWidget::hasAnyVector() const
{
    return __vectorIDs.light != 0 || __vectorIDs.dark != 0 || __vectorIDs.lightOver != 0 ||
           __vectorIDs.darkOver != 0;
}

bool ImageWidget::hasAnyOverVector() const
{
    return __vectorIDs.lightOver != 0 || __vectorIDs.darkOver != 0;
}

bool ImageWidget::hasAnyImageOrVector() const
{
    return hasAnyImage() || hasAnyVector();
}

bool ImageWidget::hasAnyOverImageOrVector() const
{
    return hasAnyOverImage() || hasAnyOverVector();
}

ImageWidget::ImageIDs ImageWidget::allImageIDs() const
{
    return __imageIDs;
}

void ImageWidget::setAllImageIDs(const ImageIDs& ids)
{
    __imageIDs = ids;
    // The mix-in may sit on a class that is not a Widget; only a Widget re-fetches its images.
    if (Widget* widget = dynamic_cast<Widget*>(this))
        widget->_adjustBrightness();
}

ImageWidget::VectorIDs ImageWidget::allVectorIDs() const
{
    return __vectorIDs;
}

void ImageWidget::setAllVectorIDs(const VectorIDs& ids)
{
    __vectorIDs = ids;
    if (Widget* widget = dynamic_cast<Widget*>(this))
        widget->_adjustBrightness();
}

// offset is 0 for light or 5 for dark. vectorFirst makes the SVG id the only source: when it is 0,
// null comes back with no PNG fallback, and factor is left untouched.
cocoa::Image* ImageWidget::__image(int offset, int16_t vector, bool vectorFirst, bool rollover,
                                   double scale, double& factor, cocoa::Color* background)
{
    if (vectorFirst)
    {
        aip::Size size = __vectorSize;
        const Widget* widget = dynamic_cast<const Widget*>(this);
        // A size below 1e-6 on both axes counts as unset and takes the widget's frame size.
        if (std::fabs(size.width) < 1e-6 && std::fabs(size.height) < 1e-6 && widget != nullptr)
            size = widget->frame().size;
        return getNSImageFromSVG(vector, size, scale, background);
    }
    // The normal id of a resolution decides; the rollover one of that resolution is loaded.
    const int16_t* normal = __imageIDs.ids + offset;
    const int16_t* shown = rollover ? normal + 10 : normal;
    // For example, scale 2.0 fails 3.01 and 2.01 but passes 1.01, so if normal[2] is non-zero, id
    // shown[2] loads with factor 2. Each test reads the normal id, so a rollover id of 0 there
    // gives null, not a lower resolution.
    if (scale > 3.01 && normal[4] != 0)
        return getNSImageFromPNGI(shown[4], 4, factor);
    if (scale > 2.01 && normal[3] != 0)
        return getNSImageFromPNGI(shown[3], 3, factor);
    if (scale > 1.01 && normal[2] != 0)
        return getNSImageFromPNGI(shown[2], 2, factor);
    // Below 1.01, or with no higher ids, the scale-1 id is used; index 1 is never read.
    return getNSImageFromPNGI(shown[0], 1, factor);
}

cocoa::Image* ImageWidget::getLightNSImage(double scale, double& factor, cocoa::Color* background)
{
    return __image(0, __vectorIDs.light, hasAnyVector(), false, scale, factor, background);
}

cocoa::Image* ImageWidget::getDarkNSImage(double scale, double& factor, cocoa::Color* background)
{
    return __image(5, __vectorIDs.dark, hasAnyVector(), false, scale, factor, background);
}

cocoa::Image* ImageWidget::getLightOverNSImage(double scale, double& factor, cocoa::Color* background)
{
    // Rollover images go to SVG when either rollover SVG id is set, independently of the normal
    // ones.
    return __image(0, __vectorIDs.lightOver, hasAnyOverVector(), true, scale, factor, background);
}

cocoa::Image* ImageWidget::getDarkOverNSImage(double scale, double& factor, cocoa::Color* background)
{
    return __image(5, __vectorIDs.darkOver, hasAnyOverVector(), true, scale, factor, background);
}

cocoa::Image* ImageWidget::getNSImageFromPNGI(int16_t id, double factor, double& outFactor)
{
    // Zeroed first, so every null return leaves factor 0.
    outFactor = 0;
    BasePlugin* plugin = BasePlugin::puiInstance();
    if (id == 0 || plugin == nullptr)
        return nullptr;
    char* data = nullptr;
    uint32_t size = 0;
    if (!plugin->resourceData(aip::__pngResourceType, id, data, size))
        return nullptr;
    cocoa::Image* image = cocoa::Image::createWithData(data, size);
    delete[] data;
    if (image == nullptr)
        return nullptr;
    const cocoa::NSSize own = image->size();
    // Pixels become points. A 64 × 64 PNG at factor 2 is 32 × 32 points.
    image->setSize(cocoa::NSMakeSize(own.width / factor, own.height / factor));
    outFactor = factor;
    return image;
}

std::string ImageWidget::__svgPage(int red, int green, int blue, int width, int height,
                                   const std::string& svg)
{
    return std::string("<html>") + "\t<body style=\"" + "\t\tmargin:0;" + "\t\tpadding:0;" +
           "\t\twidth:100%;" + "\t\theight:100%;" + "\t\tbackground-color:rgb(" +
           std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) +
           ");\"" + "\t>" + "\t\t<div style=\"width:" + std::to_string(width) + "px; height:" +
           std::to_string(height) + "px;\">" + "\t\t\t" + svg + "\t\t</div>" + "\t</body>" +
           "</html>";
}

cocoa::Image* ImageWidget::getNSImageFromSVG(int16_t id, const aip::Size& size, double scale,
                                             cocoa::Color* background)
{
    if (!gotFirstSVG)
    {
        gotFirstSVG = true;
        if (cocoa::Image* warmUp = __getNSImageFromHTML(blankPage(), 40, 40))
            warmUp->release();
    }
    aip::Illustrator* facade = aip::Illustrator::instance();
    BasePlugin* plugin = BasePlugin::puiInstance();
    Globals* globals = liveGlobals();
    if (facade == nullptr || plugin == nullptr || globals == nullptr || id == 0)
        return nullptr;

    // For example, uiBrightness 0.5 gives 50. Only its low 8 bits reach the key.
    const int64_t brightness = utils::round(facade->uiBrightness() * 100);
    double r, g, b;
    if (background != nullptr)
    {
        r = background->redComponent();
        g = background->greenComponent();
        b = background->blueComponent();
    }
    else
    {
        const aip::Color theme = facade->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel,
                                                      aip::Illustrator::ThemeComponentType_Background);
        r = theme.r;
        g = theme.g;
        b = theme.b;
    }
    const int red = int(utils::round(r * 255));
    const int green = int(utils::round(g * 255));
    const int blue = int(utils::round(b * 255));
    // One byte each for red, green, blue and brightness. White at brightness 50 gives 0xFFFFFF32.
    const uint32_t colorKey = (uint32_t(red) << 24) + (uint32_t(green) << 16) +
                              (uint32_t(blue) << 8) + uint32_t(brightness % 256);
    // Pixel size. 20 × 20 points at scale 2 gives a 40 × 40 page and key, and the copy is set back
    // to 20 × 20 points.
    const int width = int(utils::round(size.width * scale));
    const int height = int(utils::round(size.height * scale));
    const Globals::ImageCacheKey key(colorKey, width, height);
    const cocoa::NSSize points = cocoa::NSMakeSize(size.width, size.height);

    // A cached picture is never resized in place: the caller gets a copy of its own.
    Globals::ColorImageMap images;
    // The same id at another colour, brightness or pixel size gets a separate entry.
    globals->imageCache.find(uint16_t(id), images);
    cocoa::Image* cached = nullptr;
    if (images.find(key, cached))
    {
        cocoa::Image* copy = cached->copy();
        copy->setSize(points);
        return copy;
    }

    char* data = nullptr;
    uint32_t length = 0;
    if (!plugin->resourceData(aip::__svgResourceType, id, data, length))
        return nullptr;
    const std::string svg(data, length);
    delete[] data;

    cocoa::Image* image =
        __getNSImageFromHTML(__svgPage(red, green, blue, width, height, svg), width, height);
    if (image == nullptr)
        return nullptr;
    // The plug-in may have gone while the page rendered.
    globals = liveGlobals();
    // The globals are fetched again because the render pumped events.
    if (globals != nullptr)
    {
        orv::utils::Map<uint16_t, Globals::ColorImageMap>::iterator it;
        if (!globals->imageCache.find(uint16_t(id), it))
            globals->imageCache.insert(uint16_t(id), Globals::ColorImageMap(), it);
        // On a new entry the cache keeps its own reference. When the key is already filled, for
        // example by a render during the nested loop, this image is only released below.
        if (it->second.insert(key, image))
            image->retain();
    }
    // The caller's copy. The release drops this function's reference, which leaves only the
    // cache's.
    cocoa::Image* copy = image->copy();
    image->release();
    copy->setSize(points);
    return copy;
}

cocoa::Image* __getNSImageFromHTML(const std::string& html, int width, int height)
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return nullptr;
    const aip::Size render = globals->svgRenderSize;
    // Created once, at the previous render size, with its origin at minus its own size.
    if (globals->svgRenderWindow == nullptr)
        globals->svgRenderWindow = new cocoa::Window(
            cocoa::NSMakeRect(-render.width, -render.height, render.width, render.height),
            cocoa::WindowStyleMaskTitled | cocoa::WindowStyleMaskClosable,
            cocoa::BackingStoreNonretained, false);
    if (globals->svgRenderWebView == nullptr)
    {
        globals->svgRenderWebView =
            new cocoa::WebView(cocoa::NSMakeRect(0, 0, render.width, render.height));
        globals->svgRenderWindow->contentView()->addSubview(globals->svgRenderWebView);
    }
    // The view is 16 units larger than the picture on each axis, and the next window is created at
    // this size.
    globals->svgRenderSize = aip::Size(width + 16, height + 16);
    cocoa::WebView* web = globals->svgRenderWebView;
    // Held for the load and the capture and released at the end, on every path.
    web->retain();
    web->setFrameSize(cocoa::NSMakeSize(width + 16, height + 16));
    web->loadHTMLString(html, std::string());

    // Saved and restored, not cleared, so a render inside another nested loop leaves the flag set
    // for the outer one.
    const bool wasNested = globals->inNestedEventLoop;
    globals->inNestedEventLoop = true;
    const auto started = std::chrono::steady_clock::now();
    cocoa::Application* app = cocoa::Application::sharedApplication();
    while (web->isLoading())
    {
        // A page that never finishes must not hang the host.
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
            renderTimeLimit)
            break;
        cocoa::AutoreleasePool pool;
        // Waits 0.0001 s for any event, dequeues it and dispatches it, so the web view's loading
        // can progress. The pool drains each turn's autoreleased objects.
        if (cocoa::Event* event =
                app->nextEventMatchingMask(cocoa::EventMaskAny, 0.0001, cocoa::DefaultRunLoopMode, true))
            app->sendEvent(event);
    }
    // The globals may be gone after the loop, and then there is nothing to restore.
    if (Globals* after = liveGlobals())
        after->inNestedEventLoop = wasNested;

    cocoa::Image* image = nullptr;
    // A page still loading after the time limit gives null.
    if (!web->isLoading())
    {
        const double renderHeight = height + 16;
        // For 40 × 40 the view is 56 × 56 and the rect spans x 0 to 40 and y 16 to 56, leaving out
        // the last 16 units of x and the first 16 of y.
        const cocoa::NSRect rect = cocoa::NSMakeRect(0, renderHeight - height, width, height);
        cocoa::BitmapImageRep* rep = web->bitmapImageRepForCachingDisplayInRect(rect);
        rep->setSize(cocoa::NSMakeSize(width, height));
        web->cacheDisplayInRect(rect, rep);
        image = cocoa::Image::createWithRepresentation(rep, cocoa::NSMakeSize(width, height));
        rep->release();
    }
    web->release();
    return image;
}

} // namespace pui
} // namespace orv
