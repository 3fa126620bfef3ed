/*
 * Starts with no platform order; destruction releases the widget handles first, then deletes the
 * owned platform tab order.
 */
#include "core/ui/IntTabOrderData.h"

#include "core/ui/Widget.h"
#include "orv_pui/Sources/TabOrder.h"

namespace orv
{
namespace core
{

__IntTabOrderData::__IntTabOrderData() : order(nullptr) {}

__IntTabOrderData::~__IntTabOrderData()
{
    widgets.clear();
    delete order;
    order = nullptr;
}

} // namespace core
} // namespace orv
