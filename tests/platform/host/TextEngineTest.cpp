// The simulated text engine: counting of its objects with the audit of what callers still
// hold, refused releases, the call log, scripted answers and injected failures, and the fonts
// shared with "AI Font Suite".
#include "platform/host/HostTestSupport.h"

#include "platform/sdk/AIFont.h"
#include "platform/sdk/ATESuites.h"

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class TextEngineTest : public HostTest
{
protected:
    // Both suites reach the one simulated engine: the font suite turns font keys into engine fonts
    // and back, and the engine's own font suite adds and releases references on them.
    const AIFontSuite& fonts() { return suite<AIFontSuite>(kAIFontSuite, kAIFontSuiteVersion); }
    const ATE::FontSuite& engineFonts() { return suite<ATE::FontSuite>(ATE_SUITE_NAME(Font), 1); }
};

TEST_F(TextEngineTest, FontsGoBetweenKeysAndEngineFonts)
{
    const AIFontKey bold = host.fonts().at(1)->key();
    ATE::FontRef first = nullptr, second = nullptr;
    ASSERT_EQ(fonts().FontFromFontKey(bold, &first), kNoErr);
    ASSERT_EQ(fonts().FontFromFontKey(bold, &second), kNoErr);
    // Two lookups of one font give the same pointer but count two references, so each lookup needs
    // its own release.
    EXPECT_EQ(first, second) << "one engine font per installed font";
    EXPECT_EQ(host.text().outstanding(TextKind::Font), 2);

    AIFontKey back = nullptr;
    ASSERT_EQ(fonts().FontKeyFromFont(first, &back), kNoErr);
    EXPECT_EQ(back, bold);
    // An address that is not an engine font is refused rather than read.
    EXPECT_EQ(fonts().FontKeyFromFont(reinterpret_cast<ATE::FontRef>(&back), &back),
              kBadParameterErr);

    EXPECT_EQ(engineFonts().Release(first), ATE::kNoError);
    EXPECT_EQ(engineFonts().Release(second), ATE::kNoError);
    // Outstanding counts what callers hold, not what exists: it is zero here while the font object
    // itself stays.
    EXPECT_EQ(host.text().outstanding(), 0);
    // The engine keeps its font: the address still names it.
    EXPECT_EQ(engineFonts().AddRef(first), ATE::kNoError);
    EXPECT_EQ(engineFonts().Release(first), ATE::kNoError);
    // The AddRef and Release after the count fell to zero balance each other, so no over-release
    // is recorded.
    EXPECT_EQ(host.text().overReleases(), 0);
}

TEST_F(TextEngineTest, FontInformationIsTheRecordsAsSet)
{
    host.fonts().at(2)->info.script = 25;
    host.fonts().at(2)->info.flag7 = 1;
    AIFontInfo info;
    ASSERT_EQ(fonts().GetFontInfo(host.fonts().at(2)->key(), &info), kNoErr);
    EXPECT_EQ(info.script, 25);
    EXPECT_EQ(info.flag7, 1);
    EXPECT_EQ(fonts().GetFontInfo(nullptr, &info), kBadParameterErr);
}

TEST_F(TextEngineTest, ReleasesOfUnknownObjectsAreRefusedAndCounted)
{
    ATE::FontRef font = nullptr;
    fonts().FontFromFontKey(host.fonts().at(0)->key(), &font);
    int local = 0;
    // A stack address and a null both return kBadParameter, yet the count below is 1: only the
    // refused release counts, not the refused AddRef.
    EXPECT_EQ(engineFonts().Release(reinterpret_cast<ATE::FontRef>(&local)), ATE::kBadParameter);
    EXPECT_EQ(engineFonts().AddRef(nullptr), ATE::kBadParameter);
    EXPECT_EQ(host.text().overReleases(), 1);
    // Gives back the reference the lookup took, so none stays outstanding.
    engineFonts().Release(font);
}

TEST_F(TextEngineTest, CallsAreLoggedAndInjectedFailuresDoNothing)
{
    ATE::FontRef font = nullptr;
    fonts().FontFromFontKey(host.fonts().at(0)->key(), &font);
    // Clearing after the lookup leaves only the two releases in the log.
    host.text().clearCalls();
    host.faults().failFunction(ATE_SUITE_NAME(Font), "Release");
    // The injected fault returns its own code and changes nothing; the second release succeeding
    // shows it applied to one call only.
    EXPECT_EQ(engineFonts().Release(font), ATE::kInjectedFault);
    EXPECT_EQ(host.text().outstanding(), 1) << "the failed release kept its reference";
    EXPECT_EQ(engineFonts().Release(font), ATE::kNoError);
    // The failed call is logged too, named as the suite's short name, a dot and the function.
    EXPECT_EQ(host.text().calls(), (std::vector<std::string>{"Font.Release", "Font.Release"}));
    EXPECT_EQ(host.text().callCount("Font.Release"), 2u);
}

TEST_F(TextEngineTest, ScriptedAnswersAreTakenOnceOrAlways)
{
    TextEngine& engine = host.text();
    int64_t value = 0;
    // Answers are keyed as "Kind.Function"; a plain answer is consumed by the first matching take.
    engine.answerValue("Story.GetSize", 7);
    // Another function of the same kind finds no answer and leaves the Story.GetSize one in place.
    EXPECT_FALSE(engine.takeValue(TextKind::Story, "GetIndex", value));
    EXPECT_TRUE(engine.takeValue(TextKind::Story, "GetSize", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(engine.takeValue(TextKind::Story, "GetSize", value));

    // With FaultMode::Always the answer stays after each take until clearScripts removes it.
    engine.answerNull("TextLine.GetGlyphRunsIterator", FaultMode::Always);
    EXPECT_TRUE(engine.takeNull(TextKind::TextLine, "GetGlyphRunsIterator"));
    EXPECT_TRUE(engine.takeNull(TextKind::TextLine, "GetGlyphRunsIterator"));
    engine.clearScripts();
    EXPECT_FALSE(engine.takeNull(TextKind::TextLine, "GetGlyphRunsIterator"));
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
