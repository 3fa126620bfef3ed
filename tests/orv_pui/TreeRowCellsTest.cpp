// A tree row's cells kept in one block: every list reads back as given whatever the lengths of
// the others, texts keep every byte, copies and replacements stand apart, and every block goes
// back to its pool.
#include "orv_pui/Sources/TreeRowCells.h"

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
    // Compares every slot of the two id sets in order; both arrays are of one type, so their
    // lengths match.
    return std::equal(std::begin(a.ids), std::end(a.ids), std::begin(b.ids));
}

static bool operator==(const EntryVectorIDs& a, const EntryVectorIDs& b)
{
    return a.light == b.light && a.dark == b.dark;
}

namespace
{

// Only slots 0 and 5 are given, which is enough to tell the sets in these tests apart.
EntryImageIDs images(int16_t first, int16_t dark)
{
    EntryImageIDs ids;
    ids.ids[0] = first;
    ids.ids[5] = dark;
    return ids;
}

// The four lists a TreeRowCells takes, in constructor order; each case is both the input and the
// expected read-back.
struct Lists
{
    std::vector<std::string> texts;
    std::vector<EntryImageIDs> imageIDs;
    std::vector<EntryVectorIDs> vectorIDs;
    std::vector<bool> editable;
};

// Each getter must equal its list; the image and vector comparisons use the operators above.
void expectHolds(const TreeRowCells& cells, const Lists& lists)
{
    EXPECT_EQ(cells.texts(), lists.texts);
    EXPECT_EQ(cells.imageIDs(), lists.imageIDs);
    EXPECT_EQ(cells.vectorIDs(), lists.vectorIDs);
    EXPECT_EQ(cells.editable(), lists.editable);
}

TEST(TreeRowCellsTest, EveryListReadsBackAsGiven)
{
    const std::string longName(300, 'x');
    const std::string withNul("a\0b", 3);
    // The empty first case checks a row that holds nothing at all.
    const Lists cases[] = {
        {},
        {{"", "", "", "", "Layer 1"},
         {images(2501, 2502), images(0, 0), images(10003, 10001), images(200, 210), images(0, 0)},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
         {false, false, false, false, true}},
        // Lists of different lengths, some empty.
        {{"only text"}, {}, {{7, 8}, {9, 10}}, {true, false, true}},
        {{}, {images(1, 2)}, {}, {}},
        // Long texts (a block past the pools' sizes), bytes of every kind, UTF-8.
        {{longName, withNul, "Ebene \xe3\x83\xac\xe3\x82\xa4\xe3\x83\xa4", ""}, {}, {}, {true}},
    };
    for (const Lists& lists : cases)
    {
        // The cases have no names, so a failure is labelled by its list sizes.
        SCOPED_TRACE(testing::Message() << lists.texts.size() << " texts, "
                                        << lists.imageIDs.size() << " PNG ids");
        expectHolds(TreeRowCells(lists.texts, lists.imageIDs, lists.vectorIDs, lists.editable),
                    lists);
    }
}

TEST(TreeRowCellsTest, EachSetterReplacesOneListAndKeepsTheOthers)
{
    Lists lists{{"a", "bb"}, {images(1, 2), images(3, 4)}, {{5, 6}}, {true, false}};
    TreeRowCells cells(lists.texts, lists.imageIDs, lists.vectorIDs, lists.editable);

    lists.texts = {"a much longer text than before", "", "third"};
    cells.setTexts(lists.texts);
    expectHolds(cells, lists);
    // The image list is emptied here and stays empty, so the three setters below leave all four
    // lists empty.
    lists.imageIDs = {};
    cells.setImageIDs(lists.imageIDs);
    expectHolds(cells, lists);
    lists.vectorIDs = {{1, 1}, {2, 2}, {3, 3}};
    cells.setVectorIDs(lists.vectorIDs);
    expectHolds(cells, lists);
    lists.editable = {false, false, false, true};
    cells.setEditable(lists.editable);
    expectHolds(cells, lists);

    // Emptied list by list, the cells hold nothing and read back empty.
    cells.setTexts({});
    cells.setVectorIDs({});
    cells.setEditable({});
    expectHolds(cells, Lists());
}

TEST(TreeRowCellsTest, CopiesStandApartAndEveryBlockGoesBack)
{
    // The balance is read per thread before any cells exist; if it is equal after the scope, every
    // block taken inside was given back.
    const long before = utils::BlockPoolBalance::thread();
    {
        const Lists first{{"one", "two"}, {images(1, 1)}, {}, {true}};
        TreeRowCells original(first.texts, first.imageIDs, first.vectorIDs, first.editable);
        TreeRowCells copy(original);
        TreeRowCells assigned;
        assigned = original;
        // Self-assignment must leave assigned holding first, as the checks below show.
        assigned = assigned;
        // Changing the copy must leave both original and assigned as they were.
        copy.setTexts({"changed"});
        expectHolds(original, first);
        expectHolds(assigned, first);
        EXPECT_EQ(copy.texts(), std::vector<std::string>{"changed"});
        // Assigning an empty TreeRowCells must clear all four lists of the old one.
        assigned = TreeRowCells();
        expectHolds(assigned, Lists());
    }
    EXPECT_EQ(utils::BlockPoolBalance::thread(), before);
}

TEST(TreeRowCellsTest, ARowAndItsCloneKeepTheirOwnCells)
{
    TreeColumnEntryData row("row", {"", "Name"}, {images(2501, 2502), images(0, 0)}, {},
                            {false, true}, true, false);
    // The clone is taken before the row changes, so it keeps the old values while its image ids
    // still equal the row's.
    std::unique_ptr<BaseTreeColumnEntryData> clone(row.clone());
    row.setValues({"", "Renamed"});
    EXPECT_EQ(clone->values(), (std::vector<std::string>{"", "Name"}));
    EXPECT_EQ(row.values(), (std::vector<std::string>{"", "Renamed"}));
    EXPECT_EQ(clone->imageIDs(), row.imageIDs());
    EXPECT_EQ(clone->editable(), (std::vector<bool>{false, true}));
    EXPECT_EQ(clone->entryID(), "row");
}

} // namespace
} // namespace pui
} // namespace orv
