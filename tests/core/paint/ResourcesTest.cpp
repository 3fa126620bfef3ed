// Gradients, patterns and symbols of the current document, through the public handles, the
// host-side objects and the simulated host's resource suites.
#include "aip/paint/Gradient.h"
#include "aip/paint/Pattern.h"
#include "aip/paint/Symbol.h"
#include "core/document/Document.h"
#include "core/messages/ArtSymbolSetChangedNotification.h"
#include "core/paint/Gradient.h"
#include "core/paint/Pattern.h"
#include "core/paint/Symbol.h"
#include "platform/host/Faults.h"
#include "platform/host/Host.h"
#include "platform/sdk/AIEntry.h"
#include "platform/sdk/AIGradient.h"
#include "platform/sdk/AINotifierData.h"
#include "platform/sdk/AIPattern.h"
#include "platform/sdk/AISymbol.h"
#include "support/DocumentModelFixture.h"

#include <cmath>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class PaintResourcesTest : public DocumentModelTest
{
protected:
    // Host calls are counted, so tests can prove that a path never reaches the host.
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        host.faults().countCalls(true);
    }

    // Every gradient and pattern handle must be disposed or released by now; a record left in
    // either registry fails the test here. The check is skipped when there are no globals.
    void TearDown() override
    {
        if (Globals* record = globals())
        {
            EXPECT_TRUE(record->gradientRegistry.empty()) << "gradient records left";
            EXPECT_TRUE(record->patternRegistry.empty()) << "pattern records left";
        }
        DocumentModelTest::TearDown();
    }

    int64_t calls(const char* suite, const char* function)
    {
        return host.faults().calls(suite, function);
    }

    // Looks up a handle's record in the four resource lists in turn, and gives null if none holds
    // it.
    host::ResourceRecord* resource(void* handle)
    {
        for (auto* list : {&document->gradients, &document->patterns, &document->brushPatterns,
                           &document->symbols})
            if (host::ResourceRecord* found = document->findResource(*list, handle))
                return found;
        return nullptr;
    }

    // Placed art with a rectangle of its own (artwork coordinates, vertical axis up).
    Art placed(AIRealRect bounds) { return Art(make(kAIArtTypePlaced, nullptr, bounds)->handle()); }
};

TEST_F(PaintResourcesTest, NewGradientsAndTheirStops)
{
    // A new gradient is linear with two stops. Its last stop sits at ramp 1 with midpoint 0.5 and
    // colour 1.0.
    std::unique_ptr<Gradient> gradient = Gradient::create();
    ASSERT_FALSE(gradient->isEmpty());
    EXPECT_TRUE(gradient->valid());
    EXPECT_EQ(gradient->name(), "New Gradient 1");
    EXPECT_EQ(gradient->gradientType(), Gradient::LinearType);
    ASSERT_EQ(gradient->stopCount(), 2);
    std::unique_ptr<Gradient::Stop> last = gradient->stopAtIndex(1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->rampPoint, 1);
    EXPECT_EQ(last->midPoint, 0.5);
    EXPECT_EQ(last->color, ArtColor(1.0));

    // Indices outside the stops never reach the host.
    const int64_t before = calls(kAIGradientSuite, "GetNthGradientStop");
    EXPECT_EQ(gradient->stopAtIndex(-1), nullptr);
    EXPECT_EQ(gradient->stopAtIndex(2), nullptr);
    EXPECT_EQ(calls(kAIGradientSuite, "GetNthGradientStop"), before);

    // Inserting at the count appends; the stop handed in receives the new one.
    Gradient::Stop made(0.9, 0.9, ArtColor::red(), 0.9);
    // Index 2 equals the count, so the stop is appended. The host's values overwrite all of made's
    // inputs of 0.9.
    ASSERT_TRUE(gradient->insertStopAtIndex(2, made));
    EXPECT_EQ(gradient->stopCount(), 3);
    EXPECT_EQ(made.rampPoint, 1) << "halfway between the last stop and the end";
    EXPECT_EQ(made.color, ArtColor(1.0));
    // Index 4 is past the new count of 3 and is refused.
    EXPECT_FALSE(gradient->insertStopAtIndex(4, made));

    // The arguments are midpoint, ramp, colour and opacity, as the clamping test shows. Midpoint
    // 0.25 and ramp 0.5 are stored as 25 and 50.
    Gradient::Stop edited(0.25, 0.5, ArtColor(0.2, 0.4, 0.6), 0.5);
    ASSERT_TRUE(gradient->setStopAtIndex(1, edited));
    host::ResourceRecord* stored = resource(gradient->aiGradientHandle());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->stops[1].midPoint, 25) << "percentages on the host";
    EXPECT_EQ(stored->stops[1].rampPoint, 50);
    EXPECT_EQ(stored->stops[1].color.kind, kThreeColor);
    EXPECT_EQ(stored->stops[1].opacity, 0.5);

    Gradient::Stop removed;
    ASSERT_TRUE(gradient->removeStopAtIndex(1, removed));
    EXPECT_EQ(removed.color, ArtColor(0.2, 0.4, 0.6));
    EXPECT_EQ(gradient->stopCount(), 2);
    // After one removal only two stops remain, and removing another is refused.
    EXPECT_FALSE(gradient->removeStopAtIndex(0, removed)) << "the host keeps two stops";
    ASSERT_TRUE(gradient->dispose());
}

TEST_F(PaintResourcesTest, StopsAreClampedBothWays)
{
    // The constructor clamps each value to 0..1: 1.5 becomes 1, -0.2 becomes 0, and 2.0 becomes 1.
    Gradient::Stop clamped(1.5, -0.2, ArtColor::blue(), 2.0);
    EXPECT_EQ(clamped.midPoint, 1);
    EXPECT_EQ(clamped.rampPoint, 0);
    EXPECT_EQ(clamped.opacity, 1);
    EXPECT_EQ(clamped.color, ArtColor::blue());

    std::unique_ptr<Gradient> gradient = Gradient::create();
    host::ResourceRecord* stored = resource(gradient->aiGradientHandle());
    // Reading divides the host's percentages and then clamps: midpoint 50 gives 0.5 and ramp 250
    // gives 1. Opacity -1, which is not a percentage, clamps to 0.
    stored->stops[0].midPoint = 50;
    stored->stops[0].rampPoint = 250;
    stored->stops[0].opacity = -1;
    std::unique_ptr<Gradient::Stop> read = gradient->stopAtIndex(0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->midPoint, 0.5);
    EXPECT_EQ(read->rampPoint, 1);
    EXPECT_EQ(read->opacity, 0);
    gradient->dispose();
}

TEST_F(PaintResourcesTest, ColoursAlongTheRampAndTypes)
{
    std::unique_ptr<Gradient> gradient = Gradient::create();
    ArtColor color = ArtColor::red();
    // The ramp runs from 1.0 at the start to 0.0 at the end. Positions are clamped first, so 1.7
    // gives the colour at 1 and -3 the colour at 0. The red passed in is overwritten.
    ASSERT_TRUE(gradient->colorAtPosition(1.7, color));
    EXPECT_EQ(color, ArtColor(1.0)) << "beyond the end is the colour at 100 %";
    ASSERT_TRUE(gradient->colorAtPosition(-3, color));
    EXPECT_EQ(color, ArtColor(0.0));
    ASSERT_TRUE(gradient->colorAtPosition(0.25, color));
    EXPECT_EQ(color, ArtColor(0.25)) << "white to black";

    const int64_t before = calls(kAIGradientSuite, "SetGradientType");
    // An unlisted type never reaches the host, as the unchanged call count shows.
    gradient->setGradientType(static_cast<Gradient::Type>(30));
    EXPECT_EQ(calls(kAIGradientSuite, "SetGradientType"), before);
    gradient->setGradientType(Gradient::RadialType);
    EXPECT_EQ(gradient->gradientType(), Gradient::RadialType);
    // A host type of 2 reads back as 0.
    resource(gradient->aiGradientHandle())->gradientType = 2;
    EXPECT_EQ(gradient->gradientType(), 0);

    gradient->setName("Sunset");
    EXPECT_EQ(gradient->name(), "Sunset");
    // Creating a gradient adds no pattern to the document.
    EXPECT_EQ(current().patternCount(), 0u);
    gradient->dispose();
}

// Handles on one host gradient share one record, whoever made the host-side objects.
TEST_F(PaintResourcesTest, HandlesOnOneGradientShareTheirRecord)
{
    std::unique_ptr<Gradient> first = Gradient::create();
    // A second host-side object on the same handle. __accessCtor finds the existing record, joins
    // it, deletes the object and nulls the pointer.
    aip::Gradient* second = new aip::Gradient(first->aiGradientHandle());
    Gradient joined = __accessCtor(second);
    EXPECT_EQ(second, nullptr) << "the second object is deleted";
    EXPECT_EQ(__accessImpl(joined), __accessImpl(*first));
    EXPECT_EQ(joined, *first);
    EXPECT_EQ(globals()->gradientRegistry.size(), 1u);
    // Default gradients compare equal to each other but never to a live one.
    EXPECT_EQ(Gradient(), Gradient()) << "records without host-side objects";
    EXPECT_NE(Gradient(), *first);
    joined.dispose();
}

// A disposed gradient leaves its handles bound but dead, and leaves the registry at once, so
// that a handle the host might hand out again never joins the dead record.
TEST_F(PaintResourcesTest, ADisposedGradientLeavesTheRegistry)
{
    std::unique_ptr<Gradient> gradient = Gradient::create();
    // The copy shares the record, so the dispose below makes the copy dead as well.
    Gradient copy(*gradient);
    AIGradientHandle handle = gradient->aiGradientHandle();
    ASSERT_TRUE(gradient->dispose());
    EXPECT_FALSE(gradient->valid());
    // A dead gradient reads as an empty name and zero stops. It still keeps its handle and is not
    // isEmpty.
    EXPECT_EQ(gradient->name(), "");
    EXPECT_EQ(gradient->stopCount(), 0);
    EXPECT_FALSE(gradient->isEmpty());
    EXPECT_EQ(gradient->aiGradientHandle(), handle);
    EXPECT_EQ(copy, *gradient);
    EXPECT_FALSE(copy.dispose()) << "gone already";
    EXPECT_TRUE(globals()->gradientRegistry.empty());

    // With the registry empty, an object on the old handle gets a record of its own, and its
    // pointer is left set.
    aip::Gradient* again = new aip::Gradient(handle);
    Gradient fresh = __accessCtor(again);
    EXPECT_NE(again, nullptr) << "a record of its own";
    EXPECT_NE(__accessImpl(fresh), __accessImpl(copy));
    EXPECT_FALSE(fresh.valid()) << "the host knows the handle no more";
}

TEST_F(PaintResourcesTest, PatternKindsComeFromTheEntrySuite)
{
    std::unique_ptr<Pattern> pattern = Pattern::create();
    ASSERT_FALSE(pattern->isEmpty());
    EXPECT_EQ(pattern->patternType(), Pattern::PlainPatternType);
    EXPECT_EQ(pattern->name(), "New Pattern 1");

    // The simulated host uses a record's address as its handle. A record in the brush-pattern list
    // reads as a brush pattern.
    host::ResourceRecord* brush = document->addResource(document->brushPatterns, "Brush");
    aip::Pattern* brushObject = new aip::Pattern(reinterpret_cast<AIPatternHandle>(brush));
    Pattern brushHandle = __accessCtor(brushObject);
    EXPECT_EQ(brushHandle.patternType(), Pattern::BrushPatternType);

    Art source = placed({0, 20, 10, 0});
    std::unique_ptr<Symbol> symbol = Symbol::create(source);
    ASSERT_FALSE(symbol->isEmpty());
    EXPECT_EQ(symbol->patternType(), Pattern::SymbolPatternType);

    // The document's own handle, used as a pattern handle, yields kind 0.
    aip::Pattern* nothing = new aip::Pattern(reinterpret_cast<AIPatternHandle>(document->handle()));
    Pattern nowhere = __accessCtor(nothing);
    EXPECT_EQ(nowhere.patternType(), 0) << "a handle the host knows as no kind";
    EXPECT_EQ(host.dictionaries().live(host::Dictionaries::Kind::Entry), 0u)
        << "every entry of the kind test is given back";
    // A try the host fails without spending the entry's reference gives it back too.
    host.faults().failFunction(kAIEntrySuite, "ToPattern", host::FaultMode::Once);
    pattern->patternType();
    EXPECT_EQ(host.faults().failures(kAIEntrySuite, "ToPattern"), 1);
    EXPECT_EQ(host.dictionaries().live(host::Dictionaries::Kind::Entry), 0u)
        << "a refused try kept the entry alive";
    EXPECT_EQ(pattern->patternType(), Pattern::PlainPatternType);

    ASSERT_TRUE(pattern->dispose());
    EXPECT_EQ(pattern->patternType(), 0);
}

TEST_F(PaintResourcesTest, PatternsKeepACopyOfTheirSourceArt)
{
    std::unique_ptr<Pattern> pattern = Pattern::create();
    EXPECT_EQ(pattern->sourceArt(), nullptr);
    // The rectangle is left, top, right, bottom with the vertical axis up. So left 10, top 30,
    // right 40, bottom 10 becomes an origin of (10, -30) and a size of 30 by 20 on the artboard.
    Art tile = placed({10, 30, 40, 10});
    pattern->setSourceArt(tile);
    std::unique_ptr<Art> source = pattern->sourceArt();
    ASSERT_NE(source, nullptr);
    EXPECT_NE(*source, tile) << "a copy";
    // The copy the pattern hands back has one child.
    EXPECT_EQ(source->childCount(), 1u);
    ArtboardRect bounds = pattern->bounds();
    EXPECT_EQ(bounds.origin.x, 10);
    EXPECT_EQ(bounds.origin.y, -30);
    EXPECT_EQ(bounds.size.width, 30);
    EXPECT_EQ(bounds.size.height, 20);

    // A failing name lookup yields an empty name.
    host.faults().failFunction(kAIPatternSuite, "GetPatternName");
    EXPECT_EQ(pattern->name(), "");
    ASSERT_TRUE(pattern->dispose());
    // Once disposed, the pattern answers with zero bounds without asking the host.
    const int64_t before = calls(kAIPatternSuite, "GetPatternTileBounds");
    EXPECT_EQ(pattern->bounds().size.width, 0);
    EXPECT_EQ(calls(kAIPatternSuite, "GetPatternTileBounds"), before)
        << "an unusable pattern asks the host nothing";
}

TEST_F(PaintResourcesTest, EditingPatternsAndSymbols)
{
    std::unique_ptr<Pattern> pattern = Pattern::create();
    Art tile = placed({0, 10, 10, 0});
    std::unique_ptr<Symbol> symbol = Symbol::create(tile);

    EXPECT_FALSE(current().enterPatternEditingMode(*symbol)) << "a symbol is not a pattern";
    EXPECT_FALSE(pattern->isBeingEdited());
    // Marking the pattern as being edited opens pattern editing mode. Applying the changes closes
    // it, so a second apply fails.
    EXPECT_TRUE(pattern->setBeingEdited(&tile));
    EXPECT_TRUE(pattern->isBeingEdited());
    EXPECT_TRUE(current().inPatternEditingMode());
    EXPECT_TRUE(current().applyPatternEditingModeChanges(*pattern));
    EXPECT_FALSE(current().inPatternEditingMode());
    EXPECT_FALSE(current().applyPatternEditingModeChanges(*pattern)) << "the editor is closed";
    EXPECT_TRUE(current().enterPatternEditingMode(*pattern));
    current().exitPatternEditingMode();
    EXPECT_FALSE(pattern->isBeingEdited());

    // Symbol editing works the same way: applying the changes ends the editing.
    EXPECT_TRUE(current().enterSymbolEditingMode(*symbol, nullptr));
    EXPECT_TRUE(symbol->isBeingEdited());
    EXPECT_TRUE(current().applySymbolEditingModeChanges(*symbol));
    EXPECT_FALSE(symbol->isBeingEdited());
    // Called with no art, setBeingEdited still returns true.
    EXPECT_TRUE(symbol->setBeingEdited(nullptr));
    current().exitSymbolEditingMode();
    EXPECT_FALSE(current().inSymbolEditingMode());
    pattern->dispose();
    symbol->dispose();
}

TEST_F(PaintResourcesTest, SymbolInstancesAreMeasuredThroughTheirDefinition)
{
    // Empty art gives an empty symbol before any host call is made.
    EXPECT_TRUE(Symbol::create(Art())->isEmpty());
    EXPECT_EQ(calls(kAISymbolSuite, "NewSymbolPattern"), 0) << "empty art makes no host call";

    Art source = placed({0, 20, 10, 0}); // 10 by 20
    std::unique_ptr<Symbol> symbol = Symbol::create(source);
    ASSERT_FALSE(symbol->isEmpty());
    EXPECT_EQ(symbol->name(), "New Symbol 1");
    ASSERT_EQ(current().symbolDefCount(), 1u);
    EXPECT_EQ(*current().symbolDefAtIndex(0), *symbol);
    EXPECT_EQ(current().symbolDefAtIndex(1), nullptr);

    // The instance is centred on (100, -50). The 10 by 20 source therefore starts at 100 - 5 = 95
    // and -50 - 10 = -60. Its area is 10·20 = 200 and its perimeter 2·(10 + 20) = 60.
    std::unique_ptr<Art> instance = symbol->newInstance(ArtboardPoint(100, -50), PaintOrder(140));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->artType(), ArtType(340));
    ArtboardRect bounds = instance->noStrokeBounds();
    EXPECT_EQ(bounds.origin.x, 95) << "centred on the point";
    EXPECT_EQ(bounds.origin.y, -60);
    EXPECT_EQ(*instance->symbol(), *symbol);
    EXPECT_EQ(instance->area(), 200);
    EXPECT_EQ(instance->perimeter(), 60);

    // Scaled to twice the width and height: twice the perimeter, four times the area.
    instance->scale(2, false);
    // Scaling by 2 doubles the perimeter to 120 and quadruples the area to 800.
    EXPECT_NEAR(instance->perimeter(), 120, 1e-9);
    EXPECT_NEAR(instance->area(), 800, 1e-9);

    std::unique_ptr<Symbol> other = Symbol::create(placed({0, 5, 5, 0}));
    // Once the instance shows other, the first symbol has no instance left and can be disposed.
    // other cannot, until the instance itself is gone.
    EXPECT_TRUE(instance->setSymbol(*other));
    EXPECT_EQ(*instance->symbol(), *other);
    EXPECT_FALSE(source.setSymbol(*other)) << "only symbol instances show symbols";
    EXPECT_TRUE(symbol->dispose()) << "no instance shows it any more";
    EXPECT_FALSE(other->dispose()) << "an instance shows it";
    ASSERT_TRUE(instance->dispose());
    EXPECT_TRUE(other->dispose());
}

// A symbol handle that joins a record a pattern handle made gives the record its symbol
// object, so the symbol's own operations work on it.
TEST_F(PaintResourcesTest, ASymbolHandleUpgradesAPatternRecord)
{
    // Only the local record is released; the host symbol stays, as the later lookups show.
    std::unique_ptr<Symbol> made = Symbol::create(placed({0, 4, 4, 0}));
    AIPatternHandle handle = made->aiPatternHandle();
    made.reset();
    EXPECT_TRUE(globals()->patternRegistry.empty());

    // The plain pattern handle joins first and creates the record. The symbol handle then joins
    // that same record instead of making its own.
    aip::Pattern* plain = new aip::Pattern(handle);
    Pattern pattern = __accessCtor(plain);
    aip::Symbol* symbolic = new aip::Symbol(handle);
    Symbol symbol = __accessCtor(symbolic);
    EXPECT_EQ(__accessImpl(symbol), __accessImpl(pattern)) << "one record";
    EXPECT_TRUE(symbol.valid());
    EXPECT_NE(symbol.sourceArt(), nullptr);
    EXPECT_EQ(pattern.name(), "New Symbol 1");
    EXPECT_EQ(symbol, symbol);
    std::unique_ptr<Art> instance = symbol.newInstance(ArtboardPoint(0, 0), PaintOrder(140));
    ASSERT_NE(instance, nullptr);
    instance->dispose();
    EXPECT_TRUE(symbol.dispose());
}

TEST_F(PaintResourcesTest, SymbolSetNotificationsHandOutTheSymbolsOfEachChange)
{
    std::unique_ptr<Symbol> first = Symbol::create(placed({0, 4, 4, 0}));
    std::unique_ptr<Symbol> second = Symbol::create(placed({0, 8, 8, 0}));
    // The first symbol is renamed and changed; kind 9 is the host's and nobody's here.
    const AIPatternHandle symbols[] = {first->aiPatternHandle(), second->aiPatternHandle(),
                                       first->aiPatternHandle(), second->aiPatternHandle()};
    // By the assertions below, kind 0 lists the second symbol as added, kinds 2 and 3 list the
    // first as renamed and changed, and kind 9 lists nothing.
    const int32_t kinds[] = {2, 0, 3, 9};
    // There are four changes, read in step from the symbols and kinds arrays.
    AIArtSymbolSetChangedNotifierData data{nullptr, 4, symbols, kinds};
    {
        // The payload and the lists it hands out live only in this block. Every handle is given
        // back before the registry check after it.
        ArtSymbolSetChangedNotification payload(ArtSymbolSetChangedNotifierType, &data);
        const auto names = [](const std::vector<std::shared_ptr<Symbol>>& list)
        {
            std::vector<std::string> out;
            for (const auto& symbol : list)
                out.push_back(symbol->name());
            return out;
        };
        std::vector<std::shared_ptr<Symbol>> added = payload.addedSymbols();
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(*added[0], *second) << "the same symbol, one record";
        EXPECT_EQ(names(payload.renamedSymbols()), (std::vector<std::string>{"New Symbol 1"}));
        EXPECT_EQ(names(payload.changedSymbols()), (std::vector<std::string>{"New Symbol 1"}));
        EXPECT_TRUE(payload.removedSymbols().empty());

        // The same data under another notifier type is not read.
        ArtSymbolSetChangedNotification other(ArtObjectsChangedNotifierType, &data);
        EXPECT_TRUE(other.addedSymbols().empty()) << "another notification lists none";
    }
    first.reset();
    second.reset();
    EXPECT_TRUE(globals()->patternRegistry.empty()) << "every handle handed out is given back";
}

TEST_F(PaintResourcesTest, PaintStylesCarryTheirGradientOrPattern)
{
    std::unique_ptr<Pattern> pattern = Pattern::create();
    // Scale 1.5 and 0.5 are stored on the host as percentages, and the 90-degree angle is stored
    // as rotate in degrees. Reading back restores the scales, the reflection, the 20-degree shear
    // axis and the same pattern.
    ArtColor::PatternStyle style(*pattern, 2, Angle(30, Angle::DegreeUnits), 1.5, 0.5,
                                 Angle(90, Angle::DegreeUnits), true, Angle(45, Angle::DegreeUnits),
                                 Angle(10, Angle::DegreeUnits), Angle(20, Angle::DegreeUnits),
                                 TransformMatrix());
    ArtColor paint(style);
    EXPECT_EQ(paint.colorType(), ArtColor::TypePattern);
    const AIColor record = __accessImpl(paint)->toAIColor();
    EXPECT_EQ(record.c.p.scale.h, 150) << "percent on the host";
    EXPECT_EQ(record.c.p.scale.v, 50);
    EXPECT_NEAR(record.c.p.rotate, 90, 1e-12) << "degrees on the host";
    ArtColor::PatternStyle back = paint.pattern();
    EXPECT_EQ(back.scaleX, 1.5);
    EXPECT_EQ(back.scaleY, 0.5);
    EXPECT_TRUE(back.reflect);
    EXPECT_NEAR(back.shearAxis.asDegrees(), 20, 1e-12);
    ASSERT_NE(back.pattern, nullptr);
    EXPECT_EQ(*back.pattern, *pattern);
    EXPECT_EQ(paint.channels().type, 0);
    // A plain colour reads back as a default pattern style with no pattern.
    EXPECT_EQ(ArtColor::red().pattern().pattern, nullptr) << "other colours: the default style";

    std::unique_ptr<Gradient> gradient = Gradient::create();
    // The host's vertical axis is flipped, so origin y = 7 is stored as -7 and read back as 7.
    ArtColor ramp(ArtColor::GradientStyle(*gradient, ArtboardPoint(5, 7),
                                          Angle(45, Angle::DegreeUnits), 100, TransformMatrix(),
                                          Angle(0, Angle::DegreeUnits), 0));
    EXPECT_EQ(ramp.colorType(), ArtColor::TypeGradient);
    EXPECT_EQ(__accessImpl(ramp)->toAIColor().c.b.gradientOrigin.v, -7) << "the host's axis";
    ArtColor::GradientStyle read = ramp.gradient();
    ASSERT_NE(read.gradient, nullptr);
    EXPECT_EQ(*read.gradient, *gradient);
    EXPECT_EQ(read.origin, ArtboardPoint(5, 7));
    EXPECT_NEAR(read.angle.asDegrees(), 45, 1e-12);
    EXPECT_EQ(read.length, 100);
    // A copy of the gradient paint compares equal to it.
    ArtColor sameRamp = ramp;
    EXPECT_EQ(sameRamp, ramp);
    pattern->dispose();
    gradient->dispose();
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
