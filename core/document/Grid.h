// The document grid as the public API sees it: whether the current view shows the grid and
// snaps to it, and the grid's settings (behind or in front of the art, style, spacing,
// colours). It keeps nothing: every call goes to the current document again, and without one
// readers answer their defaults and writers do nothing. Reached through
// CurrentDocument::grid(). Main thread only.
#pragma once

#include "core/values/Color.h"

#include <cstdint>

namespace orv
{
namespace core
{

class Grid
{
public:
    enum Style : int32_t
    {
        UnknownGridStyle = 0,
        LinesGridStyle = 10,
        DotsGridStyle = 20
    };

    // The distance between gridlines in artwork units and the number of subdivisions.
    class Spacing
    {
    public:
        Spacing();
        Spacing(double spacing, int32_t subdivisions);
        Spacing(const Spacing&) = default;
        Spacing& operator=(const Spacing&) = default;
        virtual ~Spacing();

        double spacing;
        int32_t subdivisions;
    };

    Grid();
    ~Grid();

    void show();
    void hide();
    bool visible() const;
    void setVisible(bool visible);
    bool snaps() const;
    void setSnaps(bool snaps);
    bool behindArt() const;
    void setBehindArt(bool behind);
    Style style() const;
    // Dots for DotsGridStyle, lines for any other value.
    void setStyle(Style style);
    // (72, 8) without a document. The host keeps the spacing as a 32-bit float.
    Spacing spacing() const;
    void setSpacing(const Spacing& spacing);
    void setSpacing(double spacing, int32_t subdivisions);
    Color darkColor() const;
    void setDarkColor(const Color& color);
    Color lightColor() const;
    void setLightColor(const Color& color);
};

} // namespace core
} // namespace orv
