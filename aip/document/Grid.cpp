/*
 * Reads and changes the document grid through two host suites. Visibility and snapping belong to
 * the view, found through Illustrator::instance() and its current document. Style, placement,
 * spacing and colours are application settings, read and written as one AIGridSettings block. Each
 * settings setter fetches the whole block, changes one field and writes it back, so the fields it
 * does not touch keep the host's values. Spacing crosses the boundary scaled by
 * Art::documentScale(), like other lengths.
 */
#include "aip/document/Grid.h"

#include "aip/document/Art.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/DocumentView.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

namespace
{

// The current document's current view, or null.
AIDocumentViewHandle currentView()
{
    // Any missing link in the chain application, document, view gives null, which every caller
    // treats as no view.
    Illustrator* app = Illustrator::instance();
    CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    DocumentView* view = document != nullptr ? document->currentView() : nullptr;
    return view != nullptr ? view->viewHandle() : nullptr;
}

// Takes a pointer to one of the grid suite's per-view getters so that visible() and snaps() share
// the checks: no view, no suite, a host error or a zero flag all read as false.
bool viewFlag(AIErr (*AIGridSuite::*get)(AIDocumentViewHandle, AIBoolean*))
{
    AIDocumentViewHandle view = currentView();
    AIBoolean value = 0;
    return view != nullptr && __orvplugin_sAIGrid != nullptr &&
           (__orvplugin_sAIGrid->*get)(view, &value) == kNoErr && value != 0;
}

} // namespace

int32_t Grid::gridSuiteVersion()
{
    // Only the document suite's version tells the hosts apart, so the grid suite's version follows
    // it.
    return Illustrator::documentSuiteVersion() == kAIDocumentSuiteVersion1019
               ? kAIGridSuiteVersion1006
               : kAIGridSuiteVersion;
}

Grid::Grid()
{
    Suite::AcquireIfMissing(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
    // The host's version decides the suite's version: asked only when the suite is missing.
    if (__orvplugin_sAIGrid == nullptr)
        Suite::Acquire(kAIGridSuite, gridSuiteVersion(), __orvplugin_sAIGrid);
    Suite::AcquireIfMissing(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion,
                            __orvplugin_sAIDocumentView);
}

Grid::~Grid() {}

bool Grid::visible() const
{
    return viewFlag(&AIGridSuite::IsGridVisible);
}

bool Grid::snaps() const
{
    return viewFlag(&AIGridSuite::IsSnapOn);
}

// The host sets visibility and snapping in one call, so show(), hide() and setSnaps() pass the
// other state back as it currently reads.
void Grid::__showGrid(bool show, bool snap)
{
    AIDocumentViewHandle view = currentView();
    if (view != nullptr && __orvplugin_sAIDocumentView != nullptr)
        __orvplugin_sAIDocumentView->ShowGrid(view, show ? 1 : 0, snap ? 1 : 0);
}

void Grid::show()
{
    __showGrid(true, snaps());
}

void Grid::hide()
{
    __showGrid(false, snaps());
}

void Grid::setSnaps(bool snaps)
{
    // When the grid suite is missing, visible() reads false, so this call then also hides the
    // grid.
    __showGrid(visible(), snaps);
}

bool Grid::__settings(AIGridSettings& settings) const
{
    return __orvplugin_sAIGrid != nullptr &&
           __orvplugin_sAIGrid->GetGridSettings(&settings) == kNoErr;
}

// A failed fetch returns before the write, so default values never overwrite the host's settings.
template <class Change> void Grid::__change(Change change)
{
    AIGridSettings settings;
    if (!__settings(settings))
        return;
    change(settings);
    __orvplugin_sAIGrid->SetGridSettings(&settings);
}

bool Grid::behindArt() const
{
    AIGridSettings settings;
    return __settings(settings) && settings.behindArt != 0;
}

void Grid::setBehindArt(bool behind)
{
    __change([behind](AIGridSettings& s) { s.behindArt = behind ? 1 : 0; });
}

int32_t Grid::style() const
{
    AIGridSettings settings;
    return __settings(settings) ? settings.style : 0;
}

void Grid::setStyle(int32_t style)
{
    __change([style](AIGridSettings& s) { s.style = style; });
}

void Grid::spacing(double& spacing, int32_t& subdivisions) const
{
    AIGridSettings settings;
    if (!__settings(settings))
    {
        spacing = 0;
        subdivisions = 0;
        return;
    }
    // The host keeps the spacing as a float: the scaled value is stored back as one.
    spacing = static_cast<float>(settings.spacing.spacing * Art::documentScale());
    subdivisions = settings.spacing.ticks;
}

void Grid::setSpacing(double spacing, int32_t subdivisions)
{
    // Divides by the scale, the inverse of spacing(): 72 at scale 2 is stored as 36 and reads back
    // as 72.
    const double s = Art::documentScale();
    __change(
        [spacing, subdivisions, s](AIGridSettings& settings)
        {
            settings.spacing.spacing = static_cast<float>(spacing / s);
            settings.spacing.ticks = subdivisions;
        });
}

Color Grid::darkColor() const
{
    AIGridSettings settings;
    // Colours travel in the 16-bit RGB range in both directions; a setting that cannot be fetched
    // reads as black.
    return __settings(settings) ? Color(settings.dark, kAIRGBColorRange16Bit) : Color::black();
}

void Grid::setDarkColor(const Color& color)
{
    __change([&color](AIGridSettings& s) { s.dark = color.toAIRGBColor(kAIRGBColorRange16Bit); });
}

Color Grid::lightColor() const
{
    AIGridSettings settings;
    return __settings(settings) ? Color(settings.light, kAIRGBColorRange16Bit) : Color::black();
}

void Grid::setLightColor(const Color& color)
{
    __change([&color](AIGridSettings& s) { s.light = color.toAIRGBColor(kAIRGBColorRange16Bit); });
}

} // namespace aip
} // namespace orv
