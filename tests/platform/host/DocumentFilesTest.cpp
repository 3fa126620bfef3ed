/*
 * Saves host documents as JSON files, opens them again and refuses damaged or foreign files. Each
 * test gets its own temporary folder, made in SetUp and removed in TearDown, so files() sees only
 * what that test wrote. richDocument builds a document that uses most of what the file format
 * holds. The round-trip test saves it, closes it, reopens it and writes it again, expecting the
 * same text. After each close, every dictionary kind's live count must be back at zero. Refused
 * texts must leave the document list and the dictionary store as they were.
 */
#include "HostTestSupport.h"

#include "platform/host/Dictionaries.h"
#include "platform/host/DocumentFile.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

using Kind = Dictionaries::Kind;

class HostDocumentFilesTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // mkdtemp replaces the trailing six X characters in place and creates the directory, so
        // the name must be a writable array; on failure it returns null and the ASSERT ends the
        // test.
        char name[] = "/tmp/orv-docfiles-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }

    void TearDown() override
    {
        // Removes the folder with whatever the test saved in it; the single quotes keep the path
        // one word for the shell.
        std::system(("rm -rf '" + folder + "'").c_str());
        HostTest::TearDown();
    }

    static std::string read(const std::string& path)
    {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void write(const std::string& path, const std::string& text)
    {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the caller goes on.
        std::ofstream(path) << text;
    }

    // The files of the folder.
    std::vector<std::string> files() const
    {
        std::vector<std::string> out;
        if (DIR* dir = opendir(folder.c_str()))
        {
            // Names starting with a dot, including "." and "..", are left out.
            while (dirent* entry = readdir(dir))
                if (entry->d_name[0] != '.')
                    out.push_back(entry->d_name);
            closedir(dir);
        }
        // Names come back in the order readdir gives them, unsorted; the tests only compare
        // against one-name lists.
        return out;
    }

    // A document with nested layers, art of several kinds, dictionaries holding an entry of
    // every kind, named and unnamed identifiers, three artboards and a second art style.
    Document* richDocument()
    {
        Dictionaries& store = host.dictionaries();
        Document* d = driver.newDocument("Rich");
        LayerRecord* top = d->currentLayer();
        top->options.title = "Top";
        top->options.visible = false;
        LayerRecord* sub = d->insertLayer(top, 0);
        sub->options.title = "Sub";
        sub->options.editable = false;
        LayerRecord* second = d->insertLayer(d->layerCount());
        second->options.title = "Second";
        d->setCurrentLayer(sub);

        AIErr err = kNoErr;
        ArtRecord* group = d->newArt(kAIArtTypeGroup, kPlaceInsideOnBottom, top->group, err);
        group->clipped = true;
        ArtRecord* path = d->newArt(kAIArtTypePath, kPlaceInsideOnTop, group, err);
        // Fractional and negative bounds check that real numbers survive writing and reading.
        path->bounds = {1.5, 20, 10, -3.25};
        path->attributes = kAIArtAttrLocked | 0x1000;
        path->hasStroke = true;
        path->strokeWidth = 0.5;
        path->style = d->addArtStyle("Glow", 2, 0x41);
        ArtRecord* plugin = d->newArt(kAIArtTypePluginGroup, kPlaceInsideOnTop, sub->group, err);
        // The placed art goes inside the plugin group's edit art, so nesting under a plugin group
        // is written too.
        ArtRecord* edited = d->newArt(kAIArtTypePlaced, kPlaceInsideOnTop, plugin->editArt, err);
        edited->bounds = {0, 1, 1, 0};
        // The round-trip test later finds the path again by this name.
        d->nameUID(d->uidOf(path, true), "Path_x31_");
        // These identifiers get no name, so the file also carries unnamed identifiers.
        d->uidOf(sub->group, true); // unnamed
        d->uidOf(edited, true);

        DictionaryRecord* inner = store.newDictionary();
        store.store(inner, store.key("deep"), store.newBoolean(true));
        ArrayRecord* array = store.newArray();
        store.append(array, store.newReal(2.5));
        store.append(array, store.newText(kAIUnicodeStringEntryType, "Grüße"));
        DictionaryRecord* doc = d->dictionary();
        store.store(doc, store.key("int"), store.newInteger(-7));
        // The byte 0xff never occurs in UTF-8, so this text only survives if it is stored as raw
        // bytes; the round-trip test checks it reads back unchanged.
        store.store(doc, store.key("bytes"), store.newText(kAIStringEntryType, "\xff\x01raw"));
        store.store(doc, store.key("dict"), store.newDictionaryEntry(inner));
        store.store(doc, store.key("array"), store.newArrayEntry(array));
        EntryRecord* binary = store.newEntry(kAIBinaryEntryType);
        // The explicit length keeps the embedded NUL bytes; the literal alone would stop at the
        // first one.
        binary->text = std::string("\0\1\2", 3);
        store.store(doc, store.key("binary"), binary);
        store.store(doc, store.key("object"), store.newEntry(kAIObjectReferenceEntryType));
        store.store(doc, store.key("uid"), store.newUIDEntry(path->uid));
        UIDREFRecord* ref = store.newUIDREF(sub->group->uid);
        store.store(doc, store.key("ref"), store.newUIDREFEntry(ref));
        // The handles made here are released once stored, because the round-trip test expects
        // every kind's live count to be zero after the document closes.
        store.release(ref);
        store.store(d->dictionaryOf(path), store.key("on art"), store.newInteger(1));
        store.release(inner);
        store.release(array);

        d->artboards().push_back(ArtboardRecord{{700, 792, 1312, 0}, {5, 6}, "Second"});
        d->artboards().push_back(ArtboardRecord{{0, 1600, 612, 808}, {0, 0}, "Third"});
        // Index 2 is the third artboard, the document's own first one plus the two pushed above.
        d->setActiveArtboard(2);
        d->rulerUnits = 4;
        d->colorModel = 2;
        return d;
    }

    std::string folder;
};

TEST_F(HostDocumentFilesTest, ASavedDocumentOpensAsTheSameDocument)
{
    Document* original = richDocument();
    const std::string path = folder + "/Rich.json";
    std::string error;
    // Saving also records the path as the document's file path, checked next.
    ASSERT_TRUE(driver.saveDocument(original, path, &error)) << error;
    EXPECT_EQ(original->filePath(), path);
    // A whole save leaves only the target file, with no temporary file beside it.
    EXPECT_EQ(files(), std::vector<std::string>{"Rich.json"}) << "no temporary file is left";
    const std::string saved = read(path);
    driver.closeDocument(original);
    for (Kind kind : {Kind::Dictionary, Kind::Array, Kind::Entry, Kind::UID, Kind::UIDREF})
        EXPECT_EQ(host.dictionaries().live(kind), 0u) << "closing let go of kind " << int(kind);

    Document* opened = driver.openDocument(path, &error);
    ASSERT_NE(opened, nullptr) << error;
    EXPECT_EQ(opened->title(), "Rich.json");
    // Comparing the rewritten text with the saved text checks every written field at once. The
    // checks after it cover links the text can't show, such as references resolving to the
    // reopened art.
    EXPECT_EQ(writeDocumentFile(*opened), saved) << "the same document, written the same way";
    // Top and Second are the top-level layers; Sub sits inside Top.
    ASSERT_EQ(opened->layerCount(), 2u);
    LayerRecord* sub = opened->layerAt(0)->sublayers.at(0);
    EXPECT_EQ(sub->options.title, "Sub");
    EXPECT_EQ(opened->currentLayer(), sub);
    UIDRecord* named = opened->uidNamed("Path_x31_");
    ASSERT_NE(named, nullptr);
    ASSERT_NE(named->art, nullptr);
    EXPECT_EQ(named->art->type, kAIArtTypePath);
    EXPECT_EQ(named->art->style->name, "Glow");
    EntryRecord* ref =
        opened->dictionary()->find(host.dictionaries().key("ref"));
    ASSERT_NE(ref, nullptr);
    // The reference was stored on Sub's group, so after reopening it must lead to the new Sub's
    // group.
    EXPECT_EQ(ref->uidref->uid->art, sub->group) << "the reference leads to the same art";
    EXPECT_EQ(opened->dictionary()->find(host.dictionaries().key("bytes"))->text, "\xff\x01raw");
    driver.closeDocument(opened);
    for (Kind kind : {Kind::Dictionary, Kind::Array, Kind::Entry, Kind::UID, Kind::UIDREF})
    {
        EXPECT_EQ(host.dictionaries().live(kind), 0u) << "kind " << int(kind);
        // Besides no leaks, no object of any kind may have been released more often than it was
        // held.
        EXPECT_EQ(host.dictionaries().overReleases(kind), 0) << "kind " << int(kind);
    }
}

TEST_F(HostDocumentFilesTest, DamagedOrForeignFilesAreRefusedAndChangeNothing)
{
    Document* d = driver.newDocument("Good");
    const std::string good = writeDocumentFile(*d);
    driver.closeDocument(d);
    std::string reason;
    ASSERT_TRUE(checkDocumentFile(good, reason)) << reason;

    // Replaces the first occurrence only. If the pattern is missing, the EXPECT fails, because the
    // case would otherwise test the good file.
    auto replaced = [&good](const std::string& from, const std::string& to)
    {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    std::string deep = "{\"dictionary\":{}}";
    // Wraps the start 70 times, giving 71 nested dictionaries; the case expects the reader to
    // refuse this as nested too deep.
    for (int i = 0; i < 70; ++i)
        deep = "{\"dictionary\":{\"d\":" + deep + "}}";
    const struct
    {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "not JSON"},
        {good.substr(0, good.size() / 2), "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {replaced("orv-host-document", "some-other-format"), "format"},
        {replaced("\"version\": 1", "\"version\": 2"), "version"},
        {replaced("\"type\": \"group\"", "\"type\": \"spline\""), "layers[0].type"},
        {replaced("\"activeArtboard\": 0", "\"activeArtboard\": 1"), "activeArtboard"},
        {replaced("\"dictionary\": {}", "\"dictionary\": {\"k\": {\"integer\": 4294967296}}"),
         "dictionary[\"k\"]"},
        {replaced("\"dictionary\": {}", "\"dictionary\": {\"k\": {\"identifier\": 0}}"),
         "identifiers"},
        {replaced("\"dictionary\": {}", "\"dictionary\": {\"k\": " + deep + "}"), "nested deeper"},
        {replaced("\"layers\": [", "\"layers\": [], \"x\": ["), "layers"},
    };
    // Recorded so the test can check that refused reads add no document.
    const size_t documents = host.documents().size();
    for (const auto& c : cases)
    {
        std::string error;
        EXPECT_EQ(readDocumentFile(c.text, "Bad", error), nullptr) << c.reason;
        // Each reason only has to contain the case's text, so messages can add detail around it.
        EXPECT_NE(error.find(c.reason), std::string::npos)
            << "reason \"" << error << "\" should name " << c.reason;
    }
    EXPECT_EQ(host.documents().size(), documents);
    EXPECT_EQ(host.dictionaries().live(Kind::Dictionary), 0u) << "nothing was made";

    const std::string path = folder + "/Bad.json";
    // cases[3] is the foreign-format text, put on disk to test opening through the driver and
    // through the suite.
    write(path, cases[3].text);
    std::string error;
    EXPECT_EQ(driver.openDocument(path, &error), nullptr);
    // Through the driver, the error message includes the file's path.
    EXPECT_NE(error.find(path), std::string::npos) << "the message names the file: " << error;
    const AIDocumentListSuite& list =
        suite<AIDocumentListSuite>(kAIDocumentListSuite, kAIDocumentListSuiteVersion);
    AIDocumentHandle opened = nullptr;
    EXPECT_EQ(list.Open(ai::FilePath(ai::UnicodeString(path, kAIUTF8CharacterEncoding)), 1, 3, 0,
                        &opened),
              kCantOpenDocumentErr);
    EXPECT_EQ(host.documents().size(), documents);
}

TEST_F(HostDocumentFilesTest, SavingReplacesAFileOnlyWhenTheNewOneIsWhole)
{
    Document* d = driver.newDocument("Doc");
    const std::string path = folder + "/Doc.json";
    // An existing file is in place first, so the save has to replace it; checkDocumentFile then
    // confirms the new file is a whole document.
    write(path, "old");
    std::string error;
    ASSERT_TRUE(driver.saveDocument(d, path, &error)) << error;
    EXPECT_TRUE(checkDocumentFile(read(path), error)) << error;

    // A save into a folder that doesn't exist fails, names the folder, and leaves only Doc.json
    // behind.
    EXPECT_FALSE(driver.saveDocument(d, folder + "/missing/Doc.json", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_EQ(files(), std::vector<std::string>{"Doc.json"});

    // Saving through the suite: a document with a file writes it; one without asks for one.
    const AIDocumentListSuite& list =
        suite<AIDocumentListSuite>(kAIDocumentListSuite, kAIDocumentListSuiteVersion);
    Document* untitled = driver.newDocument("Untitled");
    // With no dialog answer queued, saving a document that has no file returns kCanceledErr and
    // changes nothing.
    EXPECT_EQ(list.Save(untitled->handle()), kCanceledErr);
    // Queues the path the next dialog returns, so the second Save writes there and takes that
    // path.
    host.application().answerNextDialog(folder + "/Chosen.json");
    EXPECT_EQ(list.Save(untitled->handle()), kNoErr);
    EXPECT_EQ(untitled->filePath(), folder + "/Chosen.json");
    EXPECT_EQ(suite<AIDocumentSuite>(kAIDocumentSuite, kAIDocumentSuiteVersion)
                  .GetDocumentURL(untitled->handle()),
              "file://" + folder + "/Chosen.json");
}

TEST_F(HostDocumentFilesTest, NewDocumentsFromAPreset)
{
    const AIDocumentListSuite& list =
        suite<AIDocumentListSuite>(kAIDocumentListSuite, kAIDocumentListSuiteVersion);
    AINewDocumentPreset preset = {};
    preset.docWidth = 100;
    preset.docHeight = 50;
    preset.docNumArtboards = 3;
    preset.docArtboardSpacing = 10;
    preset.docColorType = 0;
    preset.docUnits = 5;
    AIDocumentHandle made = nullptr;
    ASSERT_EQ(list.New(ai::UnicodeString(), &preset, 3, &made), kNoErr);
    Document* d = host.documents().find(made);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title(), "Untitled-1");
    ASSERT_EQ(d->artboards().size(), 3u);
    // The third artboard starts after two widths and two spacings: 2 × (100 + 10) = 220.
    EXPECT_EQ(d->artboards()[2].bounds.left, 220);
    EXPECT_EQ(d->colorModel, 0);
    EXPECT_EQ(d->rulerUnits, 5);
    // A zero width is refused with kBadParameterErr.
    preset.docWidth = 0;
    EXPECT_EQ(list.New(ai::UnicodeString(), &preset, 3, &made), kBadParameterErr);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
