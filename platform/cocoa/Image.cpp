/*
 * Makes images from PNG bytes, from a bitmap or from a bitmap representation, and draws them
 * through the current graphics context. Every factory answers null for null or undecodable input
 * rather than making an image.
 */
#include "platform/cocoa/Image.h"

#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Layout.h"

namespace cocoa
{

void Image::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Image, __bitmap, __size);
}

// Every factory and copy() go through here, so every image's bitmap has passed through
// Bitmap::keptByTheFrameworks.
Image::Image(std::shared_ptr<const Bitmap> bitmap, NSSize size)
    : __bitmap(Bitmap::keptByTheFrameworks(bitmap)), __size(size)
{
}

Image* Image::createWithData(const void* data, size_t size)
{
    std::shared_ptr<Bitmap> bitmap = Bitmap::fromPNG(data, size);
    if (!bitmap)
        return nullptr;
    // Points equal pixels here: a 64 by 32 pixel PNG gives a 64 by 32 point image.
    return new Image(bitmap, NSMakeSize(bitmap->width(), bitmap->height()));
}

Image* Image::createWithBitmap(std::shared_ptr<const Bitmap> bitmap, NSSize size)
{
    if (!bitmap)
        return nullptr;
    return new Image(std::move(bitmap), size);
}

void BitmapImageRep::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, BitmapImageRep, __bitmap, __size);
}

BitmapImageRep::BitmapImageRep(int pixelsWide, int pixelsHigh, NSSize size)
    : __bitmap(Bitmap::make(pixelsWide, pixelsHigh)), __size(size)
{
}

// Only this representation's pointer is replaced; an image already made from its bitmap() keeps
// the bitmap it got.
void BitmapImageRep::setBitmap(const std::shared_ptr<Bitmap>& bitmap)
{
    __bitmap = Bitmap::keptByTheFrameworks(bitmap);
}

Image* Image::createWithRepresentation(BitmapImageRep* rep, NSSize size)
{
    if (rep == nullptr)
        return nullptr;
    return new Image(rep->bitmap(), size);
}

// The copy starts at the same size, but setSize on either image changes only that one.
Image* Image::copy() const
{
    return new Image(__bitmap, __size);
}

void Image::drawInRect(NSRect rect) const
{
    // With no current graphics context nothing is drawn.
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->drawImage(__bitmap, rect);
}

// The source rectangle is unnamed and unused: the whole bitmap is handed to drawImage with the
// destination rectangle.
void Image::drawInRect(NSRect rect, NSRect, long operation, double fraction) const
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->drawImage(__bitmap, rect, operation, fraction);
}

void Image::drawAtPoint(NSPoint point, NSRect fromRect, long operation,
                        double fraction) const
{
    // The point plus the size in points: a 64 by 32 image drawn at (10, 20) fills the rectangle
    // (10, 20, 64, 32).
    drawInRect(NSMakeRect(point.x, point.y, __size.width, __size.height), fromRect, operation,
               fraction);
}

BitmapImageRep::~BitmapImageRep() = default;

Image::~Image() = default;

} // namespace cocoa
