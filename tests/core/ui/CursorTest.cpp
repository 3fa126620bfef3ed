// Cursors: the standard cursors' images and hot spots from the bundle, the resolution chosen
// for the screen under the mouse and the host's interface scale, equality of handles, and
// synthetic clicks.
#include "core/ui/Cursor.h"
#include "orv_pui/Sources/Cursor.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/Image.h"
#include "support/UiFixture.h"

namespace orv
{
namespace core
{
namespace
{

class CursorTest : public test::UiTest
{
};

TEST_F(CursorTest, AStandardCursorTakesItsImagesAndHotSpot)
{
    // The record for StandardCursor10 carries two images and a hot spot at (2, 16) in points.
    Cursor cursor(Cursor::StandardCursor10);
    ASSERT_FALSE(cursor.isEmpty());
    EXPECT_EQ(cursor.hotSpot(), Point(2, 16));
    pui::Cursor* platform = __accessImpl(cursor);
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->platformCursor(1), nullptr);
    ASSERT_NE(platform->platformCursor(2), nullptr);
    // Only slots 1 and 2 hold images; slot 3 is null.
    EXPECT_EQ(platform->platformCursor(3), nullptr);
    // 2505 and 2507: 24 and 48 pixels, both 24 points; 2506 is never read.
    EXPECT_EQ(platform->platformCursor(1)->image()->pixelsWide(), 24);
    EXPECT_EQ(platform->platformCursor(2)->image()->pixelsWide(), 48);
    // The second image has twice the pixels at the same 24-point size.
    EXPECT_EQ(platform->platformCursor(2)->image()->size().width, 24);
    EXPECT_EQ(platform->imageIDs().ids[1], 2506);
}

TEST_F(CursorTest, HandlesAreEqualWhenTheyShareARecord)
{
    // Both values are outside the standard cursors and give empty handles that compare equal to
    // each other, while a default Cursor is also empty but unequal to them, so equality does not
    // follow from emptiness.
    Cursor outside(static_cast<Cursor::AdobeCursor>(15)), beyond(static_cast<Cursor::AdobeCursor>(520));
    EXPECT_TRUE(outside.isEmpty());
    EXPECT_TRUE(outside == beyond);
    EXPECT_FALSE(outside == Cursor());
    EXPECT_TRUE(Cursor().isEmpty());
    Cursor first(Cursor::StandardCursor480), second(Cursor::StandardCursor480);
    // Two handles built from the same standard cursor each get their own record and are unequal;
    // only copying and assignment share a record.
    EXPECT_FALSE(first == second);
    Cursor copy(first);
    EXPECT_TRUE(copy == first);
    second = first;
    EXPECT_TRUE(second == first);
    EXPECT_EQ(Cursor::CurrentCursor().hotSpot(), Point(0, 0));
    EXPECT_FALSE(Cursor::CurrentCursor().isEmpty());
}

TEST_F(CursorTest, EnablingChoosesTheResolutionOfTheScreenUnderTheMouse)
{
    // Two 1440 × 900 screens side by side, the left one at scale 1 and the right one at scale 2.
    cocoa::Screen::setScreens({cocoa::CGRect{{0, 0}, {1440, 900}}, cocoa::CGRect{{1440, 0}, {1440, 900}}}, {1, 2});
    Cursor cursor(Cursor::StandardCursor10);
    struct Case
    {
        const char* what;
        double mouseX;
        double interfaceScale;
        long pixels;
        double points;
        cocoa::NSPoint hotSpot;
    };
    // Mouse x 100 is on the left screen, 1600 is on the right one, and −500 is on neither, which
    // falls back to the 24-pixel image. The interface scale multiplies the point size and the hot
    // spot: 24 × 1.5 = 36 and (2, 16) × 1.5 = (3, 24).
    const Case cases[] = {
        {"scale-1 screen", 100, 1.0, 24, 24, {2, 16}},
        {"scale-2 screen", 1600, 1.0, 48, 24, {2, 16}},
        {"scale-2 screen at interface scale 1.5", 1600, 1.5, 48, 36, {3, 24}},
        {"off every screen", -500, 1.0, 24, 24, {2, 16}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        setInterfaceScale(c.interfaceScale);
        user.moveMouseTo(cocoa::NSMakePoint(c.mouseX, 400));
        cursor.enable();
        cocoa::Cursor* current = cocoa::Cursor::currentCursor();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->image()->pixelsWide(), c.pixels);
        EXPECT_EQ(current->image()->size().width, c.points);
        EXPECT_EQ(current->hotSpot().x, c.hotSpot.x);
        EXPECT_EQ(current->hotSpot().y, c.hotSpot.y);
    }
    // Enabling an empty cursor sets nothing, so the set count stays as it was.
    const long sets = cocoa::Cursor::setCount();
    Cursor().enable();
    EXPECT_EQ(cocoa::Cursor::setCount(), sets);
}

TEST_F(CursorTest, AClickPostsADownAndAnUp)
{
    cocoa::clearPostedCGEvents();
    // One click posts exactly two events, a left-button down then a left-button up, at the given
    // point.
    Cursor::click(Point(120, 80));
    const std::vector<cocoa::PostedCGEvent> posted = cocoa::postedCGEvents();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].type, uint32_t(cocoa::kCGEventLeftMouseDown));
    EXPECT_EQ(posted[1].type, uint32_t(cocoa::kCGEventLeftMouseUp));
    for (const cocoa::PostedCGEvent& event : posted)
    {
        EXPECT_EQ(event.location.x, 120);
        EXPECT_EQ(event.location.y, 80);
        EXPECT_EQ(event.button, 0u);
        EXPECT_EQ(event.flags, 0x100u);
        EXPECT_EQ(event.tap, 1u);
    }
}

} // namespace
} // namespace core
} // namespace orv
