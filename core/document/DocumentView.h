// The public handle of a document view (a window onto a document): its visible bounds,
// centre, zoom and screen mode, and conversions between artwork coordinates (ArtboardPoint,
// ArtboardRect, vertical axis down) and whole view units (Point, Rect). All handles on one host
// view share one counted record (__IntDocViewData) found again through the view registry of
// the globals record. Nothing tracks whether the host view still exists. Main thread only.
#pragma once

#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>

namespace orv
{
namespace aip
{
class DocumentView;
}

namespace core
{

class __IntDocViewData
{
public:
    __IntDocViewData();
    virtual ~__IntDocViewData();

    int32_t refCount;
    AIDocumentViewHandle handle;
    orv::aip::DocumentView* impl;

private:
    __IntDocViewData(const __IntDocViewData&) = delete;
    __IntDocViewData& operator=(const __IntDocViewData&) = delete;
};

class DocumentView
{
public:
    // The host's screen modes 0 to 4; 0 for any other host value.
    enum ScreenMode : int32_t
    {
        UnknownScreenMode = 0,
        NormalScreenMode = 10,
        FullScreenWithMenuMode = 20,
        FullScreenMode = 30,
        PresentationScreenMode = 40,
        MaximizedScreenMode = 50
    };

    // An empty handle.
    DocumentView();
    DocumentView(const DocumentView& other);
    // The handle on the host view; empty for null.
    explicit DocumentView(AIDocumentViewHandle view);
    virtual ~DocumentView();

    virtual DocumentView& operator=(const DocumentView& other);
    virtual AIDocumentViewHandle aiDocumentViewHandle() const;
    virtual bool isEmpty() const;
    virtual ArtboardRect bounds() const;
    virtual ArtboardPoint center() const;
    virtual void setCenter(const ArtboardPoint& center);
    virtual double zoom() const;
    virtual void setZoom(double zoom);
    virtual ScreenMode screenMode() const;
    // 10, 30, 40 and 50 choose their host modes; any other value the host's mode 1.
    virtual void setScreenMode(ScreenMode mode);
    // Views are not turned on this host: the top-left corner of the bounds and no angle.
    virtual bool rotation(ArtboardPoint& point, Angle& angle) const;
    virtual void setRotation(const ArtboardPoint& point, const Angle& angle);
    virtual void resetRotation();
    virtual Point artworkPointToViewPoint(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtworkPoint(const Point& point) const;
    virtual Rect artworkRectToViewRect(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtworkRect(const Rect& rect) const;
    virtual Point artworkPointToViewPointUnrotated(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtworkPointUnrotated(const Point& point) const;
    virtual Rect artworkRectToViewRectUnrotated(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtworkRectUnrotated(const Rect& rect) const;

    bool operator==(const DocumentView& other) const;
    bool operator!=(const DocumentView& other) const;

private:
    friend orv::aip::DocumentView* __accessImpl(const DocumentView& view);
    friend DocumentView __accessCtor(orv::aip::DocumentView*& view);

    // Takes over the caller's host-side view, or joins the record of its view.
    explicit DocumentView(orv::aip::DocumentView*& view);
    orv::aip::DocumentView* __impl() const;

    __IntDocViewData* __data;
};

orv::aip::DocumentView* __accessImpl(const DocumentView& view);
DocumentView __accessCtor(orv::aip::DocumentView*& view);

} // namespace core
} // namespace orv
