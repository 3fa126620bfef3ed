// An image of the headless stand-in: one bitmap and the size at which it is drawn, in points.
// A new image from PNG data is as many points as its bitmap has pixels; setSize changes only
// the drawing size (the bitmap stays), as with NSImage.
#pragma once

#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Object.h"

#include <memory>

namespace cocoa
{

// A bitmap representation: the pixels and the size in points they stand for.
class BitmapImageRep : public Object
{
public:
    ~BitmapImageRep() override;
    // Owned by the caller; a transparent bitmap of that many pixels.
    BitmapImageRep(int pixelsWide, int pixelsHigh, NSSize size);
    std::shared_ptr<Bitmap> bitmap() const { return __bitmap; }
    // Keeps the picture as the frameworks keep it: a copy, unless they made it themselves.
    void setBitmap(const std::shared_ptr<Bitmap>& bitmap);
    NSSize size() const { return __size; }
    void setSize(NSSize size) { __size = size; }
    long pixelsWide() const { return __bitmap->width(); }
    long pixelsHigh() const { return __bitmap->height(); }

private:
    // The frameworks' own (Bitmap::keptByTheFrameworks): nothing of anyone's, so not listed.
    std::shared_ptr<Bitmap> __bitmap;
    NSSize __size;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class Image : public Object
{
public:
    ~Image() override;
    // A new image (owned by the caller) from PNG bytes; null when they are not a PNG.
    static Image* createWithData(const void* data, size_t size);
    // A new image (owned by the caller) over a bitmap, drawn at the given size in points.
    static Image* createWithBitmap(std::shared_ptr<const Bitmap> bitmap, NSSize size);
    // initWithSize: plus addRepresentation: a new image (owned by the caller) of the size
    // holding the representation's pixels.
    static Image* createWithRepresentation(BitmapImageRep* rep, NSSize size);

    NSSize size() const { return __size; }
    void setSize(NSSize size) { __size = size; }
    // The representation; never null.
    std::shared_ptr<const Bitmap> bitmap() const { return __bitmap; }
    long pixelsWide() const { return __bitmap->width(); }
    long pixelsHigh() const { return __bitmap->height(); }

    // A new image (owned by the caller) sharing the bitmap, at the same size.
    Image* copy() const;

    // Draws the image into the rectangle of the current graphics context (upright in flipped
    // and unflipped views alike).
    void drawInRect(NSRect rect) const;
    // drawInRect:fromRect:operation:fraction: of the whole image (the source rectangle is
    // taken as the zero rectangle: the whole image).
    void drawInRect(NSRect rect, NSRect fromRect, long operation,
                    double fraction) const;
    // drawAtPoint:fromRect:operation:fraction: the whole image at its size, its origin at the
    // point (the top left in a flipped view, the bottom left in any other).
    void drawAtPoint(NSPoint point, NSRect fromRect, long operation,
                     double fraction) const;

private:
    Image(std::shared_ptr<const Bitmap> bitmap, NSSize size);

    // The frameworks' own (Bitmap::keptByTheFrameworks): nothing of anyone's, so not listed.
    std::shared_ptr<const Bitmap> __bitmap;
    NSSize __size;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
