/*
 * Checks the host's art tree through the art, transform, matching, UUID, UID and plug-in group
 * suites, each test starting from a fresh document whose current layer's group is the top-level
 * parent. The fixture labels every handle it makes so children() can walk a parent's children
 * through GetArtFirstChild and GetArtSibling and compare label lists. record() reaches the host's
 * ArtRecord behind a handle, to set bounds and strokes directly or to check what a call changed.
 * Disposal is followed through to children, safe handles, dictionaries and identifiers, with
 * reference counts read from host.dictionaries().
 */
#include "HostTestSupport.h"

#include "platform/host/Art.h"

#include <cstring>
#include <map>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class HostArtTest : public HostTest
{
protected:
    // The base SetUp runs first so host exists; then each test gets its own document, and
    // layerGroup holds art placed with a null reference.
    void SetUp() override
    {
        HostTest::SetUp();
        document = host.documents().create("Art");
        layerGroup = document->currentLayer()->group->handle();
    }

    const AIArtSuite& art() { return suite<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion); }

    // A failed NewArt is reported but does not stop the test; the handle is labelled so children()
    // can name it.
    AIArtHandle make(AIArtType type, AIPaintOrder order, AIArtHandle prep, const char* label)
    {
        AIArtHandle made = nullptr;
        EXPECT_EQ(art().NewArt(type, order, prep, &made), kNoErr) << label;
        labels[made] = label;
        return made;
    }

    // The labels of the art's children, topmost first, walked through the suite.
    std::vector<std::string> children(AIArtHandle parent)
    {
        std::vector<std::string> out;
        AIArtHandle child = nullptr;
        EXPECT_EQ(art().GetArtFirstChild(parent, &child), kNoErr);
        while (child != nullptr)
        {
            // Art the fixture did not make, such as a duplicate before it is labelled, shows as
            // "?".
            out.push_back(labels.count(child) ? labels[child] : "?");
            // GetArtSibling overwrites child, and the null after the last child ends the walk.
            EXPECT_EQ(art().GetArtSibling(child, &child), kNoErr);
        }
        return out;
    }

    // Direct access to the host's record, used to set fields and read results without going
    // through a suite.
    ArtRecord* record(AIArtHandle handle) { return document->findArt(handle); }

    Document* document = nullptr;
    AIArtHandle layerGroup = nullptr;
    std::map<AIArtHandle, std::string> labels;
};

TEST_F(HostArtTest, PaintOrdersPlaceArtAroundAndInsideItsReference)
{
    // Traced: P1 goes inside G on top and P2 inside at the bottom, then P3 lands above P1 and P4
    // below P2, giving P3, P1, P2, P4 from the top.
    AIArtHandle group = make(kAIArtTypeGroup, kPlaceAboveAll, nullptr, "G");
    AIArtHandle p1 = make(kAIArtTypePath, kPlaceInsideOnTop, group, "P1");
    AIArtHandle p2 = make(kAIArtTypePath, kPlaceInsideOnBottom, group, "P2");
    make(kAIArtTypePath, kPlaceAbove, p1, "P3");
    AIArtHandle p4 = make(kAIArtTypePath, kPlaceBelow, p2, "P4");
    make(kAIArtTypePlaced, kPlaceBelow, nullptr, "Bottom"); // the current layer's bottom
    EXPECT_EQ(children(group), (std::vector<std::string>{"P3", "P1", "P2", "P4"}));
    // The paths sit inside G, so the layer's group holds only G and Bottom.
    EXPECT_EQ(children(layerGroup), (std::vector<std::string>{"G", "Bottom"}));

    AIArtHandle refused = nullptr;
    // Each refused NewArt leaves refused null, which is checked once after all three.
    EXPECT_EQ(art().NewArt(kAIArtTypePath, kPlaceInsideOnTop, p1, &refused), kBadParameterErr)
        << "a path holds no art";
    EXPECT_EQ(art().NewArt(kAIArtTypePath, kPlaceAbove, layerGroup, &refused), kBadParameterErr)
        << "nothing stands beside a top-level layer's group";
    // NewArt refuses symbol art even with a valid placement.
    EXPECT_EQ(art().NewArt(kAIArtTypeSymbol, kPlaceAboveAll, nullptr, &refused), kBadParameterErr);
    EXPECT_EQ(refused, nullptr);

    // Moving P4 above P1 gives P3, P4, P1, P2.
    EXPECT_EQ(art().ReorderArt(p4, kPlaceAbove, p1), kNoErr);
    EXPECT_EQ(children(group), (std::vector<std::string>{"P3", "P4", "P1", "P2"}));
    // Art cannot go inside itself, and the layer's group cannot be moved.
    EXPECT_EQ(art().ReorderArt(group, kPlaceInsideOnTop, group), kBadParameterErr);
    EXPECT_EQ(art().ReorderArt(layerGroup, kPlaceBelowAll, nullptr), kBadParameterErr);
    EXPECT_EQ(children(group), (std::vector<std::string>{"P3", "P4", "P1", "P2"}))
        << "a refused move leaves the art where it was";

    AILayerHandle layer = nullptr;
    // The layer is found from art nested inside G.
    EXPECT_EQ(art().GetLayerOfArt(p2, &layer), kNoErr);
    EXPECT_EQ(layer, document->currentLayer()->handle());
}

TEST_F(HostArtTest, DisposedArtIsGoneForGoodWithEverythingInside)
{
    AIArtHandle group = make(kAIArtTypeGroup, kPlaceAboveAll, nullptr, "G");
    AIArtHandle path = make(kAIArtTypePath, kPlaceInsideOnTop, group, "P");
    // The safe handle and the dictionary reference are both taken before disposal to see what each
    // becomes after it.
    AISafeArtHandle safe = nullptr;
    ASSERT_EQ(art().GetSafeArtHandle(path, &safe), kNoErr);
    AIDictionaryRef dictionary = nullptr;
    ASSERT_EQ(art().GetArtDictionary(path, &dictionary), kNoErr);
    const size_t dictionaries = host.dictionaries().live(Dictionaries::Kind::Dictionary);

    EXPECT_EQ(art().DisposeArt(group), kNoErr);
    EXPECT_FALSE(art().ValidArt(group, true));
    EXPECT_FALSE(art().ValidArt(path, true)) << "the child went with its group";
    int16_t type = 0;
    // Queries on the disposed child are refused as bad parameters.
    EXPECT_EQ(art().GetArtType(path, &type), kBadParameterErr);
    // back is preset to path so the failed lookup visibly clears it to null.
    AIArtHandle back = path;
    EXPECT_EQ(art().GetArtHandle(safe, &back), kNotFoundErr);
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(host.dictionaries().live(Dictionaries::Kind::Dictionary), dictionaries)
        << "the caller's reference still holds the art's dictionary";
    EXPECT_EQ(host.dictionaries().release(Dictionaries::Kind::Dictionary, dictionary), 0);

    AIArtHandle next = make(kAIArtTypePath, kPlaceAboveAll, nullptr, "Next");
    EXPECT_NE(next, path) << "handles are never handed out twice";
    EXPECT_EQ(art().DisposeArt(layerGroup), kBadParameterErr) << "a layer's group goes with it";
}

TEST_F(HostArtTest, BoundsTransformsAndDuplicates)
{
    AIArtHandle group = make(kAIArtTypeGroup, kPlaceAboveAll, nullptr, "G");
    AIArtHandle a = make(kAIArtTypePath, kPlaceInsideOnTop, group, "A");
    AIArtHandle b = make(kAIArtTypePlaced, kPlaceInsideOnBottom, group, "B");
    // Rects are left, top, right, bottom with top above bottom: A spans 0..10 across and 0..20 up,
    // while B spans 30..40 and 40..50.
    record(a)->bounds = {0, 20, 10, 0};
    record(a)->hasStroke = true;
    record(a)->strokeWidth = 2;
    record(b)->bounds = {30, 50, 40, 40};

    AIRealRect bounds = {};
    // Without the stroke, the group bounds are the union: left min(0,30)=0, top max(20,50)=50,
    // right max(10,40)=40, bottom min(0,40)=0.
    EXPECT_EQ(art().GetArtTransformBounds(group, nullptr, kNoStrokeBounds, &bounds), kNoErr);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 50);
    EXPECT_EQ(bounds.right, 40);
    EXPECT_EQ(bounds.bottom, 0);
    // Flags 0 include the stroke, which adds half its width of 2: left 0-1=-1, top 20+1=21.
    art().GetArtTransformBounds(a, nullptr, 0, &bounds);
    EXPECT_EQ(bounds.left, -1) << "with the stroke";
    EXPECT_EQ(bounds.top, 21);
    // Scale by 2 and move x by 5: B's left becomes 30*2+5=65 and its right 40*2+5=85.
    const AIRealMatrix twice = {2, 0, 0, 2, 5, 0};
    art().GetArtTransformBounds(b, &twice, kNoStrokeBounds, &bounds);
    EXPECT_EQ(bounds.left, 65);
    EXPECT_EQ(bounds.right, 85);

    const AITransformArtSuite& transform =
        suite<AITransformArtSuite>(kAITransformArtSuite, kAITransformArtSuiteVersion);
    // Moving the group moves B with it; A's stroke is left alone because kScaleLines is absent.
    EXPECT_EQ(transform.TransformArt(group, &twice, 3, kTransformObjects), kNoErr);
    EXPECT_EQ(record(b)->bounds.left, 65) << "children move with their group";
    EXPECT_EQ(record(a)->strokeWidth, 2) << "lines scale only with kScaleLines";
    // With kScaleLines the stroke of 2 is multiplied by the third argument, 3, giving 6, not by
    // the matrix's 2.
    EXPECT_EQ(transform.TransformArt(a, &twice, 3, kScaleLines), kNoErr);
    EXPECT_EQ(record(a)->strokeWidth, 6);
    // A's right of 10 became 2*10+5=25 when its group moved.
    EXPECT_EQ(record(a)->bounds.right, 25) << "without kTransformObjects nothing moves";

    AIDictionaryRef dictionary = nullptr;
    ASSERT_EQ(art().GetArtDictionary(group, &dictionary), kNoErr);
    Dictionaries& store = host.dictionaries();
    // An integer 7 under "k" goes into the group's dictionary so the copy's can be compared.
    store.store(store.findDictionary(dictionary), store.key("k"), store.newInteger(7));
    AIArtHandle copy = nullptr;
    // Duplicating below the original places the copy directly beneath G in the layer's group.
    ASSERT_EQ(art().DuplicateArt(group, kPlaceBelow, group, &copy), kNoErr);
    labels[copy] = "Copy";
    EXPECT_EQ(children(layerGroup), (std::vector<std::string>{"G", "Copy"}));
    // The copy carries both children and its own dictionary holding the same value.
    EXPECT_EQ(record(copy)->children.size(), 2u);
    ASSERT_NE(record(copy)->dictionary, nullptr);
    EXPECT_NE(record(copy)->dictionary, store.findDictionary(dictionary)) << "a deep copy";
    EXPECT_EQ(record(copy)->dictionary->find(store.key("k"))->integer, 7);
    ai::uuid one = {}, two = {};
    const AIUUIDSuite& uuids = suite<AIUUIDSuite>(kAIUUIDSuite, kAIUUIDSuiteVersion);
    uuids.GetArtUUID(group, &one);
    uuids.GetArtUUID(copy, &two);
    EXPECT_NE(std::memcmp(one.bytes, two.bytes, 16), 0) << "each art its own UUID";
    AIArtHandle found = nullptr;
    // The copy's UUID leads back to the copy, not to G.
    EXPECT_EQ(uuids.GetArtFromUUID(two, &found), kNoErr);
    EXPECT_EQ(found, copy);
    // Releases the reference GetArtDictionary handed out.
    store.release(Dictionaries::Kind::Dictionary, dictionary);
}

TEST_F(HostArtTest, MatchingAndSelectedArtAreListedInDocumentOrder)
{
    AIArtHandle group = make(kAIArtTypeGroup, kPlaceAboveAll, nullptr, "G");
    AIArtHandle inner = make(kAIArtTypePath, kPlaceInsideOnTop, group, "Inner");
    AIArtHandle loose = make(kAIArtTypePath, kPlaceBelowAll, nullptr, "Loose");
    // G and Inner are selected; Loose is only locked.
    art().SetArtUserAttr(group, kAIArtAttrSelected, kAIArtAttrSelected);
    art().SetArtUserAttr(inner, kAIArtAttrSelected, kAIArtAttrSelected);
    art().SetArtUserAttr(loose, kAIArtAttrLocked, kAIArtAttrLocked);

    const AIMatchingArtSuite& matching =
        suite<AIMatchingArtSuite>(kAIMatchingArtSuite, kAIMatchingArtSuiteVersion);
    const AIMdMemorySuite& memory =
        suite<AIMdMemorySuite>(kAIMdMemorySuite, kAIMdMemorySuiteVersion);
    // Names each listed handle, then hands the block back so none is left for the later memory
    // check.
    auto listed = [&](AIArtHandle** block, int32_t count)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < count; ++i)
            out.push_back(labels[(*block)[i]]);
        if (block != nullptr)
        {
            EXPECT_EQ(memory.MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(block)),
                      kNoErr);
        }
        return out;
    };
    AIArtHandle** block = nullptr;
    int32_t count = 0;
    ASSERT_EQ(matching.GetSelectedArt(&block, &count), kNoErr);
    EXPECT_EQ(listed(block, count), std::vector<std::string>{"G"}) << "not inside a listed one";

    // Specs are type, attribute mask and attribute values; this one takes every path, and Inner
    // comes before Loose because G sits above Loose in the layer.
    const AIMatchingArtSpec paths = {kAIArtTypePath, 0, 0};
    ASSERT_EQ(matching.GetMatchingArt(&paths, 1, &block, &count), kNoErr);
    EXPECT_EQ(listed(block, count), (std::vector<std::string>{"Inner", "Loose"}));
    // Mask kAIArtAttrLocked with value 0 asks for unlocked art; searching from G lists only its
    // descendants.
    const AIMatchingArtSpec unlocked = {kAIArtTypeAny, kAIArtAttrLocked, 0};
    ASSERT_EQ(matching.GetMatchingArtFromArt(group, &unlocked, 1, &block, &count), kNoErr);
    EXPECT_EQ(listed(block, count), std::vector<std::string>{"Inner"}) << "descendants only";
    const AIMatchingArtSpec none = {kAIArtTypeRaster, 0, 0};
    ASSERT_EQ(matching.GetMatchingArt(&none, 1, &block, &count), kNoErr);
    // No match gives a null block and a zero count, so there is nothing to dispose.
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(host.memoryBlocks().size(), 0u) << "every block given back";
    // A pointer the host never handed out is refused.
    EXPECT_EQ(memory.MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(this)),
              kBadParameterErr);
}

TEST_F(HostArtTest, UniqueIdentifiersStayWithTheirArtAndNameIt)
{
    const AIUIDUtilsSuite& utils =
        suite<AIUIDUtilsSuite>(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion);
    const AIUIDSuite& uids = suite<AIUIDSuite>(kAIUIDSuite, kAIUIDSuiteVersion);
    const AIUIDREFSuite& refs = suite<AIUIDREFSuite>(kAIUIDREFSuite, kAIUIDREFSuiteVersion);
    const AIUIDPoolSuite& pools = suite<AIUIDPoolSuite>(kAIUIDPoolSuite, kAIUIDPoolSuiteVersion);
    const AIEntrySuite& entries = suite<AIEntrySuite>(kAIEntrySuite, kAIEntrySuiteVersion);
    Dictionaries& store = host.dictionaries();
    using Kind = Dictionaries::Kind;

    AIArtHandle path = make(kAIArtTypePath, kPlaceAboveAll, nullptr, "P");
    AIArtHandle other = make(kAIArtTypePath, kPlaceAboveAll, nullptr, "Q");
    AIUIDRef uid = nullptr;
    // Without create the art has no identifier yet; with create one is made and kept on the art.
    EXPECT_EQ(utils.GetArtUID(path, false, &uid), kNotFoundErr);
    ASSERT_EQ(utils.GetArtUID(path, true, &uid), kNoErr);
    AIUIDRef again = nullptr;
    utils.GetArtUID(path, false, &again);
    EXPECT_EQ(again, uid) << "the art keeps its identifier";
    EXPECT_EQ(store.references(uid), 3) << "the art's and two callers'";
    // Drops again's reference, leaving the art's and uid's.
    uids.Release(again);

    const ai::UnicodeString name("Layer_x31_", kAIUTF8CharacterEncoding);
    EXPECT_EQ(utils.SetArtName(path, name), kNoErr);
    // Names are unique across art, so a second art cannot take the same one.
    EXPECT_EQ(utils.SetArtName(other, name), kNameInUseErr);
    ai::UnicodeString unique;
    EXPECT_EQ(utils.MakeUniqueName(name, unique), kNoErr);
    // "_2" is appended to the taken name.
    EXPECT_EQ(unique.as_UTF8(), "Layer_x31__2");
    AIUIDPoolRef pool = nullptr;
    ASSERT_EQ(pools.GetPool("", &pool), kNoErr);
    AIUIDRef named = nullptr;
    // GetUIDFromName returns the art's own identifier with a reference the test releases next.
    EXPECT_EQ(pools.GetUIDFromName(pool, name, &named), kNoErr);
    EXPECT_EQ(named, uid);
    uids.Release(named);

    // An entry holds a reference, which leads to the art while the art lives.
    AIUIDREFRef ref = nullptr;
    ASSERT_EQ(uids.NewUIDREF(uid, &ref), kNoErr);
    // The entry is built from the reference, which the test then releases; the entry is read back
    // into a new reference.
    AIEntryRef entry = entries.FromUIDREF(ref);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entries.GetType(entry), kAIUIDReferenceEntryType);
    refs.Release(ref);
    entries.AddRef(entry);
    AIUIDREFRef read = nullptr;
    ASSERT_EQ(entries.ToUIDREF(entry, &read), kNoErr);
    AIArtHandle found = nullptr;
    EXPECT_EQ(utils.GetReferencedArt(read, &found), kNoErr);
    // While the art lives, the reference leads to it.
    EXPECT_EQ(found, path);

    art().DisposeArt(path);
    EXPECT_EQ(utils.GetReferencedArt(read, &found), kNotFoundErr) << "gone with its art";
    EXPECT_EQ(found, nullptr);
    ai::UnicodeString still;
    EXPECT_EQ(uids.GetName(uid, still), kNoErr) << "the identifier lives while it is held";
    EXPECT_EQ(still.as_UTF8(), "Layer_x31_");
    refs.Release(read);
    entries.Release(entry);
    uids.Release(uid);
    // Once every hold is released, no UID or UIDREF is live and none was released too often.
    EXPECT_EQ(store.live(Kind::UID), 0u);
    EXPECT_EQ(store.live(Kind::UIDREF), 0u);
    EXPECT_EQ(store.overReleases(Kind::UID) + store.overReleases(Kind::UIDREF), 0);
    EXPECT_EQ(pools.GetUIDFromName(pool, name, &named), kNotFoundErr) << "its name is free";
}

TEST_F(HostArtTest, ClosingADocumentLetsGoOfItsArtAndIdentifiers)
{
    const AIUIDUtilsSuite& utils =
        suite<AIUIDUtilsSuite>(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion);
    AIArtHandle path = make(kAIArtTypePath, kPlaceAboveAll, nullptr, "P");
    AIUIDRef uid = nullptr;
    ASSERT_EQ(utils.GetArtUID(path, true, &uid), kNoErr);
    AIDictionaryRef dictionary = nullptr;
    art().GetArtDictionary(path, &dictionary);
    // The caller's dictionary reference is released at once so closing can be checked to leave no
    // live dictionary.
    host.dictionaries().release(Dictionaries::Kind::Dictionary, dictionary);

    // Closing the document disposes its art.
    driver.closeDocument(document);
    EXPECT_FALSE(art().ValidArt(path, true));
    EXPECT_EQ(host.dictionaries().live(Dictionaries::Kind::Dictionary), 0u);
    EXPECT_EQ(host.dictionaries().references(uid), 1) << "only the caller's reference is left";
    suite<AIUIDSuite>(kAIUIDSuite, kAIUIDSuiteVersion).Release(uid);
    // Releasing the caller's reference then leaves no UID live.
    EXPECT_EQ(host.dictionaries().live(Dictionaries::Kind::UID), 0u);
}

TEST_F(HostArtTest, PluginArtKeepsItsEditAndResultGroupsOutsideTheTree)
{
    // Plug-in group art comes with edit art that the tree walk does not reach.
    AIArtHandle plugin = make(kAIArtTypePluginGroup, kPlaceAboveAll, nullptr, "Plugin");
    const AIPluginGroupSuite& groups =
        suite<AIPluginGroupSuite>(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion);
    AIArtHandle edit = nullptr;
    ASSERT_EQ(groups.GetPluginArtEditArt(plugin, &edit), kNoErr);
    ASSERT_NE(edit, nullptr);
    AIArtHandle parent = plugin;
    // parent is preset non-null so the null read back shows the edit art has no parent.
    art().GetArtParent(edit, &parent);
    EXPECT_EQ(parent, nullptr);
    AIArtHandle child = make(kAIArtTypePath, kPlaceInsideOnTop, edit, "Edited");
    AILayerHandle layer = nullptr;
    // The child's layer is still found, through the plug-in art that owns the edit art.
    EXPECT_EQ(art().GetLayerOfArt(child, &layer), kNoErr);
    EXPECT_EQ(layer, document->currentLayer()->handle()) << "through its plug-in art";
    // Only plug-in group art has edit art, so a path inside it is refused.
    EXPECT_EQ(groups.GetPluginArtEditArt(child, &edit), kBadParameterErr);
    // The walk from the plug-in art finds no children.
    EXPECT_EQ(children(plugin), std::vector<std::string>{});
    EXPECT_EQ(art().DisposeArt(edit), kBadParameterErr) << "it goes with its plug-in art";
    // Disposing the plug-in art takes its edit art and the child inside with it.
    EXPECT_EQ(art().DisposeArt(plugin), kNoErr);
    EXPECT_FALSE(art().ValidArt(child, true));
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
