/*
 * Exercises the host's layer suite the way a plugin would use it: behaviour with no document,
 * insertion by paint order, nesting of sublayers, deletion and the current layer, titles,
 * neighbours, option flags and colours, refusal of stale or foreign handles, injected faults, and
 * notifications sent by the driver. Every test gets the suite through HostTest's suite lookup and
 * makes documents through host.documents(). A probe plugin, subscribed through the notifier suite,
 * appends what it sees to the file-scope gSeen. SetUp empties gSeen, so the probe's record never
 * carries over from one test to the next.
 */
#include "HostTestSupport.h"

#include "platform/sdk/AILayer.h"
#include "platform/sdk/AINotifier.h"

#include <cstring>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// What a subscriber saw of the frontmost document when a layer notification reached it.
struct LayerSeen
{
    std::string type;
    // Read from the layer suite inside the callback, so it shows the document as it stood when the
    // notification arrived, not as it was when the change was requested.
    AILayerHandle current;
    std::string currentTitle;
};
// File scope, because the probe's entry point is a plain function with no context pointer; SetUp
// and the tests clear it before the calls they count.
std::vector<LayerSeen> gSeen;

// Any other caller/selector pair is ignored and still returns no error; the probe goes through
// gLayerSuite rather than the fixture's layers().
SPErr layerProbeEntry(const char* caller, const char* selector, void* message)
{
    if (std::strcmp(caller, kAINotifierCaller) == 0 &&
        std::strcmp(selector, kAINotifySelector) == 0)
    {
        // current starts null and is filled in by the query below.
        LayerSeen seen{static_cast<AINotifierMessage*>(message)->type, nullptr, std::string()};
        gLayerSuite.GetCurrentLayer(&seen.current);
        ai::UnicodeString title;
        gLayerSuite.GetLayerTitle(seen.current, title);
        seen.currentTitle = title.as_UTF8();
        gSeen.push_back(seen);
    }
    return kSPNoError;
}

class HostLayersTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // Clears the record after the base setup and before any probe can be subscribed.
        gSeen.clear();
    }

    // Looks the suite up again on every call, by name and version, through HostTest::suite.
    const AILayerSuite& layers()
    {
        return suite<AILayerSuite>(kAILayerSuite, kAILayerSuiteVersion);
    }

    std::string titleOf(AILayerHandle layer)
    {
        ai::UnicodeString title;
        // EXPECT rather than ASSERT, so a failed lookup is reported and the helper still returns
        // whatever the title holds.
        EXPECT_EQ(layers().GetLayerTitle(layer, title), kNoErr);
        return title.as_UTF8();
    }

    // The frontmost document's layer titles, topmost first.
    std::vector<std::string> titles()
    {
        std::vector<std::string> out;
        // Starts at 0, so if CountLayers writes nothing the loop is skipped and the list comes
        // back empty.
        int32_t count = 0;
        layers().CountLayers(&count);
        for (int32_t i = 0; i < count; ++i)
        {
            AILayerHandle layer = nullptr;
            EXPECT_EQ(layers().GetNthLayer(i, &layer), kNoErr);
            out.push_back(titleOf(layer));
        }
        return out;
    }

    AILayerHandle insert(AILayerHandle relative, AIPaintOrder order)
    {
        // Starts null, so a caller gets null whenever the suite writes no handle.
        AILayerHandle layer = nullptr;
        EXPECT_EQ(layers().InsertLayer(relative, order, &layer), kNoErr);
        return layer;
    }

    AILayerHandle current()
    {
        AILayerHandle layer = nullptr;
        EXPECT_EQ(layers().GetCurrentLayer(&layer), kNoErr);
        return layer;
    }

    void subscribeProbe()
    {
        // Attaches layerProbeEntry as a plugin through the driver; its ref() is the owner the
        // notifiers are registered for.
        PluginRecord* probe = driver.attach("LayerProbe", layerProbeEntry);
        const AINotifierSuite& notifiers =
            suite<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion);
        AINotifierHandle notifier = nullptr;
        // The notifier type string also serves as the notifier's name; the handle is overwritten
        // on each pass and never kept. An ASSERT failure here returns only from this helper, not
        // from the test.
        for (const char* type : {kAICurrentLayerNotifier, kAILayerOptionsNotifier})
            ASSERT_EQ(notifiers.AddNotifier(probe->ref(), type, type, &notifier), kNoErr);
    }
};

TEST_F(HostLayersTest, ANewDocumentHasOneCurrentLayer)
{
    int32_t count = 7;
    AILayerHandle layer = nullptr;
    // The count is preset to 7 to show that the no-document error still writes 0.
    EXPECT_EQ(layers().CountLayers(&count), kNoDocumentErr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(layers().GetCurrentLayer(&layer), kNoDocumentErr);
    EXPECT_EQ(layers().GetFirstLayer(&layer), kNoDocumentErr);
    EXPECT_EQ(layers().InsertLayer(nullptr, kPlaceAboveAll, &layer), kNoDocumentErr);
    // The suite table has no entry for this version.
    EXPECT_EQ(host.suites().table(kAILayerSuite, 1012), nullptr);

    host.documents().create("A");
    // A new document starts with exactly one layer, "Layer 1", and it is the current one.
    EXPECT_EQ(titles(), std::vector<std::string>({"Layer 1"}));
    AILayerHandle first = nullptr;
    ASSERT_EQ(layers().GetFirstLayer(&first), kNoErr);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(current(), first);

    // Each document has its own list and its own current layer.
    host.documents().create("B");
    EXPECT_EQ(titles(), std::vector<std::string>({"Layer 1"}));
    // B's single layer is a different handle, though it has the same title.
    EXPECT_NE(current(), first);
}

TEST_F(HostLayersTest, InsertLayerPlacesByPaintOrder)
{
    Document* a = host.documents().create("A");
    AILayerHandle l1 = current();
    insert(nullptr, kPlaceAboveAll);            // Layer 2 at the top
    AILayerHandle l3 = insert(l1, kPlaceBelow); // right below Layer 1
    insert(l1, kPlaceAbove);                    // right above Layer 1
    insert(nullptr, kPlaceBelow);               // no reference: the bottom of the list
    insert(l3, kPlaceAboveAll);                 // the reference only names the document
    insert(nullptr, kPlaceInsideOnTop);
    // Traced from [1]: [2,1], then [2,1,3], then [2,4,1,3], then [2,4,1,3,5]; kPlaceAboveAll
    // ignores l3's position, giving [6,2,4,1,3,5]; inside-on-top with no reference lands at the
    // top, giving [7,6,2,4,1,3,5]. Title numbers follow the order of creation.
    EXPECT_EQ(titles(), std::vector<std::string>({"Layer 7", "Layer 6", "Layer 2", "Layer 4",
                                                  "Layer 1", "Layer 3", "Layer 5"}));
    EXPECT_EQ(current(), l1) << "inserting leaves the current layer alone";

    AILayerHandle layer = nullptr;
    // Each invalid paint order is refused, and the test below shows that none of these calls
    // writes the output handle.
    for (AIPaintOrder bad : {0, 7, -1})
        EXPECT_EQ(layers().InsertLayer(l1, bad, &layer), kBadParameterErr) << bad;
    EXPECT_EQ(layers().InsertLayer(l1, kPlaceAbove, nullptr), kBadParameterErr);
    EXPECT_EQ(layer, nullptr);
    // The refused calls added no layer.
    EXPECT_EQ(a->layerCount(), 7u);

    // A reference layer of a document in the background puts the new layer there.
    Document* b = host.documents().create("B");
    // l1 belongs to A while B is frontmost, so the layer goes into A at index 5, just below l1 at
    // index 4. Its title continues A's numbering, and B keeps its single layer.
    AILayerHandle added = insert(l1, kPlaceBelow);
    EXPECT_EQ(a->layerCount(), 8u);
    EXPECT_EQ(a->layerAt(5)->handle(), added);
    EXPECT_EQ(titleOf(added), "Layer 8");
    EXPECT_EQ(b->layerCount(), 1u);
}

TEST_F(HostLayersTest, SublayersNestInsideTheirLayersGroup)
{
    Document* document = host.documents().create("A");
    AILayerHandle top = current();
    // Inside-on-top and inside-on-bottom place sublayers among top's children, giving [2,3];
    // inserting above bottom then gives [2,4,3].
    AILayerHandle inner = insert(top, kPlaceInsideOnTop);     // Layer 2
    AILayerHandle bottom = insert(top, kPlaceInsideOnBottom); // Layer 3
    AILayerHandle above = insert(bottom, kPlaceAbove);        // Layer 4, between them
    EXPECT_EQ(titles(), std::vector<std::string>({"Layer 1"})) << "the top level is unchanged";

    AILayerHandle walk = nullptr;
    std::vector<std::string> preorder;
    for (walk = top; walk != nullptr;)
    {
        preorder.push_back(titleOf(walk));
        // The walk runs parent first, then children in order, and stops when the suite returns a
        // null next layer.
        ASSERT_EQ(layers().GetNextPreorderLayer(walk, &walk), kNoErr);
    }
    EXPECT_EQ(preorder, (std::vector<std::string>{"Layer 1", "Layer 2", "Layer 4", "Layer 3"}));
    AILayerHandle parent = nullptr;
    EXPECT_EQ(layers().GetLayerParent(above, &parent), kNoErr);
    EXPECT_EQ(parent, top);
    EXPECT_EQ(layers().GetLayerParent(top, &parent), kNoErr);
    EXPECT_EQ(parent, nullptr);
    AILayerHandle next = nullptr;
    EXPECT_EQ(layers().GetNextLayer(inner, &next), kNoErr);
    EXPECT_EQ(next, above) << "neighbours at the same level";

    // The sublayers' groups are children of the layer's group, in the same order.
    LayerRecord* record = document->findLayer(top);
    ASSERT_EQ(record->group->children.size(), 3u);
    // Index 1 matches Layer 4's position among the sublayers.
    EXPECT_EQ(record->group->children[1], document->findLayer(above)->group);

    // Deleting a layer takes its sublayers along; a sublayer turned into a group stays as art.
    AIArtHandle group = nullptr;
    // Only a sublayer can become a group; the group handle it returns is art inside the parent
    // layer's group.
    EXPECT_EQ(layers().LayerToGroup(top, &group), kBadParameterErr) << "a top-level layer";
    EXPECT_EQ(layers().LayerToGroup(inner, &group), kNoErr);
    EXPECT_EQ(document->findLayer(inner), nullptr);
    ASSERT_NE(document->findArt(group), nullptr);
    EXPECT_EQ(document->findArt(group)->parent, record->group);
    // The three sublayers do not count as top-level layers, so top is still the only one.
    EXPECT_EQ(layers().DeleteLayer(top), kOutOfRangeErr) << "the last top-level layer stays";
    // A second top-level layer makes top deletable; deleting it removes the sublayer and the
    // converted group with it.
    insert(nullptr, kPlaceAboveAll);
    EXPECT_EQ(layers().DeleteLayer(top), kNoErr);
    EXPECT_EQ(document->findLayer(above), nullptr);
    EXPECT_EQ(document->findArt(group), nullptr) << "its art went with it";
}

TEST_F(HostLayersTest, DeletingLayers)
{
    Document* document = host.documents().create("A");
    AILayerHandle l1 = current();
    // From top to bottom the list is l1, l2, l3.
    AILayerHandle l2 = insert(l1, kPlaceBelow);
    AILayerHandle l3 = insert(l2, kPlaceBelow);

    // The current layer's place is taken by the layer below it, or for the bottom one by the
    // layer above.
    ASSERT_EQ(layers().DeleteLayer(l1), kNoErr);
    EXPECT_EQ(current(), l2);
    ASSERT_EQ(layers().SetCurrentLayer(l3), kNoErr);
    // l3 is the bottom layer, so the layer above it, l2, becomes current.
    ASSERT_EQ(layers().DeleteLayer(l3), kNoErr);
    EXPECT_EQ(current(), l2);
    EXPECT_EQ(layers().DeleteLayer(l2), kOutOfRangeErr) << "a document keeps one layer";
    EXPECT_EQ(titles(), std::vector<std::string>({"Layer 2"}));

    // A deleted layer's handle is refused everywhere.
    ai::UnicodeString title;
    AILayerHandle out = nullptr;
    // l1 and l3 are now stale; each call is refused, and the current layer is left as it was.
    EXPECT_EQ(layers().DeleteLayer(l1), kBadParameterErr);
    EXPECT_EQ(layers().SetCurrentLayer(l3), kBadParameterErr);
    EXPECT_EQ(layers().GetLayerTitle(l1, title), kBadParameterErr);
    EXPECT_EQ(layers().GetNextLayer(l1, &out), kBadParameterErr);
    EXPECT_EQ(layers().InsertLayer(l1, kPlaceAboveAll, &out), kBadParameterErr);
    EXPECT_EQ(current(), l2);

    // Inserting a layer above all and deleting it again changes nothing else.
    AILayerHandle nudge = insert(nullptr, kPlaceAboveAll);
    ASSERT_EQ(layers().DeleteLayer(nudge), kNoErr);
    EXPECT_EQ(current(), l2);
    EXPECT_EQ(titles(), std::vector<std::string>({"Layer 2"}));

    // A closed document's layers are gone with it.
    host.documents().close(document);
    // Closing the document makes the handle of its remaining layer stale.
    EXPECT_EQ(layers().GetLayerTitle(l2, title), kBadParameterErr);
}

TEST_F(HostLayersTest, TitlesAndFindingByTitle)
{
    host.documents().create("A");
    AILayerHandle l1 = current();
    AILayerHandle l2 = insert(l1, kPlaceBelow);
    // Non-ASCII text round-trips unchanged through SetLayerTitle, GetLayerTitle and as_UTF8.
    ASSERT_EQ(layers().SetLayerTitle(l2, ai::UnicodeString("Ébauche ✓")), kNoErr);
    EXPECT_EQ(titleOf(l2), "Ébauche ✓");

    AILayerHandle found = nullptr;
    EXPECT_EQ(layers().GetLayerByTitle(&found, ai::UnicodeString("Ébauche ✓")), kNoErr);
    EXPECT_EQ(found, l2);
    // found is preset so the test can show that a failed search writes null.
    found = l1;
    EXPECT_EQ(layers().GetLayerByTitle(&found, ai::UnicodeString("layer 1")), kNotFoundErr)
        << "titles match exactly";
    EXPECT_EQ(found, nullptr);

    // Titles need not be unique: the topmost one is found.
    ASSERT_EQ(layers().SetLayerTitle(l1, ai::UnicodeString("Ébauche ✓")), kNoErr);
    EXPECT_EQ(layers().GetLayerByTitle(&found, ai::UnicodeString("Ébauche ✓")), kNoErr);
    EXPECT_EQ(found, l1);
    EXPECT_EQ(layers().GetLayerByTitle(nullptr, ai::UnicodeString("x")), kBadParameterErr);
}

TEST_F(HostLayersTest, NeighboursAndPositions)
{
    host.documents().create("A");
    AILayerHandle top = current();
    AILayerHandle middle = insert(top, kPlaceBelow);
    AILayerHandle bottom = insert(middle, kPlaceBelow);

    // Preset to a non-null value to show that the first layer's previous layer is written as null.
    AILayerHandle out = top;
    EXPECT_EQ(layers().GetPrevLayer(top, &out), kNoErr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(layers().GetNextLayer(top, &out), kNoErr);
    EXPECT_EQ(out, middle);
    EXPECT_EQ(layers().GetNextLayer(middle, &out), kNoErr);
    EXPECT_EQ(out, bottom);
    EXPECT_EQ(layers().GetPrevLayer(bottom, &out), kNoErr);
    EXPECT_EQ(out, middle);
    EXPECT_EQ(layers().GetNextLayer(bottom, &out), kNoErr);
    EXPECT_EQ(out, nullptr);

    // With three layers the valid indices are 0 to 2; -1 and 3 are both refused.
    for (int32_t n : {-1, 3})
        EXPECT_EQ(layers().GetNthLayer(n, &out), kBadParameterErr) << n;
}

TEST_F(HostLayersTest, OptionsAndColours)
{
    host.documents().create("A");
    AILayerHandle l1 = current();
    AILayerHandle l2 = insert(l1, kPlaceBelow);

    // The suite is a struct of function pointers, so get and set point at its members;
    // layers().*flag.get yields the function, which is then called.
    struct Flag
    {
        const char* name;
        AIErr (*AILayerSuite::*get)(AILayerHandle, AIBoolean*);
        AIErr (*AILayerSuite::*set)(AILayerHandle, AIBoolean);
        bool initially;
    };
    const Flag flags[] = {
        {"visible", &AILayerSuite::GetLayerVisible, &AILayerSuite::SetLayerVisible, true},
        {"editable", &AILayerSuite::GetLayerEditable, &AILayerSuite::SetLayerEditable, true},
        {"preview", &AILayerSuite::GetLayerPreview, &AILayerSuite::SetLayerPreview, true},
        {"printed", &AILayerSuite::GetLayerPrinted, &AILayerSuite::SetLayerPrinted, true},
        {"dims placed images", &AILayerSuite::GetLayerDimPlacedImages,
         &AILayerSuite::SetLayerDimPlacedImages, false}};
    for (const Flag& flag : flags)
    {
        // Preset to 2, so the check shows the getter writes exactly 0 or 1.
        AIBoolean value = 2;
        EXPECT_EQ((layers().*flag.get)(l1, &value), kNoErr) << flag.name;
        EXPECT_EQ(value, flag.initially ? 1 : 0) << flag.name;
        // For a flag that starts false the setter is passed 7, and reading back 1 shows that any
        // nonzero value is stored as true.
        EXPECT_EQ((layers().*flag.set)(l1, flag.initially ? 0 : 7), kNoErr) << flag.name;
        (layers().*flag.get)(l1, &value);
        EXPECT_EQ(value, flag.initially ? 0 : 1) << flag.name;
        (layers().*flag.get)(l2, &value);
        EXPECT_EQ(value, flag.initially ? 1 : 0) << flag.name << ": only that layer changes";
        EXPECT_EQ((layers().*flag.get)(l1, nullptr), kBadParameterErr) << flag.name;
        // The fixture's own address serves as a handle the suite has never issued.
        EXPECT_EQ((layers().*flag.set)(reinterpret_cast<AILayerHandle>(this), 1), kBadParameterErr)
            << flag.name;
    }

    AIRGBColor c1 = {}, c2 = {};
    layers().GetLayerColor(l1, &c1);
    layers().GetLayerColor(l2, &c2);
    // The first two layers take different colours from the layer-colour sequence.
    EXPECT_FALSE(c1.red == c2.red && c1.green == c2.green && c1.blue == c2.blue)
        << "new layers take the layer colours in turn";
    // The maximum, zero and mid-range channel values all come back unchanged.
    const AIRGBColor set = {65535, 0, 32767};
    ASSERT_EQ(layers().SetLayerColor(l1, &set), kNoErr);
    ASSERT_EQ(layers().GetLayerColor(l1, &c1), kNoErr);
    EXPECT_EQ(c1.red, 65535);
    EXPECT_EQ(c1.green, 0);
    EXPECT_EQ(c1.blue, 32767);
    EXPECT_EQ(layers().SetLayerColor(l1, nullptr), kBadParameterErr);
}

TEST_F(HostLayersTest, ForeignHandlesAndInjectedFaultsWriteNothing)
{
    host.documents().create("A");
    AILayerHandle l1 = current();
    // A document pointer used as a layer handle must be refused, with nothing written to title and
    // the current layer unchanged.
    AILayerHandle foreign = reinterpret_cast<AILayerHandle>(host.documents().frontmost());
    ai::UnicodeString title("kept");
    EXPECT_EQ(layers().GetLayerTitle(foreign, title), kBadParameterErr);
    EXPECT_EQ(layers().SetCurrentLayer(nullptr), kBadParameterErr);
    EXPECT_EQ(layers().SetCurrentLayer(foreign), kBadParameterErr);
    EXPECT_EQ(title.as_UTF8(), "kept");
    EXPECT_EQ(current(), l1);

    // Each named function is set to fail on its next call; neither failing call touches its
    // output.
    host.faults().failFunction(kAILayerSuite, "CountLayers");
    host.faults().failFunction(kAILayerSuite, "GetCurrentLayer");
    int32_t count = 42;
    AILayerHandle layer = foreign;
    EXPECT_EQ(layers().CountLayers(&count), kInjectedFaultErr);
    EXPECT_EQ(layers().GetCurrentLayer(&layer), kInjectedFaultErr);
    EXPECT_EQ(count, 42);
    EXPECT_EQ(layer, foreign);
    // The fault is used up by one call, and the next one succeeds and counts the single layer.
    EXPECT_EQ(layers().CountLayers(&count), kNoErr) << "the fault was for one call";
    EXPECT_EQ(count, 1);
}

TEST_F(HostLayersTest, DriverSendsLayerNotificationsAfterTheChange)
{
    subscribeProbe();
    Document* a = driver.newDocument("A");
    // Index 0 is the top layer, which a new document makes current.
    AILayerHandle l1 = a->layerAt(0)->handle();
    AILayerHandle l2 = insert(l1, kPlaceBelow);
    // Clears whatever earlier steps recorded, so only the driver calls below are counted.
    gSeen.clear();

    EXPECT_TRUE(driver.setCurrentLayer(l2));
    EXPECT_TRUE(driver.setCurrentLayer(l2)) << "already current: nothing to send";
    ASSERT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(gSeen[0].type, kAICurrentLayerNotifier);
    // The probe already sees l2 as current, so the notification went out after the change.
    EXPECT_EQ(gSeen[0].current, l2);

    // Index 1 is l2, just below l1; its options are copied, edited and sent back through the
    // driver.
    LayerOptions options = a->layerAt(1)->options;
    options.title = "Renamed";
    options.visible = false;
    EXPECT_TRUE(driver.setLayerOptions(l2, options));
    EXPECT_TRUE(driver.setLayerOptions(l2, options)) << "unchanged: nothing to send";
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[1].type, kAILayerOptionsNotifier);
    // The current layer is l2, so the probe reading its title sees the new name.
    EXPECT_EQ(gSeen[1].currentTitle, "Renamed");
    AIBoolean visible = 1;
    layers().GetLayerVisible(l2, &visible);
    EXPECT_EQ(visible, 0);

    // Stale and foreign handles change nothing and send nothing.
    ASSERT_EQ(layers().DeleteLayer(l1), kNoErr);
    // A deleted handle and a document pointer make both driver calls return false, and gSeen does
    // not grow.
    EXPECT_FALSE(driver.setCurrentLayer(l1));
    EXPECT_FALSE(driver.setLayerOptions(l1, options));
    EXPECT_FALSE(driver.setCurrentLayer(reinterpret_cast<AILayerHandle>(a)));
    EXPECT_EQ(gSeen.size(), 2u);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
