// Images of widgets: the PNG resource ids of an icon for the light and dark themes in five
// resolutions with rollover variants, or its SVG resource ids, and the functions that turn ids
// into Cocoa images. A PNG is chosen for the display scale (thresholds 3.01, 2.01, 1.01; the
// intermediate resolution is never chosen); an SVG is inlined into an HTML page that an
// off-screen web view draws at the asked pixel size over the theme's background, and kept in
// a cache of the user-interface state under its id, its colour key and its pixel size.
//
// Buttons, labels and radio buttons derive from this mix-in; the list views use its PNG
// loader for cell images.
#pragma once

#include "aip/values/Size.h"

#include <cstdint>
#include <string>

namespace cocoa
{
class Color;
class Image;
} // namespace cocoa

namespace orv
{
namespace pui
{

class ImageWidget
{
public:
    // Twenty PNG resource ids: normal light (scales 1, intermediate, 2, 3, 4), normal dark,
    // rollover light, rollover dark; then a flag that travels with them.
    struct ImageIDs
    {
        int16_t ids[20];
        bool flag;

        ImageIDs();
    };

    // Four SVG resource ids (light, dark, light rollover, dark rollover; 0 none), then a flag.
    struct VectorIDs
    {
        int16_t light;
        int16_t dark;
        int16_t lightOver;
        int16_t darkOver;
        bool flag;

        VectorIDs();
        VectorIDs(int16_t light, int16_t dark, int16_t lightOver, int16_t darkOver, bool flag);
    };

    ImageWidget();
    explicit ImageWidget(const ImageIDs& ids);
    explicit ImageWidget(const VectorIDs& ids);
    virtual ~ImageWidget();

    virtual bool hasAnyImageOrVector() const;
    virtual bool hasAnyOverImageOrVector() const;
    virtual ImageIDs allImageIDs() const;
    // Stores the ids; a platform widget then fetches its images again (_adjustBrightness).
    virtual void setAllImageIDs(const ImageIDs& ids);
    virtual bool hasAnyImage() const;
    virtual bool hasAnyOverImage() const;
    virtual VectorIDs allVectorIDs() const;
    virtual void setAllVectorIDs(const VectorIDs& ids);
    virtual bool hasAnyVector() const;
    virtual bool hasAnyOverVector() const;
    // The image to draw at the display scale (pixels per point) for the theme and state, with
    // one reference for the caller, or null. factor receives the resolution of the PNG chosen
    // (untouched for SVG). background is the colour SVG images are drawn over (null: the
    // theme's panel background).
    virtual cocoa::Image* getLightNSImage(double scale, double& factor, cocoa::Color* background);
    virtual cocoa::Image* getLightOverNSImage(double scale, double& factor, cocoa::Color* background);
    virtual cocoa::Image* getDarkNSImage(double scale, double& factor, cocoa::Color* background);
    virtual cocoa::Image* getDarkOverNSImage(double scale, double& factor, cocoa::Color* background);

    // The size SVG images are drawn at (0 × 0: the widget's frame size).
    aip::Size vectorSize() const { return __vectorSize; }
    void setVectorSize(const aip::Size& size) { __vectorSize = size; }

    // A new image (caller owns) of the PNG resource, its size divided by the factor; factor
    // out receives the factor, or 0 when there is no image.
    static cocoa::Image* getNSImageFromPNGI(int16_t id, double factor, double& outFactor);
    // A new image (caller owns) of the SVG resource at the size in points, drawn at scale
    // pixels per point over the background; null for id 0, without the plug-in objects, or
    // when the resource cannot be read or drawn.
    static cocoa::Image* getNSImageFromSVG(int16_t id, const aip::Size& size, double scale,
                                           cocoa::Color* background);
    // The HTML page of an SVG image: background R, G, B, a div of W × H pixels, the SVG text.
    static std::string __svgPage(int red, int green, int blue, int width, int height,
                                 const std::string& svg);

protected:
    ImageIDs __imageIDs;
    VectorIDs __vectorIDs;
    aip::Size __vectorSize;

private:
    cocoa::Image* __image(int offset, int16_t vector, bool vectorFirst, bool rollover, double scale,
                          double& factor, cocoa::Color* background);
};

// A new image (caller owns) of width × height drawn by the off-screen web view from the page,
// pumping events meanwhile with the nested-loop flag set; null when the page does not finish
// within two seconds.
cocoa::Image* __getNSImageFromHTML(const std::string& html, int width, int height);

} // namespace pui
} // namespace orv
