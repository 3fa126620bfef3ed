// Font menus, public and platform: one row per font name with the first font of a name, the
// given font selected, and fonts owned exactly once (Parts 7.116, 7.117): a font menu frees the
// fonts it made, whichever rows were dropped on the way, and never the user data of rows a
// caller put in; a copy of the platform menu holds the fonts too.
#include "aip/text/Font.h"
#include "core/lists/IntPopupData.h"
#include "core/lists/PopupMenu.h"
#include "core/text/Font.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/EntryData.h"
#include "orv_pui/Sources/PopupMenu.h"
#include "platform/host/Fonts.h"
#include "support/UiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

class FontMenuTest : public test::UiTest
{
protected:
    // Host-side fonts alive: each is held by a count of some font handle.
    size_t hostSideFonts() const { return plugin->globals()->refMaps.fonts.size(); }
    AIFontKey key(size_t index) { return host.fonts().at(index)->key(); }
    static const Font* fontOf(const ListEntry& row) { return static_cast<const Font*>(row.userData()); }
    static std::vector<std::string> ids(const PopupMenu& menu)
    {
        std::vector<std::string> out;
        for (const std::shared_ptr<PopupEntry>& row : menu.entries())
            out.push_back(row->entryID() + (row->value() == row->entryID() ? "" : " (value differs)"));
        return out;
    }
};

const std::vector<std::string> hostFonts = {"HostSans-Regular", "HostSans-Bold", "HostSerif-Regular",
                                            "HostSerif-Italic"};

TEST_F(FontMenuTest, OneRowPerFontNameAndTheGivenFontSelected)
{
    // A second font of a name already listed gets no row: the first one wins.
    host.fonts().install("HostSans-Bold", "Host Sans Again", "Bold");
    {
        PopupMenu menu = PopupMenu::FontMenu(Point(10, 20), 150, Font(key(2)));
        EXPECT_EQ(ids(menu), hostFonts);
        for (size_t i = 0; i < menu.entries().size(); ++i)
        {
            ASSERT_NE(fontOf(*menu.entries()[i]), nullptr) << i;
            EXPECT_EQ(*fontOf(*menu.entries()[i]), Font(key(i))) << i;
        }
        EXPECT_EQ(menu.currentIndex(), 2);
        EXPECT_EQ(menu.currentID(), "HostSerif-Regular");
        void* data = nullptr;
        ASSERT_TRUE(menu.currentUserData(data));
        EXPECT_EQ(*static_cast<Font*>(data), Font(key(2)));
        EXPECT_TRUE(menu.__popupData()->fontMenu);
    }
    EXPECT_EQ(hostSideFonts(), 0u);
}

TEST_F(FontMenuTest, TheFontsGoOnceWithTheLastHandleWhateverRowsWereDropped)
{
    int mine = 7;
    std::unique_ptr<PopupMenu> menu(new PopupMenu(PopupMenu::FontMenu(Point(0, 0), 120, Font())));
    ASSERT_EQ(ids(*menu), hostFonts);
    EXPECT_EQ(menu->currentID(), "HostSans-Regular");
    std::shared_ptr<PopupEntry> bold = menu->entries()[1];

    // The caller's own row with its own user data comes and goes.
    PopupEntry popped;
    ASSERT_TRUE(menu->pushEntry(PopupEntry("mine", "Mine", &mine, true)));
    ASSERT_TRUE(menu->popEntry(popped));
    EXPECT_EQ(popped.userData(), &mine);
    // A font row taken out keeps its font while the menu lives.
    PopupEntry italic;
    ASSERT_TRUE(menu->removeEntry("HostSerif-Italic", italic));
    ASSERT_NE(fontOf(italic), nullptr);
    EXPECT_EQ(fontOf(italic)->name(), "HostSerif-Italic");
    // New rows: the first font row and one of the caller's; the others are dropped.
    std::vector<PopupEntry> rows = {*menu->entries()[0], PopupEntry("yours", "Yours", &mine, true)};
    menu->setEntries(rows);
    ASSERT_EQ(menu->entries().size(), 2u);
    ASSERT_NE(fontOf(*bold), nullptr);
    EXPECT_EQ(fontOf(*bold)->name(), "HostSans-Bold");

    // A second handle alive: the fonts stay.
    std::unique_ptr<PopupMenu> other(menu->clone());
    menu.reset();
    ASSERT_NE(fontOf(*bold), nullptr);
    EXPECT_EQ(fontOf(*bold)->name(), "HostSans-Bold");
    EXPECT_EQ(hostSideFonts(), 4u);

    // The last handle: every font the menu made goes, and no row still points to one; the
    // caller's user data is neither deleted nor cleared.
    other.reset();
    EXPECT_EQ(hostSideFonts(), 0u);
    EXPECT_EQ(bold->userData(), nullptr);
    EXPECT_EQ(italic.userData(), nullptr);
    EXPECT_EQ(rows[0].userData(), nullptr);
    EXPECT_EQ(rows[1].userData(), &mine);
    EXPECT_EQ(popped.userData(), &mine);
    EXPECT_EQ(mine, 7);
}

TEST_F(FontMenuTest, ADuplicateOfAFontMenuOwnsFontsOfItsOwn)
{
    int mine = 7;
    std::unique_ptr<PopupMenu> menu(new PopupMenu(PopupMenu::FontMenu(Point(0, 0), 120, Font(key(1)))));
    ASSERT_TRUE(menu->pushEntry(PopupEntry("mine", "Mine", &mine, true)));
    std::unique_ptr<PopupMenu> twin(menu->duplicate());
    ASSERT_TRUE(twin);
    ASSERT_EQ(twin->entries().size(), 5u);
    ASSERT_NE(twin->__popupData(), nullptr);
    EXPECT_TRUE(twin->__popupData()->fontMenu);
    for (size_t i = 0; i < 4; ++i)
    {
        ASSERT_NE(fontOf(*twin->entries()[i]), nullptr) << i;
        EXPECT_NE(fontOf(*twin->entries()[i]), fontOf(*menu->entries()[i])) << i;
        EXPECT_EQ(*fontOf(*twin->entries()[i]), *fontOf(*menu->entries()[i])) << i;
    }
    // User data the menu does not own is not taken for a font.
    EXPECT_EQ(twin->entries()[4]->userData(), nullptr);

    menu.reset();
    EXPECT_EQ(fontOf(*twin->entries()[3])->name(), "HostSerif-Italic");
    std::shared_ptr<PopupEntry> row = twin->entries()[0];
    twin.reset();
    EXPECT_EQ(row->userData(), nullptr);
    EXPECT_EQ(hostSideFonts(), 0u);
    EXPECT_EQ(mine, 7);
}

TEST_F(FontMenuTest, ThePlatformFontMenuHoldsItsFontsAndGivesThemBack)
{
    host.fonts().install("HostSans-Bold", "Host Sans Again", "Bold");
    // A name the host does not know selects its default font.
    std::unique_ptr<pui::PopupMenu> menu(
        pui::PopupMenu::FontMenu(aip::Point(0, 0), 120, std::string("No Such Font")));
    ASSERT_EQ(menu->entries()->size(), 4u);
    EXPECT_EQ(menu->currentID(), "HostSans-Regular");
    for (size_t i = 0; i < 4; ++i)
    {
        auto* row = dynamic_cast<pui::EntryData<aip::Font*>*>((*menu->entries())[i]);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->entryID(), hostFonts[i]);
        EXPECT_EQ(row->value(), hostFonts[i]);
        ASSERT_NE(row->userData(), nullptr) << i;
        EXPECT_EQ(row->userData()->fontKey(), key(i)) << i;
    }
    // The fifth font, of a name already listed, went back at once.
    EXPECT_EQ(hostSideFonts(), 4u);

    // A copy holds the fonts of its rows too, so it outlives the original.
    std::unique_ptr<pui::Widget> copy(menu->clone());
    menu.reset();
    auto* copied = dynamic_cast<pui::PopupMenu*>(copy.get());
    ASSERT_NE(copied, nullptr);
    auto* bold = dynamic_cast<pui::EntryData<aip::Font*>*>((*copied->entries())[1]);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->userData()->name(), "HostSans-Bold");
    copy.reset();
    EXPECT_EQ(hostSideFonts(), 0u);

    // By font: that font selected; the caller keeps its count.
    aip::Font* italic = aip::Font::acquire(key(3));
    menu.reset(pui::PopupMenu::FontMenu(aip::Point(0, 0), 120, italic));
    EXPECT_EQ(menu->currentID(), "HostSerif-Italic");
    menu.reset();
    EXPECT_EQ(hostSideFonts(), 1u);
    italic->release();
    EXPECT_EQ(hostSideFonts(), 0u);
    // By name, the one of that name.
    menu.reset(pui::PopupMenu::FontMenu(aip::Point(0, 0), 120, std::string("HostSerif-Regular")));
    EXPECT_EQ(menu->currentID(), "HostSerif-Regular");
    menu.reset();
    EXPECT_EQ(hostSideFonts(), 0u);
}

} // namespace
} // namespace core
} // namespace orv
