/*
 * Starts a widget record set to own its platform widget, which is still null, with no extra data
 * and no freeing function.
 */
#include "core/ui/IntWidgetData.h"

#include "orv_pui/Sources/Widget.h"

namespace orv
{
namespace core
{

__IntWidgetData::__IntWidgetData()
    : ownsPlatformWidget(true), platformWidget(nullptr), window(nullptr), extra(nullptr),
      freeExtra(nullptr)
{
}

__IntWidgetData::~__IntWidgetData()
{
    // The extra data is freed first, while the platform widget still exists; with no freeExtra set
    // it is only forgotten.
    if (freeExtra != nullptr && extra != nullptr)
        freeExtra(extra);
    extra = nullptr;
    if (ownsPlatformWidget)
        delete platformWidget;
    platformWidget = nullptr;
    window = nullptr;
}

} // namespace core
} // namespace orv
