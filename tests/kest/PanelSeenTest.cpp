// What a person sees of the panel and its dialog: every label's text whole within its frame in
// English and Japanese at any count of groups; the list staying where the person scrolled it
// when it is rebuilt; the name column taking the width a resize gives the list; names that are
// not UTF-8, hold line breaks or are empty shown on one readable line; and a group whose only
// member is a sublayer edited and confirmed.
#include "kest/PanelDocumentFixture.h"

#include "core/controls/Label.h"
#include "core/document/Layer.h"
#include "core/messages/NotifierType.h"
#include "core/values/Rect.h"
#include "kest/LayerGroup.h"
#include "kest/Strings.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TextField.h"
#include "platform/host/Application.h"
#include "platform/host/Dictionaries.h"
#include "platform/host/Document.h"
#include "platform/host/Panels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace orv
{
namespace kest
{

namespace
{

// How a text field's text shows in its frame: the lines its cell draws.
std::vector<std::string> shownLines(cocoa::View* view)
{
    auto* field = dynamic_cast<cocoa::TextField*>(view);
    auto* cell = field != nullptr ? dynamic_cast<cocoa::TextFieldCell*>(field->cell()) : nullptr;
    if (cell == nullptr || field->font() == nullptr)
        return {};
    const cocoa::NSRect box = cell->titleRectForBounds(field->bounds());
    return field->font()->visibleLines(field->stringValue(), box.size);
}

// A label is whole when its cell shows all of its text on one line, nothing cut or wrapped.
::testing::AssertionResult wholeOnOneLine(core::Label& label)
{
    const std::vector<std::string> lines = shownLines(label.platformWidget());
    if (lines.size() == 1 && lines[0] == label.text())
        return ::testing::AssertionSuccess();
    std::string shown;
    for (const std::string& line : lines)
        shown += "[" + line + "]";
    return ::testing::AssertionFailure() << "\"" << label.text() << "\" shows as " << shown
                                         << " in a frame " << label.frame().size.width << " wide";
}

class KestPanelSeenTest : public PanelDocumentFixture
{
protected:
    void open(const std::string& locale = "en_US") { PanelDocumentFixture::open(locale, "Seen"); }

    LayerGroup store(const std::string& name, const std::vector<core::Layer>& members)
    {
        LayerGroup group;
        group.setName(name);
        for (const core::Layer& member : members)
            EXPECT_TRUE(group.pushLayer(member));
        EXPECT_TRUE(panel->pushLayerGroup(group));
        return group;
    }


    host::PanelRecord* hostPanel()
    {
        return host.panels().panel(access().panel().platformPanel());
    }
    cocoa::OutlineView* outline() { return access().listOutline(); }
    cocoa::ScrollView* scroller() { return cocoa::ScrollView::enclosingScrollView(outline()); }
    double scrolled() { return scroller()->documentVisibleRect().origin.y; }

    // Every text the panel's window draws, one entry per line.
    std::vector<std::string> drawnTexts()
    {
        return hostPanel()->window->display().texts();
    }

};

TEST_F(KestPanelSeenTest, EveryLabelShowsItsWholeTextInEitherLanguageAtAnyCount)
{
    std::cout << "language  groups  count label             needs  frame  room\n";
    for (const char* locale : {"en_US", "ja_JP"})
    {
        SCOPED_TRACE(locale);
        open(locale);
        PanelTestAccess seen = access();
        const double room = seen.newButton().frame().origin.x - seen.countLabel().frame().origin.x;
        for (size_t groups : {1, 2, 1000, 100000})
        {
            SCOPED_TRACE(groups);
            seen.showGroupCount(groups);
            core::Label& label = seen.countLabel();
            const double needs =
                core::Label::idealWidth(label.text(), label.frame().size.height,
                                        core::WindowTypePanel);
            std::printf("%-8s  %6zu  %-22s  %5.1f  %5.1f  %4.0f\n", locale, groups,
                        label.text().c_str(), needs, label.frame().size.width, room);
            EXPECT_NE(label.text().find(std::to_string(groups)), std::string::npos);
            EXPECT_TRUE(wholeOnOneLine(label));
            // It stays clear of the buttons.
            EXPECT_LE(label.frame().origin.x + label.frame().size.width,
                      seen.newButton().frame().origin.x);
        }
        // The dialog's name label shows its colon; the field starts after it and still ends
        // 12 points inside the dialog's right edge.
        core::Label& name = seen.nameLabel();
        std::printf("%-8s  dialog  %-22s  %5.1f  %5.1f\n", locale, name.text().c_str(),
                    core::Label::idealWidth(name.text(), name.frame().size.height,
                                            core::WindowTypeModalDialog),
                    name.frame().size.width);
        EXPECT_TRUE(wholeOnOneLine(name));
        const core::Rect field = seen.nameField().frame();
        EXPECT_EQ(field.origin.x,
                  seen.nameLabel().frame().origin.x + seen.nameLabel().frame().size.width + 4);
        EXPECT_EQ(field.origin.x + field.size.width, 300 - 12);
        for (core::Button* button : {&seen.okButton(), &seen.cancelButton()})
        {
            auto* view = dynamic_cast<cocoa::Button*>(button->platformWidget());
            ASSERT_NE(view, nullptr);
            const cocoa::NSRect title =
                static_cast<cocoa::ButtonCell*>(view->cell())->titleRectForBounds(view->bounds());
            EXPECT_LE(cocoa::Font::systemFontOfSize(12)->widthOfString(button->text()),
                      title.size.width)
                << button->text();
        }
        Panel::destroy();
        panel = nullptr;
    }
}

TEST_F(KestPanelSeenTest, ARebuildLeavesTheListWhereThePersonScrolledIt)
{
    open();
    // Thirty groups: far more rows than the list shows at the panel's first size.
    for (int i = 0; i < 30; ++i)
        store("Group " + std::to_string(i), {layer(size_t(i % 5))});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(scroller()->showsVerticalScroller());
    const long lastRow = outline()->numberOfRows() - 1;
    outline()->scrollRowToVisible(lastRow);
    const double bottom = scrolled();
    ASSERT_GT(bottom, 300);

    // An icon click rebuilds the list at once.
    ASSERT_TRUE(user.clickCell(outline(), 1, lastRow));
    EXPECT_FALSE(layer(4).visible());
    EXPECT_EQ(scrolled(), bottom) << "after an icon click";

    // A flyout action rebuilds it too.
    host::FlyoutMenuRecord* flyout = host.panels().flyout(hostPanel()->flyout);
    ASSERT_NE(flyout, nullptr);
    ASSERT_TRUE(host.driver().chooseFlyoutItem(hostPanel()->handle(), flyout->items[0].number));
    EXPECT_TRUE(layer(4).visible());
    EXPECT_EQ(scrolled(), bottom) << "after a flyout action";

    // And the host's notifications of the same document.
    ASSERT_TRUE(user.clickRow(outline(), lastRow - 1));
    const double selectedAt = scrolled();
    notify(core::LayerSetNotifierType);
    notify(core::DocumentChangedNotifierType);
    EXPECT_EQ(scrolled(), selectedAt) << "after document notifications";
    EXPECT_EQ(outline()->selectedRow(), lastRow - 1);

    // Another document starts at the top.
    host.driver().newDocument("Other");
    notify(core::DocumentChangedNotifierType);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(KestPanelSeenTest, TheNameColumnTakesTheWidthTheListGains)
{
    open();
    const std::string longName = "A layer whose name runs on and on past any column width";
    layer(0).setName(longName);
    store("Walls", {layer(0), layer(1)});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), 0));
    EXPECT_EQ(access().list().columnWidths(), (std::vector<double>{2, 20, 20, 20, 194}));

    ASSERT_TRUE(host.driver().resizePanel(hostPanel()->handle(), 640, 300));
    EXPECT_EQ(access().list().columnWidths(), (std::vector<double>{2, 20, 20, 20, 554}));
    // The rows, and the selection, run to the list's right edge.
    ASSERT_TRUE(user.clickRow(outline(), 1));
    EXPECT_EQ(outline()->rectOfRow(1).size.width, scroller()->contentView()->frame().size.width);
    // The long name is now shown whole; at the first width it was cut with "…".
    const std::vector<std::string> wide = drawnTexts();
    EXPECT_NE(std::find(wide.begin(), wide.end(), longName), wide.end());
    // A rebuild keeps the width.
    notify(core::LayerSetNotifierType);
    EXPECT_EQ(access().list().columnWidths()[4], 554);

    ASSERT_TRUE(host.driver().resizePanel(hostPanel()->handle(), 280, 170));
    EXPECT_EQ(access().list().columnWidths()[4], 194);
    bool cut = false;
    for (const std::string& text : drawnTexts())
        cut = cut || (text.rfind("A layer whose", 0) == 0 && text.size() >= 3 &&
                      text.compare(text.size() - 3, 3, "\u2026") == 0);
    EXPECT_TRUE(cut);
}

TEST_F(KestPanelSeenTest, NamesReachTheScreenAsValidTextOnOneLine)
{
    open();
    // A group name stored as 8-bit text that is no UTF-8 (as another program may leave it in
    // a drawing), a layer name that holds line breaks, and one that is empty.
    store("Bad name", {layer(0), layer(1), layer(2)});
    host::Dictionaries& dictionaries = host.dictionaries();
    host::EntryRecord* groups =
        document->dictionary()->find(dictionaries.key("ORV_QWTM_KS_LAYER_GROUPS"));
    ASSERT_TRUE(groups != nullptr && groups->array != nullptr && !groups->array->entries.empty());
    host::EntryRecord* name =
        groups->array->entries[0]->dictionary->find(dictionaries.key("LayerGroupName"));
    ASSERT_NE(name, nullptr);
    name->kind = kAIStringEntryType;
    name->text = "Bad \xFF\xFE name \xE3\x81";
    layer(1).setName("Two\nlines\r\nhere");
    layer(2).setName("");
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), 0));

    const std::vector<std::string> texts = drawnTexts();
    for (const std::string& text : texts)
    {
        EXPECT_EQ(pui::interfaceText(text), text) << "not UTF-8: " << text;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    }
    for (const std::string& shown : {std::string("Bad \uFFFD\uFFFD name \uFFFD"),
                                     std::string("Two lines here"), std::string("(no name)")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    // The stored name is left as it was: only what is shown changes.
    EXPECT_EQ(panel->layerGroupAtIndex(0)->name(), "Bad \xFF\xFE name \xE3\x81");

    const std::string path = picturePath("kest-panel-hostile-names.png");
    ASSERT_TRUE(host.driver().writePanelPicture(hostPanel()->handle(), path));
    EXPECT_TRUE(cocoa::Bitmap::readPNG(path));
    keepOrRemove(path);
}

TEST_F(KestPanelSeenTest, AnEmptyNameShowsInEitherLanguage)
{
    open("ja_JP");
    layer(3).setName("  ");
    store("壁", {layer(3)});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.expandRow(outline(), 0));
    const std::vector<std::string> texts = drawnTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), ksUnnamedStrJPN), texts.end());
}

TEST_F(KestPanelSeenTest, AGroupOfASublayerAloneIsEditedAndConfirmed)
{
    open();
    host::LayerRecord* sub = document->insertLayer(document->layerAt(0), 0);
    core::Layer(sub->handle()).setName("Sublayer");
    store("Inner", {core::Layer(sub->handle())});
    notify(core::DocumentChangedNotifierType);
    ASSERT_TRUE(user.clickRow(outline(), 0));

    bool anyTicked = false;
    user.onNextModal({[&]
                      {
                          // The dialog offers the top-level layers only: nothing is ticked.
                          for (const auto& row : *access().layerList().entries())
                              anyTicked =
                                  anyTicked || row->values().at(1).imageIDs().ids[0] == 340;
                          access().nameField().setText("Inner renamed");
                      },
                      [&] { ASSERT_TRUE(user.click(access().okButton().platformWidget())); }});
    ASSERT_TRUE(user.click(access().editButton().platformWidget()));

    EXPECT_FALSE(anyTicked);
    EXPECT_TRUE(host.application().alerts.empty());
    EXPECT_FALSE(access().dialog().visible());
    std::unique_ptr<LayerGroup> edited = panel->layerGroupAtIndex(0);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->name(), "Inner renamed");
    ASSERT_EQ(edited->layerCount(), 1u);
    EXPECT_EQ(edited->layerAtIndex(0)->name(), "Sublayer");
}

// Pictures of the panel and the dialog in either language and either theme, for a person to
// look at (kept with ORV_PICTURES=<folder>): names long, Japanese, emoji and empty; the dialog
// with its default button.
TEST_F(KestPanelSeenTest, PicturesInEitherLanguageAndTheme)
{
    for (const char* locale : {"en_US", "ja_JP"})
        for (bool dark : {false, true})
        {
            SCOPED_TRACE(std::string(locale) + (dark ? " dark" : " light"));
            host.driver().setDarkTheme(dark);
            open(locale);
            plugin->adjustBrightness();
            layer(0).setName("Ink 🖋 and a name far too long for the column");
            layer(1).setName("文字レイヤー");
            layer(2).setName("");
            store("Artwork", {layer(0), layer(1), layer(2)});
            store("Lettering 🎨", {layer(3), layer(4)});
            notify(core::DocumentChangedNotifierType);
            ASSERT_TRUE(user.expandRow(outline(), 0));
            ASSERT_TRUE(user.clickRow(outline(), 2));
            const std::string name = std::string(locale) + (dark ? "-dark" : "-light");
            const std::string panelPath = picturePath("kest-seen-panel-" + name + ".png");
            ASSERT_TRUE(host.driver().writePanelPicture(hostPanel()->handle(), panelPath));

            const std::string dialogPath = picturePath("kest-seen-dialog-" + name + ".png");
            bool written = false;
            user.onNextModal({[&]
                              {
                                  access().nameField().setText("Artwork");
                                  written = cocoa::Renderer::writeWindowPNG(
                                      access().dialog().platformModalDialog(), dialogPath);
                              },
                              [&]
                              {
                                  ASSERT_TRUE(
                                      user.click(access().cancelButton().platformWidget()));
                              }});
            ASSERT_TRUE(user.click(access().editButton().platformWidget()));
            EXPECT_TRUE(written);
            for (const std::string& path : {panelPath, dialogPath})
            {
                std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
                ASSERT_TRUE(picture) << path;
                keepOrRemove(path);
            }
            Panel::destroy();
            panel = nullptr;
        }
}

} // namespace
} // namespace kest
} // namespace orv
