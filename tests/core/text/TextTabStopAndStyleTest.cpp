// Tab stops and their sets with shared-position iterators, and named styles with their sets:
// names within their limits, parents, features, filters and moves.
#include "support/TextFixture.h"

#include "core/text/TextArt.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharStyle.h"
#include "core/text/TextCharStyleSet.h"
#include "core/text/TextParaStyle.h"
#include "core/text/TextParaStyleSet.h"
#include "core/text/TextRange.h"
#include "core/text/TextTabStop.h"
#include "core/text/TextTabStopSet.h"

namespace orv
{
namespace core
{
namespace
{

using TextTabStopTest = test::TextTest;
using TextStyleTest = test::TextTest;

TEST_F(TextTabStopTest, KindsPositionsLeadersAndDecimalCharacters)
{
    TextTabStop stop;
    // A new stop is a left stop.
    EXPECT_EQ(stop.tabType(), TextTabStop::LeftTabType);
    stop.setTabType(TextTabStop::DecimalTabType);
    EXPECT_EQ(stop.tabType(), TextTabStop::DecimalTabType);
    // Type 35 is no known kind, so the engine is given a left stop.
    stop.setTabType(static_cast<TextTabStop::TabType>(35));
    EXPECT_EQ(stop.ateTabStop()->GetTabType(), ATE::kLeftTabType);
    // A raw engine code outside the table also reads back as a left stop.
    stop.ateTabStop()->SetTabType(static_cast<ATE::TabType>(9));
    EXPECT_EQ(stop.tabType(), TextTabStop::LeftTabType);

    stop.setPosition(36.5);
    EXPECT_EQ(stop.position(), 36.5);
    EXPECT_FALSE(stop.hasLeader());
    stop.setLeader("·.");
    EXPECT_TRUE(stop.hasLeader());
    EXPECT_EQ(stop.leader(), "·.");
    stop.setLeader(std::string(600, '-'));
    // The leader keeps at most 511 units, so 600 dashes are cut to 511.
    EXPECT_EQ(stop.leader(), std::string(511, '-'));
    // A pair cut by the limit leaves no half behind.
    stop.setLeader(std::string(510, '-') + "😀");
    // Traced: 510 dashes plus a two-unit pair would make 512, so the whole pair goes and 510
    // remain.
    EXPECT_EQ(stop.leader(), std::string(510, '-'));

    stop.setDecimalChar(",;");
    // Only the first character of the string is kept.
    EXPECT_EQ(stop.decimalChar(), ",");
    stop.setDecimalChar("");
    // An empty string leaves the previous decimal character in place.
    EXPECT_EQ(stop.decimalChar(), ",");
    stop.setDecimalChar("😀");
    EXPECT_EQ(stop.decimalChar(), ",") << "no character outside the plane the engine keeps";
}

TEST_F(TextTabStopTest, SetsKeepTheirStopsInOrderAndIteratorsStepTogether)
{
    TextTabStopSet set;
    // The second stop at 36 replaces the first one, so three positions remain.
    for (double position : {72.0, 36.0, 108.0, 36.0})
    {
        TextTabStop stop;
        stop.setPosition(position);
        set.replaceOrAdd(stop);
    }
    // Adding a copy of stop 0 again replaces that stop, and the size stays 3.
    set.replaceOrAdd(TextTabStop(*set.tabStop(0)));
    ASSERT_EQ(set.size(), 3);
    host.text().clearCalls();
    // Indices -1 and 3 lie outside the three stops and return before any host call, and so does
    // removing at 3.
    EXPECT_EQ(set.tabStop(-1), nullptr);
    EXPECT_EQ(set.tabStop(3), nullptr);
    set.remove(3);
    EXPECT_EQ(host.text().callCount("TabStops.Item"), 0u);
    EXPECT_EQ(host.text().callCount("TabStops.Remove"), 0u);

    TextTabStopSet::Iterator it = set.begin();
    // The copy shares the original's position, so stepping one steps the other too.
    TextTabStopSet::Iterator copy(it);
    EXPECT_EQ(copy, it);
    EXPECT_NE(set.begin(), it) << "iterators of two calls never compare equal";
    std::vector<double> positions;
    for (; !it.atEnd(); ++it)
        positions.push_back(it.tabStop()->position());
    // The stops come back sorted by position, whatever order they were added in.
    EXPECT_EQ(positions, (std::vector<double>{36, 72, 108}));
    EXPECT_TRUE(copy.atEnd()) << "the copy stepped along";
    EXPECT_EQ(copy.tabStop(), nullptr);

    set.remove(0);
    EXPECT_EQ(set.size(), 2);
    set.removeAll();
    EXPECT_EQ(set.size(), 0);
}

TEST_F(TextTabStopTest, ASetKeepsTheStopItself)
{
    TextTabStop stop;
    TextTabStopSet set;
    set.replaceOrAdd(stop);
    std::unique_ptr<TextTabStop> held = set.tabStop(0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, stop) << "the set keeps the stop itself";
}

TEST_F(TextStyleTest, NamesParentsAndFeatures)
{
    host::TextFrameObject* frame = pointText("Hello");
    std::unique_ptr<TextRange> range = artOf(frame).text()->textRange();
    std::unique_ptr<TextCharStyleSet> styles = range->namedCharStyles();
    ASSERT_NE(styles, nullptr);
    ASSERT_EQ(styles->size(), 1);
    std::unique_ptr<TextCharStyle> normal = styles->begin().style();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->name(), "Normal Character Style");
    EXPECT_FALSE(normal->hasParent());
    host.text().clearCalls();
    EXPECT_EQ(normal->parent(), nullptr);
    // With no parent, parent() returns null without asking the engine.
    EXPECT_EQ(host.text().callCount("CharStyle.GetParent"), 0u);

    // A style of the document made in the host's model, its name near the limit.
    host::DocumentText* text = host.text().documentText(document);
    host::TextCharStyleObject* made = host.text().make<host::TextCharStyleObject>(
        host.text(), text, units(std::string(511, 'x')));
    host.text().retain(made);
    text->charStyles.push_back(made);
    // The set shows the new style only after it is told to show all styles again.
    styles->showAllStyles();
    ASSERT_EQ(styles->size(), 2);
    TextCharStyleSet::Iterator it = styles->begin();
    ++it;
    std::unique_ptr<TextCharStyle> emphasis = it.style();
    EXPECT_EQ(emphasis->name(), std::string(511, 'x'));
    EXPECT_TRUE(emphasis->setName("Emphasis"));
    // Renaming fails on a name that is already in use and on an empty name, and the name stays
    // "Emphasis".
    EXPECT_FALSE(emphasis->setName("Normal Character Style")) << "names are unique";
    EXPECT_FALSE(emphasis->setName(""));
    EXPECT_EQ(emphasis->name(), "Emphasis");

    // An empty style cannot be a parent.
    EXPECT_FALSE(emphasis->setParent(TextCharStyle()));
    EXPECT_TRUE(emphasis->setParent(*normal));
    // Normal would become the parent of its own parent, so the call is refused.
    EXPECT_FALSE(normal->setParent(*emphasis)) << "no loops";
    EXPECT_EQ(*emphasis->parent(), *normal);
    // Each parent() call returns a new handle, but both stand for the same style.
    EXPECT_EQ(*emphasis->parent(), *emphasis->parent());

    TextCharFeatures bold;
    bold.setTracking(100);
    emphasis->setFeatures(bold);
    EXPECT_TRUE(range->setNamedCharStyle("Emphasis"));
    int tracking = 0;
    EXPECT_TRUE(range->uniqueCharFeatures()->tracking(tracking));
    EXPECT_EQ(tracking, 100);
    // features() gives the style's live record: a change made through it reaches text that is
    // already styled, turning 100 into 200.
    emphasis->features()->setTracking(200);
    EXPECT_TRUE(range->uniqueCharFeatures()->tracking(tracking));
    EXPECT_EQ(tracking, 200) << "the style's own record";

    // A default style has no engine object: its name is empty, renaming fails and it has no
    // features.
    TextCharStyle empty;
    EXPECT_EQ(empty.name(), "");
    EXPECT_FALSE(empty.setName("x"));
    EXPECT_EQ(empty.features(), nullptr);
}

TEST_F(TextStyleTest, SetsFilterAndMoveTheirStyles)
{
    host::TextFrameObject* frame = pointText("one\rtwo");
    std::unique_ptr<TextRange> range = artOf(frame).text()->textRange();
    host::DocumentText* text = host.text().documentText(document);
    // A paragraph style made in the host's model, so the document now has two.
    host::TextParaStyleObject* heading =
        host.text().make<host::TextParaStyleObject>(host.text(), text, units("Heading"));
    host.text().retain(heading);
    text->paraStyles.push_back(heading);

    std::unique_ptr<TextParaStyleSet> styles = range->namedParaStyles();
    EXPECT_EQ(styles->size(), 2);
    // Normal is used by the text, so only the unused Heading is shown.
    styles->showOnlyUnreferencedStyles();
    ASSERT_EQ(styles->size(), 1);
    EXPECT_EQ(styles->begin().style()->name(), "Heading");
    std::unique_ptr<TextRange> first = range->duplicate();
    first->setRange(0, 2);
    EXPECT_TRUE(first->setNamedParaStyle("Heading"));
    // After "one" takes Heading, Heading is referenced in that range, and with both styles now in
    // use none is unreferenced.
    styles->showOnlyStylesReferencedIn(*first);
    ASSERT_EQ(styles->size(), 1);
    styles->showOnlyUnreferencedStyles();
    EXPECT_EQ(styles->size(), 0);
    styles->showAllStyles();

    // After all styles are shown again, the second style is Heading.
    std::unique_ptr<TextParaStyle> moving = (++styles->begin()).style();
    host.text().clearCalls();
    // Traced: -1 is refused at once; 2 is checked against the size of 2 and refused; the empty
    // style is refused before any call. Only one size read results from the three.
    styles->moveStyleTo(*moving, -1);
    styles->moveStyleTo(*moving, 2);
    styles->moveStyleTo(TextParaStyle(), 0);
    EXPECT_EQ(host.text().callCount("ParaStyles.MoveStyleTo"), 0u);
    EXPECT_EQ(host.text().callCount("ParaStyles.GetSize"), 1u) << "only for the position 2";
    // Moving to 0 puts Heading first.
    styles->moveStyleTo(*moving, 0);
    EXPECT_EQ(styles->begin().style()->name(), "Heading");

    TextParaStyleSet::Iterator it = styles->begin();
    TextParaStyleSet::Iterator copy = it;
    ++it;
    ++copy;
    // The iterator stepped once and its copy once more, so it is now past both styles.
    EXPECT_TRUE(it.atEnd()) << "copies step together";
    --it;
    // Stepping back from the end lands on the second style, which is Normal after the move.
    EXPECT_EQ(it.style()->name(), "Normal Paragraph Style");

    TextParaStyleSet empty;
    // A set with no engine object reports size -1 and an iterator that is already at its end.
    EXPECT_EQ(empty.size(), -1);
    EXPECT_TRUE(empty.begin().atEnd());
    EXPECT_EQ(empty.begin().style(), nullptr);
}

} // namespace
} // namespace core
} // namespace orv
