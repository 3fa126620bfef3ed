#include "aip/dispatch/Annotate.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "utils/Numeric.h"

namespace orv
{
namespace aip
{
namespace annotate
{

void invalidateAll()
{
    if (__orvplugin_sAIDocumentView == nullptr)
        Suite::Acquire(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion,
                       __orvplugin_sAIDocumentView);
    if (__orvplugin_sAIAnnotator == nullptr)
        Suite::Acquire(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, __orvplugin_sAIAnnotator);
    const AIDocumentViewSuite* views = __orvplugin_sAIDocumentView;
    const AIAnnotatorSuite* annotators = __orvplugin_sAIAnnotator;
    if (views == nullptr || annotators == nullptr)
        return;

    int32_t count = 0;
    if (views->CountDocumentViews(&count) != kNoErr)
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        AIDocumentViewHandle view = nullptr;
        if (views->GetNthDocumentView(i, &view) != kNoErr)
            return;
        AIRealRect bounds = {0, 0, 0, 0};
        AIReal zoom = 1.0;
        if (views->GetDocumentViewBounds(view, &bounds) != kNoErr ||
            views->GetDocumentViewZoom(view, &zoom) != kNoErr)
            return;
        // The visible area seen from the view itself: unrotated, from its top-left corner,
        // in screen pixels.
        AIRect area;
        area.left = 0;
        area.top = 0;
        area.right = static_cast<int32_t>(orv::utils::round((bounds.right - bounds.left) * zoom));
        area.bottom = static_cast<int32_t>(orv::utils::round((bounds.top - bounds.bottom) * zoom));
        annotators->InvalAnnotationRect(view, &area);
    }
}

} // namespace annotate
} // namespace aip
} // namespace orv
