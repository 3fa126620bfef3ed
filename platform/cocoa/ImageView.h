// An image view of the headless stand-in: draws its image centred in its bounds, at the image's
// size (no scaling) or shrunk or stretched to fit, as its scaling says.
#pragma once

#include "platform/cocoa/Control.h"

namespace cocoa
{

class Image;

enum ImageScaling : long
{
    ImageScaleProportionallyDown = 0,
    ImageScaleAxesIndependently = 1,
    ImageScaleNone = 2,
    ImageScaleProportionallyUpOrDown = 3
};

class ImageView : public Control
{
public:
    explicit ImageView(NSRect frame);
    ~ImageView() override;

    const char* className() const override { return "NSImageView"; }

    // Retained; may be null.
    Image* image() const { return __image; }
    void setImage(Image* image);
    ImageScaling imageScaling() const { return __scaling; }
    void setImageScaling(ImageScaling scaling) { __scaling = scaling; }

    // Where the image goes in the bounds.
    NSRect imageRect() const;
    void drawRect(NSRect dirtyRect) override;

    // An image that goes is dropped (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    Image* __image;
    ImageScaling __scaling;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
