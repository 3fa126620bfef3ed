/*
 * Hit-tests artwork at a point and keeps what was struck: the art, whether an anchor, a control
 * point, a segment or the art itself was hit, the point and segment indices and the curve
 * parameter. The first constructor walks one art, or every layer's group, through
 * __recursiveHitTest. That walk skips locked, hidden and closed-layer art, prunes by bounds grown
 * by the tolerance, recurses into groups and plugin edit art, and passes paths to __pathHitTest.
 * Art under a clip group must also fall inside that group's masks. The first hit ends the walk,
 * and __record stores a clone of the art. textRange() later narrows a text-frame hit to the
 * character whose glyph lies under the point.
 */
#include "aip/document/HitData.h"

#include "aip/document/Art.h"
#include "aip/document/ArtIterator.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/DocumentView.h"
#include "aip/document/Layer.h"
#include "aip/paint/Bezier.h"
#include "aip/paint/PathArt.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suites.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextRange.h"
#include "aip/values/TrianglesAndLines.h"
#include "platform/sdk/AIExpand.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

namespace orv
{
namespace aip
{

namespace
{

CurrentDocument* currentDocument()
{
    Illustrator* app = Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}

// The art's no-stroke bounds grown by the tolerance take the point.
bool nearBounds(const Art* art, const ArtboardPoint& point, double tolerance)
{
    // A negative inset grows the box: bounds from 0 to 10 with tolerance 2 take points from -2 to
    // 12.
    return art->noStrokeBounds().inset(-tolerance, -tolerance).containsPoint(point);
}

// A layer group on a hidden or locked layer keeps everything on it from being hit, whatever
// the group art's own attributes say.
bool onClosedLayer(const Art* art)
{
    // Only a layer group consults its layer, so a closed layer stops the walk at its top group;
    // art passed in directly is not checked against its layer.
    if (!art->isLayerGroup())
        return false;
    std::unique_ptr<Layer> layer(art->layer());
    return layer != nullptr && (!layer->visible() || layer->locked());
}

} // namespace

HitData::HitData(const Art* art, const ArtboardPoint& point, HitRequest request, double tolerance,
                 bool divideByZoom)
{
    __constructCommon();
    __request = request;
    __point = point;
    CurrentDocument* document = currentDocument();
    if (document == nullptr)
        return;
    // The tolerance's sign is dropped. Dividing by the zoom keeps it a fixed screen distance: 4 at
    // zoom 2 becomes 2 artwork units. A zoom of 0 from a failed query leaves the tolerance as
    // given.
    double t = std::fabs(tolerance);
    if (divideByZoom)
    {
        DocumentView* view = document->currentView();
        const double zoom = view != nullptr ? view->zoom() : 0;
        if (zoom > 0)
            t /= zoom;
    }
    if (art != nullptr)
    {
        __recursiveHitTest(art, point, t, false);
        return;
    }
    // Layers are visited from index 0, and the first group that reports a hit ends the search, so
    // layer order decides which of several overlapping arts is reported.
    const uint32_t count = document->layerCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<Layer> layer(document->layerAtIndex(i));
        if (layer == nullptr)
            continue;
        std::unique_ptr<Art> group(layer->group());
        if (group != nullptr && __recursiveHitTest(group.get(), point, t, false))
            return;
    }
}

// Builds a result directly from its parts and takes ownership of art, which the destructor
// deletes.
HitData::HitData(bool hit, HitType type, const ArtboardPoint& point, Art* art, int16_t pointIndex,
                 int16_t segIndex, double tValue)
{
    __constructCommon();
    __hit = hit;
    __type = type;
    __point = point;
    __art = art;
    __pointIndex = pointIndex;
    __segIndex = segIndex;
    __tValue = tValue;
}

HitData::HitData(const HitData& other)
{
    // The members are set to null first so that the assignment has nothing stale to delete or
    // release.
    __constructCommon();
    *this = other;
}

// Deep copy: the art is cloned, the Bezier copied and the text range acquired, so each object
// deletes or releases only its own.
HitData& HitData::operator=(const HitData& other)
{
    if (this == &other)
        return *this;
    delete __art;
    delete __bezier;
    __bezier = other.__bezier != nullptr ? new Bezier(*other.__bezier) : nullptr;
    if (__textRange != nullptr)
        __textRange->release();
    __textRange = TextRange::acquire(other.__textRange);
    __request = other.__request;
    __hit = other.__hit;
    __type = other.__type;
    __point = other.__point;
    __art = other.__art != nullptr ? other.__art->clone() : nullptr;
    __pointIndex = other.__pointIndex;
    __segIndex = other.__segIndex;
    __tValue = other.__tValue;
    return *this;
}

HitData::~HitData()
{
    delete __art;
    delete __bezier;
    if (__textRange != nullptr)
        __textRange->release();
}

void HitData::__constructCommon()
{
    __request = 0;
    __hit = false;
    __type = NoHitType;
    __point = ArtboardPoint();
    __art = nullptr;
    __pointIndex = 0;
    __segIndex = 0;
    __tValue = 0;
    __bezier = nullptr;
    __textRange = nullptr;
}

// Replaces any earlier art with a clone and resets the indices and t, so __pathHitTest sets them
// only after calling this.
void HitData::__record(HitType type, const ArtboardPoint& point, const Art* art)
{
    __hit = true;
    __type = type;
    __point = point;
    delete __art;
    __art = art->clone();
    __pointIndex = 0;
    __segIndex = 0;
    __tValue = 0;
}

bool HitData::__recursiveHitTest(const Art* art, const ArtboardPoint& point, double tolerance,
                                 bool clipping)
{
    // The cheap attribute checks come first and the bounds test second, so no children are visited
    // for art that cannot be hit.
    if (art == nullptr || art->locked() || art->hidden() || onClosedLayer(art))
        return false;
    if (!nearBounds(art, point, tolerance))
        return false;
    // Once the walk is inside a clip group, every descendant must also pass __clipCheck.
    clipping = clipping || art->isClipGroup();
    switch (art->artType())
    {
    case kAIArtTypeGroup:
    case kAIArtTypeCompoundPath:
    case kAIArtTypeMesh:
    {
        // Children are tried in iterator order, and the first hit wins.
        std::unique_ptr<Art> first(art->firstChild());
        if (first == nullptr)
            return false;
        for (ArtIterator it(first.get()); !it.atEnd(); ++it)
            if (__recursiveHitTest(it.art(), point, tolerance, clipping))
                return true;
        return false;
    }
    case kAIArtTypePluginGroup:
    {
        // A plugin group is hit through its edit art; a missing suite or missing edit art means no
        // hit.
        AIArtHandle edit = nullptr;
        if (__orvplugin_sAIPluginGroup == nullptr ||
            __orvplugin_sAIPluginGroup->GetPluginArtEditArt(art->artHandle(), &edit) != kNoErr ||
            edit == nullptr)
            return false;
        const Art first(edit);
        for (ArtIterator it(&first); !it.atEnd(); ++it)
            if (__recursiveHitTest(it.art(), point, tolerance, clipping))
                return true;
        return false;
    }
    // These kinds count as hit anywhere within their grown bounds, which nearBounds has already
    // checked.
    case kAIArtTypePlaced:
    case kAIArtTypeRaster:
    case kAIArtTypeTextFrame:
    case kAIArtTypeSymbol:
        if (clipping && !__clipCheck(art, point, tolerance))
            return false;
        __record(ArtHitType, point, art);
        return true;
    case kAIArtTypePath:
        return __pathHitTest(art, point, tolerance, clipping);
    default:
        return false;
    }
}

namespace
{

// The best candidate of one kind: its distance to the query point and its index.
struct Candidate
{
    bool found = false;
    // Starts at a huge coordinate so that any real candidate is nearer.
    ArtboardPoint point{3.4028234663852886e38, 3.4028234663852886e38};
    int16_t index = -1;
    double t = 0;
};

// The point on a curved segment nearest the query point, narrowed to a short section first.
bool nearestOnCurve(const Bezier& segment, const ArtboardPoint& q, double tolerance,
                    const ArtboardRect& box, ArtboardPoint& best, double& bestT)
{
    // Bisects the parameter range, keeping the half whose bounds meet the tolerance box, or the
    // half with more overlap when both do. It stops once the remaining section is no longer than
    // four tolerances, which is 8 units for tolerance 2.
    const double shortLength = 4 * tolerance;
    double lo = 0, mid = 0.5, hi = 1;
    double len = segment.length();
    while (len > shortLength && hi - lo > 1e-6)
    {
        std::unique_ptr<Bezier> left(segment.section(lo, mid));
        std::unique_ptr<Bezier> right(segment.section(mid, hi));
        len = left->length() + right->length();
        if (len <= shortLength)
            break;
        // A straight horizontal or vertical section has a box of zero height or width; widening it
        // lets the intersection test still succeed.
        const auto widened = [](ArtboardRect r)
        {
            if (std::fabs(r.size.width) < 1e-6)
                r.size.width = 1e-6;
            if (std::fabs(r.size.height) < 1e-6)
                r.size.height = 1e-6;
            return r;
        };
        ArtboardRect leftMeets, rightMeets;
        const bool inLeft = widened(left->bounds()).intersection(box, leftMeets);
        const bool inRight = widened(right->bounds()).intersection(box, rightMeets);
        if (inLeft && inRight)
            (leftMeets.area() > rightMeets.area() ? hi : lo) = mid;
        else if (inLeft)
            hi = mid;
        else if (inRight)
            lo = mid;
        else
            break;
        mid = (lo + hi) / 2;
    }
    // If the loop stopped because no half met the box, or because the interval grew tiny, the
    // section may still be long, and no point is reported.
    if (len > shortLength)
        return false;
    bool found = false;
    double bestDistance = 3.4028234663852886e38;
    // Samples the section in small steps of t. Once a point within the tolerance has been found,
    // the first sample that does not improve on it ends the scan, so the first local minimum
    // within tolerance is taken.
    for (double t = lo; t < hi; t += 9.999999999999999e-06)
    {
        const ArtboardPoint at = segment.evaluate(t);
        // Here and below, a | b is compared with the tolerance as the distance between two points.
        const double distance = at | q;
        if (distance > tolerance)
            continue;
        if (distance >= bestDistance)
            break;
        bestDistance = distance;
        best = at;
        bestT = t;
        found = true;
    }
    return found;
}

} // namespace

bool HitData::__pathHitTest(const Art* art, const ArtboardPoint& q, double tolerance, bool clipping)
{
    PathArt* path = art->path();
    // Guides are skipped unless the request includes GuidesHitRequest.
    if (path->isGuide() && (__request & GuidesHitRequest) == 0)
        return false;
    Candidate anchor, in, out, segment;
    const int16_t count = path->segPointCount();
    // Each candidate keeps the nearest point that lies strictly within the tolerance; on a tie,
    // the lower index wins.
    if ((__request & AllPointsHitRequest) != 0)
        for (int16_t i = 0; i < count; ++i)
        {
            PathSegPoint point;
            path->segPoints(i, 1, &point);
            const auto consider = [&](Candidate& best, const ArtboardPoint& at)
            {
                const double d = at | q;
                if (d < tolerance && (best.point | q) > d)
                {
                    best.found = true;
                    best.point = at;
                    best.index = i;
                }
            };
            if (__request & AnchorPointsHitRequest)
                consider(anchor, point.anchor);
            // A control point within the tolerance of its own anchor is never hit.
            if ((__request & InControlPointsHitRequest) && (point.in | point.anchor) >= tolerance)
                consider(in, point.in);
            if ((__request & OutControlPointsHitRequest) && (point.out | point.anchor) >= tolerance)
                consider(out, point.out);
        }
    // Segments are searched only when no anchor was found, and the search ends at the first
    // segment that yields a point.
    if (!anchor.found && (__request & SegmentsHitRequest) != 0)
    {
        const ArtboardRect box = ArtboardRect(q, q).inset(-tolerance, -tolerance);
        const int16_t segments = path->segCount();
        for (int16_t k = 0; k < segments && !segment.found; ++k)
        {
            std::unique_ptr<Bezier> piece(path->bezier(k));
            if (piece == nullptr || !piece->bounds().overlaps(box))
                continue;
            if (!piece->curved())
            {
                // For a straight segment, the foot is where the perpendicular through q meets the
                // segment's line; the perpendicular is built from a point 10 units along the
                // normal. Its t comes from the distance between the start and the foot.
                const ArtboardPoint normalEnd = q.move(10, piece->normalAngle(0.5));
                ArtboardPoint foot;
                if (!findIntersectionPoint(piece->startPoint(), piece->endPoint(), q, normalEnd,
                                           foot) ||
                    (foot | q) > tolerance)
                    continue;
                segment = {true, foot, k, piece->tAtLength(piece->startPoint() | foot)};
            }
            else
            {
                ArtboardPoint best;
                double bestT = 0;
                if (nearestOnCurve(*piece, q, tolerance, box, best, bestT))
                    segment = {true, best, k, bestT};
            }
        }
    }
    bool inside = false;
    // Fill containment is tested only for filled paths, and it counts only when no point or
    // segment candidate was chosen.
    if ((__request & FillsHitRequest) != 0 && path->style().fillPaint != 0)
        inside = path->containsPoint(q);

    HitType kind = NoHitType;
    ArtboardPoint chosen(3.4028234663852886e38, 3.4028234663852886e38);
    int16_t pointIndex = 0;
    const auto choose = [&](const Candidate& c, HitType type)
    {
        if (c.found && (c.point | q) < (chosen | q))
        {
            kind = type;
            chosen = c.point;
            pointIndex = c.index;
        }
    };
    // The out control point is taken first. The in point, the anchor and the segment replace the
    // choice only when strictly nearer, so ties favour the earlier kind in that order.
    if (out.found)
    {
        kind = OutControlPointHitType;
        chosen = out.point;
        pointIndex = out.index;
    }
    choose(in, InControlPointHitType);
    choose(anchor, AnchorPointHitType);
    choose(segment, SegmentHitType);
    if (kind == NoHitType)
    {
        if (!inside)
            return false;
        kind = ArtHitType;
        chosen = q;
        pointIndex = 0;
    }
    // The clip check comes after the choice, so a point inside a path but outside its clip mask is
    // no hit.
    if (clipping && !__clipCheck(art, q, tolerance))
        return false;
    __record(kind, chosen, art);
    // A segment hit keeps point index 0 and carries its position in the segment index and t
    // instead.
    if (kind != ArtHitType)
        __pointIndex = kind == SegmentHitType ? 0 : pointIndex;
    if (kind == SegmentHitType)
    {
        __segIndex = segment.index;
        __tValue = segment.t;
    }
    return true;
}

bool HitData::__clipCheck(const Art* art, const ArtboardPoint& point, double tolerance)
{
    // The outermost clip group below the layer.
    std::unique_ptr<Art> clipGroup;
    // The walk up to the layer overwrites clipGroup at each clip group, so the last one seen, the
    // outermost, is the one tested.
    for (std::unique_ptr<Art> up(art->parent()); up != nullptr && !up->isLayerGroup();
         up.reset(up->parent()))
        if (up->isClipGroup())
            clipGroup.reset(up->clone());
    if (clipGroup == nullptr)
        return true;
    const AIMatchingArtSpec masks[] = {{kAIArtTypePath, 0x1000, 0x1000},
                                       {kAIArtTypeCompoundPath, 0x1000, 0x1000},
                                       {kAIArtTypeTextFrame, 0x1000, 0x1000}};
    std::unique_ptr<std::vector<Art*>> found(clipGroup->matchingChildren(masks, 3));
    if (found == nullptr)
        return true;
    bool passes = true;
    // Every mask that is tested must take the point, and the first failure ends the testing; all
    // found elements are still deleted afterwards.
    for (Art* mask : *found)
    {
        if (!passes)
            break;
        bool partOfCompound = false;
        // A path inside a compound path that carries the same attribute is skipped, because that
        // compound path is among the found masks and is tested as a whole.
        if (mask->artType() == kAIArtTypePath)
            for (std::unique_ptr<Art> up(mask->parent());
                 up != nullptr && !up->isLayerGroup() && !up->sameAs(clipGroup.get());
                 up.reset(up->parent()))
                if (up->artType() == kAIArtTypeCompoundPath && up->attribute(0x1000))
                    partOfCompound = true; // its compound path is tested instead
        if (!partOfCompound)
            passes = __recursiveClipMaskHitTest(mask, point, tolerance);
    }
    for (Art* mask : *found)
        delete mask;
    return passes;
}

bool HitData::__recursiveClipMaskHitTest(const Art* art, const ArtboardPoint& point,
                                         double tolerance)
{
    if (art == nullptr)
        return false;
    switch (art->artType())
    {
    case kAIArtTypeTextFrame:
        return nearBounds(art, point, tolerance);
    case kAIArtTypeCompoundPath:
    {
        std::unique_ptr<Art> first(art->firstChild());
        if (first == nullptr)
            return false;
        for (ArtIterator it(first.get()); !it.atEnd(); ++it)
            if (__recursiveClipMaskHitTest(it.art(), point, tolerance))
                return true;
        return false;
    }
    case kAIArtTypePath:
        return art->path()->containsPoint(point);
    default:
        // Masks of other kinds do not restrict the hit.
        return true;
    }
}

HitData::HitRequest HitData::request() const
{
    return static_cast<HitRequest>(__request);
}

bool HitData::hit() const
{
    // A result built with hit set but no art still counts as no hit.
    return __hit && __art != nullptr;
}

HitData::HitType HitData::hitType() const
{
    return __type;
}

Art* HitData::art() const
{
    return __art;
}

int16_t HitData::segPointIndex() const
{
    if (!hit())
        return -1;
    if (__type == AnchorPointHitType || __type == InControlPointHitType ||
        __type == OutControlPointHitType)
        return __pointIndex;
    return __type == SegmentHitType ? __segIndex : -1;
}

namespace
{
bool pointKind(HitData::HitType type)
{
    return type == HitData::AnchorPointHitType || type == HitData::InControlPointHitType ||
           type == HitData::OutControlPointHitType;
}
} // namespace

int16_t HitData::segIndex() const
{
    if (!hit())
        return -1;
    if (pointKind(__type))
    {
        PathArt* path = __art->path();
        // On an open path the last point starts no segment, so its segment is the one before: on a
        // 4-point open path, point 3 reports segment 2.
        if (!path->closed() && __pointIndex >= path->segPointCount() - 1)
            return static_cast<int16_t>(__pointIndex - 1);
        return __pointIndex;
    }
    return __type == SegmentHitType ? __segIndex : -1;
}

double HitData::tValue() const
{
    if (!hit())
        return 0;
    if (__type == SegmentHitType)
        return __tValue;
    if (!pointKind(__type))
        return 0;
    PathArt* path = __art->path();
    if (path->closed())
        return 0;
    // The first point of an open path maps to a t just above 0 on its own segment, and the last
    // point to one just below 1 on the segment before; other points, and any point of a closed
    // path, give 0.
    if (__pointIndex == 0)
        return 9.999999999999999e-05;
    return __pointIndex >= path->segPointCount() - 1 ? 0.9999 : 0;
}

Bezier* HitData::bezier() const
{
    // Each call deletes the Bezier returned before, so a caller must not keep an earlier pointer
    // across calls.
    delete __bezier;
    __bezier = hit() ? __art->path()->bezier(segIndex()) : nullptr;
    return __bezier;
}

ArtboardPoint HitData::point() const
{
    return __point;
}

bool HitData::snapForHit(ArtboardPoint& point) const
{
    if (!hit())
        return false;
    point = __point;
    return true;
}

bool HitData::snapForHitType(HitType type, ArtboardPoint& point) const
{
    return hitType() == type && snapForHit(point);
}

namespace
{

// The glyph of the expanded copy under the point: the group's children numbered from its last
// child backwards, found by a hit test of the copy, else the one whose centre lies nearest.
int32_t glyphUnder(Art& group, const ArtboardPoint& point)
{
    std::vector<std::unique_ptr<Art>> glyphs;
    // Glyphs are collected from the last child backwards; the vector owns each one until the
    // function returns.
    for (Art* glyph = group.lastChild(); glyph != nullptr;)
    {
        glyphs.emplace_back(glyph);
        glyph = glyph->priorSibling();
    }
    // A fresh hit test on the expanded copy, with a tolerance of 2 divided by the zoom; a hit on a
    // piece of a compound-path glyph maps back to that glyph.
    HitData test(&group, point, HitData::EverythingButGuidesHitRequest, 2.0, true);
    if (test.hit())
    {
        for (size_t i = 0; i < glyphs.size(); ++i)
        {
            if (glyphs[i]->sameAs(test.art()))
                return static_cast<int32_t>(i);
            if (glyphs[i]->artType() != kAIArtTypeCompoundPath)
                continue;
            for (std::unique_ptr<Art> child(glyphs[i]->firstChild()); child != nullptr;
                 child.reset(child->sibling()))
                if (child->sameAs(test.art()))
                    return static_cast<int32_t>(i);
        }
        return -1;
    }
    // When nothing was hit, the glyph whose centre lies nearest the point is taken instead.
    int32_t nearest = -1;
    double best = DBL_MAX;
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        const double distance = glyphs[i]->noStrokeBounds().midCenter() | point;
        if (distance < best)
        {
            best = distance;
            nearest = static_cast<int32_t>(i);
        }
    }
    return nearest;
}

// Whether a character draws an outline: not white space and controls of ASCII, nor the spaces
// that draw nothing.
bool hasOutline(uint32_t point)
{
    if (point < 0x80)
        return point > 0x20 && point != 0x7F;
    return !((point >= 0x2000 && point <= 0x200D) || point == 0x2028 || point == 0x2029 ||
             point == 0x202F || point == 0x205F || point == 0x2060 || point == 0x3000);
}

// The UTF-16 offset and length of the character that draws the glyph: glyphs go with the
// characters that draw an outline, in order. False when the text has no such glyph.
bool characterOfGlyph(const std::string& text, int32_t glyph, int32_t& offset, int32_t& length)
{
    int32_t units = 0;
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte sets the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four. The mask keeps the lead byte's payload bits, so 0xC3 0xA9 gives
        // 0x03 << 6 | 0x29 = 0xE9.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t point = bytes == 1 ? lead : lead & (0xFF >> (bytes + 1));
        for (size_t k = 1; k < bytes && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // A code point above 0xFFFF takes a surrogate pair, which is two UTF-16 units.
        const int32_t width = point > 0xFFFF ? 2 : 1;
        // glyph is counted down only on outlined characters, and the character at which it reaches
        // zero is the match.
        if (hasOutline(point) && glyph-- == 0)
        {
            offset = units;
            length = width;
            return true;
        }
        units += width;
        i += bytes;
    }
    return false;
}

} // namespace

TextRange* HitData::textRange()
{
    if (__textRange != nullptr)
        return __textRange;
    if (!hit() || __art == nullptr || __art->artType() != kAIArtTypeTextFrame)
        return nullptr;
    // The frame is duplicated, and the copy is expanded to outlines so that its glyphs can be
    // hit-tested as art. The copy is disposed of before the text range is built, whatever the
    // result.
    std::unique_ptr<Art> copy(__art->duplicate(kPlaceAboveAll, nullptr));
    if (copy == nullptr)
        return nullptr;
    copy->expand(kExpandText, 1);
    int32_t glyph = -1;
    // A copy that is not a group, or is an empty group, yields no glyph.
    std::unique_ptr<Art> last(copy->artType() == kAIArtTypeGroup ? copy->lastChild() : nullptr);
    if (last != nullptr)
        glyph = glyphUnder(*copy, __point);
    copy->dispose();
    if (glyph < 0)
        return nullptr;

    __textRange = __art->text()->textRange();
    if (__textRange == nullptr)
        return nullptr;
    int32_t offset = 0;
    int32_t length = 0;
    if (!characterOfGlyph(__textRange->contents("\n"), glyph, offset, length))
    {
        __textRange->release();
        __textRange = nullptr;
        return nullptr;
    }
    // The offset counts from the range's start, so it is added to that start.
    const int32_t start = __textRange->start() + offset;
    __textRange->setRange(start, start + length);
    return __textRange;
}

HitData::HitRequest operator|(HitData::HitRequest a, HitData::HitRequest b)
{
    return static_cast<HitData::HitRequest>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

HitData::HitRequest operator^(HitData::HitRequest a, HitData::HitRequest b)
{
    // On combined requests, ^ clears a flag that is set and sets one that is clear.
    return static_cast<HitData::HitRequest>(static_cast<int32_t>(a) ^ static_cast<int32_t>(b));
}

HitData::HitRequest& operator|=(HitData::HitRequest& a, HitData::HitRequest b)
{
    return a = a | b;
}

HitData::HitRequest& operator^=(HitData::HitRequest& a, HitData::HitRequest b)
{
    return a = a ^ b;
}

} // namespace aip
} // namespace orv
