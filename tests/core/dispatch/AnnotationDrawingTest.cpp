// Drawing over a view while an annotator of a plug-in running in process draws: the state
// each pass starts in, font types found by name (or not), colours with their opacity, the
// lines of a text, and the neutral answers outside a pass.
#include "support/DispatchHarness.h"

#include "aip/dispatch/Annotate.h"
#include "aip/text/Font.h"
#include "core/dispatch/AnnotationFontType.h"
#include "core/dispatch/Annotator.h"
#include "platform/sdk/AIAnnotatorDrawer.h"

#include <functional>

namespace orv
{
namespace core
{
namespace
{

namespace annotate = orv::aip::annotate;

class AnnotationDrawingTest : public dispatchtest::DispatchHarness
{
protected:
    // Starts the plug-in with an annotator that runs `drawing` in each pass.
    void startDrawing()
    {
        start(
            [this]
            {
                Annotator& annotator = keep(new Annotator("Drawing Test", probe("pass", [this] {
                                                              if (drawing)
                                                                  drawing();
                                                          })));
                dispatcher()->registerAnnotator(annotator);
            });
        driver.newDocument("Drawn");
    }

    // Runs one pass; the host's drawings of it.
    std::vector<host::Drawing> pass(std::function<void()> draw)
    {
        drawing = std::move(draw);
        host.annotators().drawings().clear();
        EXPECT_EQ(driver.annotate(), 1);
        drawing = nullptr;
        return host.annotators().drawings();
    }

    static std::string fontName()
    {
        aip::Font* font = annotate::font();
        const std::string name = font != nullptr ? font->name() : "none";
        if (font != nullptr)
            font->release();
        return name;
    }

    std::function<void()> drawing;
};

TEST_F(AnnotationDrawingTest, OutsideAPassNothingIsDrawnAndTheAnswersAreNeutral)
{
    startDrawing();
    host.faults().countCalls(true);
    EXPECT_FALSE(annotate::line(aip::Point(0, 0), aip::Point(1, 1)));
    EXPECT_FALSE(annotate::rect(aip::Rect(0, 0, 5, 5), true));
    EXPECT_FALSE(annotate::text("x", aip::Point(0, 0), false));
    const aip::Color color = annotate::color();
    EXPECT_EQ(std::vector<double>({color.r, color.g, color.b, color.a}),
              std::vector<double>({0, 0, 0, 1}));
    EXPECT_EQ(annotate::font(), nullptr);
    EXPECT_EQ(annotate::fontSize(), 0);
    const aip::Rect bounds = annotate::textBounds("abc", true);
    EXPECT_EQ(std::vector<double>({bounds.origin.x, bounds.origin.y, bounds.size.width,
                                   bounds.size.height}),
              std::vector<double>({0, 0, 0, 0}));
    annotate::setFontSize(20);
    EXPECT_EQ(host.faults().calls(kAIAnnotatorDrawerSuite, "SetFontSize"), 0);
}

TEST_F(AnnotationDrawingTest, FontTypesAreFoundByNameAndFallBackToTheDefaults)
{
    startDrawing();
    // Without the faces of the table the drawer keeps its font and takes the size.
    pass(
        [&]
        {
            EXPECT_EQ(fontName(), "HostSans-Regular");
            EXPECT_EQ(annotate::fontSize(), 13);
            annotate::setFontType(annotate::FontType7);
            EXPECT_EQ(fontName(), "HostSans-Regular");
            EXPECT_EQ(annotate::fontSize(), 8.5);
        });

    host.fonts().install("Lucida Grande", "Lucida Grande", "Regular");
    host.fonts().install("Verdana Bold Italic", "Verdana", "Bold Italic");
    struct Case
    {
        int type;
        const char* font;
        double size;
    };
    // "Lucida Grande Bold" is missing: "Lucida Grande" stands in. 9 and above are type 0.
    const Case cases[] = {{0, "Lucida Grande", 13},       {2, "Lucida Grande", 13},
                          {4, "Verdana Bold Italic", 12.5}, {6, "Lucida Grande", 9},
                          {8, "Verdana Bold Italic", 8.5},  {9, "Lucida Grande", 13},
                          {-1, "Lucida Grande", 13}};
    pass(
        [&]
        {
            for (const Case& c : cases)
            {
                annotate::setFontSize(40);
                annotate::setFontType(static_cast<annotate::FontType>(c.type));
                EXPECT_EQ(fontName(), c.font) << c.type;
                EXPECT_EQ(annotate::fontSize(), c.size) << c.type;
            }
        });
    EXPECT_EQ(__pubAnnoFontTypeToIntAnnoFontType(core::annotate::FontType8), annotate::FontType8);
    EXPECT_EQ(__pubAnnoFontTypeToIntAnnoFontType(static_cast<core::annotate::FontType>(9)),
              annotate::FontType0);
}

TEST_F(AnnotationDrawingTest, ColoursCarryTheirOpacityAndEveryPassStartsBlackAndOneWide)
{
    startDrawing();
    std::vector<host::Drawing> drawn = pass(
        [&]
        {
            annotate::setColor(aip::Color(1.0, 0.5, 0.0, 0.25));
            const aip::Color color = annotate::color();
            EXPECT_NEAR(color.g, 0.5, 1.0 / 65535);
            EXPECT_EQ(color.a, 0.25);
            annotate::line(aip::Point(0.5, -0.5), aip::Point(10.4, 20.6));
            const aip::Point none[1] = {aip::Point(0, 0)};
            EXPECT_FALSE(annotate::polygon(none, 0, true));
        });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].color.red, 65535);
    EXPECT_EQ(drawn[0].color.green, 32768);
    EXPECT_EQ(drawn[0].opacity, 0.25);
    // Halves away from zero.
    EXPECT_EQ(std::vector<int32_t>({drawn[0].points[0].h, drawn[0].points[0].v,
                                    drawn[0].points[1].h, drawn[0].points[1].v}),
              std::vector<int32_t>({1, -1, 10, 21}));

    // The next pass starts again from black at full opacity, one unit wide.
    drawn = pass([] { annotate::line(aip::Point(0, 0), aip::Point(1, 1)); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].color.red, 0);
    EXPECT_EQ(drawn[0].opacity, 1.0);
    EXPECT_EQ(drawn[0].lineWidth, 1.0);
}

TEST_F(AnnotationDrawingTest, ATextEndingInABreakDrawsAnEmptyLastLine)
{
    startDrawing();
    std::vector<host::Drawing> drawn =
        pass([] { EXPECT_TRUE(annotate::text("one\ntwo\n", aip::Point(10, 10), true)); });
    ASSERT_EQ(drawn.size(), 3u);
    // The line height of 13 points with the descent is 16, 18 padded: lines 23.4 apart.
    EXPECT_EQ(drawn[0].text, "one");
    EXPECT_EQ(drawn[2].text, "");
    EXPECT_EQ(drawn[1].rect.top, 33);
    EXPECT_EQ(drawn[2].rect.top, 57);
    // Each line is drawn unpadded.
    EXPECT_EQ(drawn[0].rect.bottom - drawn[0].rect.top, 16);
}

} // namespace
} // namespace core
} // namespace orv
