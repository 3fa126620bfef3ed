// A plug-in object made without a host reference has no intermediate object: every query
// answers its empty value and every setter does nothing.
#include "core/plugin/Plugin.h"
#include "core/ui/ModalDialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

class Counter
{
public:
    void bump() { ++count; }
    int count = 0;
};

TEST(PluginTest, WithoutAReferenceEveryOperationAnswersItsEmptyValue)
{
    // With no host reference there is no intermediate object, so every expectation below reads the
    // empty answer.
    Plugin plugin(nullptr, "Unbound");
    // Building a Plugin directly does not register it as the instance.
    EXPECT_EQ(Plugin::instance(), nullptr) << "only the entry point makes the instance";

    EXPECT_EQ(plugin.spPluginRef(), nullptr);
    EXPECT_EQ(plugin.filePath(), "");
    EXPECT_EQ(plugin.fileName(), "");
    EXPECT_EQ(plugin.name(), "") << "the name is kept by the missing lower layers";
    EXPECT_EQ(plugin.options(), Plugin::NoOptions);
    EXPECT_EQ(plugin.dispatcher(), nullptr);
    EXPECT_EQ(plugin.platformPlugin(), nullptr);
    EXPECT_FALSE(plugin.setUndoKind(Plugin::StandardUndoContext));
    EXPECT_FALSE(plugin.toolsSnapToArt());
    EXPECT_FALSE(plugin.toolsSnapToGrids());

    // The eight lifecycle queries share the signature bool() const, so one table of member
    // pointers checks them all.
    const std::vector<bool (Plugin::*)() const> queries = {
        &Plugin::startingUp,       &Plugin::hasStartedUp,    &Plugin::postStartingUp,
        &Plugin::hasPostStartedUp, &Plugin::preShuttingDown, &Plugin::hasPreShutdown,
        &Plugin::shuttingDown,     &Plugin::hasShutdown};
    for (auto query : queries)
        EXPECT_FALSE((plugin.*query)());

    // The buffer is seeded so the check after both lookups shows that a failed lookup, by numeric
    // id or by name, leaves it untouched.
    std::vector<char> data = {'k', 'e', 'p', 't'};
    EXPECT_FALSE(plugin.resourceData(1, int16_t(5), data));
    EXPECT_FALSE(plugin.resourceData(1, std::string("icon"), data));
    EXPECT_EQ(data, (std::vector<char>{'k', 'e', 'p', 't'}));

    std::ostringstream stream;
    // The stream is accepted but not kept, so anything logged under this name could never reach
    // it.
    plugin.setLoggingStream("StartupLog", &stream);
    EXPECT_EQ(plugin.loggingStream("StartupLog"), nullptr);

    plugin.setAboutBox(ModalDialog());
    plugin.setPrefsDialog(ModalDialog());
    EXPECT_EQ(plugin.aboutBox(), nullptr);
    EXPECT_EQ(plugin.prefsDialog(), nullptr);

    Counter counter;
    // Both callbacks are bound to counter, but neither is stored, so bump can never run and count
    // stays at zero.
    plugin.setStartupCallback(__Callback<Counter>(&counter, &Counter::bump));
    plugin.setToolPostEditedCallback(__Callback<Counter>(&counter, &Counter::bump));
    EXPECT_EQ(plugin.startupCallback(), nullptr);
    EXPECT_EQ(plugin.toolPostEditedCallback(), nullptr);
    plugin.setToolsSnapToArt(true);
    EXPECT_FALSE(plugin.toolsSnapToArt());

    // Setting the dialogs a second time still stores nothing.
    plugin.setAboutBox(ModalDialog());
    plugin.setPrefsDialog(ModalDialog());
    EXPECT_EQ(plugin.aboutBox(), nullptr);
    EXPECT_EQ(plugin.prefsDialog(), nullptr);
}

} // namespace
} // namespace core
} // namespace orv
