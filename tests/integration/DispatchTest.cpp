// Host messages reaching the product through the framework's entry point on the simulated
// host: notifications with their payloads and filters, timers, re-entry, custom messages,
// the artboard watch and menu items.
#include "support/DispatchHarness.h"

#include "core/messages/ArtObjectsChangedNotification.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/messages/CustomMessage.h"
#include "core/dispatch/MenuItem.h"
#include "core/messages/MenuMessage.h"
#include "core/dispatch/Notifier.h"
#include "core/messages/NotifierType.h"
#include "core/messages/NotifyMessage.h"
#include "core/dispatch/Timer.h"
#include "core/messages/TimerMessage.h"
#include "platform/host/Menus.h"
#include "platform/host/Timers.h"
#include "platform/sdk/AINotifierData.h"
#include "platform/sdk/AITimer.h"

#include <algorithm>

// The macro sits at file scope, outside the namespaces below, so whatever it declares lands in the
// global namespace.
ORV_DISPATCH_PRODUCT_HOOKS

namespace orv
{
namespace integration
{
namespace
{

using dispatchtest::DispatchHarness;

// Fixture over the dispatch harness with two helpers: listen registers a notifier whose callback
// is a harness probe, and count reads how often a name reached the harness's log, which the probes
// fill.
class DispatchTest : public DispatchHarness
{
protected:
    // Registers a notifier of the type whose callback logs `name` (and runs `then`).
    void listen(core::NotifierType type, const std::string& name,
                std::function<void()> then = nullptr)
    {
        // The probe is the notifier's callback; `then` runs only when the notification actually
        // reaches this notifier, so code inside it sees the message being dispatched.
        dispatcher()->registerNotifier(core::Notifier(type, probe(name, std::move(then))));
    }

    size_t count(const std::string& name) const
    {
        // Counts exact matches only, so "art" and "artboard" stay apart; the cast to size_t lets
        // the tests compare with unsigned literals such as 1u.
        return static_cast<size_t>(std::count(log.begin(), log.end(), name));
    }
};

TEST_F(DispatchTest, NotifierReceivesItsNotificationWithTheArtPayload)
{
    std::vector<std::string> added, removed, changed;
    // Written inside the callback and checked after notify returns, because the dispatched message
    // is only reachable while the callback runs.
    const core::Notifier* seenNotifier = nullptr;
    bool sameNotifier = false;
    start(
        [&]()
        {
            listen(core::ArtObjectsChangedNotifierType, "art",
                   [&]()
                   {
                       // A fatal assertion inside the lambda returns from the lambda only, so the
                       // test goes on and fails on the values left unset below.
                       auto* message =
                           dynamic_cast<const core::NotifyMessage*>(dispatcher()->lastMessage());
                       ASSERT_NE(message, nullptr);
                       seenNotifier = message->notifier();
                       // Compared by value with operator== against the only notifier of this type
                       // registered, rather than by address.
                       sameNotifier = seenNotifier != nullptr &&
                                      *seenNotifier == *dispatcher()->registeredNotifiersOfType(
                                                           core::ArtObjectsChangedNotifierType)[0];
                       auto* payload = dynamic_cast<const core::ArtObjectsChangedNotification*>(
                           message->notification());
                       ASSERT_NE(payload, nullptr);
                       EXPECT_EQ(payload->type(), core::ArtObjectsChangedNotifierType);
                       // The three lists are copied out while the callback runs; the dereferenced
                       // pointers belong to the lent message.
                       added = *payload->addedArt();
                       removed = *payload->removedArt();
                       changed = *payload->changedArt();
                   });
        });
    // Art notifications pass only while a document is open (see the next test), so one is opened
    // first.
    driver.newDocument("Drawing");

    // Brace initialization zeroes all three ids; ids[1] keeps its zeroed bytes and ids[2] gets
    // 0xF0 to 0xFF.
    ai::uuid ids[3] = {};
    for (int i = 0; i < 16; ++i)
    {
        ids[0].bytes[i] = static_cast<uint8_t>(i);
        ids[2].bytes[i] = static_cast<uint8_t>(0xF0 + i);
    }
    // One added id at ids[0], no removed ids, and two changed ids starting at ids[1], which are
    // ids[1] and ids[2].
    AIArtObjectsChangedNotifierData data = {1, &ids[0], 0, nullptr, 2, &ids[1]};
    EXPECT_EQ(driver.notify(kAIArtObjectsChangedNotifier, &data), 1);

    // Fatal, so the payload checks below are skipped when the callback never ran.
    ASSERT_EQ(count("art"), 1u);
    EXPECT_TRUE(sameNotifier);
    // Each id prints as lowercase hex in 8-4-4-4-12 groups: bytes 0 to 15 give
    // "00010203-0405-...-0e0f".
    EXPECT_EQ(added, std::vector<std::string>{"00010203-0405-0607-0809-0a0b0c0d0e0f"});
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(changed, (std::vector<std::string>{"00000000-0000-0000-0000-000000000000",
                                                 "f0f1f2f3-f4f5-f6f7-f8f9-fafbfcfdfeff"}));
    // Each notifier's message is lent to it while it runs; none is left afterwards.
    EXPECT_EQ(dispatcher()->lastMessage(), nullptr);
}

TEST_F(DispatchTest, WithoutADocumentOnlyTheListedNotificationsPass)
{
    struct Case
    {
        const char* hostType;
        bool passesWithoutDocument;
    };
    const Case cases[] = {
        {"AI Document Closed Notifier", true},        {"AI Font List Changed Notifier", true},
        {"AI Tool Selected Notifier", true},          {"AI Art Objects Changed Notifier", false},
        {"AI Art Selection Changed Notifier", false}, {"AI Document New Notifier", false},
    };
    start(
        [&]()
        {
            for (const Case& c : cases)
            {
                // Maps the host's notifier name to the framework's type; 0 means the name is
                // unknown.
                const core::NotifierType type =
                    core::__intNotifierTypeToPubNotifierType(c.hostType);
                // On failure the lambda returns here, so the remaining cases are not registered
                // either.
                ASSERT_NE(static_cast<int32_t>(type), 0) << c.hostType;
                listen(type, c.hostType);
            }
        });

    for (const Case& c : cases)
    {
        // No document is open yet, so only the three cases marked true reach their notifier.
        driver.notify(c.hostType);
        EXPECT_EQ(count(c.hostType), c.passesWithoutDocument ? 1u : 0u) << c.hostType;
    }
    // Opening a document sends "AI Document New Notifier" once more.
    driver.newDocument("Drawing");
    for (const Case& c : cases)
    {
        driver.notify(c.hostType);
        // The bool becomes 0 or 1.
        const size_t sentByOpening = std::string(c.hostType) == "AI Document New Notifier";
        // Worked case: "AI Document New Notifier" is false without a document, so 1 from this loop
        // plus 1 from opening gives 2; "AI Document Closed Notifier" gives 2 plus 0.
        EXPECT_EQ(count(c.hostType), (c.passesWithoutDocument ? 2u : 1u) + sentByOpening)
            << c.hostType;
    }
}

TEST_F(DispatchTest, DocumentChangedPassesOnlyForANewDocument)
{
    start([&]() { listen(core::DocumentChangedNotifierType, "changed"); });
    // The product's subscription takes the place of the framework's own: one active
    // subscription of the type, so no delivery is swallowed by the other.
    EXPECT_EQ(activeSubscriptions("AI Document Changed Notifier").size(), 1u);

    host::Document* a = driver.newDocument("A");
    EXPECT_EQ(count("changed"), 1u);
    // The host repeats the notification with A still in front; the stored document matches, so
    // nothing passes.
    driver.notify("AI Document Changed Notifier");
    EXPECT_EQ(count("changed"), 1u) << "same document again";
    host::Document* b = driver.newDocument("B");
    EXPECT_EQ(count("changed"), 2u);
    // Bringing A back counts: it differs from the stored B, even though A was seen before.
    driver.activateDocument(a);
    EXPECT_EQ(count("changed"), 3u);
    driver.closeDocument(b); // A stays in front: no new document
    EXPECT_EQ(count("changed"), 3u);
    driver.closeDocument(a); // none open: dropped, and the stored document is forgotten
    EXPECT_EQ(count("changed"), 3u);
    driver.newDocument("C");
    EXPECT_EQ(count("changed"), 4u);
}

TEST_F(DispatchTest, CurrentLayerPassesOnlyForANewLayer)
{
    start(
        [&]()
        {
            listen(core::CurrentLayerNotifierType, "layer");
            listen(core::LayerOptionsNotifierType, "options");
        });
    // Both are sent before any document exists; neither passes, because there is no current layer
    // to compare with.
    driver.notify("AI Current Layer Notifier");
    driver.notify("AI Layer Options Notifier");
    EXPECT_EQ(count("layer"), 0u) << "no document, no current layer";
    EXPECT_EQ(count("options"), 0u);

    host::Document* document = driver.newDocument("Drawing");
    host::LayerRecord* first = document->currentLayer();
    ASSERT_NE(first, nullptr);
    driver.notify("AI Current Layer Notifier");
    EXPECT_EQ(count("layer"), 1u) << "the document's first layer is new";
    driver.notify("AI Current Layer Notifier");
    EXPECT_EQ(count("layer"), 1u) << "same layer again";

    // A new layer is inserted at index 0; making it current is a change from the first layer.
    host::LayerRecord* second = document->insertLayer(0);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(driver.setCurrentLayer(second->handle()));
    EXPECT_EQ(count("layer"), 2u);
    // Switching back to the first layer passes again, since it differs from the layer stored last.
    ASSERT_TRUE(driver.setCurrentLayer(first->handle()));
    EXPECT_EQ(count("layer"), 3u);

    // A copy of the layer's options with only visibility flipped, so the call is a real options
    // change.
    host::LayerOptions hidden = first->options;
    hidden.visible = false;
    ASSERT_TRUE(driver.setLayerOptions(first->handle(), hidden));
    EXPECT_EQ(count("options"), 1u) << "passes while a layer is current";
}

TEST_F(DispatchTest, TimerFiresAtItsPeriod)
{
    std::string timerName;
    start(
        [&]()
        {
            // keep returns a reference to the new timer, which is then registered with the
            // dispatcher.
            core::Timer& timer = keep(new core::Timer(
                "Test Timer", 0.5,
                probe("tick",
                      [&]()
                      {
                          auto* message =
                              dynamic_cast<const core::TimerMessage*>(dispatcher()->lastMessage());
                          // Read from the message while the tick runs; the empty string marks a
                          // missing message or timer.
                          timerName = message != nullptr && message->timer() != nullptr
                                          ? message->timer()->name()
                                          : "";
                      })));
            dispatcher()->registerTimer(timer);
        });
    host::TimerRecord* hostTimer = host.timers().byName("Test Timer");
    ASSERT_NE(hostTimer, nullptr);
    // The test expects 0.5 seconds to become a period of 30 host ticks, so the simulated host
    // counts 60 ticks a second.
    EXPECT_EQ(hostTimer->period, 30u);

    driver.advance(29);
    EXPECT_EQ(count("tick"), 0u);
    // The first tick comes at tick 30, not earlier.
    driver.advance(1);
    EXPECT_EQ(count("tick"), 1u);
    EXPECT_EQ(timerName, "Test Timer");
    // From tick 30, another 60 ticks reach ticks 60 and 90: two more ticks, three in all.
    driver.advance(60);
    EXPECT_EQ(count("tick"), 3u);
}

TEST_F(DispatchTest, MessageTypeIsRefusedInsideItsOwnDispatch)
{
    int32_t sameTimer = -1, sameNotification = -1, otherNotification = -1;
    start(
        [&]()
        {
            listen(core::DocumentClosedNotifierType, "closed",
                   [&]()
                   {
                       // The host sends the same notification again, and one of another type.
                       sameNotification = notifyDirectly("Dispatch Plugin Notifier 210",
                                                         "AI Document Closed Notifier");
                       // The same type sent again through the host while its own dispatch runs;
                       // count("closed") staying at 1 shows it is dropped.
                       driver.notify("AI Document Closed Notifier");
                       // A notification of another type is still handled inside the dispatch and
                       // reaches the "fonts" notifier.
                       otherNotification =
                           notifyDirectly("Dispatch Plugin Notifier " +
                                              std::to_string(core::FontListChangedNotifierType),
                                          "AI Font List Changed Notifier");
                   });
            listen(core::FontListChangedNotifierType, "fonts");
            core::Timer& timer = keep(new core::Timer(
                "Test Timer", 0.5,
                probe("tick",
                      [&]()
                      {
                          // Zero-initialized, then given the registered timer's host handle, so it
                          // names the timer whose tick is running.
                          AITimerMessage again = {};
                          again.timer = host.timers().byName("Test Timer")->handle();
                          // Sent straight to the dispatcher from inside that timer's own tick, so
                          // the same message type is refused.
                          sameTimer = dispatcher()->message(core::TimerGoMessageType, &again);
                      })));
            dispatcher()->registerTimer(timer);
        });

    driver.notify("AI Document Closed Notifier");
    EXPECT_EQ(sameNotification, core::Dispatcher::MessageReentered);
    EXPECT_EQ(count("closed"), 1u);
    EXPECT_EQ(otherNotification, core::Dispatcher::MessageHandled);
    EXPECT_EQ(count("fonts"), 1u);

    // Exactly one period, so exactly one tick; the refused nested message does not add a second.
    driver.advance(30);
    EXPECT_EQ(sameTimer, core::Dispatcher::MessageReentered);
    EXPECT_EQ(count("tick"), 1u);
}

TEST_F(DispatchTest, CustomCallerAndSelectorReachTheirCallback)
{
    std::string caller, selector;
    start(
        [&]()
        {
            // True for a caller and selector pair not yet taken.
            EXPECT_TRUE(dispatcher()->registerMessageCallback(
                "ORV Test", "Ping",
                probe("ping",
                      [&]()
                      {
                          auto* message =
                              dynamic_cast<const core::CustomMessage*>(dispatcher()->lastMessage());
                          ASSERT_NE(message, nullptr);
                          caller = message->caller();
                          selector = message->selector();
                      })));
            // A pair of the table is registered by its type only.
            EXPECT_FALSE(dispatcher()->registerMessageCallback("AI Menu", "AI Go", probe("menu")));
        });

    // `record` is the harness's plug-in record, the receiver of the custom message.
    driver.sendCustom(*record, "ORV Test", "Ping");
    EXPECT_EQ(count("ping"), 1u);
    EXPECT_EQ(caller, "ORV Test");
    EXPECT_EQ(selector, "Ping");
    // Same caller, unregistered selector: no callback runs.
    driver.sendCustom(*record, "ORV Test", "Pong");
    EXPECT_EQ(count("ping"), 1u);

    // After unregistering, the pair no longer reaches the probe.
    dispatcher()->unregisterMessageCallback("ORV Test", "Ping");
    driver.sendCustom(*record, "ORV Test", "Ping");
    EXPECT_EQ(count("ping"), 1u);
}

TEST_F(DispatchTest, ArtboardChangesRaiseTheirOwnNotifications)
{
    start(
        [&]()
        {
            listen(core::ArtboardAddedNotifierType, "added");
            listen(core::ArtboardRemovedNotifierType, "removed");
            listen(core::ArtboardChangedNotifierType, "changed");
            listen(core::CurrentArtboardChangedNotifierType, "current");
        });
    host::Document* document = driver.newDocument("Drawing");
    // The artboard watch is a host timer; advancing 3 ticks lets it take its first look without
    // raising anything.
    driver.advance(3); // the watch learns the document's artboards silently
    ASSERT_TRUE(log.empty());

    struct Step
    {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> raised;
    };
    const AIRealRect second = {700, 792, 1312, 0};
    const std::vector<Step> steps = {
        {"add",
         [&]() {
             // A new artboard at index 1 of the front document, which the next look reports as
             // added.
             document->insertArtboard(1, {second, {0, 0}, "Second"});
         },
         {"added"}},
        {"rename", [&]() { document->artboards()[1].name = "Renamed"; }, {"changed"}},
        {"move a little", [&]() { document->artboards()[1].bounds.left += 0.00005; }, {}},
        {"move", [&]() { document->artboards()[1].bounds.left += 0.001; }, {"changed"}},
        {"make current", [&]() { document->setActiveArtboard(1); }, {"current"}},
        {"remove", [&]() { document->deleteArtboard(1); }, {"removed", "current"}},
        {"nothing", []() {}, {}},
    };
    for (const Step& step : steps)
    {
        // Cleared per step so each step is compared only with what it raised itself.
        log.clear();
        step.change();
        // The same 3 ticks as the first look, so the watch compares again before the log is read.
        driver.advance(3);
        EXPECT_EQ(log, step.raised) << step.what;
    }

    // Another document in front is learnt silently; no document at all resets the watch.
    log.clear();
    host::Document* other = driver.newDocument("Other");
    other->insertArtboard(1, {second, {0, 0}, "Second"});
    // Six ticks while the other document is in front; its new artboard is learnt, not reported.
    driver.advance(6);
    driver.closeDocument(other);
    driver.closeDocument(document);
    // With no document left open, the watch resets and raises nothing.
    driver.advance(6);
    EXPECT_TRUE(log.empty());
}

TEST_F(DispatchTest, UnregisteringOneArtboardNotifierKeepsTheWatchForTheOthers)
{
    start(
        [&]()
        {
            listen(core::ArtboardAddedNotifierType, "first");
            listen(core::ArtboardAddedNotifierType, "second");
        });
    host::Document* document = driver.newDocument("Drawing");
    driver.advance(3);

    // In registration order: index 0 is the "first" notifier, as the log below expects.
    auto registered = dispatcher()->registeredNotifiersOfType(core::ArtboardAddedNotifierType);
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_TRUE(dispatcher()->unregisterNotifier(*registered[0]));
    // With one notifier of the type left, the watch still runs and reports the new artboard.
    document->insertArtboard(1, {{700, 792, 1312, 0}, {0, 0}, "Second"});
    driver.advance(3);
    EXPECT_EQ(log, std::vector<std::string>{"second"});

    EXPECT_TRUE(dispatcher()->unregisterNotifier(*registered[1]));
    // The watch's host timer is named after the plug-in; once no artboard notifier is left it
    // stays registered but inactive.
    host::TimerRecord* watch = host.timers().byName("Dispatch Plugin __ORV_CORE_ARTBOARD_TIMER");
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->active);
}

TEST_F(DispatchTest, MenuItemInABuiltInGroupRunsItsCallbackAndGoesAtShutDown)
{
    const core::MenuItem* chosen = nullptr;
    bool chosenIsOurs = false;
    core::MenuItem* item = nullptr;
    start(
        [&]()
        {
            // The item lives in a built-in group and is kept through the harness; its callback
            // compares the chosen item with it.
            item = &keep(new core::MenuItem(
                core::WindowUtilitiesMenuGroup, "Dispatch Item",
                probe("chosen",
                      [&]()
                      {
                          auto* message =
                              dynamic_cast<const core::MenuMessage*>(dispatcher()->lastMessage());
                          chosen = message != nullptr ? message->menuItem() : nullptr;
                          chosenIsOurs = chosen != nullptr && *chosen == *item;
                      })));
        },
        [&]() { item->destroy(); });

    host::MenuItemRecord* hostItem = host.menus().itemByText("Dispatch Item");
    ASSERT_NE(hostItem, nullptr);
    EXPECT_EQ(hostItem->group->name, "Window Utilities");
    // The host's key name joins the group name and the item text with a space.
    EXPECT_EQ(hostItem->keyName, "Window Utilities Dispatch Item");

    EXPECT_EQ(driver.chooseMenuItem(hostItem->handle()), kSPNoError);
    EXPECT_EQ(count("chosen"), 1u);
    EXPECT_TRUE(chosenIsOurs);

    // Quitting runs the shut-down function above, which takes the host's item away.
    driver.quitApplication();
    EXPECT_EQ(host.menus().itemByText("Dispatch Item"), nullptr);
}

} // namespace
} // namespace integration
} // namespace orv
