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

static_assert(sizeof(CGFloat) == 8, "CGFloat is a 64-bit float");
static_assert(sizeof(CGPoint) == 16 && offsetof(CGPoint, x) == 0 && offsetof(CGPoint, y) == 8,
              "CGPoint is x, y");
static_assert(sizeof(CGSize) == 16 && offsetof(CGSize, width) == 0 && offsetof(CGSize, height) == 8,
              "CGSize is width, height");
static_assert(sizeof(CGRect) == 32 && offsetof(CGRect, origin) == 0 && offsetof(CGRect, size) == 16,
              "CGRect is an origin and a size");

} // namespace cocoa
