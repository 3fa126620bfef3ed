/*
 * Starts a cursor's data with no platform cursor and a hot spot at (0, 0); destruction deletes the
 * owned platform cursor.
 */
#include "core/ui/IntCursorData.h"

#include "orv_pui/Sources/Cursor.h"

namespace orv
{
namespace core
{

__IntCursorData::__IntCursorData() : cursor(nullptr), hotSpot(0, 0) {}

__IntCursorData::~__IntCursorData()
{
    delete cursor;
    cursor = nullptr;
}

} // namespace core
} // namespace orv
