// A picture of a dialog holding one of each control, as the renderer paints it: a person can
// look at it (ORV_PICTURES keeps it), and the test checks that each control left its marks
// where it stands.
#include "core/controls/Box.h"
#include "core/controls/Button.h"
#include "core/controls/Checkbox.h"
#include "core/controls/ColorWell.h"
#include "core/controls/CustomWidget.h"
#include "core/controls/Divider.h"
#include "core/controls/Label.h"
#include "core/controls/RadioButton.h"
#include "core/controls/RadioButtonGroup.h"
#include "core/controls/Slider.h"
#include "core/controls/Stepper.h"
#include "core/controls/TextField.h"
#include "core/controls/TextView.h"
#include "core/controls/WebView.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/ui/ModalDialog.h"
#include "core/values/Color.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Renderer.h"
#include "support/ControlsFixture.h"
#include "support/TestFiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orv
{
namespace core
{
namespace
{

class ControlsPictureTest : public test::ControlsTest
{
};

// Paints a small chart: a filled rounded bar, an ellipse and a line.
struct Chart
{
    CustomWidget* widget = nullptr;
    void draw()
    {
        widget->setDrawColor(Color(0.2, 0.5, 0.9, 1));
        widget->drawRoundedRect(Rect(4, 4, 60, 16), 6, true);
        widget->setDrawColor(Color(0.9, 0.4, 0.1, 1));
        widget->drawEllipse(Rect(70, 4, 16, 16), true);
        widget->setDrawColor(Color(0, 0, 0, 1));
        widget->drawLine(Point(4, 28), Point(86, 28));
    }
};

TEST_F(ControlsPictureTest, ADialogWithOneOfEachControl)
{
    host.driver().setThemeBrightness(0.75);
    ModalDialog dialog("Every control", Size(420, 330));
    Box options(Rect(10, 10, 190, 120), "Options");
    Checkbox share(Point(20, 35), "Share usage data", 170.0, Checkbox::OnState);
    Checkbox mixed(Point(20, 58), "Mixed selection", 170.0, Checkbox::MixedState);
    RadioButton daily(Point(20, 81), "Daily", 80.0, RadioButton::OnState);
    RadioButton weekly(Point(100, 81), "Weekly", 90.0, RadioButton::OffState);
    RadioButtonGroup period;
    period.add(daily);
    period.add(weekly);
    Label name(Point(215, 15), "Name:", 50.0);
    TextField field(Point(265, 14), "Layer group 1", 140);
    Label link(Point(215, 42), "Details", 60.0);
    Label image(Rect(290, 40, 30, 30), ImageWithRolloverIDs(200, 0, 210, 0));
    ColorWell swatch(Rect(335, 42, 60, 22), ArtColor(0.85, 0.3, 0.1));
    Slider slider(Point(215, 80), 0.4, 150);
    Stepper stepper(Point(380, 80));
    Divider line(Point(10, 140), 400, Divider::HorizontalDirection);
    TextView notes(Rect(10, 150, 190, 80), "Notes about the version:\nline one\nline two", false);
    CustomWidget chart(Rect(215, 150, 90, 40));
    Chart painter;
    painter.widget = &chart;
    chart.setDrawCallback(__Callback<Chart>(&painter, &Chart::draw));
    WebView web(Rect(215, 200, 190, 30));
    Button apply(Point(10, 240), "Apply", 80.0);
    apply.setStyle(Button::DefaultStyle);
    Label count(Point(100, 242), "3 groups", 100.0);
    count.setFrameShape(Label::CapsuleFrameShape);
    count.setFrameColors(Color(0.85, 0.9, 1, 1), Color(0.2, 0.3, 0.5, 1));
    count.setAlignment(Label::CenterAlignment);
    Widget* all[] = {&options, &share,  &mixed,   &daily, &weekly, &name,  &field, &link,  &image,
                     &swatch,  &slider, &stepper, &line,  &notes,  &chart, &web,   &apply, &count};
    for (Widget* widget : all)
        ASSERT_TRUE(dialog.addWidget(*widget));

    const std::string path = orvtest::picturePath("controls.png");
    bool written = false;
    user.onNextModal(
        {[&] { written = cocoa::Renderer::writeWindowPNG(dialog.platformModalDialog(), path); },
         [&] { dialog.dismiss(); }});
    dialog.show();
    ASSERT_TRUE(written);
    std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
    ASSERT_TRUE(picture);
    const int top = 22;
    // The dialog's grey where nothing stands.
    EXPECT_EQ(picture->pixel(412, top + 135), (cocoa::Pixel{191, 191, 191, 255}));
    // The checked box (12 × 12 where the checkbox's view puts it) is mostly the mark colour,
    // darker than the dialog.
    int dark = 0;
    for (int x = 20; x < 32; ++x)
        for (int y = top + 35; y < top + 47; ++y)
            dark += picture->pixel(x, y).red < 150 ? 1 : 0;
    EXPECT_GT(dark, 12 * 12 / 2);
    // The text view's page is lighter than the dialog.
    EXPECT_GT(picture->pixel(100, top + 200).red, 191);
    // The chart's blue bar.
    const cocoa::Pixel bar = picture->pixel(215 + 30, top + 150 + 12);
    EXPECT_GT(bar.blue, 200);
    EXPECT_LT(bar.red, 100);
    // The colour well's orange swatch inside its black frame.
    const cocoa::Pixel swatchInside = picture->pixel(365, top + 53);
    EXPECT_GT(swatchInside.red, 200);
    EXPECT_LT(swatchInside.blue, 60);
    EXPECT_LT(picture->pixel(335, top + 53).red, 40);
    orvtest::keepOrRemove(path);
}

} // namespace
} // namespace core
} // namespace orv
