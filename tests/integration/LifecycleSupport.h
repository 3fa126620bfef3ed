// What the integration tests of the life cycle share: a host with the framework test plug-in
// loaded, and its record (the plug-in's "StartupLog" lines and the product's own lines, in
// the order they were written).
#pragma once

#include "integration/bundle/LifecyclePlugin.h"

#include "platform/host/Bundle.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace integration
{

class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char path[] = "/tmp/orv-lifecycle-XXXXXX";
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);
        __recordPath = path;
        setenv(kLifecycleRecordVariable, path, 1);
        for (const char* variable : {kLifecycleSetupFailsVariable, kLifecycleNoStreamVariable,
                                     kLifecycleStartupThrowsVariable})
            unsetenv(variable);
    }

    void TearDown() override
    {
        unsetenv(kLifecycleRecordVariable);
        std::remove(__recordPath.c_str());
    }

    // Loads the bundle; its load-time initialiser runs now.
    host::PluginRecord* load()
    {
        std::string error;
        host::PluginRecord* plugin =
            driver.load(host::Bundle::buildFolder() + "/LifecyclePlugin.aip", &error);
        EXPECT_NE(plugin, nullptr) << error;
        return plugin;
    }

    // Every line recorded since the last call, without its "\n".
    std::vector<std::string> newLines()
    {
        std::ifstream in(__recordPath);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        std::vector<std::string> fresh(all.begin() + std::min(__seen, all.size()), all.end());
        __seen = all.size();
        return fresh;
    }

    // Calls the bundle's entry point straight, as the host would, even where the driver would
    // refuse (after shut-down) or could not (null caller or selector).
    SPErr direct(host::PluginRecord& plugin, const char* caller, const char* selector,
                 SPMessageData* record)
    {
        if (record != nullptr)
        {
            record->SPCheck = kSPValidSPMessageData;
            record->self = plugin.ref();
            record->globals = plugin.globals;
            record->basic = host.basicSuite();
        }
        host.beginDelivery(&plugin);
        const SPErr result = plugin.entry()(caller, selector, record);
        host.endDelivery();
        return result;
    }

    host::Host host;
    host::Driver& driver = host.driver();

private:
    std::string __recordPath;
    size_t __seen = 0;
};

} // namespace integration
} // namespace orv
