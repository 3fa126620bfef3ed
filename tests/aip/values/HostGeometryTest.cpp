/*
 * Checks that the geometry value types convert to and from the host, toolkit and Cocoa records.
 * Points rounded into host integers go halves away from zero, sizes and Cocoa values copy
 * unrounded, and host rectangles round each edge on its own. Host rectangles and matrices must
 * survive a round trip byte for byte, so those checks use memcmp.
 */
#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/values/Size.h"
#include "aip/values/TransformMatrix.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{

using orv::aip::Point;
using orv::aip::Rect;
using orv::aip::Size;
using orv::aip::TransformMatrix;

TEST(HostPointTest, ConversionsToAndFromTheRecords)
{
    Point fromToolkit(ADMPoint{-3, 7});
    EXPECT_EQ(fromToolkit.x, -3);
    EXPECT_EQ(fromToolkit.y, 7);

    Point fromHost(AIPoint{4, -9});
    EXPECT_EQ(fromHost.x, 4);
    EXPECT_EQ(fromHost.y, -9);

    Point fromCocoa(cocoa::CGPoint{1.25, -2.5});
    EXPECT_EQ(fromCocoa.x, 1.25);
    EXPECT_EQ(fromCocoa.y, -2.5);
    // Assigning a CGPoint replaces both coordinates, and toNSPoint hands them back unrounded, so
    // 4.75 and 8.5 come out exact.
    fromCocoa = cocoa::CGPoint{4.75, 8.5};
    cocoa::NSPoint back = fromCocoa.toNSPoint();
    EXPECT_EQ(back.x, 4.75);
    EXPECT_EQ(back.y, 8.5);

    struct Case
    {
        double x, y;
        int32_t h, v;
    };
    // Halves go away from zero on either sign, so 1.5 gives 2 and -1.5 gives -2, while -0.49 falls
    // to 0. The 1e9 case checks that a large value still fits the 32-bit fields.
    const Case cases[] = {
        {1.5, -1.5, 2, -2}, {1.49, -1.49, 1, -1}, {2.5, -2.5, 3, -3},
        {0.5, -0.5, 1, -1}, {-0.49, 0.49, 0, 0},  {1e9, -1e9, 1000000000, -1000000000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        AIPoint p = Point(c.x, c.y).toAIPoint();
        EXPECT_EQ(p.h, c.h);
        EXPECT_EQ(p.v, c.v);
    }
}

TEST(HostSizeTest, ConversionsCopyUnrounded)
{
    Size fromHost(AISize{1.25, -0.5});
    AISize host = fromHost.toAISize();
    EXPECT_EQ(host.width, 1.25);
    EXPECT_EQ(host.height, -0.5);
    Size fromCocoa(cocoa::CGSize{0.1, 0.7});
    cocoa::NSSize cocoaSize = fromCocoa.toNSSize();
    EXPECT_EQ(cocoaSize.width, 0.1);
    EXPECT_EQ(cocoaSize.height, 0.7);
}

TEST(HostRectTest, ToAIRectRoundsEachEdgeOnItsOwn)
{
    struct Case
    {
        double x, y, width, height;
        AIRect expected;
    };
    const Case cases[] = {
        {0.4, 0.4, 0.4, 0.4, {0, 0, 1, 1}}, // 0.8 rounds up although the width rounds to 0
        {-0.5, -0.5, 1, 1, {-1, -1, 1, 1}}, // halves away from zero on both sides
        {10, 20, -5, 10, {10, 20, 5, 30}},  // negative width kept
        {1.49, 2.51, 3.02, 0, {1, 3, 5, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.x << ", " << c.y << ", " << c.width << ", " << c.height);
        // Right and bottom come from rounding x + width and y + height, not from adding a rounded
        // width to a rounded left: for x 1.49 and width 3.02 the right edge is round(4.51) = 5.
        AIRect r = Rect(c.x, c.y, c.width, c.height).toAIRect();
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

TEST(HostRectTest, ToolkitAndCocoaRecords)
{
    // The toolkit record holds edges, so left 10 and right 5 read back as width 5 - 10 = -5, and
    // top 20 to bottom 30 as height 10.
    Rect fromToolkit(ADMRect{10, 20, 5, 30});
    EXPECT_EQ(fromToolkit.origin.x, 10);
    EXPECT_EQ(fromToolkit.origin.y, 20);
    EXPECT_EQ(fromToolkit.size.width, -5); // nothing normalises it
    EXPECT_EQ(fromToolkit.size.height, 10);

    // A rectangle read from the host goes back unchanged.
    const AIRect host = {-3, 4, 10, -2};
    AIRect hostBack = Rect(host).toAIRect();
    EXPECT_EQ(std::memcmp(&host, &hostBack, sizeof host), 0);

    Rect fromCocoa(cocoa::CGRect{{1.5, 2.5}, {-3.25, 4.75}});
    cocoa::NSRect back = fromCocoa.toNSRect();
    EXPECT_EQ(back.origin.x, 1.5);
    EXPECT_EQ(back.origin.y, 2.5);
    EXPECT_EQ(back.size.width, -3.25);
    EXPECT_EQ(back.size.height, 4.75);

    Rect assigned(1, 1, 1, 1);
    assigned = cocoa::NSMakeRect(7, 8, 9, 10);
    EXPECT_EQ(assigned.origin.x, 7);
    EXPECT_EQ(assigned.size.height, 10);
    // (16, 18) is the far corner (7 + 9, 8 + 10), so that corner counts as inside.
    EXPECT_TRUE(assigned.containsPoint(Point(16, 18)));
}

TEST(HostTransformMatrixTest, HostMatricesCrossBitForBit)
{
    // Under ==, negative zero equals positive zero and NaN equals nothing, so only the byte
    // comparison below shows these values cross unchanged.
    const AIRealMatrix host = {-0.0,
                               1e-310,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               0.1,
                               -123456.789};
    TransformMatrix m(host);
    AIRealMatrix back = m.toAIRealMatrix();
    EXPECT_EQ(std::memcmp(&host, &back, sizeof host), 0);

    TransformMatrix assigned;
    assigned = host;
    back = assigned.toAIRealMatrix();
    EXPECT_EQ(std::memcmp(&host, &back, sizeof host), 0);

    // The host-side matrix computes as the plain one.
    TransformMatrix scale;
    scale.concatScale(2, 3);
    // The vertical scale of 3 must land in the host record's d field.
    EXPECT_EQ(scale.toAIRealMatrix().d, 3);
}

} // namespace
