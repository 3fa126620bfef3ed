// The host-side object of one document view (a window onto a document): its bounds, centre,
// zoom and screen mode, and the conversion of points and rectangles between artwork
// coordinates (vertical axis down) and whole view units. It names the view by the host handle
// and nothing else; nothing checks that the view still exists. The host does not turn views:
// rotation() answers the top-left corner and no angle, and the unrotated conversions are the
// plain ones.
#pragma once

#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "geo/Angle.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>

namespace orv
{
namespace aip
{

class DocumentView
{
public:
    explicit DocumentView(AIDocumentViewHandle view);
    DocumentView(const DocumentView& other);
    DocumentView& operator=(const DocumentView& other);
    virtual ~DocumentView();

    virtual AIDocumentViewHandle viewHandle() const;
    virtual ArtboardRect bounds() const;
    virtual ArtboardPoint center() const;
    virtual void setCenter(const ArtboardPoint& center);
    // 0 when the host cannot tell.
    virtual double zoom() const;
    virtual void setZoom(double zoom);
    // The host's screen mode, 0 when the host cannot tell.
    virtual int32_t screenMode() const;
    virtual void setScreenMode(int32_t mode);
    virtual bool rotation(ArtboardPoint& point, geo::Angle& angle) const;
    virtual void setRotation(const ArtboardPoint& point, const geo::Angle& angle);
    virtual void resetRotation();
    virtual Point artworkPointToViewPoint(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtworkPoint(const Point& point) const;
    virtual Rect artworkRectToViewRect(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtworkRect(const Rect& rect) const;
    virtual Point artworkPointToViewPointUnrotated(const ArtboardPoint& point) const;
    virtual ArtboardPoint viewPointToArtworkPointUnrotated(const Point& point) const;
    virtual Rect artworkRectToViewRectUnrotated(const ArtboardRect& rect) const;
    virtual ArtboardRect viewRectToArtworkRectUnrotated(const Rect& rect) const;

private:
    AIDocumentViewHandle __view;
};

} // namespace aip
} // namespace orv
