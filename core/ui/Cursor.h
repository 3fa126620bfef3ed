// The public handle of a mouse pointer: one of the 51 standard cursors kept as image
// resources of the plug-in, a custom cursor from the caller's PNG resource ids and hot spot,
// or the cursor current on screen. Copies share one reference-counted record (under a random
// UUID in the framework's cursor registry) that owns the platform cursor. enable() makes the
// cursor current at the resolution that suits the screen under the mouse.
#pragma once

#include "core/values/Point.h"

#include <cstdint>

namespace orv
{
namespace pui
{
class Cursor;
}

namespace core
{

class __IntCursorContainer;
class Cursor;

pui::Cursor* __accessImpl(const Cursor& cursor);

class Cursor
{
public:
    // The standard cursors; each uses three consecutive image resources (scale 1,
    // intermediate, scale 2) and a hot spot of its own.
    enum AdobeCursor : int32_t
    {
        StandardCursor10 = 10,
        StandardCursor20 = 20,
        StandardCursor30 = 30,
        StandardCursor40 = 40,
        StandardCursor50 = 50,
        StandardCursor60 = 60,
        StandardCursor70 = 70,
        StandardCursor80 = 80,
        StandardCursor90 = 90,
        StandardCursor100 = 100,
        StandardCursor110 = 110,
        StandardCursor120 = 120,
        StandardCursor130 = 130,
        StandardCursor140 = 140,
        StandardCursor150 = 150,
        StandardCursor160 = 160,
        StandardCursor170 = 170,
        StandardCursor180 = 180,
        StandardCursor190 = 190,
        StandardCursor200 = 200,
        StandardCursor210 = 210,
        StandardCursor220 = 220,
        StandardCursor230 = 230,
        StandardCursor240 = 240,
        StandardCursor250 = 250,
        StandardCursor260 = 260,
        StandardCursor270 = 270,
        StandardCursor280 = 280,
        StandardCursor290 = 290,
        StandardCursor300 = 300,
        StandardCursor310 = 310,
        StandardCursor320 = 320,
        StandardCursor330 = 330,
        StandardCursor340 = 340,
        StandardCursor350 = 350,
        StandardCursor360 = 360,
        StandardCursor370 = 370,
        StandardCursor380 = 380,
        StandardCursor390 = 390,
        StandardCursor400 = 400,
        StandardCursor410 = 410,
        StandardCursor420 = 420,
        StandardCursor430 = 430,
        StandardCursor440 = 440,
        StandardCursor450 = 450,
        StandardCursor460 = 460,
        StandardCursor470 = 470,
        StandardCursor480 = 480,
        StandardCursor490 = 490,
        StandardCursor500 = 500,
        StandardCursor510 = 510
    };

    // A registered record without a platform cursor: empty.
    Cursor();
    Cursor(const Cursor& other);
    // A value outside the table gives a handle without data.
    explicit Cursor(AdobeCursor cursor);
    // Scale-1, intermediate and scale-2 ids and the hot spot in points from the top left.
    Cursor(int16_t scale1, int16_t intermediate, int16_t scale2, const Point& hotSpot);
    Cursor(int16_t scale1, int16_t intermediate, int16_t scale2, int16_t scale3, int16_t scale4,
           const Point& hotSpot);
    virtual ~Cursor();
    Cursor& operator=(const Cursor& other);
    virtual bool isEmpty() const;
    virtual void enable();
    // (0, 0) without a platform cursor.
    virtual Point hotSpot() const;
    // Equal when both share one record (or both lack data, or a record).
    virtual bool operator==(const Cursor& other) const;
    virtual bool operator!=(const Cursor& other) const;

    // The cursor on screen now; its hot spot reads (0, 0).
    static Cursor CurrentCursor();
    // The mouse position in global display coordinates (origin top left, y down).
    static Point screenLoc();
    static void mouseDown(const Point& point);
    static void mouseUp(const Point& point);
    static void click(const Point& point);

private:
    friend pui::Cursor* __accessImpl(const Cursor& cursor);

    void __build(const int16_t (&ids)[5], const Point& hotSpot);
    void __release();

    __IntCursorContainer* __data;
};

} // namespace core
} // namespace orv
