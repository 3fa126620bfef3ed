#include "support/DocumentModelFixture.h"

#include "core/document/HitData.h"
#include "platform/sdk/AIArt.h"

#include <map>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// A document of art in four layers: two overlapping pieces on the first, one each on a hidden
// and a locked layer, locked art, art clipped by a text mask, and a path.
class HitTestTest : public DocumentModelTest
{
protected:
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        host::LayerRecord* first = layer(0);
        host::LayerRecord* hiddenLayer = document->insertLayer(1);
        host::LayerRecord* lockedLayer = document->insertLayer(2);
        hiddenLayer->options.visible = false;
        lockedLayer->options.editable = false;
        name(make(kAIArtTypePlaced, first->group, {0, 10, 10, 0}), "A");
        name(make(kAIArtTypeRaster, first->group, {5, 15, 15, 5}), "B");
        name(make(kAIArtTypePlaced, hiddenLayer->group, {100, 110, 110, 100}), "on hidden layer");
        name(make(kAIArtTypePlaced, lockedLayer->group, {200, 210, 210, 200}), "on locked layer");
        host::ArtRecord* locked = make(kAIArtTypePlaced, first->group, {300, 310, 310, 300});
        locked->attributes = kAIArtAttrLocked;
        name(locked, "locked art");
        host::ArtRecord* clip = make(kAIArtTypeGroup, first->group);
        clip->clipped = true;
        name(make(kAIArtTypePlaced, clip, {400, 410, 410, 400}), "clipped");
        host::ArtRecord* mask = make(kAIArtTypeTextFrame, clip, {400, 405, 405, 400});
        mask->attributes = 0x1000;
        name(mask, "mask");
        name(make(kAIArtTypePath, first->group, {500, 510, 510, 500}), "path");
    }

    void name(host::ArtRecord* art, const std::string& label) { labels[art->handle()] = label; }

    std::string labelOf(const Art* art) const
    {
        if (art == nullptr)
            return "";
        auto it = labels.find(art->aiArtHandle());
        return it != labels.end() ? it->second : "?";
    }

    std::map<AIArtHandle, std::string> labels;
};

TEST_F(HitTestTest, WhatLiesUnderAPointTopmostFirst)
{
    const struct
    {
        double x, y;        // artwork coordinates, vertical axis up
        const char* hit;    // the hit test's art
        const char* under;  // all art under the point, topmost first
    } cases[] = {
        {2, 2, "A", "A"},
        {7, 7, "A", "A,B"},
        {12, 12, "B", "A,B"}, // the search for art under a point allows two units
        {13, 13, "B", "B"},
        {11, 1, "A", "A"}, // within the tolerance of A's bounds
        {105, 105, "", ""}, // a hidden layer, though its group art is not marked hidden
        {205, 205, "", ""}, // a locked layer
        {305, 305, "", ""}, // locked art
        {402, 402, "clipped", "clipped,mask"},
        {408, 408, "", ""}, // clipped art outside its mask
        {505, 505, "", ""}, // paths are measured by the path geometry
        {1000, 1000, "", ""},
    };
    host::ArtRecord* firstGroup = layer(0)->group;
    const std::vector<host::ArtRecord*> order = firstGroup->children;
    for (const auto& c : cases)
    {
        const ArtboardPoint point(c.x, -c.y);
        HitData hit(nullptr, point, EverythingButGuidesHitRequest, 1.5, false);
        std::unique_ptr<Art> art = hit.art();
        EXPECT_EQ(labelOf(art.get()), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(hit.hit(), art != nullptr);
        if (hit.hit())
        {
            EXPECT_EQ(hit.hitType(), HitData::ArtHitType);
            EXPECT_TRUE(hit.point() == point);
        }
        std::string under;
        for (const std::shared_ptr<Art>& found : current().artAtPoint(point, EverythingHitRequest))
            under += (under.empty() ? "" : ",") + labelOf(found.get());
        EXPECT_EQ(under, c.under) << c.x << "," << c.y;
        EXPECT_EQ(firstGroup->children, order) << "the stacking order is as it was";
    }
}

TEST_F(HitTestTest, ToleranceInScreenUnitsAndResultsWithoutADocument)
{
    const ArtboardPoint nearA(11, -1);
    EXPECT_TRUE(HitData(nullptr, nearA, EverythingHitRequest, 2, false).hit());
    document->currentView()->zoom = 4;
    EXPECT_FALSE(HitData(nullptr, nearA, EverythingHitRequest, 2, true).hit())
        << "2 screen units are half an artwork unit at zoom 4";
    EXPECT_FALSE(HitData(nullptr, nearA, EverythingHitRequest, -2, true).hit());

    // One art: only that art is looked at.
    Art b(document->layerAt(0)->group->children.at(1)->handle());
    HitData onB(&b, ArtboardPoint(7, -7), EverythingHitRequest, 0, false);
    EXPECT_EQ(labelOf(onB.art().get()), "B");
    ArtboardPoint snapped(0, 0);
    EXPECT_TRUE(onB.snapForHitType(HitData::ArtHitType, snapped));
    EXPECT_TRUE(snapped == ArtboardPoint(7, -7));
    EXPECT_FALSE(onB.snapForHitType(HitData::SegmentHitType, snapped));
    HitData copy(onB);
    EXPECT_TRUE(copy == onB);
    EXPECT_TRUE(HitData() == HitData());
    EXPECT_FALSE(HitData() == onB);

    host.driver().closeDocument(document);
    document = nullptr;
    HitData none(nullptr, ArtboardPoint(2, -2), EverythingHitRequest, 2, false);
    EXPECT_FALSE(none.isEmpty());
    EXPECT_FALSE(none.hit());
    EXPECT_TRUE(none.point() == ArtboardPoint(2, -2));
    EXPECT_EQ(none.segIndex(), -1);
}

TEST_F(HitTestTest, ArtThatCannotBeMovedEndsTheSearchForArtUnderAPoint)
{
    host::ArtRecord* firstGroup = layer(0)->group;
    const std::vector<host::ArtRecord*> order = firstGroup->children;
    host.faults().failFunction(kAIArtSuite, "ReorderArt", host::FaultMode::Always);
    std::vector<std::shared_ptr<Art>> found =
        current().artAtPoint(ArtboardPoint(7, -7), EverythingHitRequest);
    host.faults().clear();
    ASSERT_EQ(found.size(), 1u) << "found again: the search stops";
    EXPECT_EQ(labelOf(found.front().get()), "A");
    EXPECT_EQ(firstGroup->children, order) << "no placeholder is left";
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
