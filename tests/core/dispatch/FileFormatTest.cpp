// File formats through the public handle: descriptions and their registration by the host
// application facade, the registered format's queries, the option converters, and the
// file-format message's accessors.
#include "support/DocumentModelFixture.h"

#include "core/bridge/Converters.h"
#include "core/dispatch/FileFormat.h"
#include "core/messages/FileFormatMessage.h"
#include "platform/host/FileFormats.h"
#include "platform/sdk/AIFileFormat.h"
#include "platform/sdk/AIMessageRecords.h"

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// The fixture counts every host call from set-up on, so adds() can compare the number of
// AddFileFormat calls before and after a step and show that a refused registration never reached
// the host.
class FileFormatTest : public DocumentModelTest
{
protected:
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        host.faults().countCalls(true);
    }

    // Each description gets the same mac type, the title "Test " plus its name and the title order
    // 3. Only the name, the extensions and the options vary between tests, and the options default
    // to reading only.
    FileFormat description(const std::string& name, std::vector<std::string> extensions,
                           FileFormat::Options options = FileFormat::ReadOption)
    {
        return FileFormat(name, FileFormat::AddData(0x54455354, "Test " + name, 3, extensions),
                          options, FileFormat::NoExtendedOptions);
    }

    // Counts the AddFileFormat calls the simulated host has seen since set-up.
    int64_t adds() { return host.faults().calls(kAIFileFormatSuite, "AddFileFormat"); }
};

TEST_F(FileFormatTest, DescriptionsAreEmptyWithoutNameDataOrOptions)
{
    // A default description, an unnamed one and one without options all report empty.
    EXPECT_TRUE(FileFormat().isEmpty());
    FileFormat unnamed = description("", {"a"});
    FileFormat optionless = description("Optionless", {"a"}, FileFormat::NoOptions);
    EXPECT_TRUE(unnamed.isEmpty());
    EXPECT_TRUE(optionless.isEmpty());
    std::string name;
    FileFormat::AddData data;
    FileFormat::Options options = FileFormat::NoOptions;
    FileFormat::ExtendedOptions extended = FileFormat::NoExtendedOptions;
    // __add fills its out-arguments only for a non-empty description. Both empty ones return
    // false, which is why name is still empty afterwards.
    EXPECT_FALSE(unnamed.__add(name, data, options, extended));
    EXPECT_FALSE(optionless.__add(name, data, options, extended));
    EXPECT_EQ(name, "") << "nothing filled";

    FileFormat described = description("Drawing", {"drw"});
    EXPECT_FALSE(described.isEmpty());
    // name() answers from the host record, so a description that carries "Drawing" but is not
    // registered still yields an empty string.
    EXPECT_EQ(described.name(), "") << "a description has no host name yet";
    // The extensions differ and the names match, so equality of descriptions ignores the
    // registration data.
    EXPECT_EQ(described, description("Drawing", {"other"})) << "descriptions compare by name";
    FileFormat copy(described);
    ASSERT_TRUE(copy.__add(name, data, options, extended));
    // The copy's output is changed after the fact, then the original is asked again to show the
    // two never shared their AddData.
    data.title = "Changed";
    FileFormat::AddData again;
    ASSERT_TRUE(described.__add(name, again, options, extended));
    EXPECT_EQ(again.title, "Test Drawing") << "a copy carries registration data of its own";
    EXPECT_EQ(again.extensions, std::vector<std::string>{"drw"});
}

TEST_F(FileFormatTest, RegistrationHandsTheHostTheDescription)
{
    Illustrator* app = Illustrator::instance();
    FileFormat format = description("Drawing", {"ab", "cde", "fgh"},
                                    FileFormat::ReadOption | FileFormat::WriteOption);
    // Asking for both reading and writing, the facade registers the description and gives it a
    // handle that host.fileFormats() can look up.
    ASSERT_TRUE(app->registerFileFormat(format));
    ASSERT_NE(format.aiFileFormatHandle(), nullptr);
    const host::FileFormatRecord* made = host.fileFormats().find(format.aiFileFormatHandle());
    ASSERT_NE(made, nullptr);
    // The extension text is the three pieces joined by commas: 2 + 1 + 3 + 1 + 3 = 10 bytes.
    EXPECT_EQ(made->extension, "ab,cde,fgh") << "ten bytes, joined by two commas";
    EXPECT_EQ(made->title, "Test Drawing");
    EXPECT_EQ(made->titleOrder, 3);
    EXPECT_EQ(format.name(), "Drawing");
    EXPECT_EQ(format.title(), "Test Drawing");
    EXPECT_EQ(format.macType(), 0x54455354u);
    EXPECT_EQ(format.options(), FileFormat::ReadOption | FileFormat::WriteOption);
    EXPECT_NE(format, description("Drawing", {"drw"})) << "registered never equals a description";

    // Registered already, or over the limits: refused without a host call.
    const int64_t before = adds();
    EXPECT_FALSE(app->registerFileFormat(format));
    // A single six-character extension is enough to be refused.
    FileFormat longExtension = description("Long", {"sixsix"});
    EXPECT_FALSE(app->registerFileFormat(longExtension));
    FileFormat longText =
        description("Text", {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee", "fffff"});
    EXPECT_FALSE(app->registerFileFormat(longText)) << "32 bytes joined";
    // A title of 256 characters is refused even though its one extension is short.
    FileFormat longTitle("Title", FileFormat::AddData(1, std::string(256, 't'), 0, {"t"}),
                         FileFormat::ReadOption, FileFormat::NoExtendedOptions);
    EXPECT_FALSE(app->registerFileFormat(longTitle));
    EXPECT_EQ(adds(), before);
    // A refused description keeps no handle.
    EXPECT_TRUE(longExtension.aiFileFormatHandle() == nullptr);

    // Only the first registration of this test added a format, so the count is one and index 1 is
    // past the end.
    ASSERT_EQ(app->fileFormatCount(), 1u);
    std::unique_ptr<FileFormat> listed = app->fileFormatAtIndex(0);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(*listed, format);
    EXPECT_EQ(app->fileFormatAtIndex(1), nullptr);
    // The option is set through one handle and read through the listed one, so both must read the
    // same host record.
    format.setOptions(FileFormat::WriteOption);
    EXPECT_EQ(listed->options(), FileFormat::WriteOption);
}

TEST_F(FileFormatTest, ExtensionTextsAreCutAtCommas)
{
    // Spaces next to a comma are dropped, but a text without commas comes back whole with its
    // spaces. An empty text gives one empty piece, and "a,,b" keeps its empty middle piece.
    const struct
    {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {{"ai, eps ,pdf", {"ai", "eps", "pdf"}},
                 {"svg", {"svg"}},
                 {" svg ", {" svg "}},
                 {"", {""}},
                 {"a,,b", {"a", "", "b"}}};
    FileFormat format = description("Cut", {"x"});
    ASSERT_TRUE(Illustrator::instance()->registerFileFormat(format));
    host::FileFormatRecord* made = host.fileFormats().find(format.aiFileFormatHandle());
    for (const auto& c : cases)
    {
        // The registered record's extension text is overwritten in place, so every case is read
        // through the same handle without registering again.
        made->extension = c.text;
        EXPECT_EQ(format.extensions(), c.expected) << "\"" << c.text << "\"";
    }
    // A default description has no host record, so it gives an empty list rather than one empty
    // piece.
    EXPECT_TRUE(FileFormat().extensions().empty());
}

TEST_F(FileFormatTest, OptionsKeepTheHostsBitsBothWays)
{
    const uint32_t all = 0xffffffffu;
    // All bits set map to 0x7fe0ffff in either direction. Bits 0 to 15 and 21 to 30 pass through,
    // while bits 16 to 20 and bit 31 are cleared.
    EXPECT_EQ(static_cast<uint32_t>(
                  __pubFileFormatOptToIntFileFormatOpt(static_cast<FileFormat::Options>(all))),
              0x7fe0ffffu);
    EXPECT_EQ(static_cast<uint32_t>(__intFileFormatOptToPubFileFormatOpt(static_cast<int32_t>(all))),
              0x7fe0ffffu);
    EXPECT_EQ(__pubFileFormatOptToIntFileFormatOpt(FileFormat::WriteOption), kFileFormatWrite);
    EXPECT_EQ(__intFileFormatOptToPubFileFormatOpt(1 << 17), 0) << "bits 16 to 20 are dropped";
}

TEST_F(FileFormatTest, TheMessageReadsTheHostsRecordOnlyWhileDelivered)
{
    FileFormat format = description("Message", {"msg"});
    ASSERT_TRUE(Illustrator::instance()->registerFileFormat(format));
    // The record starts zeroed, so the artboard range is null until the test sets one.
    AIFileFormatMessage record = {};
    record.fileFormat = format.aiFileFormatHandle();
    record.option = kFileFormatWrite;
    record.extendedOption = 1;
    record.filePath = ::ai::FilePath(::ai::UnicodeString(std::string("/tmp/x.msg")));
    FileFormatMessage message(FileFormatGoMessageType, &record);
    // The format is found from the record's handle even outside a dispatch.
    ASSERT_NE(message.fileFormat(), nullptr);
    EXPECT_EQ(*message.fileFormat(), format);
    EXPECT_EQ(message.filePath(), "") << "outside a dispatch the record may be gone";
    EXPECT_EQ(message.operation(), 0);

    // Only while this global flag is set does the message read the host's record.
    globals()->inMessage = true;
    EXPECT_EQ(message.operation(), FileFormat::WriteOption);
    // An extended option of 1 reads as true.
    EXPECT_TRUE(message.extendedOperation());
    EXPECT_EQ(message.filePath(), "/tmp/x.msg");
    // The new path is written into the record and read back from it.
    message.setFilePath("/tmp/y.msg");
    EXPECT_EQ(message.filePath(), "/tmp/y.msg");
    EXPECT_TRUE(message.artboards().empty()) << "no range named";
    AIArtboardRangeHandle range = host.artboardRanges().create();
    // The indices 0, 7 and 0 are given. Index 7 has no artboard and is left out, so the two zeros
    // remain.
    host.artboardRanges().find(range)->indices = {0, 7, 0};
    record.artboardRange = range;
    EXPECT_EQ(message.artboards().size(), 2u) << "an index without an artboard is left out";
    globals()->inMessage = false;
    host.artboardRanges().destroy(range);
    // After the range is destroyed, artboards() must have released every iterator it asked the
    // host for.
    EXPECT_EQ(host.artboardRangeIterators().size(), 0u) << "every iterator given back";

    record.fileFormat = nullptr;
    // With a null format handle, fileFormat() gives null. Outside a dispatch, type() also answers
    // 0.
    FileFormatMessage noFormat(FileFormatGoMessageType, &record);
    EXPECT_EQ(noFormat.fileFormat(), nullptr);
    EXPECT_EQ(noFormat.type(), 0);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
