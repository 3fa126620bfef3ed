// A mouse pointer: one Cocoa cursor per available resolution (scales 1, 2, 3 and 4) made from
// the plug-in's PNG resources with one hot spot; enable() makes current the one that suits the
// screen under the mouse at the host's interface scale. The static operations read the mouse
// position and post synthetic clicks in global display coordinates (origin top left, y down).
#pragma once

#include "aip/values/Point.h"

#include <cstdint>

namespace cocoa
{
class Cursor;
}

namespace orv
{
namespace pui
{

// Scales 1, intermediate (kept, never loaded), 2, 3 and 4; 0 none.
struct CursorImageIDs
{
    int16_t ids[5];
};

class Cursor
{
public:
    Cursor();
    // Loads the resources in scale order; a missing one ends the chain (no cursor at all
    // without the scale-1 image).
    Cursor(const CursorImageIDs& ids, const aip::Point& hotSpot);
    Cursor(const Cursor& other);
    Cursor& operator=(const Cursor& other);
    virtual ~Cursor();
    virtual void enable();

    const CursorImageIDs& imageIDs() const { return __ids; }
    aip::Point hotSpot() const { return __hotSpot; }
    // The Cocoa cursor of a scale (1 to 4), or null.
    cocoa::Cursor* platformCursor(int scale) const;

    // A cursor on the system's current cursor (ids 0, its hot spot).
    static Cursor* CurrentCursor();
    static aip::Point screenLoc();
    static void mouseDown(const aip::Point& point);
    static void mouseUp(const aip::Point& point);
    static void click(const aip::Point& point);

private:
    void __copyFrom(const Cursor& other);
    void __releaseCursors();

    CursorImageIDs __ids;
    aip::Point __hotSpot;
    cocoa::Cursor* __cursors[4];
};

} // namespace pui
} // namespace orv
