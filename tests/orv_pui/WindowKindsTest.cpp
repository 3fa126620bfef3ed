// The other window kinds: a control bar in the host's bar area, a floating dialog, and the
// brightness pass that re-colours the widgets of every window; also the platform window that
// keeps its widgets in order.
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/ControlBar.h"
#include "orv_pui/Sources/FloatingDialog.h"
#include "orv_pui/Sources/ModalDialog.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/Window.h"
#include "aip/plugin/Illustrator.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/View.h"
#include "platform/host/Faults.h"
#include "platform/host/Panels.h"
#include "platform/sdk/AIControlBar.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

namespace orv
{
namespace pui
{
namespace
{

struct Heard
{
    void shown() { note("shown"); }
    void hidden() { note("hidden"); }
    void resized() { note("resized " + std::to_string(int(bar != nullptr ? bar->width() : 0))); }
    void closed() { note("closed"); }
    void note(const std::string& line)
    {
        lines.push_back(line);
        inContext.push_back(host::Host::instance()->contexts().depth() > 0);
    }
    std::vector<std::string> lines;
    std::vector<bool> inContext;
    ControlBar* bar = nullptr;
};

class WindowKindsTest : public test::UiTest
{
protected:
    utils::Callback* callback(void (Heard::*method)()) { return new utils::__Callback<Heard>(&heard, method); }
    Heard heard;
};

TEST_F(WindowKindsTest, AControlBarHearsTheHost)
{
    ControlBar bar(aip::Rect(0, 0, 300, 28), 200, 600);
    heard.bar = &bar;
    bar.setShowCallback(callback(&Heard::shown));
    bar.setHideCallback(callback(&Heard::hidden));
    bar.setResizeCallback(callback(&Heard::resized));
    Button button(aip::Point(4, 4), 80, "Go", nullptr);
    bar.addWidget(&button);
    ASSERT_NE(bar.platformControlBar(), nullptr);
    EXPECT_EQ(ui()->controlBars.size(), 1u);

    EXPECT_TRUE(host.driver().showControlBar(bar.platformControlBar(), true));
    EXPECT_TRUE(bar.visible());
    EXPECT_TRUE(host.driver().resizeControlBar(bar.platformControlBar(), 420));
    EXPECT_TRUE(host.driver().showControlBar(bar.platformControlBar(), false));
    EXPECT_EQ(heard.lines, std::vector<std::string>({"shown", "resized 420", "hidden"}));
    EXPECT_EQ(heard.inContext, std::vector<bool>(3, true));
    bar.removeWidget(&button);
}

// A host that refuses to destroy a bar keeps it with its procedures, and can still show, hide
// and resize it: none of that may reach the bar that went, and what it keeps names nothing of it.
TEST_F(WindowKindsTest, WhatTheHostKeepsOfABarItWouldNotDestroyReachesNothing)
{
    ControlBar* bar = new ControlBar(aip::Rect(0, 0, 300, 28), 200, 600);
    bar->setShowCallback(callback(&Heard::shown));
    bar->setHideCallback(callback(&Heard::hidden));
    bar->setResizeCallback(callback(&Heard::resized));
    bar->show();
    const AIControlBarRef ref = bar->platformControlBar();
    ASSERT_NE(host.panels().controlBar(ref), nullptr);
    EXPECT_EQ(host.panels().controlBar(ref)->userData, nullptr);
    heard.lines.clear();

    host.faults().failFunction(kAIControlBarSuite, "Destroy");
    delete bar;
    ASSERT_NE(host.panels().controlBar(ref), nullptr) << "the host keeps the bar it refused";
    host.driver().showControlBar(ref, true);
    host.driver().resizeControlBar(ref, 420);
    host.driver().showControlBar(ref, false);
    EXPECT_EQ(heard.lines, std::vector<std::string>());
    EXPECT_TRUE(host.panels().controlBar(ref)->pluginViews().empty());
    host.panels().destroyControlBar(ref);
}

TEST_F(WindowKindsTest, AFloatingDialogShownTwiceKeepsOneWindow)
{
    FloatingDialog* floater = new FloatingDialog("Floater", aip::Size(200, 100));
    floater->setCloseCallback(callback(&Heard::closed));
    TextField field(aip::Point(10, 10), 120, "text");
    floater->addWidget(&field);
    floater->show();
    cocoa::Window* window = floater->platformFloatingDialog();
    ASSERT_NE(window, nullptr);
    const size_t windows = cocoa::Application::sharedApplication()->windows().size();
    floater->show();
    EXPECT_EQ(floater->platformFloatingDialog(), window);
    EXPECT_EQ(cocoa::Application::sharedApplication()->windows().size(), windows);
    EXPECT_EQ(field.platformWidget()->window(), window);

    // Destroyed while shown: the window is closed first and keeps no delegate.
    window->retain();
    delete floater;
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->delegate(), nullptr);
    EXPECT_EQ(field.platformWidget()->window(), nullptr);
    window->release();
    user.advance(0.1);
}

TEST_F(WindowKindsTest, TheBrightnessPassReColoursTheWidgetsOfEveryKind)
{
    Panel panel("Panel", aip::Size(200, 100), false, false, PanelVectorIDs{0, 0});
    ControlBar bar(aip::Rect(0, 0, 300, 28), 200, 600);
    TextField inPanel(aip::Point(10, 10), 120, "panel"), inBar(aip::Point(4, 4), 120, "bar");
    panel.addWidget(&inPanel);
    bar.addWidget(&inBar);
    auto background = [](TextField& field) {
        cocoa::Color* color = dynamic_cast<cocoa::TextField*>(field.platformWidget())->backgroundColor();
        return color != nullptr ? int(color->redComponent() * 255 + 0.5) : -1;
    };
    const int light = background(inPanel);
    EXPECT_EQ(background(inBar), light);
    // The host's theme turns dark; the plug-in object's brightness pass (which its start-up
    // subscribes to the host's notification) re-colours the widgets of every window.
    host.driver().setDarkTheme(true);
    plugin->adjustBrightness();
    const aip::Color dark = aip::Illustrator::instance()->uiThemeColor(
        aip::Illustrator::ThemeWindowType_Panel, aip::Illustrator::ThemeComponentType_FieldBackground);
    EXPECT_NE(background(inPanel), light);
    EXPECT_EQ(background(inPanel), int(dark.r * 255 + 0.5));
    EXPECT_EQ(background(inBar), int(dark.r * 255 + 0.5));
    panel.removeWidget(&inPanel);
    bar.removeWidget(&inBar);
}

TEST_F(WindowKindsTest, ThePlatformWindowKeepsItsWidgetsInOrder)
{
    Panel panel("Panel", aip::Size(200, 100), false, false, PanelVectorIDs{0, 0});
    Button first(aip::Point(10, 10), 80, "First", nullptr), second(aip::Point(10, 40), 80, "Second", nullptr);
    panel.addWidget(&first);
    panel.addWidget(&second);
    panel.addWidget(&second);
    utils::List<Widget*>* list = panel.widgetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(list->front(), &first);
    cocoa::View* content = first.platformWidget()->superview();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->subviews().back(), second.platformWidget());
    // Taken out, a widget keeps its view; added again, it comes on top.
    panel.removeWidget(&first);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(first.window(), nullptr);
    EXPECT_EQ(first.platformWidget()->superview(), nullptr);
    panel.addWidget(&first);
    EXPECT_EQ(list->back(), &first);
    EXPECT_EQ(content->subviews().back(), first.platformWidget());
    // A widget freed while in the window leaves its list.
    Button* passing = new Button(aip::Point(10, 70), 80, "Passing", nullptr);
    panel.addWidget(passing);
    delete passing;
    EXPECT_EQ(list->size(), 2u);
    panel.update();
    panel.removeWidget(&first);
    panel.removeWidget(&second);
}

TEST_F(WindowKindsTest, APlugInThatGoesBeforeItsDialogsCarriesOn)
{
    // The product broke its contract and left a dialog: the plug-in object warns and goes on
    // instead of stopping the host.
    ModalDialog* left = new ModalDialog("Left", aip::Size(100, 50));
    ASSERT_EQ(ui()->modalDialogs.size(), 1u);
    destroyPlugin();
    EXPECT_EQ(BasePlugin::puiInstance(), nullptr);
    // Without the plug-in the dialog goes quietly.
    delete left;
}

} // namespace
} // namespace pui
} // namespace orv
