// A plug-in over the simulated host with one open document, for the tests of the text model.
// Helpers make text frames straight in the host's model: point text at an anchor, text in an
// area (threaded after another frame's story when asked), each with its text.
//
// TearDown audits every reference the test took: no host-side text object may be left in a
// reference map, and no reference the engine handed out may be held still or given back twice.
#pragma once

#include "support/DocumentModelFixture.h"

#include "aip/plugin/Globals.h"
#include "platform/host/TextEngine.h"
#include "platform/host/TextModel.h"
#include "platform/host/UnicodeText.h"
#include "platform/sdk/AIATEPaint.h"
#include "platform/sdk/AITextFrame.h"

#include <string>

namespace orv
{
namespace core
{
namespace test
{

class TextTest : public DocumentModelTest
{
protected:
    void TearDown() override
    {
        if (aip::Globals* hostGlobals = plugin->globals())
        {
            const aip::Globals::RefMaps& maps = hostGlobals->refMaps;
            const size_t left = maps.charFeatures.size() + maps.charInspectors.size() +
                                maps.charStyles.size() + maps.charStyleSets.size() +
                                maps.glyphRuns.size() + maps.textLines.size() + maps.paras.size() +
                                maps.paraFeatures.size() + maps.paraInspectors.size() +
                                maps.paraStyles.size() + maps.paraStyleSets.size() +
                                maps.textRanges.size() + maps.textRangeSets.size() +
                                maps.stories.size() + maps.storySets.size() + maps.tabStops.size() +
                                maps.tabStopSets.size() + maps.words.size() + maps.fonts.size();
            EXPECT_EQ(left, 0u) << "host-side text objects left";
        }
        EXPECT_EQ(host.text().outstanding(), 0) << "engine references left";
        EXPECT_EQ(host.text().overReleases(), 0) << "engine references given back twice";
        DocumentModelTest::TearDown();
    }

    static host::TextUnits units(const std::string& utf8)
    {
        const std::u32string points = host::decodeUTF8(utf8.data(), utf8.size());
        const std::basic_string<ASUnicode> encoded = host::encodeUTF16(points);
        return host::TextUnits(encoded.begin(), encoded.end());
    }

    // New point text whose first baseline starts at the anchor.
    host::TextFrameObject* pointText(const std::string& text, AIRealPoint anchor = {10, 700})
    {
        host::ArtRecord* art =
            make(kAIArtTypeTextFrame, nullptr, AIRealRect{anchor.h, anchor.v, anchor.h, anchor.v});
        host::TextFrameObject* frame = host.text().newFrame(art, ATE::kPointTextFrame);
        frame->story->insert(0, units(text), nullptr, nullptr);
        return frame;
    }

    // New text in the area (left, top, right, bottom); threaded after the story's frames when
    // one is given, and then its text is added to that story.
    host::TextFrameObject* areaText(const std::string& text, AIRealRect area,
                                    host::TextStoryObject* after = nullptr)
    {
        host::ArtRecord* art = make(kAIArtTypeTextFrame, nullptr, area);
        host::TextFrameObject* frame = host.text().newFrame(art, ATE::kAreaTextFrame, after);
        frame->story->insert(frame->story->size(), units(text), nullptr, nullptr);
        return frame;
    }

    // A public handle on the frame's art.
    Art artOf(const host::TextFrameObject* frame) { return Art(frame->art->handle()); }
};

} // namespace test
} // namespace core
} // namespace orv
