// What a dialog shows, as a picture: the renderer paints a shown dialog with a few widgets into
// a PNG file, which has the dialog's size and the theme's colours where they belong.
#include "core/controls/Button.h"
#include "core/controls/TextField.h"
#include "core/ui/ModalDialog.h"
#include "core/values/Point.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Renderer.h"
#include "support/TestFiles.h"
#include "support/UiFixture.h"

#include <cstdio>
#include <string>

namespace orv
{
namespace core
{
namespace
{

class PictureTest : public test::UiTest
{
};

TEST_F(PictureTest, ADialogIsPaintedWithItsWidgetsAndTheThemesColours)
{
    host.driver().setThemeBrightness(0.75);
    ModalDialog dialog("New Group", Size(300, 80),
                       ModalDialog::ButtonOptions(true, __Callback<__Dummy>(nullptr, &__Dummy::nothing), true, ""),
                       ModalDialog::ButtonOptions(true, __Callback<__Dummy>(nullptr, &__Dummy::nothing), true, ""));
    TextField name(Point(20, 30), "Layer group 1", 200);
    Button pick(Point(230, 29), "Pick", 60.0);
    ASSERT_TRUE(dialog.addWidget(name));
    ASSERT_TRUE(dialog.addWidget(pick));

    const std::string path = orvtest::picturePath("dialog.png");
    bool written = false;
    user.onNextModal({[&] { written = cocoa::Renderer::writeWindowPNG(dialog.platformModalDialog(), path); },
                      [&] { user.keyPress(cocoa::UserDriver::Escape); }});
    dialog.show();
    ASSERT_TRUE(written);

    std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
    ASSERT_TRUE(picture);
    // The content (80 points and the 60-point button band) under a 22-point title bar.
    EXPECT_EQ(picture->width(), 300);
    EXPECT_EQ(picture->height(), 22 + 80 + 60);
    // An empty place of the dialog shows the theme's background.
    EXPECT_EQ(picture->pixel(10, 22 + 10), (cocoa::Pixel{191, 191, 191, 255}));
    EXPECT_EQ(picture->pixel(290, 22 + 130), (cocoa::Pixel{191, 191, 191, 255}));
    // The title bar differs from the content.
    EXPECT_NE(picture->pixel(150, 3), picture->pixel(10, 22 + 10));
    // The field's interior is lighter than the dialog, and its text is dark ink on it.
    const cocoa::Pixel field = picture->pixel(200, 22 + 40);
    EXPECT_GT(int(field.red), 191);
    int darkest = 255;
    for (int x = 22; x < 120; ++x)
        for (int y = 22 + 32; y < 22 + 48; ++y)
            darkest = std::min(darkest, int(picture->pixel(x, y).red));
    EXPECT_LT(darkest, 100);
    // The OK button stands at (200, 104) in the band, 80 wide: its face differs from the band.
    EXPECT_NE(picture->pixel(240, 22 + 114), picture->pixel(240, 22 + 100));
    orvtest::keepOrRemove(path);
}

} // namespace
} // namespace core
} // namespace orv
