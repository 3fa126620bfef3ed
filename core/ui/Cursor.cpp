/*
 * Wraps a platform cursor in a handle whose copies share one reference-counted
 * __IntCursorContainer. Each constructor starts the record at count 1. Those that pick images pass
 * five resource ids and a hot spot to __build, which creates the pui::Cursor and registers the
 * record in the globals' cursorRegistry under its id. __release drops one reference and, at the
 * last one, erases the registry entry and deletes the record. Without framework globals no data is
 * created or registered; __accessImpl then yields null, which the query methods treat as an empty
 * cursor.
 */
#include "core/ui/Cursor.h"

#include "core/plugin/Globals.h"
#include "core/ui/IntCursorContainer.h"
#include "core/ui/IntCursorData.h"
#include "orv_pui/Sources/Cursor.h"

namespace orv
{
namespace core
{

namespace
{

// One row of the lookup table: the enum code, the resource id of its first image, and the hot spot
// handed to __build.
struct StandardCursor
{
    int32_t code;
    int16_t firstID;
    double x, y;
};

const StandardCursor standardCursors[] = {
    {10, 2505, 2, 16},
    {20, 2538, 9, 9},
    {30, 2508, 9, 9},
    {40, 2511, 9, 9},
    {50, 2514, 9, 9},
    {60, 2517, 9, 9},
    {70, 2520, 9, 9},
    {80, 2523, 9, 9},
    {90, 2526, 9, 9},
    {100, 2529, 9, 9},
    {110, 2532, 9, 9},
    {120, 2535, 9, 9},
    {130, 2541, 9, 9},
    {140, 2547, 1, 1},
    {150, 2544, 1, 1},
    {160, 2556, 1, 1},
    {170, 2550, 1, 1},
    {180, 2553, 1, 1},
    {190, 2562, 2, 17},
    {200, 2559, 2, 17},
    {210, 2565, 11, 11},
    {220, 2568, 11, 11},
    {230, 2574, 1, 1},
    {240, 2571, 1, 1},
    {250, 2595, 1, 1},
    {260, 2580, 1, 1},
    {270, 2577, 2, 17},
    {280, 2583, 1, 1},
    {290, 2586, 1, 1},
    {300, 2589, 1, 1},
    {310, 2592, 1, 1},
    {320, 2598, 1, 1},
    {330, 2601, 1, 1},
    {340, 2604, 7, 7},
    {350, 2607, 7, 7},
    {360, 2610, 7, 7},
    {370, 2613, 7, 7},
    {380, 2616, 7, 7},
    {390, 2619, 7, 7},
    {400, 2622, 7, 7},
    {410, 2625, 7, 7},
    {420, 2628, 9, 9},
    {430, 2631, 9, 9},
    {440, 2634, 9, 9},
    {450, 2637, 9, 9},
    {460, 2640, 1, 1},
    {470, 2643, 1, 1},
    {480, 2646, 7, 10},
    {490, 2649, 8, 8},
    {500, 2652, 8, 8},
    {510, 2655, 8, 8},
};

} // namespace

// Registers a record whose data carries no images; CurrentCursor fills in its platform cursor
// afterwards.
Cursor::Cursor() : __data(new __IntCursorContainer)
{
    __data->count = 1;
    Globals* globals = core::globals();
    if (globals == nullptr)
        return;
    __data->data = new __IntCursorData;
    globals->cursorRegistry.insert(__data->id, __data);
}

Cursor::Cursor(const Cursor& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->count;
}

Cursor::Cursor(AdobeCursor cursor) : __data(new __IntCursorContainer)
{
    __data->count = 1;
    // Linear search of the table. With no matching code the record keeps no data and is never
    // registered. Example: code 20 finds firstID 2538 and builds from ids {2538, 2539, 2540, 0, 0}
    // with hot spot (9, 9).
    for (const StandardCursor& standard : standardCursors)
        if (standard.code == cursor)
        {
            const int16_t ids[5] = {standard.firstID, int16_t(standard.firstID + 1), int16_t(standard.firstID + 2), 0, 0};
            __build(ids, Point(standard.x, standard.y));
            return;
        }
}

Cursor::Cursor(int16_t scale1, int16_t intermediate, int16_t scale2, const Point& hotSpot)
    : __data(new __IntCursorContainer)
{
    __data->count = 1;
    const int16_t ids[5] = {scale1, intermediate, scale2, 0, 0};
    __build(ids, hotSpot);
}

Cursor::Cursor(int16_t scale1, int16_t intermediate, int16_t scale2, int16_t scale3, int16_t scale4,
               const Point& hotSpot)
    : __data(new __IntCursorContainer)
{
    __data->count = 1;
    const int16_t ids[5] = {scale1, intermediate, scale2, scale3, scale4};
    __build(ids, hotSpot);
}

void Cursor::__build(const int16_t (&ids)[5], const Point& hotSpot)
{
    Globals* globals = core::globals();
    if (globals == nullptr)
        return;
    pui::CursorImageIDs platformIDs;
    for (int i = 0; i < 5; ++i)
        platformIDs.ids[i] = ids[i];
    __data->data = new __IntCursorData;
    // The hot spot is converted to the platform point type for the platform cursor and also kept
    // as given for hotSpot().
    __data->data->cursor = new pui::Cursor(platformIDs, *__accessImpl(hotSpot));
    __data->data->hotSpot = hotSpot;
    globals->cursorRegistry.insert(__data->id, __data);
}

Cursor::~Cursor()
{
    __release();
}

void Cursor::__release()
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr)
        return;
    __IntCursorContainer* container = __data;
    // The handle is cleared before the count drops, so it never points at a deleted record. The
    // test uses post-decrement: a count of 1 passes and deletes, while a count of 2 only falls to
    // 1.
    __data = nullptr;
    if (container->count-- <= 1)
    {
        globals->cursorRegistry.erase(container->id);
        delete container;
    }
}

Cursor& Cursor::operator=(const Cursor& other)
{
    // Self-assignment, handles without a record and handles already sharing one are all left
    // unchanged.
    if (&other == this || core::globals() == nullptr || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    // The other record gains its reference before this handle's own record is dropped.
    __IntCursorContainer* shared = other.__data;
    ++shared->count;
    __release();
    __data = shared;
    return *this;
}

bool Cursor::isEmpty() const
{
    return __accessImpl(*this) == nullptr;
}

void Cursor::enable()
{
    if (pui::Cursor* cursor = __accessImpl(*this))
        cursor->enable();
}

Point Cursor::hotSpot() const
{
    if (__accessImpl(*this) == nullptr)
        return Point(0, 0);
    return __data->data->hotSpot;
}

bool Cursor::operator==(const Cursor& other) const
{
    // Two handles without a record are equal, and one with a record never equals one without.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->data == nullptr || other.__data->data == nullptr)
        return __data->data == nullptr && other.__data->data == nullptr;
    // Compares identity, not content: two records built from the same ids compare unequal.
    return __data->id == other.__data->id;
}

bool Cursor::operator!=(const Cursor& other) const
{
    return !(*this == other);
}

Cursor Cursor::CurrentCursor()
{
    Cursor current;
    // Replaces the platform cursor pointer of the freshly registered record. Without globals the
    // handle is returned with no data.
    if (current.__data != nullptr && current.__data->data != nullptr)
        current.__data->data->cursor = pui::Cursor::CurrentCursor();
    return current;
}

Point Cursor::screenLoc()
{
    return __accessCtor(pui::Cursor::screenLoc());
}

void Cursor::mouseDown(const Point& point)
{
    pui::Cursor::mouseDown(*__accessImpl(point));
}

void Cursor::mouseUp(const Point& point)
{
    pui::Cursor::mouseUp(*__accessImpl(point));
}

void Cursor::click(const Point& point)
{
    pui::Cursor::click(*__accessImpl(point));
}

// Null when the handle has no record or the record has no data; isEmpty, enable and hotSpot all go
// through this.
pui::Cursor* __accessImpl(const Cursor& cursor)
{
    return cursor.__data != nullptr && cursor.__data->data != nullptr ? cursor.__data->data->cursor : nullptr;
}

} // namespace core
} // namespace orv
