/*
 * Tests the Art handle against the fixture's fake host document. Handles on the same host art
 * share one record in a registry, the record lives only while handles hold it, and disposing
 * through one handle makes every handle invalid. Further cases check where new art goes for each
 * paint order, and how transforms and bounds turn host rectangles into artboard rectangles with
 * the top negated. Others check that iteration survives disposal and that attributes, blending,
 * dictionaries, artboards and plug-in facets read and write through to the host records. The rect
 * and expectRect helpers build rectangles and compare them to within 1e-9 per field.
 */
#include "support/DocumentModelFixture.h"

#include "aip/document/Art.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/Artboard.h"
#include "core/document/CustomArt.h"
#include "core/document/Layer.h"
#include "core/values/Angle.h"
#include "platform/sdk/AITransformArt.h"

#include <cmath>
#include <functional>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class ArtTest : public DocumentModelTest
{
protected:
    // The rectangle as the public API gives it.
    static ArtboardRect rect(double x, double y, double width, double height)
    {
        ArtboardRect r;
        r.origin.x = x;
        r.origin.y = y;
        r.size.width = width;
        r.size.height = height;
        return r;
    }

    // Each field is checked on its own, so a failure names the field, and what labels the case in
    // the message.
    static void expectRect(const ArtboardRect& actual, const ArtboardRect& expected,
                           const std::string& what)
    {
        EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9) << what;
        EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9) << what;
        EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9) << what;
        EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9) << what;
    }
};

TEST_F(ArtTest, HandlesOnOneArtShareARecordAndADisposedArtIsInvalidInEveryHandle)
{
    host::ArtRecord* path = make(kAIArtTypePath, nullptr);
    {
        Art a(path->handle());
        Art b(path->handle());
        // Two handles built from one AIArtHandle must resolve to a single registry record, which
        // __accessImpl exposes for comparison.
        EXPECT_EQ(globals()->artRegistry.size(), 1u) << "one record for both";
        EXPECT_EQ(__accessImpl(a), __accessImpl(b));
        // Facets belong to the record: made on first use, then the same for every handle.
        EXPECT_NE(b.text(), nullptr);
        EXPECT_EQ(a.text(), b.text());
        EXPECT_EQ(a.path(), b.path());
        EXPECT_TRUE(a == b);
        // The UUID has the 36-character textual form, and building a handle from it finds the
        // existing record instead of making a new one.
        EXPECT_EQ(a.uuid().size(), 36u);
        Art byUUID(a.uuid());
        EXPECT_TRUE(byUUID == a);
        EXPECT_EQ(__accessImpl(byUUID), __accessImpl(a)) << "the UUID finds the same record";

        // A host-side art of registered art joins the record, and the caller's object goes.
        aip::Art* raw = new aip::Art(path->handle());
        // __accessCtor takes over the host-side object and hands back a null pointer, and the
        // handle it returns joins the record already registered for that art.
        Art joined = __accessCtor(raw);
        EXPECT_EQ(raw, nullptr);
        EXPECT_EQ(__accessImpl(joined), __accessImpl(a));

        // Disposing through a kills the host art. The record stays, so b is still bound but
        // reports invalid and an unknown type.
        EXPECT_TRUE(a.dispose());
        EXPECT_FALSE(path->alive);
        EXPECT_FALSE(b.valid());
        EXPECT_FALSE(b.isEmpty()) << "still bound, to art that is gone";
        EXPECT_EQ(b.artType(), UnknownArtType);
        EXPECT_FALSE(a == a) << "invalid art is the same as nothing";
        EXPECT_FALSE(b.dispose()) << "the second disposal asks nothing";
        EXPECT_EQ(globals()->artRegistry.size(), 1u) << "the record stays while handles do";
    }
    // The registry drops the record once the last handle on it leaves scope.
    EXPECT_TRUE(globals()->artRegistry.empty());

    // Empty handles.
    EXPECT_TRUE(Art() == Art());
    // A default-constructed Art and one built from a null AIArtHandle differ here: only the first
    // gets facets.
    EXPECT_NE(Art().customArt(), nullptr) << "the default empty handle has its facets";
    EXPECT_EQ(Art(static_cast<AIArtHandle>(nullptr)).customArt(), nullptr);
    // An empty UUID string, and UUID strings that match no registered record, give an empty
    // handle.
    EXPECT_TRUE(Art(std::string()).isEmpty());
    EXPECT_TRUE(Art(std::string("00000000-0000-0000-0000-000000000000")).isEmpty());
    EXPECT_TRUE(Art(std::string("12345678-1234-4234-8234-123456789abc")).isEmpty());
    // An empty handle never equals a bound one.
    EXPECT_FALSE(Art() == Art(make(kAIArtTypePath, nullptr)->handle()));
}

// An array fills one handle with art after art (as a layer group walks its members): each fill
// leaves the handle on that art alone, with the registry holding one record per art held, and a
// handle that shares its record leaves the other holders where they were.
TEST_F(ArtTest, AHandleFilledAgainAndAgainFollowsEachArtAndLeavesOtherHoldersAlone)
{
    host::ArtRecord* paths[3] = {make(kAIArtTypePath, nullptr), make(kAIArtTypePath, nullptr),
                                 make(kAIArtTypePath, nullptr)};
    ai::Array array;
    for (host::ArtRecord* path : paths)
        ASSERT_TRUE(array.appendEntry(ai::Entry::FromArt(Art(path->handle()))));
    // The temporary Art handles used to build the entries are gone by now, so the array alone
    // holds no registry record.
    ASSERT_TRUE(globals()->artRegistry.empty());
    {
        Art walker;
        for (uint32_t round = 0; round < 2; ++round)
            for (uint32_t i = 0; i < 3; ++i)
            {
                // Each getArtEntry rebinds walker. With no other holder the previous art's record
                // is dropped, so the count stays at one through both rounds.
                ASSERT_TRUE(array.getArtEntry(i, walker));
                EXPECT_EQ(walker.aiArtHandle(), paths[i]->handle());
                EXPECT_EQ(globals()->artRegistry.size(), 1u) << "the art before is let go";
                Art again(paths[i]->handle());
                EXPECT_EQ(__accessImpl(again), __accessImpl(walker)) << "the record is found";
            }

        // Shared with another handle: filling it again moves this handle only.
        Art other = walker;
        ASSERT_TRUE(array.getArtEntry(0, walker));
        EXPECT_EQ(walker.aiArtHandle(), paths[0]->handle());
        EXPECT_EQ(other.aiArtHandle(), paths[2]->handle());
        EXPECT_EQ(globals()->artRegistry.size(), 2u);

        // Filled with the art another handle already holds: both share its record.
        ASSERT_TRUE(array.getArtEntry(2, walker));
        EXPECT_EQ(__accessImpl(walker), __accessImpl(other));
        EXPECT_EQ(globals()->artRegistry.size(), 1u);
    }
    EXPECT_TRUE(globals()->artRegistry.empty());
}

TEST_F(ArtTest, NewArtIsPlacedByThePaintOrderAndItsFixUp)
{
    host::LayerRecord* top = layer(0);
    host::LayerRecord* second = document->insertLayer(1);
    host::ArtRecord* group = make(kAIArtTypeGroup, top->group);
    host::ArtRecord* path = make(kAIArtTypePath, group);
    host::ArtRecord* locked = make(kAIArtTypeGroup, top->group);
    locked->attributes = kAIArtAttrLocked;
    // The relative handles are built before the table so each case can point at one of them.
    const Art groupHandle(group->handle()), pathHandle(path->handle()),
        lockedHandle(locked->handle());

    struct Case
    {
        const char* what;
        PaintOrder order;
        const Art* relative;
        std::function<void(host::ArtRecord*)> check;
    };
    // Each case gives an order and a relative art, then checks the new art's place among its
    // parent's children, where front() is topmost and a lower index is nearer the top.
    const Case cases[] = {
        {"inside on top", PlaceInsideOnTop, &groupHandle,
         [&](host::ArtRecord* a) { EXPECT_EQ(group->children.front(), a); }},
        {"inside at the bottom", PlaceInsideOnBottom, &groupHandle,
         [&](host::ArtRecord* a) { EXPECT_EQ(group->children.back(), a); }},
        {"above", PlaceAbove, &pathHandle,
         [&](host::ArtRecord* a) { EXPECT_EQ(a->index() + 1, path->index()); }},
        {"below", PlaceBelow, &pathHandle,
         [&](host::ArtRecord* a) { EXPECT_EQ(a->index() - 1, path->index()); }},
        {"inside a path goes above it", PlaceInsideOnTop, &pathHandle,
         [&](host::ArtRecord* a) { EXPECT_EQ(a->index() + 1, path->index()); }},
        {"inside a locked group goes below it", PlaceInsideOnBottom, &lockedHandle,
         [&](host::ArtRecord* a)
         {
             // A locked group cannot take the art, so the art lands beside the group in the layer,
             // one index below it.
             EXPECT_EQ(a->parent, top->group);
             EXPECT_EQ(a->index() - 1, locked->index());
         }},
        {"above all: the first unlocked visible layer, on top", PlaceAboveAll, nullptr,
         [&](host::ArtRecord* a) { EXPECT_EQ(top->group->children.front(), a); }},
        {"below all: the last one, at the bottom", PlaceBelowAll, nullptr,
         [&](host::ArtRecord* a) { EXPECT_EQ(second->group->children.back(), a); }},
    };
    // Every case makes a fresh path art. Its record must exist in the host document and the new
    // handle must carry its custom-art facet.
    for (const Case& c : cases)
    {
        Art made(PathArtType, c.order, c.relative);
        host::ArtRecord* record = document->findArt(made.aiArtHandle());
        ASSERT_NE(record, nullptr) << c.what;
        SCOPED_TRACE(c.what);
        c.check(record);
        EXPECT_NE(made.customArt(), nullptr);
    }

    // Layers that cannot take art are passed over; none left: a new layer takes it.
    top->options.editable = false;
    {
        // With no relative art, PlaceAbove passes over the non-editable top layer and lands in the
        // second layer's group.
        Art made(PlacedArtType, PlaceAbove, nullptr);
        EXPECT_EQ(document->findArt(made.aiArtHandle())->parent, second->group);
    }
    second->options.visible = false;
    {
        // Now no layer is both editable and visible, so a third layer is added at the bottom to
        // hold the art.
        Art made(PlacedArtType, PlaceBelow, nullptr);
        ASSERT_EQ(document->layerCount(), 3u);
        EXPECT_EQ(document->findArt(made.aiArtHandle())->parent, document->layerAt(2)->group)
            << "a new layer at the bottom";
    }
}

TEST_F(ArtTest, TransformsMoveTheArtInArtworkCoordinates)
{
    // The host rectangle is left, top, right, bottom: {0, 20, 10, 0} reads back as origin (0, -20)
    // with size 10 by 20, the top negated.
    host::ArtRecord* path = make(kAIArtTypePlaced, nullptr, {0, 20, 10, 0});
    Art art(path->handle());
    expectRect(art.noStrokeBounds(), rect(0, -20, 10, 20), "as made");

    struct Case
    {
        const char* what;
        std::function<void()> apply;
        ArtboardRect expected;
    };
    // The cases run in order on the same art, each starting where the last one ended. Offset (5,
    // 3) moves the origin from (0, -20) to (5, -17). Moving the bottom-left pin point from (100,
    // 120) to (0, 0) shifts everything by (-100, -120). Scaling the 20 by 20 square by 0.5 about
    // its centre (10, -10) gives origin (5, -15).
    const Case cases[] = {
        {"offset down and right", [&] { art.offset(5, 3, false); }, rect(5, -17, 10, 20)},
        {"move from a corner to a point",
         [&]
         {
             ArtboardPoint to;
             to.x = 100;
             to.y = 100;
             art.move(to, art.noStrokeBounds().origin, false);
         },
         rect(100, 100, 10, 20)},
        {"move a pin point",
         [&]
         {
             ArtboardPoint to;
             to.x = 0;
             to.y = 0;
             art.move(to, BottomLeftPinPoint, false);
         },
         rect(0, -20, 10, 20)},
        {"scale about the bottom-left corner", [&] { art.scale(2, 1, BottomLeftPinPoint, false); },
         rect(0, -20, 20, 20)},
        {"scale about the centre", [&] { art.scale(0.5, false); }, rect(5, -15, 10, 10)},
        {"turn a quarter about the centre",
         [&] { art.rotate(Angle(90, Angle::DegreeUnits), false); }, rect(5, -15, 10, 10)},
    };
    for (const Case& c : cases)
    {
        c.apply();
        expectRect(art.noStrokeBounds(), c.expected, c.what);
    }

    // Nothing to do asks nothing of the host.
    host.faults().failFunction(kAITransformArtSuite, "TransformArt", host::FaultMode::Always);
    art.rotate(Angle(0, Angle::DegreeUnits), false);
    art.scale(1, 1, false);
    art.offset(0, 0, false);
    art.move(art.noStrokeBounds().origin, art.noStrokeBounds().origin, false);
    // NoPinPoint also counts as nothing to do here, even with a scale of 2 and a 10 degree turn,
    // as the zero failure count below shows.
    art.scale(2, NoPinPoint, false);
    art.rotate(Angle(10, Angle::DegreeUnits), NoPinPoint, false);
    EXPECT_EQ(host.faults().failures(kAITransformArtSuite, "TransformArt"), 0);
    host.faults().clear();

    // Option sets.
    EXPECT_EQ(Art::__pubTransformOptionsToInt(Art::TransformStrokeGradients), 0x400);
    // A value outside the known options maps to 0 rather than passing through.
    EXPECT_EQ(Art::__pubTransformOptionsToInt(static_cast<Art::TransformOptions>(256)), 0);
    // When both flags are given, the no-stroke flag decides the host value. The preference flag
    // alone maps to a value of its own.
    EXPECT_EQ(Art::__pubBoundsOptionsToInt(Art::NoStrokeBounds | Art::StrokeDependsOnPreference),
              0x2);
    EXPECT_EQ(Art::__pubBoundsOptionsToInt(Art::StrokeDependsOnPreference), 0x8);
    EXPECT_EQ(Art::__pubBoundsOptionsToInt(Art::DefaultBounds), 0);
    // Expand options combine bitwise into one host value.
    EXPECT_EQ(Art::__pubExpandOptionsToInt(Art::ExpandLockLayers | Art::ExpandText), 0x10002);
}

TEST_F(ArtTest, IterationSurvivesTheDisposalOfTheArtItStandsOn)
{
    host::ArtRecord* group = make(kAIArtTypeGroup, nullptr);
    host::ArtRecord* a = make(kAIArtTypePath, group);
    host::ArtRecord* b = make(kAIArtTypePath, group);
    host::ArtRecord* c = make(kAIArtTypePath, group);
    Art handle(group->handle());
    std::unique_ptr<Art> first = handle.firstChild();
    ASSERT_NE(first, nullptr);

    std::vector<AIArtHandle> met;
    // The iterator starts at the first child and walks its siblings in order.
    Art::Iterator it = first->begin();
    for (; !it.atEnd(); ++it)
    {
        std::unique_ptr<Art> current = it.art();
        met.push_back(current->aiArtHandle());
        // Disposing the art under the iterator must not end the walk: c is still reached, and the
        // group keeps two children.
        if (current->aiArtHandle() == b->handle())
            current->dispose(); // the iterator holds its neighbour already
    }
    EXPECT_EQ(met, (std::vector<AIArtHandle>{a->handle(), b->handle(), c->handle()}));
    EXPECT_EQ(handle.childCount(), 2u);

    // Postfix steps answer the position before the step; both iterators stay usable.
    Art::Iterator walk = first->begin();
    // With b disposed, a's next sibling is c, and decrementing walk brings it back level with
    // before.
    Art::Iterator before = walk++;
    EXPECT_EQ(before.art()->aiArtHandle(), a->handle());
    EXPECT_EQ(walk.art()->aiArtHandle(), c->handle());
    EXPECT_TRUE(before != walk);
    --walk;
    EXPECT_TRUE(before == walk);
    // The iterator of an empty handle is already at its end, and two such iterators compare equal.
    EXPECT_TRUE(Art().begin().atEnd());
    EXPECT_TRUE(Art().begin() == Art().begin());

    // disposeChildren returns true for a group, even an empty one, and false for art that is not a
    // group.
    EXPECT_TRUE(handle.disposeChildren());
    EXPECT_TRUE(group->children.empty());
    EXPECT_TRUE(handle.disposeChildren()) << "an empty group";
    EXPECT_FALSE(Art(make(kAIArtTypePath, nullptr)->handle()).disposeChildren());
}

TEST_F(ArtTest, BoundsHierarchyAndSelectionAcrossNestedGroups)
{
    host::ArtRecord* outer = make(kAIArtTypeGroup, nullptr);
    host::ArtRecord* inner = make(kAIArtTypeGroup, outer);
    host::ArtRecord* deep = make(kAIArtTypePath, inner, {10, 50, 20, 40});
    host::ArtRecord* side = make(kAIArtTypePath, outer, {0, 10, 5, 0});
    side->hasStroke = true;
    side->strokeWidth = 2;
    Art outerHandle(outer->handle()), deepHandle(deep->handle()), sideHandle(side->handle());

    // deep spans x 10 to 20 and y 40 to 50, and side spans x 0 to 5 and y 0 to 10. Their union is
    // x 0 to 20 and y 0 to 50, so the origin is (0, -50) and the size 20 by 50.
    expectRect(outerHandle.noStrokeBounds(), rect(0, -50, 20, 50), "the union of the children");
    // A stroke of width 2 adds 1 on every side of side's 5 by 10 box: origin (-1, -11), size 7 by
    // 12.
    expectRect(sideHandle.strokeBounds(), rect(-1, -11, 7, 12), "with half the stroke around");
    expectRect(outerHandle.bounds(Art::NoStrokeBounds), rect(0, -50, 20, 50), "options");
    EXPECT_EQ(deepHandle.x(), 10);
    // x and height read the no-stroke rectangle, so deep's height is 50 minus 40, which is 10.
    EXPECT_EQ(deepHandle.height(), 10);
    // A 5 by 4 placed art has area 20.
    EXPECT_DOUBLE_EQ(Art(make(kAIArtTypePlaced, nullptr, {0, 4, 5, 0})->handle()).area(), 20);

    std::unique_ptr<Art> up = deepHandle.parent();
    ASSERT_NE(up, nullptr);
    // parent climbs one group at a time, from deep through inner to outer.
    EXPECT_TRUE(*up->parent() == outerHandle);
    EXPECT_EQ(outerHandle.childCount(), 2u);
    EXPECT_TRUE(*outerHandle.lastChild() == sideHandle);
    std::unique_ptr<Layer> layer = deepHandle.layer();
    ASSERT_NE(layer, nullptr);
    // Art made with a null parent lands in the current layer, whose group reads as a layer group.
    EXPECT_EQ(layer->aiLayerHandle(), document->currentLayer()->handle());
    EXPECT_TRUE(layer->group()->isLayerGroup());

    // Hidden set on inner counts for deep below it but not for outer above it.
    inner->attributes = kAIArtAttrHidden;
    EXPECT_TRUE(deepHandle.anyAncestorHidden());
    EXPECT_FALSE(outerHandle.anyAncestorHidden());

    // Selecting a group selects everything inside it; deselecting clears it all.
    outerHandle.select();
    // Selecting outer also sets the selection bits on inner, which the test reads from the raw
    // attributes.
    EXPECT_TRUE(deepHandle.fullySelected());
    EXPECT_EQ(inner->attributes & 0x9, 0x9);
    outerHandle.setSelected(false);
    EXPECT_EQ(deep->attributes & 0x9, 0);
    sideHandle.select();
    EXPECT_FALSE(outerHandle.selected()) << "selecting a path selects only the path";

    // setAllAttributes leaves the three attributes the host keeps to itself.
    side->attributes = 0x200 | 0x400 | 0x800;
    sideHandle.setAllAttributes(static_cast<ArtAttribute>(0xFFF));
    EXPECT_EQ(side->attributes & (0x200 | 0x400 | 0x800), 0x200 | 0x400 | 0x800);
    // The full set reads back as given. Clearing everything reads back the listed bits rather than
    // zero.
    EXPECT_EQ(sideHandle.allAttributes(), static_cast<ArtAttribute>(0xFFF));
    sideHandle.setAllAttributes(NoArtAttributes);
    EXPECT_EQ(sideHandle.allAttributes(), static_cast<ArtAttribute>(0x100 | 0x200 | 0x800));
    sideHandle.setLocked(true);
    // Locking the art makes it report not editable.
    EXPECT_FALSE(sideHandle.editable());
}

TEST_F(ArtTest, TheArtboardWithTheLargestOverlapAndTheLaterOnATie)
{
    // A second artboard, named Right and starting at x 612, is added after the document's first
    // artboard.
    document->artboards().push_back(host::ArtboardRecord{{612, 792, 1224, 0}, {0, 0}, "Right"});
    // The art spans x 512 to 712, with 100 on each side of 612. The overlaps tie, and the later
    // artboard, Right, is chosen.
    Art across(make(kAIArtTypePlaced, nullptr, {512, 100, 712, 0})->handle());
    EXPECT_EQ(across.allArtboards().size(), 2u);
    std::unique_ptr<Artboard> chosen = across.artboard();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->name(), "Right");
    // Art that overlaps no artboard gives no artboard and an empty list.
    Art nowhere(make(kAIArtTypePlaced, nullptr, {-500, -500, -400, -600})->handle());
    EXPECT_EQ(nowhere.artboard(), nullptr);
    EXPECT_TRUE(nowhere.allArtboards().empty());
}

TEST_F(ArtTest, BlendingStylesAndTheArtDictionary)
{
    host::ArtRecord* record = make(kAIArtTypePath, nullptr);
    Art art(record->handle());
    // Opacity is clamped to the range 0 to 1, and an empty handle reports full opacity.
    art.setOpacity(1.5);
    EXPECT_EQ(art.opacity(), 1.0);
    art.setOpacity(-0.2);
    EXPECT_EQ(art.opacity(), 0.0);
    EXPECT_EQ(Art().opacity(), 1.0);
    art.setBlendMode(MultiplyBlendMode);
    EXPECT_EQ(record->blendMode, 1);
    // Both out-of-range modes are ignored, leaving Multiply in place. Host value 16 reads back as
    // NoBlendMode.
    art.setBlendMode(static_cast<BlendMode>(15));
    art.setBlendMode(static_cast<BlendMode>(170));
    EXPECT_EQ(art.blendMode(), MultiplyBlendMode);
    record->blendMode = 16;
    EXPECT_EQ(art.blendMode(), NoBlendMode);
    // Host knockout 2 reads as inherited, and an unknown knockout code leaves the host value
    // untouched.
    record->knockout = 2;
    EXPECT_EQ(art.knockout(), KnockoutInherited);
    art.setKnockout(static_cast<BlendKnockout>(30));
    EXPECT_EQ(record->knockout, 2);
    EXPECT_FALSE(art.isClipGroup());
    // A path does not become a clip group: the host's clipped flag stays off.
    art.setIsClipGroup(true);
    EXPECT_FALSE(record->clipped);
    EXPECT_EQ(art.styledArt(), nullptr) << "styled art that is the art itself";

    // Two calls give separate dictionary objects over one cached host dictionary, and a write goes
    // straight to the art's record.
    std::unique_ptr<ai::Dictionary> one = art.dictionary();
    std::unique_ptr<ai::Dictionary> two = art.dictionary();
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(*one == *two) << "both over the cached dictionary";
    EXPECT_TRUE(one->setIntEntry("n", 3));
    ASSERT_NE(record->dictionary, nullptr);
    EXPECT_EQ(record->dictionary->find(host.dictionaries().key("n"))->integer, 3);

    // The copy takes the dictionary along; a disposed art gives it back.
    std::unique_ptr<Art> copy = art.duplicate(PlaceBelow, &art);
    ASSERT_NE(copy, nullptr);
    int64_t n = 0;
    EXPECT_TRUE(copy->dictionary()->getIntEntry("n", n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(copy->dispose());
}

TEST_F(ArtTest, PluginArtShowsItsEditAndResultArt)
{
    host::ArtRecord* plugin = make(kAIArtTypePluginGroup, nullptr);
    // The placed art, 3 by 3, sits inside the plug-in group's edit art.
    host::ArtRecord* edited = make(kAIArtTypePlaced, plugin->editArt, {0, 3, 3, 0});
    Art art(plugin->handle());
    std::unique_ptr<Art> edit = art.customArt()->editableArt();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->aiArtHandle(), plugin->editArt->handle());
    EXPECT_DOUBLE_EQ(art.area(), 9) << "measured through its edit art";
    // The clip-mask flag set through the facet reads back, and markDirty sets the host record's
    // dirty flag.
    art.customArt()->setCanBeClipMask(true);
    EXPECT_TRUE(art.customArt()->canBeClipMask());
    art.customArt()->markDirty();
    EXPECT_TRUE(plugin->dirty);
    Art plain(edited->handle());
    EXPECT_EQ(plain.customArt()->editableArt(), nullptr) << "not plug-in art";
    // A default empty handle has a facet, but the facet answers false.
    EXPECT_FALSE(Art().customArt()->canBeClipMask());
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
