/*
 * Computes geometry over the ArtRecord tree: bounds, transforms and the layer an art belongs to.
 * bounds recurses through containers and plug-in result groups and merges leaf rectangles with
 * unite. transform walks a subtree with an explicit stack, reaching edit and result groups too,
 * and changes only leaves. layerOf climbs parents, or owners where a group has no parent.
 * Rectangles have the vertical axis pointing up, so top is the larger v and bottom the smaller.
 */
#include "platform/host/Art.h"

#include "platform/host/BezierMath.h"
#include "platform/host/Document.h"
#include "platform/sdk/AITransformArt.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace host
{

// Linear search of the parent's children; -1 both for art with no parent and for art its parent
// does not list.
long ArtRecord::index() const
{
    if (parent == nullptr)
        return -1;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return it == parent->children.end() ? -1 : static_cast<long>(it - parent->children.begin());
}

namespace art
{

namespace
{

// Affine map: h' = a·h + c·v + tx and v' = b·h + d·v + ty.
AIRealPoint apply(const AIRealMatrix& m, AIReal h, AIReal v)
{
    return AIRealPoint{m.a * h + m.c * v + m.tx, m.b * h + m.d * v + m.ty};
}

// The rectangle of the four corners under the matrix.
AIRealRect transformed(const AIRealRect& r, const AIRealMatrix& m)
{
    // All four corners are mapped because a rotation can move any of them to an extreme. For
    // example, {left 0, top 10, right 20, bottom 0} under a=0, b=1, c=-1, d=0 maps to (-10,0),
    // (-10,20), (0,20) and (0,0), giving {-10, 20, 0, 0}.
    const AIRealPoint corners[4] = {apply(m, r.left, r.top), apply(m, r.right, r.top),
                                    apply(m, r.right, r.bottom), apply(m, r.left, r.bottom)};
    // Seeded from the first corner, so no outside start value can widen the result; top takes the
    // maximum because v grows upward.
    AIRealRect out = {corners[0].h, corners[0].v, corners[0].h, corners[0].v};
    for (const AIRealPoint& p : corners)
    {
        out.left = std::min(out.left, p.h);
        out.right = std::max(out.right, p.h);
        out.top = std::max(out.top, p.v);
        out.bottom = std::min(out.bottom, p.v);
    }
    return out;
}

AIPathSegment transformedSegment(const AIPathSegment& s, const AIRealMatrix& m)
{
    return AIPathSegment{apply(m, s.anchor.h, s.anchor.v), apply(m, s.in.h, s.in.v),
                         apply(m, s.out.h, s.out.v), s.corner};
}

void unite(AIRealRect& into, bool& any, const AIRealRect& r)
{
    // The first rectangle replaces the starting value instead of widening it, so the union never
    // takes in the origin by accident.
    if (!any)
    {
        into = r;
        any = true;
        return;
    }
    into.left = std::min(into.left, r.left);
    into.right = std::max(into.right, r.right);
    into.top = std::max(into.top, r.top);
    into.bottom = std::min(into.bottom, r.bottom);
}

} // namespace

bool bounds(const ArtRecord* art, bool withStroke, const AIRealMatrix* matrix, AIRealRect& out)
{
    // Cleared first, so every false answer leaves a zero rectangle.
    out = AIRealRect{0, 0, 0, 0};
    if (art == nullptr)
        return false;
    if (art->type == kAIArtTypePluginGroup)
        return bounds(art->resultArt, withStroke, matrix, out);
    if (art->isContainer() || art->layer != nullptr)
    {
        bool any = false;
        for (const ArtRecord* child : art->children)
        {
            AIRealRect inner;
            if (bounds(child, withStroke, matrix, inner))
                unite(out, any, inner);
        }
        return any;
    }
    AIRealRect own = art->bounds;
    bool transformedAlready = false;
    // Path points are transformed before their curve bounds are taken, so a rotated curve gets the
    // box of the rotated curve rather than the rotated box of the curve; transformedAlready keeps
    // the matrix from being applied twice below.
    if (art->type == kAIArtTypePath && !art->segments.empty())
    {
        std::vector<AIPathSegment> points = art->segments;
        if (matrix != nullptr)
            for (AIPathSegment& point : points)
                point = transformedSegment(point, *matrix);
        transformedAlready = true;
        own = {points[0].anchor.h, points[0].anchor.v, points[0].anchor.h, points[0].anchor.v};
        bool any = true;
        for (const AIRealBezier& piece : bezier::segments(points, art->closed))
            unite(own, any, bezier::bounds(piece));
    }
    if (withStroke && art->hasStroke)
    {
        // For example, a stroke width of 4 gives half = 2, and {0,10,20,0} becomes {-2,12,22,-2};
        // fabs treats a negative width like its magnitude. For paths this outset comes after the
        // matrix, for other leaves before it, so only there does the matrix scale it.
        const AIReal half = std::fabs(art->strokeWidth) / 2;
        own = AIRealRect{own.left - half, own.top + half, own.right + half, own.bottom - half};
    }
    out = matrix != nullptr && !transformedAlready ? transformed(own, *matrix) : own;
    return true;
}

void transform(ArtRecord* art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags)
{
    if (art == nullptr)
        return;
    // Children, edit and result groups are pushed before the container test, so containers pass
    // the walk on without being changed themselves.
    std::vector<ArtRecord*> pending{art};
    while (!pending.empty())
    {
        ArtRecord* next = pending.back();
        pending.pop_back();
        for (ArtRecord* child : next->children)
            pending.push_back(child);
        if (next->editArt != nullptr)
            pending.push_back(next->editArt);
        if (next->resultArt != nullptr)
            pending.push_back(next->resultArt);
        // Containers, layer groups and plug-in art have no geometry of their own; only their
        // leaves change.
        if (next->isContainer() || next->layer != nullptr || next->type == kAIArtTypePluginGroup)
            continue;
        if (flags & kTransformObjects)
        {
            next->bounds = transformed(next->bounds, matrix);
            for (AIPathSegment& point : next->segments)
                point = transformedSegment(point, matrix);
        }
        if (flags & kScaleLines)
            next->strokeWidth *= lineScale;
    }
}

LayerRecord* layerOf(const ArtRecord* art)
{
    while (art != nullptr)
    {
        if (art->layer != nullptr)
            return art->layer;
        // Edit and result groups have no parent, so the owner link carries the climb up to their
        // plug-in art; art outside every layer, such as a resource's definition group, ends with
        // null.
        art = art->parent != nullptr ? art->parent : art->owner;
    }
    return nullptr;
}

} // namespace art
} // namespace host
} // namespace orv
