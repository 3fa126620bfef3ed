// Downloading and installing an accepted update through the real client against the loopback
// updates server: the new bundle takes the old one's place in one step, with the installer's
// own modes, and the old one goes to the Trash only after; the install runs off the main
// thread but for its swap, and a quit cancels it at once; every hostile archive and every
// download that goes wrong is refused with its own reason, leaves the installed plug-in and
// everything around it as it was, and tells the person; every failure of the swap itself
// gets its own true message; what an earlier run left behind is swept at the next start.
#include "common/net/UpdateInstaller.h"

#include "common/net/UpdateInstallJob.h"
#include "common/net/UpdatesTestSupport.h"
#include "support/PeakMemory.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orv
{
namespace common
{
namespace
{

using namespace test;
using namespace orvtest;
namespace fs = std::filesystem;

const std::string downloadPath = "/files/Kestrin-2.0.0.zip";
const char* const restoreFailedStart =
    "The Orvane Kestrin update could not be installed, and the installed plug-in could not be "
    "put back in its place. It is kept in ";
const char* const oldNotTrashedMessage =
    "The Orvane Kestrin update has been downloaded successfully. Please re-launch Illustrator to "
    "automatically install it. The previous version could not be moved to the Trash; it will be "
    "deleted the next time Illustrator starts.";

std::string offerOf(const std::string& path)
{
    return "{\"update\":{\"major\":2,\"minor\":0,\"rev\":0,\"path\":\"" + path + "\"}}";
}

std::string modeText(const fs::path& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return "missing";
    std::ostringstream text;
    text << std::oct << status.st_mode;
    return text.str();
}

class UpdateInstallTest : public UpdatesTestBase
{
protected:
    void SetUp() override
    {
        UpdatesTestBase::SetUp();
        core::Plugin::instance()->setLoggingStream("UpdateLog", &log);
    }

    void TearDown() override
    {
        __UpdateInstaller::__setObserver(nullptr);
        __UpdateInstaller::__setExchangeUnsupported(false);
        UpdatesTestBase::TearDown();
    }

    // Every item below the folder (links not followed) with its mode, and a file's bytes.
    static std::map<std::string, std::string> tree(const std::string& folder)
    {
        std::map<std::string, std::string> items;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
        {
            std::string description = modeText(it->path());
            if (it->is_regular_file() && !it->is_symlink())
                description += " " + readFile(it->path().string());
            items[fs::relative(it->path(), folder).string()] = description;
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

    std::string trashed(const std::string& name) const
    {
        return root + "/home/.local/share/Trash/files/" + name;
    }

    // The offer accepted; what was shown, up to the end of the download.
    std::vector<Shown> accept(const std::string& path = downloadPath)
    {
        return check(offerOf(path), false, {1});
    }

    // The lines logged since the last call.
    std::string takeLog()
    {
        const std::string text = log.str();
        log.str("");
        return text;
    }

    // Puts the old build back in place, as the fixture made it.
    void reinstallOld()
    {
        std::error_code ignored;
        fs::remove_all(pluginPath, ignored);
        fs::remove_all(root + "/home/.local/share/Trash", ignored);
        writeFile(programPath(), "old build");
    }

    std::ostringstream log;
};

// The modes the installer gives: folders 0755, files 0644, the program 0755.
const std::map<std::string, std::string> installedModes = {
    {"Contents", "40755"},
    {"Contents/MacOS", "40755"},
    {"Contents/MacOS/Kestrin", "100755 new build"},
    {"Contents/Resources", "40755"},
    {"Contents/Resources/notes.txt", "100644 resources of new build"},
};

TEST_F(UpdateInstallTest, AcceptedUpdateTakesTheInstalledPluginsPlaceInOneStep)
{
    servers.setDownload(downloadPath, makeZip(bundleEntries("Kestrin.aip", "new build")));
    const std::map<std::string, std::string> old = tree(pluginPath);
    // At every step a whole plug-in is in place, and the old one reaches the Trash last. Only
    // the swap runs on the main thread: the host goes on answering the person meanwhile.
    std::vector<std::pair<__UpdateInstaller::Step, bool>> steps;
    __UpdateInstaller::__setObserver(
        [&](__UpdateInstaller::Step step, const std::string& privateFolder)
        {
            steps.emplace_back(step, cocoa::RunLoop::isMainThread());
            EXPECT_EQ(fs::exists(trashed("Kestrin.aip")),
                      step == __UpdateInstaller::StepOldTrashed);
            if (step < __UpdateInstaller::StepSwapped)
            {
                EXPECT_EQ(tree(pluginPath), old);
                EXPECT_EQ(modeText(privateFolder), "40700");
            }
            else
            {
                EXPECT_EQ(tree(pluginPath), installedModes);
            }
        });
    // Someone looking at the plug-in all along never misses it.
    std::atomic<bool> installing{true};
    std::atomic<int> missed{0};
    std::thread watcher(
        [&]
        {
            while (installing)
            {
                struct stat status;
                if (stat(programPath().c_str(), &status) != 0)
                    ++missed;
            }
        });
    const std::vector<Shown> shown = accept();
    installing = false;
    watcher.join();

    EXPECT_EQ(shown, std::vector<Shown>({updateOffer("2.0.0"), message(successMessage)}));
    EXPECT_EQ(steps, (std::vector<std::pair<__UpdateInstaller::Step, bool>>{
                         {__UpdateInstaller::StepFolderMade, false},
                         {__UpdateInstaller::StepUnpacked, false},
                         {__UpdateInstaller::StepSwapped, true},
                         {__UpdateInstaller::StepOldTrashed, false}}));
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(modeText(pluginPath), "40755");
    EXPECT_EQ(tree(pluginPath), installedModes);
    EXPECT_EQ(tree(trashed("Kestrin.aip")), old);
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
    EXPECT_EQ(takeLog(), "");
    const auto downloads = servers.exchanges(Endpoint::Download);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].host, "updates.orvane.example");
    EXPECT_EQ(downloads[0].target, downloadPath);
}

// A person who quits while an update installs is not held up by it: wherever the install is,
// unpacking or waiting for the swap, it stops at once, the installed plug-in stays as it was,
// nobody is told anything, and the next start sweeps what the install wrote.
TEST_F(UpdateInstallTest, QuitDuringTheInstallCancelsItAtOnce)
{
    std::vector<ZipEntry> entries = bundleEntries("Kestrin.aip", "new build");
    const std::size_t resources = 500;
    for (std::size_t i = 1; i < resources; ++i)
        entries.push_back(zipFile("Kestrin.aip/Contents/Resources/r" + std::to_string(i), "r"));
    servers.setDownload(downloadPath, makeZip(entries));
    const std::map<std::string, std::string> old = tree(pluginPath);
    for (const __UpdateInstaller::Step step :
         {__UpdateInstaller::StepFolderMade, __UpdateInstaller::StepUnpacked})
    {
        SCOPED_TRACE(step);
        // The install is held at the step until the person quits.
        std::mutex mutex;
        std::condition_variable changed;
        bool reached = false;
        bool quitting = false;
        std::string privateFolder;
        const auto quit = [&]
        {
            std::lock_guard<std::mutex> lock(mutex);
            quitting = true;
            changed.notify_all();
        };
        // Let go only once the install is cancelled, so that it writes nothing more; and
        // whatever ends the case, never left waiting.
        __UpdateInstallJob::__setCancelObserver(quit);
        struct Release
        {
            std::function<void()> quit;
            ~Release()
            {
                __UpdateInstallJob::__setCancelObserver(nullptr);
                __UpdateInstaller::__setObserver(nullptr);
                quit();
            }
        } release{quit};
        __UpdateInstaller::__setObserver(
            [&](__UpdateInstaller::Step at, const std::string& folder)
            {
                if (at != step)
                    return;
                std::unique_lock<std::mutex> lock(mutex);
                reached = true;
                privateFolder = folder;
                changed.notify_all();
                changed.wait_for(lock, std::chrono::seconds(30), [&] { return quitting; });
            });
        EXPECT_EQ(check(offerOf(downloadPath), false, {1}, false),
                  std::vector<Shown>{updateOffer("2.0.0")});
        ASSERT_TRUE(pump(
            [&]
            {
                std::lock_guard<std::mutex> lock(mutex);
                return reached;
            }));
        const auto start = std::chrono::steady_clock::now();
        Updates::destroy();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_TRUE(quitting);

        EXPECT_LT(seconds, 1.0);
        EXPECT_EQ(screen->shown, std::vector<Shown>{updateOffer("2.0.0")});
        EXPECT_EQ(tree(pluginPath), old);
        EXPECT_EQ(takeLog(), "");
        // Left to the sweep: the whole new bundle once unpacked, nothing of it before.
        std::size_t written = 0;
        std::error_code error;
        for (fs::directory_iterator
                 it(privateFolder + "/unpacked/Kestrin.aip/Contents/Resources", error),
             end;
             !error && it != end; it.increment(error))
            ++written;
        EXPECT_EQ(written, step == __UpdateInstaller::StepUnpacked ? resources : 0u);
        EXPECT_EQ(pluginsFolderNames().size(), 2u);

        // The next start.
        freshRecord();
        updates = updatesClient();
        EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
        EXPECT_EQ(tree(pluginPath), old);
        updates->getPublicKey();
        ASSERT_TRUE(keyFetched());
    }
}

// The archives an attacker who controls the server or the network would send. The installed
// plug-in stays byte for byte, nothing is written anywhere, nothing is left behind, and the
// log says what was refused; archives whose only harm is in their modes install with the
// installer's own.
TEST_F(UpdateInstallTest, HostileArchivesWinNothing)
{
    const std::string bundle = "Kestrin.aip";
    const auto with = [&](std::vector<ZipEntry> extra)
    {
        std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
        entries.insert(entries.end(), extra.begin(), extra.end());
        return entries;
    };
    std::vector<ZipEntry> wrapped = with({});
    while (wrapped.size() < 65539)
        wrapped.push_back(
            zipFile("Kestrin.aip/Contents/Resources/f" + std::to_string(wrapped.size()), ""));
    wrapped.push_back(zipLink("Kestrin.aip/Contents/Up", "../../../.."));
    ZipEntry renamed = zipFile("Kestrin.aip/Contents/Resources/a.txt", "escaped");
    renamed.extra = unicodePathField(renamed.name, "../../../evil");
    std::vector<ZipEntry> evil = with({zipFile("../../../evil", "escaped")});
    const std::string evilArchive = makeZip(evil);
    const std::string evilBody = evilArchive.substr(0, evilArchive.size() - 22);
    const std::string hidden =
        evilBody + makeZip(with({}), evilArchive.substr(evilArchive.size() - 22),
                           static_cast<uint32_t>(evilBody.size()));
    std::vector<ZipEntry> open = bundleEntries(bundle, "new build");
    for (ZipEntry& entry : open)
        entry.mode = entry.name.back() == '/' ? 040777 : 0100777;
    std::vector<ZipEntry> locked = bundleEntries(bundle, "new build");
    for (ZipEntry& entry : locked)
        entry.mode = entry.name.back() == '/' ? 040555 : 0100444;
    const std::string good = makeZip(with({}));
    std::map<std::string, std::string> openInstalled = installedModes;
    openInstalled["Contents/Resources/notes.txt"] = "100755 resources of new build";

    const struct
    {
        const char* what;
        std::string archive;
        // What the log says was refused; empty for an archive that installs, as given.
        std::string refused;
        std::map<std::string, std::string> installed = {};
    } cases[] = {
        {"a central directory past its 16-bit count", makeZip(wrapped),
         "holds more entries than its count says"},
        {"a second name in a Unicode-path field", makeZip(with({renamed})),
         "carries a second name (Unicode path)"},
        {"a second end record hidden in the comment", hidden, "more than one end record"},
        {"a bomb of 1.3 GB whose sizes say 100 bytes",
         makeZip(with({zipBomb("Kestrin.aip/Contents/Resources/big", 1300ull << 20, 100)})),
         "unpacks to more than the 100 bytes it declares"},
        {"a link", makeZip(with({zipLink("Kestrin.aip/Contents/Up", root)})),
         "is a link or a special file"},
        {"a parent folder", makeZip(evil), "could lead outside its folder"},
        {"an absolute name", makeZip(with({zipFile(root + "/evil", "escaped")})),
         "could lead outside its folder"},
        {"a second top-level folder",
         makeZip(with({zipFile("Other.aip/Contents/MacOS/Other", "other", 0100755)})),
         "lies outside Kestrin.aip/"},
        {"an empty archive", makeZip({}), "no program Kestrin.aip/Contents/MacOS/Kestrin"},
        {"a truncated archive", good.substr(0, good.size() - 30), "no end record"},
        // Executable bits kept, writable ones never: every file of the archive is a program.
        {"folders and files for anyone to change (0777)", makeZip(open), "", openInstalled},
        {"folders nobody may change (0555)", makeZip(locked), "", installedModes},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        reinstallOld();
        servers.setDownload(downloadPath, c.archive);
        const std::map<std::string, std::string> before = tree(root);
        ASSERT_TRUE(PeakMemory::reset());
        const long resident = PeakMemory::residentKiB();
        const auto start = std::chrono::steady_clock::now();
        const std::vector<Shown> shown = accept();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The download is held in memory a few times over (the server's copies, the reply,
        // the callback's); beyond that, a few buffers. The check waits a second for the host's
        // clock; the rest takes a moment.
        const long grown = PeakMemory::peakKiB() - resident;
        EXPECT_LT(grown, PeakMemory::allowanceKiB(
                             32 * 1024 + 8 * static_cast<long>(c.archive.size() / 1024)))
            << grown;
        EXPECT_LT(seconds, 6.0);
        const std::string logged = takeLog();
        if (c.refused.empty())
        {
            EXPECT_EQ(shown, std::vector<Shown>({updateOffer("2.0.0"), message(successMessage)}));
            EXPECT_EQ(tree(pluginPath), c.installed);
            EXPECT_EQ(modeText(pluginPath), "40755");
            EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
            EXPECT_EQ(logged, "");
            continue;
        }
        EXPECT_EQ(shown, std::vector<Shown>({updateOffer("2.0.0"), message(installFailedMessage)}));
        EXPECT_NE(logged.find("Update not installed: "), std::string::npos) << logged;
        EXPECT_NE(logged.find(c.refused), std::string::npos) << logged;
        EXPECT_EQ(tree(root), before);
    }
}

TEST_F(UpdateInstallTest, DownloadThatGoesWrongLeavesTheInstalledPluginWhole)
{
    orv::plat::__setInternetRequestTimeout(1.0);
    const std::string good = makeZip(bundleEntries("Kestrin.aip", "new build"));
    const struct
    {
        const char* what;
        std::function<void()> serve;
        std::string path = downloadPath;
    } cases[] = {
        {"no such file (404)", [&] { servers.setDownload("/elsewhere.zip", good); },
         "/missing.zip"},
        {"a server error with a good archive (500)",
         [&]
         {
             servers.setDownload(downloadPath, good);
             servers.setFault(Endpoint::Download, Fault::Status500);
         }},
        {"a stalled reply",
         [&]
         {
             servers.setDownload(downloadPath, good);
             servers.setFault(Endpoint::Download, Fault::Stall);
         }},
        {"an empty reply", [&] { servers.setDownload(downloadPath, ""); }},
        {"an error page", [&] { servers.setDownload(downloadPath, "<html>Bad Gateway</html>"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        servers.setFault(Endpoint::Download, Fault::None);
        servers.setDownload(downloadPath, "");
        c.serve();
        const std::map<std::string, std::string> before = tree(root);
        const size_t downloads = servers.count(Endpoint::Download);
        EXPECT_EQ(accept(c.path),
                  std::vector<Shown>({updateOffer("2.0.0"), message(installFailedMessage)}));
        EXPECT_EQ(servers.count(Endpoint::Download), downloads + 1);
        EXPECT_EQ(tree(root), before);
    }
}

TEST_F(UpdateInstallTest, EachAcceptedOfferDownloadsItsOwnPath)
{
    servers.setDownload("/files/first.zip", makeZip(bundleEntries("Kestrin.aip", "first build")));
    servers.setDownload("/files/second.zip", makeZip(bundleEntries("Kestrin.aip", "second build")));
    EXPECT_EQ(accept("/files/first.zip").back(), message(successMessage));
    EXPECT_EQ(readFile(programPath()), "first build");
    EXPECT_EQ(accept("/files/second.zip").back(), message(successMessage));
    EXPECT_EQ(readFile(programPath()), "second build");
    const auto downloads = servers.exchanges(Endpoint::Download);
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[0].target, "/files/first.zip");
    EXPECT_EQ(downloads[1].target, "/files/second.zip");
}

// Each way the swap itself can fail, provoked between the installer's steps as another
// program or a full disk would, ends with a message that says what truly happened.
TEST_F(UpdateInstallTest, EveryFailureOfTheSwapIsToldAsItIs)
{
    servers.setDownload(downloadPath, makeZip(bundleEntries("Kestrin.aip", "new build")));
    const std::map<std::string, std::string> old = tree(pluginPath);
    const auto removeNew = [](const std::string& privateFolder)
    { fs::remove_all(privateFolder + "/unpacked/Kestrin.aip"); };

    // The new bundle vanishes before the exchange: nothing changed.
    __UpdateInstaller::__setObserver(
        [&](__UpdateInstaller::Step step, const std::string& folder)
        {
            if (step == __UpdateInstaller::StepUnpacked)
                removeNew(folder);
        });
    EXPECT_EQ(accept().back(), message(installFailedMessage));
    EXPECT_EQ(tree(pluginPath), old);
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
    EXPECT_NE(takeLog().find("cannot change places"), std::string::npos);

    // A disk that cannot exchange: the two moves, the old one put back when the second fails.
    __UpdateInstaller::__setExchangeUnsupported(true);
    EXPECT_EQ(accept().back(), message(installFailedMessage));
    EXPECT_EQ(tree(pluginPath), old);
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
    EXPECT_NE(takeLog().find("the new plug-in cannot go into place"), std::string::npos);

    // ... and when even that fails, the person learns where the old one is.
    std::string keptAt;
    __UpdateInstaller::__setObserver(
        [&](__UpdateInstaller::Step step, const std::string& folder)
        {
            if (step != __UpdateInstaller::StepOldMovedAside)
                return;
            removeNew(folder);
            writeFile(pluginPath, "something else took its place");
            keptAt = folder + "/previous/Kestrin.aip";
        });
    const std::vector<Shown> shown = accept();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, restoreFailedStart + keptAt +
                                 ". Please move it back into the Illustrator Plug-ins folder "
                                 "before you re-launch Illustrator.");
    EXPECT_EQ(tree(keptAt), old);
    fs::remove(pluginPath);
    fs::rename(keptAt, pluginPath);
    fs::remove_all(fs::path(keptAt).parent_path().parent_path());
    takeLog();

    // Without the exchange all goes well otherwise.
    __UpdateInstaller::__setObserver(nullptr);
    EXPECT_EQ(accept().back(), message(successMessage));
    EXPECT_EQ(tree(pluginPath), installedModes);
    EXPECT_EQ(tree(trashed("Kestrin.aip")), old);
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
}

TEST_F(UpdateInstallTest, OldPluginThatCannotGoToTheTrashIsSweptAtTheNextStart)
{
    servers.setDownload(downloadPath, makeZip(bundleEntries("Kestrin.aip", "new build")));
    // The Trash cannot be made where a file stands.
    writeFile(root + "/data", "not a folder");
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    EXPECT_EQ(accept().back(), message(oldNotTrashedMessage));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(tree(pluginPath), installedModes);
    EXPECT_EQ(pluginsFolderNames().size(), 2u);
    EXPECT_NE(takeLog().find("cannot go to the Trash"), std::string::npos);

    // The next start.
    Updates::destroy();
    freshRecord();
    updates = updatesClient();
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
    EXPECT_EQ(tree(pluginPath), installedModes);
}

TEST_F(UpdateInstallTest, StartSweepsOnlyWhatEarlierInstallsLeftAndNobodyHolds)
{
    const std::string prefix = pluginsFolder + ".Kestrin.aip.update-";
    // Left by a host that quit mid-install, with a folder nobody may change.
    writeFile(prefix + "crash01/unpacked/Kestrin.aip/Contents/MacOS/Kestrin", "half");
    chmod((prefix + "crash01/unpacked/Kestrin.aip/Contents").c_str(), 0555);
    // Held by an install that runs in another process.
    writeFile(prefix + "busy01/unpacked/x", "in use");
    const int held = open((prefix + "busy01").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // A link named like a private folder, to something that must stay.
    writeFile(root + "/precious/file", "kept");
    fs::create_directory_symlink(root + "/precious", prefix + "link01");
    writeFile(pluginsFolder + ".Other.aip.update-abc/file", "another plug-in's");

    Updates::destroy();
    freshRecord();
    updates = updatesClient();
    close(held);
    EXPECT_EQ(pluginsFolderNames(),
              (std::set<std::string>{"Kestrin.aip", ".Kestrin.aip.update-busy01",
                                     ".Kestrin.aip.update-link01", ".Other.aip.update-abc"}));
    EXPECT_EQ(readFile(root + "/precious/file"), "kept");
    EXPECT_EQ(readFile(prefix + "busy01/unpacked/x"), "in use");
}

} // namespace
} // namespace common
} // namespace orv
