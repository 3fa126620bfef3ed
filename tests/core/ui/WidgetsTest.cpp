// Widget and window handles: copies share one record, a window holds its widgets' records and
// frees them with itself, the window a widget names is never a caller's temporary, and no
// "last clicked" answer reaches a widget that has gone. Also the public tab order.
#include "core/controls/Button.h"
#include "core/controls/TextField.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/ui/TabOrder.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/Widget.h"
#include "support/UiFixture.h"

#include <memory>

namespace orv
{
namespace core
{
namespace
{

// Adds no members of its own; each test uses the fixture's user driver and the widget, window and
// tab-order registries reached through globals().
class WidgetsTest : public test::UiTest
{
};

TEST_F(WidgetsTest, CopiesShareOneRecord)
{
    Button button(Point(10, 10), "One", 80.0);
    Button copy(button);
    std::unique_ptr<Button> clone(button.clone());
    // Setting the text through one handle shows through the original and the clone, so copy
    // construction and clone() both bind to the same record rather than copying it.
    copy.setText("Two");
    EXPECT_EQ(button.text(), "Two");
    EXPECT_EQ(clone->text(), "Two");
    EXPECT_TRUE(*clone == button);
    EXPECT_EQ(button.type(), ButtonWidgetType);
    // duplicate() makes a second record with the same text, so it compares unequal to the original
    // and the registry counts two records: the shared one and this.
    std::unique_ptr<Button> twin(button.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_FALSE(*twin == button);
    EXPECT_EQ(twin->text(), "Two");
    EXPECT_EQ(globals()->widgetRegistry.size(), 2u);
    // Assigning rebinds; the last handle of the duplicate ends it.
    *twin = copy;
    EXPECT_TRUE(*twin == button);
    EXPECT_EQ(globals()->widgetRegistry.size(), 1u);
    // Default handles are empty, and two empty handles compare equal even across widget types.
    EXPECT_TRUE(Button().isEmpty());
    EXPECT_TRUE(Button() == TextField());
}

TEST_F(WidgetsTest, AWindowKeepsItsWidgetsAndFreesThemWithItself)
{
    {
        Panel panel("Panel", Size(200, 100), true, true, ImageIDs());
        // Added through temporaries: the panel's record keeps them.
        EXPECT_TRUE(panel.addWidget(Button(Point(10, 10), "Kept", 80.0)));
        EXPECT_TRUE(panel.addWidget(TextField(Point(10, 40), "Also", 80)));
        ASSERT_EQ(panel.widgets().size(), 2u);
        EXPECT_EQ(panel.widgets()[0]->text(), "Kept");
        EXPECT_EQ(globals()->widgetRegistry.size(), 2u);
    }
    // With the panel out of scope, all three registries are back to zero, so the panel's record
    // took its widgets' records with it.
    EXPECT_EQ(globals()->widgetRegistry.size(), 0u);
    EXPECT_EQ(globals()->windowRegistry.size(), 0u);
    EXPECT_EQ(globals()->tabOrderRegistry.size(), 0u);
}

TEST_F(WidgetsTest, AWidgetNamesTheWindowNotTheHandleItWasAddedThrough)
{
    Panel panel("Panel", Size(200, 100), true, true, ImageIDs());
    Button button(Point(10, 10), "Button", 80.0);
    {
        Panel temporary(panel);
        EXPECT_TRUE(temporary.addWidget(button));
    }
    // The copy handle is gone, yet the window pointer is not null and compares equal to panel,
    // because both panel handles share one record.
    ASSERT_NE(button.window(), nullptr);
    EXPECT_TRUE(*button.window() == panel);
    EXPECT_EQ(button.window()->windowType(), WindowTypePanel);

    // Listed once, through whichever copy of the widget.
    EXPECT_FALSE(panel.addWidget(Button(button)));
    TextField stranger(Point(0, 0), "", 50);
    // Removing a widget the panel never held fails and leaves its window null; removing button
    // succeeds and clears its window.
    EXPECT_FALSE(panel.removeWidget(stranger));
    EXPECT_EQ(stranger.window(), nullptr);
    EXPECT_TRUE(panel.removeWidget(button));
    EXPECT_EQ(button.window(), nullptr);
    EXPECT_EQ(panel.widgets().size(), 0u);
    EXPECT_EQ(panel.scalingFactor(), 1.0);
}

TEST_F(WidgetsTest, NoLastClickedAnswerReachesAWidgetThatWent)
{
    Panel panel("Panel", Size(200, 100), true, true, ImageIDs());
    panel.show();
    {
        Button button(Point(10, 10), "Click", 80.0);
        ASSERT_TRUE(panel.addWidget(button));
        // The click goes through the driver and is read only after advance(0.01); the answer is a
        // new handle that compares equal to button and reports the button type.
        ASSERT_TRUE(user.click(button.platformWidget()));
        user.advance(0.01);
        std::unique_ptr<Widget> last = Widget::lastClickedWidget();
        ASSERT_TRUE(last);
        EXPECT_TRUE(*last == button);
        EXPECT_EQ(last->type(), ButtonWidgetType);
        panel.removeWidget(button);
    }
    // Once button is removed and its handle has left scope, both the pui-level and the core-level
    // queries answer null instead of naming the gone widget.
    EXPECT_EQ(pui::ClickWidget::lastClickedWidget(), nullptr);
    EXPECT_EQ(Widget::lastClickedWidget(), nullptr);
}

TEST_F(WidgetsTest, TheTabOrderKeepsOneEntryPerWidget)
{
    TextField a(Point(0, 0), "a", 50), b(Point(0, 30), "b", 50);
    TabOrder order;
    TabOrder copy(order);
    EXPECT_TRUE(copy == order);
    // A copy compares equal to its source while a fresh TabOrder does not, so copies share one
    // order; that is why copy later reports b.
    EXPECT_FALSE(TabOrder() == order);

    order.pushBack(a);
    // Pushing a copy of a adds nothing, because the order matches entries by record, leaving two
    // entries.
    order.pushBack(TextField(a));
    order.pushBack(b);
    EXPECT_EQ(order.widgets().size(), 2u);
    EXPECT_TRUE(copy.hasWidget(b));
    EXPECT_TRUE(*order.front() == a);
    EXPECT_TRUE(*order.back() == b);

    std::unique_ptr<Widget> out;
    EXPECT_TRUE(order.popFront(out));
    ASSERT_TRUE(out);
    EXPECT_TRUE(*out == a);
    EXPECT_FALSE(order.hasWidget(a));
    EXPECT_TRUE(order.popBack(out));
    EXPECT_TRUE(*out == b);
    // Popping an empty order returns false and leaves out as it was, still b.
    EXPECT_FALSE(order.popBack(out));
    EXPECT_TRUE(*out == b);
}

} // namespace
} // namespace core
} // namespace orv
