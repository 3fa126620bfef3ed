// The check of a downloaded update archive: only a whole zip archive holding the one expected
// bundle, with nothing that could unpack outside its folder, passes.
#include "common/net/UpdateArchive.h"

#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv
{
namespace common
{
namespace
{

using namespace orvtest;

const std::string bundle = "Kestrin.aip";

std::vector<ZipEntry> withBundle(std::vector<ZipEntry> extra)
{
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

ZipEntry flagged(ZipEntry entry, uint16_t flags)
{
    entry.flags = flags;
    return entry;
}

ZipEntry localNamed(ZipEntry entry, const std::string& localName)
{
    entry.localName = localName;
    return entry;
}

ZipEntry claiming(ZipEntry entry, int64_t size)
{
    entry.claimedSize = size;
    return entry;
}

TEST(UpdateArchive, PassesOnlyTheOneExpectedBundleWithNothingThatCouldEscape)
{
    const std::string good = makeZip(bundleEntries(bundle, "new build"));
    const struct
    {
        const char* what;
        std::string archive;
        __UpdateArchive::Verdict verdict;
    } cases[] = {
        {"the bundle", good, __UpdateArchive::Valid},
        {"with an archive comment", makeZip(bundleEntries(bundle, "x"), "made by the maker"),
         __UpdateArchive::Valid},
        {"the program alone, folders implied",
         makeZip({zipFile("Kestrin.aip/Contents/MacOS/Kestrin", "x", 0100755)}),
         __UpdateArchive::Valid},
        {"with the __MACOSX folder of a Mac archiver",
         makeZip(withBundle({zipFolder("__MACOSX/"), zipFile("__MACOSX/Kestrin.aip/._x", "r")})),
         __UpdateArchive::Valid},
        {"entries of an MS-DOS archiver",
         makeZip(
             []
             {
                 std::vector<ZipEntry> entries = bundleEntries(bundle, "x");
                 for (ZipEntry& e : entries)
                 {
                     e.madeBy = 0;
                     e.mode = 0;
                 }
                 return entries;
             }()),
         __UpdateArchive::Valid},

        {"an error page", "<html><body>502 Bad Gateway</body></html>",
         __UpdateArchive::NotAnArchive},
        {"nothing", "", __UpdateArchive::NotAnArchive},
        {"cut short", good.substr(0, good.size() / 2), __UpdateArchive::NotAnArchive},
        {"its end record only", good.substr(good.size() - 22), __UpdateArchive::NotAnArchive},
        {"a local name that differs from the central one",
         makeZip(withBundle({localNamed(zipFile("Kestrin.aip/a", "x"), "../a")})),
         __UpdateArchive::NotAnArchive},

        {"an encrypted entry", makeZip(withBundle({flagged(zipFile("Kestrin.aip/a", "x"), 1)})),
         __UpdateArchive::Unsupported},
        {"a ZIP64 size", makeZip(withBundle({claiming(zipFile("Kestrin.aip/a", "x"), 0xffffffff)})),
         __UpdateArchive::Unsupported},

        {"a parent folder", makeZip(withBundle({zipFile("../evil", "x")})),
         __UpdateArchive::UnsafeName},
        {"a parent folder inside the bundle",
         makeZip(withBundle({zipFile("Kestrin.aip/../../evil", "x")})),
         __UpdateArchive::UnsafeName},
        {"an absolute name", makeZip(withBundle({zipFile("/tmp/evil", "x")})),
         __UpdateArchive::UnsafeName},
        {"a current-folder component", makeZip(withBundle({zipFile("Kestrin.aip/./a", "x")})),
         __UpdateArchive::UnsafeName},
        {"an empty component", makeZip(withBundle({zipFile("Kestrin.aip//a", "x")})),
         __UpdateArchive::UnsafeName},
        {"a backslash", makeZip(withBundle({zipFile("Kestrin.aip\\..\\..\\evil", "x")})),
         __UpdateArchive::UnsafeName},
        {"a drive letter", makeZip(withBundle({zipFile("C:/evil", "x")})),
         __UpdateArchive::UnsafeName},
        {"a control character", makeZip(withBundle({zipFile("Kestrin.aip/a\nb", "x")})),
         __UpdateArchive::UnsafeName},

        {"a link inside the bundle",
         makeZip(withBundle({zipLink("Kestrin.aip/Contents/Frameworks", "/etc")})),
         __UpdateArchive::Link},
        {"a link made on macOS",
         makeZip(withBundle({[]
                             {
                                 ZipEntry link = zipLink("Kestrin.aip/l", "../../..");
                                 link.madeBy = 19;
                                 return link;
                             }()})),
         __UpdateArchive::Link},
        {"a named pipe", makeZip(withBundle({zipFile("Kestrin.aip/fifo", "", 010644)})),
         __UpdateArchive::Link},

        {"a second bundle",
         makeZip(withBundle({zipFile("Other.aip/Contents/MacOS/Other", "x", 0100755)})),
         __UpdateArchive::OutsideBundle},
        {"a file beside the bundle", makeZip(withBundle({zipFile("README", "x")})),
         __UpdateArchive::OutsideBundle},
        {"a file named like the bundle", makeZip({zipFile("Kestrin.aip", "x")}),
         __UpdateArchive::OutsideBundle},
        {"a bundle whose name only begins like it",
         makeZip(withBundle({zipFile("Kestrin.aipx/a", "x")})), __UpdateArchive::OutsideBundle},

        {"another bundle only", makeZip(bundleEntries("Other.aip", "x")),
         __UpdateArchive::OutsideBundle},
        {"the bundle without its program",
         makeZip({zipFolder("Kestrin.aip/"), zipFile("Kestrin.aip/Contents/Info.plist", "x")}),
         __UpdateArchive::NoBundle},
        {"the program as a folder", makeZip({zipFolder("Kestrin.aip/Contents/MacOS/Kestrin/")}),
         __UpdateArchive::NoBundle},
        {"no entries", makeZip({}), __UpdateArchive::NoBundle},

        {"an entry twice",
         makeZip(withBundle({zipFile("Kestrin.aip/Contents/MacOS/Kestrin", "y")})),
         __UpdateArchive::Duplicate},
        {"a folder and a file of one name",
         makeZip(withBundle({zipFolder("Kestrin.aip/a/"), zipFile("Kestrin.aip/a", "y")})),
         __UpdateArchive::Duplicate},
        {"more than a GiB unpacked",
         makeZip(withBundle({claiming(zipFile("Kestrin.aip/a", "x"), 0x30000000),
                             claiming(zipFile("Kestrin.aip/b", "x"), 0x30000000)})),
         __UpdateArchive::TooLarge},
    };
    for (const auto& c : cases)
        EXPECT_EQ(__UpdateArchive::check(c.archive, bundle), c.verdict) << c.what;
}

TEST(UpdateArchive, ProgramIsNamedAfterTheBundleWithoutItsExtension)
{
    EXPECT_EQ(__UpdateArchive::programPath("Kestrin.aip"), "Contents/MacOS/Kestrin");
    EXPECT_EQ(__UpdateArchive::programPath("Two Words.v2.aip"), "Contents/MacOS/Two Words.v2");
    EXPECT_EQ(__UpdateArchive::programPath("Plain"), "Contents/MacOS/Plain");
    EXPECT_EQ(__UpdateArchive::check(makeZip(bundleEntries("Plain.aip", "x")), "Other.aip"),
              __UpdateArchive::OutsideBundle);
}

} // namespace
} // namespace common
} // namespace orv
