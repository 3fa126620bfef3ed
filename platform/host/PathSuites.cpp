// "AI Real Bezier Suite" 1004, "AI Path Suite" 1012, "AI Path Style Suite" 1014 and
// "AI PathConstruction Suite" 1005: the geometry and paint of paths (BezierMath.h).
#include "platform/host/ArtSupport.h"
#include "platform/host/BezierMath.h"
#include "platform/host/SuiteTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orv
{
namespace host
{

namespace
{

// ---- Real Bezier

// The host of a call that is to run; null for one an injected fault makes fail.
Host* running(const char* function)
{
    // The error that enter reports is dropped, because no Real Bezier function returns an error
    // code: a refused call leaves its outputs untouched, and Length and AdjustThroughPoint return
    // 0 instead.
    SPErr err;
    return enter(kAIRealBezierSuite, function, err);
}

void Evaluate(const AIRealBezier* b, AIReal t, AIRealPoint* point)
{
    // When the call is refused or either pointer is null, *point keeps whatever the caller put
    // there.
    if (running("Evaluate") != nullptr && b != nullptr && point != nullptr)
        *point = bezier::evaluate(*b, t);
}

void Divide(const AIRealBezier* b, AIReal t, AIRealBezier* first, AIRealBezier* second)
{
    // Both halves are left untouched unless the call runs and all three pointers are given.
    if (running("Divide") == nullptr || b == nullptr || first == nullptr || second == nullptr)
        return;
    bezier::divide(*b, t, *first, *second);
}

AIReal Length(const AIRealBezier* b, AIReal flatness)
{
    // A refused call and a null curve both give 0, which cannot be told apart from a curve of zero
    // length.
    return running("Length") != nullptr && b != nullptr ? bezier::length(*b, flatness) : 0;
}

void TAtLength(const AIRealBezier* b, AIReal length, AIReal total, AIReal flatness, AIReal* t)
{
    // On refusal or a null argument, *t is not written, so the caller's starting value comes back.
    if (running("TAtLength") != nullptr && b != nullptr && t != nullptr)
        *t = bezier::tAtLength(*b, length, total, flatness);
}

int16_t AdjustThroughPoint(AIRealBezier* b, const AIRealPoint* point, AIReal t)
{
    // 0 stands for failure here, and it is also whatever bezier::adjustThroughPoint itself may
    // return as 0.
    if (running("AdjustThroughPoint") == nullptr || b == nullptr || point == nullptr)
        return 0;
    return bezier::adjustThroughPoint(*b, *point, t);
}

// ---- Path

ArtRecord* pathOf(const char* function, AIArtHandle art, SPErr& err)
{
    // If artOf fails, it has already set err and returned null. Art of any type other than a path
    // is refused with kBadParameterErr.
    ArtRecord* record = artOf(kAIPathSuite, function, art, err);
    if (record != nullptr && record->type != kAIArtTypePath)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return record;
}

int16_t pointCount(const ArtRecord* path)
{
    // The cast is exact while the segment count stays within INT16_MAX. InsertPathSegments checks
    // for this, and SetPathSegmentCount can ask for no more because its count is an int16_t.
    return static_cast<int16_t>(path->segments.size());
}

// Whether count points from first lie within the path's points.
bool within(const ArtRecord* path, int16_t first, int16_t count)
{
    // The sum is worked out in int after promotion, so it cannot wrap around in int16_t. For
    // example, on 5 points, first 3 with count 2 passes (5 <= 5), and first 5 with count 0 passes
    // too.
    return first >= 0 && count >= 0 && first + count <= pointCount(path);
}

AIErr GetPathSegmentCount(AIArtHandle art, int16_t* count)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathSegmentCount", art, err);
    if (path == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = pointCount(path);
    return kNoErr;
}

AIErr SetPathSegmentCount(AIArtHandle art, int16_t count)
{
    SPErr err;
    ArtRecord* path = pathOf("SetPathSegmentCount", art, err);
    if (path == nullptr)
        return err;
    if (count < 0)
        return kBadParameterErr;
    // Growing the path repeats its last point into every new slot, and an empty path grows with
    // value-initialised segments. Shrinking drops points from the end.
    const AIPathSegment last = path->segments.empty() ? AIPathSegment{} : path->segments.back();
    path->segments.resize(static_cast<size_t>(count), last);
    // segmentSelection is kept the same length as segments, one state per point. Added points
    // start out not selected.
    path->segmentSelection.resize(static_cast<size_t>(count), kSegmentNotSelected);
    return kNoErr;
}

AIErr GetPathSegments(AIArtHandle art, int16_t first, int16_t count, AIPathSegment* segments)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathSegments", art, err);
    if (path == nullptr)
        return err;
    // A count of 0 is allowed with a null buffer, and nothing is copied.
    if (!within(path, first, count) || (count > 0 && segments == nullptr))
        return kBadParameterErr;
    std::copy_n(path->segments.begin() + first, count, segments);
    return kNoErr;
}

AIErr SetPathSegments(AIArtHandle art, int16_t first, int16_t count, const AIPathSegment* segments)
{
    SPErr err;
    ArtRecord* path = pathOf("SetPathSegments", art, err);
    if (path == nullptr)
        return err;
    if (!within(path, first, count) || (count > 0 && segments == nullptr))
        return kBadParameterErr;
    std::copy_n(segments, count, path->segments.begin() + first);
    return kNoErr;
}

AIErr InsertPathSegments(AIArtHandle art, int16_t first, int16_t count,
                         const AIPathSegment* segments)
{
    SPErr err;
    ArtRecord* path = pathOf("InsertPathSegments", art, err);
    if (path == nullptr)
        return err;
    // first may equal the point count, which appends. The total is capped so that pointCount stays
    // exact. For example, 32760 points plus 10 would make 32770, which is over INT16_MAX and
    // refused.
    if (first < 0 || first > pointCount(path) || count < 0 || (count > 0 && segments == nullptr) ||
        pointCount(path) + count > INT16_MAX)
        return kBadParameterErr;
    path->segments.insert(path->segments.begin() + first, segments, segments + count);
    // The new points get unselected states at the same index, which keeps the two vectors
    // parallel.
    path->segmentSelection.insert(path->segmentSelection.begin() + first,
                                  static_cast<size_t>(count), kSegmentNotSelected);
    return kNoErr;
}

AIErr DeletePathSegments(AIArtHandle art, int16_t first, int16_t count)
{
    SPErr err;
    ArtRecord* path = pathOf("DeletePathSegments", art, err);
    if (path == nullptr)
        return err;
    if (!within(path, first, count))
        return kBadParameterErr;
    // The same range is erased from both vectors, so each remaining point keeps its own selection
    // state.
    path->segments.erase(path->segments.begin() + first, path->segments.begin() + first + count);
    path->segmentSelection.erase(path->segmentSelection.begin() + first,
                                 path->segmentSelection.begin() + first + count);
    return kNoErr;
}

AIErr GetPathClosed(AIArtHandle art, AIBoolean* closed)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathClosed", art, err);
    if (path == nullptr)
        return err;
    if (closed == nullptr)
        return kBadParameterErr;
    *closed = path->closed ? 1 : 0;
    return kNoErr;
}

AIErr SetPathClosed(AIArtHandle art, AIBoolean closed)
{
    SPErr err;
    ArtRecord* path = pathOf("SetPathClosed", art, err);
    if (path == nullptr)
        return err;
    path->closed = closed != 0;
    return kNoErr;
}

AIErr GetPathGuide(AIArtHandle art, AIBoolean* guide)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathGuide", art, err);
    if (path == nullptr)
        return err;
    if (guide == nullptr)
        return kBadParameterErr;
    *guide = path->guide ? 1 : 0;
    return kNoErr;
}

AIErr SetPathGuide(AIArtHandle art, AIBoolean guide)
{
    SPErr err;
    ArtRecord* path = pathOf("SetPathGuide", art, err);
    if (path == nullptr)
        return err;
    path->guide = guide != 0;
    return kNoErr;
}

AIErr GetPathSegmentSelected(AIArtHandle art, int16_t n, AIPathSegementSelectionState* selected)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathSegmentSelected", art, err);
    if (path == nullptr)
        return err;
    // within(path, n, 1) accepts only 0 <= n < pointCount, so the index below is in range.
    if (selected == nullptr || !within(path, n, 1))
        return kBadParameterErr;
    *selected = path->segmentSelection[static_cast<size_t>(n)];
    return kNoErr;
}

AIErr SetPathSegmentSelected(AIArtHandle art, int16_t n, AIPathSegementSelectionState selected)
{
    SPErr err;
    ArtRecord* path = pathOf("SetPathSegmentSelected", art, err);
    if (path == nullptr)
        return err;
    // Only state values from kSegmentNotSelected through kSegmentInAndOutSelected are stored.
    if (!within(path, n, 1) || selected < kSegmentNotSelected ||
        selected > kSegmentInAndOutSelected)
        return kBadParameterErr;
    path->segmentSelection[static_cast<size_t>(n)] = selected;
    return kNoErr;
}

AIErr GetPathAllSegmentsSelected(AIArtHandle art, AIBoolean* selected)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathAllSegmentsSelected", art, err);
    if (path == nullptr)
        return err;
    if (selected == nullptr)
        return kBadParameterErr;
    *selected = !path->segmentSelection.empty() &&
                        std::all_of(path->segmentSelection.begin(), path->segmentSelection.end(),
                                    [](int16_t code) { return code == kSegmentPointSelected; })
                    ? 1
                    : 0;
    return kNoErr;
}

AIErr ReversePathSegments(AIArtHandle art)
{
    SPErr err;
    ArtRecord* path = pathOf("ReversePathSegments", art, err);
    if (path == nullptr)
        return err;
    // After the order is reversed, each point's in and out handles are swapped, because travel now
    // enters where it used to leave.
    std::reverse(path->segments.begin(), path->segments.end());
    std::reverse(path->segmentSelection.begin(), path->segmentSelection.end());
    for (AIPathSegment& point : path->segments)
        std::swap(point.in, point.out);
    // For the same reason, a selected in handle becomes a selected out handle and the other way
    // round. Whole-point and unselected states stay as they are.
    for (int16_t& code : path->segmentSelection)
        if (code == kSegmentInSelected || code == kSegmentOutSelected)
            code = code == kSegmentInSelected ? kSegmentOutSelected : kSegmentInSelected;
    return kNoErr;
}

double area(const ArtRecord* path)
{
    double sum = 0;
    // The area is the sum of the signed areas of the path's Bezier pieces, cut according to
    // whether the path is closed.
    for (const AIRealBezier& piece : bezier::segments(path->segments, path->closed))
        sum += bezier::signedArea(piece);
    // An open path of two or more points also counts a straight chord from its last anchor back to
    // its first, with both handles retracted. A single point has no chord.
    if (!path->closed && path->segments.size() > 1)
    {
        // Measured as if closed by a straight segment.
        const AIRealPoint a = path->segments.back().anchor, b = path->segments.front().anchor;
        sum += bezier::signedArea(AIRealBezier{a, a, b, b});
    }
    return sum;
}

double length(const ArtRecord* path, double flatness)
{
    double sum = 0;
    // Unlike area, the length of an open path leaves out the closing chord.
    for (const AIRealBezier& piece : bezier::segments(path->segments, path->closed))
        sum += bezier::length(piece, flatness);
    return sum;
}

AIErr GetPathArea(AIArtHandle art, AIReal* out)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathArea", art, err);
    if (path == nullptr)
        return err;
    if (out == nullptr)
        return kBadParameterErr;
    *out = area(path);
    return kNoErr;
}

AIErr GetPathLength(AIArtHandle art, AIReal* out, AIReal flatness)
{
    SPErr err;
    ArtRecord* path = pathOf("GetPathLength", art, err);
    if (path == nullptr)
        return err;
    if (out == nullptr)
        return kBadParameterErr;
    *out = length(path, flatness);
    return kNoErr;
}

AIErr PathHasLength(AIArtHandle art, AIBoolean* hasLength)
{
    SPErr err;
    ArtRecord* path = pathOf("PathHasLength", art, err);
    if (path == nullptr)
        return err;
    if (hasLength == nullptr)
        return kBadParameterErr;
    *hasLength = length(path, 0.01) > 0 ? 1 : 0;
    return kNoErr;
}

// ---- Path Style

// The path's style as the suite hands it out: the switches and width of the art.
AIPathStyle styleOf(const ArtRecord* path)
{
    // The art's own hasFill, hasStroke and strokeWidth override their copies in pathStyle.
    // setStyleOf writes both places, so the two stay in agreement.
    AIPathStyle style = path->pathStyle;
    style.fillPaint = path->hasFill ? 1 : 0;
    style.strokePaint = path->hasStroke ? 1 : 0;
    style.stroke.width = path->strokeWidth;
    return style;
}

void setStyleOf(ArtRecord* path, const AIPathStyle& style)
{
    path->pathStyle = style;
    path->hasFill = style.fillPaint != 0;
    path->hasStroke = style.strokePaint != 0;
    path->strokeWidth = style.stroke.width;
}

AIErr GetPathStyle(AIArtHandle art, AIPathStyle* style, AIBoolean* hasAdvancedFill)
{
    SPErr err;
    // artOf is called under the Path Style suite's name, so the call is entered and failed for
    // that suite. The art's type is checked afterwards and gives kBadParameterErr.
    ArtRecord* path = artOf(kAIPathStyleSuite, "GetPathStyle", art, err);
    if (path == nullptr)
        return err;
    if (style == nullptr || path->type != kAIArtTypePath)
        return kBadParameterErr;
    *style = styleOf(path);
    // Advanced fill is never reported, so the flag is always 0 when it is asked for.
    if (hasAdvancedFill != nullptr)
        *hasAdvancedFill = 0;
    return kNoErr;
}

AIErr SetPathStyle(AIArtHandle art, const AIPathStyle* style)
{
    SPErr err;
    ArtRecord* path = artOf(kAIPathStyleSuite, "SetPathStyle", art, err);
    if (path == nullptr)
        return err;
    if (style == nullptr || path->type != kAIArtTypePath)
        return kBadParameterErr;
    setStyleOf(path, *style);
    return kNoErr;
}

std::vector<ArtRecord*> selectedPaths(Document* document)
{
    std::vector<ArtRecord*> out;
    // Selected paths are collected in allArt order. The first of them decides the current style in
    // GetCurrentPathStyle.
    for (ArtRecord* art : document->allArt())
        if (art->type == kAIArtTypePath && (art->attributes & kAIArtAttrSelected) != 0)
            out.push_back(art);
    return out;
}

// The number of components that a colour kind's known flags look at.
int componentsOf(AIColorTag kind)
{
    // Custom colours compare two components, the colour handle and the tint. Patterns and
    // gradients compare one, their handle. Unknown kinds compare none, so their component flags
    // stay known.
    switch (kind)
    {
    case kGrayColor:
        return 1;
    case kCustomColor:
        return 2;
    case kThreeColor:
        return 3;
    case kFourColor:
        return 4;
    case kPattern:
    case kGradient:
        return 1;
    default:
        return 0;
    }
}

// The component i of a colour as a comparable double (a handle by its bits).
double component(const AIColor& color, int i)
{
    switch (color.kind)
    {
    case kCustomColor:
        // A handle is compared by its address bits turned into a double, so two colours naming the
        // same object compare equal.
        return i == 0 ? static_cast<double>(reinterpret_cast<uintptr_t>(color.c.c.color))
                      : color.c.c.tint;
    case kPattern:
        return static_cast<double>(reinterpret_cast<uintptr_t>(color.c.p.pattern));
    case kGradient:
        return static_cast<double>(reinterpret_cast<uintptr_t>(color.c.b.gradient));
    default:
        // Any other kind is read as the i-th double of the colour's value union.
        return reinterpret_cast<const double*>(&color.c)[i];
    }
}

// Which parts of the colours agree: the kind, and each component the kind has (the others
// count as known).
AIColorMap colorMap(const std::vector<const AIColor*>& colors)
{
    // Everything starts out known. A single colour of a different kind clears the kind, and then
    // all four component flags are cleared as well. For example, gray 0.5 and gray 0.7 keep kind 1
    // and clear c1, while c2 to c4 stay 1.
    AIColorMap map = {1, 1, 1, 1, 1};
    AIBoolean* flags[4] = {&map.c1, &map.c2, &map.c3, &map.c4};
    // colors must not be empty. Both callers build it from a styles list that GetCurrentPathStyle
    // never leaves empty.
    const AIColor& first = *colors.front();
    for (const AIColor* color : colors)
        if (color->kind != first.kind)
            map.kind = 0;
    const int count = map.kind ? componentsOf(first.kind) : 4;
    for (int i = 0; i < count; ++i)
        for (const AIColor* color : colors)
            if (!map.kind || component(*color, i) != component(first, i))
                *flags[i] = 0;
    return map;
}

AIPathStyleMap mapOf(const std::vector<AIPathStyle>& styles)
{
    AIPathStyleMap map;
    // Members that are not compared below stay 0, that is, unknown.
    std::memset(&map, 0, sizeof(map));
    const AIPathStyle& first = styles.front();
    // A member is known (1) only when every style's value equals the first style's value under ==.
    auto all = [&](auto get)
    {
        for (const AIPathStyle& style : styles)
            if (!(get(style) == get(first)))
                return AIBoolean(0);
        return AIBoolean(1);
    };
    map.fillPaint = all([](const AIPathStyle& s) { return s.fillPaint; });
    map.strokePaint = all([](const AIPathStyle& s) { return s.strokePaint; });
    map.fill.overprint = all([](const AIPathStyle& s) { return s.fill.overprint; });
    map.stroke.overprint = all([](const AIPathStyle& s) { return s.stroke.overprint; });
    map.stroke.width = all([](const AIPathStyle& s) { return s.stroke.width; });
    map.stroke.cap = all([](const AIPathStyle& s) { return s.stroke.cap; });
    map.stroke.join = all([](const AIPathStyle& s) { return s.stroke.join; });
    map.stroke.miterLimit = all([](const AIPathStyle& s) { return s.stroke.miterLimit; });
    map.stroke.dash.length = all([](const AIPathStyle& s) { return s.stroke.dash.length; });
    map.stroke.dash.offset = all([](const AIPathStyle& s) { return s.stroke.dash.offset; });
    // The dash array is compared entry by entry over its six slots, so the styles can agree on
    // some entries and not on others.
    for (int i = 0; i < 6; ++i)
        map.stroke.dash.array[i] =
            all([i](const AIPathStyle& s) { return s.stroke.dash.array[i]; });
    map.clip = all([](const AIPathStyle& s) { return s.clip; });
    map.lockClip = all([](const AIPathStyle& s) { return s.lockClip; });
    map.evenodd = all([](const AIPathStyle& s) { return s.evenodd; });
    map.resolution = all([](const AIPathStyle& s) { return s.resolution; });
    std::vector<const AIColor*> fills, strokes;
    for (const AIPathStyle& style : styles)
    {
        fills.push_back(&style.fill.color);
        strokes.push_back(&style.stroke.color);
    }
    map.fill.color = colorMap(fills);
    map.stroke.color = colorMap(strokes);
    return map;
}

// The members the map marks known, from one style into another.
void merge(AIPathStyle& into, const AIPathStyle& from, const AIPathStyleMap& map)
{
    // A member is copied only when its flag is non-zero. Otherwise into keeps its own value.
    auto take = [](auto& to, const auto& value, AIBoolean known)
    {
        if (known)
            to = value;
    };
    take(into.fillPaint, from.fillPaint, map.fillPaint);
    take(into.strokePaint, from.strokePaint, map.strokePaint);
    // A colour is copied whole when its kind is known. Its component flags c1 to c4 are not
    // consulted here.
    take(into.fill.color, from.fill.color, map.fill.color.kind);
    take(into.fill.overprint, from.fill.overprint, map.fill.overprint);
    take(into.stroke.color, from.stroke.color, map.stroke.color.kind);
    take(into.stroke.overprint, from.stroke.overprint, map.stroke.overprint);
    take(into.stroke.width, from.stroke.width, map.stroke.width);
    take(into.stroke.cap, from.stroke.cap, map.stroke.cap);
    take(into.stroke.join, from.stroke.join, map.stroke.join);
    take(into.stroke.miterLimit, from.stroke.miterLimit, map.stroke.miterLimit);
    take(into.stroke.dash.length, from.stroke.dash.length, map.stroke.dash.length);
    take(into.stroke.dash.offset, from.stroke.dash.offset, map.stroke.dash.offset);
    for (int i = 0; i < 6; ++i)
        take(into.stroke.dash.array[i], from.stroke.dash.array[i], map.stroke.dash.array[i]);
    take(into.clip, from.clip, map.clip);
    take(into.lockClip, from.lockClip, map.lockClip);
    take(into.evenodd, from.evenodd, map.evenodd);
    take(into.resolution, from.resolution, map.resolution);
}

AIErr GetCurrentPathStyle(AIPathStyle* style, AIPathStyleMap* map, void*,
                          AIBoolean* hasAdvancedFill)
{
    SPErr err;
    Document* front = frontOf(kAIPathStyleSuite, "GetCurrentPathStyle", err);
    if (front == nullptr)
        return err;
    if (style == nullptr)
        return kBadParameterErr;
    std::vector<AIPathStyle> styles;
    // With several paths selected, the style comes from the first of them and the map marks what
    // all of them share. With none selected, the front document's initial path style is used
    // alone, so every flag comes out known.
    for (const ArtRecord* path : selectedPaths(front))
        styles.push_back(styleOf(path));
    if (styles.empty())
        styles.push_back(front->initialPathStyle);
    *style = styles.front();
    if (map != nullptr)
        *map = mapOf(styles);
    if (hasAdvancedFill != nullptr)
        *hasAdvancedFill = 0;
    return kNoErr;
}

AIErr SetCurrentPathStyle(const AIPathStyle* style, const AIPathStyleMap* map, void*)
{
    SPErr err;
    Document* front = frontOf(kAIPathStyleSuite, "SetCurrentPathStyle", err);
    if (front == nullptr)
        return err;
    if (style == nullptr)
        return kBadParameterErr;
    AIPathStyleMap all;
    // Every byte is set to 1, so each flag is non-zero and counts as known. A null map therefore
    // means the whole style is applied.
    std::memset(&all, 1, sizeof(all));
    const AIPathStyleMap& known = map != nullptr ? *map : all;
    std::vector<ArtRecord*> paths = selectedPaths(front);
    // With no path selected, the change goes into the document's initial path style instead.
    if (paths.empty())
        merge(front->initialPathStyle, *style, known);
    for (ArtRecord* path : paths)
    {
        // Each path is merged from its own current style, so the members that the map leaves
        // unknown keep that path's own values.
        AIPathStyle merged = styleOf(path);
        merge(merged, *style, known);
        setStyleOf(path, merged);
    }
    return kNoErr;
}

// The member pointer lets the path and text initial styles share this lookup of the front
// document.
AIErr initialStyle(const char* function, AIPathStyle Document::*member, AIPathStyle* out)
{
    SPErr err;
    Document* front = frontOf(kAIPathStyleSuite, function, err);
    if (front == nullptr)
        return err;
    if (out == nullptr)
        return kBadParameterErr;
    *out = front->*member;
    return kNoErr;
}

AIErr setInitialStyle(const char* function, AIPathStyle Document::*member, const AIPathStyle* in)
{
    SPErr err;
    Document* front = frontOf(kAIPathStyleSuite, function, err);
    if (front == nullptr)
        return err;
    if (in == nullptr)
        return kBadParameterErr;
    front->*member = *in;
    return kNoErr;
}

AIErr GetInitialPathStyle(AIPathStyle* style)
{
    return initialStyle("GetInitialPathStyle", &Document::initialPathStyle, style);
}

AIErr SetInitialPathStyle(const AIPathStyle* style)
{
    return setInitialStyle("SetInitialPathStyle", &Document::initialPathStyle, style);
}

AIErr GetInitialTextStyle(AIPathStyle* style)
{
    return initialStyle("GetInitialTextStyle", &Document::initialTextStyle, style);
}

AIErr SetInitialTextStyle(const AIPathStyle* style)
{
    return setInitialStyle("SetInitialTextStyle", &Document::initialTextStyle, style);
}

// ---- PathConstruction

double distanceToChord(const AIRealPoint& p, const AIRealPoint& a, const AIRealPoint& b)
{
    // This is the perpendicular distance from p to the line through a and b, found as the cross
    // product divided by the chord length. For example, a (0,0), b (10,0) and p (5,3) give |5*0 -
    // 3*10| / 10 = 3. If a equals b, the distance to a is used.
    const double dh = b.h - a.h, dv = b.v - a.v;
    const double chord = std::hypot(dh, dv);
    if (chord == 0)
        return std::hypot(p.h - a.h, p.v - a.v);
    return std::fabs((p.h - a.h) * dv - (p.v - a.v) * dh) / chord;
}

bool retracted(const AIPathSegment& point)
{
    // True when both handles sit on the anchor, that is, the point joins straight segments on both
    // sides.
    return point.in.h == point.anchor.h && point.in.v == point.anchor.v &&
           point.out.h == point.anchor.h && point.out.v == point.anchor.v;
}

AIErr SimplifyPath(AIArtHandle art, const AIPathConstructionMemoryObject* memory, AIReal tolerance)
{
    SPErr err;
    ArtRecord* path = artOf(kAIPathConstructionSuite, "SimplifyPath", art, err);
    if (path == nullptr)
        return err;
    // The caller must supply both memory procedures, because the working copy is allocated and
    // freed through them.
    if (path->type != kAIArtTypePath || memory == nullptr || memory->AllocateBlock == nullptr ||
        memory->DisposeBlock == nullptr)
        return kBadParameterErr;
    const size_t count = path->segments.size();
    // The working copy lives in the caller's memory.
    auto* work = static_cast<AIPathSegment*>(
        memory->AllocateBlock(std::max<size_t>(count, 1) * sizeof(AIPathSegment)));
    if (work == nullptr)
        return kOutOfMemoryErr;
    std::copy(path->segments.begin(), path->segments.end(), work);
    std::vector<AIPathSegment> kept;
    std::vector<int16_t> selection;
    for (size_t i = 0; i < count; ++i)
    {
        // The first and last points of an open path are always kept.
        const bool end = !path->closed && (i == 0 || i + 1 == count);
        // The previous point is the last one kept, not the original neighbour, so a run of removed
        // points is measured against the chord from the last point that survived. The wrap-around
        // with modulo is reached only when count is above zero.
        const AIPathSegment& previous = kept.empty() ? work[(i + count - 1) % count] : kept.back();
        const AIPathSegment& next = work[(i + 1) % count];
        // A point goes only if it and both neighbours are retracted and it lies within |tolerance|
        // of their chord. For example, in an open path (0,0), (5,0.1), (10,0) with tolerance 0.5,
        // the middle point is 0.1 off the chord and is removed.
        const bool removable =
            !end && count > 2 && retracted(work[i]) && retracted(previous) && retracted(next) &&
            distanceToChord(work[i].anchor, previous.anchor, next.anchor) <= std::fabs(tolerance);
        if (!removable)
        {
            kept.push_back(work[i]);
            // The selection states of the kept points are carried along in the same order.
            selection.push_back(path->segmentSelection[i]);
        }
    }
    // The working block is given back through the caller's allocator before the results replace
    // the path.
    memory->DisposeBlock(work);
    path->segments = kept;
    path->segmentSelection = selection;
    return kNoErr;
}

} // namespace

// Each table is filled by position, so its functions must follow the order in which the suite's
// struct declares them.
const AIRealBezierSuite gRealBezierSuite = {Evaluate, Divide, Length, TAtLength,
                                            AdjustThroughPoint};
const AIPathSuite gPathSuite = {GetPathSegmentCount,
                                SetPathSegmentCount,
                                GetPathSegments,
                                SetPathSegments,
                                InsertPathSegments,
                                DeletePathSegments,
                                GetPathClosed,
                                SetPathClosed,
                                GetPathGuide,
                                SetPathGuide,
                                GetPathSegmentSelected,
                                SetPathSegmentSelected,
                                GetPathAllSegmentsSelected,
                                ReversePathSegments,
                                GetPathArea,
                                GetPathLength,
                                PathHasLength};
const AIPathStyleSuite gPathStyleSuite = {
    GetPathStyle,        SetPathStyle,        GetCurrentPathStyle, SetCurrentPathStyle,
    GetInitialPathStyle, SetInitialPathStyle, GetInitialTextStyle, SetInitialTextStyle};
const AIPathConstructionSuite gPathConstructionSuite = {SimplifyPath};

} // namespace host
} // namespace orv
