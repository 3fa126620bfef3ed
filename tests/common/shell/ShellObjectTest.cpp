// The shell's plug-in object: what its construction does to the framework plug-in and the
// shell services, its version texts, and what its destruction leaves.
#include "common/shell/ShellFixture.h"

#include "common/measure/Units.h"

namespace orv
{
namespace common
{
namespace test
{
namespace
{

TEST_F(ShellTest, ConstructionNamesThePluginAndMakesTheServicesRecord)
{
    startShell(false);
    core::Plugin* plugin = core::Plugin::instance();
    // Building the shell without starting it has to register it as the base instance, tie it to
    // the framework plug-in, give that plug-in its full name with no options, and create a
    // services record whose metrics, updates and tools stay empty until a start-up fills them.
    EXPECT_EQ(Plugin::baseInstance(), shell.get());
    EXPECT_EQ(shell->corePlugin(), plugin);
    EXPECT_EQ(plugin->name(), "Orvane Kestrin");
    EXPECT_EQ(plugin->options(), core::Plugin::NoOptions);
    ASSERT_NE(shell->globals(), nullptr);
    ServicesRecord* services = shell->globals()->services;
    ASSERT_NE(services, nullptr);
    // The fixture's servicesRecord() must see the same record the globals hold, so services can
    // reach it without going through the shell object.
    EXPECT_EQ(servicesRecord(), services);
    EXPECT_FALSE(services->keyStarted);
    EXPECT_EQ(services->metrics, nullptr);
    EXPECT_EQ(services->updates, nullptr);
    EXPECT_TRUE(services->tools.empty());
    EXPECT_EQ(localeForUnits(), core::Locale_ENG_US);
    EXPECT_EQ(shell->currentTool(), nullptr);
    // The services ask the plug-in for its short name through the record.
    ASSERT_TRUE(static_cast<bool>(services->shortName));
    // The record holds a callable rather than a copy of the text, so the services get the short
    // name only when they ask for it.
    EXPECT_EQ(services->shortName(), "Kestrin");
    // Only the constructor's five lines appear; none of the start-up lines do, and both success
    // flags stay false.
    EXPECT_EQ(shellLines(), (std::vector<std::string>{
                                "Beginning constructing orv::common::Plugin",
                                "Constructing orv::common::Globals", "Setting plugin options",
                                "Setting plugin name", "Ending constructing orv::common::Plugin"}));
    EXPECT_FALSE(shell->startupSucceeded());
    EXPECT_FALSE(shell->postStartupSucceeded());
}

TEST_F(ShellTest, WithoutAStartupLogTheConstructionStillTakesEffect)
{
    // The shell is built directly here rather than through startShell, so no line reaches the
    // start-up log, yet the plug-in's name and the base instance are still set.
    start([this] { shell.reset(new TestShell(core::Plugin::instance(), versions, inGroup, beta)); },
          [this] { shell.reset(); });
    EXPECT_EQ(core::Plugin::instance()->name(), "Orvane Kestrin");
    EXPECT_EQ(Plugin::baseInstance(), shell.get());
    EXPECT_TRUE(startupLog.str().empty());
}

TEST_F(ShellTest, VersionTextsInThreeForms)
{
    struct Case
    {
        const char* beta;
        bool withRevision, withBeta;
        const char* text;
    };
    // The revision part appears only with withRevision, and the beta text is appended only when
    // both flags are set; a beta text that is empty or equal to the literal ORV_HG_REV_NUM adds
    // nothing. For example, "r105" with both flags gives "1.9.0r105", and " beta" keeps its
    // leading space, giving "1.9.0 beta".
    const Case cases[] = {
        {"r105", false, false, "1.9"},           {"r105", false, true, "1.9"},
        {"r105", true, false, "1.9.0"},          {"r105", true, true, "1.9.0r105"},
        {"ORV_HG_REV_NUM", true, true, "1.9.0"}, {"", true, true, "1.9.0"},
        {" beta", true, true, "1.9.0 beta"},
    };
    for (const Case& c : cases)
    {
        beta = c.beta;
        // A null framework plug-in is enough here, because the version texts need only the version
        // numbers and the beta text.
        TestShell object(nullptr, versions, inGroup, beta);
        EXPECT_EQ(object.versionString(c.withRevision, c.withBeta), c.text)
            << "\"" << c.beta << "\" " << c.withRevision << c.withBeta;
        // betaVersion returns the raw text, including the literal that versionString drops.
        EXPECT_EQ(object.betaVersion(), c.beta);
    }
}

TEST_F(ShellTest, DestructionFreesTheRecordsAndForgetsTheInstance)
{
    startShell(false);
    // Clearing the log first means the lines checked below come from the destructor alone.
    startupLog.str("");
    shell.reset();
    EXPECT_EQ(Plugin::baseInstance(), nullptr);
    EXPECT_EQ(servicesRecord(), nullptr);
    EXPECT_EQ(shellLines(), std::vector<std::string>{"Destructing orv::common::Plugin"});
    // The shell was never started, so destroying it writes no preferences folder.
    EXPECT_FALSE(std::filesystem::exists(prefsFolder())) << "nothing is saved";
}

} // namespace
} // namespace test
} // namespace common
} // namespace orv
