// Colour wells as a person works them: colour text dropped from anywhere, a swatch dragged onto
// another well, the host's colour picker opened by a click, and the swatch drawn for each kind
// of colour, disabled and focused.
#include "core/controls/ColorWell.h"
#include "core/paint/Gradient.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/ColorWell.h"
#include "platform/cocoa/Drag.h"
#include "platform/host/Paint.h"
#include "support/ControlsFixture.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Owns every well and its logger for the whole test, so the references that well() returns stay
// valid after a well is removed from the panel.
class ColorWellTest : public test::ControlsTest
{
protected:
    // The wells go while the plug-in is still there to free them.
    void TearDown() override
    {
        // The wells go first, then the loggers their callbacks point at, and only then does the
        // base tear-down run.
        __wells.clear();
        __loggers.clear();
        test::ControlsTest::TearDown();
    }

    // A well shown in the panel, reporting each change to the log as the colour it then has.
    ColorWell& well(const aip::ArtColor& color, double x = 10)
    {
        // Each call makes a 40 by 20 well at the given x. The vector holds pointers, so the well's
        // address does not move when more wells are added.
        __wells.emplace_back(new ColorWell(Rect(x, 10, 40, 20), __accessCtor(color)));
        ColorWell& made = *__wells.back();
        EXPECT_TRUE(panel().addWidget(made));
        // The logger captures the well by reference, so each entry shows the colour after the
        // change.
        __loggers.emplace_back(new test::Logged(log, "changed", [&made] { return shown(made); }));
        made.setValueChangedCallback(__loggers.back()->callback());
        return made;
    }

    static aip::ArtColor colorOf(const ColorWell& well)
    {
        // Reads the platform well's own colour, so the tests see the host values it actually
        // holds.
        return dynamic_cast<pui::ColorWell*>(well._impl())->currentColor();
    }

    // The colour a well holds, by its kind and its host values (four significant digits).
    static std::string shown(const ColorWell& well) { return describe(colorOf(well)); }

    static std::string describe(const aip::ArtColor& color)
    {
        double a = 0, b = 0, c = 0, d = 0;
        std::string kind;
        // Three values unless the kind sets another count: Gray prints one and CMYK four.
        int count = 3;
        switch (color.colorType())
        {
        case aip::ArtColor::GrayTypeCode:
            color.toAIGrayColor(a);
            kind = "Gray";
            count = 1;
            break;
        case aip::ArtColor::RGBTypeCode:
            color.toAIThreeColor(a, b, c);
            kind = "RGB";
            break;
        case aip::ArtColor::CMYKTypeCode:
            color.toAIFourColor(a, b, c, d);
            kind = "CMYK";
            count = 4;
            break;
        case aip::ArtColor::LabTypeCode:
            color.toAILabColor(a, b, c);
            kind = "Lab";
            break;
        case aip::ArtColor::HSBTypeCode:
            color.toAIHSBColor(a, b, c);
            kind = "HSB";
            break;
        case aip::ArtColor::NoTypeCode:
            // A colour with no type code shows as None only when its host kind is no paint; any
            // other kind shows as Other.
            return color.toAIColor().kind == kNoneColor ? "None" : "Other";
        default:
            return "kind " + std::to_string(color.colorType());
        }
        const double values[] = {a, b, c, d};
        for (int i = 0; i < count; ++i)
        {
            char number[32];
            // Values under 5e-7 print as 0, so rounding noise never shows as a tiny number. %.3g
            // keeps three significant digits, so 128/255 prints as 0.502.
            std::snprintf(number, sizeof number, "%.3g",
                          std::fabs(values[i]) < 5e-7 ? 0.0 : values[i]);
            // A space comes before the first value and commas before the rest: 1, 0.502 and 0 give
            // RGB 1,0.502,0.
            kind += (i == 0 ? " " : ",") + std::string(number);
        }
        return kind;
    }

    std::vector<std::string> log;

private:
    // Declared after the log, so that they go before it.
    std::vector<std::unique_ptr<test::Logged>> __loggers;
    std::vector<std::unique_ptr<ColorWell>> __wells;
};

TEST_F(ColorWellTest, DroppedColourTextIsReadExactlyOrRefusedWhole)
{
    struct Case
    {
        const char* text;
        const char* result; // null: refused, the colour and the log untouched
    };
    // RGB fields are integers divided by 255 with no upper limit, so 300 gives 1.18, and empty
    // fields read as 0. Lab stores a and b less 128, percentages are divided by 100, and HSB
    // degrees become radians, so 120 gives 2.09. Text after a complete value is ignored. Spaces,
    // lower case, a missing part, a missing degree sign, a sign, a decimal point or another
    // spelling refuse the whole text.
    const Case cases[] = {
        {"RGB(255,128,0)", "RGB 1,0.502,0"},
        {"RGB(,,)", "RGB 0,0,0"},
        {"RGB(300,0,0)", "RGB 1.18,0,0"},
        {"Lab(50,128,128)", "Lab 50,0,0"},
        {"Gray(50%)", "Gray 0.5"},
        {"CMYK(0%,100%,100%,0%)", "CMYK 0,1,1,0"},
        {"HSB(120\xC2\xB0,50%,100%)", "HSB 2.09,0.5,1"},
        {"None", "None"},
        {"None at all", "None"},
        {"Nonesense", "None"},
        {"Gray(10%) and more", "Gray 0.1"},
        // A run of digits too long for an integer reads as the largest one.
        {"Gray(99999999999999999999%)", "Gray 2.15e+07"},
        {"RGB(255, 128, 0)", nullptr},
        {"rgb(1,2,3)", nullptr},
        {"RGB", nullptr},
        {"RGB(1,2", nullptr},
        {"HSB(120,50%,100%)", nullptr},
        {"Gray(-1%)", nullptr},
        {"Lab(50.5,128,128)", nullptr},
        {"CMYK(0%,0%,0%)", nullptr},
        {"Grey(50%)", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        log.clear();
        // A fresh blue target for each case, so a refused drop shows as the blue staying.
        ColorWell& target = well(aip::ArtColor::blue());
        const cocoa::UserDriver::DragResult result =
            user.dropFromOutside(target.platformWidget(), {c.text}, cocoa::NSMakePoint(5, 5));
        // For a refused text, only the colour and the log are checked; the drag's operation is
        // not.
        if (c.result == nullptr)
        {
            EXPECT_EQ(shown(target), "RGB 0,0,1");
            EXPECT_TRUE(log.empty());
        }
        else
        {
            EXPECT_EQ(result.performed, cocoa::DragOperationCopy);
            EXPECT_EQ(log, std::vector<std::string>({"changed:" + std::string(c.result)}));
        }
        // The well leaves the panel but lives on in __wells until tear-down, so it is not drawn or
        // hit by later cases.
        panel().removeWidget(target);
    }
}

TEST_F(ColorWellTest, ADisabledOrNonDroppableWellTakesNoDrop)
{
    ColorWell& target = well(aip::ArtColor::blue());
    target.setEnabled(false);
    user.dropFromOutside(target.platformWidget(), {"RGB(255,0,0)"}, cocoa::NSMakePoint(5, 5));
    auto* platform = dynamic_cast<pui::ColorWell*>(target._impl());
    // First disabled, then enabled but not droppable; neither state lets the drop change the
    // colour or the log.
    platform->setDroppable(false);
    target.setEnabled(true);
    EXPECT_EQ(
        user.dropFromOutside(target.platformWidget(), {"RGB(255,0,0)"}, cocoa::NSMakePoint(5, 5))
            .performed,
        cocoa::DragOperationNone);
    EXPECT_EQ(shown(target), "RGB 0,0,1");
    EXPECT_TRUE(log.empty());
}

TEST_F(ColorWellTest, TheSwatchDragsItsColourAsTextThatReadsBack)
{
    struct Case
    {
        aip::ArtColor color;
        const char* text; // null: no drag
        const char* readBack;
    };
    aip::ArtColor spot = aip::ArtColor::FromRGB(0.2, 0.4, 0.6);
    ASSERT_TRUE(spot.makeNamed("Denim", 0, kCustomSpotColor));
    AIColor pattern = {}, gradient = {};
    pattern.kind = kPattern;
    gradient.kind = kGradient;
    // The writer rounds each value, so 12.5% is written as 13%. Lab a and b are written plus 128,
    // so -0.4 and 0.6 give 128 and 129 and read back as 0 and 1. 359.6 degrees rounds to 360. A
    // spot colour is written as its RGB values, 0.2 times 255 giving 51. Pattern and gradient
    // colours have no text, so no drag starts.
    const Case cases[] = {
        {aip::ArtColor::FromRGB(1, 0, 0), "RGB(255,0,0)", "RGB 1,0,0"},
        {aip::ArtColor(0.5), "Gray(50%)", "Gray 0.5"},
        // 12.5 rounds away from zero.
        {aip::ArtColor(0.125), "Gray(13%)", "Gray 0.13"},
        {aip::ArtColor(0, 1, 1, 0.25), "CMYK(0%,100%,100%,25%)", "CMYK 0,1,1,0.25"},
        {aip::ArtColor::FromLab(53.2, -0.4, 0.6), "Lab(53,128,129)", "Lab 53,0,1"},
        {aip::ArtColor::FromHSB(2 * M_PI / 3, 1, 0.5), "HSB(120\xC2\xB0,100%,50%)",
         "HSB 2.09,1,0.5"},
        {aip::ArtColor::FromHSB(359.6 * M_PI / 180, 1, 1), "HSB(360\xC2\xB0,100%,100%)",
         "HSB 6.28,1,1"},
        {spot, "RGB(51,102,153)", "RGB 0.2,0.4,0.6"},
        {aip::ArtColor::none(), "None", "None"},
        {aip::ArtColor(pattern), nullptr, nullptr},
        {aip::ArtColor(gradient), nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text != nullptr ? c.text : "no text");
        log.clear();
        // The source stands at x 10 and the target at 100, so the two 40-wide wells never overlap.
        ColorWell& source = well(c.color, 10);
        ColorWell& target = well(aip::ArtColor::blue(), 100);
        const cocoa::UserDriver::DragResult result =
            user.dragAndDrop(source.platformWidget(), target.platformWidget());
        if (c.text == nullptr)
        {
            EXPECT_FALSE(result.began);
            EXPECT_TRUE(log.empty());
        }
        else
        {
            EXPECT_EQ(result.carried, c.text);
            EXPECT_EQ(result.performed, cocoa::DragOperationCopy);
            EXPECT_EQ(log, std::vector<std::string>({"changed:" + std::string(c.readBack)}));
        }
        panel().removeWidget(source);
        panel().removeWidget(target);
    }
}

TEST_F(ColorWellTest, TheWriterNeverWritesANumberTheReaderRefuses)
{
    // Rounded, these would be -1; the text says 0 and reads back.
    ColorWell& lab = well(aip::ArtColor::FromLab(50, -128.6, 0), 10);
    ColorWell& target = well(aip::ArtColor::blue(), 100);
    const cocoa::UserDriver::DragResult result =
        user.dragAndDrop(lab.platformWidget(), target.platformWidget());
    // A minus sign would make the drop refused, so its absence and one logged change show the text
    // was read back.
    EXPECT_EQ(result.carried.find('-'), std::string::npos) << result.carried;
    EXPECT_EQ(result.performed, cocoa::DragOperationCopy);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ColorWellTest, DragsStayInsideTheApplicationAndNeverOntoTheirOwnWell)
{
    ColorWell& source = well(aip::ArtColor::FromRGB(1, 0, 0));
    // A drag out of the application begins but is offered no operation, and dropping a well on
    // itself performs none.
    const cocoa::UserDriver::DragResult outside = user.dragOutside(source.platformWidget());
    EXPECT_TRUE(outside.began);
    EXPECT_EQ(outside.operation, cocoa::DragOperationNone);
    EXPECT_EQ(user.dragAndDrop(source.platformWidget(), source.platformWidget()).performed,
              cocoa::DragOperationNone);
    // Not draggable: no drag begins.
    dynamic_cast<pui::ColorWell*>(source._impl())->setDraggable(false);
    // Once dragging is turned off on the platform well, no drag begins at all.
    EXPECT_FALSE(user.dragOutside(source.platformWidget()).began);
    EXPECT_TRUE(log.empty());
}

TEST_F(ColorWellTest, TheHostPickerOpensOnTheColourAndItsAcceptedColourIsKeptPlain)
{
    host::Paint& paint = host.paint();
    AIColor nearGrey = {};
    nearGrey.kind = kThreeColor;
    // The green differs from the others by 0.0003, which is under 0.11/255 (about 0.00043), so the
    // accepted colour is stored as Gray.
    nearGrey.c.rgb = {0.2f, 0.2003f, 0.2f};
    aip::ArtColor spot = aip::ArtColor::FromRGB(0.2, 0.4, 0.6);
    ASSERT_TRUE(spot.makeNamed("Denim", 0, kCustomSpotColor));
    AIColor pattern = {};
    pattern.kind = kPattern;
    AIColor none = {};
    none.kind = kNoneColor;

    ColorWell& grey = well(aip::ArtColor(0.25));
    bool showing = false;
    // The picker script answers in this order: cancel, near grey, spot, pattern, none. next counts
    // the calls, and the named well's click below uses the sixth answer.
    std::vector<std::optional<AIColor>> answers = {std::nullopt, nearGrey, spot.toAIColor(),
                                                   pattern, none};
    size_t next = 0;
    paint.colorPickerScript = [&](const AIColor&)
    {
        // Records whether the well reports the picker as open while it runs; after the click
        // returns, it must read closed again.
        showing = pui::ColorWell::colorPickerShowing();
        return answers[next++];
    };
    // Cancelled: nothing changes and nothing runs; grey opens the picker as RGB.
    ASSERT_TRUE(user.click(grey.platformWidget()));
    EXPECT_TRUE(showing);
    EXPECT_FALSE(pui::ColorWell::colorPickerShowing());
    ASSERT_EQ(paint.colorPickers.size(), 1u);
    EXPECT_EQ(paint.colorPickers[0].kind, kThreeColor);
    // Grey levels here are one minus the RGB level: 0.25 opens as 0.75, and the RGB 0.2 answer
    // comes back as Gray 0.8.
    EXPECT_NEAR(paint.colorPickers[0].c.rgb.green, 0.75, 1e-6);
    EXPECT_EQ(shown(grey), "Gray 0.25");
    EXPECT_TRUE(log.empty());

    // Components within 0.11 of 255 of each other make a grey.
    ASSERT_TRUE(user.click(grey.platformWidget()));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.back(), "changed:Gray 0.8");
    // A spot colour is kept as plain RGB.
    ASSERT_TRUE(user.click(grey.platformWidget()));
    EXPECT_EQ(log.back(), "changed:RGB 0.2,0.4,0.6");
    EXPECT_EQ(colorOf(grey).colorType(), aip::ArtColor::RGBTypeCode);
    // A pattern or no paint is not kept, and as nothing changed nothing runs.
    ASSERT_TRUE(user.click(grey.platformWidget()));
    ASSERT_TRUE(user.click(grey.platformWidget()));
    // The pattern and none answers were both used, but neither changed the colour, so the log
    // still holds two entries.
    EXPECT_EQ(next, 5u);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(shown(grey), "RGB 0.2,0.4,0.6");

    // A spot colour opens the picker on its own record; a disabled well opens none.
    ColorWell& named = well(spot, 100);
    answers.push_back(std::nullopt);
    ASSERT_TRUE(user.click(named.platformWidget()));
    // The named well opens the picker with a custom colour record instead of RGB values.
    EXPECT_EQ(paint.colorPickers.back().kind, kCustomColor);
    named.setEnabled(false);
    user.click(named.platformWidget());
    // Six pickers in all: five from the grey well and one from the named well, while the disabled
    // click added none.
    EXPECT_EQ(paint.colorPickers.size(), 6u);
}

TEST_F(ColorWellTest, SetCurrentColorKeepsWhatAWellCanShowAndRunsNothing)
{
    ColorWell& target = well(aip::ArtColor::blue());
    // A pattern cannot be shown in a well and is dropped, leaving the blue.
    target.setCurrentColor(ArtColor(ArtColor::PatternStyle()));
    EXPECT_EQ(shown(target), "RGB 0,0,1");
    // The hue is kept in radians, so 1 radian reads back as 1.
    target.setCurrentColor(ArtColor::FromHSB(Angle(1.0, Angle::RadianUnits), 0.5, 0.25));
    EXPECT_EQ(shown(target), "HSB 1,0.5,0.25");
    // Gradients belong to a document.
    ASSERT_NE(host.driver().newDocument("Swatches"), nullptr);
    {
        std::unique_ptr<Gradient> ramp = Gradient::create();
        ASSERT_TRUE(ramp);
        // The stop's colour is red, and red is what the well takes from the gradient.
        ASSERT_TRUE(ramp->setStopAtIndex(0, Gradient::Stop(0.5, 0, ArtColor(1.0, 0.0, 0.0), 1)));
        target.setCurrentColor(ArtColor(ArtColor::GradientStyle(*ramp, ArtboardPoint(), Angle(), 1,
                                                                TransformMatrix(), Angle(), 0)));
        EXPECT_EQ(shown(target), "RGB 1,0,0") << "the colour where the gradient starts";
        ramp->dispose();
    }
    // With the document closed, a gradient style with no gradient leaves the red in place.
    host.driver().closeDocument(host.documents().at(0));
    target.setCurrentColor(ArtColor(ArtColor::GradientStyle()));
    EXPECT_EQ(shown(target), "RGB 1,0,0") << "a gradient paint without a gradient changes nothing";
    // None of the setCurrentColor calls ran the callback; valueChanged() runs it once, on demand.
    EXPECT_TRUE(log.empty());
    target.valueChanged();
    EXPECT_EQ(log, std::vector<std::string>({"changed:RGB 1,0,0"}));

    const ColorWell empty;
    // A well with no view answers black and has no callback.
    EXPECT_TRUE(empty.currentColor() == ArtColor::black());
    EXPECT_EQ(empty.valueChangedCallback(), nullptr);
    EXPECT_NE(target.valueChangedCallback(), nullptr);
}

TEST_F(ColorWellTest, TheSwatchIsDrawnForEachKindDisabledAndFocused)
{
    ColorWell& none = well(aip::ArtColor::none(), 10);
    std::vector<cocoa::DrawOp> ops = drawingOf(none.platformWidget());
    // The empty swatch draws a white fill first, then three strokes across it and one frame.
    ASSERT_GE(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, cocoa::DrawOp::FillRect);
    EXPECT_EQ(ops[0].color.red, 1);
    EXPECT_EQ(ops[0].color.blue, 1);
    const std::vector<cocoa::DrawOp> diagonals = ofKind(ops, cocoa::DrawOp::StrokePath);
    ASSERT_EQ(diagonals.size(), 3u);
    for (const cocoa::DrawOp& line : diagonals)
    {
        EXPECT_EQ(line.color.red, 1);
        EXPECT_NEAR(line.color.blue, 1.0 / 15.0, 1e-9);
    }
    EXPECT_EQ(ofKind(ops, cocoa::DrawOp::FrameRect).size(), 1u);

    panel().removeWidget(none);
    ColorWell& red = well(aip::ArtColor::FromRGB(1, 0, 0), 100);
    red.setEnabled(false);
    ops = drawingOf(red.platformWidget());
    ASSERT_EQ(ops.size(), 3u) << "the swatch, its frame and the veil";
    EXPECT_EQ(ops[0].color.red, 1);
    EXPECT_EQ(ops[0].color.green, 0);
    EXPECT_EQ(ops[1].kind, cocoa::DrawOp::FrameRect);
    EXPECT_EQ(ops[1].color.red, 0);
    // The veil is half transparent and drawn source-atop, so it covers only what the swatch and
    // frame already drew.
    EXPECT_EQ(ops[2].operation, cocoa::CompositingOperationSourceAtop);
    EXPECT_EQ(ops[2].color.alpha, 0.5);

    red.setEnabled(true);
    user.click(red.platformWidget());
    EXPECT_TRUE(red.hasFocus());
    ops = drawingOf(red.platformWidget());
    ASSERT_EQ(ops.size(), 3u);
    // With focus, the third operation is a clipped frame in the highlight colour instead of the
    // veil.
    EXPECT_EQ(ops[2].kind, cocoa::DrawOp::FrameRect);
    EXPECT_TRUE(ops[2].clipped);
    EXPECT_NE(ops[2].color.red, 0) << "the theme's highlight, not black";
}

} // namespace
} // namespace core
} // namespace orv
