/*
 * Holds one retained image and places it in the view's bounds by its scaling mode, asking for a
 * redraw whenever the image changes or is let go.
 */
#include "platform/cocoa/ImageView.h"

#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Image.h"

#include <algorithm>

namespace cocoa
{

void ImageView::__holdings(Holdings& holdings) const
{
    Control::__holdings(holdings);
    holdings.retains(__image, "ImageView::__image");
}

void ImageView::__layout(Layout& layout) const
{
    Control::__layout(layout);
    ORV_LAYOUT(layout, ImageView, __image, __scaling);
}

ImageView::ImageView(NSRect frame)
    : Control(frame), __image(nullptr), __scaling(ImageScaleProportionallyDown)
{
}

ImageView::~ImageView()
{
    releaseAndClear(__image);
}

void ImageView::setImage(Image* image)
{
    // Setting the same image again changes nothing and asks for no redraw.
    if (image == __image)
        return;
    retained(image);
    releaseAndClear(__image);
    __image = image;
    setNeedsDisplay(true);
}

size_t ImageView::__letGoOf(const Going& going)
{
    // The count is what the control let go of, plus one when the image was released here.
    size_t let = Control::__letGoOf(going);
    // The image is the frameworks' class: released, a closed one is kept.
    if (releaseIfGoing(going, __image))
    {
        setNeedsDisplay(true);
        ++let;
    }
    return let;
}

NSRect ImageView::imageRect() const
{
    const NSRect area = bounds();
    if (__image == nullptr)
        return NSMakeRect(0, 0, 0, 0);
    NSSize size = __image->size();
    // Axes-independent scaling fills the whole bounds whatever the image's size.
    if (__scaling == ImageScaleAxesIndependently)
        return area;
    // A zero width or height skips fitting, so the image stays at its own size, centred.
    if (size.width > 0 && size.height > 0)
    {
        // Fit is the smaller ratio: a 200 by 100 image in 100 by 100 bounds gives 0.5, shrunk to
        // 100 by 50 at (0, 25); in 400 by 400 bounds fit is 2, and only up-or-down scales it to
        // 400 by 200.
        const double fit = std::min(area.size.width / size.width, area.size.height / size.height);
        if (__scaling == ImageScaleProportionallyUpOrDown ||
            (__scaling == ImageScaleProportionallyDown && fit < 1))
            size = NSMakeSize(size.width * fit, size.height * fit);
    }
    // Centred on the bounds' size alone, with no bounds origin added; an image larger than the
    // bounds under ImageScaleNone gets negative offsets.
    return NSMakeRect((area.size.width - size.width) / 2, (area.size.height - size.height) / 2,
                      size.width, size.height);
}

// The dirty rectangle is ignored; the whole image is redrawn into imageRect() each time.
void ImageView::drawRect(NSRect)
{
    // A disabled image view shows its image dimmed, as AppKit's image cell does.
    if (__image != nullptr)
        __image->drawInRect(imageRect(), NSMakeRect(0, 0, 0, 0), CompositingOperationSourceOver,
                            isEnabled() ? 1.0 : 0.5);
}

} // namespace cocoa
