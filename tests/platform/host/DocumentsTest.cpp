/*
 * Checks the host's document, document-list, artboard and document-view suites against the host's
 * own document records, through the HostTest fixture's suite lookup. Tests make documents either
 * directly through host.documents() or through the driver, then call the suites and compare
 * handles, error codes and the records behind them. The artboard tests also check that every list,
 * property record and Unicode string handed out through the suites is given back once its wrapper
 * goes out of scope.
 */
#include "HostTestSupport.h"

#include "platform/sdk/AIArtboard.h"
#include "platform/sdk/AIDocument.h"
#include "platform/sdk/AIDocumentList.h"
#include "platform/sdk/AIDocumentView.h"
#include "platform/sdk/AINotifier.h"

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// Adds shorthands for the artboard suite, the frontmost document and an artboard's name, so each
// test reads as a plain sequence of suite calls.
class HostDocumentsTest : public HostTest
{
protected:
    const AIArtboardSuite& artboards()
    {
        return suite<AIArtboardSuite>(kAIArtboardSuite, kAIArtboardSuiteVersion);
    }

    // Returns whatever GetDocument writes and ignores its error code; with no document open, the
    // first test expects nullptr here.
    AIDocumentHandle frontmost()
    {
        AIDocumentHandle document = nullptr;
        suite<AIDocumentSuite>(kAIDocumentSuite, kAIDocumentSuiteVersion).GetDocument(&document);
        return document;
    }

    // A failed GetName records a test failure but does not stop the test; the name is still
    // returned as it stands.
    std::string nameOf(const ai::ArtboardProperties& properties)
    {
        ai::UnicodeString name;
        EXPECT_EQ(artboards().GetName(properties, name), kNoErr);
        return name.as_UTF8();
    }
};

TEST_F(HostDocumentsTest, FrontmostFollowsActivationAndClosing)
{
    EXPECT_EQ(frontmost(), nullptr);
    // Seeded with a non-null value so the check after the call proves GetDocument clears the
    // handle on kNoDocumentErr instead of leaving it untouched.
    AIDocumentHandle none = reinterpret_cast<AIDocumentHandle>(this);
    EXPECT_EQ(suite<AIDocumentSuite>(kAIDocumentSuite, 1019).GetDocument(&none), kNoDocumentErr);
    EXPECT_EQ(none, nullptr);

    // Each create brings the new document forward, so B, made last, is frontmost.
    Document* a = host.documents().create("A");
    Document* b = host.documents().create("B");
    EXPECT_EQ(frontmost(), b->handle());
    const AIDocumentListSuite& list =
        suite<AIDocumentListSuite>(kAIDocumentListSuite, kAIDocumentListSuiteVersion);
    EXPECT_EQ(list.Activate(a->handle(), true), kNoErr);
    EXPECT_EQ(frontmost(), a->handle());

    // Activation changes which document is in front but not the list order: A, opened first, stays
    // at index 0.
    int32_t count = 0;
    AIDocumentHandle first = nullptr;
    list.Count(&count);
    list.GetNthDocument(&first, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, a->handle()) << "listed in the order opened";

    // Closing the frontmost document hands the front to the one active before it; a second Close
    // on the same handle is refused, as it no longer names an open document.
    EXPECT_EQ(list.Close(a->handle()), kNoErr);
    EXPECT_EQ(frontmost(), b->handle()) << "the one active before comes forward";
    EXPECT_EQ(list.Close(a->handle()), kBadParameterErr);
    // An empty file path can't be opened; the out handle is still written as nullptr and the
    // document count stays at 1.
    EXPECT_EQ(list.Open(ai::FilePath(), 0, 1, false, &first), kCantOpenDocumentErr);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(list.Count(&count), kNoErr);
    EXPECT_EQ(count, 1) << "a refused file changes nothing";
}

TEST_F(HostDocumentsTest, DocumentChangesSendTheApplicationsNotifications)
{
    const AINotifierSuite& notifiers =
        suite<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion);
    AINotifierHandle notifier = nullptr;
    // Each notifier is registered with its type string as its name as well; the loop reuses one
    // handle variable, so only the last handle is kept.
    for (const char* type : {kAIDocumentNewNotifier, kAIDocumentChangedNotifier,
                             kAIDocumentAboutToCloseNotifier, kAIDocumentClosedNotifier})
        notifiers.AddNotifier(plugin->ref(), type, type, &notifier);

    Document* a = driver.newDocument("A");
    Document* b = driver.newDocument("B");
    driver.activateDocument(a);
    driver.closeDocument(b);
    std::vector<std::string> types;
    for (const Received& received : gReceived)
        types.push_back(received.text);
    // Expected order: each new document gives New then Changed, activating A gives Changed, and
    // closing B gives AboutToClose and Closed followed by one more Changed.
    EXPECT_EQ(types,
              (std::vector<std::string>{kAIDocumentNewNotifier, kAIDocumentChangedNotifier,
                                        kAIDocumentNewNotifier, kAIDocumentChangedNotifier,
                                        kAIDocumentChangedNotifier, kAIDocumentAboutToCloseNotifier,
                                        kAIDocumentClosedNotifier, kAIDocumentChangedNotifier}));
}

TEST_F(HostDocumentsTest, ArtboardPropertiesAreCopiesThatUpdateWritesBack)
{
    // The inner scope makes the list, property records and strings destruct before the host's
    // tables are counted after it.
    Document* document = host.documents().create("Doc");
    {
        ai::ArtboardList list;
        ASSERT_EQ(artboards().GetArtboardList(list), kNoErr);
        ai::ArtboardID count = 0;
        ASSERT_EQ(artboards().GetCount(list, count), kNoErr);
        EXPECT_EQ(count, 1);

        ai::ArtboardProperties properties;
        ASSERT_EQ(artboards().GetArtboardProperties(list, 0, properties), kNoErr);
        EXPECT_EQ(nameOf(properties), "Artboard 1");
        AIRealRect position = {};
        artboards().GetPosition(properties, position);
        EXPECT_EQ(position.top, 792);
        EXPECT_EQ(position.right, 612);

        // SetName and SetRulerOrigin write only into the properties record; the document's
        // artboard keeps its old values until Update copies the record back at index 0.
        artboards().SetName(properties, ai::UnicodeString("Cover", kAIUTF8CharacterEncoding));
        const AIRealPoint origin = {10, -20};
        artboards().SetRulerOrigin(properties, origin);
        EXPECT_EQ(nameOf(properties), "Cover");
        EXPECT_EQ(document->artboards()[0].name, "Artboard 1") << "only the record changed";
        EXPECT_EQ(artboards().Update(list, 0, properties), kNoErr);
        EXPECT_EQ(document->artboards()[0].name, "Cover");
        EXPECT_EQ(document->artboards()[0].rulerOrigin.v, -20);

        // A copy-constructed record is independent of the document; the document takes its name
        // only when Update is later called with that copy.
        ai::ArtboardProperties copy(properties);
        artboards().SetName(copy, ai::UnicodeString("Copy", kAIUTF8CharacterEncoding));
        EXPECT_EQ(nameOf(copy), "Copy");
        EXPECT_EQ(document->artboards()[0].name, "Cover") << "a copy stands on its own";

        // InitProperties yields a record with an empty name; with one artboard, asking for index 1
        // gives kOutOfRangeErr.
        ai::ArtboardProperties fresh;
        ASSERT_EQ(artboards().InitProperties(fresh), kNoErr);
        EXPECT_EQ(nameOf(fresh), "");
        EXPECT_EQ(artboards().Update(list, 0, copy), kNoErr);
        EXPECT_EQ(document->artboards()[0].name, "Copy");
        EXPECT_EQ(artboards().GetArtboardProperties(list, 1, fresh), kOutOfRangeErr);
        EXPECT_EQ(artboards().ReleaseArtboardList(list), kNoErr);
    }
    // All three tables empty means ReleaseArtboardList and the wrappers' destructors returned
    // every list, record and string.
    EXPECT_EQ(host.artboardLists().size(), 0u);
    EXPECT_EQ(host.artboardProperties().size(), 0u) << "every record given back";
    EXPECT_EQ(host.unicodeStrings().size(), 0u);
}

TEST_F(HostDocumentsTest, InsertingAndDeletingArtboardsKeepsTheActiveOne)
{
    Document* document = host.documents().create("Doc");
    ai::ArtboardList list;
    ASSERT_EQ(artboards().GetArtboardList(list), kNoErr);
    ai::ArtboardProperties second;
    artboards().InitProperties(second);
    artboards().SetName(second, ai::UnicodeString("Second", kAIUTF8CharacterEncoding));
    // Traced: [Artboard 1], AddNew at 1 gives [Artboard 1, Second]; index 3 is past the end of two
    // and refused; Second becomes active at 1; AddNew at 0 gives [Second, Artboard 1, Second],
    // pushing the active index to 2.
    EXPECT_EQ(artboards().AddNew(list, second, 1), kNoErr);
    EXPECT_EQ(artboards().AddNew(list, second, 3), kOutOfRangeErr);
    EXPECT_EQ(artboards().SetActive(list, 1), kNoErr);
    EXPECT_EQ(artboards().AddNew(list, second, 0), kNoErr);

    ai::ArtboardID active = -1;
    artboards().GetActive(list, active);
    EXPECT_EQ(active, 2) << "the active artboard moved up with the insertion before it";
    // Deleting index 0 shifts the active one back to 1; deleting index 1 then leaves a single
    // artboard, which can't be deleted.
    EXPECT_EQ(artboards().Delete(list, 0), kNoErr);
    artboards().GetActive(list, active);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(artboards().Delete(list, 1), kNoErr);
    EXPECT_EQ(artboards().Delete(list, 0), kOutOfRangeErr) << "a document keeps one artboard";
    EXPECT_EQ(document->artboards().size(), 1u);

    // Once the document is closed, the list it gave stops working and no new list can be had: both
    // calls answer kNoDocumentErr.
    host.documents().close(document);
    ai::ArtboardID count = 0;
    EXPECT_EQ(artboards().GetCount(list, count), kNoDocumentErr);
    EXPECT_EQ(artboards().GetArtboardList(list), kNoDocumentErr);
}

TEST_F(HostDocumentsTest, ViewsZoomAboutTheirCentre)
{
    host.documents().create("Doc");
    const AIDocumentViewSuite& views =
        suite<AIDocumentViewSuite>(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion);
    AIDocumentViewHandle view = nullptr;
    // Passed no document, the call still yields a view, and the one open document has exactly one.
    ASSERT_EQ(views.GetDocumentView(nullptr, &view), kNoErr);
    int32_t count = 0;
    views.CountDocumentViews(&count);
    EXPECT_EQ(count, 1);

    // Zoom 2 halves the visible extent about the same centre. The bounds imply a zoom-1 view 612
    // wide and 792 high centred at (306, 396); at zoom 2 it spans 306 ± 153 = 153..459 across and
    // 396 ± 198 = 198..594 up. A zoom of 0 is refused.
    ASSERT_EQ(views.SetDocumentViewZoom(view, 2), kNoErr);
    AIRealRect bounds = {};
    views.GetDocumentViewBounds(view, &bounds);
    EXPECT_DOUBLE_EQ(bounds.left, 153);
    EXPECT_DOUBLE_EQ(bounds.right, 459);
    EXPECT_DOUBLE_EQ(bounds.top, 594);
    EXPECT_DOUBLE_EQ(bounds.bottom, 198);
    EXPECT_EQ(views.SetDocumentViewZoom(view, 0), kBadParameterErr);

    // Moving the centre to the origin keeps the zoomed extent: left becomes 0 − 153 and top 0 +
    // 198.
    const AIRealPoint centre = {0, 0};
    views.SetDocumentViewCenter(view, &centre);
    views.GetDocumentViewBounds(view, &bounds);
    EXPECT_DOUBLE_EQ(bounds.left, -153);
    EXPECT_DOUBLE_EQ(bounds.top, 198);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
