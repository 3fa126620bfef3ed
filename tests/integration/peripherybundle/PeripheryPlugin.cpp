// The product side of the periphery test plug-in (see PeripheryPlugin.h).
#include "PeripheryPlugin.h"

#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"
#include "integration/BundleRecorder.h"

#include <vector>

namespace
{

// Made on first record, so parts that record during start-up find it ready. Its prefix and record
// variable come from the header's constants.
orv::integration::BundleRecorder& recorder()
{
    static orv::integration::BundleRecorder recorder(kPeripheryPrefix, kPeripheryRecordVariable);
    return recorder;
}

// A function-local vector, so Registration objects in other units find it constructed whatever
// order their statics are built in.
std::vector<PeripheryPart>& parts()
{
    static std::vector<PeripheryPart> parts;
    return parts;
}

class Product
{
public:
    explicit Product(orv::core::Plugin* plugin) : __plugin(plugin) {}

    void startup() { run(&PeripheryPart::startup, "startup"); }
    void preShutdown() { run(&PeripheryPart::preShutdown, "preShutdown"); }
    void shutdown() { run(&PeripheryPart::shutdown, "shutdown"); }

private:
    // Records the stage name, then calls the chosen hook of each part in registration order,
    // skipping parts whose hook is null.
    void run(void (*PeripheryPart::*hook)(orv::core::Plugin*), const char* what)
    {
        peripheryRecord(what);
        for (const PeripheryPart& part : parts())
            if (part.*hook != nullptr)
                (part.*hook)(__plugin);
    }

    orv::core::Plugin* __plugin;
};

// Created by pluginSetup and deleted by pluginDestroy; the three product callbacks point at it in
// between.
Product* gProduct = nullptr;

} // namespace

PeripheryPart::Registration::Registration(const PeripheryPart& part)
{
    parts().push_back(part);
}

void peripheryRecord(const std::string& line)
{
    recorder().record(line);
}

namespace orv
{
namespace core
{

void pluginLoaded()
{
    peripheryRecord("pluginLoaded");
}

bool pluginSetup(Plugin* plugin)
{
    gProduct = new Product(plugin);
    plugin->setStartupCallback(__Callback<Product>(gProduct, &Product::startup));
    plugin->setPreShutdownCallback(__Callback<Product>(gProduct, &Product::preShutdown));
    plugin->setShutdownCallback(__Callback<Product>(gProduct, &Product::shutdown));
    return true;
}

void pluginDestroy(Plugin*)
{
    peripheryRecord("pluginDestroy");
    delete gProduct;
    gProduct = nullptr;
}

} // namespace core
} // namespace orv
