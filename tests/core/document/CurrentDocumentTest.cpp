/*
 * Tests CurrentDocument, the facade over whichever host document is frontmost, using the fixture's
 * fake host. The cases cover layer lookup by title, layer insertion and removal, conversion
 * between artwork and view coordinates, and artboard edits written back to the host record. They
 * also cover numbered backup files, document settings, isolation mode, and the neutral answers
 * given when no document is open. Each call works on the frontmost document at that moment, so
 * opening or closing another document changes what the same facade reports.
 */
#include "support/DocumentModelFixture.h"

#include "aip/document/CurrentDocument.h"
#include "core/document/AiDictionary.h"
#include "core/document/Artboard.h"
#include "core/document/DocumentView.h"
#include "core/document/Layer.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class CurrentDocumentTest : public DocumentModelTest
{
};

TEST_F(CurrentDocumentTest, LayersByTitleInsertAndDelete)
{
    CurrentDocument& doc = current();
    EXPECT_EQ(doc.layerCount(), 1u);
    {
        // PlaceBelowAll with no relative adds a layer at the bottom, and PlaceAbove puts the next
        // one directly above it, making three layers.
        Layer added(PlaceBelowAll, nullptr);
        ASSERT_FALSE(added.isEmpty());
        added.setName("Background");
        Layer above(PlaceAbove, &added);
        above.setName("background");
        EXPECT_EQ(doc.layerCount(), 3u);
        EXPECT_EQ(doc.lastLayer()->name(), "Background");
        // Indexes start at 0, so an index equal to the count is past the end.
        EXPECT_EQ(doc.layerAtIndex(doc.layerCount()), nullptr);

        EXPECT_TRUE(*doc.layerByTitle("Background") == added) << "the exact title first";
        EXPECT_TRUE(*doc.layerByTitle("BACKGROUND") == above) << "then letter case aside";
        EXPECT_EQ(doc.layerByTitle("Nothing"), nullptr);

        doc.setCurrentLayer(added);
        EXPECT_TRUE(added.active());
        EXPECT_TRUE(*doc.currentLayer() == added);
        EXPECT_EQ(doc.layerCount(), 3u) << "the layer made to nudge the host is gone again";
        EXPECT_TRUE(above.dispose());
        EXPECT_EQ(doc.layerCount(), 2u);
    }

    // Another document in front: the facade follows it.
    host::Document* second = host.driver().newDocument("Second");
    EXPECT_EQ(current().layerCount(), 1u);
    EXPECT_EQ(current().currentLayer()->aiLayerHandle(), second->currentLayer()->handle());
    host.driver().closeDocument(second);
    EXPECT_EQ(current().layerCount(), 2u);
}

TEST_F(CurrentDocumentTest, ViewsConvertBetweenArtworkAndViewCoordinates)
{
    CurrentDocument& doc = current();
    EXPECT_EQ(doc.viewCount(), 1u);
    std::unique_ptr<DocumentView> view = doc.currentView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(*view == *doc.viewAtIndex(0));
    // The view starts at zoom 1, and setZoom writes through to the host view.
    EXPECT_EQ(view->zoom(), 1.0);
    view->setZoom(2.0);
    EXPECT_EQ(document->currentView()->zoom, 2.0);

    // The view shows (153, 594) to (459, 198) of the page: its top-left corner is at artwork
    // (153, -594) with the vertical axis down.
    ArtboardPoint corner;
    corner.x = 153;
    corner.y = -594;
    EXPECT_TRUE(view->artworkPointToViewPoint(corner) == Point(0, 0));
    // At zoom 2, the point 10 right and 10 down from the corner, (163, -584), lands at view (20,
    // 20), and the inverse conversion gives it back exactly.
    ArtboardPoint inside;
    inside.x = 163;
    inside.y = -584;
    EXPECT_TRUE(view->artworkPointToViewPoint(inside) == Point(20, 20));
    EXPECT_TRUE(view->viewPointToArtworkPoint(Point(20, 20)) == inside);
    // A 50 by 25 artwork rectangle doubles to 100 by 50 at zoom 2.
    ArtboardRect area;
    area.origin = corner;
    area.size.width = 50;
    area.size.height = 25;
    const Rect onScreen = view->artworkRectToViewRect(area);
    EXPECT_EQ(onScreen.size.width, 100);
    EXPECT_EQ(onScreen.size.height, 50);
    // The view is not rotated, so the unrotated and rotated conversions agree.
    EXPECT_TRUE(view->artworkPointToViewPointUnrotated(inside) ==
                view->artworkPointToViewPoint(inside));

    // Mode 20 reads back as FullScreenWithMenuMode. Mode 35, which the mapping does not hold, is
    // written to the host as 1.
    view->setScreenMode(static_cast<DocumentView::ScreenMode>(20));
    EXPECT_EQ(view->screenMode(), DocumentView::FullScreenWithMenuMode);
    view->setScreenMode(static_cast<DocumentView::ScreenMode>(35));
    EXPECT_EQ(document->currentView()->screenMode, 1) << "an unknown mode is the host's 1";
    ArtboardPoint turned;
    Angle angle(1, Angle::DegreeUnits);
    // rotation overwrites the angle passed in, 1 degree, with the view's own rotation, 0. An empty
    // DocumentView returns false and reports zoom 0.
    EXPECT_TRUE(view->rotation(turned, angle));
    EXPECT_EQ(angle.asRadians(), 0);
    EXPECT_FALSE(DocumentView().rotation(turned, angle));
    EXPECT_EQ(DocumentView().zoom(), 0);
}

TEST_F(CurrentDocumentTest, ArtboardChangesAreWrittenBack)
{
    CurrentDocument& doc = current();
    EXPECT_EQ(doc.artboardCount(), 1u);
    Artboard added;
    // insertArtboard accepts an index up to the count, where it appends, and refuses any index
    // beyond that.
    EXPECT_TRUE(doc.insertArtboard(1, added)) << "at the count: appended";
    EXPECT_FALSE(doc.insertArtboard(5, added));
    EXPECT_EQ(doc.artboardCount(), 2u);
    ASSERT_FALSE(added.isEmpty());

    added.setName("Cover");
    ArtboardRect bounds;
    bounds.origin.x = 700;
    bounds.origin.y = -100;
    bounds.size.width = 200;
    bounds.size.height = 100;
    // Origin y -100 with height 100 is stored as top 100 and bottom 0: top is the negated y, and
    // bottom is top minus height.
    added.setBounds(bounds);
    ArtboardPoint origin;
    origin.x = 5;
    origin.y = 6;
    added.setRulerOrigin(origin);
    const host::ArtboardRecord& stored = document->artboards().at(1);
    EXPECT_EQ(stored.name, "Cover") << "written back to the document";
    EXPECT_EQ(stored.bounds.left, 700);
    EXPECT_EQ(stored.bounds.top, 100);
    EXPECT_EQ(stored.bounds.bottom, 0);
    EXPECT_EQ(stored.rulerOrigin.v, 6) << "the ruler origin keeps its sign";
    EXPECT_TRUE(added.rulerOrigin() == origin);

    // Title lookup ignores letter case, and every handle for one index shares a single record.
    EXPECT_TRUE(*doc.artboardByTitle("COVER") == added);
    EXPECT_TRUE(*doc.artboardAtIndex(1) == added) << "one record per index";
    doc.setCurrentArtboard(added);
    EXPECT_EQ(document->activeArtboard(), 1);
    EXPECT_TRUE(added.active());
    EXPECT_TRUE(*doc.currentArtboard() == added);

    // The art spans x 750 to 760 and y 70 to 80, inside Cover's 700 to 900 by 0 to 100, so it is
    // the only art listed.
    Art onCover(make(kAIArtTypePlaced, nullptr, {750, 80, 760, 70})->handle());
    std::vector<std::shared_ptr<Art>> onIt = added.allArtObjects();
    ASSERT_EQ(onIt.size(), 1u);
    EXPECT_TRUE(*onIt.front() == onCover);

    EXPECT_TRUE(added.dispose());
    EXPECT_EQ(doc.artboardCount(), 1u);
    // After dispose the handle reads inactive with an empty name.
    EXPECT_FALSE(added.active());
    EXPECT_EQ(added.name(), "");
}

TEST_F(CurrentDocumentTest, BackupsTakeTheFirstFreeNameAndFailWhenNoneIsLeft)
{
    char folder[] = "/tmp/orv-backup-XXXXXX";
    // mkdtemp gives a fresh folder, so the backups never meet files from another run.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/Doc.json";
    ASSERT_TRUE(host.driver().saveDocument(document, path));
    aip::CurrentDocument* hostDoc = aip::Illustrator::instance()->currentDocument();
    ASSERT_NE(hostDoc, nullptr);
    EXPECT_EQ(current().fileName(), "Doc.json");

    // The first backup takes the path plus the extension, and each later one takes the next free
    // number after it.
    EXPECT_TRUE(hostDoc->backup(".bak"));
    EXPECT_EQ(access((path + ".bak").c_str(), F_OK), 0);
    EXPECT_TRUE(hostDoc->backup(".bak"));
    EXPECT_EQ(access((path + ".bak1").c_str(), F_OK), 0) << "the next numbered name";
    // Files .bak2 to .bak100 take every remaining name up to 100, so the next backup fails.
    // Reading .bak100 back shows it was not overwritten.
    for (int i = 2; i <= 100; ++i)
        std::ofstream(path + ".bak" + std::to_string(i)) << "taken";
    EXPECT_FALSE(hostDoc->backup(".bak")) << "no free name: nothing is overwritten";
    std::ifstream last(path + ".bak100");
    std::string content;
    last >> content;
    EXPECT_EQ(content, "taken");
    std::system(("rm -rf " + std::string(folder)).c_str());
}

TEST_F(CurrentDocumentTest, DocumentSettingsAndEditingModes)
{
    CurrentDocument& doc = current();
    // Host units 2 map to inches, and the fixture's document is RGB with a 612 by 792 page.
    EXPECT_EQ(doc.rulerUnits(), InchRulerUnits) << "host units 2";
    EXPECT_EQ(doc.colorModel(), DocumentColorModel_RGB);
    EXPECT_EQ(doc.setup()->size.width, 612);
    EXPECT_EQ(doc.maxBounds().size.height, 792);
    EXPECT_EQ(doc.scale(), 1.0);
    doc.setModified(true);
    EXPECT_TRUE(document->modified);
    doc.undo();
    doc.syncAndRedraw();
    // Only undo is recorded as a host command, and syncAndRedraw adds none.
    EXPECT_EQ(document->commands, std::vector<std::string>{"Undo"});
    std::unique_ptr<ai::Dictionary> dictionary = doc.dictionary();
    ASSERT_NE(dictionary, nullptr);
    // The facade's dictionary wraps the host document's own dictionary handle.
    EXPECT_EQ(dictionary->aiDictionaryRef(), document->dictionary()->handle());

    // Isolation goes up to the nearest ancestor that can be isolated, never to a layer.
    host::ArtRecord* group = make(kAIArtTypeGroup, nullptr);
    Art inGroup(make(kAIArtTypePath, group)->handle());
    Art loose(make(kAIArtTypePath, nullptr)->handle());
    // Art lying directly in a layer has no ancestor that can be isolated, so entering fails and
    // the mode stays off.
    EXPECT_FALSE(doc.enterIsolationMode(loose, false));
    EXPECT_FALSE(doc.inIsolationMode());
    // Art inside a group isolates that group, and the art then reports itself isolated.
    EXPECT_TRUE(doc.enterIsolationMode(inGroup, false));
    EXPECT_EQ(doc.isolatedArt()->aiArtHandle(), group->handle());
    EXPECT_TRUE(inGroup.isIsolated());
    doc.exitIsolationMode();
    EXPECT_FALSE(doc.inIsolationMode());
    EXPECT_FALSE(doc.inPatternEditingMode());
    EXPECT_FALSE(doc.inSymbolEditingMode());
}

TEST_F(CurrentDocumentTest, WithoutADocumentEverythingIsNeutral)
{
    host.driver().closeDocument(document);
    document = nullptr;
    EXPECT_EQ(Illustrator::instance()->currentDocument(), nullptr);
    EXPECT_EQ(aip::Illustrator::instance()->currentDocument(), nullptr);
    // A facade made with no document open answers zeros, empty strings, null pointers and false,
    // with scale 1.
    CurrentDocument facade;
    EXPECT_EQ(facade.layerCount(), 0u);
    EXPECT_EQ(facade.viewCount(), 0u);
    EXPECT_EQ(facade.artboardCount(), 0u);
    EXPECT_EQ(facade.artStyleCount() + facade.patternCount() + facade.symbolDefCount(), 0u);
    EXPECT_EQ(facade.fileName(), "");
    EXPECT_EQ(facade.scale(), 1.0);
    EXPECT_EQ(facade.maxBounds().area(), 0);
    EXPECT_EQ(facade.lastLayer(), nullptr);
    EXPECT_EQ(facade.currentView(), nullptr);
    EXPECT_EQ(facade.dictionary(), nullptr);
    EXPECT_FALSE(facade.save());
    EXPECT_FALSE(facade.close());
    EXPECT_TRUE(facade.artAtPoint(ArtboardPoint(1, 1), EverythingHitRequest).empty());
    // The grid still reports defaults: spacing 72 and the dark gray colour.
    EXPECT_EQ(facade.grid()->spacing().spacing, 72.0);
    EXPECT_TRUE(facade.grid()->darkColor() == Color::darkGray());
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
