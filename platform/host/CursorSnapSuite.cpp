// "AI Cursor Snap Suite": snapping follows the application's setting; with snapping on and a
// grid, Track rounds to the grid, else it answers the point unchanged. The last control text
// is kept for tests.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include <cmath>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAICursorSnapSuite;

AIBoolean UseSnap(AIDocumentViewHandle view)
{
    SPErr err;
    Host* host = enter(kSuite, "UseSnap", err);
    if (host == nullptr || host->documents().findView(view) == nullptr)
        return 0;
    return host->application().cursorSnap.on ? 1 : 0;
}

AIErr Track(AIDocumentViewHandle view, AIRealPoint point, const AIEvent*, const char* control,
            AIRealPoint* result)
{
    SPErr err;
    Host* host = enter(kSuite, "Track", err);
    if (host == nullptr)
        return err;
    if (host->documents().findView(view) == nullptr || result == nullptr)
        return kBadParameterErr;
    Application::CursorSnap& snap = host->application().cursorSnap;
    snap.lastControl = control == nullptr ? std::string() : std::string(control);
    ++snap.tracks;
    *result = point;
    if (snap.on && snap.grid > 0)
    {
        result->h = std::round(point.h / snap.grid) * snap.grid;
        result->v = std::round(point.v / snap.grid) * snap.grid;
    }
    return kNoErr;
}

} // namespace

const AICursorSnapSuite gCursorSnapSuite = {UseSnap, {nullptr, nullptr, nullptr}, Track};

} // namespace host
} // namespace orv
