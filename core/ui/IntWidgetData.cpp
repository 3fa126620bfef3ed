#include "core/ui/IntWidgetData.h"

#include "orv_pui/Sources/Widget.h"

namespace orv
{
namespace core
{

__IntWidgetData::__IntWidgetData()
    : ownsPlatformWidget(true), platformWidget(nullptr), window(nullptr), extra(nullptr)
{
}

__IntWidgetData::~__IntWidgetData()
{
    if (ownsPlatformWidget)
        delete platformWidget;
    platformWidget = nullptr;
    window = nullptr;
}

} // namespace core
} // namespace orv
