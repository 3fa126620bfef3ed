// Cell values and the four kinds of rows as tables: every kind of value, the handles sharing
// one record, row identity, user data per column, children, and what an empty row answers.
#include "core/lists/ColumnEntry.h"
#include "core/lists/EntryRecordKey.h"
#include "core/lists/EntryValue.h"
#include "core/lists/ListEntry.h"
#include "core/lists/PopupEntry.h"
#include "core/lists/TreeColumnEntry.h"
#include "core/lists/TreeEntry.h"
#include "orv_pui/Sources/ColumnEntryData.h"
#include "orv_pui/Sources/EntryData.h"
#include "orv_pui/Sources/TreeColumnEntryData.h"
#include "orv_pui/Sources/TreeEntryData.h"
#include "support/UiFixture.h"

#include <memory>

namespace orv
{
namespace core
{
namespace
{

using RowsTest = test::UiTest;

const ImageIDs icon(101, 0, 102, 103, 104, 201, 0, 202, 203, 204);
const SVGIDs vector(301, 302);

// Registries add each row's key after the last: keys must sort in the order they are made,
// across every change in the count's digits, and stay short.
TEST(EntryRecordKeyTest, KeysSortInTheOrderTheyAreMade)
{
    std::string previous = __newEntryRecordKey();
    for (int i = 0; i < 5000; ++i)
    {
        const std::string key = __newEntryRecordKey();
        ASSERT_LT(previous, key);
        ASSERT_LE(key.size(), 15u);
        previous = key;
    }
}

TEST(EntryValueTest, KindsFieldsAndEquality)
{
    const EntryValue text("Layer 1");
    const EntryValue image(icon);
    const EntryValue svg(vector);
    EXPECT_EQ(text.type(), EntryValue::TextType);
    EXPECT_EQ(image.type(), EntryValue::ImageIDsType);
    EXPECT_EQ(svg.type(), EntryValue::SVGIDsType);
    // Fields of another kind are empty or zero.
    EXPECT_EQ(image.stringValue(), "");
    EXPECT_EQ(text.imageIDs(), ImageIDs());
    EXPECT_EQ(text.svgIDs(), SVGIDs());
    EXPECT_EQ(svg.svgIDs(), vector);

    EXPECT_EQ(EntryValue("a"), EntryValue(std::string("a")));
    EXPECT_NE(EntryValue("a"), EntryValue("b"));
    EXPECT_EQ(EntryValue(icon), image);
    // Zero ids of two kinds are still two kinds.
    EXPECT_NE(EntryValue(ImageIDs()), EntryValue(SVGIDs()));

    EntryValue value = image;
    EXPECT_FALSE(value.setStringValue("x"));
    EXPECT_EQ(value, image);
    EXPECT_TRUE(value.setImageIDs(ImageIDs(7, 8)));
    EXPECT_EQ(value.imageIDs(), ImageIDs(7, 8));
    value = EntryValue("now text");
    EXPECT_EQ(value.type(), EntryValue::TextType);
    EXPECT_TRUE(value.setStringValue("changed"));
    EXPECT_EQ(value.stringValue(), "changed");
}

TEST_F(RowsTest, FlatRowsShareOneRecordAndEmptyRowsIgnoreSetters)
{
    int data = 0;
    ListEntry row("a", "Alpha", &data, true, true);
    ListEntry copy(row);
    copy.setValue("Beta");
    EXPECT_EQ(row.value(), "Beta");
    EXPECT_EQ(row, copy);
    EXPECT_NE(row, ListEntry("a", "Beta", &data, true, true));
    EXPECT_EQ(ListEntry(), ListEntry());
    EXPECT_NE(ListEntry(), row);

    ListEntry empty("", "x", &data, true, true);
    EXPECT_TRUE(empty.isEmpty());
    empty.setValue("y");
    EXPECT_EQ(empty.value(), "");
    EXPECT_FALSE(empty.enabled());
    EXPECT_EQ(empty.userData(), nullptr);
    EXPECT_EQ(empty, ListEntry());

    PopupEntry popup("p", "Popup", nullptr, true);
    popup.setEditable(true);
    EXPECT_FALSE(popup.editable());
    EXPECT_FALSE(__accessImpl(popup)->editable());

    // A clone of the platform row shares the user data, which nobody frees.
    pui::EntryData<void*>* clone = static_cast<pui::EntryData<void*>*>(__accessImpl(row)->clone());
    EXPECT_EQ(clone->userData(), &data);
    delete clone;
}

TEST_F(RowsTest, AssignmentFreesTheLastHandlesRecordAndRegistriesFollow)
{
    const size_t before = core::globals()->treeColumnEntryRegistry.size();
    TreeColumnEntry a("a", {EntryValue("A")}, {}, true, false, {});
    TreeColumnEntry b("b", {EntryValue("B")}, {}, true, false, {});
    EXPECT_EQ(core::globals()->treeColumnEntryRegistry.size(), before + 2);
    a = b;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.entryID(), "b");
    EXPECT_EQ(core::globals()->treeColumnEntryRegistry.size(), before + 1);
    TreeColumnEntry empty("", {EntryValue("x")}, {}, true, false, {});
    EXPECT_EQ(core::globals()->treeColumnEntryRegistry.size(), before + 1);
}

// Every column keeps its text, PNG ids and SVG ids, also when another column is an SVG value.
TEST_F(RowsTest, ColumnValuesReadBackAsTheyWereGiven)
{
    const std::vector<EntryValue> values = {EntryValue("name"), EntryValue(icon),
                                            EntryValue(vector), EntryValue(ImageIDs())};
    TreeColumnEntry tree("t", values, {}, true, false, {true, false});
    ColumnEntry column("c", values, {}, true, {true});
    // An image value without its first light or dark id reads back as an empty text.
    const std::vector<EntryValue> expected = {EntryValue("name"), EntryValue(icon),
                                              EntryValue(vector), EntryValue("")};
    EXPECT_EQ(tree.values(), expected);
    EXPECT_EQ(column.values(), expected);
    tree.setValues(values);
    column.setValues(values);
    EXPECT_EQ(tree.values(), expected);
    EXPECT_EQ(column.values(), expected);
    // The editable flags stay as given, not padded.
    EXPECT_EQ(tree.editable(), (std::vector<bool>{true, false}));
    EXPECT_EQ(column.editable(), (std::vector<bool>{true}));
    tree.setValues({});
    EXPECT_TRUE(tree.values().empty());
}

// The product keeps integers in user data (icon states, group and member numbers).
TEST_F(RowsTest, UserDataRoundTripsExactlyPerColumn)
{
    const std::vector<void*> data = {
        reinterpret_cast<void*>(intptr_t(1)), reinterpret_cast<void*>(intptr_t(-1)),
        reinterpret_cast<void*>(intptr_t(0)), reinterpret_cast<void*>(intptr_t((3 << 16) | 7))};
    TreeColumnEntry row("g", {EntryValue("G")}, data, true, false, {});
    EXPECT_EQ(row.userData(), data);
    EXPECT_EQ(intptr_t(row.userData()[3]) >> 16, 3);
    EXPECT_EQ(intptr_t(row.userData()[3]) & 0xFFFF, 7);
    ColumnEntry column("c", {EntryValue("C")}, data, true, {});
    pui::ColumnEntryData* clone = static_cast<pui::ColumnEntryData*>(__accessImpl(column)->clone());
    clone->setValues({"changed"});
    EXPECT_EQ(clone->userData(), data);
    EXPECT_EQ(column.values(), (std::vector<EntryValue>{EntryValue("C")}));
    delete clone;
}

TEST_F(RowsTest, TreeValuesAndTheirKinds)
{
    TreeEntry svgRow("s", EntryValue(vector), nullptr, true, false, true);
    EXPECT_EQ(svgRow.value(), EntryValue(vector));
    EXPECT_FALSE(svgRow.editable());
    TreeEntry imageRow("i", EntryValue(icon), nullptr, true, false, true);
    EXPECT_FALSE(imageRow.editable());
    // Setting a text on an image row shows the text: the image goes.
    imageRow.setValue(EntryValue("now text"));
    EXPECT_EQ(imageRow.value(), EntryValue("now text"));
    TreeEntry textRow("t", EntryValue("text"), nullptr, true, false, true);
    textRow.setValue(EntryValue(icon));
    EXPECT_EQ(textRow.value(), EntryValue(icon));
    EXPECT_EQ(__accessImpl(textRow)->value(), "");
    EXPECT_TRUE(textRow.editable());
    EXPECT_EQ(TreeEntry("x", EntryValue(ImageIDs()), nullptr, true, false, false).value(),
              EntryValue(""));
    TreeEntry empty;
    EXPECT_EQ(empty.value(), EntryValue(""));
    EXPECT_FALSE(empty.pushChild(textRow));
}

TEST_F(RowsTest, ChildrenAreSharedHandlesAndPopGivesTheLast)
{
    TreeColumnEntry parent("p", {EntryValue("P")}, {}, true, true, {});
    TreeColumnEntry first("c1", {EntryValue("one")}, {}, true, false, {});
    TreeColumnEntry second("c2", {EntryValue("two")}, {}, true, false, {});
    EXPECT_FALSE(parent.pushChild(TreeColumnEntry()));
    EXPECT_FALSE(TreeColumnEntry().pushChild(first));
    ASSERT_TRUE(parent.pushChild(first));
    ASSERT_TRUE(parent.pushChild(second));
    ASSERT_TRUE(parent.pushChild(second));
    EXPECT_EQ(parent.childCount(), 3u);
    EXPECT_EQ(parent.childAtIndex(3), nullptr);
    std::unique_ptr<TreeColumnEntry> child = parent.childAtIndex(0);
    ASSERT_TRUE(child);
    EXPECT_EQ(*child, first);
    child->setValues({EntryValue("changed")});
    EXPECT_EQ(first.values()[0], EntryValue("changed"));
    // A copy of the parent sees the same children.
    EXPECT_EQ(TreeColumnEntry(parent).childCount(), 3u);

    TreeColumnEntry out;
    ASSERT_TRUE(parent.popChild(out));
    EXPECT_EQ(out, second);
    EXPECT_EQ(parent.childCount(), 2u);
    TreeColumnEntry lonely("l", {}, {}, true, false, {});
    TreeColumnEntry untouched("u", {}, {}, true, false, {});
    EXPECT_FALSE(lonely.popChild(untouched));
    EXPECT_EQ(untouched.entryID(), "u");

    // A row never goes below itself.
    EXPECT_FALSE(first.pushChild(parent));
    EXPECT_FALSE(parent.pushChild(parent));
    // A platform copy has no children and no parent.
    pui::BaseTreeColumnEntryData* clone = __accessImpl(parent)->clone();
    EXPECT_TRUE(clone->children.empty());
    EXPECT_EQ(clone->parent(), nullptr);
    delete clone;
}

TEST_F(RowsTest, ALastParentFreesOnlyChildrenNobodyElseHolds)
{
    const size_t before = core::globals()->treeEntryRegistry.size();
    TreeEntry kept("kept", EntryValue("K"), nullptr, true, false, false);
    {
        TreeEntry parent("p", EntryValue("P"), nullptr, true, false, false);
        parent.pushChild(TreeEntry("gone", EntryValue("G"), nullptr, true, false, false));
        parent.pushChild(kept);
        // The views link the platform rows; the records stay the owners.
        __accessImpl(parent)->children.push_back(__accessImpl(kept));
        EXPECT_EQ(core::globals()->treeEntryRegistry.size(), before + 3);
    }
    EXPECT_EQ(core::globals()->treeEntryRegistry.size(), before + 1);
    EXPECT_EQ(kept.value(), EntryValue("K"));
    EXPECT_EQ(__accessImpl(kept)->parent(), nullptr);
}

} // namespace
} // namespace core
} // namespace orv
