// A tree row's entry ID and cells kept in one block: every part reads back as given whatever the
// lengths of the others, texts keep every byte, copies and replacements stand apart, and every
// block goes back to its pool.
#include "orv_pui/Sources/TreeRowContent.h"

#include "orv_pui/Sources/TreeColumnEntryData.h"
#include "utils/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{

// Found by the containers' comparisons; this file's own.
static bool operator==(const EntryImageIDs& a, const EntryImageIDs& b)
{
    // Compares every slot of both id sets in order; the arrays share one type and so one length.
    return std::equal(std::begin(a.ids), std::end(a.ids), std::begin(b.ids));
}

static bool operator==(const EntryVectorIDs& a, const EntryVectorIDs& b)
{
    return a.light == b.light && a.dark == b.dark;
}

namespace
{

// Only slots 0 and 5 are set, which is enough to tell the sets in these tests apart.
EntryImageIDs images(int16_t first, int16_t dark)
{
    EntryImageIDs ids;
    ids.ids[0] = first;
    ids.ids[5] = dark;
    return ids;
}

// The entry ID and four lists a TreeRowContent takes; each case is both the input and the expected
// read-back.
struct Lists
{
    std::string entryID;
    std::vector<std::string> texts;
    std::vector<EntryImageIDs> imageIDs;
    std::vector<EntryVectorIDs> vectorIDs;
    std::vector<bool> editable;
};

// Passes the parts in the constructor's order, entry ID first.
TreeRowContent contentOf(const Lists& lists)
{
    return TreeRowContent(lists.entryID, lists.texts, lists.imageIDs, lists.vectorIDs,
                          lists.editable);
}

// Each getter, the entry ID included, must equal its part; the image and vector comparisons use
// the operators above.
void expectHolds(const TreeRowContent& cells, const Lists& lists)
{
    EXPECT_EQ(cells.entryID(), lists.entryID);
    EXPECT_EQ(cells.texts(), lists.texts);
    EXPECT_EQ(cells.imageIDs(), lists.imageIDs);
    EXPECT_EQ(cells.vectorIDs(), lists.vectorIDs);
    EXPECT_EQ(cells.editable(), lists.editable);
}

TEST(TreeRowContentTest, EveryPartReadsBackAsGiven)
{
    const std::string longName(300, 'x');
    const std::string withNul("a\0b", 3);
    // Besides lists of mixed lengths, one case holds only an ID, and the last has a 300-byte ID as
    // well as a 300-byte text.
    const Lists cases[] = {
        {},
        {"ORV_QWTM_KS_LAYER_12",
         {"", "", "", "", "Layer 1"},
         {images(2501, 2502), images(0, 0), images(10003, 10001), images(200, 210), images(0, 0)},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {false, false, false, false, true}},
        // Lists of different lengths, some empty.
        {"", {"only text"}, {}, {{7, 8}, {9, 10}}, {true, false, true}},
        {"", {}, {images(1, 2)}, {}, {}},
        {"id only", {}, {}, {}, {}},
        // Long texts (a block past the pools' sizes), bytes of every kind, UTF-8.
        {longName,
         {longName, withNul, "Ebene \xe3\x83\xac\xe3\x82\xa4\xe3\x83\xa4", ""},
         {},
         {},
         {true}},
    };
    for (const Lists& lists : cases)
    {
        // The cases have no names, so a failure is labelled by its list sizes.
        SCOPED_TRACE(testing::Message()
                     << lists.texts.size() << " texts, " << lists.imageIDs.size() << " PNG ids");
        expectHolds(contentOf(lists), lists);
    }
}

TEST(TreeRowContentTest, EachSetterReplacesOnePartAndKeepsTheOthers)
{
    Lists lists{"row", {"a", "bb"}, {images(1, 2), images(3, 4)}, {{5, 6}}, {true, false}};
    TreeRowContent cells = contentOf(lists);

    lists.entryID = "a longer entry ID than the first";
    cells.setEntryID(lists.entryID);
    expectHolds(cells, lists);
    // An ID given from the content's own block.
    cells.setEntryID(cells.entryID().substr(2));
    // Dropping two bytes turns "a longer entry ID than the first" into "longer entry ID than the
    // first", which the content must hold even though the argument came from its own block.
    lists.entryID = lists.entryID.substr(2);
    expectHolds(cells, lists);

    lists.texts = {"a much longer text than before", "", "third"};
    cells.setTexts(lists.texts);
    expectHolds(cells, lists);
    lists.imageIDs = {};
    // The image list is emptied here and stays empty, so the setters below leave every part empty.
    cells.setImageIDs(lists.imageIDs);
    expectHolds(cells, lists);
    lists.vectorIDs = {{1, 1}, {2, 2}, {3, 3}};
    cells.setVectorIDs(lists.vectorIDs);
    expectHolds(cells, lists);
    lists.editable = {false, false, false, true};
    cells.setEditable(lists.editable);
    expectHolds(cells, lists);

    // Emptied part by part, the content holds nothing and reads back empty.
    cells.setEntryID({});
    cells.setTexts({});
    cells.setVectorIDs({});
    cells.setEditable({});
    expectHolds(cells, Lists());
}

TEST(TreeRowContentTest, CopiesStandApartAndEveryBlockGoesBack)
{
    // Read per thread before any content exists; equal after the scope means every block taken
    // inside went back.
    const long before = utils::BlockPoolBalance::thread();
    {
        const Lists first{"first", {"one", "two"}, {images(1, 1)}, {}, {true}};
        TreeRowContent original = contentOf(first);
        TreeRowContent copy(original);
        TreeRowContent assigned;
        assigned = original;
        // Self-assignment must leave assigned holding first, as the checks below show.
        assigned = assigned;
        // Changing the copy must leave original and assigned untouched.
        copy.setTexts({"changed"});
        expectHolds(original, first);
        expectHolds(assigned, first);
        EXPECT_EQ(copy.texts(), std::vector<std::string>{"changed"});
        // Assigning an empty TreeRowContent must clear the entry ID and all four lists.
        assigned = TreeRowContent();
        expectHolds(assigned, Lists());
    }
    EXPECT_EQ(utils::BlockPoolBalance::thread(), before);
}

TEST(TreeRowContentTest, ARowAndItsCloneKeepTheirOwnContent)
{
    TreeColumnEntryData row("row", {"", "Name"}, {images(2501, 2502), images(0, 0)}, {},
                            {false, true}, true, false);
    // The clone is taken before the row's values and ID change, so it must keep "Name" and "row".
    std::unique_ptr<BaseTreeColumnEntryData> clone(row.clone());
    row.setValues({"", "Renamed"});
    row.setEntryID("renamed row");
    EXPECT_EQ(clone->values(), (std::vector<std::string>{"", "Name"}));
    EXPECT_EQ(row.values(), (std::vector<std::string>{"", "Renamed"}));
    // Only values and ID changed, so the image ids of row and clone stay equal.
    EXPECT_EQ(clone->imageIDs(), row.imageIDs());
    EXPECT_EQ(clone->editable(), (std::vector<bool>{false, true}));
    EXPECT_EQ(clone->entryID(), "row");
    EXPECT_EQ(row.entryID(), "renamed row");
}

} // namespace
} // namespace pui
} // namespace orv
