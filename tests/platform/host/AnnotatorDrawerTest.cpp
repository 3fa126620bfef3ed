// Drawing during annotation passes: what annotators draw is recorded with the drawer's state,
// text has fixed metrics, and a drawer is good for its own pass only.
#include "HostTestSupport.h"

#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIAnnotatorDrawer.h"

#include <cstring>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// The drawer of the most recent draw pass, kept past the end of that pass so the last test can
// hand it back once the pass is over. Each pass overwrites it, so after annotate() it holds the
// second annotator's drawer.
AIAnnotatorDrawer* gKeptDrawer = nullptr;
// The four GetTextBounds results of the latest pass, in call order; the second pass overwrites the
// first with the same values.
AIRect gBounds[4];

// Acquires the drawer suite through the message's basic suite; drawingEntry releases it again
// before returning.
const AIAnnotatorDrawerSuite* drawerSuite(void* message)
{
    const void* suite = nullptr;
    static_cast<SPMessageData*>(message)->basic->AcquireSuite(
        kAIAnnotatorDrawerSuite, kAIAnnotatorDrawerSuiteVersion, &suite);
    return static_cast<const AIAnnotatorDrawerSuite*>(suite);
}

// Answers only the draw-annotation call of the annotation caller; any other caller or selector
// succeeds doing nothing. Each pass yields three recorded drawings: the line, the filled rect and
// the centred text. The text-bounds calls add none, which is why two annotators give six drawings.
SPErr drawingEntry(const char* caller, const char* selector, void* message)
{
    if (std::strcmp(caller, kAIAnnotationCaller) != 0 ||
        std::strcmp(selector, kAIDrawAnnotationSelector) != 0)
        return kSPNoError;
    AIAnnotatorMessage* record = static_cast<AIAnnotatorMessage*>(message);
    const AIAnnotatorDrawerSuite* draw = drawerSuite(message);
    AIAnnotatorDrawer* drawer = record->drawer;
    gKeptDrawer = drawer;
    const AIPoint from = {1, 2}, to = {30, 40};
    // Drawn before any Set call, so this line carries the drawer's starting colour, opacity and
    // font.
    draw->DrawLine(drawer, &from, &to);
    const AIRGBColor red = {65535, 0, 0};
    draw->SetColor(drawer, &red);
    draw->SetOpacity(drawer, 0.5);
    draw->SetFontSize(drawer, 10.0);
    const AIRect box = {5, 6, 50, 60};
    draw->DrawRect(drawer, &box, true);
    const AIPoint at = {100, 200};
    // Measured after the font size was set to 10, so each column is 0.6 × 10 = 6 points.
    draw->GetTextBounds(drawer, ai::UnicodeString("abc"), nullptr, true, false, &gBounds[0]);
    draw->GetTextBounds(drawer, ai::UnicodeString("ab\r\ncd\nwxyz"), &at, false, true, &gBounds[1]);
    draw->GetTextBounds(drawer, ai::UnicodeString("ab\r\ncd"), nullptr, true, false, &gBounds[2]);
    draw->GetTextBounds(drawer, ai::UnicodeString("ab設定"), nullptr, true, false, &gBounds[3]);
    draw->DrawTextAligned(drawer, ai::UnicodeString("Größe"), kAIAnnotatorTextAlignCenter, 0, &box,
                          true);
    static_cast<SPMessageData*>(message)->basic->ReleaseSuite(kAIAnnotatorDrawerSuite,
                                                              kAIAnnotatorDrawerSuiteVersion);
    return kSPNoError;
}

class HostAnnotatorDrawerTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // Both annotators below belong to this one plugin, so drawingEntry runs once for each of
        // them per annotate().
        painter = driver.attach("Painter", drawingEntry);
        const AIAnnotatorSuite& annotators =
            suite<AIAnnotatorSuite>(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion);
        AIAnnotatorHandle annotator = nullptr;
        // The handle is overwritten; the drawings are told apart by annotator name instead.
        ASSERT_EQ(annotators.AddAnnotator(painter->ref(), "First", &annotator), kNoErr);
        ASSERT_EQ(annotators.AddAnnotator(painter->ref(), "Second", &annotator), kNoErr);
        driver.newDocument("Untitled-1");
    }

    const AIAnnotatorDrawerSuite& draw()
    {
        return suite<AIAnnotatorDrawerSuite>(kAIAnnotatorDrawerSuite,
                                             kAIAnnotatorDrawerSuiteVersion);
    }

    PluginRecord* painter = nullptr;
};

TEST_F(HostAnnotatorDrawerTest, DrawingsAreRecordedWithTheStateOfTheirMoment)
{
    // Two passes, one per annotator.
    ASSERT_EQ(driver.annotate(), 2);
    const std::vector<Drawing>& drawn = host.annotators().drawings();
    ASSERT_EQ(drawn.size(), 6u);

    // Each annotator starts from black, opaque, the default font at 12 points.
    for (size_t first : {0u, 3u})
    {
        // Indices 0 and 3 are each pass's first drawing, since every pass records three.
        const Drawing& line = drawn[first];
        EXPECT_EQ(line.kind, "line");
        EXPECT_EQ(line.annotator, first == 0 ? "First" : "Second");
        ASSERT_EQ(line.points.size(), 2u);
        EXPECT_EQ(line.points[1].h, 30);
        EXPECT_EQ(line.points[1].v, 40);
        EXPECT_EQ(line.color.red, 0);
        EXPECT_EQ(line.opacity, 1.0);
        EXPECT_EQ(line.fontSize, 12.0);
        EXPECT_EQ(line.font, host.fonts().defaultFont()->name);
    }
    const Drawing& rect = drawn[1];
    EXPECT_EQ(rect.kind, "rect");
    EXPECT_TRUE(rect.fill);
    EXPECT_EQ(rect.rect.right, 50);
    EXPECT_EQ(rect.color.red, 65535);
    EXPECT_EQ(rect.opacity, 0.5);
    const Drawing& text = drawn[2];
    EXPECT_EQ(text.kind, "text");
    EXPECT_EQ(text.text, "Größe");
    EXPECT_EQ(text.alignment, kAIAnnotatorTextAlignCenter);
    EXPECT_EQ(text.fontSize, 10.0);
    // The text was recorded in the same call as the line before it, so they share one pass.
    EXPECT_EQ(text.pass, drawn[0].pass);
    EXPECT_EQ(text.view, host.documents().frontmost()->currentView()->handle());
}

TEST_F(HostAnnotatorDrawerTest, TextIsMeasuredWithFixedMetrics)
{
    driver.annotate();
    // 0.6 of the size per column, two for a wide character; a line is the size high, 1.25 of it
    // with the descent.
    struct Case
    {
        AIRect bounds;
        AIRect expected;
    } cases[] = {
        {gBounds[0], {0, 0, 18, 10}},
        // Three lines ("\r\n" is one break), the longest of four code points, moved to (100, 200).
        {gBounds[1], {100, 200, 124, 200 + 3 * 13}},
        // Single-line: the break counts as two more characters.
        {gBounds[2], {0, 0, 36, 10}},
        // Two narrow and two wide characters: six columns.
        {gBounds[3], {0, 0, 36, 10}},
    };
    // Worked example for the second case: "wxyz" is the longest line, at 4 × 6 = 24 points, so the
    // right edge is 100 + 24 = 124. "abc" gives 3 × 6 = 18. The six characters of the single-line
    // "ab\r\ncd" give 36. "ab設定" gives 2 + 2 × 2 = 6 columns, also 36.
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bounds.left, c.expected.left);
        EXPECT_EQ(c.bounds.top, c.expected.top);
        EXPECT_EQ(c.bounds.right, c.expected.right);
        EXPECT_EQ(c.bounds.bottom, c.expected.bottom);
    }
}

TEST_F(HostAnnotatorDrawerTest, ADrawerIsRefusedOutsideItsPassAndBadValuesLeaveItAsItWas)
{
    driver.annotate();
    const size_t drawn = host.annotators().drawings().size();
    const AIPoint a = {0, 0};
    // The pass this drawer belonged to has ended, so the call is refused and nothing is recorded.
    EXPECT_EQ(draw().DrawLine(gKeptDrawer, &a, &a), kBadParameterErr);
    EXPECT_EQ(host.annotators().drawings().size(), drawn);

    // Inside a pass: out-of-range values are refused and change nothing.
    AIAnnotatorDrawer drawer;
    // A drawer on the stack, made active by hand, stands in for a pass. The checks further down
    // expect the starting values, so each refused call must leave the drawer as it was.
    drawer.view = nullptr;
    drawer.pass = 0;
    host.annotators().setActiveDrawer(&drawer);
    EXPECT_EQ(draw().SetOpacity(&drawer, 1.5), kOutOfRangeErr);
    EXPECT_EQ(draw().SetFontSize(&drawer, 0.0), kOutOfRangeErr);
    EXPECT_EQ(draw().SetLineWidth(&drawer, -1.0), kOutOfRangeErr);
    // A key that points at the drawer itself is no known font.
    EXPECT_EQ(draw().SetFontByFontKey(&drawer, reinterpret_cast<AIFontKey>(&drawer)),
              kBadParameterErr);
    // These bytes begin with a GIF signature rather than a PNG one.
    const unsigned char notPNG[8] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_EQ(draw().DrawPNGImage(&drawer, notPNG, sizeof(notPNG), &a), kBadParameterErr);
    EXPECT_EQ(drawer.opacity, 1.0);
    EXPECT_EQ(drawer.fontSize, 12.0);
    EXPECT_EQ(drawer.lineWidth, 1.0);
    EXPECT_EQ(drawer.font, nullptr);
    // Deactivated before the stack drawer goes out of scope, so it does not stay active
    // afterwards.
    host.annotators().setActiveDrawer(nullptr);
    EXPECT_EQ(host.annotators().drawings().size(), drawn);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
