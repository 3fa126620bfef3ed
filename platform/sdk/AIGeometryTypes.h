// Geometry records of the host's plug-in interface: real-valued points, rectangles and
// matrices of artwork, integer points and rectangles of the interface, the older interface
// toolkit's point and rectangle, and the segment of a path. Plain C records whose layout
// the host relies on; the static assertions below pin it.
//
// Artwork records have their vertical axis pointing upwards (a rectangle's top is its larger
// vertical value); interface records have it pointing downwards.
#pragma once

#include <cstddef>
#include <cstdint>

typedef double AIReal;

// A point of artwork: horizontal h and vertical v.
typedef struct _t_AIRealPoint
{
    AIReal h;
    AIReal v;
} AIRealPoint;

// A rectangle of artwork by its four edges; top is the larger vertical value.
typedef struct _t_AIRealRect
{
    AIReal left;
    AIReal top;
    AIReal right;
    AIReal bottom;
} AIRealRect;

// A 2-D affine matrix: a point (x, y) maps to (a x + c y + tx, b x + d y + ty).
typedef struct _t_AIRealMatrix
{
    AIReal a;
    AIReal b;
    AIReal c;
    AIReal d;
    AIReal tx;
    AIReal ty;
} AIRealMatrix;

// An interface point in whole units.
typedef struct _t_AIPoint
{
    int32_t h;
    int32_t v;
} AIPoint;

// An interface rectangle in whole units, by its four edges.
typedef struct _t_AIRect
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} AIRect;

typedef struct _t_AISize
{
    AIReal width;
    AIReal height;
} AISize;

// The older interface toolkit's point and rectangle, in whole units.
typedef struct _t_ADMPoint
{
    int32_t h;
    int32_t v;
} ADMPoint;

typedef struct _t_ADMRect
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} ADMRect;

// One point of a path: the anchor, the handle of the segment that arrives at it, the handle
// of the segment that leaves it, and whether the point is a corner (non-zero) or smooth.
typedef struct _t_AIPathSegment
{
    AIRealPoint anchor;
    AIRealPoint in;
    AIRealPoint out;
    unsigned char corner;
} AIPathSegment;

static_assert(sizeof(AIReal) == 8, "AIReal is a 64-bit float");

static_assert(sizeof(AIRealPoint) == 16 && offsetof(AIRealPoint, h) == 0 &&
                  offsetof(AIRealPoint, v) == 8,
              "AIRealPoint is h, v");
static_assert(sizeof(AIRealRect) == 32 && offsetof(AIRealRect, left) == 0 &&
                  offsetof(AIRealRect, top) == 8 && offsetof(AIRealRect, right) == 16 &&
                  offsetof(AIRealRect, bottom) == 24,
              "AIRealRect is left, top, right, bottom");
static_assert(sizeof(AIRealMatrix) == 48 && offsetof(AIRealMatrix, a) == 0 &&
                  offsetof(AIRealMatrix, b) == 8 && offsetof(AIRealMatrix, c) == 16 &&
                  offsetof(AIRealMatrix, d) == 24 && offsetof(AIRealMatrix, tx) == 32 &&
                  offsetof(AIRealMatrix, ty) == 40,
              "AIRealMatrix is a, b, c, d, tx, ty");
static_assert(sizeof(AIPoint) == 8 && offsetof(AIPoint, h) == 0 && offsetof(AIPoint, v) == 4,
              "AIPoint is two 32-bit integers h, v");
static_assert(sizeof(AIRect) == 16 && offsetof(AIRect, left) == 0 && offsetof(AIRect, top) == 4 &&
                  offsetof(AIRect, right) == 8 && offsetof(AIRect, bottom) == 12,
              "AIRect is four 32-bit integers left, top, right, bottom");
static_assert(sizeof(AISize) == 16 && offsetof(AISize, width) == 0 && offsetof(AISize, height) == 8,
              "AISize is width, height");
static_assert(sizeof(ADMPoint) == 8 && offsetof(ADMPoint, h) == 0 && offsetof(ADMPoint, v) == 4,
              "ADMPoint is two 32-bit integers h, v");
static_assert(sizeof(ADMRect) == 16 && offsetof(ADMRect, left) == 0 &&
                  offsetof(ADMRect, top) == 4 && offsetof(ADMRect, right) == 8 &&
                  offsetof(ADMRect, bottom) == 12,
              "ADMRect is four 32-bit integers left, top, right, bottom");
static_assert(offsetof(AIPathSegment, anchor) == 0 && offsetof(AIPathSegment, in) == 16 &&
                  offsetof(AIPathSegment, out) == 32 && offsetof(AIPathSegment, corner) == 48 &&
                  sizeof(AIPathSegment::corner) == 1 && sizeof(AIPathSegment) == 56,
              "AIPathSegment is anchor, in, out, then a one-byte corner flag");
