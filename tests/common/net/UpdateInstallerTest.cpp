// The installer called directly, as the update client's worker and main thread call it: names
// beyond ASCII install in the "C" locale, an archive comment of any length is no obstacle,
// trees of any depth are written and removed under a low descriptor limit, and a process
// killed at any step of the swap leaves a whole plug-in once the next start has swept.
#include "common/net/UpdateInstaller.h"

#include "common/net/FolderRemover.h"
#include "common/net/OneNameOnAMac.h"
#include "support/TestFiles.h"
#include "support/WaitUntil.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv
{
namespace common
{
namespace
{

using namespace orvtest;
namespace fs = std::filesystem;

const std::string bundle = "Kestrin.aip";
const std::string resources = "Kestrin.aip/Contents/Resources/";
constexpr uint16_t utf8Flag = 0x800;

using orvtest::readFile;

using orvtest::writeFile;

ZipEntry utf8File(const std::string& name, const std::string& data)
{
    ZipEntry entry = zipFile(name, data);
    entry.flags = utf8Flag;
    return entry;
}

// A bundle whose resources hold one file below depth folders ("d/d/…/f"), the last entry;
// damaged, its bytes do not match its checksum, which shows only once the tree is written.
std::string deepArchive(const std::string& program, std::size_t depth, bool damaged = false)
{
    std::vector<ZipEntry> entries = bundleEntries(bundle, program);
    std::string name = resources;
    for (std::size_t i = 0; i < depth; ++i)
        name += "d/";
    entries.push_back(zipFile(name + "f", "deep"));
    entries.back().wrongChecksum = damaged;
    return makeZip(entries);
}

// The descriptors the process holds.
std::size_t openDescriptors()
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
    {
        static_cast<void>(entry);
        ++count;
    }
    return count;
}

// While it lives, the process may open only a few more descriptors than it holds.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(std::size_t more)
    {
        getrlimit(RLIMIT_NOFILE, &__kept);
        rlimit low = __kept;
        low.rlim_cur = openDescriptors() + more;
        __set = setrlimit(RLIMIT_NOFILE, &low) == 0;
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &__kept); }
    bool set() const { return __set; }

private:
    rlimit __kept;
    bool __set;
};

// Exchanges two entries (renameat2 with RENAME_EXCHANGE) over and over on a thread of its own
// while it is started, as someone who races a remover would.
class Swapper
{
public:
    Swapper(int folder, const std::string& name, int otherFolder, const std::string& otherName)
        : __worker(
              [this, folder, name, otherFolder, otherName]
              {
                  while (!__done)
                  {
                      if (!__swapping)
                      {
                          __idle = true;
                          std::this_thread::yield();
                          continue;
                      }
                      __idle = false;
                      // Looked at again after saying it is busy, so that stop never returns
                      // with an exchange under way.
                      if (__swapping)
                          renameat2(folder, name.c_str(), otherFolder, otherName.c_str(),
                                    RENAME_EXCHANGE);
                  }
              })
    {
    }
    ~Swapper()
    {
        __done = true;
        __worker.join();
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

    void start() { __swapping = true; }
    // Returns once no exchange is under way, and none comes until the next start.
    void stop()
    {
        __swapping = false;
        EXPECT_TRUE(orvtest::waitUntil([this] { return bool(__idle); }))
            << "an exchange never ended";
    }

private:
    std::atomic<bool> __done{false};
    std::atomic<bool> __swapping{false};
    std::atomic<bool> __idle{true};
    std::thread __worker;
};

class UpdateInstallerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // In memory where the system offers it: thousands of folders are made and removed, and
        // a disk that others keep busy would make that slow for nothing.
        base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string folder = base + "/orv-installer-XXXXXX";
        ASSERT_NE(mkdtemp(&folder[0]), nullptr);
        root = folder;
        pluginsFolder = root + "/Plug-ins/";
        pluginPath = pluginsFolder + bundle;
        reinstallOld();
        // The Trash is the one below HOME.
        keepEnvironment("HOME", root + "/home");
        keepEnvironment("XDG_DATA_HOME", nullptr);
    }

    void TearDown() override
    {
        __UpdateInstaller::__setObserver(nullptr);
        __UpdateInstaller::__setExchangeUnsupported(false);
        for (const auto& kept : environment)
        {
            if (kept.second.first)
                setenv(kept.first.c_str(), kept.second.second.c_str(), 1);
            else
                unsetenv(kept.first.c_str());
        }
        // Trees deeper than a path may be long are removed too.
        const int parent = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        __FolderRemover::remove(parent, fs::path(root).filename().string());
        close(parent);
    }

    void keepEnvironment(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        environment.emplace_back(name, std::make_pair(old != nullptr, old != nullptr ? old : ""));
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    void keepEnvironment(const char* name, const std::string& value)
    {
        keepEnvironment(name, value.c_str());
    }

    // The old build in place, nothing beside it, an empty Trash.
    void reinstallOld()
    {
        std::error_code ignored;
        fs::remove_all(pluginsFolder, ignored);
        fs::remove_all(root + "/home", ignored);
        writeFile(pluginPath + "/Contents/MacOS/Kestrin", "old build");
        writeFile(pluginPath + "/Contents/Resources/notes.txt", "old notes");
    }

    // Every file below the folder with its bytes (folders end in "/").
    static std::map<std::string, std::string> tree(const std::string& folder)
    {
        std::map<std::string, std::string> items;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
        {
            const std::string name = fs::relative(it->path(), folder).string();
            if (it->is_directory() && !it->is_symlink())
                items[name + "/"] = "";
            else
                items[name] = readFile(it->path().string());
        }
        return items;
    }

    std::set<std::string> pluginsFolderNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(pluginsFolder))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string base;
    std::string root;
    std::string pluginsFolder;
    std::string pluginPath;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> environment;
};

const std::map<std::string, std::string> oldBundle = {
    {"Contents/", ""},
    {"Contents/MacOS/", ""},
    {"Contents/MacOS/Kestrin", "old build"},
    {"Contents/Resources/", ""},
    {"Contents/Resources/notes.txt", "old notes"},
};
const std::map<std::string, std::string> newBundle = {
    {"Contents/", ""},
    {"Contents/MacOS/", ""},
    {"Contents/MacOS/Kestrin", "new build"},
    {"Contents/Resources/", ""},
    {"Contents/Resources/notes.txt", "resources of new build"},
};

// A host runs in the "C" locale, and so does this process while the cases run: a name is
// the archive's UTF-8 bytes, written as they are, whatever the locale could show.
TEST_F(UpdateInstallerTest, UTF8NamesInstallInTheCLocale)
{
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::string nfc = "caf\xc3\xa9";  // é as one code point
    const std::string nfd = "cafe\xcc\x81"; // e and a combining acute accent
    const std::string japanese = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.txt";
    const std::string emoji = "\xf0\x9f\x98\x80";
    const std::string fullWidthSolidus = "a\xef\xbc\x8f"
                                         "b";
    const struct
    {
        const char* what;
        std::vector<ZipEntry> extra;
        // The names written below Resources, or empty when the check refuses the archive.
        std::vector<std::string> written;
        // Why the check refuses it.
        const char* refusedFor = "";
    } cases[] = {
        {"a composed accent (NFC)", {utf8File(resources + nfc, "nfc")}, {nfc}},
        {"a decomposed accent (NFD)", {utf8File(resources + nfd, "nfd")}, {nfd}},
        {"Japanese", {utf8File(resources + japanese, "ja")}, {japanese}},
        {"an emoji, four bytes", {utf8File(resources + emoji, "smile")}, {emoji}},
        {"a full-width solidus, no folder",
         {utf8File(resources + fullWidthSolidus, "ab")},
         {fullWidthSolidus}},
        {"a folder of such a name",
         {utf8File(resources + japanese + "/" + emoji, "inside")},
         {japanese + "/" + emoji}},
        {"UTF-8 without the mark, as zip writes it",
         {zipFile(resources + japanese + "/" + nfd, "unmarked")},
         {japanese + "/" + nfd}},
        // Georgian of today beside the letter of the older alphabet that today's folding gives
        // the capitals: HFS+ keeps them apart, and so does APFS.
        {"two names that neither disk of macOS takes for one",
         {utf8File(resources + "\u10D0", "mkhedruli"), utf8File(resources + "\u2D00", "nuskhuri")},
         {"\u10D0", "\u2D00"}},
        // APFS folds "ß" to "ss" but keeps U+200C; HFS+ leaves U+200C out but keeps "ß".
        {"\"Stra\u00DFe\" with a ZERO WIDTH NON-JOINER beside \"Strasse\", apart on either disk",
         {utf8File(resources + "Stra\u00DFe\u200C", "eszett"),
          utf8File(resources + "Strasse", "ss")},
         {"Stra\u00DFe\u200C", "Strasse"}},
        // Refused by the check.
        {"both forms side by side, one name on a Mac's disk",
         {utf8File(resources + nfc, "nfc"), utf8File(resources + nfd, "nfd")},
         {},
         "is one name with the entry"},
        {"marked UTF-8 but Latin-1",
         {utf8File(resources + "caf\xe9", "x")},
         {},
         "is not valid UTF-8"},
        {"Latin-1 without the mark",
         {zipFile(resources + "caf\xe9", "x")},
         {},
         "is not valid UTF-8"},
        {"an overlong slash",
         {utf8File(resources + "a\xc0\xaf"
                               "b",
                   "x")},
         {},
         "is not valid UTF-8"},
        {"a C1 control",
         {utf8File(resources + "a\xc2\x85"
                               "b",
                   "x")},
         {},
         "has a control character in its name"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        reinstallOld();
        std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
        entries.insert(entries.end(), c.extra.begin(), c.extra.end());
        const __UpdateInstaller::Outcome outcome =
            __UpdateInstaller::install(makeZip(entries), pluginPath);
        if (c.written.empty())
        {
            EXPECT_EQ(outcome.result, __UpdateInstaller::BadArchive);
            EXPECT_NE(outcome.detail.find(c.refusedFor), std::string::npos) << outcome.detail;
            EXPECT_EQ(tree(pluginPath), oldBundle);
        }
        else
        {
            EXPECT_EQ(outcome.result, __UpdateInstaller::Installed) << outcome.detail;
            for (std::size_t i = 0; i < c.written.size(); ++i)
                EXPECT_EQ(readFile(pluginPath + "/Contents/Resources/" + c.written[i]),
                          c.extra[i].data)
                    << c.written[i];
        }
        EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{bundle});
    }
    std::setlocale(LC_ALL, kept.c_str());
}

// On a Mac's disk the second of two such entries would meet the first's file, and the
// unpacking would stop half-way: the check refuses the archive before anything is written.
TEST_F(UpdateInstallerTest, NamesThatAreOneOnAMacsDiskInstallNothing)
{
    for (const test::OneNameOnAMac& pair : test::namesOneOnAMac())
    {
        for (const uint16_t flags : {uint16_t(0), utf8Flag})
        {
            SCOPED_TRACE(std::string(pair.what) + (flags != 0 ? ", marked UTF-8" : ""));
            reinstallOld();
            const __UpdateInstaller::Outcome outcome =
                __UpdateInstaller::install(makeZip(test::oneNameEntries(pair, flags)), pluginPath);
            EXPECT_EQ(outcome.result, __UpdateInstaller::BadArchive);
            EXPECT_NE(outcome.detail.find("on a Mac's disk"), std::string::npos) << outcome.detail;
            EXPECT_EQ(tree(pluginPath), oldBundle);
            EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{bundle});
        }
    }
}

// An unpacker that looks for the end record in the last 16 KiB only would not find it behind
// a longer comment; the comment is never unpacked, and the archive installs as checked.
TEST_F(UpdateInstallerTest, ArchiveCommentOfAnyLengthIsNoObstacle)
{
    for (const std::size_t length : {std::size_t(0), std::size_t(16361), std::size_t(16362),
                                     std::size_t(40000), std::size_t(65535)})
    {
        SCOPED_TRACE(length);
        reinstallOld();
        const std::string archive =
            makeZip(bundleEntries(bundle, "new build"), std::string(length, 'c'));
        const __UpdateInstaller::Outcome outcome = __UpdateInstaller::install(archive, pluginPath);
        EXPECT_EQ(outcome.result, __UpdateInstaller::Installed) << outcome.detail;
        EXPECT_EQ(tree(pluginPath), newBundle);
    }
}

// Far deeper than the descriptors allowed: a tree is written with a bounded number of them,
// and one whose last entry fails is removed all the same, leaving nothing behind.
TEST_F(UpdateInstallerTest, DeepTreesUnpackAndGoUnderALowDescriptorLimit)
{
    const std::size_t depth = 300;
    const std::string deep = "Contents/Resources/" + [&]
    {
        std::string name;
        for (std::size_t i = 0; i < depth; ++i)
            name += "d/";
        return name + "f";
    }();
    const struct
    {
        const char* what;
        bool damaged;
        __UpdateInstaller::Result result;
    } cases[] = {
        {"a good tree", false, __UpdateInstaller::Installed},
        {"a tree whose deepest file is damaged", true, __UpdateInstaller::UnpackFailed},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        reinstallOld();
        const std::string archive = deepArchive("new build", depth, c.damaged);
        __UpdateInstaller::Outcome outcome;
        {
            const DescriptorLimit limit(32);
            ASSERT_TRUE(limit.set());
            outcome = __UpdateInstaller::install(archive, pluginPath);
        }
        EXPECT_EQ(outcome.result, c.result) << outcome.detail;
        EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{bundle});
        EXPECT_EQ(readFile(pluginPath + "/Contents/MacOS/Kestrin"),
                  c.damaged ? "old build" : "new build");
        EXPECT_EQ(readFile(pluginPath + "/" + deep), c.damaged ? "" : "deep");
    }
}

// What a killed install left, of any depth and with folders nobody may change, goes at the
// next start under the same low limit.
TEST_F(UpdateInstallerTest, SweepRemovesALeftoverOfAnyDepth)
{
    const std::string leftover = ".Kestrin.aip.update-dead01";
    // 3,000 levels: a path far longer than the system lets a path be.
    int folder = open(pluginsFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string name = leftover;
    for (int level = 0; level < 3000; ++level)
    {
        ASSERT_EQ(mkdirat(folder, name.c_str(), 0755), 0) << level;
        const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(inner, 0) << level;
        if (level % 500 == 0)
        {
            const int file = openat(inner, "file", O_WRONLY | O_CREAT | O_CLOEXEC, 0444);
            ASSERT_GE(file, 0);
            close(file);
        }
        // Folders that nobody may change, as an archive or an older installer left them.
        if (level % 700 == 1)
            fchmod(folder, 0555);
        close(folder);
        folder = inner;
        name = "d";
    }
    close(folder);
    ASSERT_EQ(pluginsFolderNames(), (std::set<std::string>{bundle, leftover}));
    {
        const DescriptorLimit limit(16);
        ASSERT_TRUE(limit.set());
        __UpdateInstaller::sweep(pluginPath);
    }
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{bundle});
    EXPECT_EQ(tree(pluginPath), oldBundle);
}

// Whoever planted a leftover may swap a folder in it that nobody may enter for a link to a file
// outside, between the remover's look at the folder and its change of the folder's mode: the
// file outside keeps its mode all the same.
TEST_F(UpdateInstallerTest, RemoverChangesNoModeOutsideTheTree)
{
    const std::string outside = root + "/outside.txt";
    writeFile(outside, "not the remover's");
    ASSERT_EQ(chmod(outside.c_str(), 0644), 0);
    const std::string leftover = pluginsFolder + ".Kestrin.aip.update-race01";
    const std::string planters = root + "/planters";
    ASSERT_EQ(mkdir(leftover.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(planters.c_str(), 0700), 0);
    const int leftoverFd = open(leftover.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int plantersFd = open(planters.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(leftoverFd, 0);
    ASSERT_GE(plantersFd, 0);
    const auto removeEntry = [](int folder, const char* name)
    {
        if (unlinkat(folder, name, 0) != 0 && errno == EISDIR)
            unlinkat(folder, name, AT_REMOVEDIR);
    };
    const auto modeOutside = [&outside]
    {
        struct stat status;
        return stat(outside.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    };
    {
        Swapper swapper(leftoverFd, "locked", plantersFd, "link");
        for (int attempt = 0; attempt < 3000 && modeOutside() == 0644; ++attempt)
        {
            removeEntry(leftoverFd, "locked");
            removeEntry(plantersFd, "link");
            ASSERT_EQ(mkdirat(leftoverFd, "locked", 0), 0);
            ASSERT_EQ(symlinkat(outside.c_str(), plantersFd, "link"), 0);
            swapper.start();
            __FolderRemover::removeContents(leftoverFd);
            swapper.stop();
        }
    }
    close(leftoverFd);
    close(plantersFd);
    EXPECT_EQ(modeOutside(), 0644u);
}

// A child process runs the real installer and is killed at one of its steps, as a host that
// crashes or is forced to quit; the next start's sweep then leaves a whole plug-in, the old one
// or the new one, and nothing else.
TEST_F(UpdateInstallerTest, KilledAtAnyStepOfTheSwapLeavesAWholePluginAfterTheSweep)
{
    const std::string archive = makeZip(bundleEntries(bundle, "new build"));
    using Step = __UpdateInstaller::Step;
    const struct
    {
        bool exchange;
        Step step;
        // The plug-in is missing until the sweep puts the old one back.
        bool missing;
        const std::map<std::string, std::string>& after;
    } cases[] = {
        {true, __UpdateInstaller::StepFolderMade, false, oldBundle},
        {true, __UpdateInstaller::StepUnpacked, false, oldBundle},
        {true, __UpdateInstaller::StepSwapped, false, newBundle},
        {true, __UpdateInstaller::StepOldTrashed, false, newBundle},
        {false, __UpdateInstaller::StepFolderMade, false, oldBundle},
        {false, __UpdateInstaller::StepUnpacked, false, oldBundle},
        {false, __UpdateInstaller::StepOldMovedAside, true, oldBundle},
        {false, __UpdateInstaller::StepSwapped, false, newBundle},
        {false, __UpdateInstaller::StepOldTrashed, false, newBundle},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.exchange ? "with" : "without") + " the exchange, step " +
                     std::to_string(c.step));
        reinstallOld();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            __UpdateInstaller::__setExchangeUnsupported(!c.exchange);
            const Step killAt = c.step;
            __UpdateInstaller::__setObserver(
                [killAt](Step step, const std::string&)
                {
                    if (step == killAt)
                        raise(SIGKILL);
                });
            __UpdateInstaller::install(archive, pluginPath);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the step never came";
        EXPECT_EQ(fs::exists(pluginPath), !c.missing);
        EXPECT_EQ(pluginsFolderNames().size(), c.missing ? 1u : 2u) << "the private folder";

        __UpdateInstaller::sweep(pluginPath);
        EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{bundle});
        EXPECT_EQ(tree(pluginPath), c.after);
    }
}

// The old bundle set aside is the only copy while no whole plug-in stands in its place: the
// sweep keeps it then, and puts it back once the place is free.
TEST_F(UpdateInstallerTest, SweepNeverRemovesTheOnlyCopy)
{
    const std::string aside = pluginsFolder + ".Kestrin.aip.update-kept01/previous/Kestrin.aip";
    fs::create_directories(fs::path(aside).parent_path());
    fs::rename(pluginPath, aside);
    writeFile(pluginPath, "something else took its place");

    __UpdateInstaller::sweep(pluginPath);
    EXPECT_EQ(tree(aside), oldBundle);
    EXPECT_EQ(readFile(pluginPath), "something else took its place");

    fs::remove(pluginPath);
    __UpdateInstaller::sweep(pluginPath);
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{bundle});
    EXPECT_EQ(tree(pluginPath), oldBundle);
}

} // namespace
} // namespace common
} // namespace orv
