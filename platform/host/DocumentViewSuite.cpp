// "AI Document View Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include <climits>
#include <cmath>

namespace orv
{
namespace host
{

namespace
{

// Every entry point passes this suite name to enter() along with its own function name.
const char* const kSuite = kAIDocumentViewSuite;

// Looks the view up across the open documents only, so an unknown handle, or a view of a closed
// document, sets err to kBadParameterErr; every view call starts here and shares that error.
ViewRecord* viewOf(const char* function, AIDocumentViewHandle view, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    ViewRecord* record = host->documents().findView(view);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr GetDocumentViewBounds(AIDocumentViewHandle view, AIRealRect* bounds)
{
    SPErr err;
    ViewRecord* record = viewOf("GetDocumentViewBounds", view, err);
    // A missing view answers with the lookup's error, and a null out-parameter with
    // kBadParameterErr.
    if (record == nullptr || bounds == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *bounds = record->bounds;
    return kNoErr;
}

AIErr GetDocumentViewCenter(AIDocumentViewHandle view, AIRealPoint* center)
{
    SPErr err;
    ViewRecord* record = viewOf("GetDocumentViewCenter", view, err);
    if (record == nullptr || center == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    // The centre is the midpoint of the visible bounds: {0, 100, 200, 0} gives (100, 50).
    center->h = (record->bounds.left + record->bounds.right) / 2;
    center->v = (record->bounds.top + record->bounds.bottom) / 2;
    return kNoErr;
}

AIErr SetDocumentViewCenter(AIDocumentViewHandle view, const AIRealPoint* center)
{
    SPErr err;
    ViewRecord* record = viewOf("SetDocumentViewCenter", view, err);
    if (record == nullptr || center == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    // Moves the bounds by the offset from the current centre, keeping their size and the zoom:
    // centring {0, 100, 200, 0} on (300, 50) gives dh 200, dv 0 and bounds {200, 100, 400, 0}.
    const AIReal dh = center->h - (record->bounds.left + record->bounds.right) / 2;
    const AIReal dv = center->v - (record->bounds.top + record->bounds.bottom) / 2;
    record->bounds = AIRealRect{record->bounds.left + dh, record->bounds.top + dv,
                                record->bounds.right + dh, record->bounds.bottom + dv};
    return kNoErr;
}

AIErr GetDocumentViewZoom(AIDocumentViewHandle view, AIReal* zoom)
{
    SPErr err;
    ViewRecord* record = viewOf("GetDocumentViewZoom", view, err);
    if (record == nullptr || zoom == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *zoom = record->zoom;
    return kNoErr;
}

// The window keeps its size on screen: the visible area shrinks or grows about its centre.
AIErr SetDocumentViewZoom(AIDocumentViewHandle view, AIReal zoom)
{
    SPErr err;
    ViewRecord* record = viewOf("SetDocumentViewZoom", view, err);
    if (record == nullptr)
        return err;
    // Written as !(zoom > 0) so that NaN is refused along with zero and negative values.
    if (!(zoom > 0))
        return kBadParameterErr;
    // scale is the old zoom over the new one. Going from zoom 1 to 2 with bounds {0, 100, 200, 0}:
    // scale 0.5, centre (100, 50), half width 50, half height 25, giving {50, 75, 150, 25}.
    const AIReal scale = record->zoom / zoom;
    const AIReal ch = (record->bounds.left + record->bounds.right) / 2;
    const AIReal cv = (record->bounds.top + record->bounds.bottom) / 2;
    const AIReal halfWidth = (record->bounds.right - record->bounds.left) / 2 * scale;
    const AIReal halfHeight = (record->bounds.top - record->bounds.bottom) / 2 * scale;
    record->bounds = AIRealRect{ch - halfWidth, cv + halfHeight, ch + halfWidth, cv - halfHeight};
    record->zoom = zoom;
    return kNoErr;
}

AIErr CountDocumentViews(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountDocumentViews", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    // With nothing open the count is still written, as 0, alongside kNoDocumentErr.
    Document* front = host->documents().frontmost();
    *count = front == nullptr ? 0 : static_cast<int32_t>(front->viewCount());
    return front == nullptr ? kNoDocumentErr : kNoErr;
}

AIErr GetNthDocumentView(int32_t n, AIDocumentViewHandle* view)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthDocumentView", err);
    if (host == nullptr)
        return err;
    Document* front = host->documents().frontmost();
    if (front == nullptr)
        return kNoDocumentErr;
    // A negative index is refused before the cast to size_t, where it would turn into a huge
    // index; viewAt's null answer covers indices past the end.
    ViewRecord* record = n < 0 ? nullptr : front->viewAt(static_cast<size_t>(n));
    if (record == nullptr || view == nullptr)
        return kBadParameterErr;
    *view = record->handle();
    return kNoErr;
}

AIErr GetDocumentView(AIDocumentHandle document, AIDocumentViewHandle* view)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDocumentView", err);
    if (host == nullptr)
        return err;
    // *view is cleared first, so every later failure leaves a null handle.
    if (view == nullptr)
        return kBadParameterErr;
    *view = nullptr;
    // A null document stands for the frontmost one; the error then is kNoDocumentErr, while an
    // unknown handle gives kBadParameterErr.
    Document* found =
        document == nullptr ? host->documents().frontmost() : host->documents().find(document);
    if (found == nullptr)
        return document == nullptr ? kNoDocumentErr : kBadParameterErr;
    // A document without a current view answers kNotFoundErr.
    if (found->currentView() == nullptr)
        return kNotFoundErr;
    *view = found->currentView()->handle();
    return kNoErr;
}

AIErr GetScreenMode(AIDocumentViewHandle view, int32_t* mode)
{
    SPErr err;
    ViewRecord* record = viewOf("GetScreenMode", view, err);
    if (record == nullptr || mode == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *mode = record->screenMode;
    return kNoErr;
}

AIErr SetScreenMode(AIDocumentViewHandle view, int32_t mode)
{
    SPErr err;
    ViewRecord* record = viewOf("SetScreenMode", view, err);
    if (record == nullptr)
        return err;
    // Only modes 0 through 4 are accepted.
    if (mode < 0 || mode > 4)
        return kBadParameterErr;
    record->screenMode = mode;
    return kNoErr;
}

// Halves away from zero, into 32 bits.
int32_t whole(AIReal value)
{
    const AIReal rounded = std::round(value);
    // The test is negated so that NaN lands here with everything at or below INT32_MIN; anything
    // at or above INT32_MAX gives INT32_MAX. 2.5 rounds to 3, -2.5 to -3, and 3e10 clamps to
    // INT32_MAX.
    if (!(rounded > INT32_MIN))
        return INT32_MIN;
    return rounded < INT32_MAX ? static_cast<int32_t>(rounded) : INT32_MAX;
}

AIErr ArtworkPointToViewPoint(AIDocumentViewHandle view, const AIRealPoint* artwork,
                              AIPoint* point)
{
    SPErr err;
    ViewRecord* record = viewOf("ArtworkPointToViewPoint", view, err);
    if (record == nullptr || artwork == nullptr || point == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    // The offset from the view's top-left corner is scaled by the zoom, with v flipped because
    // artwork v grows upward while view v grows downward. With bounds left 100, top 500 and zoom
    // 2, artwork (150, 400) becomes (100, 200).
    point->h = whole((artwork->h - record->bounds.left) * record->zoom);
    point->v = whole((record->bounds.top - artwork->v) * record->zoom);
    return kNoErr;
}

AIErr ViewPointToArtworkPoint(AIDocumentViewHandle view, const AIPoint* point,
                              AIRealPoint* artwork)
{
    SPErr err;
    ViewRecord* record = viewOf("ViewPointToArtworkPoint", view, err);
    if (record == nullptr || artwork == nullptr || point == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    // The inverse, with no rounding: view (100, 200) at the same bounds and zoom gives artwork
    // (150, 400); the integer point is divided as a real, so fractions are kept.
    artwork->h = record->bounds.left + point->h / record->zoom;
    artwork->v = record->bounds.top - point->v / record->zoom;
    return kNoErr;
}

AIErr ShowGrid(AIDocumentViewHandle view, AIBoolean show, AIBoolean snap)
{
    SPErr err;
    ViewRecord* record = viewOf("ShowGrid", view, err);
    if (record == nullptr)
        return err;
    // Both flags are set together; any non-zero value turns a flag on.
    record->gridShown = show != 0;
    record->gridSnaps = snap != 0;
    return kNoErr;
}

} // namespace

// Positional, like the document suite: each function fills the AIDocumentViewSuite member at its
// place.
const AIDocumentViewSuite gDocumentViewSuite = {GetDocumentViewBounds,
                                                GetDocumentViewCenter,
                                                SetDocumentViewCenter,
                                                GetDocumentViewZoom,
                                                SetDocumentViewZoom,
                                                CountDocumentViews,
                                                GetNthDocumentView,
                                                GetDocumentView,
                                                GetScreenMode,
                                                SetScreenMode,
                                                ArtworkPointToViewPoint,
                                                ViewPointToArtworkPoint,
                                                ShowGrid};

} // namespace host
} // namespace orv
