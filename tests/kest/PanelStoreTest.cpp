// The layer-group dialog's OK when the document does not take a write whole: whichever of the
// host's calls the store makes fails (a text the host cannot convert, once or from some call
// on; a dictionary key it cannot make), the store takes whole or not at all. When it does not,
// the person is told, the dialog keeps what was typed and ticked, and the stored groups stay as
// they were; a group is never stored, or left, without its name and version.
#include "kest/PanelDocumentFixture.h"

#include "core/document/Layer.h"
#include "core/messages/NotifierType.h"
#include "kest/LayerGroup.h"
#include "kest/Strings.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Renderer.h"
#include "platform/host/Application.h"
#include "platform/host/Dictionaries.h"
#include "platform/host/Document.h"
#include "platform/host/Faults.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace orv
{
namespace kest
{
namespace
{

class KestPanelStoreTest : public PanelDocumentFixture
{
protected:
    // The document holds the group "Walls" of its first two layers.
    void open(const std::string& locale = "en_US")
    {
        PanelDocumentFixture::open(locale, "Store");
        if (HasFatalFailure())
            return;
        LayerGroup walls;
        ASSERT_TRUE(walls.setName("Walls"));
        ASSERT_TRUE(walls.pushLayer(layer(0)));
        ASSERT_TRUE(walls.pushLayer(layer(1)));
        ASSERT_TRUE(panel->pushLayerGroup(walls));
        notify(core::DocumentChangedNotifierType);
    }

    // Every stored group as its record holds it: version, name and the names of the layers its
    // entries lead to.
    std::string storedGroups()
    {
        std::string text;
        for (unsigned int i = 0; i < panel->layerGroupCount(); ++i)
        {
            std::unique_ptr<LayerGroup> group = panel->layerGroupAtIndex(i);
            text += group->version() + "|" + group->name() + "|";
            for (unsigned int j = 0; j < group->layerCount(); ++j)
            {
                std::unique_ptr<core::Layer> member = group->layerAtIndex(j);
                text += (member != nullptr ? member->name() : "-") + ",";
            }
            text += "\n";
        }
        return text;
    }
    // Once the panel, the plug-in and the document are gone, no host object is left alive, and
    // none was given back twice: what a failed store put back was handed over exactly.
    void expectTheHostAsItWas()
    {
        Panel::destroy();
        panel = nullptr;
        destroyPlugin();
        ASSERT_TRUE(host.driver().closeDocument(document));
        using Kind = host::Dictionaries::Kind;
        for (Kind kind : {Kind::Dictionary, Kind::Array, Kind::Entry, Kind::UID, Kind::UIDREF})
        {
            EXPECT_EQ(host.dictionaries().overReleases(kind), 0) << "kind " << int(kind);
            EXPECT_EQ(host.dictionaries().live(kind), 0u) << "kind " << int(kind);
        }
    }
    // The rows of the dialog ticked now, by layer name.
    std::vector<std::string> ticks()
    {
        std::vector<std::string> ticked;
        for (const auto& row : *access().layerList().entries())
            if (row->values().at(1).imageIDs().ids[0] == 340)
                ticked.push_back(row->values().at(2).stringValue());
        return ticked;
    }

};

// The host's calls the store makes that can fail while a group is made or rewritten.
const struct StoreFault
{
    const char* suite;
    const char* function;
    host::FaultMode mode;
} kStoreFaults[] = {
    {"AI Unicode String Suite", "Initialize", host::FaultMode::Once},
    // From some call on: twice, and every call after.
    {"AI Unicode String Suite", "Initialize", host::FaultMode::Always},
    {"AI Dictionary Suite", "Key", host::FaultMode::Once},
};

TEST_F(KestPanelStoreTest, AStoreTheDocumentDoesNotTakeWholeFailsAsAWhole)
{
    open();
    const std::string original = storedGroups();
    ASSERT_EQ(original, "1.0.0|Walls|Layer 1,Layer 2,\n");

    for (const StoreFault& fault : kStoreFaults)
        for (const bool edit : {false, true})
        {
            // Each call of the store is made to fail in turn, until one store makes no call
            // that fails: the sweep has then met every call.
            size_t tellings = 0;
            for (int64_t spared = 0;; ++spared)
            {
                SCOPED_TRACE(std::string(fault.function) +
                             (fault.mode == host::FaultMode::Once ? " once" : " from then on") +
                             (edit ? ", editing" : ", creating") + ", after " +
                             std::to_string(spared) + " calls");
                const std::string before = storedGroups();
                const size_t told = host.application().alerts.size();
                const int64_t failed = host.faults().triggered();
                const std::string typed = edit ? " Outer walls " : " Roof ";
                bool stillOpen = false;
                std::string nameLeft;
                std::vector<std::string> ticksLeft;
                if (edit)
                {
                    ASSERT_TRUE(user.clickRow(access().listOutline(),
                                              access().rowOf("ORV_QWTM_KS_LAYERGROUP_0")));
                }
                user.onNextModal(
                    {[&] { access().nameField().setText(typed); },
                     [&] { ASSERT_TRUE(user.clickCell(access().layerListOutline(), 1, 2)); },
                     [&]
                     {
                         host.faults().failFunction(fault.suite, fault.function, fault.mode,
                                                    SPFourCharCode('F', 'a', 'l', 't'), spared);
                     },
                     [&] { ASSERT_TRUE(user.click(access().okButton().platformWidget())); },
                     [&]
                     {
                         host.faults().clear();
                         stillOpen = access().dialog().visible();
                         nameLeft = access().nameField().text();
                         ticksLeft = ticks();
                         if (stillOpen)
                         {
                             ASSERT_TRUE(user.click(access().cancelButton().platformWidget()));
                         }
                     }});
                ASSERT_TRUE(user.click(
                    (edit ? access().editButton() : access().newButton()).platformWidget()));
                host.faults().clear();
                const bool hit = host.faults().triggered() > failed;

                if (host.application().alerts.size() > told)
                {
                    ++tellings;
                    EXPECT_EQ(host.application().alerts.back().kind,
                              host::Application::Alert::Error);
                    EXPECT_TRUE(stillOpen);
                    EXPECT_EQ(nameLeft, typed);
                    EXPECT_EQ(ticksLeft,
                              edit ? (std::vector<std::string>{"Layer 1", "Layer 2", "Layer 3"})
                                   : (std::vector<std::string>{"Layer 3"}));
                    EXPECT_EQ(storedGroups(), before);
                }
                else
                {
                    EXPECT_FALSE(stillOpen);
                    EXPECT_EQ(storedGroups(), edit ? "1.0.0|Outer walls|Layer 1,Layer 2,Layer 3,\n"
                                                   : before + "1.0.0|Roof|Layer 3,\n");
                    // The next store starts from the same groups.
                    if (edit)
                    {
                        std::unique_ptr<LayerGroup> edited = panel->layerGroupAtIndex(0);
                        ASSERT_TRUE(edited->setName("Walls"));
                        edited->clearLayers();
                        edited->pushLayer(layer(0));
                        edited->pushLayer(layer(1));
                    }
                    else
                    {
                        ASSERT_TRUE(panel->removeLayerGroup(
                            *panel->layerGroupAtIndex(panel->layerGroupCount() - 1)));
                    }
                    notify(core::DocumentChangedNotifierType);
                }
                ASSERT_EQ(storedGroups(), original);
                if (!hit)
                    break;
            }
            // Some failure of each kind reached the store itself.
            EXPECT_GT(tellings, 0u) << fault.function << (edit ? ", editing" : ", creating");
        }
    expectTheHostAsItWas();
}

// The person reads why in their language, over the dialog that still holds what they typed.
TEST_F(KestPanelStoreTest, AFailedStoreIsSaidInEitherLanguage)
{
    for (const char* locale : {"en_US", "ja_JP"})
    {
        SCOPED_TRACE(locale);
        open(locale);
        const bool japanese = std::string(locale) == "ja_JP";
        const std::string path =
            picturePath(japanese ? "kest-group-not-stored-ja.png" : "kest-group-not-stored.png");
        bool written = false;
        user.onNextModal(
            {[&] { access().nameField().setText(japanese ? "屋根" : "Roof"); },
             [&] { ASSERT_TRUE(user.clickCell(access().layerListOutline(), 1, 2)); },
             // The first text the store converts, the new group's version, fails.
             [&] { host.faults().failFunction("AI Unicode String Suite", "Initialize"); },
             [&] { ASSERT_TRUE(user.click(access().okButton().platformWidget())); },
             [&]
             {
                 written =
                     cocoa::Renderer::writeWindowPNG(access().dialog().platformModalDialog(), path);
                 ASSERT_TRUE(user.click(access().cancelButton().platformWidget()));
             }});
        ASSERT_TRUE(user.click(access().newButton().platformWidget()));
        ASSERT_FALSE(host.application().alerts.empty());
        EXPECT_EQ(host.application().alerts.back().text,
                  japanese ? ksErrorLayerGroupNotStoredStrJPN : ksErrorLayerGroupNotStoredStrENG);
        EXPECT_TRUE(written);
        keepOrRemove(path);
        EXPECT_EQ(storedGroups(), "1.0.0|Walls|Layer 1,Layer 2,\n");
        Panel::destroy();
        ASSERT_TRUE(host.driver().closeDocument(document));
    }
}

} // namespace
} // namespace kest
} // namespace orv
