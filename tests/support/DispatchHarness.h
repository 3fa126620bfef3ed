// A plug-in built on the framework and run inside the test process: the simulated host sends
// its messages through the framework's own PluginMain, and the product hooks below let each
// test decide what the product registers at start-up. The handles the product keeps live
// until its shut-down callback, as a product's would.
//
// One translation unit of each test executable expands ORV_DISPATCH_PRODUCT_HOOKS, which
// defines the product hooks the entry point calls.
#pragma once

#include "core/plugin/Callback.h"
#include "core/dispatch/Dispatcher.h"
#include "core/plugin/Plugin.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Notifiers.h"
#include "platform/sdk/AINotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

extern "C" int32_t PluginMain(const char* caller, const char* selector, void* message);

namespace orv
{
namespace dispatchtest
{

// What the product does in its start-up and shut-down callbacks.
struct Product
{
    std::function<void()> atStartup;
    std::function<void()> atShutdown;
    void startup()
    {
        if (atStartup)
            atStartup();
    }
    void shutdown()
    {
        if (atShutdown)
            atShutdown();
    }
    static Product& instance()
    {
        static Product product;
        return product;
    }
};

// Appends its name to a log when run, then does what it was given.
class Probe
{
public:
    Probe(std::vector<std::string>& log, const std::string& name, std::function<void()> then)
        : __log(&log), __name(name), __then(std::move(then))
    {
    }
    void run()
    {
        __log->push_back(__name);
        if (__then)
            __then();
    }

private:
    std::vector<std::string>* __log;
    std::string __name;
    std::function<void()> __then;
};

class DispatchHarness : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::setVirtualTime(true);
        record = driver.attach("Dispatch Plugin", PluginMain, pluginPath);
    }

    void TearDown() override
    {
        if (core::Plugin::instance() != nullptr)
            driver.quitApplication();
        Product::instance().atStartup = nullptr;
        Product::instance().atShutdown = nullptr;
        cocoa::RunLoop::setVirtualTime(false);
    }

    // Starts the application; the product runs atStartup in its start-up callback. At
    // shut-down it runs atShutdown and then lets go of the handles it kept.
    void start(std::function<void()> atStartup, std::function<void()> atShutdown = nullptr)
    {
        Product::instance().atStartup = std::move(atStartup);
        Product::instance().atShutdown = [this, atShutdown]()
        {
            if (atShutdown)
                atShutdown();
            kept.clear();
        };
        driver.startApplication();
        ASSERT_NE(core::Plugin::instance(), nullptr);
    }

    // Keeps a handle of the product's until its shut-down.
    template <class T> T& keep(T* handle)
    {
        kept.push_back(std::shared_ptr<void>(handle, [](void* p) { delete static_cast<T*>(p); }));
        return *handle;
    }

    core::Dispatcher* dispatcher() const
    {
        return core::Plugin::instance() != nullptr ? core::Plugin::instance()->dispatcher()
                                                   : nullptr;
    }

    // A callback that logs its name and then runs `then`.
    core::__Callback<Probe> probe(const std::string& name, std::function<void()> then = nullptr)
    {
        probes.push_back(std::unique_ptr<Probe>(new Probe(log, name, std::move(then))));
        return core::__Callback<Probe>(probes.back().get(), &Probe::run);
    }

    // The host's notifiers of a type that belong to this plug-in and are active.
    std::vector<host::NotifierRecord*> activeSubscriptions(const std::string& type)
    {
        std::vector<host::NotifierRecord*> result;
        for (host::NotifierRecord* n : host.notifiers().ofType(type))
            if (n->plugin == record->ref() && n->active)
                result.push_back(n);
        return result;
    }

    // Hands the public dispatcher a notification as the host would, for the subscription of
    // the given host notifier name.
    int32_t notifyDirectly(const std::string& notifierName, const char* type)
    {
        host::NotifierRecord* n = host.notifiers().byName(notifierName);
        AINotifierMessage message = {};
        message.notifier = n != nullptr ? n->handle() : nullptr;
        message.type = type;
        return dispatcher()->message(core::NotifyMessageType, &message);
    }

    // Where the plug-in's bundle lies; a fixture may point it at a real folder before SetUp.
    std::string pluginPath = "/plugins/Dispatch Plugin.aip";
    host::Host host;
    host::Driver& driver = host.driver();
    host::PluginRecord* record = nullptr;
    std::vector<std::string> log;

private:
    std::vector<std::unique_ptr<Probe>> probes;
    std::vector<std::shared_ptr<void>> kept;
};

} // namespace dispatchtest
} // namespace orv

#define ORV_DISPATCH_PRODUCT_HOOKS                                                                 \
    namespace orv                                                                                  \
    {                                                                                              \
    namespace core                                                                                 \
    {                                                                                              \
    void pluginLoaded() {}                                                                         \
    bool pluginSetup(Plugin* plugin)                                                               \
    {                                                                                              \
        using dispatchtest::Product;                                                               \
        plugin->setStartupCallback(__Callback<Product>(&Product::instance(), &Product::startup));  \
        plugin->setShutdownCallback(                                                               \
            __Callback<Product>(&Product::instance(), &Product::shutdown));                        \
        return true;                                                                               \
    }                                                                                              \
    void pluginDestroy(Plugin*) {}                                                                 \
    }                                                                                              \
    }
