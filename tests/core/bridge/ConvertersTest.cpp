/*
 * Checks the converters between public values and host values, with one table of inputs and
 * expected outputs per kind: locales, pin points, art attribute bits, match attribute bits, match
 * art types and hit requests. Where a reverse converter exists, the same table runs in both
 * directions, so a mapping changed on only one side fails the paired check. The last test shows
 * that a converted callback is a separate object the caller owns, and that it keeps working after
 * its source goes out of scope.
 */
#include "core/bridge/Converters.h"
#include "core/plugin/Callback.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using namespace orv::core;

TEST(ConvertersTest, LocalesKeepTheirNumberOrFallBackToEnglish)
{
    struct Case
    {
        int32_t in, out;
    };
    // Four values pass through unchanged in both directions; every other value, such as 215
    // between two kept ones, 90, 0 or a negative, comes out as 210.
    const Case cases[] = {{100, 100}, {210, 210}, {300, 300}, {480, 480}, {215, 210},
                          {490, 210}, {90, 210},  {0, 210},   {-100, 210}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(__pubLocaleToIntLocale(Locale(c.in)), c.out) << c.in;
        EXPECT_EQ(__intLocaleToPubLocale(orv::plat::Locale(c.in)), c.out) << c.in;
    }
}

TEST(ConvertersTest, PinPoints)
{
    struct Case
    {
        int32_t in, toHost, toPublic;
    };
    // Into the host, 0 and every value outside 1 to 9 become 1. Back to the public side, the same
    // values become 0. So public 0 and 1 both reach the host as 1, but only host 1 returns as 1.
    const Case cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 2, 2}, {9, 9, 9}, {10, 1, 0}, {-1, 1, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(__pubPinPointToIntPinPoint(BoundsPinPointType(c.in)), c.toHost) << c.in;
        EXPECT_EQ(__intPinPointToPubPinPoint(orv::aip::BoundsPinPointType(c.in)), c.toPublic)
            << c.in;
    }
}

TEST(ConvertersTest, ArtAttributesMapBitByBit)
{
    struct Case
    {
        int32_t pub, host;
    };
    // Each public bit has one host bit, and the mapping is a table, not a shift: 0x1, 0x10, 0x20
    // and 0x800 keep their place, while 0x2 moves to 0x8 and 0x4 moves to 0x2.
    const Case single[] = {{0x1, 0x1},     {0x2, 0x8},     {0x4, 0x2},       {0x8, 0x4},
                           {0x10, 0x10},   {0x20, 0x20},   {0x40, 0x1000},   {0x80, 0x10000},
                           {0x100, 0x200}, {0x200, 0x400}, {0x400, 0x40000}, {0x800, 0x800}};
    // Each of these gathers all twelve mapped bits of its side, for the combined checks below.
    int32_t allPub = 0, allHost = 0;
    for (const Case& c : single)
    {
        EXPECT_EQ(__pubArtAttrToIntArtAttr(ArtAttribute(c.pub)), c.host) << c.pub;
        EXPECT_EQ(__intArtAttrToPubArtAttr(c.host), c.pub) << c.host;
        allPub |= c.pub;
        allHost |= c.host;
    }
    // Several bits convert independently; bits outside the twelve are dropped.
    EXPECT_EQ(__pubArtAttrToIntArtAttr(ArtAttribute(allPub)), allHost);
    EXPECT_EQ(__intArtAttrToPubArtAttr(allHost), allPub);
    // 0x1000 has no entry in the public table, so only 0x2 survives and becomes host 0x8.
    EXPECT_EQ(__pubArtAttrToIntArtAttr(ArtAttribute(0x1000 | 0x2)), 0x8);
    // Host 0x40 and 0x80 match no host entry, so only 0x4 converts, to public 0x8.
    EXPECT_EQ(__intArtAttrToPubArtAttr(0x40 | 0x80 | 0x4), 0x8);
    // With every bit set, exactly the twelve mapped host bits come out.
    EXPECT_EQ(__pubArtAttrToIntArtAttr(ArtAttribute(-1)), allHost);
}

TEST(ConvertersTest, MatchAttributesAddEightBits)
{
    struct Case
    {
        int32_t pub, host;
    };
    // Eight more public bits above 0x800, each with its own host bit; with the twelve shared ones
    // they fill every host bit from 0x1 to 0x80000.
    const Case extra[] = {{0x1000, 0x40},     {0x2000, 0x80},    {0x4000, 0x100},
                          {0x8000, 0x2000},   {0x10000, 0x4000}, {0x20000, 0x8000},
                          {0x40000, 0x20000}, {0x80000, 0x80000}};
    for (const Case& c : extra)
    {
        EXPECT_EQ(__pubMatchArtAttrToIntArtAttr(MatchArtAttribute(c.pub)), c.host) << c.pub;
        EXPECT_EQ(__intArtAttrToPubMatchArtAttr(c.host), c.pub) << c.host;
    }
    // The twelve shared bits map as for ArtAttribute.
    for (int32_t bit = 0x1; bit <= 0x800; bit <<= 1)
        EXPECT_EQ(__pubMatchArtAttrToIntArtAttr(MatchArtAttribute(bit)),
                  __pubArtAttrToIntArtAttr(ArtAttribute(bit)))
            << bit;
    // All twenty bits cover exactly the host's twenty; nothing else survives.
    EXPECT_EQ(__pubMatchArtAttrToIntArtAttr(MatchArtAttribute(-1)), 0xfffff);
    // On the host side too, -1 keeps only the twenty mapped bits.
    EXPECT_EQ(__intArtAttrToPubMatchArtAttr(-1), 0xfffff);
    // 0x100000, the bit just past the twenty, maps to nothing.
    EXPECT_EQ(__pubMatchArtAttrToIntArtAttr(MatchArtAttribute(0x100000)), 0);
}

TEST(ConvertersTest, MatchArtTypesBecomeHostTypeLists)
{
    typedef std::vector<AIArtType> Types;
    // MatchAnyArt becomes the single host value -1, not a list of every type.
    EXPECT_EQ(__pubMatchArtTypeToIntArtType(MatchAnyArt), Types{-1});
    // Each set public bit adds one host type in bit order, so 0x1 gives 1 and 0x2 gives 2.
    EXPECT_EQ(__pubMatchArtTypeToIntArtType(MatchArtType(0x3)), (Types{1, 2}));
    // 0x800 lies past the eleven type bits, so the list is empty, as for MatchNoArt.
    EXPECT_EQ(__pubMatchArtTypeToIntArtType(MatchArtType(0x800)), Types{});
    EXPECT_EQ(__pubMatchArtTypeToIntArtType(MatchNoArt), Types{});
    // All eleven bits give eleven types; host types 4, 5, 6 and 8 have no bit.
    EXPECT_EQ(__pubMatchArtTypeToIntArtType(MatchArtType(0x7ff)),
              (Types{1, 2, 3, 7, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(__pubMatchArtTypeToIntArtType(MatchLegacyTextArt | MatchPlacedArt), (Types{7, 15}));

    // The reverse gives each host type's bit back.
    for (int32_t bit = 0x1; bit <= 0x400; bit <<= 1)
    {
        // Each single bit must give exactly one host type, and converting that type back must
        // return the same bit.
        const Types host = __pubMatchArtTypeToIntArtType(MatchArtType(bit));
        ASSERT_EQ(host.size(), 1u);
        EXPECT_EQ(__intArtTypeToPubMatchArtType(host[0]), bit);
    }
    // -1 returns to MatchAnyArt, while types with no bit, and other negatives such as -2, give 0.
    EXPECT_EQ(__intArtTypeToPubMatchArtType(-1), MatchAnyArt);
    for (AIArtType unknown : {0, 4, 5, 6, 8, 16, -2})
        EXPECT_EQ(__intArtTypeToPubMatchArtType(unknown), 0) << unknown;
}

TEST(ConvertersTest, HitRequestsKeepTheHostBits)
{
    struct Case
    {
        int32_t in, out;
    };
    // 7, 9 and 0x10000 pass unchanged, and 0x20 is cleared. From 0x1003f the value 0x1001f is
    // kept. -1 and -65537 come back whole, while -2 is cut to 0x1001e.
    const Case cases[] = {{-1, -1},           {-65537, -65537},   {7, 7},        {9, 9}, {0x20, 0},
                          {0x1003f, 0x1001f}, {0x10000, 0x10000}, {-2, 0x1001e}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(__pubHitRequestToIntHitRequest(HitRequest(c.in)), c.out) << c.in;
}

// Counts its calls, so the test can see how many times a converted callback reached this object.
class Counter
{
public:
    void bump() { ++count; }
    int count = 0;
};

TEST(ConvertersTest, ACallbackCloneOutlivesItsOriginal)
{
    Counter counter;
    std::unique_ptr<orv::utils::Callback> clone;
    {
        __Callback<Counter> original(&counter, &Counter::bump);
        // The converted callback is a new object handed to the unique_ptr; the original is
        // destroyed at the closing brace just after.
        clone.reset(__pubCallbackToIntCallback(original));
    }
    ASSERT_NE(clone, nullptr);
    // Both runs reach counter after the original is gone, so the clone carries its own target and
    // method rather than pointing back at the original.
    clone->execute();
    clone->execute();
    EXPECT_EQ(counter.count, 2);
}

} // namespace
