// The host-side document grid: whether the current view shows the grid and snaps to it, and
// the application's grid settings (behind or in front of the art, style, spacing, colours).
// The object keeps nothing: every call asks the host again. Without a current document or
// view the per-view state reads false and nothing is changed; a setting that cannot be fetched
// reads as its empty value and is not written.
#pragma once

#include "aip/values/Color.h"
#include "platform/sdk/AIGrid.h"

#include <cstdint>

namespace orv
{
namespace aip
{

class Grid
{
public:
    Grid();
    ~Grid();

    void show();
    void hide();
    bool visible() const;
    bool snaps() const;
    void setSnaps(bool snaps);
    bool behindArt() const;
    void setBehindArt(bool behind);
    // The host's style, 0 when it cannot be fetched.
    int32_t style() const;
    void setStyle(int32_t style);
    // The spacing (times the document's scale factor) and its subdivisions; (0, 0) when the
    // settings cannot be fetched.
    void spacing(double& spacing, int32_t& subdivisions) const;
    void setSpacing(double spacing, int32_t subdivisions);
    Color darkColor() const;
    void setDarkColor(const Color& color);
    Color lightColor() const;
    void setLightColor(const Color& color);
    bool __settings(AIGridSettings& settings) const;

    // The version at which "AI Grid Suite" is acquired: 1006 on hosts 24.2 and later 24.x
    // releases, 1005 on every other host.
    static int32_t gridSuiteVersion();

private:
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    // Shows or hides the grid and turns snapping on or off in the current view.
    void __showGrid(bool show, bool snap);
    template <class Change> void __change(Change change);
};

} // namespace aip
} // namespace orv
