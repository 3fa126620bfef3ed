// Drawing over the document window while an annotator's callback runs: lines, rectangles,
// polygons, ellipses, PNG images of the bundle and text, in the colour, opacity, font and
// size set for the pass. Everything is drawn into the host drawer of the annotation pass in
// progress (the dispatcher's annotationContext); outside a pass every function but
// invalidateAll does nothing and gives its neutral answer (false, opaque black, a null font,
// size 0, an empty rectangle).
//
// Coordinates are those of the view drawn in; the host takes whole units, each value rounded
// to the nearest integer, halves away from zero. Each pass starts in font type 0, black at
// full opacity and line width 1 (set by the dispatcher).
//
// invalidateAll marks the whole visible area of every document view, so that the host runs
// the annotators of every view again; it works at any time.
#pragma once

#include "aip/values/Color.h"
#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "platform/sdk/ATETypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Font;

namespace annotate
{

// A font and a size for annotation text (font name, points); any other value is type 0.
enum FontType : int32_t
{
    FontType0 = 0,    // "Lucida Grande", 13
    FontType1 = 1,    // "Lucida Grande", 13
    FontType2 = 2,    // "Lucida Grande Bold", 13
    FontType3 = 3,    // "Verdana Italic", 12.5
    FontType4 = 4,    // "Verdana Bold Italic", 12.5
    FontType5 = 5,    // "Lucida Grande", 9
    FontType6 = 6,    // "Lucida Grande Bold", 9
    FontType7 = 7,    // "Verdana Italic", 8.5
    FontType8 = 8     // "Verdana Bold Italic", 8.5
};

// Each answers whether the host drew it.
bool line(const Point& from, const Point& to);
bool rect(const Rect& rect, bool fill);
bool polygon(const Point* points, uint32_t count, bool fill);
// The ellipse inscribed in the rectangle.
bool ellipse(const Rect& rect, bool fill);
// The bundle's PNG image of the resource id, its top-left corner at the point; false when the
// bundle has no such image.
bool image(int16_t resourceID, const Point& topLeft);

// The text with its top-left corner at the point (left-justified).
bool text(const std::string& text, const Point& point, bool padBottom);
// One line: measured with textBounds(text, padBottom) and placed at the point, moved left by
// half its width when centred and by its width when right-justified. Several lines ("\r\n",
// "\r" or "\n" between them; a break at the end gives an empty last line): each drawn alone,
// 1.3 times the tallest line's height below the one before; the first line that fails ends
// the call with false.
bool text(const std::string& text, const Point& point, ATE::ParagraphJustification justification,
          bool padBottom);
// The rectangle the text takes in the current font and size, its top-left corner at the origin
// (or at the point); padBottom makes it 2 taller.
Rect textBounds(const std::string& text, bool padBottom);
Rect textBounds(const std::string& text, const Point& point, bool padBottom);

// The colour's alpha is the drawer's opacity.
void setColor(const Color& color);
Color color();
// A null font changes nothing.
void setFont(const Font* font);
// A new count of the drawer's font, which the caller releases; null outside a pass.
Font* font();
// Kept within 0.1 to 1296 points.
void setFontSize(double size);
double fontSize();
// The type's font (else "Lucida Grande", else the font the drawer has) and size.
void setFontType(FontType type);

void invalidateAll();

} // namespace annotate
} // namespace aip
} // namespace orv
