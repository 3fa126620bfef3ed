// The About box and the preferences dialog that the plug-in object holds for the product: a
// held copy shares the dialog, a second one replaces the first handle only, and the framework
// destroys both dialogs at pre-shut-down, after the product's callback (again at the shut-down,
// when a start-up came after the pre-shut-down).
#include "core/plugin/Plugin.h"
#include "core/ui/ModalDialog.h"
#include "support/DispatchHarness.h"

namespace orv
{
namespace core
{
namespace
{

using dispatchtest::DispatchHarness;

class HeldDialogsTest : public DispatchHarness
{
};

TEST_F(HeldDialogsTest, HeldCopiesShareTheDialogsUntilPreShutdownDestroysThem)
{
    ModalDialog* about = nullptr;
    ModalDialog* prefs = nullptr;
    ModalDialog* replaced = nullptr;
    start(
        [&]()
        {
            Plugin* plugin = Plugin::instance();
            EXPECT_EQ(plugin->aboutBox(), nullptr);
            EXPECT_EQ(plugin->prefsDialog(), nullptr);
            about = &keep(new ModalDialog("About", Size(100, 50)));
            prefs = &keep(new ModalDialog("Preferences", Size(100, 50)));
            replaced = &keep(new ModalDialog("Replaced", Size(100, 50)));
            plugin->setAboutBox(*replaced);
            plugin->setAboutBox(*about);
            plugin->setPrefsDialog(*prefs);
        });
    Plugin* plugin = Plugin::instance();
    ASSERT_NE(plugin->aboutBox(), nullptr);
    EXPECT_NE(plugin->aboutBox(), about) << "a copy of its own";
    ASSERT_NE(about->__impl(), nullptr);
    EXPECT_EQ(plugin->aboutBox()->__impl(), about->__impl());
    EXPECT_EQ(plugin->prefsDialog()->title(), "Preferences");
    // Replacing the handle leaves the dialog it named alone.
    EXPECT_NE(replaced->__impl(), nullptr);

    driver.preShutdown();
    EXPECT_EQ(about->__impl(), nullptr);
    EXPECT_EQ(prefs->__impl(), nullptr);
    EXPECT_NE(replaced->__impl(), nullptr) << "no longer held, so not destroyed";
    replaced->destroy();
}

// A start-up after the pre-shut-down holds a new About box; the shut-down runs the pre-shut-down
// again, so the new box is destroyed before the product's shut-down, as the first one was.
TEST_F(HeldDialogsTest, AStartupAfterThePreShutdownHasItsDialogDestroyedAtShutdown)
{
    ModalDialog* first = nullptr;
    ModalDialog* second = nullptr;
    bool secondDestroyed = false;
    start(
        [&]()
        {
            ModalDialog*& made = first == nullptr ? first : second;
            made = &keep(new ModalDialog("About", Size(100, 50)));
            Plugin::instance()->setAboutBox(*made);
        },
        [&]() { secondDestroyed = second != nullptr && second->__impl() == nullptr; });
    driver.preShutdown();
    EXPECT_EQ(first->__impl(), nullptr);
    driver.startup(*record);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->__impl(), nullptr);
    driver.shutdown(*record);
    EXPECT_TRUE(secondDestroyed);
}

} // namespace
} // namespace core
} // namespace orv
