// The art colour of preferences: its members, how every kind of colour is written and read
// back, and its place in the recognition order.
#include "aip/prefs/PersistentArtColor.h"
#include "aip/paint/ArtColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentRecognition.h"
#include "support/FacadeWithPluginFixture.h"
#include "json/Json.h"
#include "json/Node.h"

#include <memory>

namespace orv
{
namespace aip
{
namespace test
{
namespace
{

class PersistentArtColorTest : public core::test::FacadeWithPluginTest
{
protected:
    // A view over the object parsed from the text.
    static std::unique_ptr<PersistentArtColor> over(const std::string& text)
    {
        // Builds a view over an object parsed from JSON text. Reading the colour out of the view
        // goes through the simulated host.
        return std::unique_ptr<PersistentArtColor>(new PersistentArtColor(json::parse(text)));
    }

    static std::string text(const plat::PersistentData& data)
    {
        // The node handed out here is released by this helper once it has been serialised.
        json::Node* node = data.dataNode();
        const std::string out = json::serialize(node, false, 0);
        node->release();
        return out;
    }

    // A fresh view over what the view stored.
    static ArtColor readBack(const PersistentArtColor& stored)
    {
        // Reads through a fresh view over the written text, so the round trip does not rest on
        // state kept in the writer.
        return over(text(stored))->artColor();
    }
};

TEST_F(PersistentArtColorTest, AnEmptyObjectGetsEveryMemberAndReadsNoPaint)
{
    std::unique_ptr<PersistentArtColor> view = over("{}");
    EXPECT_EQ(view->artColor().colorType(), ArtColor::NoTypeCode);
    // Opening an empty object writes all nine members with their default values. Kind 6 is read as
    // no paint.
    EXPECT_EQ(text(*view), "{\"__c1\":0.0,\"__c2\":0.0,\"__c3\":0.0,\"__c4\":0.0,"
                           "\"__customFlags\":1,\"__customName\":\"\",\"__customTint\":1.0,"
                           "\"__customType\":0,\"__type\":6}");
}

TEST_F(PersistentArtColorTest, EveryModelIsWrittenAndReadBack)
{
    struct Case
    {
        ArtColor color;
        long long type;
    };
    // The kinds written: gray 0, CMYK 1, RGB 5, and separate kinds of their own for Lab and HSB.
    for (const Case& c : {Case{ArtColor(0.25), 0}, Case{ArtColor(0.1, 0.2, 0.3, 0.4), 1},
                          Case{ArtColor::FromRGB(0.5, 0.25, 1), 5},
                          Case{ArtColor::FromLab(50, 10, -20), PersistentArtColor::LabKind},
                          Case{ArtColor::FromHSB(1.5, 0.5, 0.25), PersistentArtColor::HSBKind}})
    {
        PersistentArtColor stored(c.color, "colour");
        const std::string written = text(stored);
        EXPECT_NE(written.find("\"__type\":" + std::to_string(c.type)), std::string::npos)
            << written;
        EXPECT_EQ(readBack(stored), c.color) << written;
        EXPECT_EQ(stored.artColor(), c.color);
    }
    PersistentArtColor lab(ArtColor::FromLab(50, 10, -20), "lab");
    // Lab writes L, a and b into the first three components and 0 into the fourth.
    EXPECT_NE(text(lab).find("\"__c1\":50.0,\"__c2\":10.0,\"__c3\":-20.0,\"__c4\":0.0"),
              std::string::npos);
}

TEST_F(PersistentArtColorTest, NamedColoursKeepTheirCustomColour)
{
    ArtColor named = ArtColor::FromRGB(0.2, 0.4, 0.6);
    ASSERT_TRUE(named.makeNamed("Denim", 0.5, kCustomSpotColor));
    PersistentArtColor stored(named, "named");
    const std::string written = text(stored);
    EXPECT_NE(written.find("\"__customFlags\":1,\"__customName\":\"Denim\",\"__customTint\":0.5,"
                           "\"__customType\":1,\"__type\":3"),
              std::string::npos)
        << written;
    const size_t before = host.paint().customColors().size();
    ArtColor back = readBack(stored);
    // Reading a named colour back defines a new custom colour with the host each time.
    EXPECT_EQ(host.paint().customColors().size(), before + 1) << "made anew with the host";
    EXPECT_EQ(back.colorType(), ArtColor::NamedRGBTypeCode);
    EXPECT_EQ(back.name(), "Denim");
    EXPECT_EQ(back.namedTint(), 0.5);

    // The flags reach the host as their low 16 bits, signed.
    std::unique_ptr<PersistentArtColor> wide =
        over(R"({"__type":3,"__customType":2,"__c1":40,"__c2":1,"__c3":2,"__c4":0,)"
             R"("__customFlags":65538,"__customName":"Wide","__customTint":0})");
    EXPECT_EQ(wide->artColor().colorType(), ArtColor::NamedLabTypeCode);
    // 65538 is 0x10002, so the host receives its low 16 bits: 2. The custom type 2 is read as
    // named Lab.
    EXPECT_EQ(host.paint().customColors().back()->definition.flag, 2);

    // A name the host refuses leaves the plain colour.
    std::unique_ptr<PersistentArtColor> refused =
        over(R"({"__type":3,"__customType":0,"__c1":1,"__c2":0,"__c3":0,"__c4":0,)"
             R"("__customFlags":0,"__customName":"Black","__customTint":0})");
    // When the host will not take the name, the components are kept as a plain colour of the
    // custom type 0, which is CMYK.
    EXPECT_EQ(refused->artColor().colorType(), ArtColor::CMYKTypeCode);
}

TEST_F(PersistentArtColorTest, KindsWithoutComponentsReadAsNoPaint)
{
    // Kinds 2, 4 and 6, the unknown 99, and a named colour with the unknown custom type 7 all read
    // as no paint.
    for (const char* object :
         {R"({"__type":2})", R"({"__type":4})", R"({"__type":6})", R"({"__type":99})",
          R"({"__type":3,"__customType":7,"__customName":"X"})"})
        EXPECT_EQ(over(object)->artColor().colorType(), ArtColor::NoTypeCode) << object;
    // 5.4 rounds to kind 5, which is RGB.
    EXPECT_EQ(over(R"({"__type":5.4,"__c1":1})")->artColor().colorType(), ArtColor::RGBTypeCode)
        << "a double kind rounds";

    // Storing no paint over another colour reads no paint at once, as a fresh view would.
    PersistentArtColor stored(ArtColor::red(), "c");
    EXPECT_TRUE(stored.setArtColor(ArtColor::none()));
    EXPECT_EQ(stored.artColor().colorType(), ArtColor::NoTypeCode);
    AIColor pattern = {};
    pattern.kind = kPattern;
    // A pattern is written as kind 2, which reads back as no paint both here and in a fresh view.
    EXPECT_TRUE(stored.setArtColor(ArtColor(pattern)));
    EXPECT_NE(text(stored).find("\"__type\":2"), std::string::npos);
    EXPECT_EQ(stored.artColor().colorType(), ArtColor::NoTypeCode);
}

TEST_F(PersistentArtColorTest, ArtColoursAreRecognisedBeforeInterfaceColours)
{
    // An object carrying both the nine art colour members and the interface colour's __r, __g, __b
    // and __o members.
    const char* both = R"({"__c1":0,"__c2":0,"__c3":0,"__c4":0,"__customFlags":1,)"
                       R"("__customName":"","__customTint":1,"__customType":0,"__type":0,)"
                       R"("__r":1,"__g":1,"__b":1,"__o":1})";
    const auto typeOf = [](const char* object)
    {
        json::Node* node = json::parse(object);
        const int type = __typedPersistentDataType(node);
        node->release();
        return type;
    };
    // The art colour is checked first, so the object with both sets of members is typed as an art
    // colour.
    EXPECT_EQ(typeOf(both), plat::PersistentData::ArtColorType);
    EXPECT_EQ(typeOf(R"({"__c1":0,"__type":0})"), plat::PersistentData::DictionaryType)
        << "all nine members are needed";

    PersistentDictionary dictionary(nullptr, "root");
    // The member made here is found again by getArtColorMember, which shows that recognition works
    // on what the dictionary stored.
    std::unique_ptr<PersistentArtColor> made(
        dictionary.getOrCreateArtColorMember("fill", ArtColor::FromRGB(1, 0, 0)));
    ASSERT_NE(made, nullptr);
    std::unique_ptr<PersistentArtColor> found(dictionary.getArtColorMember("fill"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->artColor(), ArtColor::FromRGB(1, 0, 0));
}

} // namespace
} // namespace test
} // namespace aip
} // namespace orv
