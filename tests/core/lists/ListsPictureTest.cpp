// What a panel with a headed column list, a combo box and a popup menu shows, as a picture: the
// header's titles, the rows' texts, the field's text and the popup's title where a person sees
// them.
#include "core/lists/ColumnView.h"
#include "core/lists/ComboBox.h"
#include "core/lists/PopupMenu.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Panels.h"
#include "support/TestFiles.h"
#include "support/UiFixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

using ListsPictureTest = test::UiTest;

TEST_F(ListsPictureTest, APanelShowsItsListComboBoxAndPopup)
{
    // The two false flags and the empty ImageIDs are passed as they stand; the panel only needs to
    // exist and be shown to produce a window for the picture.
    Panel panel("Layers", Size(260, 200), false, false, ImageIDs());
    std::vector<ColumnEntry> rows;
    // Each row has three cells: an image cell, its name as text and the kind "layer", which lines
    // up with the three headers, the first of them empty.
    for (const char* name : {"Background", "Sketch", "Ink"})
        rows.push_back(ColumnEntry(
            name, {EntryValue(ImageIDs(2501, 2501)), EntryValue(name), EntryValue("layer")}, {},
            true, {}));
    // The last argument selects the row whose entry ID is "Sketch".
    ColumnView list(Rect(10, 10, 240, 100), std::vector<std::string>{"", "Name", "Kind"}, rows,
                    "Sketch");
    // The widths 24, 120 and 80 sum to 224, inside the list's 240-wide frame.
    list.setColumnWidths({24, 120, 80});
    // "Fig" is not among the combo's entries, yet the check below expects it shown as the field's
    // text.
    ComboBox combo = ComboBox::ComboBoxWithValue(Point(10, 130), 120,
                                                 {PopupEntry("a", "Apple", nullptr, true)}, "Fig");
    // The popup's selection "w" is an entry ID; what the check expects to see is that row's title,
    // "Weekly".
    PopupMenu popup(
        Point(150, 130), 90,
        {PopupEntry("d", "Daily", nullptr, true), PopupEntry("w", "Weekly", nullptr, true)}, "w");
    // The casts give the initializer list one element type so the three widgets can be added in
    // one loop.
    for (const Widget* widget :
         {static_cast<const Widget*>(&list), static_cast<const Widget*>(&combo),
          static_cast<const Widget*>(&popup)})
        ASSERT_TRUE(panel.addWidget(*widget));
    panel.show();
    host::PanelRecord* record = host.panels().panel(panel.platformPanel());
    ASSERT_NE(record, nullptr);
    const std::string path = orvtest::picturePath("lists.png");
    // Writing the PNG and reading it back checks that the picture file is a readable image.
    ASSERT_TRUE(cocoa::Renderer::writeWindowPNG(record->window, path));
    ASSERT_TRUE(cocoa::Bitmap::readPNG(path));
    const std::vector<std::string> texts = record->window->lastDisplay().texts();
    // Only membership is checked, so neither the order nor the position of the texts is asserted.
    for (const char* shown : {"Name", "Kind", "Background", "Sketch", "Ink", "Fig", "Weekly"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    orvtest::keepOrRemove(path);
}

} // namespace
} // namespace core
} // namespace orv
