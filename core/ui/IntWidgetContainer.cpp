/*
 * Starts a widget record at count zero with no data; destroying the record deletes the data, which
 * may free the platform widget.
 */
#include "core/ui/IntWidgetContainer.h"

#include "core/ui/IntWidgetData.h"

namespace orv
{
namespace core
{

__IntWidgetContainer::__IntWidgetContainer() : count(0), data(nullptr) {}

__IntWidgetContainer::~__IntWidgetContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
