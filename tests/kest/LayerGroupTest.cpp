// Layer groups kept in the current document: the group records, their members found again
// through the layers' art identifiers, and the array of groups in the document's dictionary.
#include "kest/LayerGroup.h"
#include "kest/LayerGroupStore.h"

#include "core/document/AiArray.h"
#include "core/document/AiEntry.h"
#include "core/document/Layer.h"
#include "core/document/UID.h"
#include "platform/host/DocumentFile.h"
#include "support/DocumentModelFixture.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace orv
{
namespace kest
{
namespace
{

using core::Layer;
using core::ai::Array;
using core::ai::Dictionary;
using core::ai::Entry;

// The fixture's document comes from DocumentModelTest with "Layer 1" at index 0. After SetUp it
// has four layers, at indices 0 to 3. The store member reads and writes the group array of
// whichever document is current when it is called.
class LayerGroupTest : public core::test::DocumentModelTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it makes the document and its first layer that
        // the inserts below rely on.
        DocumentModelTest::SetUp();
        // "Layer 1" is the fixture's; three more below it.
        for (size_t i = 1; i < 4; ++i)
            document->insertLayer(i);
    }

    // Each call wraps the handle now at that index, so an insert at or before it changes which
    // layer layer(i) names. A Layer taken earlier keeps its own handle.
    Layer layer(size_t index) { return Layer(document->layerAt(index)->handle()); }

    // The document as its file would hold it: any change to the document shows here.
    std::string file() { return host::writeDocumentFile(*document); }

    // A fresh dictionary object over the current document each call, so after the document is
    // reopened it reads the new one.
    std::unique_ptr<Dictionary> documentDictionary() { return current().dictionary(); }

    Array groupArray()
    {
        Array groups;
        // A missing key, or one holding something other than an array, fails the test here but
        // still returns the empty array.
        EXPECT_TRUE(documentDictionary()->getArrayEntry(__docLayerGroupArrayKey, groups));
        return groups;
    }

    // The stored member list of a group.
    Array members(const LayerGroup& group)
    {
        Array layers;
        // The array returned acts on the stored list itself. appendEntry, swapEntries and setEntry
        // on it change what the group reads, which the tests below rely on.
        EXPECT_TRUE(group.dictionary().getArrayEntry(__layerGroupLayersKey, layers));
        return layers;
    }

    // Appends the layer's entry straight to the stored list, as another program could have.
    void appendRaw(const LayerGroup& group, const Layer& member)
    {
        // An entry is the UID of the layer's group art. Tests below also store UIDs of other art,
        // whose entries lead to the layer holding that art.
        std::unique_ptr<core::UID> uid = member.group()->uid();
        // A fatal assertion in a void helper returns only from the helper, so the calling test
        // goes on after a failed append.
        ASSERT_TRUE(members(group).appendEntry(Entry::FromUID(*uid)));
    }

    // One store per test, with no state of its own here beyond what it reads from the document at
    // each call.
    LayerGroupStore store;
};

// Equality is sameness of the record, not of its contents. Copies and views made over one
// dictionary share every change.
TEST_F(LayerGroupTest, ANewGroupIsACompleteRecordOutsideTheDocument)
{
    LayerGroup group;
    EXPECT_EQ(group.version(), "1.0.0");
    EXPECT_EQ(group.name(), "");
    EXPECT_EQ(group.layerCount(), 0u);
    EXPECT_EQ(members(group).count(), 0u);
    EXPECT_FALSE(documentDictionary()->hasKey(__docLayerGroupArrayKey));

    // A group built over an existing record views it rather than copying it.
    LayerGroup view(group.dictionary());
    EXPECT_TRUE(view == group) << "a view of the same record is the same group";
    EXPECT_TRUE(LayerGroup() != group) << "equal contents are not the same group";
    LayerGroup other;
    other = group;
    EXPECT_TRUE(other == group);
    EXPECT_TRUE(other.setName("Ink"));
    EXPECT_EQ(group.name(), "Ink") << "assignment shares the record";
}

// Layers 1 and 3 are A and C of L1, A, B, C. Inserting at 0 and 2 gives X, L1, Y, A, B, C, so
// first sits at index 3 and second at 5. Entry 0 must still be first, and the new X at index 0 is
// no member.
TEST_F(LayerGroupTest, MembersAreFoundThroughTheirArtAfterRenamingAndMoving)
{
    LayerGroup group;
    Layer first = layer(1), second = layer(3);
    EXPECT_TRUE(group.pushLayer(first));
    EXPECT_TRUE(group.pushLayer(second));
    EXPECT_FALSE(group.pushLayer(first)) << "a member once only";
    EXPECT_FALSE(group.pushLayer(Layer())) << "no layer";
    ASSERT_EQ(group.layerCount(), 2u);

    first.setName("Ink");
    document->insertLayer(0);
    document->insertLayer(2);
    ASSERT_NE(group.layerAtIndex(0), nullptr);
    EXPECT_TRUE(*group.layerAtIndex(0) == first);
    EXPECT_EQ(group.layerAtIndex(0)->name(), "Ink");
    EXPECT_TRUE(*group.layerAtIndex(1) == second);
    // An index at or past the count gives nullptr rather than failing.
    EXPECT_EQ(group.layerAtIndex(2), nullptr);
    EXPECT_TRUE(group.hasLayer(second));
    EXPECT_FALSE(group.hasLayer(layer(0)));

    // These calls touch only members. layer(0) is the inserted X, whose defaults are checked
    // below.
    group.setAllLayersVisible(false);
    group.setAllLayersLocked(true);
    group.setAllLayersPrinted(false);
    for (const Layer& member : {first, second})
    {
        EXPECT_FALSE(member.visible());
        EXPECT_TRUE(member.locked());
        EXPECT_FALSE(member.printed());
    }
    EXPECT_TRUE(layer(0).visible() && !layer(0).locked() && layer(0).printed())
        << "other layers keep their states";

    // Pop takes the last entry, here second, and removeLayer finds first wherever it sits.
    std::unique_ptr<Layer> popped = group.popLayer();
    ASSERT_NE(popped, nullptr);
    EXPECT_TRUE(*popped == second);
    EXPECT_TRUE(group.removeLayer(first));
    EXPECT_FALSE(group.removeLayer(first));
    EXPECT_EQ(group.layerCount(), 0u);
    EXPECT_EQ(group.popLayer(), nullptr);
}

// A group asked about its members one layer after another keeps what it read of its member
// list; whoever else changes the list, the answers are those a walk over every entry gives.
TEST_F(LayerGroupTest, MembershipFollowsTheListWhoeverChangesIt)
{
    // Four more layers make eight, so layers 6 and 7 can enter the list below without being pushed
    // first.
    for (size_t i = 4; i < 8; ++i)
        document->insertLayer(i);
    LayerGroup group;
    for (size_t i = 0; i < 6; ++i)
        ASSERT_TRUE(group.pushLayer(layer(i)));
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FALSE(group.pushLayer(layer(i))) << "a repeated layer, " << i;
    EXPECT_EQ(group.layerCount(), 6u);

    // Another view of the record takes a member out, and the last one, then empties the list.
    LayerGroup view(group.dictionary());
    // The list becomes [0,1,3,4,5]. The group must re-read it, since it earlier saw layer 2 as a
    // member.
    ASSERT_TRUE(view.removeLayer(layer(2)));
    EXPECT_FALSE(group.hasLayer(layer(2)));
    EXPECT_TRUE(group.pushLayer(layer(2)));
    // The group's push of layer 2 made it last, so the view pops layer 2, and the group may push
    // it back: [0,1,3,4,5,2].
    std::unique_ptr<Layer> popped = view.popLayer();
    ASSERT_NE(popped, nullptr);
    EXPECT_TRUE(group.pushLayer(*popped)) << "the last entry went and came back";
    EXPECT_FALSE(view.pushLayer(layer(0)));
    // Clearing through the view leaves [], so the group accepts layer 0 once again and then
    // refuses it as a repeat.
    view.clearLayers();
    EXPECT_TRUE(group.pushLayer(layer(0)));
    EXPECT_FALSE(group.pushLayer(layer(0)));

    // Another program appends to the list, and reorders it.
    appendRaw(group, layer(6));
    // The raw append made [0,6], so layer 6 counts as a member though this group never pushed it.
    EXPECT_FALSE(group.pushLayer(layer(6)));
    ASSERT_TRUE(group.pushLayer(layer(1)));
    // [0,6,1] becomes [1,6,0]. The same three members stay and layer 3 is still out.
    ASSERT_TRUE(members(group).swapEntries(0, 2));
    for (size_t i : {0, 1, 6})
        EXPECT_TRUE(group.hasLayer(layer(i))) << i;
    EXPECT_FALSE(group.hasLayer(layer(3)));
    EXPECT_EQ(group.layerCount(), 3u);

    // The host puts back an earlier list, as an undo does: a copy in place of the list.
    Array earlier = members(group).duplicate();
    ASSERT_TRUE(group.pushLayer(layer(3)));
    Dictionary record = group.dictionary();
    ASSERT_TRUE(record.setArrayEntry(__layerGroupLayersKey, earlier));
    EXPECT_FALSE(group.hasLayer(layer(3)));
    EXPECT_TRUE(group.pushLayer(layer(3)));
    // The last entry replaced in place, the count kept.
    std::unique_ptr<core::UID> uid = layer(7).group()->uid();
    // [1,6,0,3] becomes [1,6,0,7]. The count is unchanged, so only reading the entries tells that
    // layer 3 left and layer 7 came in.
    ASSERT_TRUE(members(group).setEntry(group.layerCount() - 1, Entry::FromUID(*uid)));
    EXPECT_FALSE(group.hasLayer(layer(3)));
    EXPECT_TRUE(group.hasLayer(layer(7)));
    EXPECT_FALSE(group.pushLayer(layer(7)));
}

// The group holds the sublayer, layer 2 and a path's UID. The path lies in layer 0, so layer 0 is
// a member through it. Layer 1, which holds the sublayer, is not.
TEST_F(LayerGroupTest, MembershipFollowsWhereTheEntriesLead)
{
    // A sublayer, and an art inside "Layer 1" named by its own identifier.
    host::LayerRecord* sub = document->insertLayer(document->layerAt(1), 0);
    AIErr err = kNoErr;
    // The path is placed inside the top layer's group, so its entry leads to layer 0.
    host::ArtRecord* path =
        document->newArt(kAIArtTypePath, kPlaceInsideOnTop, document->layerAt(0)->group, err);
    ASSERT_NE(path, nullptr);
    LayerGroup group;
    ASSERT_TRUE(group.pushLayer(Layer(sub->handle())));
    ASSERT_TRUE(group.pushLayer(layer(2)));
    std::unique_ptr<core::UID> pathUID = core::Art(path->handle()).uid();
    ASSERT_TRUE(members(group).appendEntry(Entry::FromUID(*pathUID)));
    // No entry names layer 0 itself; the path's entry leads there.
    EXPECT_TRUE(group.hasLayer(layer(0)));
    EXPECT_FALSE(group.pushLayer(layer(0)));
    EXPECT_FALSE(group.hasLayer(layer(1)));

    // The art moves to another layer: its entry leads there now.
    ASSERT_EQ(document->reorderArt(path, kPlaceInsideOnTop, document->layerAt(3)->group), kNoErr);
    // The path now sits in layer 3, so the same entry answers for layer 3 and no longer for layer
    // 0.
    EXPECT_FALSE(group.hasLayer(layer(0)));
    EXPECT_TRUE(group.hasLayer(layer(3)));
    // The list becomes [sub, layer 2, path, layer 0].
    EXPECT_TRUE(group.pushLayer(layer(0)));
    // The sublayer becomes a plain group of its parent: its entry leads to the parent.
    ASSERT_NE(document->layerToGroup(sub), nullptr);
    // Once the sublayer is a plain group, its entry's art sits in layer 1, so layer 1 is a member
    // and cannot be pushed again.
    EXPECT_TRUE(group.hasLayer(layer(1)));
    EXPECT_FALSE(group.pushLayer(layer(1)));

    // A layer deleted: its entry stays, leading nowhere, and the layer is no member.
    host::LayerRecord* doomed = document->layerAt(2);
    // Layer indices are unchanged by the sublayer, so this is the layer pushed as layer(2) above.
    const Layer gone(doomed->handle());
    ASSERT_TRUE(document->deleteLayer(doomed));
    EXPECT_FALSE(group.hasLayer(gone));
    // The four entries stay, including the one that now leads nowhere.
    EXPECT_EQ(group.layerCount(), 4u);
    // A new layer inserted after the deletion is not taken for the deleted layer's entry.
    EXPECT_TRUE(group.pushLayer(Layer(document->insertLayer(0)->handle())));
}

TEST_F(LayerGroupTest, AnEntryWhoseLayerIsGoneStaysCountedAndIsSkipped)
{
    LayerGroup group;
    host::LayerRecord* doomed = document->layerAt(1);
    // The layers are L1, A, B, C. gone is A and kept is B; after the deletion they are L1, B, C.
    Layer gone(doomed->handle()), kept = layer(2);
    ASSERT_TRUE(group.pushLayer(gone));
    ASSERT_TRUE(group.pushLayer(kept));
    ASSERT_TRUE(document->deleteLayer(doomed));

    EXPECT_EQ(group.layerCount(), 2u);
    EXPECT_EQ(group.layerAtIndex(0), nullptr);
    ASSERT_NE(group.layerAtIndex(1), nullptr);
    EXPECT_TRUE(*group.layerAtIndex(1) == kept) << "later entries keep their places";
    // The dead entry is skipped and the walk still reaches kept.
    group.setAllLayersVisible(false);
    EXPECT_FALSE(kept.visible());
    EXPECT_FALSE(group.removeLayer(gone)) << "an invalid layer";

    // Last entry gone: pop answers nothing and leaves the entry (three layers are left).
    LayerGroup tail;
    ASSERT_TRUE(tail.pushLayer(kept));
    // At this point the layers are L1, B, C, so last is C. The tail list is [B, C].
    host::LayerRecord* last = document->layerAt(2);
    ASSERT_TRUE(tail.pushLayer(Layer(last->handle())));
    ASSERT_TRUE(document->deleteLayer(last));
    // Pop neither returns a layer nor drops the dead entry, which is why the count stays 2.
    EXPECT_EQ(tail.popLayer(), nullptr);
    EXPECT_EQ(tail.layerCount(), 2u);

    tail.clearLayers();
    EXPECT_EQ(tail.layerCount(), 0u) << "clearing removes entries of gone layers too";
}

// The list [a, b, a] becomes [a, b]. Removal takes the later entry, so b keeps index 1.
TEST_F(LayerGroupTest, RemovingALayerListedTwiceTakesItsLastEntry)
{
    LayerGroup group;
    Layer a = layer(1), b = layer(2);
    ASSERT_TRUE(group.pushLayer(a));
    ASSERT_TRUE(group.pushLayer(b));
    appendRaw(group, a);
    ASSERT_EQ(group.layerCount(), 3u);

    EXPECT_TRUE(group.removeLayer(a));
    ASSERT_EQ(group.layerCount(), 2u);
    EXPECT_TRUE(*group.layerAtIndex(0) == a);
    EXPECT_TRUE(*group.layerAtIndex(1) == b);
}

// The record bare has only a name. The record odd has version 2.0.0 and a string where the member
// list belongs. No reading call may fill either of them in.
TEST_F(LayerGroupTest, ReadingARecordNeverWritesIt)
{
    // A record holding only a name, and one whose member list is of another kind.
    Dictionary bare;
    ASSERT_TRUE(bare.setStringEntry(__layerGroupNameKey, "Sketch"));
    Dictionary odd;
    ASSERT_TRUE(odd.setStringEntry(__layerGroupVersionKey, "2.0.0"));
    ASSERT_TRUE(odd.setStringEntry(__layerGroupNameKey, "Odd"));
    ASSERT_TRUE(odd.setStringEntry(__layerGroupLayersKey, "kept by a later version"));
    Array groups;
    ASSERT_TRUE(groups.appendEntry(Entry::FromDict(bare)));
    ASSERT_TRUE(groups.appendEntry(Entry::FromDict(odd)));
    ASSERT_TRUE(documentDictionary()->setArrayEntry(__docLayerGroupArrayKey, groups));
    // The whole written file is compared afterwards, so any write by the calls below shows.
    const std::string before = file();

    std::unique_ptr<LayerGroup> sketch = store.layerGroupAtIndex(0);
    std::unique_ptr<LayerGroup> other = store.layerGroupAtIndex(1);
    ASSERT_NE(sketch, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(sketch->name(), "Sketch");
    // A missing version reads as empty; the default is not filled in on read.
    EXPECT_EQ(sketch->version(), "");
    EXPECT_EQ(sketch->layerCount(), 0u);
    EXPECT_EQ(other->layerCount(), 0u);
    EXPECT_FALSE(other->hasLayer(layer(0)));
    // Neither call has anything to act on: sketch has no list and odd's list is not an array.
    sketch->setAllLayersVisible(false);
    other->clearLayers();
    EXPECT_FALSE(other->pushLayer(layer(0))) << "a member list of another kind is not replaced";
    EXPECT_EQ(file(), before);

    // The first change completes the record with what was missing, and only that.
    EXPECT_TRUE(sketch->pushLayer(layer(0)));
    // The push adds the missing version and list, and keeps the stored name.
    EXPECT_EQ(sketch->version(), "1.0.0");
    EXPECT_EQ(sketch->name(), "Sketch");
    EXPECT_EQ(sketch->layerCount(), 1u);
    // Renaming odd writes only the name. Its string list and version 2.0.0 stay as they were.
    EXPECT_TRUE(other->setName("Renamed"));
    std::string list;
    EXPECT_TRUE(other->dictionary().getStringEntry(__layerGroupLayersKey, list));
    EXPECT_EQ(list, "kept by a later version");
    EXPECT_EQ(other->version(), "2.0.0");
}

TEST_F(LayerGroupTest, GroupsAreStoredOnceAndAsLiveRecords)
{
    // With no group array in the document, every store call below must leave the file as it was.
    const std::string before = file();
    EXPECT_EQ(store.layerGroupCount(), 0u);
    EXPECT_EQ(store.layerGroupAtIndex(0), nullptr);
    EXPECT_EQ(store.popLayerGroup(), nullptr);
    store.clearLayerGroups();
    EXPECT_EQ(file(), before) << "reading makes no array";

    LayerGroup ink, twin;
    ASSERT_TRUE(ink.setName("Ink"));
    ASSERT_TRUE(twin.setName("Ink"));
    ASSERT_TRUE(ink.pushLayer(layer(1)));
    ASSERT_TRUE(twin.pushLayer(layer(1)));
    EXPECT_TRUE(store.pushLayerGroup(ink)) << "the first store makes the array";
    // Storing the same record again, whether through the group or through a new view of it, is
    // refused.
    EXPECT_FALSE(store.pushLayerGroup(ink));
    EXPECT_FALSE(store.pushLayerGroup(LayerGroup(ink.dictionary())));
    EXPECT_TRUE(store.pushLayerGroup(twin)) << "equal contents, another group";
    ASSERT_EQ(store.layerGroupCount(), 2u);
    EXPECT_EQ(groupArray().count(), 2u);

    std::unique_ptr<LayerGroup> stored = store.layerGroupAtIndex(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(*stored == ink);
    EXPECT_TRUE(stored->setName("Inks"));
    EXPECT_EQ(ink.name(), "Inks") << "the caller's group views the stored record";
    // The dictionary starts over a null reference so that getDictEntry fills it with the stored
    // record.
    Dictionary record(static_cast<AIDictionaryRef>(nullptr));
    ASSERT_TRUE(groupArray().getDictEntry(0, record));
    std::string name;
    EXPECT_TRUE(record.getStringEntry(__layerGroupNameKey, name));
    EXPECT_EQ(name, "Inks");

    // A fresh group's record is not in the array.
    EXPECT_FALSE(store.removeLayerGroup(LayerGroup()));
    EXPECT_TRUE(store.removeLayerGroup(ink));
    EXPECT_FALSE(store.removeLayerGroup(ink));
    ASSERT_EQ(store.layerGroupCount(), 1u);
    EXPECT_TRUE(*store.layerGroupAtIndex(0) == twin);

    // After ink's removal, twin is the only and last entry. Pop returns it with its name, which
    // the rename of ink did not touch.
    std::unique_ptr<LayerGroup> popped = store.popLayerGroup();
    ASSERT_NE(popped, nullptr);
    EXPECT_TRUE(*popped == twin);
    EXPECT_EQ(popped->name(), "Ink");
    EXPECT_EQ(store.layerGroupCount(), 0u);
}

TEST_F(LayerGroupTest, EntriesThatAreNoGroupsKeepTheirPlaces)
{
    Array groups;
    // The array holds an int, a group record and a string. Only index 1 is a group.
    ASSERT_TRUE(groups.appendEntry(Entry::FromInt(7)));
    ASSERT_TRUE(groups.appendEntry(Entry::FromDict(LayerGroup().dictionary())));
    ASSERT_TRUE(groups.appendEntry(Entry::FromString("note")));
    ASSERT_TRUE(documentDictionary()->setArrayEntry(__docLayerGroupArrayKey, groups));

    // The count includes every entry, not only groups.
    EXPECT_EQ(store.layerGroupCount(), 3u);
    EXPECT_EQ(store.layerGroupAtIndex(0), nullptr);
    EXPECT_NE(store.layerGroupAtIndex(1), nullptr);
    EXPECT_EQ(store.layerGroupAtIndex(2), nullptr);
    // The last entry is the string, so pop returns nullptr and leaves the string in place.
    EXPECT_EQ(store.popLayerGroup(), nullptr);
    EXPECT_EQ(store.layerGroupCount(), 3u) << "pop leaves an entry that is no group";

    LayerGroup group;
    // The push appends after the three entries, at index 3.
    EXPECT_TRUE(store.pushLayerGroup(group));
    EXPECT_TRUE(*store.layerGroupAtIndex(3) == group);
    // Clearing drops the entries that are not groups as well.
    store.clearLayerGroups();
    EXPECT_EQ(store.layerGroupCount(), 0u);

    // A key holding something else than an array is never replaced.
    ASSERT_TRUE(documentDictionary()->setStringEntry(__docLayerGroupArrayKey, "mine"));
    // The push fails and the string under the key stays, as checked below.
    EXPECT_FALSE(store.pushLayerGroup(group));
    std::string kept;
    EXPECT_TRUE(documentDictionary()->getStringEntry(__docLayerGroupArrayKey, kept));
    EXPECT_EQ(kept, "mine");
}

TEST_F(LayerGroupTest, GroupsAndMembersSurviveSavingAndOpening)
{
    LayerGroup group;
    ASSERT_TRUE(group.setName("Print marks"));
    // sub is a new sublayer inside the layer at index 3 and is named "Crop".
    Layer marks = layer(2), sub(document->insertLayer(document->layerAt(3), 0)->handle());
    sub.setName("Crop");
    ASSERT_TRUE(group.pushLayer(marks));
    ASSERT_TRUE(group.pushLayer(sub));
    ASSERT_TRUE(store.pushLayerGroup(group));
    marks.setName("Marks");
    const std::string marksTitle = marks.name();
    // kept is never stored. It only views a record built over the document about to close.
    LayerGroup kept;
    kept.setName("Kept");
    ASSERT_TRUE(kept.pushLayer(marks));
    EXPECT_TRUE(kept.hasLayer(marks));

    // mkdtemp replaces the X's in place, so the template must be a writable array.
    char folder[] = "/tmp/orv-groups-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/Groups.json";
    ASSERT_TRUE(host.driver().saveDocument(document, path));
    // Release every handle on the old document before it closes.
    group = LayerGroup();
    // The layer wrappers hold handles into the old document, so they are reset before it closes.
    marks = Layer();
    sub = Layer();
    ASSERT_TRUE(host.driver().closeDocument(document));
    document = host.driver().openDocument(path);
    // The files are removed before the open is checked, so a failed open still cleans up.
    unlink(path.c_str());
    rmdir(folder);
    ASSERT_NE(document, nullptr);
    // A group kept over the closed document's record: none of its entries leads anywhere.
    EXPECT_FALSE(kept.hasLayer(layer(2)));
    // Because no entry resolves in the reopened document, layer 2 is not a member and the push
    // succeeds.
    EXPECT_TRUE(kept.pushLayer(layer(2)));
    // Dropping kept releases its old record now that the test is done with it.
    kept = LayerGroup();

    // The store reads the reopened document, whose saved array holds the one stored group.
    ASSERT_EQ(store.layerGroupCount(), 1u);
    std::unique_ptr<LayerGroup> reopened = store.layerGroupAtIndex(0);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->name(), "Print marks");
    EXPECT_EQ(reopened->version(), "1.0.0");
    ASSERT_EQ(reopened->layerCount(), 2u);
    ASSERT_NE(reopened->layerAtIndex(0), nullptr);
    ASSERT_NE(reopened->layerAtIndex(1), nullptr);
    EXPECT_EQ(reopened->layerAtIndex(0)->name(), "Marks");
    EXPECT_EQ(reopened->layerAtIndex(1)->name(), "Crop");
    // The first entry's UID resolves to the reopened layer at index 2, the saved marks layer.
    EXPECT_TRUE(*reopened->layerAtIndex(0) == layer(2));
}

} // namespace
} // namespace kest
} // namespace orv
