/*
 * Tests Document handles and new documents made from presets, using the fixture's fake host and a
 * temporary folder made for each test. Handles on one host document share a record, so saving
 * through one changes the URL every handle reads, and closing through one leaves them all
 * reporting a missing document. A save, close and reopen cycle checks that dictionary values of
 * every kind, art references and named UIDs come back unchanged. It also checks that stored art
 * references still find their layers after the layers are renamed and reordered. Files that fail
 * to open must give no document and leave the count of open documents alone.
 */
#include "support/DocumentModelFixture.h"

#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/Document.h"
#include "core/document/Layer.h"
#include "core/document/UID.h"
#include "platform/host/DocumentFile.h"
#include "platform/sdk/AIDocumentList.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class DocumentTest : public DocumentModelTest
{
protected:
    // Each test gets its own folder under /tmp, made after the base setup has run.
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        char name[] = "/tmp/orv-document-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }

    void TearDown() override
    {
        // The folder is removed before the base teardown runs.
        std::system(("rm -rf '" + folder + "'").c_str());
        DocumentModelTest::TearDown();
    }

    std::string folder;
};

TEST_F(DocumentTest, HandlesShareARecordAndAClosedDocumentIsGoneFromEveryHandle)
{
    // Two handles built from one host document compare equal, and the copy and the listed handle
    // share the same record.
    Document a(document->handle());
    Document b(document->handle());
    EXPECT_TRUE(a == b);
    Document copy(a);
    std::unique_ptr<Document> listed = Illustrator::instance()->documentAtIndex(0);
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(*listed == a);
    // With one document open, there is no document at index 1.
    EXPECT_EQ(Illustrator::instance()->documentAtIndex(1), nullptr);
    EXPECT_TRUE(a.exists());
    EXPECT_EQ(a.url(), "") << "never saved";

    // Saving an untitled document asks for a file; refusing leaves it untitled.
    host.application().answerNextDialog(std::nullopt);
    a.save();
    EXPECT_EQ(a.url(), "");
    host.application().answerNextDialog(folder + "/Model.ai");
    a.save();
    EXPECT_EQ(document->filePath(), folder + "/Model.ai");
    EXPECT_NE(b.url(), "");

    // Closing through copy ends the document for every handle, including the one from
    // documentAtIndex.
    copy.close();
    document = nullptr;
    for (const Document* handle : {&a, &b, &copy, listed.get()})
    {
        EXPECT_FALSE(handle->exists());
        EXPECT_EQ(handle->url(), "");
        EXPECT_EQ(handle->artStyleCount(), 0u);
    }
    EXPECT_TRUE(Document().isEmpty());
    EXPECT_FALSE(Document().exists());
}

TEST_F(DocumentTest, PresetsBecomeTheHostsNewDocumentSettings)
{
    // The defaults: one US letter artboard, CMYK, picas.
    const AINewDocumentPreset defaults = __pubDocPresetToIntDocPreset(Document::Preset());
    EXPECT_EQ(defaults.docWidth, 612);
    EXPECT_EQ(defaults.docHeight, 792);
    EXPECT_EQ(defaults.docNumArtboards, 1);
    EXPECT_EQ(defaults.docArtboardLayout, 2);
    EXPECT_EQ(defaults.docColorType, 2);
    EXPECT_EQ(defaults.docUnits, 3);
    EXPECT_EQ(defaults.docTransparencyGrid, 0);

    // Counts are clamped: 0 and -3 become 1, and 5000 becomes 1000. Layout and grid codes held in
    // their tables map to host values, and any other code, negative ones included, gives 0.
    const struct
    {
        int32_t count, layout, grid;
        int32_t hostCount, hostLayout, hostGrid;
    } cases[] = {
        {0, 10, 10, 1, 3, 1},
        {4, 40, 80, 4, 0, 8},
        {5000, 70, 0, 1000, 5, 0},
        {2, 15, 99, 2, 0, 0}, // codes outside the tables: zero, never left unset
        {-3, -1, -10, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        Document::Preset preset;
        preset.count = c.count;
        preset.layout = c.layout;
        preset.grid = c.grid;
        const AINewDocumentPreset out = __pubDocPresetToIntDocPreset(preset);
        EXPECT_EQ(out.docNumArtboards, c.hostCount) << c.count;
        EXPECT_EQ(out.docArtboardLayout, c.hostLayout) << c.layout;
        EXPECT_EQ(out.docTransparencyGrid, c.hostGrid) << c.grid;
    }

    Document::Preset preset;
    preset.text = "Posters";
    preset.size = Size(200, 100);
    preset.count = 3;
    preset.colorModel = DocumentColorModel_RGB;
    preset.rulerUnits = MillimeterRulerUnits;
    // The made document takes the preset's title, artboard count, colour model and units, and
    // comes to the front.
    Document made(preset, false);
    ASSERT_TRUE(made.exists());
    host::Document* record = host.documents().find(made.aiDocumentHandle());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->title(), "Posters");
    EXPECT_EQ(record->artboards().size(), 3u);
    EXPECT_EQ(record->colorModel, 1);
    EXPECT_EQ(record->rulerUnits, 4);
    EXPECT_EQ(host.documents().frontmost(), record);

    preset.size = Size(0, 100);
    // A zero width makes the host refuse the page, so the handle comes back empty.
    EXPECT_TRUE(Document(preset, false).isEmpty()) << "the host refuses an empty page";
}

// What a plug-in keeps in a document: art with dictionaries holding every kind of value the
// framework stores, and the identifiers of its layers' art in the document's dictionary.
TEST_F(DocumentTest, ASavedDocumentComesBackTheSameAndItsIdentifiersFindTheirLayers)
{
    CurrentDocument& doc = current();
    std::unique_ptr<Layer> top = doc.currentLayer();
    top->setName("Top");
    Layer bottom(PlaceBelow, top.get());
    bottom.setName("Bottom");
    // Inner is a sublayer at index 0 inside Top, so the document has two top-level layers, Top and
    // Bottom.
    host::LayerRecord* innerRecord = document->insertLayer(document->findLayer(top->aiLayerHandle()), 0);
    Layer inner(innerRecord->handle());
    inner.setName("Inner");

    std::unique_ptr<Art> topGroup = top->group();
    // Art is placed in each layer: a group holding a path in Top, a placed art in Inner, and a
    // path in Bottom.
    Art group(GroupArtType, PlaceInsideOnTop, topGroup.get());
    Art inGroup(PathArtType, PlaceInsideOnTop, &group);
    std::unique_ptr<Art> innerGroup = inner.group();
    Art onInner(PlacedArtType, PlaceInsideOnTop, innerGroup.get());
    std::unique_ptr<Art> bottomGroup = bottom.group();
    Art onBottom(PathArtType, PlaceInsideOnTop, bottomGroup.get());
    // The UID is named with a space. After reopening, it is found by the same name with an
    // underscore in place of the space.
    inGroup.uid()->setName("path in group");

    {
        std::unique_ptr<ai::Dictionary> values = inGroup.dictionary();
        ASSERT_NE(values, nullptr);
        EXPECT_TRUE(values->setBoolEntry("bool", true));
        EXPECT_TRUE(values->setIntEntry("int", -7));
        EXPECT_TRUE(values->setFloatEntry("float", 2.5));
        // The string holds non-ASCII bytes and must come back byte for byte.
        EXPECT_TRUE(values->setStringEntry("string", "\xC3\xA9t\xC3\xA9"));
        ai::Dictionary nested;
        EXPECT_TRUE(nested.setStringEntry("inside", "yes"));
        EXPECT_TRUE(values->setDictEntry("dict", nested));
        ai::Array list;
        EXPECT_TRUE(list.appendEntry(ai::Entry::FromInt(1)));
        EXPECT_TRUE(list.appendEntry(ai::Entry::FromString("two")));
        EXPECT_TRUE(list.appendEntry(ai::Entry::FromArt(onBottom)));
        EXPECT_TRUE(values->setArrayEntry("array", list));
        EXPECT_TRUE(values->setArtEntry("art", onInner));
    }
    {
        // The layers a plug-in watches, by the identifiers of their art.
        ai::Array watched;
        for (const Art* art : {&inGroup, &onInner, &onBottom})
            EXPECT_TRUE(watched.appendEntry(ai::Entry::FromArt(*art)));
        EXPECT_TRUE(doc.dictionary()->setArrayEntry("watched", watched));
    }

    const std::string path = folder + "/Kept.ai";
    host.application().answerNextDialog(path);
    // Saving asks for a path through the dialog answered above. The written file text is kept for
    // comparison after reopening.
    Document(document->handle()).save();
    const std::string before = host::writeDocumentFile(*document);
    Document(document->handle()).close();
    document = nullptr;
    EXPECT_FALSE(onInner.valid()) << "closing ends every art handle";

    // Reopening must give exactly the file text that was saved.
    std::unique_ptr<Document> opened =
        Illustrator::instance()->openDocument(path, DocumentColorModel_CMYK, false, false);
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->exists());
    document = host.documents().find(opened->aiDocumentHandle());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(host::writeDocumentFile(*document), before) << "the same document";

    CurrentDocument& back = current();
    EXPECT_EQ(back.layerCount(), 2u);
    UID named("path_in_group");
    ASSERT_FALSE(named.isEmpty());
    std::unique_ptr<Art> path2 = named.art();
    ASSERT_NE(path2, nullptr);
    {
        std::unique_ptr<ai::Dictionary> values = path2->dictionary();
        bool b = false;
        int64_t i = 0;
        double f = 0;
        std::string s;
        EXPECT_TRUE(values->getBoolEntry("bool", b) && b);
        EXPECT_TRUE(values->getIntEntry("int", i));
        EXPECT_EQ(i, -7);
        EXPECT_TRUE(values->getFloatEntry("float", f));
        EXPECT_EQ(f, 2.5);
        EXPECT_TRUE(values->getStringEntry("string", s));
        EXPECT_EQ(s, "\xC3\xA9t\xC3\xA9");
        ai::Dictionary nested;
        EXPECT_TRUE(values->getDictEntry("dict", nested));
        EXPECT_TRUE(nested.getStringEntry("inside", s));
        EXPECT_EQ(s, "yes");
        ai::Array list;
        ASSERT_TRUE(values->getArrayEntry("array", list));
        EXPECT_EQ(list.count(), 3u);
        Art art;
        // The array's third entry resolves to the art in Bottom, and the art entry resolves to the
        // placed art in Inner.
        EXPECT_TRUE(list.getArtEntry(2, art));
        EXPECT_EQ(art.layer()->name(), "Bottom");
        EXPECT_TRUE(values->getArtEntry("art", art));
        EXPECT_EQ(art.layer()->name(), "Inner");
    }

    // The user renames the layers and turns their order around.
    std::unique_ptr<Layer> first = back.layerAtIndex(0);
    std::unique_ptr<Layer> second = back.layerAtIndex(1);
    first->setName("Was top");
    second->setName("Was bottom");
    first->firstChild()->setName("Was inner");
    // siblingsOf gives the host's own top-level layer list, and reversing it in place swaps the
    // two layers without any call through the framework.
    std::vector<host::LayerRecord*>& order = document->siblingsOf(document->layerAt(0));
    std::reverse(order.begin(), order.end());
    EXPECT_EQ(back.layerAtIndex(0)->name(), "Was bottom");

    ai::Array watched;
    ASSERT_TRUE(back.dictionary()->getArrayEntry("watched", watched));
    std::vector<std::string> layers;
    for (uint32_t i = 0; i < watched.count(); ++i)
    {
        Art art;
        EXPECT_TRUE(watched.getArtEntry(i, art));
        std::unique_ptr<Layer> layer = art.layer();
        layers.push_back(layer != nullptr ? layer->name() : "none");
    }
    // Each stored reference still finds its art, so the layer names follow the renames and ignore
    // the new order.
    EXPECT_EQ(layers, (std::vector<std::string>{"Was top", "Was inner", "Was bottom"}));
}

TEST_F(DocumentTest, FilesThatCannotBeOpenedGiveNoDocument)
{
    const std::string path = folder + "/broken.ai";
    // The file holds JSON that breaks off partway through an object, so it cannot be parsed.
    std::ofstream(path) << "{\"format\": ";
    const size_t open = host.documents().size();
    EXPECT_EQ(Illustrator::instance()->openDocument(path, DocumentColorModel_RGB, false, false),
              nullptr);
    EXPECT_EQ(Illustrator::instance()->openDocument(folder + "/missing.ai", DocumentColorModel_RGB,
                                                    false, false),
              nullptr);
    // Neither failed open leaves a document behind.
    EXPECT_EQ(host.documents().size(), open);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
