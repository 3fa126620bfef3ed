// Character and paragraph features: blank records, numbers that are written whatever is
// assigned, enumerations converted both ways with their fallbacks, the rotation as an angle,
// fonts, dash arrays in single precision, the language tables, tab stops and default character
// features kept by the record, and duplicates.
#include "support/TextFixture.h"

#include "aip/text/TextCharFeatures.h"
#include "core/text/Font.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextTabStop.h"
#include "core/text/TextTabStopSet.h"

#include <cmath>

namespace orv
{
namespace core
{
namespace
{

using TextCharFeaturesTest = test::TextTest;
using TextParaFeaturesTest = test::TextTest;

// A new record exists even with nothing assigned, so isEmpty is false. Getters return whether the
// feature is assigned. Numeric getters write 0 to their output even when unassigned, while
// enumeration, font and dash getters leave it untouched.
TEST_F(TextCharFeaturesTest, ABlankRecordAssignsNothing)
{
    TextCharFeatures features;
    ASSERT_FALSE(features.isEmpty());
    double size = -1;
    EXPECT_FALSE(features.fontSize(size));
    EXPECT_EQ(size, 0) << "a number is written whatever is assigned";
    AutoKernType kern = OpticalKern;
    EXPECT_FALSE(features.autoKernType(kern));
    EXPECT_EQ(kern, OpticalKern) << "an enumeration only when assigned";
    Font font;
    const Font before(font);
    EXPECT_FALSE(features.font(font));
    EXPECT_EQ(font, before);
    std::vector<double> dashes{1, 2};
    EXPECT_FALSE(features.lineDashArray(dashes));
    EXPECT_EQ(dashes.size(), 2u);
    TextCharFeatures::Language language = TextCharFeatures::Language100;
    EXPECT_FALSE(features.language(language));
}

// Clearing a feature makes its getter return false again. For a number the output is set to 0,
// here replacing the 5 put in beforehand.
TEST_F(TextCharFeaturesTest, SetReadAndClear)
{
    TextCharFeatures features;
    features.setFontSize(12);
    double size = 0;
    EXPECT_TRUE(features.fontSize(size));
    EXPECT_EQ(size, 12);
    features.clearFontSize();
    size = 5;
    EXPECT_FALSE(features.fontSize(size));
    EXPECT_EQ(size, 0);

    features.setStylisticSets(3);
    int sets = 0;
    EXPECT_TRUE(features.stylisticSets(sets));
    EXPECT_EQ(sets, 3);
    features.clearStylisticSets();
    EXPECT_FALSE(features.stylisticSets(sets));

    // Rotation is set as an angle: π/2 radians reads back as 90 degrees.
    features.setCharacterRotation(Angle(M_PI / 2, Angle::RadianUnits));
    Angle rotation;
    ASSERT_TRUE(features.characterRotation(rotation));
    EXPECT_NEAR(rotation.asDegrees(), 90, 1e-9);
    bool assigned = false;
    // The engine holds the rotation in degrees, as 90 and not as π/2.
    EXPECT_NEAR(features.ateCharFeatures()->GetCharacterRotation(&assigned), 90, 1e-9);

    features.setLigature(true);
    bool ligature = false;
    EXPECT_TRUE(features.ligature(ligature));
    EXPECT_TRUE(ligature);
}

// Enumerations convert both ways, with fallbacks. Auto-kern value 15 is no auto-kern type, so it
// is stored as NoAutoKern, and AllSmallCaps reaches the engine as kAllSmallCaps.
TEST_F(TextCharFeaturesTest, EnumerationsAndTheirFallbacks)
{
    TextCharFeatures features;
    features.setAutoKernType(static_cast<AutoKernType>(15));
    AutoKernType kern = OpticalKern;
    ASSERT_TRUE(features.autoKernType(kern));
    EXPECT_EQ(kern, NoAutoKern);
    features.setFontCapsOption(AllSmallCaps);
    FontCapsType caps = NormalCaps;
    ASSERT_TRUE(features.fontCapsOption(caps));
    EXPECT_EQ(caps, AllSmallCaps);
    EXPECT_EQ(features.ateCharFeatures()->GetFontCapsOption(nullptr), ATE::kAllSmallCaps);

    // A code the engine holds that no value stands for reads as 0.
    features.ateCharFeatures()->SetFontCapsOption(static_cast<ATE::FontCapsOption>(7));
    ASSERT_TRUE(features.fontCapsOption(caps));
    // Engine code 7 still counts as assigned: the getter returns true with caps 0.
    EXPECT_EQ(caps, 0);
    features.setFigureStyle(TabularOldStyleFigures);
    FigureStyle figures = DefaultFigures;
    ASSERT_TRUE(features.figureStyle(figures));
    EXPECT_EQ(figures, TabularOldStyleFigures);
}

// Languages pass through two tables: Language65 goes to engine code 59 and Language210 to 42.
// Reading back is many-to-one, so engine codes 4 and 5 both read as 210.
TEST_F(TextCharFeaturesTest, LanguagesGoByTheirTables)
{
    TextCharFeatures features;
    std::unique_ptr<ATE::ICharFeatures> engine = features.ateCharFeatures();
    features.setLanguage(TextCharFeatures::Language65);
    EXPECT_EQ(engine->GetLanguage(nullptr), 59);
    TextCharFeatures::Language language = TextCharFeatures::Language10;
    ASSERT_TRUE(features.language(language));
    EXPECT_EQ(language, TextCharFeatures::Language65);
    features.setLanguage(TextCharFeatures::Language210);
    EXPECT_EQ(engine->GetLanguage(nullptr), 42);

    const std::pair<int, int> readings[] = {{4, 210},  {5, 210}, {6, 220},
                                            {15, 120}, {0, 130}, {62, 285}};
    for (const auto& r : readings)
    {
        engine->SetLanguage(static_cast<ATE::Language>(r.first));
        ASSERT_TRUE(features.language(language)) << r.first;
        EXPECT_EQ(language, r.second) << r.first;
    }
    // A value outside the table asks nothing; a code outside the engine's languages is none.
    host.text().clearCalls();
    // 15 is not in the table, so no SetLanguage call reaches the engine.
    features.setLanguage(static_cast<TextCharFeatures::Language>(15));
    EXPECT_EQ(host.text().callCount("CharFeatures.SetLanguage"), 0u);
    engine->SetLanguage(static_cast<ATE::Language>(63));
    language = TextCharFeatures::Language10;
    // Engine code 63 has no value, so the getter returns false and leaves language at Language10.
    EXPECT_FALSE(features.language(language));
    EXPECT_EQ(language, TextCharFeatures::Language10);
    // Every value of the table goes to a code that reads back as the value.
    for (int value = 10; value <= 550; value += 5)
    {
        // A negative code marks a value the table lacks, and those values are skipped. Every other
        // value must round-trip.
        const int32_t code = TextCharFeatures::__pubLanguageToIntLanguage(
            static_cast<TextCharFeatures::Language>(value));
        if (code >= 0)
        {
            EXPECT_EQ(TextCharFeatures::__intLanguageToPubLanguage(code), value);
        }
    }
}

// A font reads back equal to the Font it was set from. Dash arrays keep at most six entries,
// stored in single precision.
TEST_F(TextCharFeaturesTest, FontsAndDashArrays)
{
    TextCharFeatures features;
    const Font serif(host.fonts().at(2)->key());
    features.setFont(serif);
    Font font;
    ASSERT_TRUE(features.font(font));
    EXPECT_EQ(font, serif);

    std::vector<double> dashes{0.1, 2, 3, 4, 5, 6, 7, 8};
    features.setLineDashArray(dashes);
    std::vector<double> read{99};
    ASSERT_TRUE(features.lineDashArray(read));
    // Eight values are given and six kept, and the 99 already in read is replaced, not appended
    // to.
    ASSERT_EQ(read.size(), 6u) << "six components at most";
    // 0.1 comes back as the float nearest 0.1 widened to double, 0.10000000149011612, and not as
    // 0.1.
    EXPECT_EQ(read[0], static_cast<double>(0.1f));
    EXPECT_EQ(read[0], 0.10000000149011612);
    // An empty array is an assigned value: the getter returns true with an empty vector.
    features.setLineDashArray({});
    ASSERT_TRUE(features.lineDashArray(read));
    EXPECT_TRUE(read.empty());

    // A refused array changes nothing.
    host.faults().failFunction(kAIATEPaintSuite, "CreateArrayReal");
    // CreateArrayReal is refused, so the empty array set before stays.
    features.setLineDashArray({1, 2});
    ASSERT_TRUE(features.lineDashArray(read));
    EXPECT_TRUE(read.empty());
}

// Colours go through the paint suite. When a colour is unassigned, the output stays as it is. Each
// colour feature is set, read and cleared through the table of member pointers below.
TEST_F(TextCharFeaturesTest, ColoursGoThroughThePaintSuite)
{
    TextCharFeatures features;
    ArtColor colour(0.25);
    EXPECT_FALSE(features.fillColor(colour));
    EXPECT_EQ(colour, ArtColor(0.25)) << "unassigned: the colour stays";

    struct Row
    {
        void (TextCharFeatures::*set)(const ArtColor&);
        bool (TextCharFeatures::*get)(ArtColor&) const;
        void (TextCharFeatures::*clear)();
        ArtColor value;
    };
    // Each row names a setter, getter and clearer for one colour feature, with a one-, three- or
    // four-component colour to round-trip.
    const Row rows[] = {
        {&TextCharFeatures::setFillColor, &TextCharFeatures::fillColor,
         &TextCharFeatures::clearFillColor, ArtColor(1.0, 0.5, 0.0)},
        {&TextCharFeatures::setStrokeColor, &TextCharFeatures::strokeColor,
         &TextCharFeatures::clearStrokeColor, ArtColor(0.1, 0.2, 0.3, 0.4)},
        {&TextCharFeatures::setFillBackgroundColor, &TextCharFeatures::fillBackgroundColor,
         &TextCharFeatures::clearFillBackgroundColor, ArtColor(0.5)}};
    for (const Row& row : rows)
    {
        (features.*row.set)(row.value);
        ArtColor read;
        ASSERT_TRUE((features.*row.get)(read));
        EXPECT_EQ(read, row.value);
        (features.*row.clear)();
        EXPECT_FALSE((features.*row.get)(read));
    }
    // A Lab colour goes to the engine as CMYK.
    features.setFillColor(ArtColor::FromLab(50, 20, -10));
    ArtColor read;
    ASSERT_TRUE(features.fillColor(read));
    // The Lab colour is converted before it reaches the engine, so it reads back as CMYK, not Lab.
    EXPECT_EQ(read.colorType(), ArtColor::TypeCMYK);

    // Refused by the paint suite: nothing is set, nothing is read.
    features.clearFillColor();
    host.text().clearCalls();
    host.faults().failFunction(kAIATEPaintSuite, "GetApplicationPaint");
    // With GetApplicationPaint refused, setFillColor makes no engine call, so the fill stays
    // cleared and reads unassigned.
    features.setFillColor(ArtColor(1.0));
    EXPECT_EQ(host.text().callCount("CharFeatures.SetFillColor"), 0u);
    EXPECT_FALSE(features.fillColor(read));
    features.setStrokeColor(ArtColor(1.0));
    host.faults().failFunction(kAIATEPaintSuite, "GetAIColor");
    read = ArtColor(0.5);
    // The stroke colour was assigned, but GetAIColor fails, so the getter returns false and leaves
    // read at 0.5.
    EXPECT_FALSE(features.strokeColor(read)) << "assigned, but the suite cannot tell it";
    EXPECT_EQ(read, ArtColor(0.5));
}

// Caps and joins read false until set and go to the engine and back. Clearing the join makes its
// getter false again.
TEST_F(TextCharFeaturesTest, LineCapsAndJoins)
{
    TextCharFeatures features;
    StrokeStyle::CapStyle cap = StrokeStyle::ButtCap;
    EXPECT_FALSE(features.lineCap(cap));
    features.setLineCap(StrokeStyle::RoundCap);
    ASSERT_TRUE(features.lineCap(cap));
    EXPECT_EQ(cap, StrokeStyle::RoundCap);
    features.setLineCap(static_cast<StrokeStyle::CapStyle>(0));
    ASSERT_TRUE(features.lineCap(cap));
    EXPECT_EQ(cap, StrokeStyle::ButtCap) << "code 0 reads as 100";
    features.setLineJoin(StrokeStyle::BevelJoin);
    StrokeStyle::JoinStyle join = StrokeStyle::MiterJoin;
    ASSERT_TRUE(features.lineJoin(join));
    EXPECT_EQ(join, StrokeStyle::BevelJoin);
    features.clearLineJoin();
    EXPECT_FALSE(features.lineJoin(join));
}

// A copy shares its record with the original, so a write through either is seen by both. duplicate
// makes a new record with the same values, which compares unequal to the original and is
// unaffected by later writes.
TEST_F(TextCharFeaturesTest, CopiesShareTheRecordAndDuplicatesDoNot)
{
    TextCharFeatures features;
    features.setLeading(20);
    TextCharFeatures copy(features);
    EXPECT_EQ(copy, features);
    std::unique_ptr<TextCharFeatures> duplicate = features.duplicate();
    ASSERT_NE(duplicate, nullptr);
    EXPECT_NE(*duplicate, features);
    double leading = 0;
    EXPECT_TRUE(duplicate->leading(leading));
    EXPECT_EQ(leading, 20);
    copy.setLeading(30);
    EXPECT_TRUE(features.leading(leading));
    EXPECT_EQ(leading, 30);
    EXPECT_TRUE(duplicate->leading(leading));
    EXPECT_EQ(leading, 20);
}

// Paragraph numbers behave like character numbers: unassigned or cleared, the getter returns false
// and writes 0 into its output, here replacing 7.
TEST_F(TextParaFeaturesTest, NumbersEnumerationsAndSpacingGroups)
{
    TextParaFeatures features;
    double indent = -1;
    EXPECT_FALSE(features.firstLineIndent(indent));
    features.setFirstLineIndent(18);
    EXPECT_TRUE(features.firstLineIndent(indent));
    EXPECT_EQ(indent, 18);
    features.clearFirstLineIndent();
    indent = 7;
    EXPECT_FALSE(features.firstLineIndent(indent));
    EXPECT_EQ(indent, 0);

    features.setDesiredWordSpacing(1);
    features.setMinWordSpacing(0.8);
    features.setMaxWordSpacing(1.3);
    // clearWordSpacing clears all three, so desired, minimum and maximum all read unassigned.
    features.clearWordSpacing();
    double spacing = 0;
    EXPECT_FALSE(features.desiredWordSpacing(spacing) || features.minWordSpacing(spacing) ||
                 features.maxWordSpacing(spacing));

    // Each of 100, 105 and 0 reaches the engine as kJustifyLeft.
    for (int value : {100, 105, 0})
    {
        features.setJustification(static_cast<ParagraphJustification>(value));
        EXPECT_EQ(features.ateParaFeatures()->GetJustification(nullptr), ATE::kJustifyLeft);
    }
    ParagraphJustification justification = JustifyFullAll;
    // Engine code 7 reads back as JustifyLeft.
    features.ateParaFeatures()->SetJustification(static_cast<ATE::ParagraphJustification>(7));
    ASSERT_TRUE(features.justification(justification));
    EXPECT_EQ(justification, JustifyLeft);
    features.setSingleWordJustification(JustifyFullLastCenter);
    ASSERT_TRUE(features.singleWordJustification(justification));
    EXPECT_EQ(justification, JustifyFullLastCenter);

    // LeadingType 30 is stored so that it reads back as RomanLeading.
    features.setLeadingType(static_cast<LeadingType>(30));
    LeadingType leading = JapaneseLeading;
    ASSERT_TRUE(features.leadingType(leading));
    EXPECT_EQ(leading, RomanLeading);
    features.setComposerEngine(OtherComposer);
    ComposerEngine composer = LatinCJKComposer;
    ASSERT_TRUE(features.composerEngine(composer));
    EXPECT_EQ(composer, OtherComposer);

    features.setDefaultTabWidth(24);
    double width = 0;
    EXPECT_TRUE(features.defaultTabWidth(width));
    EXPECT_EQ(width, 24);
}

// Tab stops and default character features are held by the record. When unassigned, the output set
// is left as it was; when assigned, each read returns the record's own set.
TEST_F(TextParaFeaturesTest, TabStopsAndDefaultCharacterFeaturesBelongToTheRecord)
{
    TextParaFeatures features;
    TextTabStopSet stops;
    const TextTabStopSet before(stops);
    EXPECT_FALSE(features.tabStops(stops));
    EXPECT_EQ(stops, before);

    TextTabStop stop;
    stop.setPosition(72);
    TextTabStopSet given;
    // One stop at position 72 goes into the set handed to the record.
    given.replaceOrAdd(stop);
    features.setTabStops(given);
    ASSERT_TRUE(features.tabStops(stops));
    EXPECT_EQ(stops.size(), 1);
    TextTabStopSet again;
    ASSERT_TRUE(features.tabStops(again));
    EXPECT_EQ(again, stops) << "the record's own set, the same on every call";
    features.clearTabStops();
    EXPECT_FALSE(features.tabStops(again));

    TextCharFeatures character;
    character.setFontSize(9);
    // The default character features are stored in the paragraph record, so the copy read back
    // carries font size 9.
    features.setDefaultCharFeatures(character);
    TextCharFeatures read;
    ASSERT_TRUE(features.defaultCharFeatures(read));
    double size = 0;
    EXPECT_TRUE(read.fontSize(size));
    EXPECT_EQ(size, 9);
    features.clearDefaultCharFeatures();
    EXPECT_FALSE(features.defaultCharFeatures(read));

    // duplicate gives a separate record, so it compares unequal even though it was copied from
    // this one.
    std::unique_ptr<TextParaFeatures> duplicate = features.duplicate();
    EXPECT_NE(*duplicate, features);
}

} // namespace
} // namespace core
} // namespace orv
