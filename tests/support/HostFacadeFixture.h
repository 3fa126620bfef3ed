// A host-side plug-in base over the simulated host, for the tests of the application facade,
// the runtime services and the localizer. TearDown takes the base down as its shut-down
// would (localizer and facade deleted, suites released) without the rest of the life cycle.
#pragma once

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

namespace orv
{
namespace aip
{
namespace test
{

inline SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

class HostFacadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::mainRunLoop()->reset();
        record = host.driver().attach("Facade", quietEntry, "/plugins/Facade.aip");
        makeBase();
    }

    void TearDown() override
    {
        takeBaseDown();
        cocoa::RunLoop::mainRunLoop()->reset();
    }

    // Builds the base (and with it the facade and the localizer), e.g. after the test has
    // set the host's version.
    void makeBase()
    {
        base = new BasePlugin(record->ref(), "Facade");
        ASSERT_NE(Illustrator::instance(), nullptr);
    }

    void takeBaseDown()
    {
        if (base == nullptr)
            return;
        Globals* globals = base->globals();
        delete globals->localizer;
        globals->localizer = nullptr;
        delete globals->illustrator;
        globals->illustrator = nullptr;
        Suite::releaseAll();
        delete base;
        base = nullptr;
    }

    Illustrator& facade() { return *Illustrator::instance(); }

    host::Host host;
    host::PluginRecord* record = nullptr;
    BasePlugin* base = nullptr;
};

} // namespace test
} // namespace aip
} // namespace orv
