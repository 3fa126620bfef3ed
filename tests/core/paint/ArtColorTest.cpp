/*
 * Tests public colours over the host's colour records: the none colour, channel reads in public
 * units set against the host's own units, naming and the host's refusal of names, pattern and
 * gradient paints, copies, presets, and the tolerance of channel equality. Each test runs with a
 * plug-in over the simulated host. Conversions, naming and custom colours therefore pass through
 * the host side, and one test reads that side back directly.
 */
#include "core/paint/ArtColor.h"

#include "aip/paint/ArtColor.h"
#include "support/FacadeWithPluginFixture.h"

namespace orv
{
namespace core
{
namespace test
{
namespace
{

using Channels = ArtColor::Channels;

// Adds nothing of its own. Its tests reach the fixture's simulated host directly, as the
// named-colour test does with its custom colours.
class ArtColorTest : public FacadeWithPluginTest
{
};

TEST_F(ArtColorTest, TheNoneColourReadsBlackInEveryModel)
{
    ArtColor none;
    EXPECT_EQ(none.colorType(), ArtColor::TypeNone);
    // The none colour still answers every model. Gray 1 is black on a scale where 0 is white (see
    // the presets test), and CMYK black is K = 1 with the other inks at 0.
    Channels channels = none.channels();
    EXPECT_EQ(channels.type, ArtColor::TypeNone);
    EXPECT_EQ(channels.gray, 1);
    EXPECT_EQ(channels.rgb, Channels::RGB(0, 0, 0));
    EXPECT_EQ(channels.cmyk, Channels::CMYK(0, 0, 0, 1));
    EXPECT_EQ(channels.lab, Channels::Lab(0, 0, 0));
    EXPECT_EQ(channels.hsb, Channels::HSB(Angle(0, Angle::RadianUnits), 0, 0));
    // Converting none gives a real RGB colour rather than another none.
    EXPECT_EQ(none.asRGB().colorType(), ArtColor::TypeRGB);
    EXPECT_EQ(none.asGray().channels().gray, 1) << "no paint converts to black";
}

TEST_F(ArtColorTest, ChannelsInPublicUnits)
{
    ArtColor light(0.25);
    EXPECT_EQ(light.channels().gray, 0.25);
    EXPECT_EQ(light.asGray().channels().gray, 0.25);
    EXPECT_EQ(light.asGray().colorType(), ArtColor::TypeGray);

    // Lab channels go in and come out in public units: 0.5, 0.25 and -0.25 read back unchanged
    // through channels().
    ArtColor lab = ArtColor::FromLab(0.5, 0.25, -0.25);
    EXPECT_EQ(lab.colorType(), ArtColor::TypeLab);
    EXPECT_EQ(lab.channels().lab, Channels::Lab(0.5, 0.25, -0.25));
    EXPECT_EQ(lab.channels().type, ArtColor::TypeLab);
    double l, a, b;
    // Reads the host-side record itself. There L = 0.5 shows as 50 and a = 0.25 shows as 32, so
    // the two sides hold Lab on different scales.
    __accessImpl(lab)->toAILabColor(l, a, b);
    EXPECT_EQ(l, 50) << "the host side keeps the host's units";
    EXPECT_EQ(a, 32);

    // A hue of -90 degrees reads back as 270, so the hue is not kept as it was given.
    ArtColor hsb = ArtColor::FromHSB(Angle(-90, Angle::DegreeUnits), 1, 1);
    EXPECT_NEAR(hsb.channels().hsb.hue.asDegrees(), 270, 1e-9);
    EXPECT_EQ(hsb.channels().type, ArtColor::TypeHSB);

    // The float suffix makes the expected green pass through single precision, as the host's
    // channel does; a plain double literal would differ in its last digits.
    EXPECT_EQ(ArtColor::orange().channels().rgb, Channels::RGB(1, 0.6470588235294118f, 0))
        << "orange, in the host's single precision";
}

TEST_F(ArtColorTest, NamedColoursReportTheModelTheyAreHeldIn)
{
    // A named RGB colour reports TypeNamedRGB, while its channels report plain TypeRGB, the model
    // the named colour is held in.
    ArtColor named(0.2, 0.4, 0.6);
    ASSERT_TRUE(named.makeNamed("Denim", 0.5, ArtColor::NamedFlagsSpot));
    EXPECT_EQ(named.colorType(), ArtColor::TypeNamedRGB);
    EXPECT_EQ(named.channels().type, ArtColor::TypeRGB);
    EXPECT_EQ(named.name(), "Denim");
    EXPECT_EQ(named.namedTint(), 0.5);
    EXPECT_EQ(named.namedFlags(), ArtColor::NamedFlagsSpot);

    ArtColor cmyk = ArtColor::cyan();
    // Flags 7 asks for more bits than the host keeps. The host's custom colour records 3, and
    // namedFlags() reads back only spot and registration.
    ASSERT_TRUE(cmyk.makeNamed("Process", 0, ArtColor::NamedFlags(7)));
    EXPECT_EQ(cmyk.colorType(), ArtColor::TypeNamedCMYK);
    EXPECT_EQ(host.paint().customColors().back()->definition.flag, 3)
        << "only the spot and registration flags reach the host";
    EXPECT_EQ(cmyk.namedFlags(), ArtColor::NamedFlagsSpot | ArtColor::NamedFlagsRegistration);
}

// The host side refuses reserved names: the public colour reports the refusal (it does not
// claim to be named) and stays as it was.
TEST_F(ArtColorTest, RefusedNamesAnswerFalseAndKeepTheColour)
{
    // Red asked to take the name "Cyan" is refused and keeps TypeRGB. The none colour cannot be
    // named at all.
    ArtColor rgb(1, 0, 0);
    EXPECT_FALSE(rgb.makeNamed("Cyan", 1, ArtColor::NamedFlagsNone));
    EXPECT_EQ(rgb.colorType(), ArtColor::TypeRGB);
    ArtColor none;
    EXPECT_FALSE(none.makeNamed("Nothing", 1, ArtColor::NamedFlagsNone));
    EXPECT_EQ(none.colorType(), ArtColor::TypeNone);
}

TEST_F(ArtColorTest, PatternAndGradientPaintsHaveNoChannels)
{
    for (AIColorTag kind : {kPattern, kGradient})
    {
        // Builds zeroed host records of pattern and gradient kind through the internal
        // constructor. Such paints report type 0 and all-zero channels, and they refuse a name.
        AIColor record = {};
        record.kind = kind;
        ArtColor paint = __accessCtor(aip::ArtColor(record));
        Channels channels = paint.channels();
        EXPECT_EQ(channels.type, 0);
        EXPECT_EQ(channels.gray, 0);
        EXPECT_EQ(channels.rgb, Channels::RGB());
        EXPECT_EQ(channels.cmyk, Channels::CMYK());
        ArtColor named = paint;
        EXPECT_FALSE(named.makeNamed("Paint", 0, ArtColor::NamedFlagsNone));
    }
}

TEST_F(ArtColorTest, CopiesAreIndependentValues)
{
    ArtColor original(0.1, 0.2, 0.3);
    ArtColor copy(original);
    EXPECT_EQ(copy, original);
    // Equal copies hold separate implementation objects, so assigning Lab to the copy below leaves
    // the original RGB.
    EXPECT_NE(__accessImpl(copy), __accessImpl(original));
    copy = ArtColor::FromLab(0.5, 0, 0);
    EXPECT_EQ(original.colorType(), ArtColor::TypeRGB);
    EXPECT_EQ(copy.colorType(), ArtColor::TypeLab);
    // Self-assignment must leave the colour as it was.
    copy = copy;
    EXPECT_EQ(copy.colorType(), ArtColor::TypeLab);
    EXPECT_NE(copy, original);
}

TEST_F(ArtColorTest, PresetsAndChannelEquality)
{
    struct Case
    {
        ArtColor color;
        ArtColor::Type type;
    };
    // Each preset is held in its own model: yellow and magenta in CMYK, red and purple in RGB,
    // darkGray in gray.
    for (const Case& c :
         {Case{ArtColor::red(), ArtColor::TypeRGB}, Case{ArtColor::yellow(), ArtColor::TypeCMYK},
          Case{ArtColor::magenta(), ArtColor::TypeCMYK},
          Case{ArtColor::purple(), ArtColor::TypeRGB},
          Case{ArtColor::darkGray(), ArtColor::TypeGray},
          Case{ArtColor::none(), ArtColor::TypeNone}})
        EXPECT_EQ(c.color.colorType(), c.type);
    // Gray runs from 0 for white to 1 for black, with darkGray at 0.75.
    EXPECT_EQ(ArtColor::white().channels().gray, 0);
    EXPECT_EQ(ArtColor::black().channels().gray, 1);
    EXPECT_EQ(ArtColor::darkGray().channels().gray, 0.75);

    // Relative tolerance of ten double epsilons.
    EXPECT_EQ(Channels::RGB(1, 2, 3), Channels::RGB(1, 2, 3 + 4e-15));
    // Ten epsilons relative to 3 is about 6.7e-15, so 4e-15 above counts as equal and 1e-13 does
    // not.
    EXPECT_NE(Channels::RGB(1, 2, 3), Channels::RGB(1, 2, 3 + 1e-13));
    EXPECT_EQ(Channels::HSB(Angle(1, Angle::RadianUnits), 0, 0),
              Channels::HSB(Angle(1 + 1e-16, Angle::RadianUnits), 0, 0));
    // The tolerance scales with the values, so next to zero there is almost no slack, and 1e-300
    // still differs from 0.
    EXPECT_NE(Channels::Lab(0, 0, 0), Channels::Lab(0, 0, 1e-300));
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
