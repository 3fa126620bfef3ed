/*
 * Tests the host's colour conversion, custom colour and paint style suites. Sample colours are
 * converted between mono, RGB, CMYK and Lab, with clamping and a gamut flag when Lab falls outside
 * RGB. Custom colours keep their definition and name. The colour picker answers first from a queue
 * and then from a script function. Stroke alignment is kept on path art, and calls are counted and
 * forced to fail through host.faults(). Results are checked both through the suites and through
 * the host's own logs: conversions, colorPickers and customColors.
 */
#include "HostTestSupport.h"

#include "platform/host/Art.h"
#include "platform/host/UnicodeText.h"

#include <cmath>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class HostPaintTest : public HostTest
{
protected:
    const AIColorConversionSuite& conversion()
    {
        return suite<AIColorConversionSuite>(kAIColorConversionSuite,
                                             kAIColorConversionSuiteVersion);
    }
    const AICustomColorSuite& custom()
    {
        return suite<AICustomColorSuite>(kAICustomColorSuite, kAICustomColorSuiteVersion);
    }
    const AIPaintStyleSuite& paintStyle()
    {
        return suite<AIPaintStyleSuite>(kAIPaintStyleSuite, kAIPaintStyleSuiteVersion);
    }

    // Converts through the suite; the components written.
    std::vector<float> convert(AIColorConversionSpaceValue from, std::vector<float> in,
                               AIColorConversionSpaceValue to, bool* gamut = nullptr)
    {
        // The output is seeded with -99 so any component the suite did not write stands out. Four
        // slots fit CMYK, the widest of these spaces. The vector is then cut to the destination's
        // component count, for example one for mono.
        std::vector<float> out(4, -99);
        AIColorConvertOptions options = {0};
        AIBoolean inGamut = 0;
        EXPECT_EQ(
            conversion().ConvertSampleColor(from, in.data(), to, out.data(), options, &inGamut),
            kNoErr);
        // The gamut flag is passed out only on request; callers that do not need it leave the
        // pointer null.
        if (gamut != nullptr)
            *gamut = inGamut != 0;
        out.resize(static_cast<size_t>(Paint::componentCount(to)));
        return out;
    }

    // kind selects which member of the colour union is read, here the rgb triple.
    static AIColor rgb(double r, double g, double b)
    {
        AIColor color = {};
        color.kind = kThreeColor;
        color.c.rgb = {r, g, b};
        return color;
    }
};

// Device formulas between mono, RGB and CMYK; sRGB with the D65 white for Lab, checked
// against published values of the sRGB primaries.
TEST_F(HostPaintTest, SampleColoursConvertBetweenTheFourSpaces)
{
    struct Case
    {
        AIColorConversionSpaceValue from;
        std::vector<float> in;
        AIColorConversionSpaceValue to;
        std::vector<double> expected;
        double tolerance;
    };
    // Worked cases: mono 0.25 is copied to each RGB channel, and pure red to mono gives its weight
    // 0.299. CMYK (0.5, 0, 1, 0.5) to RGB is (1−c)(1−k) per channel, which gives (0.25, 0.5, 0).
    // The reverse recovers it with k = 1 − max = 0.5, and black gives pure K. RGB to RGB is
    // expected exactly.
    const Case cases[] = {
        {kAIMonoColorSpace, {0.25f}, kAIRGBColorSpace, {0.25, 0.25, 0.25}, 1e-7},
        {kAIRGBColorSpace, {1, 0, 0}, kAIMonoColorSpace, {0.299}, 1e-6},
        {kAICMYKColorSpace, {0, 0, 0, 0.25f}, kAIRGBColorSpace, {0.75, 0.75, 0.75}, 1e-7},
        {kAICMYKColorSpace, {0.5f, 0, 1, 0.5f}, kAIRGBColorSpace, {0.25, 0.5, 0}, 1e-7},
        {kAIRGBColorSpace, {0.25f, 0.5f, 0}, kAICMYKColorSpace, {0.5, 0, 1, 0.5}, 1e-6},
        {kAIRGBColorSpace, {0, 0, 0}, kAICMYKColorSpace, {0, 0, 0, 1}, 0},
        {kAIMonoColorSpace, {0.5f}, kAICMYKColorSpace, {0, 0, 0, 0.5}, 1e-6},
        {kAIRGBColorSpace, {1, 1, 1}, kAILabColorSpace, {100, 0, 0}, 1e-3},
        {kAIRGBColorSpace, {1, 0, 0}, kAILabColorSpace, {53.2408, 80.0925, 67.2032}, 2e-3},
        {kAIRGBColorSpace, {0, 0, 1}, kAILabColorSpace, {32.2970, 79.1875, -107.8602}, 2e-3},
        {kAILabColorSpace, {53.2408f, 80.0925f, 67.2032f}, kAIRGBColorSpace, {1, 0, 0}, 1e-4},
        {kAIRGBColorSpace, {0.2f, 0.4f, 0.6f}, kAIRGBColorSpace, {0.2f, 0.4f, 0.6f}, 0},
    };
    for (const Case& c : cases)
    {
        std::vector<float> out = convert(c.from, c.in, c.to);
        ASSERT_EQ(out.size(), c.expected.size());
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], c.tolerance)
                << "from " << c.from << " to " << c.to << " component " << i;
    }
    // Each conversion is logged with its spaces and the purpose of its options.
    ASSERT_EQ(host.paint().conversions.size(), std::size(cases));
    // Index 1 holds the second case, RGB to mono, so the log keeps conversions in call order.
    EXPECT_EQ(host.paint().conversions[1].source, kAIRGBColorSpace);
    EXPECT_EQ(host.paint().conversions[1].destination, kAIMonoColorSpace);
}

// Lab (50, 127, -127) lies outside RGB, so each component comes back clamped into [0, 1] and the
// gamut flag is cleared. Neutral Lab (50, 0, 0) is reported in gamut.
TEST_F(HostPaintTest, LabBeyondTheRGBGamutIsClampedAndReported)
{
    bool inGamut = true;
    std::vector<float> out = convert(kAILabColorSpace, {50, 127, -127}, kAIRGBColorSpace, &inGamut);
    EXPECT_FALSE(inGamut);
    for (float component : out)
    {
        EXPECT_GE(component, 0.0f);
        EXPECT_LE(component, 1.0f);
    }
    convert(kAILabColorSpace, {50, 0, 0}, kAIRGBColorSpace, &inGamut);
    EXPECT_TRUE(inGamut);

    // The output is seeded with 7, so any write by the refused call would show.
    float in[4] = {0, 0, 0, 0}, out4[4] = {7, 7, 7, 7};
    AIColorConvertOptions options = {1};
    EXPECT_EQ(conversion().ConvertSampleColor(3, in, kAIRGBColorSpace, out4, options, nullptr),
              kBadParameterErr);
    EXPECT_EQ(out4[0], 7) << "an unknown space writes nothing";
}

// A custom colour keeps its kind, values, flag and UTF-8 name. Names need not be unique. An empty
// name or a kind value of 3 is refused and leaves the handle null.
TEST_F(HostPaintTest, CustomColoursKeepTheirDefinitionAndName)
{
    AICustomColor definition = {};
    definition.kind = kCustomLabColor;
    definition.c.lab = {50, 10, -20};
    definition.flag = kCustomSpotColor;
    ai::UnicodeString name;
    setText(name, "Teal ✓");
    AICustomColorHandle handle = nullptr;
    ASSERT_EQ(custom().NewCustomColor(&definition, name, &handle), kNoErr);
    ASSERT_NE(handle, nullptr);

    AICustomColor read = {};
    ASSERT_EQ(custom().GetCustomColor(handle, &read), kNoErr);
    EXPECT_EQ(read.kind, kCustomLabColor);
    EXPECT_EQ(read.c.lab.b, -20);
    EXPECT_EQ(read.flag, kCustomSpotColor);
    ai::UnicodeString back;
    ASSERT_EQ(custom().GetCustomColorName(handle, back), kNoErr);
    EXPECT_EQ(textOf(back), "Teal ✓");

    // A second colour of the same name is a colour of its own.
    AICustomColorHandle second = nullptr;
    ASSERT_EQ(custom().NewCustomColor(&definition, name, &second), kNoErr);
    EXPECT_NE(second, handle);

    ai::UnicodeString empty;
    AICustomColorHandle refused = nullptr;
    EXPECT_EQ(custom().NewCustomColor(&definition, empty, &refused), kBadParameterErr);
    definition.kind = 3;
    EXPECT_EQ(custom().NewCustomColor(&definition, name, &refused), kBadParameterErr);
    EXPECT_EQ(refused, nullptr);
    // The address of a local record is no handle the host made, so the lookup refuses it.
    EXPECT_EQ(custom().GetCustomColor(reinterpret_cast<AICustomColorHandle>(&read), &read),
              kBadParameterErr);
    // Only the two accepted colours are stored; the refused calls added none.
    EXPECT_EQ(host.paint().customColors().size(), 2u);
}

// DisplayColorPicker takes queued answers in order. An empty queue or a queued std::nullopt
// cancels: the call returns false and leaves the colour as it was. With the queue empty,
// colorPickerScript answers instead. Each picker shown is logged with the colour it was shown.
TEST_F(HostPaintTest, TheColourPickerAnswersFromTheQueueOrTheScript)
{
    AIColor color = rgb(0.1, 0.2, 0.3);
    EXPECT_FALSE(paintStyle().DisplayColorPicker(&color)) << "an empty queue cancels";
    EXPECT_EQ(color.c.rgb.red, 0.1);

    host.paint().answerNextColorPicker(rgb(1, 0, 0));
    host.paint().answerNextColorPicker(std::nullopt);
    EXPECT_TRUE(paintStyle().DisplayColorPicker(&color));
    EXPECT_EQ(color.c.rgb.red, 1);
    EXPECT_FALSE(paintStyle().DisplayColorPicker(&color));
    EXPECT_EQ(color.c.rgb.red, 1) << "a cancel leaves the record alone";

    host.paint().colorPickerScript = [](const AIColor& shown) -> std::optional<AIColor>
    {
        AIColor answer = shown;
        answer.c.rgb.green = 0.5;
        return answer;
    };
    EXPECT_TRUE(paintStyle().DisplayColorPicker(&color));
    EXPECT_EQ(color.c.rgb.green, 0.5);
    // Four pickers were shown: the cancel on the empty queue, the two queued answers and the
    // script's. The log keeps each colour as shown, so entry 3 still has green 0 from the first
    // answer.
    ASSERT_EQ(host.paint().colorPickers.size(), 4u);
    EXPECT_EQ(host.paint().colorPickers[0].c.rgb.red, 0.1);
    EXPECT_EQ(host.paint().colorPickers[3].c.rgb.green, 0);

    // A forced failure returns false without showing a picker, so the log stays at four entries.
    host.faults().failFunction(kAIPaintStyleSuite, "DisplayColorPicker");
    EXPECT_FALSE(paintStyle().DisplayColorPicker(&color));
    EXPECT_EQ(host.paint().colorPickers.size(), 4u) << "a failed call shows nothing";
}

// Only path art has a stroke alignment. A new path reads kAIStrokeAlignmentCenter, and a value
// that is set is written to the art record. Value 3, and any value on group art, is refused
// without changing the path.
TEST_F(HostPaintTest, StrokeAlignmentBelongsToPaths)
{
    Document* document = host.documents().create("Strokes");
    ArtRecord* path = document->makeArt(kAIArtTypePath);
    ArtRecord* group = document->makeArt(kAIArtTypeGroup);
    ASSERT_EQ(document->place(path, kPlaceAboveAll, nullptr), kNoErr);
    ASSERT_EQ(document->place(group, kPlaceAboveAll, nullptr), kNoErr);

    AIStrokeAlignmentType alignment = -1;
    ASSERT_EQ(paintStyle().GetStrokeAlignment(path->handle(), &alignment), kNoErr);
    EXPECT_EQ(alignment, kAIStrokeAlignmentCenter);
    EXPECT_EQ(paintStyle().SetStrokeAlignment(path->handle(), kAIStrokeAlignmentOutside), kNoErr);
    EXPECT_EQ(path->strokeAlignment, kAIStrokeAlignmentOutside);
    EXPECT_EQ(paintStyle().SetStrokeAlignment(path->handle(), 3), kBadParameterErr);
    EXPECT_EQ(paintStyle().SetStrokeAlignment(group->handle(), 1), kBadParameterErr);
    EXPECT_EQ(path->strokeAlignment, kAIStrokeAlignmentOutside);
}

// Calls are counted only after countCalls(true), so the first picker call is not counted. A call
// that is made to fail still counts, which gives 2, and clearCalls resets the count to 0.
TEST_F(HostPaintTest, CallsAreCountedOnlyWhileCountingIsOn)
{
    AIColor color = rgb(0, 0, 0);
    paintStyle().DisplayColorPicker(&color);
    EXPECT_EQ(host.faults().calls(kAIPaintStyleSuite, "DisplayColorPicker"), 0);
    host.faults().countCalls(true);
    paintStyle().DisplayColorPicker(&color);
    host.faults().failFunction(kAIPaintStyleSuite, "DisplayColorPicker");
    paintStyle().DisplayColorPicker(&color);
    EXPECT_EQ(host.faults().calls(kAIPaintStyleSuite, "DisplayColorPicker"), 2)
        << "a failed call is a call too";
    host.faults().clearCalls();
    EXPECT_EQ(host.faults().calls(kAIPaintStyleSuite, "DisplayColorPicker"), 0);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
