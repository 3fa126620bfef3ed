/*
 * Wraps one host document-view handle and converts between the host's units and the plugin's.
 * Artwork lengths leaving the host are multiplied by Art::documentScale() and those sent to it are
 * divided by it. Zoom is read divided by the scale. Each call reads the view-suite pointer afresh;
 * when that suite is absent, getters answer their zeroed defaults and setters do nothing. Copies
 * share the same handle and own nothing, so destruction releases nothing.
 */
#include "aip/document/DocumentView.h"

#include "aip/document/Art.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

namespace
{
// Read at each call rather than stored, so the methods see whatever pointer the global holds at
// that moment.
const AIDocumentViewSuite* views()
{
    return __orvplugin_sAIDocumentView;
}
} // namespace

DocumentView::DocumentView(AIDocumentViewHandle view) : __view(view)
{
    // Acquiring here is what lets the methods below find the view suite non-null; if acquisition
    // leaves it null, they fall back to their defaults.
    Suite::AcquireIfMissing(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion,
                            __orvplugin_sAIDocumentView);
    Suite::AcquireIfMissing(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
}

// Copies share the handle and neither side owns the view, which is why the destructor is empty.
DocumentView::DocumentView(const DocumentView& other) : __view(other.__view) {}

DocumentView& DocumentView::operator=(const DocumentView& other)
{
    __view = other.__view;
    return *this;
}

DocumentView::~DocumentView() {}

AIDocumentViewHandle DocumentView::viewHandle() const
{
    return __view;
}

ArtboardRect DocumentView::bounds() const
{
    // Starts zeroed so that a missing suite yields an empty rectangle at the origin.
    AIRealRect rect = {0, 0, 0, 0};
    if (views() != nullptr)
        views()->GetDocumentViewBounds(__view, &rect);
    // Each edge is multiplied by the scale: at scale 2, a host rectangle with left 10 and top 20
    // becomes left 20 and top 40.
    const double s = Art::documentScale();
    return ArtboardRect(AIRealRect{rect.left * s, rect.top * s, rect.right * s, rect.bottom * s});
}

ArtboardPoint DocumentView::center() const
{
    AIRealPoint point = {0, 0};
    if (views() != nullptr)
        views()->GetDocumentViewCenter(__view, &point);
    const double s = Art::documentScale();
    return ArtboardPoint(AIRealPoint{point.h * s, point.v * s});
}

void DocumentView::setCenter(const ArtboardPoint& center)
{
    // The inverse of center(): dividing by the scale puts the point back in host units, so (100,
    // 50) at scale 2 is sent as (50, 25).
    const double s = Art::documentScale();
    const AIRealPoint point = ArtboardPoint(center.x / s, center.y / s).toAIRealPoint();
    if (views() != nullptr)
        views()->SetDocumentViewCenter(__view, &point);
}

double DocumentView::zoom() const
{
    AIReal zoom = 0;
    if (views() == nullptr || views()->GetDocumentViewZoom(__view, &zoom) != kNoErr)
        return 0;
    // The host's zoom is divided by the scale: host zoom 2 at scale 4 reads 0.5. A failed query
    // answers 0, which HitData treats as no zoom.
    return zoom / Art::documentScale();
}

void DocumentView::setZoom(double zoom)
{
    if (views() != nullptr)
        views()->SetDocumentViewZoom(__view, zoom / Art::documentScale());
}

int32_t DocumentView::screenMode() const
{
    int32_t mode = 0;
    if (views() == nullptr || views()->GetScreenMode(__view, &mode) != kNoErr)
        return 0;
    return mode;
}

void DocumentView::setScreenMode(int32_t mode)
{
    if (views() != nullptr)
        views()->SetScreenMode(__view, mode);
}

bool DocumentView::rotation(ArtboardPoint& point, geo::Angle& angle) const
{
    point = bounds().topLeft();
    angle = geo::Angle::Zero();
    return true;
}

void DocumentView::setRotation(const ArtboardPoint&, const geo::Angle&) {}

void DocumentView::resetRotation() {}

Point DocumentView::artworkPointToViewPoint(const ArtboardPoint& point) const
{
    // Artwork coordinates are divided by the scale before the host converts them, and the host
    // answers in whole view units; without the suite the answer is (0, 0).
    const double s = Art::documentScale();
    const AIRealPoint artwork = ArtboardPoint(point.x / s, point.y / s).toAIRealPoint();
    AIPoint view = {0, 0};
    if (views() != nullptr)
        views()->ArtworkPointToViewPoint(__view, &artwork, &view);
    return Point(view);
}

ArtboardPoint DocumentView::viewPointToArtworkPoint(const Point& point) const
{
    const AIPoint view = point.toAIPoint();
    AIRealPoint artwork = {0, 0};
    if (views() != nullptr)
        views()->ViewPointToArtworkPoint(__view, &view, &artwork);
    // The reverse path multiplies the host's artwork point by the scale, matching the division in
    // artworkPointToViewPoint.
    const double s = Art::documentScale();
    return ArtboardPoint(AIRealPoint{artwork.h * s, artwork.v * s});
}

Rect DocumentView::artworkRectToViewRect(const ArtboardRect& rect) const
{
    const Point topLeft = artworkPointToViewPoint(rect.topLeft());
    const Point bottomRight = artworkPointToViewPoint(rect.bottomRight());
    // Width and height are the differences of the two converted corners: corners (10, 20) and
    // (110, 70) give a 100 by 50 rectangle at (10, 20).
    return Rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

ArtboardRect DocumentView::viewRectToArtworkRect(const Rect& rect) const
{
    const ArtboardPoint a = viewPointToArtworkPoint(rect.topLeft());
    const ArtboardPoint b = viewPointToArtworkPoint(rect.bottomRight());
    // The view rectangle's top-left and bottom-right corners become the artwork rectangle's
    // left-top and right-bottom edges.
    return ArtboardRect::LeftTopRightBottom(a.x, a.y, b.x, b.y);
}

Point DocumentView::artworkPointToViewPointUnrotated(const ArtboardPoint& point) const
{
    // These forward to the plain conversions, so both families give the same answers.
    return artworkPointToViewPoint(point);
}

ArtboardPoint DocumentView::viewPointToArtworkPointUnrotated(const Point& point) const
{
    return viewPointToArtworkPoint(point);
}

Rect DocumentView::artworkRectToViewRectUnrotated(const ArtboardRect& rect) const
{
    const Point topLeft = artworkPointToViewPointUnrotated(rect.topLeft());
    const Point bottomRight = artworkPointToViewPointUnrotated(rect.bottomRight());
    return Rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

ArtboardRect DocumentView::viewRectToArtworkRectUnrotated(const Rect& rect) const
{
    const ArtboardPoint a = viewPointToArtworkPointUnrotated(rect.topLeft());
    const ArtboardPoint b = viewPointToArtworkPointUnrotated(rect.bottomRight());
    return ArtboardRect::LeftTopRightBottom(a.x, a.y, b.x, b.y);
}

} // namespace aip
} // namespace orv
