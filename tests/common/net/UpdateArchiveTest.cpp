// The check of a downloaded update archive: only a whole zip archive holding the one expected
// bundle, with nothing that could unpack outside its folder, passes.
#include "common/net/UpdateArchive.h"

#include "common/net/InfoZipArchive.h"
#include "common/net/OneNameOnAMac.h"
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
using test::infoZipArchive;
using test::japaneseResource;
using test::kestrinFiles;
using test::ZipOutput;

// The bundle every archive here is checked against; entries must lie under "Kestrin.aip/", and its
// program is at the path programPath gives, "Contents/MacOS/Kestrin", as the last test shows.
const std::string bundle = "Kestrin.aip";
// Shared by the rows for "..", an absolute name, a "." component and an empty component, which
// must all give this one reason, while a backslash, a colon, a control character and a NUL each
// have a reason of their own.
const char* const leadsOutside = "has a name that could lead outside its folder";
// Bit 11 of the general-purpose flags; rows without it must still pass a name whose bytes are
// valid UTF-8 and refuse one whose bytes are not.
constexpr uint16_t utf8Flag = 0x800;

// Takes the extra entries by value and puts them after a whole, valid bundle, so that each row's
// verdict comes from the extra entries alone; rows that test the bundle itself call makeZip
// directly.
std::vector<ZipEntry> withBundle(std::vector<ZipEntry> extra)
{
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// This and the three builders below take the entry by value and return the changed copy, so that a
// row can wrap zipFile(...) in place; each sets one field and leaves the rest as they were.
ZipEntry flagged(ZipEntry entry, uint16_t flags)
{
    entry.flags = flags;
    return entry;
}

// Gives the entry a local name apart from its central name; "../a" against "Kestrin.aip/a" must
// make the check refuse the whole archive as NotAnArchive.
ZipEntry localNamed(ZipEntry entry, const std::string& localName)
{
    entry.localName = localName;
    return entry;
}

// Sets claimedSize, which the rows use in place of the data's own size: 0xffffffff, the ZIP64
// marker, gives Unsupported, and claims of 0x8000000 and 0x8000001 add up to 268435457 bytes, one
// past 256 MiB, which gives TooLarge.
ZipEntry claiming(ZipEntry entry, int64_t size)
{
    entry.claimedSize = size;
    return entry;
}

// Replaces the entry's extra-field bytes whole; pair it with field() for well-formed records, or
// pass raw bytes, as the row whose field is cut short does.
ZipEntry withExtra(ZipEntry entry, const std::string& extra)
{
    entry.extra = extra;
    return entry;
}

// Builds one extra-field record: the kind, then the body's length, each as two bytes, then the
// body. field(0x5455, five bytes) gives "UT\x05\x00" and the five bytes; the length is right only
// for bodies under 65536 bytes.
std::string field(uint16_t kind, const std::string& body)
{
    std::string bytes;
    // Low byte first, as the zip format stores its numbers.
    bytes += static_cast<char>(kind & 0xff);
    bytes += static_cast<char>(kind >> 8);
    bytes += static_cast<char>(body.size() & 0xff);
    bytes += static_cast<char>(body.size() >> 8);
    return bytes + body;
}

// The bundle, and after it more records in the central directory than its 16-bit count can
// say: 65540 records whose count reads 4, the last a link.
std::string countWrapped()
{
    // Starts from the bundle's records; the loop fills up to 65539 and the link makes 65540, which
    // a 16-bit count holds as 65540 - 65536 = 4.
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    // Each filler takes the current size as its name's suffix, so every name differs and no
    // Duplicate refusal can come first; the files are empty.
    while (entries.size() < 65539)
        entries.push_back(
            zipFile("Kestrin.aip/Contents/Resources/f" + std::to_string(entries.size()), ""));
    // The link lies past the first four records, where a reader that trusted the count would never
    // look; the test expects NotAnArchive, so the check must notice that the directory goes on
    // past its count.
    entries.push_back(zipLink("Kestrin.aip/Contents/Up", "../../.."));
    return makeZip(entries);
}

// A good archive whose comment hides the end record of another, which names "../evil".
std::string withHiddenEndRecord()
{
    // The archive to hide: a bundle plus "../evil", which on its own the "a parent folder" row
    // shows refused as UnsafeName.
    std::vector<ZipEntry> evil = bundleEntries(bundle, "new build");
    evil.push_back(zipFile("../evil", "escaped"));
    const std::string other = makeZip(evil);
    // The last 22 bytes, the size of an end record with an empty comment, are its end record; the
    // rest is its entries and central directory.
    const std::string otherEnd = other.substr(other.size() - 22);
    const std::string otherBody = other.substr(0, other.size() - 22);
    // The good archive carries the other's end record as its comment and is given otherBody's
    // length, the number of bytes that will stand before it in the result.
    const std::string good = makeZip(bundleEntries(bundle, "new build"), otherEnd,
                                     static_cast<uint32_t>(otherBody.size()));
    // Read back from the end, the result meets the hidden record first, and its offsets still land
    // in otherBody, which starts the file just as it started the other archive; the expected
    // verdict is NotAnArchive.
    return otherBody + good;
}

// A ZIP64 locator before the end record, which some unpackers follow to another directory.
std::string withZip64Locator()
{
    const std::string good = makeZip(bundleEntries(bundle, "new build"));
    // The ZIP64 end-of-central-directory locator's four-byte signature and 16 zero bytes, 20 bytes
    // in all, the locator's fixed size.
    std::string locator("PK\x06\x07", 4);
    locator += std::string(16, '\0');
    // Spliced in just before the 22-byte end record, where a ZIP64 reader looks for a locator; the
    // expected verdict is Unsupported, not NotAnArchive, for all the 20-byte gap it leaves.
    std::string archive =
        good.substr(0, good.size() - 22) + locator + good.substr(good.size() - 22);
    // The end record's directory now ends 20 bytes before it.
    return archive;
}

// Each row is one archive and the verdict check must give; the rows run from the valid through the
// malformed, the unsupported, unsafe names, links, entries outside the bundle and duplicates, to
// the size limit.
TEST(UpdateArchive, PassesOnlyTheOneExpectedBundleWithNothingThatCouldEscape)
{
    // The plain valid archive, reused by the rows that cut it short or keep only its end record.
    const std::string good = makeZip(bundleEntries(bundle, "new build"));
    const struct
    {
        const char* what;
        std::string archive;
        // Only one verdict per row, so a row whose archive has two problems also fixes which
        // reason wins: the link past a wrapped count gives NotAnArchive, not Link.
        __UpdateArchive::Verdict verdict;
        // What the refusal says, where it matters which of the reasons of its verdict it is.
        const char* says = nullptr;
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
                 // Starts from the whole bundle and strips every entry of its Unix traits.
                 std::vector<ZipEntry> entries = bundleEntries(bundle, "x");
                 for (ZipEntry& e : entries)
                 {
                     // Host 0, which the zip format gives to MS-DOS, and no Unix mode: with no
                     // mode bits to say file or folder, the check must still find the program and
                     // pass the archive.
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
         __UpdateArchive::UnsafeName, leadsOutside},
        {"a parent folder inside the bundle",
         makeZip(withBundle({zipFile("Kestrin.aip/../../evil", "x")})), __UpdateArchive::UnsafeName,
         leadsOutside},
        {"an absolute name", makeZip(withBundle({zipFile("/tmp/evil", "x")})),
         __UpdateArchive::UnsafeName, leadsOutside},
        {"a current-folder component", makeZip(withBundle({zipFile("Kestrin.aip/./a", "x")})),
         __UpdateArchive::UnsafeName, leadsOutside},
        {"an empty component", makeZip(withBundle({zipFile("Kestrin.aip//a", "x")})),
         __UpdateArchive::UnsafeName, leadsOutside},
        {"a backslash", makeZip(withBundle({zipFile("Kestrin.aip\\..\\..\\evil", "x")})),
         __UpdateArchive::UnsafeName, "has a \"\\\" in its name"},
        {"a drive letter", makeZip(withBundle({zipFile("C:/evil", "x")})),
         __UpdateArchive::UnsafeName, "has a \":\" in its name"},
        {"a control character", makeZip(withBundle({zipFile("Kestrin.aip/a\nb", "x")})),
         __UpdateArchive::UnsafeName, "has a control character in its name"},
        {"a NUL", makeZip(withBundle({zipFile(std::string("Kestrin.aip/a\0b", 15), "x")})),
         __UpdateArchive::UnsafeName, "has a NUL in its name"},

        {"a link inside the bundle",
         makeZip(withBundle({zipLink("Kestrin.aip/Contents/Frameworks", "/etc")})),
         __UpdateArchive::Link},
        {"a link made on macOS",
         makeZip(withBundle({[]
                             {
                                 // A link whose made-by host is then set to 19, the zip format's
                                 // code for OS X, so that a link is refused whichever host wrote
                                 // its mode.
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

        {"a central directory that goes on past its count", countWrapped(),
         __UpdateArchive::NotAnArchive},
        {"a second end record hidden in the comment", withHiddenEndRecord(),
         __UpdateArchive::NotAnArchive},
        {"a ZIP64 locator", withZip64Locator(), __UpdateArchive::Unsupported},
        {"a second name in a Unicode-path field",
         makeZip(withBundle({withExtra(zipFile("Kestrin.aip/a", "x"),
                                       unicodePathField("Kestrin.aip/a", "../../evil"))})),
         __UpdateArchive::UnsafeName},
        {"an extra field that could say more (ASi Unix, a link)",
         makeZip(withBundle(
             {withExtra(zipFile("Kestrin.aip/a", "x"), field(0x756e, std::string(14, '\0')))})),
         __UpdateArchive::Unsupported},
        {"an extra field cut short",
         makeZip(withBundle(
             {withExtra(zipFile("Kestrin.aip/a", "x"), std::string("UT\x05\x00\x01", 5))})),
         __UpdateArchive::NotAnArchive},
        {"harmless extra fields (times, owners)",
         makeZip(withBundle(
             {withExtra(zipFile("Kestrin.aip/a", "x"), field(0x5455, std::string(5, '\1')) +
                                                           field(0x7875, std::string(11, '\0')))})),
         __UpdateArchive::Valid},
        {"a name marked UTF-8",
         makeZip(withBundle({flagged(zipFile("Kestrin.aip/caf\xc3\xa9", "x"), 0x800)})),
         __UpdateArchive::Valid},
        {"a name marked UTF-8 that is not",
         makeZip(withBundle({flagged(zipFile("Kestrin.aip/caf\xe9", "x"), 0x800)})),
         __UpdateArchive::UnsafeName, "is not valid UTF-8"},
        // Archivers on Linux and macOS write the bytes of a UTF-8 name without the mark.
        {"an unmarked name beyond ASCII that is UTF-8",
         makeZip(withBundle({zipFile("Kestrin.aip/caf\xc3\xa9", "x")})), __UpdateArchive::Valid},
        {"an unmarked name that is not UTF-8 (Latin-1)",
         makeZip(withBundle({zipFile("Kestrin.aip/caf\xe9", "x")})), __UpdateArchive::UnsafeName,
         "is not valid UTF-8"},
        {"an unmarked overlong slash",
         makeZip(withBundle({zipFile("Kestrin.aip/a\xc0\xaf"
                                     "b",
                                     "x")})),
         __UpdateArchive::UnsafeName, "is not valid UTF-8"},
        {"an unmarked C1 control",
         makeZip(withBundle({zipFile("Kestrin.aip/a\xc2\x85"
                                     "b",
                                     "x")})),
         __UpdateArchive::UnsafeName, "has a control character in its name"},
        {"one name beyond ASCII, marked and unmarked",
         makeZip(withBundle({zipFile("Kestrin.aip/caf\xc3\xa9", "x"),
                             flagged(zipFile("Kestrin.aip/caf\xc3\xa9", "y"), utf8Flag)})),
         __UpdateArchive::Duplicate, "repeats the name of another entry"},
        // Names that a Mac's disk keeps apart.
        {"\"cafe\" beside \"caf\xc3\xa9\"",
         makeZip(withBundle(
             {zipFile("Kestrin.aip/cafe", "x"), zipFile("Kestrin.aip/caf\xc3\xa9", "y")})),
         __UpdateArchive::Valid},
        {"\"cafe\" beside \"caf\xc3\xa9\", marked UTF-8",
         makeZip(withBundle({flagged(zipFile("Kestrin.aip/cafe", "x"), utf8Flag),
                             flagged(zipFile("Kestrin.aip/caf\xc3\xa9", "y"), utf8Flag)})),
         __UpdateArchive::Valid},
        {"a Japanese name marked UTF-8",
         makeZip(withBundle({flagged(zipFile("Kestrin.aip/" + japaneseResource, "x"), utf8Flag)})),
         __UpdateArchive::Valid},
        // A SOFT HYPHEN is one of Unicode's ignorable code points, but not one that HFS+ leaves
        // out.
        {"\"Readme\" beside one with a SOFT HYPHEN",
         makeZip(withBundle(
             {zipFile("Kestrin.aip/Readme", "x"), zipFile("Kestrin.aip/Read\xc2\xadme", "y")})),
         __UpdateArchive::Valid},
        {"made by zip", infoZipArchive(bundle, kestrinFiles(false), ZipOutput::File),
         __UpdateArchive::Valid},
        {"made by zip, with a Japanese name",
         infoZipArchive(bundle, kestrinFiles(true), ZipOutput::File), __UpdateArchive::Valid},
        {"streamed by zip to a pipe (data descriptors)",
         infoZipArchive(bundle, kestrinFiles(false), ZipOutput::Pipe), __UpdateArchive::Valid},
        {"streamed by zip to a pipe, with a Japanese name",
         infoZipArchive(bundle, kestrinFiles(true), ZipOutput::Pipe), __UpdateArchive::Valid},
        {"stored by zip -0", infoZipArchive(bundle, kestrinFiles(false), ZipOutput::File, "-0"),
         __UpdateArchive::Valid},
        {"stored by zip -0, with a Japanese name",
         infoZipArchive(bundle, kestrinFiles(true), ZipOutput::File, "-0"), __UpdateArchive::Valid},
        {"a folder entry that is a file by its mode",
         makeZip(withBundle({zipFile("Kestrin.aip/Contents/Plugins/", "", 0100644)})),
         __UpdateArchive::Link},
        {"a file entry that is a folder by its mode",
         makeZip(withBundle({zipFile("Kestrin.aip/Contents/Plugins", "", 040755)})),
         __UpdateArchive::Link},
        {"an entry twice",
         makeZip(withBundle({zipFile("Kestrin.aip/Contents/MacOS/Kestrin", "y")})),
         __UpdateArchive::Duplicate, "repeats the name of another entry"},
        {"a folder and a file of one name",
         makeZip(withBundle({zipFolder("Kestrin.aip/a/"), zipFile("Kestrin.aip/a", "y")})),
         __UpdateArchive::Duplicate, "repeats the name of another entry"},
        {"names that a case-blind disk takes for one",
         makeZip(withBundle({zipFile("Kestrin.aip/contents/macos/KESTRIN", "y")})),
         __UpdateArchive::Duplicate,
         "is one name with the entry \"Kestrin.aip/Contents/MacOS/Kestrin\" on a Mac's disk"},
        {"a file's name used as a folder",
         makeZip(withBundle({zipFile("Kestrin.aip/a", "y"), zipFile("Kestrin.aip/a/b", "z")})),
         __UpdateArchive::Duplicate,
         "the entry \"Kestrin.aip/a/b\" lies in a folder that is the file \"Kestrin.aip/a\""},
        {"a file's name used as a folder, one on HFS+ alone (a Georgian capital)",
         makeZip(withBundle({zipFile("Kestrin.aip/Contents/Resources/\u10A0", "y"),
                             zipFile("Kestrin.aip/Contents/Resources/\u10D0/notes", "z")})),
         __UpdateArchive::Duplicate,
         "the entry \"Kestrin.aip/Contents/Resources/\u10D0/notes\" lies in a folder that is the "
         "file \"Kestrin.aip/Contents/Resources/\u10A0\" on a Mac's disk"},
        {"a file's name used as a folder, one on HFS+ as Unicode decomposes U+1FF4",
         makeZip(withBundle(
             {zipFile("Kestrin.aip/Contents/Resources/\u1FF4\u10A0", "y"),
              zipFile("Kestrin.aip/Contents/Resources/\u03C9\u0301\u0345\u10D0/notes", "z")})),
         __UpdateArchive::Duplicate,
         "the entry \"Kestrin.aip/Contents/Resources/\u03C9\\u{0301}\\u{0345}\u10D0/notes\" lies "
         "in a "
         "folder that is the file \"Kestrin.aip/Contents/Resources/\u1FF4\u10A0\" on a Mac's disk"},
        // Georgian of today beside the older alphabet's letter, which today's folding gives the
        // capitals, and a dotless "i": HFS+ keeps each apart, and so does APFS.
        // And omicron beside omega, each with the marks of U+1FF4, which a Mac's disk decomposes
        // to one or the other.
        {"names that neither disk takes for one",
         makeZip(withBundle({zipFile("Kestrin.aip/\u10D0", "x"), zipFile("Kestrin.aip/\u2D00", "y"),
                             zipFile("Kestrin.aip/i", "x"), zipFile("Kestrin.aip/\u0131", "y"),
                             zipFile("Kestrin.aip/\u03BF\u0301\u0345", "x"),
                             zipFile("Kestrin.aip/\u03C9\u0301\u0345", "y")})),
         __UpdateArchive::Valid},
        // A name that a Mac's disk takes as empty meets its folder's own record there.
        {"a file named only a ZERO WIDTH NON-JOINER",
         makeZip(withBundle({zipFile("Kestrin.aip/Contents/Resources/\u200C", "x")})),
         __UpdateArchive::UnsafeName,
         "the entry \"Kestrin.aip/Contents/Resources/\\u{200C}\" has a part of its name made only "
         "of invisible formatting characters"},
        {"a folder named a ZERO WIDTH JOINER and a BYTE ORDER MARK",
         makeZip(withBundle({zipFolder("Kestrin.aip/Contents/\u200D\uFEFF/")})),
         __UpdateArchive::UnsafeName, "made only of invisible formatting characters"},
        {"a folder of embeddings, implied by a file in it",
         makeZip(withBundle({zipFile("Kestrin.aip/\u202A\u202E/notes", "x")})),
         __UpdateArchive::UnsafeName, "made only of invisible formatting characters"},
        {"a name that begins with a ZERO WIDTH NON-JOINER",
         makeZip(withBundle({zipFile("Kestrin.aip/Contents/Resources/\u200Cnotes", "x")})),
         __UpdateArchive::Valid},
        {"the Tamil O beside its two vowel signs, each shown by its code points",
         makeZip(withBundle({zipFile("Kestrin.aip/\u0B95\u0BCA", "x"),
                             zipFile("Kestrin.aip/\u0B95\u0BC6\u0BBE", "y")})),
         __UpdateArchive::Duplicate,
         "the entry \"Kestrin.aip/\u0B95\\u{0BC6}\\u{0BBE}\" is one name with the entry "
         "\"Kestrin.aip/\u0B95\\u{0BCA}\" on a Mac's disk"},
        {"\"Readme\" beside one with a ZERO WIDTH NON-JOINER, each shown as it is",
         makeZip(withBundle(
             {zipFile("Kestrin.aip/Readme", "x"), zipFile("Kestrin.aip/Read\u200Cme", "y")})),
         __UpdateArchive::Duplicate,
         "the entry \"Kestrin.aip/Read\\u{200C}me\" is one name with the entry "
         "\"Kestrin.aip/Readme\" on a Mac's disk"},
        {"a file's name used as a folder deeper down, in another case and form",
         makeZip(withBundle(
             {zipFile("Kestrin.aip/Contents/Resources/\xc3\x89t\xc3\xa9", "y"),
              zipFile("Kestrin.aip/contents/resources/e\xcc\x81te\xcc\x81/d/notes", "z")})),
         __UpdateArchive::Duplicate,
         "lies in a folder that is the file "
         "\"Kestrin.aip/Contents/Resources/\xc3\x89t\xc3\xa9\" on a Mac's disk"},
        {"more than 256 MiB unpacked",
         makeZip(withBundle({claiming(zipFile("Kestrin.aip/a", "x"), 0x8000000),
                             claiming(zipFile("Kestrin.aip/b", "x"), 0x8000001)})),
         __UpdateArchive::TooLarge},
    };
    // EXPECT rather than ASSERT, so one run reports every failing row by its what.
    for (const auto& c : cases)
    {
        std::string problem;
        // nullptr asks for no list of entries, which the listing test below asks for instead;
        // problem receives the reason, printed beside the row on failure.
        EXPECT_EQ(__UpdateArchive::check(c.archive, bundle, nullptr, &problem), c.verdict)
            << c.what << ": " << problem;
        // A refusal says what it refused.
        EXPECT_EQ(problem.empty(), c.verdict == __UpdateArchive::Valid) << c.what;
        // Only rows that set says pin the wording; for the others the verdict and the non-empty
        // reason checked above are all.
        if (c.says != nullptr)
        {
            EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
        }
    }
}

// However the archive was made: by zip (the names unmarked, in the order of its walk of the
// folder) or written entry by entry, marked UTF-8 or not.
TEST(UpdateArchive, RefusesTwoNamesThatAreOneOnAMacsDisk)
{
    // Each pair from namesOneOnAMac is packed three ways: written entry by entry with the flag
    // clear, with it set, and by zip from the files oneNameFiles gives.
    for (const test::OneNameOnAMac& pair : test::namesOneOnAMac())
    {
        const struct
        {
            const char* made;
            std::string archive;
        } makings[] = {
            {"unmarked", makeZip(test::oneNameEntries(pair, 0))},
            {"marked UTF-8", makeZip(test::oneNameEntries(pair, utf8Flag))},
            {"by zip", infoZipArchive(bundle, test::oneNameFiles(pair), ZipOutput::File)},
        };
        for (const auto& making : makings)
        {
            // Names the pair and the making in every failure below, since the same lines run for
            // every pair.
            SCOPED_TRACE(std::string(pair.what) + ", " + making.made);
            std::string problem;
            EXPECT_EQ(__UpdateArchive::check(making.archive, bundle, nullptr, &problem),
                      __UpdateArchive::Duplicate)
                << problem;
            // The two halves of the sentence for names that fold to one, checked apart since the
            // names between them vary; a pair of a file and a folder, the rows with "/" at the
            // end, must give this sentence too, not the one about a folder that is a file.
            EXPECT_NE(problem.find("\" is one name with the entry \""), std::string::npos)
                << problem;
            EXPECT_NE(problem.find("\" on a Mac's disk"), std::string::npos) << problem;
            // Every name of the pair must appear quoted, as shown() renders it under
            // "Kestrin.aip/"; in the KELVIN SIGN row only its one name is looked for, not the
            // program it folds with.
            for (const std::string& name : pair.names)
            {
                EXPECT_NE(problem.find("\"" + __UpdateArchive::shown(bundle + "/" + name) + "\""),
                          std::string::npos)
                    << problem;
            }
        }
    }
}

// Every two names of every class that HFS+ takes for one, Georgian capitals and Greek tonos
// among them, and every code point that HFS+ decomposes in full beside its decomposition, in
// either order, marked UTF-8 or not.
TEST(UpdateArchive, RefusesEveryPairOfNamesThatHfsPlusTakesForOne)
{
    // A copy, since the pairs of namesOneOnHfsPlusInFull are added to it as classes of two, each
    // then tried like any class.
    std::vector<std::vector<std::string>> classes = test::namesOneOnHfsPlus();
    const std::vector<std::vector<std::string>>& inFull = test::namesOneOnHfsPlusInFull();
    classes.insert(classes.end(), inFull.begin(), inFull.end());
    for (const std::vector<std::string>& names : classes)
    {
        // Every ordered pair of distinct names, so each pair runs in both orders: a class of four
        // names gives twelve, and with the two flag settings twenty-four archives.
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            for (std::size_t j = 0; j < names.size(); ++j)
            {
                if (i == j)
                    continue;
                // names[i] goes first; what stays empty, since the trace below names the pair.
                const test::OneNameOnAMac pair = {
                    "", {"Contents/Resources/" + names[i], "Contents/Resources/" + names[j]}};
                // The flag clear and set, since the same bytes must fold alike whether marked
                // UTF-8 or not.
                for (const uint16_t flags : {uint16_t(0), utf8Flag})
                {
                    // shown is applied to the names without the bundle's prefix and the message is
                    // matched with "Kestrin.aip/" put before; that holds since ASCII is shown as
                    // it is, as the ASCII row of the next test checks.
                    const std::string first = __UpdateArchive::shown(pair.names[0]);
                    const std::string second = __UpdateArchive::shown(pair.names[1]);
                    SCOPED_TRACE(first + " beside " + second +
                                 (flags != 0 ? ", marked UTF-8" : ""));
                    std::string problem;
                    EXPECT_EQ(__UpdateArchive::check(makeZip(test::oneNameEntries(pair, flags)),
                                                     bundle, nullptr, &problem),
                              __UpdateArchive::Duplicate)
                        << problem;
                    // The later entry is the one reported, against the earlier: names[j] is said
                    // to be one name with names[i].
                    EXPECT_NE(problem.find("the entry \"Kestrin.aip/" + second +
                                           "\" is one name with the entry \"Kestrin.aip/" + first +
                                           "\" on a Mac's disk"),
                              std::string::npos)
                        << problem;
                }
            }
        }
    }
}

// A name in a refusal shows what a log would hide, so that two names that look alike are told
// apart.
TEST(UpdateArchive, RefusalsShowCodePointsThatALogWouldHide)
{
    const struct
    {
        const char* what;
        std::string name;
        std::string shown;
    } cases[] = {
        {"ASCII", "Kestrin.aip/Contents/Read me.txt", "Kestrin.aip/Contents/Read me.txt"},
        {"a ZERO WIDTH NON-JOINER", "Read\u200Cme", "Read\\u{200C}me"},
        {"a combining acute accent (NFD)", "cafe\u0301", "cafe\\u{0301}"},
        {"a composed accent (NFC)", "caf\u00E9", "caf\u00E9"},
        {"Japanese decomposed, as macOS writes it", "\u30AB\u3099", "\u30AB\\u{3099}"},
        {"Japanese composed", "\u30AC", "\u30AC"},
        {"a NO-BREAK SPACE and an IDEOGRAPHIC SPACE", "a\u00A0b\u3000c", "a\\u{00A0}b\\u{3000}c"},
        {"a byte-order mark, a line separator", "\uFEFFa\u2028b", "\\u{FEFF}a\\u{2028}b"},
        {"a Hangul filler, a letter that shows nothing", "a\u3164b", "a\\u{3164}b"},
        {"a variation selector", "\u2764\uFE0F", "\u2764\\u{FE0F}"},
        {"a control", "a\nb", "a\\u{000A}b"},
        {"private and unassigned code points", "\uE000\U000F0000\U0001FFFE",
         "\\u{E000}\\u{F0000}\\u{1FFFE}"},
        {"a Georgian capital and an emoji, which show", "\u10A0\U0001F600", "\u10A0\U0001F600"},
        {"bytes that are not UTF-8", "caf\xe9\xff", "caf\xe9\xff"},
        {"spacing combining marks: the Tamil O, and its two signs",
         "\u0B95\u0BCA \u0B95\u0BC6\u0BBE", "\u0B95\\u{0BCA} \u0B95\\u{0BC6}\\u{0BBE}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(__UpdateArchive::shown(c.name), c.shown) << c.what;
}

TEST(UpdateArchive, ListsWhatIsToBeUnpackedWithItsSizesAndWhatRuns)
{
    // The bundle's entries, then a helper with execute bits in its mode and a file of the __MACOSX
    // folder, which the checks below expect at indices 6 and 7.
    std::vector<ZipEntry> entries = bundleEntries(bundle, "new build");
    entries.push_back(zipFile("Kestrin.aip/Contents/Helpers/tool", "#!", 0100750));
    entries.push_back(zipFile("__MACOSX/Kestrin.aip/._a", "r"));
    entries[3].mode = 0100644; // the program without its execute bits still runs
    std::vector<__UpdateArchive::Entry> listed;
    ASSERT_EQ(__UpdateArchive::check(makeZip(entries), bundle, &listed), __UpdateArchive::Valid);
    // One listed entry for each archive entry, in the archive's order, folders and the __MACOSX
    // file included, so index i of listed matches index i of entries.
    ASSERT_EQ(listed.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(listed[i].name, entries[i].name);
        EXPECT_EQ(listed[i].size, entries[i].data.size());
        EXPECT_EQ(listed[i].folder, entries[i].name.back() == '/');
    }
    // The program is executable though its mode has no execute bit, the helper at 6 by its 0100750
    // mode; the entry at 5 and the __MACOSX file are not.
    EXPECT_TRUE(listed[3].executable);
    EXPECT_FALSE(listed[5].executable);
    EXPECT_TRUE(listed[6].executable);
    EXPECT_FALSE(listed[7].executable);
    // Goes by the name: the file under "__MACOSX/" is in that folder, the bundle's first entry is
    // not.
    EXPECT_TRUE(__UpdateArchive::inMacOSXFolder(listed[7].name));
    EXPECT_FALSE(__UpdateArchive::inMacOSXFolder(listed[0].name));
    // A bomb's claim is what is listed; the unpacking holds it to that.
    const std::string bomb = makeZip(withBundle({zipBomb("Kestrin.aip/big", 64 << 20, 100)}));
    // Valid, since the 256 MiB limit goes by the claimed sizes, as the TooLarge row shows, and 100
    // bytes is far below it.
    ASSERT_EQ(__UpdateArchive::check(bomb, bundle, &listed), __UpdateArchive::Valid);
    EXPECT_EQ(listed.back().size, 100u);
}

TEST(UpdateArchive, ProgramIsNamedAfterTheBundleWithoutItsExtension)
{
    // Only the final ".aip" goes, spaces and earlier dots kept: "Two Words.v2.aip" gives "Two
    // Words.v2", and "Plain", which has no ".aip", stays as it is.
    EXPECT_EQ(__UpdateArchive::programPath("Kestrin.aip"), "Contents/MacOS/Kestrin");
    EXPECT_EQ(__UpdateArchive::programPath("Two Words.v2.aip"), "Contents/MacOS/Two Words.v2");
    EXPECT_EQ(__UpdateArchive::programPath("Plain"), "Contents/MacOS/Plain");
    // A Plain.aip archive checked against Other.aip: every entry lies outside the expected bundle,
    // which gives OutsideBundle rather than NoBundle, as in the "another bundle only" row.
    EXPECT_EQ(__UpdateArchive::check(makeZip(bundleEntries("Plain.aip", "x")), "Other.aip"),
              __UpdateArchive::OutsideBundle);
}

} // namespace
} // namespace common
} // namespace orv
