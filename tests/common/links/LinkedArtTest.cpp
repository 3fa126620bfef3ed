// P art and Q art: the records each side keeps in its art's dictionary, links written at both
// ends (or at neither), the linked art found through the document service's maps or by
// searching the document, the cache of found partners, and copies that carry no record.
#include "common/ShellDocumentFixture.h"

#include "common/links/P_Art.h"
#include "common/links/Q_Art.h"
#include "core/document/CustomArt.h"
#include "core/document/Layer.h"

namespace orv
{
namespace common
{
namespace
{

const char* const pRecord = "ORV_CMN_P_Label_DICT";
const char* const qRecord = "ORV_CMN_Q_Shape_DICT";

class LinkedArtTest : public test::ShellDocumentTest
{
protected:
    const PQLinker linker{"Label", "Shape"};

    bool hasRecord(const core::Art& art, const char* key)
    {
        std::unique_ptr<core::ai::Dictionary> dictionary = art.dictionary();
        return dictionary != nullptr && dictionary->hasKey(key);
    }

    // The IDs of the art that the list of Q arts answers, in order.
    template <class T> static std::vector<int64_t> ids(const std::vector<std::shared_ptr<T>>& arts)
    {
        std::vector<int64_t> out;
        for (const std::shared_ptr<T>& art : arts)
            out.push_back(ownID(*art));
        return out;
    }
    static int64_t ownID(const Q_Art& q) { return q.qIDNum(); }
    static int64_t ownID(const P_Art& p) { return p.pIDNum(); }
};

using IDs = std::vector<int64_t>;

TEST_F(LinkedArtTest, ThePRecordHoldsTheIDTheVersionAndTheListOfQIDs)
{
    core::Art path = art(core::PathArtType);
    P_Art p(path, linker);
    ASSERT_NE(p.pqLinker(), nullptr);
    EXPECT_NE(p.pqLinker(), &linker) << "a copy of its own";
    EXPECT_TRUE(*p.pqLinker() == linker);
    EXPECT_FALSE(P_Art::mightBeP_Art(path, linker));

    for (int64_t refused : {int64_t(0), int64_t(-5), int64_t(1) << 33})
        p.setPIDNum(refused);
    EXPECT_EQ(p.pIDNum(), -1);
    EXPECT_FALSE(hasRecord(path, pRecord)) << "refused IDs make no record";

    // A list alone makes a record but no P art.
    EXPECT_TRUE(p.addQIDNum(4));
    EXPECT_TRUE(hasRecord(path, pRecord));
    EXPECT_FALSE(P_Art::mightBeP_Art(path, linker));
    EXPECT_FALSE(p.addQIDNum(4)) << "listed already";
    EXPECT_FALSE(p.addQIDNum(0));
    EXPECT_FALSE(p.addQIDNum(int64_t(1) << 33)) << "beyond what the host keeps";
    EXPECT_EQ(p.qIDNums(), IDs({4}));

    p.setPIDNum(3);
    EXPECT_TRUE(P_Art::mightBeP_Art(path, linker));
    EXPECT_FALSE(P_Art::mightBeP_Art(path, PQLinker("Other", "Shape")));
    EXPECT_FALSE(Q_Art::mightBeQ_Art(path, linker)) << "the Q side has a record of its own";
    EXPECT_EQ(P_Art(path, linker).pIDNum(), 3) << "the data is the art's";
    EXPECT_EQ(p.pDataVersion(), "");
    p.setPDataVersion("1.2");
    EXPECT_EQ(p.pDataVersion(), "1.2");

    p.erasePIDNum();
    EXPECT_FALSE(P_Art::mightBeP_Art(path, linker));
    EXPECT_EQ(p.pIDNum(), -1);
    EXPECT_EQ(p.pDataVersion(), "1.2") << "the rest of the record stays";
    EXPECT_EQ(p.qIDNums(), IDs({4}));

    EXPECT_TRUE(p.replaceQIDNum(7, 7)) << "nothing to do";
    EXPECT_TRUE(p.addQIDNum(5));
    EXPECT_TRUE(p.replaceQIDNum(4, 5));
    EXPECT_EQ(p.qIDNums(), IDs({5, 5})) << "the new ID is not looked for";
    EXPECT_FALSE(p.replaceQIDNum(9, 1)) << "not listed";
    EXPECT_FALSE(p.replaceQIDNum(5, 0));
    EXPECT_TRUE(p.removeQIDNum(5));
    EXPECT_EQ(p.qIDNums(), IDs({5})) << "the first entry goes";
    EXPECT_TRUE(p.hasQIDNum(5));
    EXPECT_FALSE(p.removeQIDNum(8));
    EXPECT_FALSE(p.hasQIDNum(0));

    // Entries that are no integers are skipped.
    {
        std::unique_ptr<core::ai::Dictionary> dictionary = path.dictionary();
        core::ai::Dictionary record(nullptr);
        core::ai::Array list(AIArrayRef(nullptr));
        ASSERT_TRUE(dictionary->getDictEntry(pRecord, record));
        ASSERT_TRUE(record.getArrayEntry("ORV_CMN_Q_ID_LIST", list));
        EXPECT_TRUE(list.appendEntry(core::ai::Entry::FromString("6")));
        EXPECT_TRUE(list.appendEntry(core::ai::Entry::FromInt(6)));
    }
    EXPECT_EQ(p.qIDNums(), IDs({5, 6}));
    EXPECT_TRUE(p.removeQIDNum(6));
    EXPECT_EQ(listed(path, pRecord, "ORV_CMN_Q_ID_LIST"), IDs({5}));

    // Without an art or a linker nothing is usable.
    P_Art none;
    EXPECT_EQ(none.pqLinker(), nullptr);
    EXPECT_EQ(none.pIDNum(), -1);
    EXPECT_FALSE(none.addQIDNum(1));
    EXPECT_EQ(none.duplicate(core::PlaceAbove, nullptr), nullptr);
    P_Art unbound(core::Art(), linker);
    EXPECT_FALSE(unbound.addQIDNum(1));
    EXPECT_FALSE(P_Art::mightBeP_Art(core::Art(), linker));
}

TEST_F(LinkedArtTest, QRecordsMirrorPRecordsAndOneArtCanCarryBoth)
{
    core::Art path = art(core::PathArtType);
    P_Art p(path, linker);
    Q_Art q(path, linker);
    p.setPIDNum(2);
    q.setQIDNum(9);
    EXPECT_TRUE(q.addPIDNum(2));
    EXPECT_TRUE(p.addQIDNum(9));
    q.setQDataVersion("q1");
    EXPECT_EQ(p.pIDNum(), 2);
    EXPECT_EQ(q.qIDNum(), 9);
    EXPECT_EQ(p.pDataVersion(), "") << "each record has its own version";

    // The Q record's keys.
    std::unique_ptr<core::ai::Dictionary> dictionary = path.dictionary();
    core::ai::Dictionary record(nullptr);
    ASSERT_TRUE(dictionary->getDictEntry(qRecord, record));
    int64_t id = 0;
    std::string version;
    EXPECT_TRUE(record.getIntEntry("ORV_CMN_Q_ID", id));
    EXPECT_EQ(id, 9);
    EXPECT_TRUE(record.getStringEntry("ORV_CMN_DATA_VERSION", version));
    EXPECT_EQ(version, "q1");
    EXPECT_EQ(listed(path, qRecord, "ORV_CMN_P_ID_LIST"), IDs({2}));
    EXPECT_EQ(listed(path, pRecord, "ORV_CMN_Q_ID_LIST"), IDs({9}));

    p.erasePIDNum();
    EXPECT_TRUE(Q_Art::mightBeQ_Art(path, linker)) << "the Q record is untouched";
    EXPECT_EQ(q.pIDNums(), IDs({2}));
    q.eraseQIDNum();
    EXPECT_FALSE(Q_Art::mightBeQ_Art(path, linker));
}

TEST_F(LinkedArtTest, LinksAreWrittenAtBothEndsOrAtNeither)
{
    core::Art label = art(core::PathArtType);
    core::Art shape = art(core::PathArtType);
    P_Art p(label, linker);
    Q_Art q(shape, linker);
    p.setPIDNum(1);
    q.setQIDNum(7);

    EXPECT_TRUE(p.addQArt(q));
    EXPECT_EQ(p.qIDNums(), IDs({7}));
    EXPECT_EQ(q.pIDNums(), IDs({1}));
    EXPECT_TRUE(p.hasQArt(q));
    EXPECT_TRUE(q.hasPArt(p));
    EXPECT_FALSE(p.addQArt(q)) << "linked already";
    EXPECT_FALSE(p.hasQArt(Q_Art(shape, PQLinker("Label", "Other"))))
        << "a Q art of another linker, even with the same ID";
    Q_Art none;
    EXPECT_FALSE(p.addQArt(none));

    // A P art without an ID cannot be listed at the Q end: nothing stays at either end.
    core::Art loose = art(core::PathArtType);
    P_Art unnumbered(loose, linker);
    EXPECT_FALSE(unnumbered.addQArt(q));
    EXPECT_EQ(unnumbered.qIDNums(), IDs());
    EXPECT_EQ(q.pIDNums(), IDs({1}));
    Q_Art unnumberedQ(loose, linker);
    EXPECT_FALSE(p.addQArt(unnumberedQ));
    EXPECT_EQ(p.qIDNums(), IDs({7}));

    // The Q end refuses when it lists the P art already: neither end changes.
    core::Art other = art(core::PathArtType);
    Q_Art q2(other, linker);
    q2.setQIDNum(8);
    EXPECT_TRUE(q2.addPIDNum(1));
    EXPECT_FALSE(p.addQArt(q2));
    EXPECT_EQ(p.qIDNums(), IDs({7}));

    // A Q art that does not list this P art leaves the link alone.
    core::Art third = art(core::PathArtType);
    Q_Art q3(third, linker);
    q3.setQIDNum(9);
    EXPECT_TRUE(p.addQIDNum(9));
    EXPECT_FALSE(p.removeQArt(q3));
    EXPECT_EQ(p.qIDNums(), IDs({7, 9}));

    EXPECT_TRUE(p.removeQArt(q));
    EXPECT_EQ(p.qIDNums(), IDs({9}));
    EXPECT_EQ(q.pIDNums(), IDs());
    EXPECT_FALSE(p.removeQArt(q));

    // From the Q side.
    EXPECT_TRUE(q.addPArt(p));
    EXPECT_EQ(q.pIDNums(), IDs({1}));
    EXPECT_EQ(p.qIDNums(), IDs({9, 7}));
    EXPECT_TRUE(q.removePArt(p));
    EXPECT_EQ(p.qIDNums(), IDs({9}));
}

TEST_F(LinkedArtTest, PartnersAreFoundThroughTheMapsOrByASearchOfTheDocument)
{
    // Q arts in a group on another layer, in a compound path and in a plug-in art's edit art.
    core::Art label = art(core::PathArtType);
    host::LayerRecord* second = document->insertLayer(1);
    ASSERT_NE(second, nullptr);
    std::unique_ptr<core::Layer> secondLayer = current().layerAtIndex(1);
    std::unique_ptr<core::Art> secondGroup = secondLayer->group();
    core::Art group = art(core::GroupArtType, secondGroup.get());
    core::Art inGroup = art(core::PathArtType, &group);
    core::Art compound = art(core::CompoundPathArtType);
    core::Art inCompound = art(core::PathArtType, &compound);
    core::Art plugin = art(core::PluginGroupArtType);
    std::unique_ptr<core::Art> edit = plugin.customArt()->editableArt();
    ASSERT_NE(edit, nullptr);
    core::Art inEdit = art(core::PathArtType, edit.get());

    P_Art p(label, linker);
    p.setPIDNum(1);
    int64_t next = 1;
    for (const core::Art* shape : {&inEdit, &inGroup, &inCompound})
    {
        Q_Art q(*shape, linker);
        q.setQIDNum(++next);
        ASSERT_TRUE(p.addQArt(q));
    }
    EXPECT_TRUE(p.addQIDNum(40)) << "an ID no art carries";
    EXPECT_EQ(p.qIDNums(), IDs({2, 3, 4, 40}));

    EXPECT_TRUE(p.qArts(false).empty()) << "nothing without the document service";
    CurrentDocument* service = CurrentDocument::create();
    ASSERT_NE(service, nullptr);
    std::vector<std::shared_ptr<Q_Art>> found = p.qArts(false);
    EXPECT_EQ(ids(found), IDs({2, 3, 4})) << "in list order, the missing ID left out";
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(*found[1] == inGroup);
    EXPECT_TRUE(*found[0] == inEdit);
    EXPECT_TRUE(found[0]->hasPArt(p));

    // Loaded maps answer without a search: an art linked after the load is not in them.
    ASSERT_TRUE(service->loadPQArtMaps(linker));
    core::Art late = art(core::PathArtType);
    Q_Art lateQ(late, linker);
    lateQ.setQIDNum(service->consumeNextQID(linker));
    ASSERT_TRUE(p.addQArt(lateQ));
    EXPECT_EQ(ids(p.qArts(false)), IDs({2, 3, 4}));
    service->clearPQArtMaps(linker);
    EXPECT_EQ(ids(p.qArts(false)), IDs({2, 3, 4, lateQ.qIDNum()}));

    // The Q side finds its P arts the same way.
    EXPECT_EQ(ids(lateQ.pArts(false)), IDs({1}));

    // removeAllQArt unlinks every partner found, at both ends.
    p.removeAllQArt();
    EXPECT_EQ(p.qIDNums(), IDs({40}));
    EXPECT_EQ(Q_Art(inGroup, linker).pIDNums(), IDs());
    EXPECT_EQ(lateQ.pIDNums(), IDs());
}

TEST_F(LinkedArtTest, AFilledCacheAnswersUntilAnUnfilledPArtIsAssigned)
{
    ASSERT_NE(CurrentDocument::create(), nullptr);
    core::Art label = art(core::PathArtType);
    core::Art first = art(core::PathArtType);
    core::Art second = art(core::PathArtType);
    P_Art p(label, linker);
    p.setPIDNum(1);
    Q_Art q1(first, linker);
    q1.setQIDNum(1);
    Q_Art q2(second, linker);
    q2.setQIDNum(2);

    // Nothing listed: nothing kept.
    EXPECT_TRUE(p.qArts(true).empty());
    P_Art other(label, linker);
    ASSERT_TRUE(other.addQArt(q1));
    EXPECT_EQ(ids(p.qArts(true)), IDs({1})) << "an empty answer filled nothing";

    // Filled: a link made through another handle does not show.
    ASSERT_TRUE(other.addQArt(q2));
    EXPECT_EQ(ids(p.qArts(false)), IDs({1}));
    P_Art copy(p);
    EXPECT_EQ(ids(copy.qArts(false)), IDs({1})) << "copies keep the cache";

    // This handle's own links keep it up to date.
    EXPECT_TRUE(p.removeQArt(q2));
    EXPECT_TRUE(p.addQArt(q2));
    EXPECT_EQ(ids(p.qArts(false)), IDs({1, 2}));
    EXPECT_TRUE(p.removeQIDNum(1));
    EXPECT_EQ(ids(p.qArts(false)), IDs({2}));

    // Assigning an unfilled P art clears the cache.
    ASSERT_TRUE(p.addQIDNum(1));
    p = P_Art(label, linker);
    EXPECT_EQ(ids(p.qArts(false)), IDs({2, 1}));
    p = p;
    EXPECT_EQ(p.pIDNum(), 1);
}

TEST_F(LinkedArtTest, ACopyCarriesNoRecordOfItsSide)
{
    core::Art label = art(core::PathArtType);
    core::Art shape = art(core::PathArtType);
    P_Art p(label, linker);
    p.setPIDNum(1);
    Q_Art alsoQ(label, linker);
    alsoQ.setQIDNum(5);
    Q_Art q(shape, linker);
    q.setQIDNum(1);
    ASSERT_TRUE(p.addQArt(q));

    std::unique_ptr<core::Art> copy = p.duplicate(core::PlaceAbove, &label);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(*copy == label);
    EXPECT_FALSE(hasRecord(*copy, pRecord));
    EXPECT_TRUE(Q_Art::mightBeQ_Art(*copy, linker)) << "the other side's record stays";
    EXPECT_EQ(p.pIDNum(), 1);
    EXPECT_EQ(p.qIDNums(), IDs({1}));

    std::unique_ptr<core::Art> qCopy = q.duplicate(core::PlaceBelow, &shape);
    ASSERT_NE(qCopy, nullptr);
    EXPECT_FALSE(Q_Art::mightBeQ_Art(*qCopy, linker));
    EXPECT_EQ(q.pIDNums(), IDs({1}));

    // A plain copy of the art carries the records: the load settles that (PQArtMapsTest).
    std::unique_ptr<core::Art> plain = label.duplicate(core::PlaceAbove, &label);
    EXPECT_TRUE(P_Art::mightBeP_Art(*plain, linker));
}

} // namespace
} // namespace common
} // namespace orv
