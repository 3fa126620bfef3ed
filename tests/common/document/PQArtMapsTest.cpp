// Loading the linked-art maps: every P and Q art of the document by ID, and what the load
// settles after the person duplicated or pasted linked art: which of two arts with one ID is
// the copy (the selected one), fresh IDs for every copy, links kept between copies made
// together and moved or dropped where the partner was not copied, and counters that never
// hand out an ID in use.
#include "common/ShellDocumentFixture.h"

#include "common/links/P_Art.h"
#include "common/links/Q_Art.h"
#include "core/document/CustomArt.h"

#include <set>

namespace orv
{
namespace common
{
namespace
{

using IDs = std::vector<int64_t>;

class PQArtMapsTest : public test::ShellDocumentTest
{
protected:
    void SetUp() override
    {
        ShellDocumentTest::SetUp();
        service = CurrentDocument::create();
        ASSERT_NE(service, nullptr);
    }

    // A P art and a Q art linked with fresh IDs from the counters.
    void link(const core::Art& label, const core::Art& shape)
    {
        P_Art p(label, linker);
        p.setPIDNum(service->consumeNextPID(linker));
        Q_Art q(shape, linker);
        q.setQIDNum(service->consumeNextQID(linker));
        ASSERT_TRUE(p.addQArt(q));
    }

    // The person duplicates the art in place: the copy is selected, the art is not.
    std::unique_ptr<core::Art> duplicate(core::Art& art)
    {
        std::unique_ptr<core::Art> copy = art.duplicate(core::PlaceAbove, &art);
        EXPECT_NE(copy, nullptr);
        art.deselect();
        copy->select();
        return copy;
    }

    int64_t pID(const core::Art& art) const { return P_Art(art, linker).pIDNum(); }
    int64_t qID(const core::Art& art) const { return Q_Art(art, linker).qIDNum(); }
    IDs qIDsOf(const core::Art& art) const { return P_Art(art, linker).qIDNums(); }
    IDs pIDsOf(const core::Art& art) const { return Q_Art(art, linker).pIDNums(); }

    // Whether the map holds the art under the ID.
    template <class T>
    static bool holds(const LinkedArtMap<T>* map, int64_t id, const core::Art& art)
    {
        if (map == nullptr)
            return false;
        auto found = map->find(id);
        return found != map->end() && found->second != nullptr && *found->second == art;
    }

    template <class T> static IDs keys(const LinkedArtMap<T>* map)
    {
        IDs out;
        if (map != nullptr)
            for (const auto& entry : *map)
                out.push_back(entry.first);
        return out;
    }

    const PQLinker linker{"Label", "Shape"};
    CurrentDocument* service = nullptr;
};

TEST_F(PQArtMapsTest, ADocumentWithoutLinkedArtGetsEmptyMapsAndKeepsItsCounters)
{
    core::Art plain = art(core::PathArtType);
    EXPECT_EQ(service->pMap(linker), nullptr);
    EXPECT_TRUE(service->loadPQArtMaps(linker));
    ASSERT_NE(service->pMap(linker), nullptr);
    ASSERT_NE(service->qMap(linker), nullptr);
    EXPECT_TRUE(service->pMap(linker)->empty());
    EXPECT_TRUE(service->qMap(linker)->empty());
    std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary();
    EXPECT_FALSE(dictionary->hasKey("ORV_CMN_P_Label_ID"));
    EXPECT_FALSE(dictionary->hasKey("ORV_CMN_Q_Shape_ID"));

    EXPECT_FALSE(service->loadPQArtMaps(linker)) << "loaded already";
    EXPECT_FALSE(service->loadPQArtMaps(PQLinker("Label", "Other"))) << "its P map is loaded";
    EXPECT_TRUE(service->loadPQArtMaps(PQLinker("Other", "Else")));
    EXPECT_TRUE(service->reloadPQArtMaps(linker));
    service->clearPQArtMaps(linker);
    EXPECT_EQ(service->pMap(linker), nullptr);
    EXPECT_EQ(service->qMap(linker), nullptr);
    EXPECT_NE(service->pMap(PQLinker("Other", "Else")), nullptr) << "other linkers stay";
    service->clearPQArtMaps(linker);
}

TEST_F(PQArtMapsTest, LinkedArtIsFoundAtEveryDepthAndAfterTheDocumentWasSaved)
{
    core::Art label = art(core::PathArtType);
    core::Art group = art(core::GroupArtType);
    core::Art compound = art(core::CompoundPathArtType, &group);
    core::Art inCompound = art(core::PathArtType, &compound);
    core::Art plugin = art(core::PluginGroupArtType, &group);
    std::unique_ptr<core::Art> edit = plugin.customArt()->editableArt();
    core::Art inEdit = art(core::PathArtType, edit.get());
    link(label, inCompound);
    link(inEdit, label);
    EXPECT_TRUE(service->loadPQArtMaps(linker));
    EXPECT_EQ(keys(service->pMap(linker)), IDs({1, 2}));
    EXPECT_TRUE(holds(service->pMap(linker), 1, label));
    EXPECT_TRUE(holds(service->pMap(linker), 2, inEdit));
    EXPECT_TRUE(holds(service->qMap(linker), 1, inCompound));
    EXPECT_TRUE(holds(service->qMap(linker), 2, label));
    service->clearPQArtMaps(linker);

    saveCloseOpen();
    service = CurrentDocument::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->nextPID(linker), 3);
    ASSERT_TRUE(service->loadPQArtMaps(linker));
    const LinkedArtMap<P_Art>* pMap = service->pMap(linker);
    ASSERT_EQ(keys(pMap), IDs({1, 2}));
    std::vector<std::shared_ptr<Q_Art>> shapes = pMap->at(1)->qArts(false);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->qIDNum(), 1);
    EXPECT_EQ(shapes[0]->artType(), core::PathArtType);
    EXPECT_EQ(shapes[0]->pArts(false).size(), 1u);
}

TEST_F(PQArtMapsTest, OfTwoArtsWithOneIDTheSelectedOneIsTheCopy)
{
    // Which of the two (in walk order) keeps the ID when the first, the second, neither or
    // both are selected.
    const struct
    {
        bool firstSelected;
        bool secondSelected;
        int kept;
    } cases[] = {{false, true, 0}, {true, false, 1}, {false, false, 1}, {true, true, 0}};
    for (const auto& c : cases)
    {
        core::Art first = art(core::PathArtType);
        core::Art second = art(core::PathArtType);
        for (const core::Art* each : {&first, &second})
            P_Art(*each, linker).setPIDNum(1);
        first.setSelected(c.firstSelected);
        second.setSelected(c.secondSelected);
        ASSERT_TRUE(service->reloadPQArtMaps(linker));
        const core::Art& kept = c.kept == 0 ? first : second;
        const core::Art& copy = c.kept == 0 ? second : first;
        EXPECT_TRUE(holds(service->pMap(linker), 1, kept)) << c.firstSelected << c.secondSelected;
        EXPECT_EQ(pID(kept), 1);
        // A copy without links is no P art any more.
        EXPECT_FALSE(P_Art::mightBeP_Art(copy, linker)) << c.firstSelected << c.secondSelected;
        EXPECT_EQ(keys(service->pMap(linker)), IDs({1}));
        first.dispose();
        second.dispose();
    }
}

TEST_F(PQArtMapsTest, APairDuplicatedTogetherStaysLinkedWithFreshIDs)
{
    core::Art label = art(core::PathArtType);
    core::Art shape = art(core::PathArtType);
    link(label, shape);
    std::unique_ptr<core::Art> labelCopy = duplicate(label);
    std::unique_ptr<core::Art> shapeCopy = duplicate(shape);

    ASSERT_TRUE(service->loadPQArtMaps(linker));
    EXPECT_EQ(pID(label), 1);
    EXPECT_EQ(qID(shape), 1);
    EXPECT_EQ(qIDsOf(label), IDs({1}));
    EXPECT_EQ(pIDsOf(shape), IDs({1}));
    EXPECT_EQ(pID(*labelCopy), 2);
    EXPECT_EQ(qID(*shapeCopy), 2);
    EXPECT_EQ(qIDsOf(*labelCopy), IDs({2}));
    EXPECT_EQ(pIDsOf(*shapeCopy), IDs({2}));
    EXPECT_TRUE(holds(service->pMap(linker), 2, *labelCopy));
    EXPECT_TRUE(holds(service->qMap(linker), 2, *shapeCopy));
    EXPECT_EQ(service->nextPID(linker), 3);
    EXPECT_EQ(service->nextQID(linker), 3);

    // The copies find each other through the maps.
    std::vector<std::shared_ptr<Q_Art>> found = service->pMap(linker)->at(2)->qArts(false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(*found[0] == *shapeCopy);
}

TEST_F(PQArtMapsTest, EveryCopyGetsAnIDOfItsOwnAndPairsStayTogether)
{
    // The pair duplicated twice: with one copy per ID, the second copy would keep ID 1.
    core::Art label = art(core::PathArtType);
    core::Art shape = art(core::PathArtType);
    link(label, shape);
    std::unique_ptr<core::Art> labelCopy1 = duplicate(label);
    std::unique_ptr<core::Art> shapeCopy1 = duplicate(shape);
    std::unique_ptr<core::Art> labelCopy2 = duplicate(label);
    std::unique_ptr<core::Art> shapeCopy2 = duplicate(shape);
    for (core::Art* copy : {labelCopy1.get(), shapeCopy1.get()})
        copy->select();

    ASSERT_TRUE(service->loadPQArtMaps(linker));
    EXPECT_EQ(keys(service->pMap(linker)), IDs({1, 2, 3}));
    EXPECT_EQ(keys(service->qMap(linker)), IDs({1, 2, 3}));
    EXPECT_EQ(pID(label), 1);
    EXPECT_EQ(qIDsOf(label), IDs({1}));
    EXPECT_EQ(pIDsOf(shape), IDs({1}));
    // Each label copy is linked to the shape copy made with it, at both ends.
    const std::pair<const core::Art*, const core::Art*> pairs[] = {
        {labelCopy1.get(), shapeCopy1.get()}, {labelCopy2.get(), shapeCopy2.get()}};
    std::set<int64_t> labelIDs{1};
    for (const auto& [labelCopy, shapeCopy] : pairs)
    {
        EXPECT_TRUE(labelIDs.insert(pID(*labelCopy)).second) << "an ID of its own";
        EXPECT_EQ(qIDsOf(*labelCopy), IDs({qID(*shapeCopy)}));
        EXPECT_EQ(pIDsOf(*shapeCopy), IDs({pID(*labelCopy)}));
    }
}

TEST_F(PQArtMapsTest, ACopyWhosePartnerWasNotCopiedLetsGo)
{
    core::Art label = art(core::PathArtType);
    core::Art shape = art(core::PathArtType);
    link(label, shape);
    std::unique_ptr<core::Art> labelCopy = duplicate(label);

    ASSERT_TRUE(service->loadPQArtMaps(linker));
    EXPECT_FALSE(P_Art::mightBeP_Art(*labelCopy, linker)) << "no P art any more";
    EXPECT_EQ(qIDsOf(*labelCopy), IDs());
    EXPECT_EQ(keys(service->pMap(linker)), IDs({1}));
    EXPECT_EQ(qIDsOf(label), IDs({1}));
    EXPECT_EQ(pIDsOf(shape), IDs({1}));

    // A Q copy alone keeps a fresh ID and lets go of its P art.
    std::unique_ptr<core::Art> shapeCopy = duplicate(shape);
    ASSERT_TRUE(service->reloadPQArtMaps(linker));
    EXPECT_EQ(qID(*shapeCopy), 2);
    EXPECT_EQ(pIDsOf(*shapeCopy), IDs());
    EXPECT_TRUE(holds(service->qMap(linker), 2, *shapeCopy));
    EXPECT_EQ(qIDsOf(label), IDs({1}));
}

TEST_F(PQArtMapsTest, ALinkToASelectedPartnerMovesToTheCopyAtBothEnds)
{
    core::Art label = art(core::PathArtType);
    core::Art shape = art(core::PathArtType);
    link(label, shape);
    std::unique_ptr<core::Art> labelCopy = duplicate(label);
    shape.select();

    ASSERT_TRUE(service->loadPQArtMaps(linker));
    EXPECT_EQ(pID(*labelCopy), 2);
    EXPECT_EQ(qIDsOf(*labelCopy), IDs({1}));
    EXPECT_EQ(pIDsOf(shape), IDs({2}));
    EXPECT_EQ(qIDsOf(label), IDs()) << "the source no longer lists a shape that left it";
    EXPECT_TRUE(holds(service->pMap(linker), 2, *labelCopy));
    EXPECT_TRUE(holds(service->pMap(linker), 1, label));
}

TEST_F(PQArtMapsTest, FreshIDsNeverMeetAnIDInUse)
{
    // Art pasted from another document carries IDs this document's counters never handed
    // out: here 1 and 2, with the counters still at 1.
    core::Art other = art(core::PathArtType);
    core::Art label = art(core::PathArtType);
    core::Art shape = art(core::PathArtType);
    P_Art(other, linker).setPIDNum(1);
    P_Art pasted(label, linker);
    pasted.setPIDNum(2);
    Q_Art pastedShape(shape, linker);
    pastedShape.setQIDNum(4);
    ASSERT_TRUE(pasted.addQArt(pastedShape));
    std::unique_ptr<core::Art> labelCopy = duplicate(label);
    std::unique_ptr<core::Art> shapeCopy = duplicate(shape);

    ASSERT_TRUE(service->loadPQArtMaps(linker));
    EXPECT_EQ(pID(other), 1);
    EXPECT_EQ(pID(label), 2);
    EXPECT_EQ(pID(*labelCopy), 3);
    EXPECT_EQ(qID(*shapeCopy), 5);
    EXPECT_EQ(qIDsOf(*labelCopy), IDs({5}));
    EXPECT_EQ(keys(service->pMap(linker)), IDs({1, 2, 3}));
    EXPECT_EQ(service->nextPID(linker), 4);
    EXPECT_EQ(service->nextQID(linker), 6);
}

TEST_F(PQArtMapsTest, CountersMovePastTheLargestIDFound)
{
    core::Art label = art(core::PathArtType);
    P_Art(label, linker).setPIDNum(5);
    service->setNextPID(linker, 5);
    service->setNextQID(linker, 9);
    ASSERT_TRUE(service->loadPQArtMaps(linker));
    EXPECT_EQ(service->nextPID(linker), 6);
    EXPECT_EQ(service->nextQID(linker), 9) << "no Q art: untouched";
}

} // namespace
} // namespace common
} // namespace orv
