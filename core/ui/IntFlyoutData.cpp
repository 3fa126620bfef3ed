/*
 * Starts the flyout data unattached; destruction only forgets the panel, never deleting it, and
 * releases the row copies and check marks.
 */
#include "core/ui/IntFlyoutData.h"

#include "core/lists/PopupEntry.h"

namespace orv
{
namespace core
{

__IntFlyoutData::__IntFlyoutData() : panel(nullptr) {}

__IntFlyoutData::~__IntFlyoutData()
{
    panel = nullptr;
    rows.clear();
    checks.clear();
}

} // namespace core
} // namespace orv
