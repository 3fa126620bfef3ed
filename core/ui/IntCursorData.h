// The data of a cursor: its platform cursor (owned; null for an empty cursor) and the hot spot
// it was made with.
#pragma once

#include "core/values/Point.h"

namespace orv
{
namespace pui
{
class Cursor;
}

namespace core
{

class __IntCursorData
{
public:
    __IntCursorData();
    virtual ~__IntCursorData();

    pui::Cursor* cursor;
    Point hotSpot;

private:
    __IntCursorData(const __IntCursorData&) = delete;
    __IntCursorData& operator=(const __IntCursorData&) = delete;
};

} // namespace core
} // namespace orv
