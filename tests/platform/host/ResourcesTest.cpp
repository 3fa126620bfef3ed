/*
 * Exercises the gradient, pattern, symbol and entry suites against a document the fixture creates
 * before each test. Resources made through the suites without naming a document land in that one,
 * and the save-and-reopen test relies on this. placed() supplies placed art with chosen bounds to
 * serve as pattern tiles and symbol sources. The tests check interpolation, what deletion leaves
 * behind, which entry kinds a pattern converts to, symbol instances, and the names a document file
 * keeps.
 */
#include "HostTestSupport.h"

#include "platform/host/Art.h"
#include "platform/host/UnicodeText.h"

#include <cstdio>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class HostResourcesTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        document = host.documents().create("Resources");
    }
    const AIGradientSuite& gradients()
    {
        return suite<AIGradientSuite>(kAIGradientSuite, kAIGradientSuiteVersion);
    }
    const AIPatternSuite& patterns()
    {
        return suite<AIPatternSuite>(kAIPatternSuite, kAIPatternSuiteVersion);
    }
    const AISymbolSuite& symbols()
    {
        return suite<AISymbolSuite>(kAISymbolSuite, kAISymbolSuiteVersion);
    }
    const AIEntrySuite& entries()
    {
        return suite<AIEntrySuite>(kAIEntrySuite, kAIEntrySuiteVersion);
    }

    // Bounds are given as left, top, right, bottom, so {0, 10, 10, 0} is a 10 by 10 square with
    // its top above its bottom.
    ArtRecord* placed(AIRealRect bounds)
    {
        ArtRecord* art = document->makeArt(kAIArtTypePlaced);
        document->place(art, kPlaceAboveAll, nullptr);
        art->bounds = bounds;
        return art;
    }

    static AIColor rgb(double r, double g, double b)
    {
        AIColor color = {};
        color.kind = kThreeColor;
        color.c.rgb = {r, g, b};
        return color;
    }

    Document* document = nullptr;
};

TEST_F(HostResourcesTest, GradientRampsInterpolateStopsOfOneKind)
{
    AIGradientHandle gradient = nullptr;
    ASSERT_EQ(gradients().NewGradient(&gradient), kNoErr);
    // A new gradient already has two stops, as the save test reads back. Indices 0 and 1 therefore
    // replace them: red at ramp 0 and blue at 100, both with midpoint 50.
    AIGradientStop stop = {50, 0, rgb(1, 0, 0), 1};
    ASSERT_EQ(gradients().SetNthGradientStop(gradient, 0, &stop), kNoErr);
    stop = {50, 100, rgb(0, 0, 1), 1};
    ASSERT_EQ(gradients().SetNthGradientStop(gradient, 1, &stop), kNoErr);

    AIColor color = {};
    // With a midpoint of 50 the ramp is linear. At 25, red falls from 1 to 0.75 and blue rises
    // from 0 to 0.25.
    ASSERT_EQ(gradients().GetGradientColorAt(gradient, 25, &color), kNoErr);
    EXPECT_EQ(color.kind, kThreeColor);
    EXPECT_EQ(color.c.rgb.red, 0.75);
    EXPECT_EQ(color.c.rgb.blue, 0.25);
    ASSERT_EQ(gradients().GetGradientColorAt(gradient, 250, &color), kNoErr);
    EXPECT_EQ(color.c.rgb.blue, 1) << "clamped to 100 %";

    AIGradientStop made = {};
    // Inserting at index 1 puts the new stop halfway, at ramp 50, with the colour already there
    // (red 0.5). The gradient now has three stops.
    ASSERT_EQ(gradients().InsertGradientStop(gradient, 1, &made), kNoErr);
    EXPECT_EQ(made.rampPoint, 50);
    EXPECT_EQ(made.color.c.rgb.red, 0.5) << "the ramp's colour where it was made";
    stop = {50, 60, rgb(0, 1, 0), 1};
    // The middle stop becomes grey at ramp 60, so the query at 80 falls between a grey stop and
    // the blue one at 100. With three stops, index 3 is past the end for reading and index 4 is
    // past it for inserting.
    stop.color.kind = kGrayColor;
    ASSERT_EQ(gradients().SetNthGradientStop(gradient, 1, &stop), kNoErr);
    ASSERT_EQ(gradients().GetGradientColorAt(gradient, 80, &color), kNoErr);
    EXPECT_EQ(color.kind, kGrayColor) << "between stops of two kinds: the earlier stop's colour";
    EXPECT_EQ(gradients().GetNthGradientStop(gradient, 3, &made), kOutOfRangeErr);
    EXPECT_EQ(gradients().InsertGradientStop(gradient, 4, &made), kOutOfRangeErr);
}

TEST_F(HostResourcesTest, DeletedResourcesNameNothingForGood)
{
    AIGradientHandle gradient = nullptr;
    ASSERT_EQ(gradients().NewGradient(&gradient), kNoErr);
    EXPECT_TRUE(gradients().ValidateGradient(gradient));
    ASSERT_EQ(gradients().DeleteGradient(gradient), kNoErr);
    // A deleted handle fails validation and every query on it.
    EXPECT_FALSE(gradients().ValidateGradient(gradient));
    int16_t count = 0;
    EXPECT_EQ(gradients().GetGradientStopCount(gradient, &count), kBadParameterErr);
    AIGradientHandle next = nullptr;
    ASSERT_EQ(gradients().NewGradient(&next), kNoErr);
    EXPECT_NE(next, gradient) << "a handle is never handed out twice";

    AIPatternHandle pattern = nullptr;
    ASSERT_EQ(patterns().NewPattern(&pattern), kNoErr);
    ArtRecord* tile = placed({0, 10, 10, 0});
    // The definition the pattern keeps has no parent, while the tile was placed in the document's
    // layers.
    ASSERT_EQ(patterns().SetPatternArt(pattern, tile->handle()), kNoErr);
    AIArtHandle art = nullptr;
    ASSERT_EQ(patterns().GetPatternArt(pattern, &art), kNoErr);
    ArtRecord* definition = document->findArt(art);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->parent, nullptr) << "outside the layers";
    // Disposing the definition through the document is refused while its pattern holds it.
    EXPECT_EQ(document->disposeArt(definition), kBadParameterErr);
    ASSERT_EQ(patterns().DeletePattern(pattern), kNoErr);
    EXPECT_EQ(document->findArt(art), nullptr) << "its art goes with it";
    EXPECT_FALSE(patterns().ValidatePattern(pattern));
}

// Entries stand for patterns of one kind each; the kind test of the framework rests on it.
TEST_F(HostResourcesTest, PatternEntriesKnowTheirKind)
{
    AIPatternHandle pattern = nullptr;
    ASSERT_EQ(patterns().NewPattern(&pattern), kNoErr);
    AIPatternHandle symbol = nullptr;
    // Made with the arguments the symbol test accepts; the same call with 0 in place of 5 is
    // refused there.
    ASSERT_EQ(symbols().NewSymbolPattern(&symbol, placed({0, 5, 5, 0})->handle(), 5, 0, 0), kNoErr);
    // A brush pattern is made as a document resource, and its record pointer is used as the
    // pattern handle.
    AIPatternHandle brush =
        reinterpret_cast<AIPatternHandle>(document->addResource(document->brushPatterns, "Brush"));

    // Each From call for a kind other than the pattern's own answers nullptr.
    EXPECT_EQ(entries().FromSymbolPattern(pattern), nullptr);
    EXPECT_EQ(entries().FromBrushPattern(symbol), nullptr);
    EXPECT_EQ(entries().FromPattern(brush), nullptr);

    AIEntryRef entry = entries().FromSymbolPattern(symbol);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entries().GetType(entry), kAISymbolPatternRefEntryType);
    // FromSymbolPattern made one reference and AddRef a second. The live count reaching 0 after
    // ToSymbolPattern means the failing ToPattern released one as well.
    entries().AddRef(entry);
    AIPatternHandle out = nullptr;
    EXPECT_EQ(entries().ToPattern(entry, &out), kWrongTypeErr);
    EXPECT_EQ(out, nullptr);
    ASSERT_EQ(entries().ToSymbolPattern(entry, &out), kNoErr) << "consumes the last reference";
    EXPECT_EQ(out, symbol);
    EXPECT_EQ(host.dictionaries().live(Dictionaries::Kind::Entry), 0u);

    // A conversion whose pattern was deleted is refused, yet it still releases the entry, as the
    // live count of 0 shows.
    AIEntryRef stale = entries().FromPattern(pattern);
    ASSERT_EQ(patterns().DeletePattern(pattern), kNoErr);
    EXPECT_EQ(entries().ToPattern(stale, &out), kBadParameterErr) << "its pattern is gone";
    EXPECT_EQ(host.dictionaries().live(Dictionaries::Kind::Entry), 0u);
}

TEST_F(HostResourcesTest, SymbolsAndTheirInstances)
{
    ArtRecord* source = placed({0, 20, 10, 0});
    AIPatternHandle symbol = nullptr;
    EXPECT_EQ(symbols().NewSymbolPattern(&symbol, source->handle(), 0, 0, 0), kBadParameterErr);
    ASSERT_EQ(symbols().NewSymbolPattern(&symbol, source->handle(), 5, 0, 0), kNoErr);
    ai::UnicodeString name;
    ASSERT_EQ(patterns().GetPatternName(symbol, name), kNoErr) << "a symbol is a pattern too";
    EXPECT_EQ(textOf(name), "New Symbol 1");

    AIArtHandle instance = nullptr;
    // The source is 10 wide and 20 high, so an instance centred on (100, 50) has left 100 - 5 = 95
    // and top 50 + 10 = 60.
    ASSERT_EQ(
        symbols().NewInstanceAtLocation(symbol, {100, 50}, kPlaceAboveAll, nullptr, &instance),
        kNoErr);
    ArtRecord* placedInstance = document->findArt(instance);
    ASSERT_NE(placedInstance, nullptr);
    EXPECT_EQ(placedInstance->type, kAIArtTypeSymbol);
    EXPECT_EQ(placedInstance->symbol, symbol);
    EXPECT_EQ(placedInstance->bounds.left, 95);
    EXPECT_EQ(placedInstance->bounds.top, 60);
    // Deletion is refused while an instance exists and succeeds once the only instance is
    // disposed.
    EXPECT_EQ(symbols().DeleteSymbolPattern(symbol), kBadParameterErr) << "an instance uses it";
    ASSERT_EQ(document->disposeArt(placedInstance), kNoErr);
    EXPECT_EQ(symbols().DeleteSymbolPattern(symbol), kNoErr);
    EXPECT_FALSE(symbols().ValidateSymbolPattern(symbol));
}

TEST_F(HostResourcesTest, DocumentFilesKeepResourceNames)
{
    // Added as "Brush"; the reopened file gives back "Brush 1", the name the document stored for
    // it.
    document->addResource(document->brushPatterns, "Brush");
    AIGradientHandle gradient = nullptr;
    ASSERT_EQ(gradients().NewGradient(&gradient), kNoErr);
    const std::string path = ::testing::TempDir() + "resources.orvdoc";
    std::string reason;
    ASSERT_TRUE(driver.saveDocument(document, path, &reason)) << reason;
    Document* opened = driver.openDocument(path, &reason);
    ASSERT_NE(opened, nullptr) << reason;
    ASSERT_EQ(opened->brushPatterns.size(), 1u);
    EXPECT_EQ(opened->brushPatterns[0]->name, "Brush 1");
    ASSERT_EQ(opened->gradients.size(), 1u);
    EXPECT_EQ(opened->gradients[0]->stops.size(), 2u) << "white to black again";
    std::remove(path.c_str());
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
