// A plug-in over the simulated host with one open document, for the tests of the document
// model (art, layers, identifiers, the current document, views, artboards, hit tests).
// Helpers make art straight in the host's model, with the geometry no suite can give it yet.
//
// TearDown audits every reference the test took: no public record may be left in a registry,
// no host-side wrapper in a reference map, no host object released twice, and once the
// documents have closed no dictionary, array, entry, identifier, identifier reference or
// memory block may be alive in the host.
#pragma once

#include "support/FacadeWithPluginFixture.h"

#include "core/document/Art.h"
#include "core/document/CurrentDocument.h"
#include "platform/host/Art.h"
#include "platform/host/Dictionaries.h"
#include "platform/host/Document.h"

namespace orv
{
namespace core
{
namespace test
{

class DocumentModelTest : public FacadeWithPluginTest
{
protected:
    using Kind = host::Dictionaries::Kind;

    void SetUp() override
    {
        FacadeWithPluginTest::SetUp();
        document = host.driver().newDocument("Model");
        ASSERT_NE(document, nullptr);
    }

    void TearDown() override
    {
        if (Globals* record = globals())
        {
            EXPECT_TRUE(record->artRegistry.empty()) << "art records left";
            EXPECT_TRUE(record->layerRegistry.empty()) << "layer records left";
            EXPECT_TRUE(record->documentRegistry.empty()) << "document records left";
            EXPECT_TRUE(record->docViewRegistry.empty()) << "view records left";
            EXPECT_TRUE(record->artboardRegistry.empty()) << "artboard records left";
            delete record->illustrator;
        }
        // The host-side facade keeps the current document's object, with its dictionary; it
        // gives that back while the document is still open.
        aip::Globals* hostGlobals = plugin->globals();
        delete hostGlobals->illustrator;
        hostGlobals->illustrator = nullptr;
        EXPECT_TRUE(hostGlobals->refMaps.dictionaries.empty()) << "dictionary wrappers left";
        EXPECT_TRUE(hostGlobals->refMaps.arrays.empty()) << "array wrappers left";
        EXPECT_TRUE(hostGlobals->refMaps.entries.empty()) << "entry wrappers left";
        EXPECT_TRUE(hostGlobals->refMaps.uids.empty()) << "identifier wrappers left";
        while (host.documents().size() > 0)
            host.driver().closeDocument(host.documents().at(0));
        for (Kind kind :
             {Kind::Dictionary, Kind::Array, Kind::Entry, Kind::Iterator, Kind::UID, Kind::UIDREF})
        {
            EXPECT_EQ(host.dictionaries().overReleases(kind), 0) << "kind " << int(kind);
            EXPECT_EQ(host.dictionaries().live(kind), 0u) << "kind " << int(kind);
        }
        EXPECT_EQ(host.memoryBlocks().size(), 0u) << "memory blocks left";
        EXPECT_EQ(host.artboardLists().size(), 0u) << "artboard lists left";
        EXPECT_EQ(host.artboardProperties().size(), 0u) << "artboard records left";
        FacadeWithPluginTest::TearDown();
    }

    // New host art at the bottom of the container (null: the current layer's group) with its
    // own rectangle (left, top, right, bottom; artwork coordinates, vertical axis up).
    host::ArtRecord* make(AIArtType type, host::ArtRecord* container, AIRealRect bounds = {})
    {
        host::ArtRecord* art = document->makeArt(type);
        document->place(art, kPlaceInsideOnBottom,
                        container != nullptr ? container : document->currentLayer()->group);
        art->bounds = bounds;
        return art;
    }

    host::LayerRecord* layer(size_t index) { return document->layerAt(index); }

    CurrentDocument& current()
    {
        CurrentDocument* facade = Illustrator::instance()->currentDocument();
        EXPECT_NE(facade, nullptr);
        return *facade;
    }

    host::Document* document = nullptr;
};

} // namespace test
} // namespace core
} // namespace orv
