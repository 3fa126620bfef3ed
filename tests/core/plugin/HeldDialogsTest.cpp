// The About box and the preferences dialog that the plug-in object holds for the product: a
// held copy shares the dialog, a second one replaces the first handle only, and the framework
// destroys both dialogs at pre-shut-down, after the product's callback.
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

} // namespace
} // namespace core
} // namespace orv
