// The example drawing kept with the product (resources/examples/Poster.json), as the simulated
// host opens it: its layer tree with the states a person gave the layers, and layer groups made
// on it that travel with the file.
#include "kest/LayerGroup.h"
#include "kest/LayerGroupStore.h"

#include "core/document/Layer.h"
#include "support/FacadeWithPluginFixture.h"

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace kest
{
namespace
{

class ExampleDocumentTest : public core::test::FacadeWithPluginTest
{
protected:
    // Each pass closes the front document, which shrinks documents() until none is left, so a test
    // that stops early at an ASSERT still leaves no open poster behind for the next test.
    void TearDown() override
    {
        while (host.documents().size() > 0)
            host.driver().closeDocument(host.documents().at(0));
        FacadeWithPluginTest::TearDown();
    }

    static std::string examplePath()
    {
        // With ORV_SOURCE_DIR unset the path is relative to the working directory, so the test
        // then has to run from the source root.
        const char* source = std::getenv("ORV_SOURCE_DIR");
        return std::string(source != nullptr ? source : ".") + "/resources/examples/Poster.json";
    }

    // The tree as "title" lines, two blanks deeper per level, with the states that differ
    // from a new layer's: hidden, locked, not printed.
    static void describe(const host::LayerRecord* layer, int depth, std::string& out)
    {
        // Depth 0 gets no indent; "Fox body" at depth 2 gets four blanks. The flags always follow
        // in the order hidden, locked, unprinted, which the expected text relies on, as in
        // "Reference hidden locked unprinted".
        out += std::string(2 * depth, ' ') + layer->options.title;
        if (!layer->options.visible)
            out += " hidden";
        if (!layer->options.editable)
            out += " locked";
        if (!layer->options.printed)
            out += " unprinted";
        out += "\n";
        for (const host::LayerRecord* sublayer : layer->sublayers)
            describe(sublayer, depth + 1, out);
    }

    // Top-level layers come in document order, each followed depth-first by its sublayers, so a
    // parent's line always comes before its children's.
    static std::string tree(const host::Document& document)
    {
        std::string out;
        for (const host::LayerRecord* layer : document.layers())
            describe(layer, 0, out);
        return out;
    }

    // Searches layers at every depth and returns the first with the title. When none matches, it
    // records a non-fatal failure and returns null, so the test carries on.
    host::LayerRecord* find(host::Document& document, const std::string& title)
    {
        for (host::LayerRecord* layer : document.allLayers())
            if (layer->options.title == title)
                return layer;
        ADD_FAILURE() << "no layer " << title;
        return nullptr;
    }
};

TEST_F(ExampleDocumentTest, OpensWithItsLayerTree)
{
    std::string error;
    // On failure the reason lands in error and is printed with the assertion.
    host::Document* poster = host.driver().openDocument(examplePath(), &error);
    ASSERT_NE(poster, nullptr) << error;
    // 43 is the number of lines in the expected tree, so allLayers counts nested layers as well as
    // the ten top-level ones.
    EXPECT_EQ(poster->allLayers().size(), 43u);
    EXPECT_EQ(tree(*poster), "Print marks\n"
                             "  Crop marks\n"
                             "  Registration\n"
                             "  Colour bars\n"
                             "Annotations unprinted\n"
                             "  Notes for client\n"
                             "  Measurements\n"
                             "  Callouts\n"
                             "Text\n"
                             "  Headline\n"
                             "  Body copy\n"
                             "  Captions\n"
                             "Ink\n"
                             "  Outlines\n"
                             "  Hatching\n"
                             "  Details\n"
                             "Colour\n"
                             "  Flats\n"
                             "  Shadows\n"
                             "  Highlights\n"
                             "  Gradients\n"
                             "Characters\n"
                             "  Fox\n"
                             "    Fox body\n"
                             "    Fox face\n"
                             "  Heron\n"
                             "  Owl\n"
                             "Foreground\n"
                             "  Grass\n"
                             "  Stones\n"
                             "  Flowers\n"
                             "Sketch hidden unprinted\n"
                             "  Thumbnails\n"
                             "  Rough pencils\n"
                             "  Clean-up\n"
                             "Background locked\n"
                             "  Sky\n"
                             "  Hills\n"
                             "  Trees\n"
                             "  Water\n"
                             "Reference hidden locked unprinted\n"
                             "  Photo reference\n"
                             "  Colour palette\n");
    ASSERT_NE(poster->currentLayer(), nullptr);
    // "Outlines" is a sublayer of Ink, so the current layer stored in the file is expected to be
    // restored at any depth.
    EXPECT_EQ(poster->currentLayer()->options.title, "Outlines");
    ASSERT_NE(find(*poster, "Grass"), nullptr);
    // Three children on Grass show that the layers hold art and not just the bare tree.
    EXPECT_EQ(find(*poster, "Grass")->group->children.size(), 3u) << "the drawing has art";
}

TEST_F(ExampleDocumentTest, GroupsMadeOnItTravelWithTheFile)
{
    host::Document* poster = host.driver().openDocument(examplePath());
    ASSERT_NE(poster, nullptr);
    // The same store object is queried again after the reopen, where the group is expected to be
    // found with its layers.
    LayerGroupStore store;
    EXPECT_EQ(store.layerGroupCount(), 0u);
    {
        // The group is scoped so that it is destroyed before saving; what survives has to come
        // through the store.
        LayerGroup workings;
        ASSERT_TRUE(workings.setName("Workings"));
        for (const char* title : {"Sketch", "Annotations", "Measurements"})
            ASSERT_TRUE(workings.pushLayer(core::Layer(find(*poster, title)->handle())));
        ASSERT_TRUE(store.pushLayerGroup(workings));
        // Applied after the push and still expected after the reload: Sketch, hidden and unprinted
        // in the file, should read back shown and unprinted, and Measurements, printed before,
        // unprinted.
        workings.setAllLayersVisible(true);
        workings.setAllLayersPrinted(false);
    }

    // mkdtemp fills in the XXXXXX in place with a unique suffix.
    char folder[] = "/tmp/orv-poster-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string copy = std::string(folder) + "/Poster.json";
    ASSERT_TRUE(host.driver().saveDocument(poster, copy));
    ASSERT_TRUE(host.driver().closeDocument(poster));
    poster = host.driver().openDocument(copy);
    // The copy and its folder are removed before the null check, so they are cleaned up even when
    // reopening fails.
    unlink(copy.c_str());
    rmdir(folder);
    ASSERT_NE(poster, nullptr);

    std::unique_ptr<LayerGroup> workings = store.layerGroupAtIndex(0);
    ASSERT_NE(workings, nullptr);
    EXPECT_EQ(workings->name(), "Workings");
    std::vector<std::string> members;
    // Entries whose layer cannot be resolved are skipped, so a layer lost in the reload shows as a
    // shorter list.
    for (unsigned int i = 0; i < workings->layerCount(); ++i)
        if (std::unique_ptr<core::Layer> layer = workings->layerAtIndex(i))
            members.push_back(layer->name() + (layer->visible() ? " shown" : " hidden") +
                              (layer->printed() ? " printed" : " unprinted"));
    EXPECT_EQ(members,
              (std::vector<std::string>{"Sketch shown unprinted", "Annotations shown unprinted",
                                        "Measurements shown unprinted"}));
    // Ink is not in the group, so setAllLayersPrinted(false) must leave it printed.
    EXPECT_TRUE(find(*poster, "Ink")->options.printed) << "other layers untouched";
}

} // namespace
} // namespace kest
} // namespace orv
