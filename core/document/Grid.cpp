/*
 * Implements the public grid with no state of its own: every member looks up the current
 * document's host-side grid again through hostGrid and either reads it, mapping host values into
 * public ones, or writes it. When no grid is found, readers return false, UnknownGridStyle, a
 * default Spacing or gray colours, and writers return without effect.
 */
#include "core/document/Grid.h"

#include "aip/document/CurrentDocument.h"
#include "aip/document/Grid.h"
#include "aip/plugin/Illustrator.h"

namespace orv
{
namespace core
{

namespace
{
// The current document's host-side grid; null without a document.
orv::aip::Grid* hostGrid()
{
    // Both the application instance and its current document may be missing; either yields a null
    // grid.
    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    orv::aip::CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    return document != nullptr ? document->grid() : nullptr;
}
} // namespace

// These defaults also serve as the answer of spacing() when there is no document.
Grid::Spacing::Spacing() : spacing(72.0), subdivisions(8) {}

Grid::Spacing::Spacing(double spacing, int32_t subdivisions)
    : spacing(spacing), subdivisions(subdivisions)
{
}

Grid::Spacing::~Spacing() {}

Grid::Grid() {}

Grid::~Grid() {}

void Grid::show()
{
    if (orv::aip::Grid* grid = hostGrid())
        grid->show();
}

void Grid::hide()
{
    if (orv::aip::Grid* grid = hostGrid())
        grid->hide();
}

bool Grid::visible() const
{
    orv::aip::Grid* grid = hostGrid();
    return grid != nullptr && grid->visible();
}

// Routes through show and hide so both paths share their null checks.
void Grid::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

bool Grid::snaps() const
{
    orv::aip::Grid* grid = hostGrid();
    return grid != nullptr && grid->snaps();
}

void Grid::setSnaps(bool snaps)
{
    if (orv::aip::Grid* grid = hostGrid())
        grid->setSnaps(snaps);
}

bool Grid::behindArt() const
{
    orv::aip::Grid* grid = hostGrid();
    return grid != nullptr && grid->behindArt();
}

void Grid::setBehindArt(bool behind)
{
    if (orv::aip::Grid* grid = hostGrid())
        grid->setBehindArt(behind);
}

Grid::Style Grid::style() const
{
    orv::aip::Grid* grid = hostGrid();
    if (grid == nullptr)
        return UnknownGridStyle;
    const int32_t style = grid->style();
    // Host style 0 is lines and 1 is dots; any other host value reads as UnknownGridStyle.
    return style == 0 ? LinesGridStyle : style == 1 ? DotsGridStyle : UnknownGridStyle;
}

void Grid::setStyle(Style style)
{
    // Only DotsGridStyle sends host 1; UnknownGridStyle sends 0, lines.
    if (orv::aip::Grid* grid = hostGrid())
        grid->setStyle(style == DotsGridStyle ? 1 : 0);
}

Grid::Spacing Grid::spacing() const
{
    orv::aip::Grid* grid = hostGrid();
    if (grid == nullptr)
        return Spacing();
    // Starts at (0, 0) rather than the (72, 8) defaults; the host-side call fills both fields
    // through its arguments.
    Spacing out(0, 0);
    grid->spacing(out.spacing, out.subdivisions);
    return out;
}

void Grid::setSpacing(const Spacing& spacing)
{
    setSpacing(spacing.spacing, spacing.subdivisions);
}

void Grid::setSpacing(double spacing, int32_t subdivisions)
{
    if (orv::aip::Grid* grid = hostGrid())
        grid->setSpacing(spacing, subdivisions);
}

Color Grid::darkColor() const
{
    orv::aip::Grid* grid = hostGrid();
    // Without a document the dark colour is darkGray, and lightColor below falls back to
    // lightGray.
    return grid != nullptr ? __accessCtor(grid->darkColor()) : Color::darkGray();
}

void Grid::setDarkColor(const Color& color)
{
    if (orv::aip::Grid* grid = hostGrid())
        grid->setDarkColor(*__accessImpl(color));
}

Color Grid::lightColor() const
{
    orv::aip::Grid* grid = hostGrid();
    return grid != nullptr ? __accessCtor(grid->lightColor()) : Color::lightGray();
}

void Grid::setLightColor(const Color& color)
{
    if (orv::aip::Grid* grid = hostGrid())
        grid->setLightColor(*__accessImpl(color));
}

} // namespace core
} // namespace orv
