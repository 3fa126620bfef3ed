/*
 * Tests Layer, the wrapper over the host's layer records, in a document built by the fixture. The
 * tests cover sibling iteration, preorder walking into sublayers, names, the visible, locked and
 * printed states, color, finding the layer of an art, selection, deletion and converting a
 * sublayer to a group. Each test wraps host handles in Layer objects and then checks both the
 * wrapper's answers and the host record's fields. Wrappers on the same handle share one registry
 * record, so a change made through one is seen through the other. Some tests turn on the host's
 * call counting to show which suite calls a Layer makes.
 */
#include "support/DocumentModelFixture.h"

#include "core/document/Layer.h"
#include "platform/sdk/AIArt.h"
#include "platform/sdk/AILayer.h"

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class LayerTest : public DocumentModelTest
{
protected:
    // The titles of the layers of one level, walked with an iterator from the first.
    static std::vector<std::string> titles(const Layer& first)
    {
        std::vector<std::string> out;
        // The loop stops at atEnd and never descends, so only the layers of first's own level are
        // listed; sublayers need their own walk from firstChild.
        for (Layer::Iterator it = first.begin(); !it.atEnd(); ++it)
            out.push_back(it.layer()->name());
        return out;
    }
};

TEST_F(LayerTest, OrderTitlesStatesAndSublayers)
{
    // Layer 1 with two sublayers, Layer 4 below it.
    host::LayerRecord* top = layer(0);
    // insertLayer(parent, i) makes a sublayer at index i of parent, while insertLayer(i) makes a
    // top-level layer at index i.
    host::LayerRecord* a = document->insertLayer(top, 0);
    host::LayerRecord* b = document->insertLayer(top, 1);
    document->insertLayer(1);
    Layer first(top->handle());
    EXPECT_EQ(titles(first), (std::vector<std::string>{"Layer 1", "Layer 4"}));
    std::unique_ptr<Layer> sub = first.firstChild();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(titles(*sub), (std::vector<std::string>{"Layer 2", "Layer 3"}))
        << "sublayers are a level of their own";
    EXPECT_TRUE(*sub->parent() == first);
    // The preorder step goes from a layer into its first sublayer, and from a sublayer with no
    // children on to its next sibling, here a and then b.
    EXPECT_EQ(first.nextPreorderLayer()->aiLayerHandle(), a->handle());
    EXPECT_EQ(sub->nextPreorderLayer()->aiLayerHandle(), b->handle());

    Layer copy(a->handle());
    copy.setName("Renamed");
    EXPECT_EQ(sub->name(), "Renamed") << "one record for both handles";
    // Only top and a are still wrapped here, so there are two records; the temporaries from
    // parent() and nextPreorderLayer() left none behind.
    EXPECT_EQ(globals()->layerRegistry.size(), 2u);

    // The three states; the lock is the layer's flag and its group's lock together.
    copy.hide();
    EXPECT_FALSE(a->options.visible);
    copy.setVisible(true);
    EXPECT_TRUE(copy.visible());
    copy.setLocked(true);
    EXPECT_FALSE(a->options.editable);
    EXPECT_TRUE(a->group->attributes & kAIArtAttrLocked);
    EXPECT_TRUE(copy.locked());
    copy.setLocked(false);
    // Setting the group's attribute directly, with the layer's editable flag left true, shows that
    // locked() reads both sources.
    a->group->attributes = kAIArtAttrLocked;
    EXPECT_TRUE(copy.locked()) << "a locked group locks an editable layer";
    a->group->attributes = 0;
    copy.setPrinted(false);
    EXPECT_FALSE(copy.printed());
    // Channels from 0 to 1 are scaled to 0 to 65535: red 1 becomes 65535 and blue 0.5 becomes
    // 32768 (0.5 × 65535 = 32767.5, rounded up).
    copy.setColor(Color(1, 0, 0.5, 1));
    EXPECT_EQ(a->options.color.red, 65535);
    EXPECT_EQ(a->options.color.blue, 32768);
    // The read-back divides by 65535, so 0.5 returns as 32768/65535, slightly above 0.5; this is
    // why the check is near rather than equal.
    EXPECT_NEAR(copy.color().b, 32768.0 / 65535.0, 1e-12);
    // A Layer bound to no handle reports black.
    EXPECT_TRUE(Layer().color() == Color::black());
}

TEST_F(LayerTest, ArtAndItsLayerAndDeletion)
{
    host::LayerRecord* top = layer(0);
    host::LayerRecord* sub = document->insertLayer(top, 0);
    // The art sits two levels down: the path is in a group, which is in the sublayer's group art.
    host::ArtRecord* group = make(kAIArtTypeGroup, sub->group);
    host::ArtRecord* path = make(kAIArtTypePath, group);
    Layer subLayer(sub->handle());
    std::unique_ptr<Art> groupArt = subLayer.group();
    ASSERT_NE(groupArt, nullptr);
    EXPECT_TRUE(*groupArt == *subLayer.group()) << "two calls, one art record";
    EXPECT_TRUE(groupArt->isLayerGroup());
    // Art::layer finds the nearest layer, the sublayer, and not the top-level layer that holds it.
    std::unique_ptr<Layer> found = Art(path->handle()).layer();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(*found == subLayer) << "the layer of art deep inside a sublayer";
    EXPECT_TRUE(subLayer.hasArt());
    path->attributes = kAIArtAttrSelected;
    EXPECT_TRUE(Layer(top->handle()).hasSelectedArt()) << "art of a sublayer counts";
    // Deselecting through the top layer clears the selection attribute of art inside its
    // sublayers.
    Layer(top->handle()).deselectArt();
    EXPECT_EQ(path->attributes, 0) << "sublayers are deselected too";

    // Deleting a layer leaves every handle on it bound and invalid.
    Layer again(sub->handle());
    EXPECT_TRUE(subLayer.dispose());
    // Another wrapper on the deleted layer stays bound, so it is not empty, but it is invalid and
    // answers an empty name.
    EXPECT_FALSE(again.valid());
    EXPECT_FALSE(again.isEmpty());
    EXPECT_EQ(again.name(), "");
    EXPECT_FALSE(path->alive) << "its art went with it";
    // A second dispose of a layer that is already gone returns false.
    EXPECT_FALSE(again.dispose());
}

TEST_F(LayerTest, ALayerFoundThroughItsArtAsksForItsGroupArtOnlyWhenNeeded)
{
    host::LayerRecord* record = layer(0);
    document->insertLayer(1); // the last layer of a document cannot be deleted
    host::ArtRecord* path = make(kAIArtTypePath, record->group);
    const Art art(path->handle());
    host::Faults& faults = host.faults();
    faults.clearCalls();
    // From here the host counts every suite call, so the expectations below can check which
    // look-ups the Layer made.
    faults.countCalls(true);
    // No other handle on the layer: the record is made here, from the art's layer.
    std::unique_ptr<Layer> found = art.layer();
    ASSERT_NE(found, nullptr);
    found->hide();
    found->show();
    faults.countCalls(false);
    EXPECT_EQ(faults.calls(kAIArtSuite, "GetLayerOfArt"), 1);
    // Each of hide and show is one SetLayerVisible call.
    EXPECT_EQ(faults.calls(kAILayerSuite, "SetLayerVisible"), 2);
    EXPECT_EQ(faults.calls(kAIArtSuite, "GetFirstArtOfLayer"), 0)
        << "showing and hiding need no look-up of the group art";
    faults.clearCalls();

    found->hide();
    EXPECT_FALSE(record->options.visible);
    // The group art is looked up only now, when it is first asked for.
    std::unique_ptr<Art> group = found->group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->aiArtHandle(), record->group->handle());
    found->setLocked(true);
    EXPECT_FALSE(record->options.editable);
    EXPECT_TRUE(record->group->attributes & kAIArtAttrLocked) << "the group art is locked too";
    EXPECT_TRUE(found->locked());
    found->setLocked(false);
    EXPECT_TRUE(found->valid());
    EXPECT_TRUE(found->dispose());
    EXPECT_FALSE(found->valid());
    EXPECT_FALSE(path->alive);
}

// A layer found through an art and held while the art, or the layer itself, goes: its group art
// is then asked for only of a layer the host still lists, never by a stale handle.
TEST_F(LayerTest, AHeldLayerFoundThroughItsArtOutlivesItsArtButNotItself)
{
    document->insertLayer(1);
    Art first(make(kAIArtTypePath, layer(0)->group)->handle());
    Art second(make(kAIArtTypePath, layer(1)->group)->handle());
    std::unique_ptr<Layer> kept = first.layer();
    std::unique_ptr<Layer> gone = second.layer();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(gone, nullptr);

    // Disposing of the art the layer was found through does not change the held layer.
    EXPECT_TRUE(first.dispose());
    EXPECT_TRUE(kept->valid()) << "the layer is still there";

    // Deleted by someone else: the held record does not know.
    ASSERT_TRUE(document->deleteLayer(layer(1)));
    host::Faults& faults = host.faults();
    faults.clearCalls();
    faults.countCalls(true);
    // valid() answers false without asking the host for the deleted layer's first art.
    EXPECT_FALSE(gone->valid());
    faults.countCalls(false);
    EXPECT_EQ(faults.calls(kAIArtSuite, "GetFirstArtOfLayer"), 0)
        << "a deleted layer is never handed to the host";
}

TEST_F(LayerTest, ConvertingASublayerToAGroupEmptiesEveryHandle)
{
    host::LayerRecord* top = layer(0);
    host::LayerRecord* sub = document->insertLayer(top, 0);
    host::LayerRecord* nested = document->insertLayer(sub, 0);
    Layer topLayer(top->handle()), subLayer(sub->handle()), nestedLayer(nested->handle());
    Layer other(nested->handle());
    // convertToGroup refuses a top-level layer and a layer that still has sublayers; only the
    // innermost sublayer converts.
    EXPECT_FALSE(topLayer.convertToGroup()) << "a top-level layer";
    EXPECT_FALSE(subLayer.convertToGroup()) << "a layer with a sublayer";
    EXPECT_TRUE(nestedLayer.convertToGroup());
    // The conversion empties every wrapper on the handle, including one that did not make the
    // call.
    EXPECT_TRUE(other.isEmpty());
    EXPECT_TRUE(nested->group == nullptr);
    EXPECT_EQ(sub->group->children.size(), 1u) << "the group stays in its parent layer";
    // The parent's group now holds a single child, the new group art, and that art is no longer
    // tied to a layer.
    EXPECT_FALSE(sub->group->children.front()->layer != nullptr);
}

TEST_F(LayerTest, IteratorsStepAndCompare)
{
    host::LayerRecord* one = layer(0);
    document->insertLayer(1);
    document->insertLayer(2);
    // Starting at the second top-level layer, titles still lists only the layers from there down,
    // not the first.
    Layer second(document->layerAt(1)->handle());
    EXPECT_EQ(titles(second), (std::vector<std::string>{"Layer 2", "Layer 3"}));
    Layer::Iterator it = second.begin();
    Layer::Iterator other = second.begin();
    EXPECT_TRUE(it == other);
    // Stepping back from the start of the walk reaches the first layer; a second step back runs
    // off the front and is at end.
    --it;
    EXPECT_TRUE(it != other);
    EXPECT_EQ(it.layer()->aiLayerHandle(), one->handle());
    --it;
    EXPECT_TRUE(it.atEnd());
    EXPECT_EQ(it.layer(), nullptr);
    // Decrementing an iterator that is already off the front changes nothing, so one ++ returns to
    // the first layer.
    --it; // nothing happens before the first layer
    ++it;
    EXPECT_EQ(it.layer()->aiLayerHandle(), one->handle());
    EXPECT_TRUE(*it.layer() == *it.layer());
    // An unbound Layer gives an iterator that is at end from the start.
    EXPECT_TRUE(Layer().begin().atEnd());
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
