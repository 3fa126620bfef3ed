// The shell's document service: when it exists, the linked-data version and the ID counters
// in the document's dictionary, and the linker that names a kind of link.
#include "common/ShellDocumentFixture.h"

#include <climits>

namespace orv
{
namespace common
{
namespace
{

using test::ShellDocumentTest;

TEST(PQLinker, EqualOnlyWhenBothTextsMatchAndEmptyWhenEitherIsEmpty)
{
    const PQLinker labels("Label", "Shape");
    EXPECT_EQ(labels.pID(), "Label");
    EXPECT_EQ(labels.qID(), "Shape");
    EXPECT_FALSE(labels.isEmpty());
    const struct
    {
        PQLinker other;
        bool equal;
        bool empty;
    } cases[] = {
        {PQLinker("Label", "Shape"), true, false},
        {PQLinker("label", "Shape"), false, false},
        {PQLinker("Label", "Shape "), false, false},
        {PQLinker("Shape", "Label"), false, false},
        {PQLinker("", "Shape"), false, true},
        {PQLinker("Label", ""), false, true},
        {PQLinker(), false, true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(labels == c.other, c.equal) << c.other.pID() << "/" << c.other.qID();
        EXPECT_EQ(labels != c.other, !c.equal) << c.other.pID() << "/" << c.other.qID();
        EXPECT_EQ(c.other.isEmpty(), c.empty) << c.other.pID() << "/" << c.other.qID();
    }
    PQLinker copy;
    copy = labels;
    copy = copy;
    EXPECT_TRUE(copy == labels);
    EXPECT_TRUE(PQLinker(labels) == labels);
}

TEST_F(ShellDocumentTest, TheServiceExistsOnlyWithTheShellAndAnOpenDocument)
{
    EXPECT_EQ(CurrentDocument::instance(), nullptr) << "not made yet";
    __setServicesRecord(nullptr);
    EXPECT_EQ(CurrentDocument::create(), nullptr) << "no shell";
    __setServicesRecord(services.get());
    EXPECT_EQ(services->documentService, nullptr);

    CurrentDocument* service = CurrentDocument::create();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(CurrentDocument::create(), service) << "one per process";
    EXPECT_EQ(CurrentDocument::instance(), service);
    EXPECT_EQ(services->documentService, service);

    // Without a document it is not answered, but it lives on for the next one.
    host.driver().closeDocument(document);
    document = nullptr;
    EXPECT_EQ(CurrentDocument::instance(), nullptr);
    EXPECT_EQ(CurrentDocument::create(), nullptr);
    document = host.driver().newDocument("Next");
    EXPECT_EQ(CurrentDocument::instance(), service);

    CurrentDocument::destroy();
    EXPECT_EQ(CurrentDocument::instance(), nullptr);
    EXPECT_EQ(services->documentService, nullptr);
    CurrentDocument::destroy();

    // Made while no document is open: nothing is made.
    host.driver().closeDocument(document);
    document = nullptr;
    EXPECT_EQ(CurrentDocument::create(), nullptr);
    EXPECT_EQ(services->documentService, nullptr);
}

TEST_F(ShellDocumentTest, CountersStartAtOneAndMoveOnOnePerID)
{
    CurrentDocument* service = CurrentDocument::create();
    ASSERT_NE(service, nullptr);
    const PQLinker linker("Label", "Shape");
    std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary();
    ASSERT_NE(dictionary, nullptr);
    int64_t stored = 0;

    EXPECT_FALSE(dictionary->hasKey("ORV_CMN_P_Label_ID"));
    EXPECT_EQ(service->nextPID(linker), 1);
    EXPECT_TRUE(dictionary->getIntEntry("ORV_CMN_P_Label_ID", stored));
    EXPECT_EQ(stored, 1) << "made by the first reading";
    EXPECT_EQ(service->consumeNextPID(linker), 1);
    EXPECT_EQ(service->consumeNextPID(linker), 2);
    EXPECT_TRUE(dictionary->getIntEntry("ORV_CMN_P_Label_ID", stored));
    EXPECT_EQ(stored, 3);
    EXPECT_FALSE(dictionary->hasKey("ORV_CMN_Q_Shape_ID")) << "the Q counter is its own";
    EXPECT_EQ(service->consumeNextQID(linker), 1);
    EXPECT_EQ(service->nextQID(linker), 2);
    EXPECT_EQ(service->nextPID(linker), 3);

    for (int64_t value : {int64_t(0), int64_t(-4), int64_t(40)})
    {
        service->setNextPID(linker, value);
        EXPECT_EQ(service->nextPID(linker), value) << "stored as given";
    }

    // The keys are formed from the texts even when one is empty.
    const PQLinker unnamed("", "Shape");
    EXPECT_EQ(service->nextPID(unnamed), 1);
    EXPECT_TRUE(dictionary->hasKey("ORV_CMN_P__ID"));

    // A counter of another kind reads as none; consuming writes over it and goes on from 0.
    EXPECT_TRUE(dictionary->setStringEntry("ORV_CMN_P_Label_ID", "seven"));
    EXPECT_EQ(service->nextPID(linker), -1);
    EXPECT_EQ(service->consumeNextPID(linker), -1);
    EXPECT_EQ(service->consumeNextPID(linker), 0);
    EXPECT_EQ(service->nextPID(linker), 1);

    // The host keeps 32-bit integers: a counter that cannot move on hands out nothing, rather
    // than the same ID twice.
    service->setNextPID(linker, INT32_MAX);
    EXPECT_EQ(service->consumeNextPID(linker), -1);
    EXPECT_EQ(service->consumeNextPID(linker), -1);
    EXPECT_EQ(service->nextPID(linker), INT32_MAX);

    // The counters travel with the document.
    service->setNextQID(linker, 12);
    dictionary.reset();
    saveCloseOpen();
    EXPECT_EQ(CurrentDocument::instance()->nextQID(linker), 12);
}

TEST_F(ShellDocumentTest, DataVersionAndWithoutADocumentNothing)
{
    CurrentDocument* service = CurrentDocument::create();
    ASSERT_NE(service, nullptr);
    const PQLinker linker("Label", "Shape");
    EXPECT_EQ(service->dataVersion(), "") << "no default";
    service->setDataVersion("2.1.0");
    EXPECT_EQ(service->dataVersion(), "2.1.0");
    std::string stored;
    EXPECT_TRUE(documentDictionary()->getStringEntry("ORV_CMN_DATA_VERSION", stored));
    EXPECT_EQ(stored, "2.1.0");
    EXPECT_TRUE(service->loadPQArtMaps(linker));

    closeLastDocument();
    EXPECT_EQ(service->dataVersion(), "");
    service->setDataVersion("3");
    EXPECT_EQ(service->nextPID(linker), -1);
    EXPECT_EQ(service->consumeNextQID(linker), -1);
    service->setNextPID(linker, 5);
    EXPECT_EQ(service->pMap(linker), nullptr);
    EXPECT_EQ(service->qMap(linker), nullptr);
    EXPECT_FALSE(service->loadPQArtMaps(linker));
    EXPECT_FALSE(service->reloadPQArtMaps(linker));
    service->clearPQArtMaps(linker);
}

} // namespace
} // namespace common
} // namespace orv
