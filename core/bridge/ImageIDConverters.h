// Image ids between the public id values and the platform image mix-in: the twenty PNG ids of
// an ImageWithRolloverIDs (normal then rollover, in the mix-in's order) and the four SVG ids
// of an SVGWithRolloverIDs (light, dark, light rollover, dark rollover). The background
// rollover flag travels only on the platform side.
#pragma once

#include "orv_pui/Sources/ImageWidget.h"

namespace orv
{
namespace core
{

class ImageWithRolloverIDs;
class SVGWithRolloverIDs;

pui::ImageWidget::ImageIDs __pubImageIDsToIntImageIDs(const ImageWithRolloverIDs& ids, bool flag);
ImageWithRolloverIDs __intImageIDsToPubImageIDs(const pui::ImageWidget::ImageIDs& ids);
pui::ImageWidget::VectorIDs __pubSVGIDsToIntVectorIDs(const SVGWithRolloverIDs& ids, bool flag);
SVGWithRolloverIDs __intVectorIDsToPubSVGIDs(const pui::ImageWidget::VectorIDs& ids);

// Background rollover as the public controls read and set it: on when either id set's flag
// is; setting writes the PNG set's flag, then the SVG set's (each re-renders the widget).
bool __backgroundRollover(const pui::ImageWidget& widget);
void __setBackgroundRollover(pui::ImageWidget& widget, bool rollover);

} // namespace core
} // namespace orv
