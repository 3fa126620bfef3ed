/*
 * Carries out one trim on the path under the hit. deleteOrAddPoints inserts segment points at the
 * chosen crossings and, with del, deletes the segment points of the piece between them. Which
 * crossings are present picks one of four cases: both, only after, only before, or neither, where
 * the split falls at the hit point itself. The path facet is fetched again after every edit.
 * Indices read before the edits are shifted by the count of points inserted so that deletions
 * address the grown path.
 */
#include "aip/paint/TrimData.h"

#include "aip/document/Art.h"
#include "aip/document/HitData.h"
#include "aip/paint/PathArt.h"

#include <memory>

namespace orv
{
namespace aip
{

namespace
{

// The path facet of the hit's art, fetched afresh for every step.
PathArt* pathOf(const HitData* hit)
{
    return hit->art()->path();
}

void insertAt(const HitData* hit, const HitData* crossing)
{
    // The point goes in at the crossing's own segment index and parameter, as recorded in its
    // copy.
    pathOf(hit)->insertSegPointAtT(crossing->segIndex(), crossing->tValue());
}

} // namespace

// The crossings start null and are filled by the caller; the destructor deletes them but never the
// hit.
__TrimData::__TrimData(HitData* h) : hit(h), before(nullptr), after(nullptr) {}

__TrimData::~__TrimData()
{
    delete before;
    delete after;
}

void __TrimData::deleteOrAddPoints(bool del, Art*& out)
{
    if (hit == nullptr || hit->art() == nullptr)
        return;
    if (before != nullptr && after != nullptr)
    {
        // The count before any insertion; the difference from it later gives d.
        const int16_t n0 = pathOf(hit)->segCount();
        const int16_t beforeIndex = before->segIndex();
        const int16_t afterIndex = after->segIndex();
        if (beforeIndex == afterIndex)
        {
            // Both on one segment: once the point before is in, the crossing after lies on the
            // segment that follows it, at the parameter that maps its place there.
            const double tBefore = before->tValue();
            // For example, tBefore 0.2 and tAfter 0.6 put the second point on segment beforeIndex
            // + 1 at (0.6 - 0.2) / (1 - 0.2) = 0.5.
            const double tAfter = after->tValue();
            insertAt(hit, before);
            pathOf(hit)->insertSegPointAtT(static_cast<int16_t>(beforeIndex + 1),
                                           (tAfter - tBefore) / (1 - tBefore));
        }
        else if (beforeIndex < afterIndex)
        {
            // The crossing on the later segment goes in first, so the earlier segment's index
            // still names the same segment when its point is added.
            insertAt(hit, after);
            // A parameter of 0 means the crossing already sits on an existing segment point, so
            // nothing is inserted for it.
            if (before->tValue() != 0)
                insertAt(hit, before);
        }
        else
        {
            if (before->tValue() != 0)
                insertAt(hit, before);
            insertAt(hit, after);
        }
        if (!del)
            return;
        // d is the number of points just inserted: 2 when both went in, 1 when before had t 0.
        const int16_t d = static_cast<int16_t>(pathOf(hit)->segCount() - n0);
        // The duplicate sits above the path. When none is made, out is set to null, while the
        // original path is still cut below.
        Art* duplicate = hit->art()->duplicate(kPlaceAbove, hit->art());
        if (duplicate != nullptr)
        {
            PathArt* copy = duplicate->path();
            const int16_t from = static_cast<int16_t>(beforeIndex + d);
            // With beforeIndex 3 and d 2, the copy keeps its first 5 points and loses the rest.
            copy->deleteSegPoints(from, static_cast<int16_t>(copy->segPointCount() - from));
        }
        out = duplicate;
        // The original loses its first afterIndex + d points; afterIndex 6 with d 2 removes 8.
        pathOf(hit)->deleteSegPoints(0, static_cast<int16_t>(afterIndex + d));
        return;
    }
    if (after != nullptr)
    {
        insertAt(hit, after);
        if (del)
            pathOf(hit)->deleteSegPoints(0, static_cast<int16_t>(after->segIndex() + 1));
        return;
    }
    if (before != nullptr)
    {
        const int16_t index = before->segIndex();
        if (before->tValue() == 0)
        {
            // No point is added; everything after the existing point at index is removed.
            if (del)
                pathOf(hit)->deleteSegPoints(static_cast<int16_t>(index + 1),
                                             static_cast<int16_t>(pathOf(hit)->segCount() - index));
            return;
        }
        insertAt(hit, before);
        // The inserted point sits at index + 1, so removal starts after it at index + 2.
        if (del)
            pathOf(hit)->deleteSegPoints(static_cast<int16_t>(index + 2),
                                         static_cast<int16_t>(pathOf(hit)->segCount() - index - 1));
        return;
    }
    PathArt* path = pathOf(hit);
    // A path without length is left untouched.
    if (!path->hasLength())
        return;
    const int16_t index = hit->segIndex();
    const double t = hit->tValue();
    // Both lengths are measured before the insertion, which shifts the segment indices.
    const double lengthBefore = path->sublength(0, 0, index, t);
    const int16_t n = path->segCount();
    const double lengthAfter = path->sublength(index, t, static_cast<int16_t>(n - 1), 1);
    path->insertSegPointAtT(index, t);
    if (!del)
        return;
    // The longer side is kept. With lengthBefore 30 and lengthAfter 10, the tail after the new
    // point is removed; with 10 and 30, the start up to it goes.
    if (lengthBefore > lengthAfter)
        pathOf(hit)->deleteSegPoints(static_cast<int16_t>(index + 2),
                                     static_cast<int16_t>(pathOf(hit)->segCount() - index - 1));
    else
        pathOf(hit)->deleteSegPoints(0, static_cast<int16_t>(index + 1));
}

} // namespace aip
} // namespace orv
