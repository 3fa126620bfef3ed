// One run of the simulated host application with a bundle of the build loaded: the host is
// made with the version and language asked for, loads the bundle, and quits and unloads every
// plug-in at the end of the run (or when the test quits it earlier).
#pragma once

#include "platform/host/Bundle.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Plugins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orv
{
namespace integration
{

class BundleRun
{
public:
    // bundle: the bundle's folder name in the build's bundles folder ("Kestrin.aip").
    // pluginsFolder: the host's plug-ins folder, when the test needs one.
    BundleRun(const std::string& bundle, int hostVersion, const std::string& locale,
              const std::string& pluginsFolder = std::string())
    {
        host.reset(new host::Host());
        host->application().setVersion(hostVersion, 0, 0);
        host->application().setLocale(locale);
        if (!pluginsFolder.empty())
            host->application().setFolder(1, pluginsFolder);
        std::string error;
        plugin = host->driver().load(host::Bundle::buildFolder() + "/" + bundle, &error);
        EXPECT_NE(plugin, nullptr) << error;
    }
    ~BundleRun() { quit(); }

    BundleRun(const BundleRun&) = delete;
    BundleRun& operator=(const BundleRun&) = delete;

    void quit()
    {
        if (!host)
            return;
        host->driver().quitApplication();
        for (host::PluginRecord* loaded : host->plugins().all())
            host->driver().unload(loaded);
        host.reset();
    }

    host::Driver& driver() { return host->driver(); }

    std::unique_ptr<host::Host> host;
    host::PluginRecord* plugin = nullptr;
};

} // namespace integration
} // namespace orv
