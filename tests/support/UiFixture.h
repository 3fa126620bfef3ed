// A UI plug-in object over the simulated host, with the framework's own bundle resources
// (images, cursors) and virtual time, for the tests of widgets, windows, panels, dialogs and
// alerts. A person acts through `user` (the Cocoa driver) and `host.driver()` (the host's
// panels, flyouts and theme). TearDown checks that every host application context pushed was
// popped, then frees what shut-down would.
#pragma once

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/plugin/Localizer.h"
#include "orv_pui/Sources/Globals.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace test
{

inline SPErr uiQuietEntry(const char*, const char*, void*)
{
    return 0;
}

class UiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::mainRunLoop()->reset();
        cocoa::RunLoop::setVirtualTime(true);
        cocoa::Screen::resetScreens();
        cocoa::Cursor::reset();
        cocoa::Application::sharedApplication()->activate();
        bundle = makeBundle();
        record = host.driver().attach("UiTest", uiQuietEntry, bundle);
        plugin.reset(new core::__IntPluginSubclass(record->ref(), "UiTest"));
        ASSERT_NE(core::globals(), nullptr);
        beepsBefore = cocoa::Application::sharedApplication()->beepCount();
        stalledBefore = cocoa::Application::sharedApplication()->stalledModalSessions();
    }

    void TearDown() override
    {
        EXPECT_EQ(host.contexts().depth(), 0u) << "a host application context was left pushed";
        destroyPlugin();
        EXPECT_EQ(cocoa::Application::sharedApplication()->modalDepth(), 0u);
        EXPECT_EQ(cocoa::Application::sharedApplication()->stalledModalSessions(), stalledBefore)
            << "a modal session ran out of things to do: nobody dismissed it";
        cocoa::RunLoop::mainRunLoop()->reset();
        cocoa::RunLoop::setVirtualTime(false);
        removeBundle();
    }

    // What shut-down frees, then the plug-in object itself.
    void destroyPlugin()
    {
        if (!plugin)
            return;
        if (core::Globals* record = core::globals())
        {
            delete record->localizer;
            record->localizer = nullptr;
            delete record->illustrator;
            record->illustrator = nullptr;
        }
        if (aip::Globals* hostGlobals = plugin->globals())
        {
            delete hostGlobals->localizer;
            hostGlobals->localizer = nullptr;
            delete hostGlobals->illustrator;
            hostGlobals->illustrator = nullptr;
        }
        aip::Suite::releaseAll();
        plugin.reset();
    }

    pui::Globals* ui() const { return pui::liveGlobals(); }

    // The host's interface scale; the host-side facade reads it afresh.
    void setInterfaceScale(double factor)
    {
        host.application().setInterfaceScaleFactor(factor);
        aip::Globals* globals = plugin->globals();
        delete globals->illustrator;
        globals->illustrator = new aip::Illustrator();
    }
    long beeps() const { return cocoa::Application::sharedApplication()->beepCount() - beepsBefore; }

    // A bundle folder whose resources are the framework's own.
    std::string makeBundle()
    {
        char pattern[] = "/tmp/orv-ui-XXXXXX";
        root = mkdtemp(pattern);
        const std::string path = root + "/UiTest.aip";
        mkdir(path.c_str(), 0700);
        mkdir((path + "/Contents").c_str(), 0700);
        const char* source = std::getenv("ORV_SOURCE_DIR");
        if (source != nullptr)
        {
            EXPECT_EQ(symlink((std::string(source) + "/resources").c_str(), (path + "/Contents/Resources").c_str()), 0);
        }
        return path;
    }

    void removeBundle()
    {
        unlink((bundle + "/Contents/Resources").c_str());
        rmdir((bundle + "/Contents").c_str());
        rmdir(bundle.c_str());
        rmdir(root.c_str());
    }

    host::Host host;
    host::PluginRecord* record = nullptr;
    std::unique_ptr<core::__IntPluginSubclass> plugin;
    cocoa::UserDriver user;
    std::string root;
    std::string bundle;
    long beepsBefore = 0;
    long stalledBefore = 0;
};

} // namespace test
} // namespace orv
