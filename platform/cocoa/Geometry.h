// The geometry records of the drawing frameworks: a point, a size and a rectangle in
// floating-point units, with the AppKit names for the same records. Plain records, as on the
// real platform, where NSPoint, NSSize and NSRect are the Core Graphics types.
#pragma once

#include <cstddef>

namespace cocoa
{

typedef double CGFloat;

struct CGPoint
{
    CGFloat x;
    CGFloat y;
};

struct CGSize
{
    CGFloat width;
    CGFloat height;
};

struct CGRect
{
    CGPoint origin;
    CGSize size;
};

typedef CGPoint NSPoint;
typedef CGSize NSSize;
typedef CGRect NSRect;

// Numbers only, for a walk of what a library object's memory holds (Layout.h).
constexpr bool __plainData(const CGPoint*) { return true; }
constexpr bool __plainData(const CGSize*) { return true; }
constexpr bool __plainData(const CGRect*) { return true; }

inline CGPoint CGPointMake(CGFloat x, CGFloat y)
{
    return CGPoint{x, y};
}
inline CGSize CGSizeMake(CGFloat width, CGFloat height)
{
    return CGSize{width, height};
}
inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
{
    return CGRect{CGPoint{x, y}, CGSize{width, height}};
}
inline NSPoint NSMakePoint(CGFloat x, CGFloat y)
{
    return CGPointMake(x, y);
}
inline NSSize NSMakeSize(CGFloat width, CGFloat height)
{
    return CGSizeMake(width, height);
}
inline NSRect NSMakeRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
{
    return CGRectMake(x, y, width, height);
}

inline CGFloat NSMinX(NSRect rect)
{
    return rect.origin.x;
}
inline CGFloat NSMinY(NSRect rect)
{
    return rect.origin.y;
}
inline CGFloat NSMaxX(NSRect rect)
{
    return rect.origin.x + rect.size.width;
}
inline CGFloat NSMaxY(NSRect rect)
{
    return rect.origin.y + rect.size.height;
}
inline CGFloat NSMidX(NSRect rect)
{
    return rect.origin.x + rect.size.width / 2;
}
inline CGFloat NSMidY(NSRect rect)
{
    return rect.origin.y + rect.size.height / 2;
}
inline CGFloat NSWidth(NSRect rect)
{
    return rect.size.width;
}
inline CGFloat NSHeight(NSRect rect)
{
    return rect.size.height;
}
// The rectangle moved in by dx on the left and the right and by dy at the bottom and the top
// (negative values grow it).
inline NSRect NSInsetRect(NSRect rect, CGFloat dx, CGFloat dy)
{
    return NSMakeRect(rect.origin.x + dx, rect.origin.y + dy, rect.size.width - 2 * dx,
                      rect.size.height - 2 * dy);
}
inline NSRect NSOffsetRect(NSRect rect, CGFloat dx, CGFloat dy)
{
    return NSMakeRect(rect.origin.x + dx, rect.origin.y + dy, rect.size.width, rect.size.height);
}
inline bool NSIsEmptyRect(NSRect rect)
{
    return !(rect.size.width > 0 && rect.size.height > 0);
}
// The left and bottom edges belong to the rectangle, the right and top edges do not.
inline bool NSPointInRect(NSPoint point, NSRect rect)
{
    return point.x >= NSMinX(rect) && point.x < NSMaxX(rect) && point.y >= NSMinY(rect) &&
           point.y < NSMaxY(rect);
}
// As NSPointInRect; in a flipped rectangle the top edge belongs to it instead of the bottom one.
inline bool NSMouseInRect(NSPoint point, NSRect rect, bool flipped)
{
    if (!flipped)
        return NSPointInRect(point, rect);
    return point.x >= NSMinX(rect) && point.x < NSMaxX(rect) && point.y > NSMinY(rect) &&
           point.y <= NSMaxY(rect);
}
inline NSRect NSIntersectionRect(NSRect a, NSRect b)
{
    const CGFloat left = NSMinX(a) > NSMinX(b) ? NSMinX(a) : NSMinX(b);
    const CGFloat right = NSMaxX(a) < NSMaxX(b) ? NSMaxX(a) : NSMaxX(b);
    const CGFloat bottom = NSMinY(a) > NSMinY(b) ? NSMinY(a) : NSMinY(b);
    const CGFloat top = NSMaxY(a) < NSMaxY(b) ? NSMaxY(a) : NSMaxY(b);
    if (right <= left || top <= bottom)
        return NSMakeRect(0, 0, 0, 0);
    return NSMakeRect(left, bottom, right - left, top - bottom);
}
inline bool NSEqualRects(NSRect a, NSRect b)
{
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y &&
           a.size.width == b.size.width && a.size.height == b.size.height;
}
inline bool NSEqualPoints(NSPoint a, NSPoint b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool NSEqualSizes(NSSize a, NSSize b)
{
    return a.width == b.width && a.height == b.height;
}

// A text range in UTF-16 code units, as Foundation counts string positions.
struct NSRange
{
    unsigned long location;
    unsigned long length;
};
inline NSRange NSMakeRange(unsigned long location, unsigned long length)
{
    return NSRange{location, length};
}
constexpr bool __plainData(const NSRange*) { return true; }
constexpr unsigned long NSNotFound = 0x7fffffffffffffffUL;

static_assert(sizeof(CGFloat) == 8, "CGFloat is a 64-bit float");
static_assert(sizeof(CGPoint) == 16 && offsetof(CGPoint, x) == 0 && offsetof(CGPoint, y) == 8,
              "CGPoint is x, y");
static_assert(sizeof(CGSize) == 16 && offsetof(CGSize, width) == 0 && offsetof(CGSize, height) == 8,
              "CGSize is width, height");
static_assert(sizeof(CGRect) == 32 && offsetof(CGRect, origin) == 0 && offsetof(CGRect, size) == 16,
              "CGRect is an origin and a size");

} // namespace cocoa
