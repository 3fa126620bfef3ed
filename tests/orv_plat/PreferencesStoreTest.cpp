/*
 * Exercises Preferences as a store kept in a JSON file. load reads the Prefs member of the file's
 * root, or starts the fresh container of SaveCount, __vn and __vs when the file is missing or
 * unusable. Typed getters and getOrCreate calls hand out views that write straight into that tree.
 * save writes the whole document back and raises SaveCount only when the write succeeds. Damaged
 * files go aside under numbered .corrupt names, while files that cannot be read for now stay in
 * place and are refused as targets, and lastSaveFailure tells these cases apart.
 */
#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"
#include "orv_plat/Sources/Preferences.h"
#include "support/PersistentTree.h"
#include "json/Json.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "utils/Files.h"

#include <functional>
#include <iterator>
#include <vector>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orv::plat;
using orv::json::Node;
using orv::json::NodeRef;
using orv::plat::test::text;

namespace
{

// Stores and views returned by the calls under test are freed by the caller, so each is held in
// this alias of unique_ptr.
template <class T> using Own = std::unique_ptr<T>;

// Each test works in a folder of its own, removed at the end.
class PreferencesStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, which is why the name is a writable
        // std::string passed through data(); a null result stops the test before it runs.
        std::string name = "/tmp/orv-prefs-store-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
        file = folder + "/Kestrin.json";
    }
    // remove_all also takes the aside copies, temporary files and any other files a test leaves in
    // the folder.
    void TearDown() override { fs::remove_all(folder); }

    static void write(const std::string& path, const std::string& bytes)
    {
        // Binary mode keeps bytes such as carriage returns exactly as given; the temporary stream
        // is flushed and closed at the end of the statement.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        // Reading through rdbuf takes the whole file; a file that cannot be opened yields an empty
        // string.
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The compact text of the whole file as it stands on disk.
    static std::string fileDocument(const std::string& path)
    {
        const NodeRef root(orv::json::parse(read(path)));
        // Parsing and then printing compactly makes the check independent of the pretty layout
        // that save writes; an unparsable file shows as a marker instead of failing here.
        return root ? text(root.get()) : "<unparsable>";
    }
    Own<Preferences> loaded(const std::string& bytes)
    {
        write(file, bytes);
        // The store is made from whatever bytes the test wrote, so each test states the file's
        // exact starting contents.
        return Own<Preferences>(Preferences::load(file));
    }

    std::string folder;
    std::string file;
};

// The compact text of the container a store holds when it starts from nothing.
const char* const freshContainer = R"({"SaveCount":0,"__vn":0,"__vs":""})";

} // namespace

// --- Loading and saving --------------------------------------------------------------

TEST_F(PreferencesStore, MissingFileGivesFreshDocumentAndEverySaveIsCounted)
{
    // No file exists yet, so load builds the fresh container in memory and moves nothing aside.
    Own<Preferences> store(Preferences::load(file));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->dataType(), PersistentData::PreferencesType);
    EXPECT_EQ(text(*store), freshContainer);
    EXPECT_EQ(store->saveCount(), 0);
    EXPECT_FALSE(fs::exists(file + ".corrupt"));

    // Each save raises SaveCount before writing, so the file holds the new count, with the
    // container under a root member named Prefs.
    ASSERT_TRUE(store->save(file));
    EXPECT_EQ(store->saveCount(), 1);
    EXPECT_EQ(fileDocument(file), R"({"Prefs":{"SaveCount":1,"__vn":0,"__vs":""}})");
    ASSERT_TRUE(store->save(file));
    EXPECT_EQ(fileDocument(file), R"({"Prefs":{"SaveCount":2,"__vn":0,"__vs":""}})");

    // Loading the saved file again reads the count back, so it is stored and not kept only in
    // memory.
    Own<Preferences> again(Preferences::load(file));
    EXPECT_EQ(again->saveCount(), 2);
}

TEST_F(PreferencesStore, SavedFileIsThePrettyDocumentInByteOrder)
{
    Own<Preferences> store(Preferences::load(file));
    // setVersionNumber writes __vn, which appears as 3 in the expected text below.
    ASSERT_TRUE(store->setVersionNumber(3));
    Own<PersistentBool> autoUpdate(store->getOrCreateBoolPref("autoUpdate", true));
    ASSERT_NE(autoUpdate, nullptr);
    ASSERT_TRUE(store->save(file));

    // One member per line, the container opening on a line of its own.
    EXPECT_EQ(read(file), "{\n"
                          "\t\"Prefs\":\n"
                          "\t{\n"
                          "\t\t\"SaveCount\":1,\n"
                          "\t\t\"__vn\":3,\n"
                          "\t\t\"__vs\":\"\",\n"
                          "\t\t\"autoUpdate\":true\n"
                          "\t}\n"
                          "}");
}

TEST_F(PreferencesStore, CarriageReturnsDoNotChangeWhatIsRead)
{
    const std::string lf = "{\n\"Prefs\": {\n\"name\": \"a b\",\n\"n\": 4\n}\n}\n";
    std::string crlf;
    // Each newline becomes CR LF, so the two files differ only in their line ends.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    Own<Preferences> fromLf = loaded(lf);
    const std::string expected = text(*fromLf);
    Own<Preferences> fromCrlf = loaded(crlf);
    // The CRs fall only between tokens, so the compact text of both trees is the same.
    EXPECT_EQ(text(*fromCrlf), expected);
    Own<PersistentString> name(fromCrlf->getStringPref("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->stringValue(), "a b");
}

TEST_F(PreferencesStore, UnusableFileIsMovedAsideBeforeAFreshDocumentIsUsed)
{
    // Each entry is a file load cannot use: empty, only whitespace, cut off mid-token, a root with
    // no Prefs member, an array root, or a Prefs member that is a number or an array.
    const std::string unusable[] = {
        "",
        "  \n\t\n",
        "{\"Prefs\": {\"consent\": tr",
        "{}",
        "[1, 2]",
        "{\"Other\": 1}",
        "{\"Prefs\": 5, \"Other\": true}",
        "{\"Prefs\": [true], \"Other\": true}",
    };
    for (const std::string& bytes : unusable)
    {
        SCOPED_TRACE(bytes);
        Own<Preferences> store = loaded(bytes);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(text(*store), freshContainer);
        // The damaged file is renamed, not copied, so nothing remains at that path until the fresh
        // store saves.
        EXPECT_FALSE(fs::exists(file));
        // The aside copy holds the loaded bytes exactly, even when there are none.
        EXPECT_EQ(read(file + ".corrupt"), bytes);

        // The fresh store is a working one.
        Own<PersistentNumber> number(store->getOrCreateIntPref("n", 7));
        ASSERT_NE(number, nullptr);
        ASSERT_TRUE(store->save(file));
        EXPECT_EQ(fileDocument(file), R"({"Prefs":{"SaveCount":1,"__vn":0,"__vs":"","n":7}})");
        // Both files are removed so the next entry starts with an empty folder and its copy takes
        // the first aside name again.
        fs::remove(file);
        fs::remove(file + ".corrupt");
    }
}

TEST_F(PreferencesStore, AsideCopiesAreNeverReplacedAndAreBounded)
{
    // Each damaged file goes aside under a name of its own; an older copy was once replaced.
    const char* const asideNames[] = {".corrupt", ".corrupt-2", ".corrupt-3", ".corrupt-4",
                                      ".corrupt-5"};
    // Ties the list of names to __maxAsideCopies, so the loop below never indexes past it.
    static_assert(sizeof asideNames / sizeof *asideNames == __maxAsideCopies, "one per copy");
    for (int copy = 0; copy < __maxAsideCopies; ++copy)
    {
        // Each round's damage carries its round number, so every aside copy can be matched to the
        // file it came from.
        const std::string damage = "{\"Prefs\": damaged " + std::to_string(copy);
        Own<Preferences> store = loaded(damage);
        EXPECT_EQ(text(*store), freshContainer);
        // While an aside name is free, the save after the move succeeds.
        ASSERT_TRUE(store->save(file));
        // Earlier copies are checked every round, so no later move may write over one.
        for (int older = 0; older <= copy; ++older)
            EXPECT_EQ(read(file + asideNames[older]),
                      "{\"Prefs\": damaged " + std::to_string(older));
    }

    // With every name taken, the next damaged file stays where it is and is not saved over.
    Own<Preferences> store = loaded("{\"Prefs\": damaged again");
    EXPECT_EQ(text(*store), freshContainer);
    // With no free aside name the damaged file still sits at the path, so save refuses instead of
    // writing over it.
    EXPECT_FALSE(store->save(file));
    // ... and the store says why, so that the person can be told.
    EXPECT_EQ(store->lastSaveFailure(), Preferences::SaveFailureFileDamaged);
    EXPECT_EQ(read(file), "{\"Prefs\": damaged again");
    // No sixth name is made up, and the first name still holds the first round's damage.
    EXPECT_FALSE(fs::exists(file + ".corrupt-6"));
    EXPECT_EQ(read(file + ".corrupt"), "{\"Prefs\": damaged 0");
}

TEST_F(PreferencesStore, FileThatCannotBeReadForNowIsNeitherMovedNorSavedOver)
{
    const std::string bytes = R"({"Prefs": {"k": "kept"}})";
    // The current limits are kept so the first case can lower the open-file limit and restore it
    // after the load.
    rlimit descriptors{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    // dup returns the lowest descriptor number not in use, so every number below lowestFree is
    // taken; the copy is closed at once so that number is free again.
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    // For the cases whose file holds bytes, untouched means the content is still exactly those
    // bytes.
    const auto keepsBytes = [&] { return read(file) == bytes; };
    const auto nothing = [] {};

    struct Case
    {
        const char* what;
        // Makes the file and the failure; takes the failure away after the load.
        std::function<void()> block;
        std::function<void()> unblock;
        // Whether the file is as it was.
        std::function<bool()> untouched;
        bool readableLater;
    };
    std::vector<Case> cases = {
        {"no descriptor left",
         [&]
         {
             write(file, bytes);
             // A load beforehand, so that the sanitizers' first look at each type, which
             // needs descriptors of its own, is over.
             Own<Preferences>(Preferences::load(file));
             rlimit none = descriptors;
             // With the soft limit set to lowestFree, any new descriptor would get a number at or
             // above the limit, so opening the file fails while the file itself stays readable.
             none.rlim_cur = static_cast<rlim_t>(lowestFree);
             setrlimit(RLIMIT_NOFILE, &none);
         },
         [&] { setrlimit(RLIMIT_NOFILE, &descriptors); }, keepsBytes, true},
        // The file opens, and reading it fails.
        {"a read error",
         [&]
         {
             fs::remove(file);
             // Opening /proc/self/mem succeeds, but reading from offset zero fails; readableLater
             // is false because this never changes, and untouched checks that the link was not
             // replaced.
             fs::create_symlink("/proc/self/mem", file);
         },
         nothing,
         [&] { return fs::is_symlink(file) && fs::read_symlink(file) == "/proc/self/mem"; }, false},
    };
    // The superuser reads whatever the permissions say.
    if (geteuid() != 0)
        cases.push_back({"no permission",
                         [&]
                         {
                             write(file, bytes);
                             // With every permission bit removed, opening for reading fails for
                             // any user but the superuser.
                             fs::permissions(file, fs::perms::none);
                         },
                         [&]
                         { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); },
                         keepsBytes, true});

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.block();
        Own<Preferences> store(Preferences::load(file));
        // The block is lifted right after the load, so only the load sees the failure and the
        // later saves and reads run normally.
        c.unblock();
        EXPECT_EQ(text(*store), freshContainer);
        // A file that cannot be read for now is not taken for a damaged one, so nothing goes
        // aside.
        EXPECT_FALSE(fs::exists(file + ".corrupt"));
        // Such a file was once moved aside and then replaced by the fresh document.
        EXPECT_FALSE(store->save(file));
        // SaveFailureFileUnreadable tells this refusal apart from a damaged file or a failed
        // write.
        EXPECT_EQ(store->lastSaveFailure(), Preferences::SaveFailureFileUnreadable);
        EXPECT_TRUE(c.untouched());
        // The store saves anywhere else, and the file reads again once it can.
        EXPECT_TRUE(store->save(folder + "/elsewhere.json"));
        // A successful save sets lastSaveFailure back to SaveFailureNone.
        EXPECT_EQ(store->lastSaveFailure(), Preferences::SaveFailureNone);
        if (c.readableLater)
        {
            Own<Preferences> later(Preferences::load(file));
            Own<PersistentString> kept(later->getStringPref("k"));
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->stringValue(), "kept");
        }
        // fs::remove takes the file, or the link itself in the read-error case, so the next case
        // starts with a clear path.
        fs::remove(file);
    }
}

TEST_F(PreferencesStore, WriteThatFailsSaysWhy)
{
    Own<Preferences> store(Preferences::load(file));
    write(folder + "/plain", "a file, not a folder");
    // A regular file used as a folder in the path makes the write fail with ENOTDIR, which
    // lastSaveError reports.
    EXPECT_FALSE(store->save(folder + "/plain/Kestrin.json"));
    EXPECT_EQ(store->lastSaveFailure(), Preferences::SaveFailureWriteFailed);
    EXPECT_EQ(store->lastSaveError(), ENOTDIR);
    // The count rises only when a save succeeds.
    EXPECT_EQ(store->saveCount(), 0);
}

TEST_F(PreferencesStore, FileLoadedToBeReadIsNeverChanged)
{
    const struct
    {
        const char* what;
        std::string bytes;
        bool usable;
        const char* value;
    } cases[] = {
        {"a good file", R"({"Prefs": {"k": "v"}})", true, "v"},
        // Such a file was once moved aside like any preferences file.
        {"a damaged file", R"({"Prefs": {"k": )", false, nullptr},
        {"a root that is no object", "[1, 2]", false, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        write(file, c.bytes);
        // Starting from the opposite of the expected answer shows that loadReadOnly sets the flag
        // in every case.
        bool usable = !c.usable;
        Own<Preferences> store(Preferences::loadReadOnly(file, usable));
        EXPECT_EQ(usable, c.usable);
        Own<PersistentString> value(store->getStringPref("k"));
        // For unusable files the expectation is an empty string, met whether the lookup returns no
        // view or a view holding an empty string.
        EXPECT_EQ(value ? value->stringValue() : std::string(), c.value ? c.value : "");
        EXPECT_FALSE(store->save(file));
        // A read-only store refuses every save with SaveFailureReadOnly, so the file keeps its
        // bytes and a damaged file is not moved aside.
        EXPECT_EQ(store->lastSaveFailure(), Preferences::SaveFailureReadOnly);
        EXPECT_EQ(read(file), c.bytes);
        EXPECT_FALSE(fs::exists(file + ".corrupt"));
    }
    bool usable = true;
    // A missing file counts as unusable, and loadReadOnly creates nothing in its place.
    Own<Preferences> missing(Preferences::loadReadOnly(folder + "/missing.json", usable));
    EXPECT_FALSE(usable);
    EXPECT_FALSE(fs::exists(folder + "/missing.json"));
}

TEST_F(PreferencesStore, FileWithAByteOrderMarkIsRead)
{
    // Such a file was once taken for a damaged one.
    Own<Preferences> store = loaded("\xEF\xBB\xBF{\"Prefs\": {\"k\": \"v\", \"SaveCount\": 4}}");
    // The three leading bytes are skipped, so the rest parses and nothing goes aside.
    EXPECT_FALSE(fs::exists(file + ".corrupt"));
    Own<PersistentString> value(store->getStringPref("k"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->stringValue(), "v");
    // SaveCount is taken from the file, so the loaded count is 4 before any save.
    EXPECT_EQ(store->saveCount(), 4);
}

TEST_F(PreferencesStore, DocumentTooDeepToReadBackIsNotSaved)
{
    Own<Preferences> store(Preferences::load(file));
    // The first save leaves a known file, which the failed save below must keep byte for byte.
    ASSERT_TRUE(store->save(file));
    const std::string before = read(file);
    Own<PersistentDictionary> outer(store->getOrCreateDictPref("outer", nullptr));
    ASSERT_NE(outer, nullptr);
    Node* node = outer->dataNode();
    // Each pass adds an object named nested under the last one; with the root, Prefs and outer
    // above them, the tree nests deeper than maxNestingDepth, so its text could not be parsed
    // back.
    for (std::size_t level = 0; level < orv::json::maxNestingDepth; ++level)
    {
        Node* child = Node::create(Node::ObjectType, "nested");
        node->addMember(child);
        node->release();
        node = child;
    }
    node->release();
    // save refuses the document instead of writing text that load could not read back.
    EXPECT_FALSE(store->save(file));
    EXPECT_EQ(read(file), before);
    // The refused save is not counted, so the count stays at the first save's 1.
    EXPECT_EQ(store->saveCount(), 1);
}

TEST_F(PreferencesStore, TemporaryFilesOfAKilledSaveAreRemovedByTheNextSave)
{
    // A save killed part way: its process may write no more than a few bytes.
    const pid_t killed = fork();
    ASSERT_GE(killed, 0);
    if (killed == 0)
    {
        // With no core file written when the signal ends the child, nothing else can appear in the
        // folder.
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        // A 16-byte file size limit stops the write there and raises SIGXFSZ, whose default action
        // ends the child.
        rlimit tiny{16, 16};
        setrlimit(RLIMIT_FSIZE, &tiny);
        Own<Preferences> store(Preferences::load(file));
        // The 4096-character string makes the document far larger than 16 bytes; only the view is
        // deleted, and the member stays in the tree.
        delete store->getOrCreateStringPref("text", std::string(4096, 'x'));
        store->save(file);
        // _exit leaves without running the inherited gtest state or static destructors if the
        // child ever gets this far.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // Only the killed save's temporary file remains: its rename never happened, so there is no
    // Kestrin.json, and its name starts with a dot.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0][0], '.');

    // A save still running in another process keeps its temporary file.
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0)
    {
        // The callback writes the 12-byte document, signals ready and then blocks reading go, so
        // the temporary file exists while the parent saves.
        const bool saved =
            orv::utils::replaceFileContents(file,
                                            [&](int fd)
                                            {
                                                char byte = 0;
                                                return ::write(fd, "{\"Prefs\":{}}", 12) == 12 &&
                                                       ::write(ready[1], "r", 1) == 1 &&
                                                       ::read(go[0], &byte, 1) == 1;
                                            });
        _exit(saved ? 0 : 1);
    }
    char byte = 0;
    // Waiting for the byte makes sure the live temporary file is on disk before the parent's save
    // looks at the folder.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);

    Own<Preferences> store(Preferences::load(file));
    // This save must remove the killed save's leftover yet keep the temporary file of the save
    // still in progress.
    ASSERT_TRUE(store->save(file));
    left.clear();
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // The file and the running save's temporary file; the killed save's is gone.
    EXPECT_EQ(left.size(), 2u);

    // Letting the child go finishes its save, which replaces the file with its own document and
    // leaves one entry in the folder.
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ASSERT_EQ(waitpid(running, &status, 0), running);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read(file), "{\"Prefs\":{}}");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        close(fd);
}

TEST_F(PreferencesStore, ReadableFileIsNotMovedAndOtherRootMembersSurviveASave)
{
    Own<Preferences> store =
        loaded(R"({"Zeta": [1, "x"], "Prefs": {"k": "v"}, "Alpha": {"a": null}})");
    EXPECT_FALSE(fs::exists(file + ".corrupt"));
    ASSERT_TRUE(store->save(file));
    EXPECT_EQ(fileDocument(file),
              R"({"Alpha":{"a":null},"Prefs":{"SaveCount":1,"__vn":0,"__vs":"","k":"v"},)"
              R"("Zeta":[1,"x"]})");
}

TEST_F(PreferencesStore, NumbersSurviveASaveExactly)
{
    Own<Preferences> store(Preferences::load(file));
    const long long big = 9007199254740993LL; // 2^53 + 1: not representable as a double
    const double tenth = 0.1;
    const double tiny = 1.25e-9;
    Own<PersistentNumber> a(store->getOrCreateIntPref("big", big));
    Own<PersistentNumber> b(store->getOrCreateDoublePref("tenth", tenth));
    Own<PersistentNumber> c(store->getOrCreateDoublePref("tiny", tiny));
    Own<PersistentNumber> d(store->getOrCreateDoublePref("whole", 2.0));
    ASSERT_TRUE(store->save(file));

    Own<Preferences> again(Preferences::load(file));
    Own<PersistentNumber> bigBack(again->getNumberPref("big"));
    Own<PersistentNumber> tenthBack(again->getNumberPref("tenth"));
    Own<PersistentNumber> tinyBack(again->getNumberPref("tiny"));
    ASSERT_NE(bigBack, nullptr);
    ASSERT_NE(tenthBack, nullptr);
    ASSERT_NE(tinyBack, nullptr);
    EXPECT_EQ(bigBack->intValue(), big);
    EXPECT_EQ(tenthBack->doubleValue(), tenth);
    EXPECT_EQ(tinyBack->doubleValue(), tiny);
    // Keys print in byte order, so after SaveCount, __vn, __vs, big, tenth and tiny the member
    // whole comes last and ends its line; the .0 keeps a whole double written as a double.
    EXPECT_NE(read(file).find("\"whole\":2.0\n"), std::string::npos) << read(file);
}

TEST_F(PreferencesStore, FailedSaveReportsFalseAndIsNotCounted)
{
    Own<Preferences> store(Preferences::load(file));
    const std::string nowhere = folder + "/missing-folder/prefs.json";
    // The missing parent folder makes the write fail, and nothing is created at that path.
    EXPECT_FALSE(store->save(nowhere));
    EXPECT_EQ(store->saveCount(), 0);
    EXPECT_FALSE(fs::exists(nowhere));

    // A failed save leaves the previous file whole.
    ASSERT_TRUE(store->save(file));
    const std::string before = read(file);
    fs::create_directory(folder + "/blocked");
    // A folder at the target path makes the save fail as well.
    EXPECT_FALSE(store->save(folder + "/blocked"));
    EXPECT_EQ(read(file), before);
    EXPECT_EQ(store->saveCount(), 1);
}

TEST_F(PreferencesStore, SaveCountAtItsLargestValueStaysThere)
{
    // A hand-edited or damaged count must not overflow; the save itself still goes through.
    for (const char* count : {"9223372036854775807", "1e300"})
    {
        Own<Preferences> store = loaded(std::string(R"({"Prefs": {"SaveCount": )") + count + "}}");
        ASSERT_TRUE(store->save(file)) << count;
        EXPECT_EQ(store->saveCount(), INT64_MAX) << count;
    }
}

TEST_F(PreferencesStore, SaveCountThatIsNotANumberBecomesOne)
{
    // Such a count was once left in the file while the save reported success.
    for (const char* count : {R"("many")", "true", "null", "[3]", R"({"n": 3})"})
    {
        SCOPED_TRACE(count);
        Own<Preferences> store = loaded(std::string(R"({"Prefs": {"SaveCount": )") + count + "}}");
        const std::string before = text(*store);
        EXPECT_EQ(store->saveCount(), 0);
        // A failed save leaves the count as it was.
        EXPECT_FALSE(store->save(folder + "/missing-folder/prefs.json"));
        // The failed save leaves the in-memory count untouched too.
        EXPECT_EQ(text(*store), before);

        ASSERT_TRUE(store->save(file));
        EXPECT_EQ(store->saveCount(), 1);
        EXPECT_EQ(fileDocument(file), R"({"Prefs":{"SaveCount":1,"__vn":0,"__vs":""}})");
    }
}

TEST_F(PreferencesStore, FreeStandingContainerSavesNothing)
{
    // Without a root, there is no document to write.
    Preferences store(Node::create(Node::ObjectType, "Prefs"));
    EXPECT_EQ(text(store), freshContainer);
    EXPECT_FALSE(store.save(file));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesStore, StoreOverANonObjectIsInert)
{
    // Over a number node every addition is refused and every lookup gives nothing or zero.
    Preferences store(Node::createInt("Prefs", 5));
    Own<PersistentBool> flag(new PersistentBool(true, "flag"));
    EXPECT_FALSE(store.addPref(flag.get()));
    EXPECT_EQ(store.getPref("flag"), nullptr);
    EXPECT_EQ(store.getOrCreateBoolPref("flag", true), nullptr);
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_EQ(store.versionNumber(), 0);
    // The store prints its node as it is, so the text is the bare number.
    EXPECT_EQ(text(store), "5");
}

TEST_F(PreferencesStore, ViewsOutliveTheStore)
{
    Own<PersistentString> name;
    {
        Own<Preferences> store = loaded(R"({"Prefs": {"name": "kept"}})");
        // The view is taken from the store and kept after the store is destroyed at the end of the
        // block.
        name.reset(store->getStringPref("name"));
    }
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->stringValue(), "kept");
    // The view still reads and writes its member once the store is gone.
    EXPECT_TRUE(name->setStringValue("changed"));
}

// --- Lookups, additions and removals -------------------------------------------------

TEST_F(PreferencesStore, GetPrefGivesTheViewOfTheMembersKind)
{
    Own<Preferences> store =
        loaded(R"({"Prefs": {"a": [1], "b": true, "d": {"x": 1}, "n": 2.5, "s": "t", "z": null}})");
    struct Case
    {
        const char* key;
        PersistentData::Type type;
    } cases[] = {
        {"a", PersistentData::ArrayType},      {"b", PersistentData::BoolType},
        {"d", PersistentData::DictionaryType}, {"n", PersistentData::NumberType},
        {"s", PersistentData::StringType},
    };
    for (const Case& c : cases)
    {
        Own<PersistentData> view(store->getPref(c.key));
        ASSERT_NE(view, nullptr) << c.key;
        EXPECT_EQ(view->dataType(), c.type) << c.key;
        // Each view carries its member's own key.
        EXPECT_EQ(view->key(), c.key);
    }
    // A null member gives no view, just as an absent key does.
    EXPECT_EQ(store->getPref("z"), nullptr);
    EXPECT_EQ(store->getPref("absent"), nullptr);

    // Changes through a view are in the file's tree at once.
    Own<PersistentDictionary> dict(store->getDictPref("d"));
    ASSERT_NE(dict, nullptr);
    // Adding y through the dictionary view changes the tree the store saves, with no call on the
    // store.
    Own<PersistentBool> added(dict->getOrCreateBoolMember("y", false));
    ASSERT_TRUE(store->save(file));
    EXPECT_NE(fileDocument(file).find(R"("d":{"x":1,"y":false})"), std::string::npos);
}

TEST_F(PreferencesStore, TypedGettersAnswerOnlyForTheirKind)
{
    Own<Preferences> store =
        loaded(R"({"Prefs": {"a": [1], "b": true, "d": {}, "i": 3, "f": 2.5, "s": "t"}})");
    const char* keys[] = {"a", "b", "d", "i", "f", "s"};
    for (const char* key : keys)
    {
        SCOPED_TRACE(key);
        const std::string k = key;
        // Each getter returns a view only for a member of its own kind; getNumberPref accepts both
        // the integer i and the double f.
        EXPECT_EQ(Own<PersistentArray>(store->getArrayPref(key)) != nullptr, k == "a");
        EXPECT_EQ(Own<PersistentBool>(store->getBoolPref(key)) != nullptr, k == "b");
        EXPECT_EQ(Own<PersistentDictionary>(store->getDictPref(key)) != nullptr, k == "d");
        EXPECT_EQ(Own<PersistentNumber>(store->getNumberPref(key)) != nullptr,
                  k == "i" || k == "f");
        EXPECT_EQ(Own<PersistentString>(store->getStringPref(key)) != nullptr, k == "s");
    }
}

TEST_F(PreferencesStore, GetOrCreateKeepsWhatIsStored)
{
    Own<Preferences> store = loaded(R"({"Prefs": {"f": 2.5, "i": 7, "s": "old", "n": 1}})");

    // An integer request accepts a stored double and the reverse; the default is unused.
    Own<PersistentNumber> f(store->getOrCreateIntPref("f", 5));
    ASSERT_NE(f, nullptr);
    // The stored double stays 2.5, although an integer with default 5 was asked for.
    EXPECT_EQ(f->doubleValue(), 2.5);
    Own<PersistentNumber> i(store->getOrCreateDoublePref("i", 0.5));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->intValue(), 7);
    Own<PersistentString> s(store->getOrCreateStringPref("s", "new"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stringValue(), "old");

    // A key held by another kind keeps its member, and nothing free-standing is handed out.
    EXPECT_EQ(store->getOrCreateBoolPref("n", true), nullptr);
    EXPECT_EQ(store->getOrCreateStringPref("n", "x"), nullptr);
    EXPECT_EQ(store->getOrCreateArrayPref("n", nullptr), nullptr);
    EXPECT_EQ(store->getOrCreateDictPref("n", nullptr), nullptr);
    EXPECT_EQ(store->getOrCreateIntPref("s", 1), nullptr);
    EXPECT_EQ(store->getBoolPref("n"), nullptr);
    // The tree is unchanged, and members print in byte order, so n comes before s although the
    // file listed s first.
    EXPECT_EQ(text(*store), R"({"SaveCount":0,"__vn":0,"__vs":"","f":2.5,"i":7,"n":1,"s":"old"})");
}

TEST_F(PreferencesStore, GetOrCreateAddsMissingValues)
{
    Own<Preferences> store(Preferences::load(file));
    // Values owned by this test, passed as the starting contents of the new array and dictionary.
    PersistentBool one(true, "one");
    PersistentString two("2", "two");
    orv::utils::Vector<PersistentData*> values;
    values.push_back(&one);
    values.push_back(&two);

    // The array takes the values in order, and the dictionary files each under its own key, as the
    // expected text shows.
    Own<PersistentArray> array(store->getOrCreateArrayPref("list", &values));
    Own<PersistentDictionary> dict(store->getOrCreateDictPref("dict", &values));
    // A null list makes an empty array.
    Own<PersistentArray> empty(store->getOrCreateArrayPref("none", nullptr));
    Own<PersistentNumber> d(store->getOrCreateDoublePref("d", 1.5));
    Own<PersistentString> s(store->getOrCreateStringPref("s", "v"));
    ASSERT_TRUE(array && dict && empty && d && s);

    // A value handed out is the member itself: writing to it changes the file.
    ASSERT_TRUE(d->setDoubleValue(4.25));
    ASSERT_TRUE(store->save(file));
    EXPECT_EQ(fileDocument(file),
              R"({"Prefs":{"SaveCount":1,"__vn":0,"__vs":"","d":4.25,)"
              R"("dict":{"one":true,"two":"2"},"list":[true,"2"],"none":[],"s":"v"}})");
}

TEST_F(PreferencesStore, AddPrefRefusesTakenNamesAndTheContainerItself)
{
    Own<Preferences> store = loaded(R"({"Prefs": {"k": "kept"}})");
    PersistentBool clash(true, "k");
    // A bool whose key is already taken is refused, and the stored string stays as it was.
    EXPECT_FALSE(store->addPref(&clash));
    EXPECT_FALSE(store->addPref(nullptr));
    // Adding the store to itself is refused.
    EXPECT_FALSE(store->addPref(store.get()));
    Own<PersistentString> kept(store->getStringPref("k"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->stringValue(), "kept");

    // An added value stays the caller's and keeps viewing the member.
    PersistentNumber count(3LL, "count");
    // The stack-held count is added and then changed through the same object, and the lookup below
    // sees the 9.
    ASSERT_TRUE(store->addPref(&count));
    ASSERT_TRUE(count.setIntValue(9));
    Own<PersistentNumber> back(store->getNumberPref("count"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->intValue(), 9);
}

TEST_F(PreferencesStore, RemovePrefTakesOnlyTheVeryMember)
{
    Own<Preferences> store = loaded(R"({"Prefs": {"a": 1, "b": 2}})");
    PersistentNumber lookalike(1LL, "a");
    // A value with the same key and number but a different object is not removed: removal goes by
    // identity.
    EXPECT_FALSE(store->removePref(&lookalike));
    EXPECT_FALSE(store->removePref(nullptr));

    Own<PersistentData> a(store->getPref("a"));
    ASSERT_TRUE(store->removePref(a.get()));
    EXPECT_EQ(store->getPref("a"), nullptr);
    // Once removed, the view is no longer a member, so a second removal fails.
    EXPECT_FALSE(store->removePref(a.get()));
    // The caller's value keeps the node, now detached.
    EXPECT_EQ(text(*a), "1");
    EXPECT_EQ(text(*store), R"({"SaveCount":0,"__vn":0,"__vs":"","b":2})");
}

TEST_F(PreferencesStore, RenamedMemberIsSavedUnderItsNewName)
{
    Own<Preferences> store = loaded(R"({"Prefs": {"old": true, "taken": 2}})");
    Own<PersistentData> value(store->getPref("old"));
    // A name another member holds is refused: the file would hold it twice, and the next
    // load would keep only one of the two values.
    value->setKey("taken");
    // setKey reports nothing, so the refusal shows only as the key staying old.
    EXPECT_EQ(value->key(), "old");
    Own<PersistentNumber> taken(store->getNumberPref("taken"));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->intValue(), 2);

    value->setKey("new");
    EXPECT_EQ(value->key(), "new");
    // The container files the member under its new name at once.
    Own<PersistentBool> found(store->getBoolPref("new"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(store->getPref("old"), nullptr);
    ASSERT_TRUE(store->save(file));
    EXPECT_EQ(fileDocument(file),
              R"({"Prefs":{"SaveCount":1,"__vn":0,"__vs":"","new":true,"taken":2}})");

    // Reloading the saved file confirms the member is stored under new only.
    Own<Preferences> again(Preferences::load(file));
    Own<PersistentBool> renamed(again->getBoolPref("new"));
    ASSERT_NE(renamed, nullptr);
    EXPECT_TRUE(renamed->boolValue());
    EXPECT_EQ(again->getPref("old"), nullptr);
}
