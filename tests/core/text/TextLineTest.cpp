// Composed lines and their glyph runs: baselines and origins as the engine gives them (scaled by
// the document), glyph ids, metrics, the run's features and font, its text, and the indexed
// reads that stop at the ends.
#include "support/TextFixture.h"

#include "core/text/Font.h"
#include "core/text/TextArt.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextGlyphRun.h"
#include "core/text/TextLine.h"
#include "core/text/TextRange.h"

namespace orv
{
namespace core
{
namespace
{

// Fixture that makes point text and reads back its composed lines.
class TextLineTest : public test::TextTest
{
protected:
    // The frame is kept in the member so a test can change the text and then read fresh lines from
    // it.
    std::vector<std::shared_ptr<TextLine>> linesOf(const std::string& text,
                                                   AIRealPoint anchor = {10, 700})
    {
        frame = pointText(text, anchor);
        return artOf(frame).text()->textLines();
    }

    host::TextFrameObject* frame = nullptr;
};

TEST_F(TextLineTest, BaselinesComeAsTheEngineGivesThem)
{
    std::vector<std::shared_ptr<TextLine>> lines = linesOf("abcd\ref", {10, 700});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->baselineCount(), 1);
    ArtboardPoint start, end;
    ASSERT_TRUE(lines[0]->baseline(0, start, end));
    // Engine coordinates, vertical axis up, no sign change; four units of 6 points each.
    EXPECT_EQ(start, ArtboardPoint(10, 700));
    EXPECT_EQ(end, ArtboardPoint(34, 700));
    ASSERT_TRUE(lines[1]->baseline(0, start, end));
    // The second line sits one line step lower, and the expected 700 - 14.4 is met only to within
    // 1e-4.
    EXPECT_NEAR(start.y, 700 - 14.4, 1e-4) << "the engine keeps baselines in single precision";

    const ArtboardPoint untouched(-1, -1);
    start = end = untouched;
    // Indices -1 and 1 both fall outside the single baseline, and a refused read writes neither
    // point.
    EXPECT_FALSE(lines[0]->baseline(-1, start, end));
    EXPECT_FALSE(lines[0]->baseline(1, start, end));
    EXPECT_EQ(start, untouched);
    EXPECT_EQ(end, untouched);
}

TEST_F(TextLineTest, RunsFollowTheAttributes)
{
    std::vector<std::shared_ptr<TextLine>> lines = linesOf("aabbb");
    std::unique_ptr<TextRange> part = lines[0]->textRange();
    // Offsets 2 to 5 cover "bbb"; giving them size 24 splits the line into runs of 2 and 3
    // characters.
    part->setRange(2, 5);
    TextCharFeatures big;
    big.setFontSize(24);
    part->setLocalCharFeatures(big);

    // The lines are read again after the change so that their runs reflect the new sizes.
    lines = artOf(frame).text()->textLines();
    std::vector<std::shared_ptr<TextGlyphRun>> runs = lines[0]->glyphRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->charCount(), 2);
    EXPECT_EQ(runs[1]->glyphCount(), 3);
    EXPECT_EQ(*runs[1]->textLine(), *lines[0]) << "the engine keeps its lines";
    double size = 0;
    EXPECT_TRUE(runs[1]->charFeatures()->fontSize(size));
    EXPECT_EQ(size, 24);
    // The expected value is 0.8 × 24 rounded to float, so the run must pass the engine's
    // single-precision ascent on unchanged.
    EXPECT_EQ(runs[1]->ascent(), static_cast<float>(0.8 * 24)) << "widened from single precision";
    EXPECT_DOUBLE_EQ(runs[0]->spaceGlyphWidth(), 6);
    EXPECT_EQ(runs[0]->flattenedFont()->name(), "HostSans-Regular");

    ArtboardPoint origin;
    ASSERT_TRUE(runs[1]->origin(1, origin));
    // Traced: anchor 10, plus two 'a' of width 6, plus one 'b' of width 12 at size 24, gives x =
    // 34.
    EXPECT_EQ(origin, ArtboardPoint(10 + 2 * 6 + 12, 700));
    EXPECT_EQ(runs[1]->originsCount(), 3);
    origin = ArtboardPoint(-1, -1);
    EXPECT_FALSE(runs[1]->origin(-1, origin));
    EXPECT_FALSE(runs[1]->origin(3, origin));
    // Indices -1 and 3 lie outside the three origins, and the output keeps its old value.
    EXPECT_EQ(origin, ArtboardPoint(-1, -1));

    int id = -1;
    EXPECT_EQ(runs[0]->glyphIDCount(), 2);
    ASSERT_TRUE(runs[0]->glyphID(1, id));
    // In this host a glyph id is the character code.
    EXPECT_EQ(id, 'a');
    EXPECT_FALSE(runs[0]->glyphID(2, id));
    // A refused read leaves the id from the previous successful call.
    EXPECT_EQ(id, 'a');
}

TEST_F(TextLineTest, RunContentsAndOrientation)
{
    // A lone line feed is no paragraph break: it stays in the run.
    std::vector<std::shared_ptr<TextLine>> lines = linesOf("a\nb\rc");
    std::vector<std::shared_ptr<TextGlyphRun>> runs = lines[0]->glyphRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The run holds "a\nb\r": the return becomes the caller's ending, while the line feed stays as
    // it is.
    EXPECT_EQ(runs[0]->contents("\r\n"), "a\nb\r\n");
    EXPECT_EQ(runs[0]->contents(""), "a\nb");

    // Engine orientation codes, each paired with the value the run reports; codes 4 and -1 are not
    // among the known ones and give 0.
    const std::pair<int64_t, int> codes[] = {{0, 10}, {3, 40}, {4, 0}, {-1, 0}};
    for (const auto& c : codes)
    {
        // The host answers the next orientation read with the given code.
        host.text().answerValue("GlyphRun.GetGlyphOrientation", c.first);
        EXPECT_EQ(runs[0]->glyphOrientation(), c.second) << c.first;
    }
}

TEST_F(TextLineTest, ALineWithoutRunsAndEmptyHandles)
{
    std::vector<std::shared_ptr<TextLine>> lines = linesOf("one\rtwo");
    // With no run iterator from the engine, the line reports no runs rather than failing.
    host.text().answerNull("TextLine.GetGlyphRunsIterator");
    EXPECT_TRUE(lines[0]->glyphRuns().empty());
    host.text().answerNull("GlyphRunsIterator.Item");
    EXPECT_TRUE(lines[0]->glyphRuns().empty()) << "a null run is left out";

    // Default handles with no engine object behind them: counts read -1, metrics 0, pointers null
    // and text empty.
    TextLine line;
    TextGlyphRun run;
    EXPECT_EQ(line.baselineCount(), -1);
    EXPECT_EQ(run.glyphCount(), -1);
    EXPECT_EQ(run.charCount(), -1);
    EXPECT_EQ(run.originsCount(), -1);
    EXPECT_EQ(run.glyphIDCount(), -1);
    EXPECT_EQ(run.ascent(), 0.0);
    EXPECT_EQ(run.maxCapHeight(), 0.0);
    EXPECT_EQ(run.glyphOrientation(), 0);
    EXPECT_EQ(run.flattenedFont(), nullptr);
    EXPECT_EQ(run.contents("\n"), "");
    EXPECT_EQ(line.textFrame(), nullptr);
}

} // namespace
} // namespace core
} // namespace orv
