// The product side of the framework test plug-in (see LifecyclePlugin.h).
#include "LifecyclePlugin.h"

#include "core/controls/Button.h"
#include "core/controls/TextField.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/dispatch/MenuItem.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/Panel.h"
#include "core/values/Point.h"
#include "integration/BundleRecorder.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

bool flag(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && std::string(value) == "1";
}

// The record file, built on first use: the load-time initialiser runs before this unit's
// static initialisers.
orv::integration::BundleRecorder& recorder()
{
    static orv::integration::BundleRecorder recorder(kProductPrefix, kLifecycleRecordVariable);
    return recorder;
}

void record(const std::string& line)
{
    recorder().record(line);
}

std::string bit(bool value)
{
    return value ? "1" : "0";
}

// The product's plug-in object: its life-cycle callbacks record what the plug-in object
// reports while they run.
class Product
{
public:
    explicit Product(orv::core::Plugin* plugin) : __plugin(plugin) {}

    // Hands the plug-in an about and a preferences menu item, which it removes at shut-down,
    // and an about box and a preferences dialog, which it destroys at pre-shut-down. The
    // product keeps a handle of its own on the about box.
    void startup()
    {
        record("startup " + state());
        if (flag(kLifecycleStartupThrowsVariable))
            throw std::runtime_error("start-up failed");
        const orv::core::__Callback<Product> nothing(nullptr, &Product::nothing);
        const orv::core::__Callback<Product> about(this, &Product::about);
        __plugin->setAboutMenuItem(
            orv::core::MenuItem(orv::core::AboutMenuGroup, "About Lifecycle...",
                                flag(kLifecycleUIVariable) ? about : nothing));
        __plugin->setPrefsMenuItem(orv::core::MenuItem(orv::core::WindowUtilitiesMenuGroup,
                                                       "Lifecycle Preferences...", nothing));
        __aboutBox = orv::core::ModalDialog("About Lifecycle", orv::core::Size(240, 80));
        __plugin->setAboutBox(__aboutBox);
        __plugin->setPrefsDialog(
            orv::core::ModalDialog("Lifecycle Preferences", orv::core::Size(240, 80)));
    }
    void nothing() {}
    void postStartup()
    {
        record("postStartup " + state());
        if (!flag(kLifecycleUIVariable))
            return;
        using namespace orv::core;
        __panel.reset(new Panel("Lifecycle Panel", Size(200, 120), true, true, ImageIDs()));
        __panel->addWidget(Button(Point(10, 10), "Apply", 80.0));
        __panel->addWidget(TextField(Point(10, 40), "Group name", 150));
        __panel->show();
    }
    void preShutdown()
    {
        record("preShutdown " + state());
        // The panel goes while the plug-in's records are there to free it.
        __panel.reset();
    }
    // A dialog with a field and the standard buttons.
    void about()
    {
        using namespace orv::core;
        const __Callback<Product> none(nullptr, &Product::nothing);
        ModalDialog dialog("Lifecycle Dialog", Size(240, 60),
                           ModalDialog::ButtonOptions(true, none, true, ""),
                           ModalDialog::ButtonOptions(true, none, true, ""));
        dialog.addWidget(TextField(Point(20, 20), "Name", 200));
        dialog.show();
        record(std::string("about dialog closed with ") +
               (dialog.chosenButton() == ModalDialog::CancelButton ? "Cancel" : "another button"));
    }
    // The about box went at pre-shut-down: the product's own handle on it is empty by now.
    void shutdown() const
    {
        record("shutdown " + state() + " aboutBox=" + (__aboutBox.isEmpty() ? "gone" : "kept"));
    }

private:
    // The in-progress and done flags of the running sequences, and whether the object the
    // callback runs for is still the process's plug-in object.
    std::string state() const
    {
        orv::core::Plugin* p = __plugin;
        return "startingUp=" + bit(p->startingUp()) + " hasStartedUp=" + bit(p->hasStartedUp()) +
               " postStartingUp=" + bit(p->postStartingUp()) +
               " hasPostStartedUp=" + bit(p->hasPostStartedUp()) +
               " preShuttingDown=" + bit(p->preShuttingDown()) +
               " hasPreShutdown=" + bit(p->hasPreShutdown()) +
               " shuttingDown=" + bit(p->shuttingDown()) + " hasShutdown=" + bit(p->hasShutdown()) +
               " instance=" + bit(orv::core::Plugin::instance() == p);
    }

    orv::core::Plugin* __plugin;
    std::unique_ptr<orv::core::Panel> __panel;
    orv::core::ModalDialog __aboutBox;
};

Product* gProduct = nullptr;

} // namespace

namespace orv
{
namespace core
{

void pluginLoaded()
{
    record("pluginLoaded");
}

bool pluginSetup(Plugin* plugin)
{
    record("pluginSetup name=" + plugin->name() + " instance=" + bit(Plugin::instance() == plugin) +
           " startingUp=" + bit(plugin->startingUp()));
    if (!flag(kLifecycleNoStreamVariable))
        plugin->setLoggingStream("StartupLog", recorder().stream());

    gProduct = new Product(plugin);
    plugin->setStartupCallback(__Callback<Product>(gProduct, &Product::startup));
    plugin->setPostStartupCallback(__Callback<Product>(gProduct, &Product::postStartup));
    plugin->setPreShutdownCallback(__Callback<Product>(gProduct, &Product::preShutdown));
    plugin->setShutdownCallback(__Callback<Product>(gProduct, &Product::shutdown));
    return !flag(kLifecycleSetupFailsVariable);
}

void pluginDestroy(Plugin* plugin)
{
    record("pluginDestroy instance=" + bit(Plugin::instance() == plugin) +
           " hasShutdown=" + bit(plugin->hasShutdown()));
    delete gProduct;
    gProduct = nullptr;
}

} // namespace core
} // namespace orv
