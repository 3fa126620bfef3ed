// Turns what a window drew into pixels, so that a person (and a test) can look at it: drawing
// records are painted with cairo, texts with pango in one fixed-pitch face (DejaVu Sans Mono,
// bold for bold fonts, slanted by the font's slant), and SVG documents are rasterised with
// librsvg.
//
// Rules (platform/cocoa/README.md, Pictures):
// - A record of w × h points becomes a picture of round(w · s) × round(h · s) pixels, s the
//   record's backing scale; a window's picture adds its title bar (22 points, grey, with the
//   title centred) above the content.
// - Frames are one line of their width inside their rectangle; texts sit in their line boxes,
//   centred vertically, and take the width the font measures: runs of narrow characters their
//   columns, each wide character (a Japanese face's, about one em) centred in its two columns,
//   glyphs wider than their columns narrowed to fit (narrow runs only when more than 5 % wider,
//   so the fixed face's own texts are drawn as they are).
#pragma once

#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Graphics.h"

#include <memory>
#include <string>

namespace cocoa
{

class View;
class Window;

class Renderer
{
public:
    // The record's picture.
    static std::shared_ptr<Bitmap> render(const DrawingRecord& record);
    // A display pass of the window, with its title bar when it has one.
    static std::shared_ptr<Bitmap> renderWindow(Window* window);
    // renderWindow written to a PNG file; false when it cannot be written.
    static bool writeWindowPNG(Window* window, const std::string& path);
    // The part of the view's drawing (and its subviews') inside the rectangle (view
    // coordinates), at scale pixels per point.
    static std::shared_ptr<Bitmap> renderView(View* view, NSRect rect, double scale);
    // The SVG document drawn to fill width × height pixels over the background; null when the
    // text is not an SVG document librsvg can read.
    static std::shared_ptr<Bitmap> rasterizeSVG(const std::string& svg, int width, int height,
                                                const RGBA& background);
};

} // namespace cocoa
