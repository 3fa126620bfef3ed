// A plug-in object over the simulated host for the tests of the public host facade, the public
// localizer and the Unicode conversions. TearDown frees what shut-down would: the public
// facades, the host-side localizer and facade, and the suites.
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
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv
{
namespace core
{
namespace test
{

inline SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

class FacadeWithPluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        record = host.driver().attach("Facade", quietEntry, "/plugins/Facade.aip");
        plugin.reset(new __IntPluginSubclass(record->ref(), "Facade"));
        ASSERT_NE(globals(), nullptr);
    }

    void TearDown() override
    {
        if (Globals* record = globals())
        {
            delete record->localizer;
            delete record->illustrator;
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

    host::Host host;
    host::PluginRecord* record = nullptr;
    std::unique_ptr<__IntPluginSubclass> plugin;
};

} // namespace test
} // namespace core
} // namespace orv
