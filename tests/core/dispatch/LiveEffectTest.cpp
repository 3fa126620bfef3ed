// Live effects and their parameters through the public handles, the host application facade's
// list of effects and the simulated host's live-effect suite.
#include "support/DocumentModelFixture.h"

#include "core/dispatch/LiveEffect.h"
#include "platform/host/LiveEffects.h"
#include "platform/sdk/AIEntry.h"
#include "platform/sdk/AILiveEffect.h"

#include <cstring>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// The fixture counts host calls and puts effects straight into the host's registry under the
// test's plug-in. It keeps each dictionary it makes and releases them in TearDown.
class LiveEffectTest : public DocumentModelTest
{
protected:
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        host.faults().countCalls(true);
    }

    // An effect added by the test's plug-in straight into the host's registry.
    AILiveEffectHandle addEffect(const std::string& name, int32_t input = 0)
    {
        // The version 3.7, the style flags 0x2 and the earliest versions 23 and 23 are the values
        // the later tests read back.
        auto made = std::make_unique<host::LiveEffectRecord>();
        // The effect is owned by the plug-in record of the base fixture.
        made->plugin = record->ref();
        made->name = name;
        made->title = name + " title";
        made->majorVersion = 3;
        made->minorVersion = 7;
        made->inputPreference = input;
        made->styleFlags = 0x2;
        made->earliestRun = 23;
        made->earliestKeep = 23;
        // add returns the stored record, and its handle is what LiveEffect wraps.
        return host.liveEffects().add(std::move(made))->handle();
    }

    host::LiveEffectRecord& effectRecord(AILiveEffectHandle handle)
    {
        // The handle must be one that addEffect made, because the lookup result is dereferenced
        // without a check.
        return *host.liveEffects().find(handle);
    }

    int64_t calls(const char* function) { return host.faults().calls(kAILiveEffectSuite, function); }

    // A dictionary of the host with one reference for the test, given back at the end.
    host::DictionaryRecord* dictionary()
    {
        host::DictionaryRecord* made = host.dictionaries().newDictionary();
        dictionaries.push_back(made);
        return made;
    }

    void TearDown() override
    {
        // Each dictionary gives back the test's one reference before the base fixture tears down.
        for (host::DictionaryRecord* held : dictionaries)
            host.dictionaries().release(held);
        DocumentModelTest::TearDown();
    }

    void store(host::DictionaryRecord* into, const char* key, host::EntryRecord* entry)
    {
        host.dictionaries().store(into, host.dictionaries().key(key), entry);
    }

    template <class Record>
    host::EntryRecord* recordEntry(AIEntryType kind, const Record& value)
    {
        host::EntryRecord* entry = host.dictionaries().newEntry(kind);
        // The entry holds the struct's raw bytes with their full length, zero bytes included, and
        // the entry kind tells the reader how to interpret them.
        entry->text.assign(reinterpret_cast<const char*>(&value), sizeof(value));
        return entry;
    }

    std::vector<host::DictionaryRecord*> dictionaries;
};

TEST_F(LiveEffectTest, AnEmptyEffectAnswersNeutrallyWithoutAskingTheHost)
{
    LiveEffect empty;
    // Counting restarts here, so the check of SetEarliestAppVersion below sees only the calls made
    // by the empty effect.
    host.faults().clearCalls();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty.title(), "");
    int major = -1, minor = -1;
    // version() returns false and leaves its outputs untouched, so major stays -1.
    EXPECT_FALSE(empty.version(major, minor));
    EXPECT_EQ(major, -1);
    EXPECT_EQ(empty.inputArtPreference(), 0);
    EXPECT_EQ(empty.styleFlags(), 0);
    EXPECT_FALSE(empty.mergeIntoSelection(LiveEffect::AppendMergeAction));
    int16_t first = 0, second = 0;
    EXPECT_FALSE(empty.getEarliestAppVersion(first, second));
    // An empty effect still writes 9 as the first earliest version while returning false.
    EXPECT_EQ(first, 9);
    empty.setEarliestAppVersion(5, 6);
    // Setting the earliest versions on an empty effect never reaches the host.
    EXPECT_EQ(calls("SetEarliestAppVersion"), 0);
    EXPECT_EQ(empty, LiveEffect());
}

TEST_F(LiveEffectTest, AnEffectAnswersFromTheHost)
{
    const AILiveEffectHandle handle = addEffect("Ripple");
    LiveEffect effect(handle);
    EXPECT_EQ(effect.name(), "Ripple");
    EXPECT_EQ(effect.title(), "Ripple title");
    int major = 0, minor = 0;
    ASSERT_TRUE(effect.version(major, minor));
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 7);
    EXPECT_EQ(effect.styleFlags(), 0x2);
    LiveEffect copy(effect);
    // A copy wraps the same handle and compares equal to the original.
    EXPECT_EQ(copy, effect);
    EXPECT_EQ(copy.aiLiveEffectHandle(), handle);
    // An effect with a different handle is unequal.
    EXPECT_NE(LiveEffect(addEffect("Other")), effect);

    // The host now fails GetLiveEffectName for every later call in this test.
    host.faults().failFunction(kAILiveEffectSuite, "GetLiveEffectName");
    EXPECT_EQ(effect.name(), "") << "a host error gives the neutral answer";
}

TEST_F(LiveEffectTest, InputArtPreferencesAreRepacked)
{
    const struct
    {
        int32_t host;
        int32_t expected;
    } cases[] = {{0x4147, 0x41F}, {0x00B8, 0}, {0x7, 0x7}, {0x40, 0x8}, {0x7F00, 0x7F0},
                 {0x18000, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(LiveEffect(addEffect("In " + std::to_string(c.host), c.host)).inputArtPreference(),
                  c.expected)
            << std::hex << c.host;
    }
    // The two public flags sit at bits 0 and 4.
    EXPECT_EQ(LiveEffect::GroupInputArt | LiveEffect::RasterInputArt, 0x11);
}

TEST_F(LiveEffectTest, EarliestVersionsKeepTheirRange)
{
    const AILiveEffectHandle handle = addEffect("Versions");
    LiveEffect effect(handle);
    const struct
    {
        int16_t run, keep, readRun, readKeep;
    } cases[] = {{2, 24, 9, 9}, {3, 23, 3, 23}, {-1, 12, 9, 12}};
    for (const auto& c : cases)
    {
        effectRecord(handle).earliestRun = c.run;
        effectRecord(handle).earliestKeep = c.keep;
        int16_t run = 0, keep = 0;
        ASSERT_TRUE(effect.getEarliestAppVersion(run, keep));
        EXPECT_EQ(run, c.readRun) << c.run;
        EXPECT_EQ(keep, c.readKeep) << c.keep;
    }
    // The previous case left earliestRun at -1, so it stays -1 only if this call writes nothing.
    effect.setEarliestAppVersion(24, 5);
    EXPECT_EQ(effectRecord(handle).earliestRun, -1) << "24 is out of range: nothing is set";
    effect.setEarliestAppVersion(4, 22);
    EXPECT_EQ(effectRecord(handle).earliestRun, 4);
    EXPECT_EQ(effectRecord(handle).earliestKeep, 22);
}

TEST_F(LiveEffectTest, MergeActionsReachTheHost)
{
    LiveEffect effect(addEffect("Merged"));
    // Nothing is selected: the host merges into nothing, but the action must be a known one.
    for (LiveEffect::MergeAction action :
         {LiveEffect::AppendMergeAction, LiveEffect::ReplaceFillMergeAction,
          LiveEffect::ReplaceStrokeMergeAction, static_cast<LiveEffect::MergeAction>(40)})
        EXPECT_TRUE(effect.mergeIntoSelection(action)) << action;
    // Once the host's merge call fails, merging returns false.
    host.faults().failFunction(kAILiveEffectSuite, "MergeLiveEffectIntoSelection");
    EXPECT_FALSE(effect.mergeIntoSelection(LiveEffect::AppendMergeAction));
}

TEST_F(LiveEffectTest, TheFacadeListsTheHostsEffects)
{
    Illustrator* app = Illustrator::instance();
    // The fixture's host starts with no effects.
    EXPECT_EQ(app->liveEffectCount(), 0u);
    const AILiveEffectHandle first = addEffect("First");
    addEffect("Second");
    ASSERT_EQ(app->liveEffectCount(), 2u);
    std::unique_ptr<LiveEffect> listed = app->liveEffectAtIndex(0);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->aiLiveEffectHandle(), first);
    EXPECT_EQ(app->liveEffectAtIndex(1)->name(), "Second");
    // Index 2 is past the two effects, so no handle is returned.
    EXPECT_EQ(app->liveEffectAtIndex(2), nullptr);
}

TEST_F(LiveEffectTest, ParametersReadTheirKeysByKind)
{
    host::DictionaryRecord* held = dictionary();
    store(held, "DisplayString", host.dictionaries().newText(kAIStringEntryType, "Shifted"));
    // A Unicode string entry is read back as UTF-8 text.
    store(held, "ExtraString", host.dictionaries().newText(kAIUnicodeStringEntryType, "Über"));
    store(held, "UseEvenOdd", host.dictionaries().newBoolean(true));
    // A real entry under this key is what scaleFactor() reads.
    store(held, "ScaleFactorString", host.dictionaries().newReal(2.5));
    AIFillStyle fill;
    // The style is zeroed first because recordEntry stores its raw bytes, padding included.
    std::memset(&fill, 0, sizeof(fill));
    fill.color.kind = kThreeColor;
    fill.color.c.rgb = {1.0f, 0.5f, 0.0f};
    fill.overprint = 1;
    store(held, "FillStyle", recordEntry(kAIFillStyleEntryType, fill));
    AIStrokeStyle stroke;
    std::memset(&stroke, 0, sizeof(stroke));
    stroke.color.kind = kGrayColor;
    stroke.width = 3;
    stroke.join = kAIRoundJoin;
    store(held, "StrokeStyle", recordEntry(kAIStrokeStyleEntryType, stroke));
    const AIRealMatrix matrix = {1, 0, 0, 1, 10, 20};
    store(held, "FillStyleMatrix", recordEntry(kAIRealMatrixEntryType, matrix));
    // A key whose entry is of another kind gives false and leaves the output alone.
    store(held, "TransformedFillStyle", recordEntry(kAIRealMatrixEntryType, matrix));

    LiveEffect::Parameters parameters(held->handle());
    EXPECT_FALSE(parameters.isEmpty());
    EXPECT_EQ(parameters.displayString(), "Shifted");
    EXPECT_EQ(parameters.extraString(), "Über");
    EXPECT_TRUE(parameters.evenOdd());
    EXPECT_EQ(parameters.scaleFactor(), 2.5);

    FillStyle readFill;
    ASSERT_TRUE(parameters.fillStyle(readFill));
    EXPECT_TRUE(readFill.overprint);
    // A three-colour fill is read back as the RGB ArtColor with the same components.
    EXPECT_EQ(readFill.color, ArtColor(1.0, 0.5, 0.0));
    StrokeStyle readStroke;
    ASSERT_TRUE(parameters.strokeStyle(readStroke));
    EXPECT_EQ(readStroke.width, 3);
    // The host's round join arrives as the public RoundJoin.
    EXPECT_EQ(readStroke.join, StrokeStyle::RoundJoin);

    FillStyle untouched;
    untouched.overprint = true;
    // The key holds a matrix entry, not a fill style, so the read fails and untouched keeps its
    // overprint.
    EXPECT_FALSE(parameters.xformedFillStyle(untouched));
    EXPECT_TRUE(untouched.overprint);
    StrokeStyle missing;
    // A key that is not in the dictionary also gives false.
    EXPECT_FALSE(parameters.xformedStrokeStyle(missing));
    TransformMatrix noMatrix;
    EXPECT_FALSE(parameters.strokeStyleMatrix(noMatrix));

    // This host's documents have the scale 1, so the translation comes back as it is.
    TransformMatrix read;
    ASSERT_TRUE(parameters.fillStyleMatrix(read));
    EXPECT_EQ(read.tx, 10);
    EXPECT_EQ(read.ty, 20);
}

TEST_F(LiveEffectTest, ParametersShareTheirDictionary)
{
    host::DictionaryRecord* held = dictionary();
    LiveEffect::Parameters parameters(held->handle());
    // With no scale factor entry, 1.0 is returned, and evenOdd() reads false.
    EXPECT_EQ(parameters.scaleFactor(), 1.0) << "no scale factor: 1";
    EXPECT_FALSE(parameters.evenOdd());
    EXPECT_EQ(parameters.aiLiveEffectParams(), held->handle());
    LiveEffect::Parameters copy(parameters);
    EXPECT_EQ(copy, parameters);
    LiveEffect::Parameters other(dictionary()->handle());
    EXPECT_NE(other, parameters);
    // After assignment, other wraps the same dictionary as parameters.
    other = parameters;
    EXPECT_EQ(other, parameters);
    // The original, the copy and the assigned wrapper hold one reference between them, not one
    // each.
    EXPECT_EQ(host.dictionaries().references(held->handle()), 2)
        << "the test's reference and one of the shared wrapper";
    EXPECT_TRUE(LiveEffect::Parameters().isEmpty());
    EXPECT_EQ(LiveEffect::Parameters(), LiveEffect::Parameters());
    // A default Parameters is empty, equals another default one and still answers the neutral
    // scale 1.0.
    EXPECT_EQ(LiveEffect::Parameters().scaleFactor(), 1.0);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
