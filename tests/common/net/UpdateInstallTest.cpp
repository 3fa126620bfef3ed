// Downloading and installing an accepted update: the new bundle takes the old one's place and
// the old one goes to the Trash; every way the download or the archive can go wrong leaves the
// installed plug-in whole, leaves nothing behind, and tells the person.
#include "common/net/UpdateInstaller.h"

#include "common/net/UpdatesTestSupport.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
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

std::string offerOf(const std::string& path)
{
    return "{\"update\":{\"major\":2,\"minor\":0,\"rev\":0,\"path\":\"" + path + "\"}}";
}

class UpdateInstallTest : public UpdatesTestBase
{
protected:
    // The names in the plug-ins folder.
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
};

TEST_F(UpdateInstallTest, AcceptedUpdateTakesTheInstalledPluginsPlace)
{
    servers.setDownload(downloadPath, makeZip(bundleEntries("Kestrin.aip", "new build")));
    EXPECT_EQ(accept(), std::vector<Shown>({updateOffer("2.0.0"), message(successMessage)}));

    const auto downloads = servers.exchanges(Endpoint::Download);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].host, "updates.orvane.example");
    EXPECT_EQ(downloads[0].target, downloadPath);
    EXPECT_EQ(readFile(programPath()), "new build");
    EXPECT_EQ(readFile(pluginPath + "/Contents/Resources/notes.txt"), "resources of new build");
    struct stat status;
    ASSERT_EQ(stat(programPath().c_str(), &status), 0);
    EXPECT_NE(status.st_mode & 0100, 0u);
    // The old plug-in is in the Trash, and nothing else is left in the plug-ins folder.
    EXPECT_EQ(readFile(trashed("Kestrin.aip/Contents/MacOS/Kestrin")), "old build");
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
}

TEST_F(UpdateInstallTest, DownloadOrArchiveThatGoesWrongLeavesTheInstalledPluginWhole)
{
    orv::plat::__setInternetRequestTimeout(1.0);
    const std::string outside = root + "/evil";
    std::vector<ZipEntry> escaping = bundleEntries("Kestrin.aip", "new build");
    escaping.push_back(zipFile("../../../evil", "escaped"));
    std::vector<ZipEntry> absolute = bundleEntries("Kestrin.aip", "new build");
    absolute.push_back(zipFile(outside, "escaped"));
    std::vector<ZipEntry> linked = bundleEntries("Kestrin.aip", "new build");
    linked.push_back(zipLink("Kestrin.aip/Contents/Up", root));
    std::vector<ZipEntry> twoBundles = bundleEntries("Kestrin.aip", "new build");
    const std::vector<ZipEntry> other = bundleEntries("Other.aip", "other build");
    twoBundles.insert(twoBundles.end(), other.begin(), other.end());
    std::vector<ZipEntry> damaged = bundleEntries("Kestrin.aip", "new build");
    damaged[3].wrongChecksum = true;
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
        {"a cut archive",
         [&] { servers.setDownload(downloadPath, good.substr(0, good.size() - 30)); }},
        {"an entry escaping the folder",
         [&] { servers.setDownload(downloadPath, makeZip(escaping)); }},
        {"an absolute entry", [&] { servers.setDownload(downloadPath, makeZip(absolute)); }},
        {"a link", [&] { servers.setDownload(downloadPath, makeZip(linked)); }},
        {"a second bundle", [&] { servers.setDownload(downloadPath, makeZip(twoBundles)); }},
        {"another plug-in only",
         [&] { servers.setDownload(downloadPath, makeZip(bundleEntries("Other.aip", "x"))); }},
        {"damaged data", [&] { servers.setDownload(downloadPath, makeZip(damaged)); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        servers.setFault(Endpoint::Download, Fault::None);
        servers.setDownload(downloadPath, "");
        c.serve();
        const size_t before = servers.count(Endpoint::Download);
        EXPECT_EQ(accept(c.path),
                  std::vector<Shown>({updateOffer("2.0.0"), message(installFailedMessage)}));
        EXPECT_EQ(servers.count(Endpoint::Download), before + 1);
        EXPECT_EQ(readFile(programPath()), "old build");
        EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(trashed("Kestrin.aip")));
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

// The installer on its own, for what the download road cannot reach.
TEST_F(UpdateInstallTest, InstallerNamesTheStepThatFailedAndKeepsThePlugin)
{
    const std::string archive = makeZip(bundleEntries("Kestrin.aip", "new build"));
    EXPECT_EQ(__UpdateInstaller::install(archive, root + "/Missing/Kestrin.aip", "a.zip"),
              __UpdateInstaller::NoPrivateFolder);
    EXPECT_EQ(__UpdateInstaller::install(archive, pluginPath, "a.zip"),
              __UpdateInstaller::Installed);
    EXPECT_EQ(readFile(programPath()), "new build");
    std::vector<ZipEntry> damaged = bundleEntries("Kestrin.aip", "newer build");
    damaged[3].wrongChecksum = true;
    EXPECT_EQ(__UpdateInstaller::install(makeZip(damaged), pluginPath, "a.zip"),
              __UpdateInstaller::UnpackFailed);
    EXPECT_EQ(__UpdateInstaller::install("not a zip", pluginPath, "a.zip"),
              __UpdateInstaller::BadArchive);
    EXPECT_EQ(readFile(programPath()), "new build");
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"Kestrin.aip"});
    // A plug-in that is not there any more is simply put in place.
    fs::remove_all(pluginPath);
    EXPECT_EQ(__UpdateInstaller::install(archive, pluginPath, "a.zip"),
              __UpdateInstaller::Installed);
    EXPECT_EQ(readFile(programPath()), "new build");
}

} // namespace
} // namespace common
} // namespace orv
