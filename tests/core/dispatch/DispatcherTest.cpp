// The public dispatcher inside a running plug-in: typed results, the sharing of one host
// subscription among the notifiers of a type, deliveries nested in deliveries, notifiers
// unregistered while their type is delivered, timer and annotator registrations.
#include "support/DispatchHarness.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/Dispatcher.h"
#include "aip/dispatch/Timer.h"
#include "core/dispatch/Annotator.h"
#include "core/messages/AnnotatorMessage.h"
#include "core/messages/CustomMessage.h"
#include "core/messages/Message.h"
#include "core/dispatch/Notifier.h"
#include "core/messages/NotifierType.h"
#include "core/messages/NotifyMessage.h"
#include "core/dispatch/MenuItem.h"
#include "core/dispatch/Timer.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "platform/host/Faults.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AINotifier.h"
#include "platform/host/Annotators.h"
#include "platform/host/Timers.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AITimer.h"

#include <algorithm>

ORV_DISPATCH_PRODUCT_HOOKS

namespace orv
{
namespace core
{
namespace
{

using dispatchtest::DispatchHarness;

// Host notification names, used both to deliver through the driver and to find the host
// subscriptions.
const char* const kSelection = "AI Art Selection Changed Notifier";
const char* const kClosed = "AI Document Closed Notifier";

class DispatcherTest : public DispatchHarness
{
protected:
    // The callback logs the name through probe and then runs then, so the log shows the order in
    // which notifiers ran.
    Notifier notifier(NotifierType type, const std::string& name,
                      std::function<void()> then = nullptr)
    {
        return Notifier(type, probe(name, std::move(then)));
    }

    // The notifier the running callback's message names.
    const Notifier* messageNotifier() const
    {
        // During a callback, lastMessage is the message being delivered; the cast yields null for
        // any other kind of message.
        auto* message = dynamic_cast<const NotifyMessage*>(dispatcher()->lastMessage());
        return message != nullptr ? message->notifier() : nullptr;
    }
};

TEST_F(DispatcherTest, TypedRouteResults)
{
    start(
        [&]() {
            dispatcher()->registerMessageCallback(ActionManagerDoActionMessageType,
                                                  probe("action"));
        });
    // A zeroed menu record is enough, since the dispatcher only needs a non-null record.
    AIMenuMessage raw = {};
    struct Case
    {
        const char* what;
        MessageType type;
        void* raw;
        int32_t result;
        bool lastMessageOfType;
    };
    // A registered type is handled, and a type without a callback is not handled but still becomes
    // the last message, while a null record or type 15, which is outside the table, is invalid and
    // leaves the last message as it was.
    const Case cases[] = {
        {"registered", ActionManagerDoActionMessageType, &raw, Dispatcher::MessageHandled, true},
        {"no callback", TransformAgainGoMessageType, &raw, Dispatcher::MessageNotHandled, true},
        {"no record", ActionManagerDoActionMessageType, nullptr, Dispatcher::MessageInvalid, false},
        {"outside the table", static_cast<MessageType>(15), &raw, Dispatcher::MessageInvalid,
         false},
    };
    for (const Case& c : cases)
    {
        // Keeping the previous last message shows that an invalid message does not replace it.
        const Message* before = dispatcher()->lastMessage();
        EXPECT_EQ(dispatcher()->message(c.type, c.raw), c.result) << c.what;
        if (c.lastMessageOfType)
        {
            ASSERT_NE(dispatcher()->lastMessage(), nullptr) << c.what;
            EXPECT_EQ(dispatcher()->lastMessage()->type(), c.type) << c.what;
        }
        else
            EXPECT_EQ(dispatcher()->lastMessage(), before) << c.what;
    }
    // The callback ran exactly once, for the registered case only.
    EXPECT_EQ(std::count(log.begin(), log.end(), "action"), 1);
}

TEST_F(DispatcherTest, NotifiersOfATypeShareOneHostSubscription)
{
    // The notifiers are held outside the start callback, so they outlive it and can be
    // unregistered and reset later.
    std::unique_ptr<Notifier> first, second;
    start(
        [&]()
        {
            first.reset(new Notifier(notifier(ArtSelectionChangedNotifierType, "first")));
            second.reset(new Notifier(notifier(ArtSelectionChangedNotifierType, "second")));
            dispatcher()->registerNotifier(*first);
            dispatcher()->registerNotifier(*second);
            // Registering the same notifier again changes nothing, so the type still counts two
            // notifiers.
            dispatcher()->registerNotifier(*first); // once only
            dispatcher()->registerNotifier(notifier(ArtboardAddedNotifierType, "custom"));
        });
    // One host subscription serves both selection notifiers.
    auto subscriptions = activeSubscriptions(kSelection);
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0]->name, "Dispatch Plugin Notifier 10");
    EXPECT_EQ(dispatcher()->registeredNotifiersOfType(ArtSelectionChangedNotifierType).size(), 2u);
    // A type without a host notification gets a name of its own.
    EXPECT_EQ(activeSubscriptions("__ORV_CORE_CUSTOM_NOTIFIER_184").size(), 1u);

    driver.newDocument("Drawing");
    driver.notify(kSelection);
    // Both notifiers of the type run once each, in the order they were registered.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    EXPECT_TRUE(dispatcher()->unregisterNotifier(*first));
    // The subscription stays while one notifier of its type is registered, and goes with the last
    // one; unregistering a notifier that is no longer registered returns false.
    EXPECT_FALSE(activeSubscriptions(kSelection).empty());
    EXPECT_TRUE(dispatcher()->unregisterNotifier(*second));
    EXPECT_TRUE(activeSubscriptions(kSelection).empty());
    EXPECT_FALSE(dispatcher()->unregisterNotifier(*second));
    log.clear();
    driver.notify(kSelection);
    EXPECT_TRUE(log.empty());

    // Registering again subscribes again.
    dispatcher()->registerNotifier(*first);
    driver.notify(kSelection);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    first.reset();
    second.reset();
}

TEST_F(DispatcherTest, EachNotifierSeesItsOwnMessageAndInactiveOnesKeepTheirPlace)
{
    // Records, for each callback, whether lastMessage named the notifier whose callback was
    // running.
    std::vector<bool> own;
    std::unique_ptr<Notifier> a, b;
    start(
        [&]()
        {
            a.reset(new Notifier(notifier(DocumentClosedNotifierType, "a",
                                          [&]() {
                                              own.push_back(messageNotifier() != nullptr &&
                                                            *messageNotifier() == *a);
                                          })));
            b.reset(new Notifier(notifier(DocumentClosedNotifierType, "b",
                                          [&]() {
                                              own.push_back(messageNotifier() != nullptr &&
                                                            *messageNotifier() == *b);
                                          })));
            dispatcher()->registerNotifier(*a);
            dispatcher()->registerNotifier(*b);
        });
    driver.notify(kClosed);
    a->deactivate();
    driver.notify(kClosed);
    a->activate();
    driver.notify(kClosed);
    // While deactivated, a is skipped, but once reactivated it runs before b again: a b, then b,
    // then a b.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "a", "b"}));
    EXPECT_EQ(own, std::vector<bool>(5, true));
    a.reset();
    b.reset();
}

TEST_F(DispatcherTest, NestedDeliveryOfAnotherTypeLeavesTheOuterMessagesAlone)
{
    std::vector<bool> own;
    std::unique_ptr<Notifier> outer1, outer2, inner;
    start(
        [&]()
        {
            outer1.reset(new Notifier(notifier(
                DocumentClosedNotifierType, "outer1",
                [&]()
                {
                    // The message is taken before the nested deliveries, to show it is still valid
                    // after them.
                    auto* mine = dynamic_cast<const NotifyMessage*>(dispatcher()->lastMessage());
                    // Another type is delivered, and a custom message dispatched, inside this one:
                    // the last message is now the custom one, and this one's is still alive.
                    driver.notify(kSelection);
                    driver.sendCustom(*record, "ORV Test", "Ping");
                    // After the nested deliveries the last message is the custom one.
                    EXPECT_NE(dynamic_cast<const CustomMessage*>(dispatcher()->lastMessage()),
                              nullptr);
                    own.push_back(mine != nullptr && *mine->notifier() == *outer1);
                })));
            outer2.reset(new Notifier(notifier(DocumentClosedNotifierType, "outer2",
                                               [&]() {
                                                   own.push_back(messageNotifier() != nullptr &&
                                                                 *messageNotifier() == *outer2);
                                               })));
            inner.reset(new Notifier(notifier(ArtSelectionChangedNotifierType, "inner",
                                              [&]() {
                                                  own.push_back(messageNotifier() != nullptr &&
                                                                *messageNotifier() == *inner);
                                              })));
            dispatcher()->registerNotifier(*outer1);
            dispatcher()->registerNotifier(*outer2);
            dispatcher()->registerNotifier(*inner);
            dispatcher()->registerMessageCallback("ORV Test", "Ping", probe("ping"));
        });
    driver.newDocument("Drawing");
    driver.notify(kClosed);
    // The selection notifier and the custom callback run inside outer1, before outer2; own has
    // three entries because the ping callback records nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner", "ping", "outer2"}));
    EXPECT_EQ(own, std::vector<bool>(3, true));
    // With every delivery over, no last message remains.
    EXPECT_EQ(dispatcher()->lastMessage(), nullptr);
    outer1.reset();
    outer2.reset();
    inner.reset();
}

TEST_F(DispatcherTest, UnregisteringDuringDeliveryKeepsTheOthersAligned)
{
    std::vector<bool> own;
    std::unique_ptr<Notifier> a, b, c;
    start(
        [&]()
        {
            a.reset(new Notifier(notifier(
                DocumentClosedNotifierType, "a",
                [&]()
                {
                    // a unregisters b before b's turn, then itself, and drops its own notifier
                    // while its callback is still running; b is skipped and c still runs with its
                    // own message.
                    dispatcher()->unregisterNotifier(*b);
                    dispatcher()->unregisterNotifier(*a);
                    a.reset(); // the last handle of the product goes while its callback runs
                })));
            b.reset(new Notifier(notifier(DocumentClosedNotifierType, "b")));
            c.reset(new Notifier(notifier(DocumentClosedNotifierType, "c",
                                          [&]()
                                          {
                                              own.push_back(messageNotifier() != nullptr &&
                                                            *messageNotifier() == *c);
                                              dispatcher()->unregisterNotifier(*c);
                                          })));
            dispatcher()->registerNotifier(*a);
            dispatcher()->registerNotifier(*b);
            dispatcher()->registerNotifier(*c);
        });
    driver.notify(kClosed);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(own, std::vector<bool>{true});
    // All of them gone: the subscription went once the delivery was over.
    EXPECT_TRUE(dispatcher()->registeredNotifiersOfType(DocumentClosedNotifierType).empty());
    // The subscription is dropped once the delivery that emptied the type has ended.
    EXPECT_TRUE(activeSubscriptions(kClosed).empty());
    log.clear();
    driver.notify(kClosed);
    EXPECT_TRUE(log.empty());
    b.reset();
    c.reset();
}

TEST_F(DispatcherTest, TimerPeriodsRoundToWholeTicks)
{
    struct Case
    {
        double seconds;
        uint32_t ticks;
    };
    // Periods become whole ticks of 1/60 s, rounded to nearest: 0.004 * 60 = 0.24 gives 0, 0.009
    // gives 0.54 and so 1, 0.125 gives 7.5 and so 8, and 30 gives 1800; delay() reports ticks /
    // 60.
    const Case cases[] = {{0.004, 0}, {0.009, 1}, {0.02, 1}, {0.125, 8}, {0.5, 30}, {30, 1800}};
    start(
        [&]()
        {
            for (const Case& c : cases)
            {
                Timer timer("Timer " + std::to_string(c.seconds), c.seconds, probe("t"));
                EXPECT_DOUBLE_EQ(timer.delay(), c.ticks / 60.0) << c.seconds;
                // Destroying a timer switches its host timer off, but the host keeps its record,
                // which the loop below reads by name.
                timer.destroy();
            }
            Timer timer("Changed", 1.0, probe("t"));
            // setDelay rounds the same way as the constructor.
            timer.setDelay(0.125);
            EXPECT_DOUBLE_EQ(timer.delay(), 8 / 60.0);
            timer.destroy();
        });
    for (const Case& c : cases)
    {
        host::TimerRecord* t = host.timers().byName("Timer " + std::to_string(c.seconds));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->period, c.ticks) << c.seconds;
        EXPECT_FALSE(t->active) << "destroy switches the host timer off";
    }
}

TEST_F(DispatcherTest, TimerRegistrationByName)
{
    Timer* first = nullptr;
    Timer* second = nullptr;
    // Each flag starts at the value its assertion would reject, so it can pass only if the
    // shutdown callback set it.
    bool registeredInShutdown = true, unregisteredInShutdown = false;
    start(
        [&]()
        {
            first = &keep(new Timer("Tick", 1 / 60.0, probe("first")));
            second = &keep(new Timer("Tick", 1 / 60.0, probe("second")));
            dispatcher()->registerTimer(*first);
            // Both timers share one name, so the second registration is ignored.
            dispatcher()->registerTimer(*second); // same name: ignored
        },
        [&]()
        {
            // This second callback runs while the plug-in shuts down, which quitApplication starts
            // below.
            Timer late("Late", 1 / 60.0, probe("late"));
            dispatcher()->registerTimer(late);
            registeredInShutdown =
                aip::BasePlugin::instance()->dispatcher()->timer("Late") != nullptr;
            unregisteredInShutdown = dispatcher()->unregisterTimer(*first);
        });
    driver.advance(1);
    // Only the first timer fires.
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    // Unregistering the second removes the one registered under its name.
    EXPECT_TRUE(dispatcher()->unregisterTimer(*second));
    // Unregistering second freed the name, so first is no longer registered.
    EXPECT_FALSE(dispatcher()->unregisterTimer(*first));
    driver.advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    // A registered timer that is destroyed leaves its name free and nothing behind.
    dispatcher()->registerTimer(*second);
    // A registered timer that is destroyed leaves its name free, so first can be registered again
    // and nothing of second fires.
    second->destroy();
    driver.advance(2);
    dispatcher()->registerTimer(*first);
    driver.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));

    driver.quitApplication();
    // While shutting down, registering does nothing and unregistering answers true.
    EXPECT_FALSE(registeredInShutdown);
    EXPECT_TRUE(unregisteredInShutdown);
}

TEST_F(DispatcherTest, AnnotatorRunsInADrawPassOfADocument)
{
    std::string annotatorName;
    start(
        [&]()
        {
            Annotator annotator("Marks",
                                probe("draw",
                                      [&]()
                                      {
                                          auto* message = dynamic_cast<const AnnotatorMessage*>(
                                              dispatcher()->lastMessage());
                                          annotatorName =
                                              message != nullptr && message->annotator() != nullptr
                                                  ? message->annotator()->name()
                                                  : "";
                                      }));
            dispatcher()->registerAnnotator(annotator);
            // A second annotator with the same name is ignored, so only "draw" is logged.
            dispatcher()->registerAnnotator(Annotator("Marks", probe("other"))); // same name
        });
    // Without a document the host runs no draw pass.
    driver.annotate();
    EXPECT_TRUE(log.empty()) << "no document, no pass";
    driver.newDocument("Drawing");
    driver.annotate();
    EXPECT_EQ(log, std::vector<std::string>{"draw"});
    EXPECT_EQ(annotatorName, "Marks");
}

// A host that refuses to take a registration back (a deactivation, a removal) keeps sending its
// messages; the framework finds the object of each in its own tables, by the handle, so that
// what it let go of hears nothing.
TEST_F(DispatcherTest, WhatTheHostKeepsOfARegistrationItWouldNotTakeBackRunsNothing)
{
    std::unique_ptr<Timer> timer;
    std::unique_ptr<Notifier> selection;
    std::unique_ptr<Annotator> annotator;
    std::unique_ptr<MenuItem> item;
    start(
        [&]()
        {
            timer.reset(new Timer("Tick", 1 / 60.0, probe("timer")));
            selection.reset(new Notifier(notifier(ArtSelectionChangedNotifierType, "notifier")));
            annotator.reset(new Annotator("Marks", probe("annotator")));
            item.reset(new MenuItem(HelpMenuGroup, "Kept Item", probe("menu item")));
            dispatcher()->registerTimer(*timer);
            dispatcher()->registerNotifier(*selection);
            dispatcher()->registerAnnotator(*annotator);
        });
    driver.newDocument("Drawing");
    // The handle is kept so the driver can still choose the item after the item is destroyed.
    const AIMenuItemHandle menuHandle = item->aiMenuItemHandle();
    ASSERT_NE(menuHandle, nullptr);
    // Each pass reaches every registration: the timer twice over two ticks, then the notifier, the
    // annotator and the menu item.
    const auto reach = [&]
    {
        driver.advance(2);
        driver.notify(kSelection);
        driver.annotate();
        driver.chooseMenuItem(menuHandle);
    };
    reach();
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "timer", "notifier", "annotator", "menu item"}));

    const std::pair<const char*, const char*> takingBack[] = {
        {kAITimerSuite, "SetTimerActive"},
        {kAINotifierSuite, "SetNotifierActive"},
        {kAIAnnotatorSuite, "SetAnnotatorActive"},
        {kAIMenuSuite, "RemoveMenuItem"}};
    // The host now refuses each call that would take a registration back.
    for (const auto& refused : takingBack)
        host.faults().failFunction(refused.first, refused.second, host::FaultMode::Always);
    // Unregistering still reports success, and the framework drops the object from its own tables
    // although the host refused.
    EXPECT_TRUE(dispatcher()->unregisterTimer(*timer));
    EXPECT_TRUE(dispatcher()->unregisterNotifier(*selection));
    EXPECT_TRUE(dispatcher()->unregisterAnnotator(*annotator));
    timer.reset();
    selection.reset();
    annotator.reset();
    item->destroy();
    item.reset();
    for (const auto& refused : takingBack)
        EXPECT_GE(host.faults().failures(refused.first, refused.second), 1) << refused.second;
    EXPECT_FALSE(activeSubscriptions(kSelection).empty()) << "the host kept the subscription";
    log.clear();
    reach();
    // The host still delivers to the handles it kept, but the framework finds no object for them
    // and runs nothing.
    EXPECT_EQ(log, std::vector<std::string>());
    // Clearing the faults ends the refusals, so later host calls, teardown included, succeed
    // again.
    host.faults().clear();
}

} // namespace
} // namespace core
} // namespace orv
