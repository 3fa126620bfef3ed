/*
 * Exercises the shared application's current-event slot and its local event monitors, then the
 * machine facts the platform layer reports by default. The first test follows retain counts: the
 * application retains the event it is given, and a copy keeps its fields after the current event
 * is cleared. The monitor test removes monitors chosen by their handler's type and checks that a
 * key-down then reaches only the one left. Each test puts back what it changed on the shared
 * application, because later tests see the same object.
 */
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/InputSource.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/String.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

TEST(CocoaApplication, CurrentEventIsRetainedWhileCurrentAndCopiesAreIndependent)
{
    cocoa::Application* app = cocoa::Application::sharedApplication();
    EXPECT_EQ(app->currentEvent(), nullptr);

    auto* click =
        new cocoa::Event(cocoa::EventTypeLeftMouseDown, 2, cocoa::EventModifierFlagShift, 0);
    app->setCurrentEvent(click);
    // new gives a count of 1 and setCurrentEvent raises it to 2, so after this release the
    // application holds the only reference.
    click->release();
    ASSERT_EQ(app->currentEvent(), click);
    EXPECT_EQ(click->retainCount(), 1) << "the application holds the current event";

    cocoa::Event* copy = app->currentEvent()->copy();
    // Clearing drops the application's reference, so the checks below show the copy keeps its own
    // type, click count and flags.
    app->setCurrentEvent(nullptr);
    EXPECT_EQ(app->currentEvent(), nullptr);
    EXPECT_EQ(copy->type(), cocoa::EventTypeLeftMouseDown);
    EXPECT_EQ(copy->clickCount(), 2);
    EXPECT_EQ(copy->modifierFlags(), cocoa::EventModifierFlagShift);
    copy->release();
}

TEST(CocoaApplication, MonitorsThatAPredicatePicksAreRemoved)
{
    cocoa::Application* app = cocoa::Application::sharedApplication();
    // A named functor type lets the predicate recognise these handlers through
    // std::function::target<Picked>(), which a lambda's unnamed type would not allow here.
    struct Picked
    {
        int* seen;
        cocoa::Event* operator()(cocoa::Event* event) const
        {
            ++*seen;
            return event;
        }
    };
    int picked = 0;
    int kept = 0;
    auto keep = [&kept](cocoa::Event* event)
    {
        ++kept;
        return event;
    };
    app->addLocalMonitorForEventsMatchingMask(cocoa::EventMaskKeyDown, Picked{&picked});
    cocoa::Object* other = app->addLocalMonitorForEventsMatchingMask(cocoa::EventMaskKeyDown, keep);
    auto isPicked = [](const std::function<cocoa::Event*(cocoa::Event*)>& handler,
                       const cocoa::Provenance&) { return handler.target<Picked>() != nullptr; };
    // One of the two monitors matches, and the returned count reports it.
    EXPECT_EQ(app->removeMonitorsWhere(isPicked), 1u);
    EXPECT_EQ(app->monitorCount(), 1u);

    auto* key = new cocoa::Event(cocoa::EventTypeKeyDown);
    app->sendEvent(key);
    key->release();
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(kept, 1);
    // The token from adding the monitor removes it, leaving no monitor on the shared application.
    app->removeMonitor(other);
}

// The defaults that the README promises; tests that change a fact put it back.
TEST(CocoaMachine, FixedFactsHaveTheirDefaults)
{
    EXPECT_DOUBLE_EQ(cocoa::Application::appKitVersionNumber(), 2113.0);

    const std::vector<cocoa::Screen*> screens = cocoa::Screen::screens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(cocoa::Screen::mainScreen(), screens[0]);
    EXPECT_DOUBLE_EQ(screens[0]->frame().origin.x, 0);
    EXPECT_DOUBLE_EQ(screens[0]->frame().size.width, 1920);
    EXPECT_DOUBLE_EQ(screens[0]->frame().size.height, 1080);

    cocoa::InputSource* source = cocoa::InputSource::copyCurrentKeyboardInputSource();
    ASSERT_NE(source, nullptr);
    EXPECT_STREQ(source->inputSourceID()->UTF8String(), "com.apple.keylayout.US");
    source->release();

    EXPECT_EQ(cocoa::Event::currentModifierFlags(), 0u);
    EXPECT_EQ(cocoa::Event::pressedMouseButtons(), 0u);
    // Frees anything autoreleased outside a pool during this test before the next one runs.
    cocoa::AutoreleasePool::drainImplicitPool();
}

} // namespace
