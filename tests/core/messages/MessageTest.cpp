/*
 * Checks how each message class decides from its type and its host record whether it is valid, and
 * what its accessors answer in each case. Before each test the fixture attaches a quiet plug-in
 * record to a test host and builds an __IntPluginSubclass, because some messages keep their
 * handles in the plug-in's globals. After each test it shuts that object down and releases the
 * suites. A table of factories pairs each class with the exact type values it serves, and one test
 * sweeps every class over every candidate value, with and without a record. The other tests fill
 * SDK records by hand for the file format, custom, tool, annotator and notify messages and check
 * the decoded values.
 */
#include "aip/plugin/Suite.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/messages/Messages.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIMessageRecords.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AITool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{

using namespace orv::core;

// Builds a message of one family from a type and a raw record pointer; the caller owns the result,
// which the tests put in a unique_ptr at once.
typedef std::function<Message*(MessageType, void*)> Factory;

// Entry point for the attached record: it ignores caller, selector and data and reports success on
// every call.
SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// The handles some messages keep (menu item, timer, notifier, annotator) live in the globals
// record, so every message here is made while a plug-in object is up, as the dispatcher does.
class MessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The record is attached first because the plug-in object is constructed from its ref().
        record = host.driver().attach("Messages", quietEntry, "/plugins/Messages.aip");
        plugin.reset(new __IntPluginSubclass(record->ref(), "Messages"));
    }

    void TearDown() override
    {
        // Shutdown runs while the suites are still held; releaseAll then drops them, and the
        // object itself is destroyed last.
        plugin->shutdown();
        orv::aip::Suite::releaseAll();
        plugin.reset();
    }

    // Declared before plugin, so on destruction plugin goes first and the host last.
    orv::host::Host host;
    orv::host::PluginRecord* record = nullptr;
    std::unique_ptr<__IntPluginSubclass> plugin;
};

// Every value of the message-type table, plus values around it.
std::set<int32_t> candidateTypes()
{
    // The values that no class serves (negative, zero, odd and past the end), together with 81,
    // which the file format family serves; the loop then adds each step of ten.
    std::set<int32_t> values{-10, 0, 5, 81, 82, 15, 965, 970, 1000};
    for (int32_t v = 10; v <= 960; v += 10)
        values.insert(v);
    return values;
}

// One row of the sweep: a label for failure output, a factory, and the exact set of values for
// which the class must report itself valid; every other candidate must give type 0.
struct FamilyCase
{
    const char* name;
    Factory make;
    std::set<int32_t> served;
};

// Every tenth value from first through last, both ends included when they differ by a multiple of
// ten; range(40, 70) gives 40, 50, 60 and 70.
std::set<int32_t> range(int32_t first, int32_t last)
{
    std::set<int32_t> values;
    for (int32_t v = first; v <= last; v += 10)
        values.insert(v);
    return values;
}

// Factory for the classes whose constructor takes only the type and the record.
template <class T> Factory plain()
{
    return [](MessageType type, void* raw) { return new T(type, raw); };
}

const std::vector<FamilyCase>& familyCases()
{
    // Built once, on the first call. CommandMessage serves no candidate, so it is never valid
    // here. A value may appear in more than one row: 170 to 260 are served both by
    // LiveEffectMessage and by one specific live effect class each. The menu, notify, timer, tool
    // and annotator messages are built around a default-constructed handle object.
    static const std::vector<FamilyCase> cases = {
        {"ActionMessage", plain<ActionMessage>(), {10}},
        {"AdapterMessage", plain<AdapterMessage>(), range(870, 940)},
        {"ClipboardMessage", plain<ClipboardMessage>(), range(40, 70)},
        {"CommandMessage", plain<CommandMessage>(), {}},
        {"FilterMessage", plain<FilterMessage>(), {120, 130}},
        {"LayerListMessage", plain<LayerListMessage>(), range(140, 160)},
        {"LiveEffectMessage", plain<LiveEffectMessage>(), range(170, 260)},
        {"LiveEffectEditParamsMessage", plain<LiveEffectEditParamsMessage>(), {170}},
        {"LiveEffectGoMessage", plain<LiveEffectGoMessage>(), {180}},
        {"LiveEffectInterpolateMessage", plain<LiveEffectInterpolateMessage>(), {190}},
        {"LiveEffectInputMessage", plain<LiveEffectInputMessage>(), {200}},
        {"LiveEffectConvertColorSpaceMessage", plain<LiveEffectConvertColorSpaceMessage>(), {210}},
        {"LiveEffectScaleParamsMessage", plain<LiveEffectScaleParamsMessage>(), {220}},
        {"LiveEffectMergeMessage", plain<LiveEffectMergeMessage>(), {230}},
        {"LiveEffectGetSVGFilterMessage", plain<LiveEffectGetSVGFilterMessage>(), {240}},
        {"LiveEffectAdjustColorsMessage", plain<LiveEffectAdjustColorsMessage>(), {250}},
        {"LiveEffectIsCompatibleMessage", plain<LiveEffectIsCompatibleMessage>(), {260}},
        {"MenuMessage",
         [](MessageType type, void* raw) { return new MenuMessage(MenuItem(), type, raw); },
         {270, 280}},
        {"NotifyMessage",
         [](MessageType type, void* raw) { return new NotifyMessage(Notifier(), type, raw); },
         {290}},
        {"ObjectSetMessage", plain<ObjectSetMessage>(), range(300, 380)},
        {"PluginMessage", plain<PluginMessage>(), {840, 850, 860}},
        {"CustomArtMessage", plain<CustomArtMessage>(), range(390, 490)},
        {"PreferencesMessage", plain<PreferencesMessage>(), range(500, 530)},
        {"PropertiesMessage", plain<PropertiesMessage>(), {950, 960}},
        {"TimerMessage",
         [](MessageType type, void* raw) { return new TimerMessage(Timer(), type, raw); },
         {540}},
        {"ToolMessage",
         [](MessageType type, void* raw) { return new ToolMessage(Tool(), type, raw); },
         range(550, 670)},
        {"ToolboxMessage", plain<ToolboxMessage>(), range(680, 790)},
        {"TransformAgainMessage", plain<TransformAgainMessage>(), {800}},
        {"WorkspaceMessage", plain<WorkspaceMessage>(), range(810, 830)},
        {"AnnotatorMessage",
         [](MessageType type, void* raw) { return new AnnotatorMessage(Annotator(), type, raw); },
         {20, 30}},
    };
    return cases;
}

TEST_F(MessageTest, EachClassIsValidForItsTypesWithARawRecord)
{
    // Big enough to stand for any host record the constructors read. It names no file format,
    // so FileFormatMessage is left to its own test.
    alignas(8) unsigned char record[256] = {};
    // Every family is tried against every candidate value, once with the zeroed record and once
    // with none.
    for (const FamilyCase& c : familyCases())
    {
        for (int32_t value : candidateTypes())
        {
            const bool served = c.served.count(value) > 0;
            // A served value keeps its type and its record pointer; any other value makes the
            // message report type 0 and no record, although a record was given.
            std::unique_ptr<Message> withRecord(c.make(MessageType(value), record));
            EXPECT_EQ(withRecord->type(), served ? value : 0) << c.name << " " << value;
            EXPECT_EQ(withRecord->rawData(), served ? record : nullptr) << c.name << " " << value;

            // A null record makes every class invalid for every value, served or not.
            std::unique_ptr<Message> withoutRecord(c.make(MessageType(value), nullptr));
            EXPECT_EQ(withoutRecord->type(), 0) << c.name << " " << value;
            EXPECT_EQ(withoutRecord->rawData(), nullptr) << c.name << " " << value;
        }
    }
}

TEST_F(MessageTest, FileFormatMessageNeedsAFileFormatInTheRecord)
{
    // One record is reused for all values; only fileFormat changes between the two constructions
    // made for each value.
    AIFileFormatMessage record{};
    for (int32_t value : {80, 81, 90, 100, 110})
    {
        // Types 80, 81, 90, 100 and 110 are accepted only when the record names a file format;
        // 0x40 serves only as a non-null handle value.
        record.fileFormat = nullptr;
        EXPECT_EQ(FileFormatMessage(MessageType(value), &record).type(), 0) << value;
        record.fileFormat = reinterpret_cast<AIFileFormatHandle>(0x40);
        EXPECT_EQ(FileFormatMessage(MessageType(value), &record).type(), value) << value;
    }
    // A type outside the file format family is refused even when a file format is present, and a
    // null record is refused for a family type too.
    EXPECT_EQ(FileFormatMessage(ClipboardGoMessageType, &record).type(), 0);
    EXPECT_EQ(FileFormatMessage(FileFormatGoMessageType, nullptr).type(), 0);
}

TEST_F(MessageTest, FileFormatAccessorsAnswerNothingOutsideADispatch)
{
    // Every field the accessors would read gets a non-default value, so the empty answers below
    // come from the message declining to read, not from an empty record.
    AIFileFormatMessage record{};
    record.fileFormat = reinterpret_cast<AIFileFormatHandle>(0x40);
    record.extendedOption = 1;
    record.actionParameters = &record;
    FileFormatMessage message(FileFormatGoMessageType, &record);
    ASSERT_EQ(message.type(), FileFormatGoMessageType);
    // No dispatch is in progress: the host record is off limits.
    EXPECT_FALSE(message.extendedOperation());
    EXPECT_EQ(message.filePath(), "");
    EXPECT_EQ(message.actionParam(), nullptr);
    message.setFilePath("/tmp/elsewhere.ai"); // does nothing
    // The pointer still holds the value set above, which shows that the host record was left as it
    // was.
    EXPECT_EQ(record.actionParameters, &record);
}

TEST_F(MessageTest, CustomMessageKeepsItsPairEvenWithoutARecord)
{
    // With CustomMessageType, the caller and selector are kept even when there is no record.
    CustomMessage message("My Caller", "My Selector", CustomMessageType, nullptr);
    EXPECT_EQ(message.type(), CustomMessageType);
    EXPECT_EQ(message.rawData(), nullptr);
    EXPECT_EQ(message.caller(), "My Caller");
    EXPECT_EQ(message.selector(), "My Selector");

    int raw = 0;
    // CustomMessage refuses a table type such as MenuGoMessageType although a record is given, and
    // then both strings come back empty.
    CustomMessage typed("AI Menu", "AI Go", MenuGoMessageType, &raw);
    EXPECT_EQ(typed.type(), 0);
    EXPECT_EQ(typed.rawData(), nullptr);
    EXPECT_EQ(typed.caller(), "");
    EXPECT_EQ(typed.selector(), "");
}

TEST_F(MessageTest, InvalidMessagesAnswerEmptyValues)
{
    // Each message here is invalid, through a null record or through a type its class does not
    // serve, and each accessor falls back to a fixed empty value.
    MenuMessage menu(MenuItem(), MenuUpdateMessageType, nullptr);
    EXPECT_EQ(menu.type(), 0);
    EXPECT_EQ(menu.rawData(), nullptr);
    EXPECT_EQ(menu.menuItem(), nullptr);

    // The record pointer is non-null, but the type lies outside the clipboard range of 40 to 70,
    // so the message is still invalid.
    ClipboardMessage clipboard(FileFormatGetParametersMessageType, &menu);
    EXPECT_EQ(clipboard.type(), 0);

    TimerMessage timer(Timer(), TimerGoMessageType, nullptr);
    EXPECT_EQ(timer.timer(), nullptr);

    NotifyMessage notify(Notifier(), NotifyMessageType, nullptr);
    EXPECT_EQ(notify.notifier(), nullptr);
    EXPECT_EQ(notify.notification(), nullptr);

    AnnotatorMessage annotator(Annotator(), AnnotationDrawMessageType, nullptr);
    EXPECT_EQ(annotator.annotator(), nullptr);
    EXPECT_EQ(annotator.context(), nullptr);
    EXPECT_EQ(annotator.docView(), nullptr);
    EXPECT_EQ(annotator.invalidationRects(), nullptr);
    EXPECT_FALSE(annotator.showEdges());

    ToolMessage tool(Tool(), ToolMouseDownMessageType, nullptr);
    EXPECT_EQ(tool.tool(), nullptr);
    // An invalid tool message answers 0.5 for pressure and for the wheel, not 0, while tilt,
    // cursor and modifiers answer zero.
    EXPECT_EQ(tool.pressure(), 0.5);
    EXPECT_EQ(tool.stylusWheel(), 0.5);
    EXPECT_EQ(tool.cursor(), ArtboardPoint(0, 0));
    EXPECT_EQ(tool.tilt().valueInUnits(Angle::RadianUnits), 0.0);
    EXPECT_EQ(tool.modifiers(), NoModifierKeys);
}

// Builds a tool record with a fixed cursor, wheel, bearing and rotation and with the given
// pressure, tilt and event; the wheel value 255 reads back as 1.0.
AIToolMessage toolRecord(uint16_t pressure, int16_t tilt, AIEvent* event)
{
    AIToolMessage record{};
    record.cursor.h = 12.5;
    record.cursor.v = 40.0;
    record.pressure = pressure;
    record.stylusWheel = 255;
    record.tilt = tilt;
    record.bearing = -90;
    record.rotation = 180;
    record.event = event;
    return record;
}

TEST_F(MessageTest, ToolMessageReadsThePenAndTheCursor)
{
    struct Case
    {
        uint16_t pressure;
        double expected;
    };
    // Pressure is read as value / 255: 255 gives 1.0, 127 gives about 0.498, 0 gives 0 and 51
    // gives 0.2.
    const Case cases[] = {{255, 1.0}, {127, 127 / 255.0}, {0, 0.0}, {51, 0.2}};
    for (const Case& c : cases)
    {
        AIToolMessage record = toolRecord(c.pressure, 45, nullptr);
        ToolMessage message(Tool(), ToolMouseDragMessageType, &record);
        EXPECT_DOUBLE_EQ(message.pressure(), c.expected) << c.pressure;
        EXPECT_DOUBLE_EQ(message.stylusWheel(), 1.0);
        // Tilt, bearing and rotation are held as whole degrees in the record: 45, -90 and 180 come
        // back unchanged in degree units.
        EXPECT_DOUBLE_EQ(message.tilt().valueInUnits(Angle::DegreeUnits), 45.0);
        EXPECT_DOUBLE_EQ(message.bearing().valueInUnits(Angle::DegreeUnits), -90.0);
        EXPECT_DOUBLE_EQ(message.rotation().valueInUnits(Angle::DegreeUnits), 180.0);
        // Artwork coordinates grow downwards: the host's v is negated.
        EXPECT_EQ(message.cursor(), ArtboardPoint(12.5, -40.0));
    }
    // A zero tilt reads back as exactly zero, the same value normalTilt answers; bearing and
    // rotation also have zero as their normal values.
    AIToolMessage flat = toolRecord(127, 0, nullptr);
    EXPECT_EQ(
        ToolMessage(Tool(), ToolTrackCursorMessageType, &flat).tilt().valueInUnits(Angle::RadianUnits),
        0.0);
    EXPECT_EQ(ToolMessage::normalTilt().valueInUnits(Angle::RadianUnits), 0.0);
    EXPECT_EQ(ToolMessage::normalBearing().valueInUnits(Angle::RadianUnits), 0.0);
    EXPECT_EQ(ToolMessage::normalRotation().valueInUnits(Angle::RadianUnits), 0.0);
}

TEST_F(MessageTest, ToolMessageModifiersComeFromTheEventRecord)
{
    struct Case
    {
        uint16_t host;
        int32_t expected;
    };
    // Host bits map to flags as 0x0200 to 1, 0x0800 to 2, 0x1000 to 4 and 0x0100 to 8; 0x1b00
    // holds all four bits and so gives 15, while the low byte and 0x2000 map to nothing.
    const Case cases[] = {{0x0200, 1},          {0x0800, 2},  {0x1000, 4},          {0x0100, 8},
                          {0x0200 | 0x0100, 9}, {0x1b00, 15}, {0x00ff | 0x2000, 0}, {0, 0}};
    for (const Case& c : cases)
    {
        AIEvent event{};
        event.modifiers = c.host;
        AIToolMessage record = toolRecord(127, 0, &event);
        EXPECT_EQ(ToolMessage(Tool(), ToolMouseDownMessageType, &record).modifiers(), c.expected)
            << std::hex << c.host;
    }
    // Without an event record the modifiers are 0, the same as for a host value with none of the
    // four bits.
    AIToolMessage noEvent = toolRecord(127, 0, nullptr);
    EXPECT_EQ(ToolMessage(Tool(), ToolMouseDownMessageType, &noEvent).modifiers(), 0);
}

TEST_F(MessageTest, AnnotatorMessageCopiesTheInvalidationRects)
{
    // Each host rect becomes an origin plus a size: {10, 20, 110, 70} gives width 110 - 10 = 100
    // and height 70 - 20 = 50, and {-5, -5, 5, 5} gives 10 by 10.
    const AIRealRect rects[] = {{10, 20, 110, 70}, {-5, -5, 5, 5}};
    int port = 0;
    AIAnnotatorMessage record{};
    record.port = &port;
    // Any nonzero flag reads as true, so 2 counts the same as 1.
    record.triggeredByDragScroll = 2;
    record.showEdges = 1;
    record.invalidationRects = rects;
    record.invalidationRectCount = 2;
    AnnotatorMessage message(Annotator(), AnnotationDrawMessageType, &record);

    EXPECT_EQ(message.context(), &port);
    EXPECT_TRUE(message.triggeredByDragScroll());
    EXPECT_TRUE(message.showEdges());
    // A valid message answers a non-null annotator even though the Annotator passed in was
    // default-constructed.
    ASSERT_NE(message.annotator(), nullptr);
    ASSERT_NE(message.invalidationRects(), nullptr);
    ASSERT_EQ(message.invalidationRects()->size(), 2u);
    EXPECT_EQ((*message.invalidationRects())[0], Rect(10, 20, 100, 50));
    EXPECT_EQ((*message.invalidationRects())[1], Rect(-5, -5, 10, 10));

    // A zeroed record with the invalidate type is valid: the port is null, both flags are false,
    // and the rect list exists but is empty.
    AIAnnotatorMessage bare{};
    AnnotatorMessage invalidate(Annotator(), AnnotationInvalidateMessageType, &bare);
    EXPECT_EQ(invalidate.context(), nullptr);
    EXPECT_FALSE(invalidate.triggeredByDragScroll());
    EXPECT_FALSE(invalidate.showEdges());
    EXPECT_TRUE(invalidate.invalidationRects()->empty());
}

TEST_F(MessageTest, NotifyMessageWithoutAPayloadType)
{
    // An empty notifier has no type, so no payload.
    AINotifierMessage record{};
    NotifyMessage message(Notifier(), NotifyMessageType, &record);
    EXPECT_EQ(message.type(), NotifyMessageType);
    // The default-constructed Notifier still yields a non-null notifier() once the message is
    // valid.
    ASSERT_NE(message.notifier(), nullptr);
    EXPECT_EQ(message.notification(), nullptr);
}

} // namespace
