// The host's live effects, art styles with their parser, record entries and file formats:
// what the suites keep and refuse, what the driver sends when effects are applied or merged
// and files opened or saved through a format, and styles in document files, damaged ones
// refused.
#include "HostTestSupport.h"

#include "platform/host/DocumentFile.h"
#include "platform/sdk/AIMessageRecords.h"

#include <cfloat>
#include <cstring>
#include <cstdlib>
#include <fstream>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// Adds shorthands for the four suites and helpers that register an effect or file format under the
// test plug-in and put a selected path into a document.
class EffectsAndFormatsTest : public HostTest
{
protected:
    const AILiveEffectSuite& effects()
    {
        return suite<AILiveEffectSuite>(kAILiveEffectSuite, kAILiveEffectSuiteVersion);
    }
    const AIFileFormatSuite& formats()
    {
        return suite<AIFileFormatSuite>(kAIFileFormatSuite, kAIFileFormatSuiteVersion);
    }
    const AIArtStyleParserSuite& parsers()
    {
        return suite<AIArtStyleParserSuite>(kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion);
    }
    const AIEntrySuite& entries() { return suite<AIEntrySuite>(kAIEntrySuite, kAIEntrySuiteVersion); }

    // Every effect gets the same title, version and flags, only the name varies; a failed
    // registration marks the calling test failed and the handle is still returned.
    AILiveEffectHandle addEffect(const char* name)
    {
        const AILiveEffectData data = {name, "Title", 1, 0, kInputArtPaths, kPostEffectFilter};
        AILiveEffectHandle effect = nullptr;
        EXPECT_EQ(effects().AddLiveEffect(plugin->ref(), &data, &effect), kNoErr);
        return effect;
    }

    // The extension string may list several extensions separated by commas, as the format-choice
    // test shows; the title's first byte is read back later as its length.
    AIFileFormatHandle addFormat(const char* name, const char* extension,
                                 AIFileFormatOptions options)
    {
        const unsigned char title[] = "\x05Title";
        const AIFileFormatData data = {0x54455354, title, 0, extension};
        AIFileFormatHandle format = nullptr;
        EXPECT_EQ(formats().AddFileFormat(plugin->ref(), name, &data, options, &format, 0), kNoErr);
        return format;
    }

    // Places a one-segment path at the bottom inside the current layer's group and selects its
    // only segment, giving effects and styles art in the tree to work on.
    ArtRecord* pathIn(Document* document)
    {
        ArtRecord* art = document->makeArt(kAIArtTypePath);
        document->place(art, kPlaceInsideOnBottom, document->currentLayer()->group);
        art->segments = {AIPathSegment{{0, 0}, {0, 0}, {0, 0}, 1}};
        art->segmentSelection = {0};
        return art;
    }
};

TEST_F(EffectsAndFormatsTest, EffectsAreNamedOnceAndGoWithTheirPlugin)
{
    const AILiveEffectHandle effect = addEffect("Wave");
    ASSERT_NE(effect, nullptr);
    // A second effect under a name already used, even with another title, gets kNameInUseErr; an
    // empty name gets kBadParameterErr.
    AILiveEffectHandle again = nullptr;
    const AILiveEffectData same = {"Wave", "Other", 1, 0, 0, 0};
    EXPECT_EQ(effects().AddLiveEffect(plugin->ref(), &same, &again), kNameInUseErr);
    const AILiveEffectData unnamed = {"", "Title", 1, 0, 0, 0};
    EXPECT_EQ(effects().AddLiveEffect(plugin->ref(), &unnamed, &again), kBadParameterErr);
    int16_t run = 0, keep = 0;
    ASSERT_EQ(effects().GetEarliestAppVersion(effect, &run, &keep), kNoErr);
    EXPECT_EQ(run, 23) << "the application's version";
    int32_t count = 0;
    ASSERT_EQ(effects().CountLiveEffects(&count), kNoErr);
    EXPECT_EQ(count, 1);
    // A merge into the selection with mode 3 is refused with kBadParameterErr.
    EXPECT_EQ(effects().MergeLiveEffectIntoSelection(effect, 3), kBadParameterErr);

    // Unloading the plug-in removes the effect and the format it added, and its old effect handle
    // is then refused.
    addFormat("Text", "txt", kFileFormatRead);
    driver.unload(plugin);
    EXPECT_EQ(host.liveEffects().size(), 0u);
    EXPECT_EQ(host.fileFormats().size(), 0u);
    const char* name = nullptr;
    EXPECT_EQ(effects().GetLiveEffectName(effect, &name), kBadParameterErr) << "gone with it";
}

TEST_F(EffectsAndFormatsTest, ApplyingAnEffectRunsItOnACopyKeptAsTheStyledArt)
{
    const AILiveEffectHandle effect = addEffect("Copy");
    Document* document = driver.newDocument("Styled");
    ArtRecord* art = pathIn(document);
    // The document's first style is attached explicitly so the test can tell it was replaced
    // rather than altered.
    ArtStyleRecord* before = document->artStyles[0].get();
    art->style = before;
    // Cleared so only what applyEffect sends is compared: the edit-parameters selector first, then
    // Go.
    gReceived.clear();
    ASSERT_TRUE(driver.applyEffect(effect, art->handle()));
    EXPECT_EQ(selectors(), (std::vector<std::string>{kAILiveEffectEditParamsSelector,
                                                      kAILiveEffectGoSelector}));
    // The effect goes into a new anonymous style while the old style keeps no post effects; the
    // result is styled art owned by the art but with no parent in the tree.
    ASSERT_NE(art->style, before) << "a new anonymous style";
    EXPECT_TRUE(art->style->anonymous);
    EXPECT_TRUE(before->postEffects.empty()) << "the old style stays as it was";
    ASSERT_NE(art->styledArt, nullptr);
    EXPECT_EQ(art->styledArt->owner, art);
    EXPECT_EQ(art->styledArt->parent, nullptr) << "outside the tree";
    AIArtHandle styled = nullptr;
    ASSERT_EQ(suite<AIArtStyleSuite>(kAIArtStyleSuite, kAIArtStyleSuiteVersion)
                  .GetStyledArt(art->handle(), &styled),
              kNoErr);
    EXPECT_EQ(styled, art->styledArt->handle());

    // The effect hidden: nothing runs, and the art is drawn as itself again.
    art->style->postEffects[0]->visible = false;
    // With its only effect hidden, runEffects drops the styled art, so the art is drawn as itself.
    driver.runEffects(art);
    EXPECT_EQ(art->styledArt, nullptr);
    // A layer's own group takes no style, so applyEffect returns false.
    EXPECT_FALSE(driver.applyEffect(effect, document->currentLayer()->group->handle()))
        << "a layer's group takes no style";
    // Closing the document frees the effect's parameter dictionary, so no dictionary stays live.
    driver.closeDocument(document);
    EXPECT_EQ(host.dictionaries().live(Dictionaries::Kind::Dictionary), 0u)
        << "the parameters go with the document";
}

TEST_F(EffectsAndFormatsTest, FormatsAreChosenByExtensionAndOption)
{
    // Reading registers two extensions, while "drw" is also registered by a writer, so the option
    // decides which format a path gets.
    const AIFileFormatHandle reads = addFormat("Reads", "drw, DRX", kFileFormatRead);
    const AIFileFormatHandle writes = addFormat("Writes", "drw", kFileFormatWrite);
    AIFileFormatHandle refused = nullptr;
    const unsigned char title[] = "\x01T";
    // A six-letter extension is refused, and a second format named "Reads" is refused even with
    // different data.
    const AIFileFormatData tooLong = {0, title, 0, "abcdef"};
    EXPECT_EQ(formats().AddFileFormat(plugin->ref(), "Long", &tooLong, 1, &refused, 0),
              kBadParameterErr);
    const AIFileFormatData fine = {0, title, 0, "x"};
    EXPECT_EQ(formats().AddFileFormat(plugin->ref(), "Reads", &fine, 1, &refused, 0),
              kNameInUseErr);
    // Only the last path component's extension counts: "/a.drw/b" has none and finds nothing, as
    // does the unregistered ".svg".
    EXPECT_EQ(host.fileFormats().forPath("/a/b.drw", kFileFormatRead)->handle(), reads);
    EXPECT_EQ(host.fileFormats().forPath("/a/b.DRX", kFileFormatRead)->handle(), reads);
    EXPECT_EQ(host.fileFormats().forPath("/a/b.drw", kFileFormatWrite)->handle(), writes);
    EXPECT_EQ(host.fileFormats().forPath("/a.drw/b", kFileFormatRead), nullptr);
    EXPECT_EQ(host.fileFormats().forPath("/a/b.svg", kFileFormatRead), nullptr);
    const unsigned char* kept = nullptr;
    ASSERT_EQ(formats().GetFileFormatTitle(reads, &kept), kNoErr);
    // The stored title keeps its length byte, so the text is read from the byte after it for that
    // many bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kept + 1), kept[0]), "Title");

    // The recording plug-in reports nothing: a read keeps the new document, a write the file.
    Document* front = driver.newDocument("Front");
    gReceived.clear();
    std::string error;
    // Opening sends only the format's Go selector; the recording plug-in sets no error, so the new
    // document stays open with the path it was opened from.
    Document* opened = driver.openThroughFormat("/tmp/none.drw", &error);
    ASSERT_NE(opened, nullptr) << error;
    EXPECT_EQ(opened->filePath(), "/tmp/none.drw");
    EXPECT_EQ(selectors(), (std::vector<std::string>{kAIFileFormatGoSelector}));
    // Saving through the writer records the path on the saved document without bringing it in
    // front of the one just opened.
    EXPECT_TRUE(driver.saveThroughFormat(front, "/tmp/front.drw", &error)) << error;
    EXPECT_EQ(host.documents().frontmost(), opened) << "the front document stays in front";
    EXPECT_EQ(front->filePath(), "/tmp/front.drw");
}

TEST_F(EffectsAndFormatsTest, RecordEntriesHoldWholeRecordsOnly)
{
    // Traced references: FromRealMatrix starts the entry at one, AddRef makes two, ToRealMatrix
    // uses one, and ToFillStyle uses the last even though it fails with kWrongTypeErr.
    const AIRealMatrix matrix = {2, 0, 0, 2, 5, 6};
    AIEntryRef entry = entries().FromRealMatrix(&matrix);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entries().GetType(entry), kAIRealMatrixEntryType);
    AIRealMatrix read = {};
    entries().AddRef(entry);
    ASSERT_EQ(entries().ToRealMatrix(entry, &read), kNoErr);
    EXPECT_EQ(read.tx, 5);
    AIFillStyle fill = {};
    EXPECT_EQ(entries().ToFillStyle(entry, &fill), kWrongTypeErr) << "consumes the last reference";
    // A null record makes no entry.
    EXPECT_EQ(entries().FromFillStyle(nullptr), nullptr);

    // A stroke-style entry whose text is not a whole record is refused, and the failed conversion
    // still gives the entry back, so no entry stays live.
    EntryRecord* damaged = host.dictionaries().newEntry(kAIStrokeStyleEntryType);
    damaged->text = "short";
    AIStrokeStyle stroke = {};
    EXPECT_EQ(entries().ToStrokeStyle(damaged->handle(), &stroke), kBadParameterErr);
    EXPECT_EQ(host.dictionaries().live(Dictionaries::Kind::Entry), 0u);
}

TEST_F(EffectsAndFormatsTest, ParserElementsAreThePartsOfTheirStyle)
{
    Document* document = driver.newDocument("Parsed");
    ArtStyleRecord* style = document->addArtStyle("S", 1, 0);
    style->paintFields.push_back(std::make_unique<PaintFieldRecord>());
    ArtStyleRecord* other = document->addArtStyle("T", 1, 0);
    AIStyleParser parser = nullptr;
    ASSERT_EQ(parsers().NewParser(&parser), kNoErr);
    // A new parser reports -1 paint fields until a style has been parsed.
    EXPECT_EQ(parsers().CountPaintFields(parser), -1) << "nothing parsed yet";
    ASSERT_EQ(parsers().ParseStyle(parser, style->handle()), kNoErr);
    EXPECT_TRUE(parsers().IsStyleParseable(parser));
    AIParserPaintField field = nullptr;
    // The style has one paint field, so index 1 is out of range; a field of this style is refused
    // when paired with another style's handle.
    ASSERT_EQ(parsers().GetNthPaintField(parser, 0, &field), kNoErr);
    EXPECT_EQ(parsers().GetNthPaintField(parser, 1, &field), kOutOfRangeErr);
    ASSERT_EQ(parsers().GetNthPaintField(parser, 0, &field), kNoErr);
    EXPECT_EQ(parsers().SetPaintFieldVisible(other->handle(), field, 0), kBadParameterErr)
        << "another style's part";
    AIFillStyle fill = {};
    AIArtStylePaintData data = {};
    // A default paint field reads as a fill: GetFill works, GetStroke answers kWrongTypeErr, and
    // value1 at DBL_MAX marks paint data never set.
    ASSERT_EQ(parsers().GetFill(field, &fill, &data), kNoErr);
    EXPECT_EQ(data.value1, DBL_MAX) << "paint data not set";
    AIStrokeStyle stroke = {};
    EXPECT_EQ(parsers().GetStroke(field, &stroke, &data), kWrongTypeErr);
    // Closing the document takes the parsed style with it: the parser falls back to -1 fields and
    // the field stops reading as a fill; a second DisposeParser is refused.
    driver.closeDocument(document);
    EXPECT_EQ(parsers().CountPaintFields(parser), -1) << "the style went with its document";
    EXPECT_FALSE(parsers().IsFill(field));
    EXPECT_EQ(parsers().DisposeParser(parser), kNoErr);
    EXPECT_EQ(parsers().DisposeParser(parser), kBadParameterErr);
    EXPECT_EQ(host.styleParsers().size(), 0u);
}

TEST_F(EffectsAndFormatsTest, StylesTravelInDocumentFiles)
{
    Document* document = driver.newDocument("Kept");
    // Builds a style differing from the default in each part the file keeps: visibility, blend,
    // one post effect with a real parameter, and one stroke paint field with colour, width, dash,
    // paint data, colour position and live effect, attached to a path.
    ArtStyleRecord* style = document->addArtStyle("Kept", 2, 0x40);
    style->visible = false;
    style->blend.isDefault = false;
    style->postEffects.push_back(std::make_unique<StyleEffectRecord>());
    style->postEffects[0]->effect = "Wave";
    style->postEffects[0]->parameters = host.dictionaries().newDictionary();
    host.dictionaries().store(style->postEffects[0]->parameters, host.dictionaries().key("Amount"),
                              host.dictionaries().newReal(2.5));
    style->paintFields.push_back(std::make_unique<PaintFieldRecord>());
    PaintFieldRecord& stroke = *style->paintFields[0];
    stroke.fill = false;
    stroke.strokeStyle.color.kind = kThreeColor;
    stroke.strokeStyle.color.c.rgb = {0.5f, 0.25f, 1.0f};
    stroke.strokeStyle.width = 7;
    stroke.strokeStyle.dash.length = 2;
    stroke.paintData.value2 = 3.5;
    stroke.colorPosition = 4;
    stroke.liveEffect.effect = "Wave";
    style->focusStroke = 0;
    pathIn(document)->style = style;

    // Writing the read document again gives the same text, so the file round-trips; the new style
    // comes back at artStyles[1] behind the document's first style at index 0.
    const std::string text = writeDocumentFile(*document);
    std::string error;
    std::unique_ptr<Document> read = readDocumentFile(text, "Read", error);
    ASSERT_NE(read, nullptr) << error;
    EXPECT_EQ(writeDocumentFile(*read), text) << "written the same again";
    const ArtStyleRecord& back = *read->artStyles[1];
    EXPECT_FALSE(back.visible);
    EXPECT_FALSE(back.blend.isDefault);
    ASSERT_EQ(back.postEffects.size(), 1u);
    EXPECT_EQ(back.postEffects[0]->effect, "Wave");
    ASSERT_NE(back.postEffects[0]->parameters, nullptr);
    ASSERT_EQ(back.paintFields.size(), 1u);
    EXPECT_EQ(back.paintFields[0]->strokeStyle.width, 7);
    EXPECT_EQ(back.paintFields[0]->strokeStyle.color.c.rgb.blue, 1.0f);
    EXPECT_EQ(back.paintFields[0]->paintData.value2, 3.5);
    // value1 was never set and comes back as DBL_MAX, so an unset value survives the trip.
    EXPECT_EQ(back.paintFields[0]->paintData.value1, DBL_MAX);
    EXPECT_EQ(back.paintFields[0]->liveEffect.effect, "Wave");
    EXPECT_EQ(back.focusStroke, 0);
    read.reset();

    // Damaged styles are refused with their place.
    const struct
    {
        const char* from;
        const char* to;
        const char* place;
    } damages[] = {{"\"focusStroke\":0", "\"focusStroke\":1", "artStyles[1].focusStroke"},
                   {"\"fill\":false", "\"fill\":true", "artStyles[1].paintFields[0].paint"},
                   {"\"effect\":\"Wave\"", "\"effect\":7", "artStyles[1].postEffects[0]"}};
    // Each damage swaps one value in the written text: focusStroke 1 where the style has only
    // paint field 0, fill true on the stroke field, and a number where an effect name belongs.
    for (const auto& d : damages)
    {
        std::string broken = text;
        const std::string from = d.from;
        // The writer's layout has blanks after the colons.
        std::string pattern = from;
        // For example "\"focusStroke\":0" becomes "\"focusStroke\": 0" to match the written text;
        // the replacement gets the same blank.
        pattern.insert(pattern.find(':') + 1, " ");
        const size_t at = broken.find(pattern);
        ASSERT_NE(at, std::string::npos) << pattern;
        std::string to = d.to;
        to.insert(to.find(':') + 1, " ");
        broken.replace(at, pattern.size(), to);
        EXPECT_EQ(readDocumentFile(broken, "Broken", error), nullptr) << d.place;
        // rfind from position 0 can only match at the start, so this checks the error message
        // begins with the damage's place.
        EXPECT_EQ(error.rfind(d.place, 0), 0u) << error;
    }
    driver.closeDocument(document);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
