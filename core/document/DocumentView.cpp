/*
 * Implements DocumentView by forwarding each call to the host-side view held in an
 * __IntDocViewData record that handles share through the ViewRecord helpers, which use the
 * globals' view registry. Copying, assigning and destroying a handle go only through retain,
 * assign and drop, never touching the record directly. Every member checks __impl() first, so an
 * empty handle reads zero or default-constructed values and ignores writes. Public values reach
 * the host through __accessImpl and come back through __accessCtor.
 */
#include "core/document/DocumentView.h"

#include "aip/document/DocumentView.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

using HostView = orv::aip::DocumentView;
using ViewRecord = SharedRecord<__IntDocViewData, &Globals::docViewRegistry>;

// A new record starts with a count of 1 for the handle that made it, and with no host view, so a
// handle built on it reads as empty until a view is bound.
__IntDocViewData::__IntDocViewData() : refCount(1), handle(nullptr), impl(nullptr) {}

// The record owns its host-side view, so the view goes only when the last record owner lets go of
// the record.
__IntDocViewData::~__IntDocViewData()
{
    delete impl;
}

// Even an empty handle gets its own record, so __data is non-null after every constructor here.
DocumentView::DocumentView() : __data(new __IntDocViewData()) {}

DocumentView::DocumentView(const DocumentView& other) : __data(other.__data)
{
    ViewRecord::retain(__data);
}

// The checks run in order: without globals or a view the handle stays empty, and when join reports
// true the handle now uses the record join found for this view; only otherwise is a new host-side
// view made and adopted into the fresh record.
DocumentView::DocumentView(AIDocumentViewHandle view) : __data(new __IntDocViewData())
{
    if (globals() == nullptr || view == nullptr || ViewRecord::join(__data, view))
        return;
    ViewRecord::adopt(__data, new HostView(view), view);
}

// Takes the pointer by reference so bindOrJoin can take over the caller's view or swap it for the
// record that already holds the same host view; on an early return the caller's pointer is left
// untouched.
DocumentView::DocumentView(HostView*& view) : __data(new __IntDocViewData())
{
    if (globals() == nullptr || view == nullptr || view->viewHandle() == nullptr)
        return;
    ViewRecord::bindOrJoin(__data, view, view->viewHandle());
}

DocumentView::~DocumentView()
{
    ViewRecord::drop(__data);
}

DocumentView& DocumentView::operator=(const DocumentView& other)
{
    ViewRecord::assign(__data, other.__data);
    return *this;
}

// Null-safe, so every accessor below can test emptiness with one call.
HostView* DocumentView::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

HostView* __accessImpl(const DocumentView& view)
{
    return view.__impl();
}

DocumentView __accessCtor(HostView*& view)
{
    return DocumentView(view);
}

AIDocumentViewHandle DocumentView::aiDocumentViewHandle() const
{
    return __impl() != nullptr ? __impl()->viewHandle() : nullptr;
}

bool DocumentView::isEmpty() const
{
    return __impl() == nullptr;
}

// Two handles without records, or two without views, compare equal; a bound and an empty handle
// compare unequal. Bound handles compare this view's live handle with the handle stored in the
// other's record.
bool DocumentView::operator==(const DocumentView& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__impl() == nullptr || other.__impl() == nullptr)
        return __impl() == nullptr && other.__impl() == nullptr;
    return __impl()->viewHandle() == other.__data->handle;
}

bool DocumentView::operator!=(const DocumentView& other) const
{
    return !(*this == other);
}

ArtboardRect DocumentView::bounds() const
{
    return __impl() != nullptr ? __accessCtor(__impl()->bounds()) : ArtboardRect();
}

ArtboardPoint DocumentView::center() const
{
    return __impl() != nullptr ? __accessCtor(__impl()->center()) : ArtboardPoint();
}

void DocumentView::setCenter(const ArtboardPoint& center)
{
    if (__impl() != nullptr)
        __impl()->setCenter(*__accessImpl(center));
}

// An empty handle reports zoom 0.
double DocumentView::zoom() const
{
    return __impl() != nullptr ? __impl()->zoom() : 0;
}

void DocumentView::setZoom(double zoom)
{
    if (__impl() != nullptr)
        __impl()->setZoom(zoom);
}

// Host modes 0 to 4 map to 10 * mode + 10, e.g. host 2 gives 30 (FullScreenMode) and host 1 gives
// 20; -1 or 5 give UnknownScreenMode.
DocumentView::ScreenMode DocumentView::screenMode() const
{
    if (__impl() == nullptr)
        return UnknownScreenMode;
    const int32_t mode = __impl()->screenMode();
    return mode >= 0 && mode <= 4 ? static_cast<ScreenMode>(10 * mode + 10) : UnknownScreenMode;
}

void DocumentView::setScreenMode(ScreenMode mode)
{
    if (__impl() == nullptr)
        return;
    // The reverse of screenMode: 10, 30, 40 and 50 go to host 0, 2, 3 and 4, and
    // FullScreenWithMenuMode, UnknownScreenMode or any other value fall to host 1.
    const int32_t host = mode == NormalScreenMode         ? 0
                         : mode == FullScreenMode         ? 2
                         : mode == PresentationScreenMode ? 3
                         : mode == MaximizedScreenMode    ? 4
                                                          : 1;
    __impl()->setScreenMode(host);
}

bool DocumentView::rotation(ArtboardPoint& point, Angle& angle) const
{
    // On an empty handle or a failed host call the out-parameters are left as they were.
    if (__impl() == nullptr)
        return false;
    orv::aip::ArtboardPoint hostPoint;
    geo::Angle hostAngle;
    if (!__impl()->rotation(hostPoint, hostAngle))
        return false;
    point = __accessCtor(hostPoint);
    // The public angle is the host angle with its sign flipped, e.g. a host 30 degrees is returned
    // as -30 degrees.
    angle = -__accessCtor(hostAngle);
    return true;
}

void DocumentView::setRotation(const ArtboardPoint& point, const Angle& angle)
{
    if (__impl() != nullptr)
        __impl()->setRotation(*__accessImpl(point), *__accessImpl(angle));
}

void DocumentView::resetRotation()
{
    if (__impl() != nullptr)
        __impl()->resetRotation();
}

// Each conversion returns a default-constructed point or rect for an empty handle instead of
// calling the host.
Point DocumentView::artworkPointToViewPoint(const ArtboardPoint& point) const
{
    return __impl() != nullptr ? __accessCtor(__impl()->artworkPointToViewPoint(*__accessImpl(point)))
                               : Point();
}

ArtboardPoint DocumentView::viewPointToArtworkPoint(const Point& point) const
{
    return __impl() != nullptr ? __accessCtor(__impl()->viewPointToArtworkPoint(*__accessImpl(point)))
                               : ArtboardPoint();
}

Rect DocumentView::artworkRectToViewRect(const ArtboardRect& rect) const
{
    return __impl() != nullptr ? __accessCtor(__impl()->artworkRectToViewRect(*__accessImpl(rect)))
                               : Rect();
}

ArtboardRect DocumentView::viewRectToArtworkRect(const Rect& rect) const
{
    return __impl() != nullptr ? __accessCtor(__impl()->viewRectToArtworkRect(*__accessImpl(rect)))
                               : ArtboardRect();
}

Point DocumentView::artworkPointToViewPointUnrotated(const ArtboardPoint& point) const
{
    return __impl() != nullptr
               ? __accessCtor(__impl()->artworkPointToViewPointUnrotated(*__accessImpl(point)))
               : Point();
}

ArtboardPoint DocumentView::viewPointToArtworkPointUnrotated(const Point& point) const
{
    return __impl() != nullptr
               ? __accessCtor(__impl()->viewPointToArtworkPointUnrotated(*__accessImpl(point)))
               : ArtboardPoint();
}

Rect DocumentView::artworkRectToViewRectUnrotated(const ArtboardRect& rect) const
{
    return __impl() != nullptr
               ? __accessCtor(__impl()->artworkRectToViewRectUnrotated(*__accessImpl(rect)))
               : Rect();
}

ArtboardRect DocumentView::viewRectToArtworkRectUnrotated(const Rect& rect) const
{
    return __impl() != nullptr
               ? __accessCtor(__impl()->viewRectToArtworkRectUnrotated(*__accessImpl(rect)))
               : ArtboardRect();
}

} // namespace core
} // namespace orv
