// "AI Expand Suite" 1004 and "AI Transform Art Suite" 1003.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/TextLayout.h"
#include "platform/host/TextModel.h"

namespace orv
{
namespace host
{

namespace
{

// The bounds of the outline of every glyph of the frame, in the order of its text: a glyph
// box from 0.2 size below the baseline to 0.8 size above it, as wide as the glyph's advance.
// Units that draw nothing (white space, controls and the invisible spaces) have no outline; a
// surrogate pair is one glyph.
std::vector<AIRealRect> glyphOutlines(TextEngine& engine, TextFrameObject& frame)
{
    std::vector<AIRealRect> boxes;
    const TextStoryObject& story = *frame.story;
    for (TextLineObject* line : frame.lines())
        for (TextGlyphRunObject* run : composeRuns(engine, *line))
        {
            for (int32_t i = run->start; i < run->end; ++i)
            {
                const ASUnicode unit = story.text[static_cast<size_t>(i)];
                if (!textUnitHasOutline(unit))
                    continue;
                const CharAttrs attrs = story.resolvedChar(i);
                const double size = textSize(attrs);
                const ATE::RealPoint origin = run->origins[static_cast<size_t>(i - run->start)];
                const double advance = textAdvance(unit, attrs);
                boxes.push_back(AIRealRect{origin.h, origin.v + 0.8 * size, origin.h + advance,
                                           origin.v - 0.2 * size});
            }
            engine.settle(run);
        }
    return boxes;
}

// Text frames with the text flag (2) become groups of glyph outlines; any other art (and text
// without the flag) a group holding a copy of it.
AIErr Expand(AIArtHandle art, int32_t flags, int32_t steps)
{
    SPErr err;
    ArtRecord* record = artOf(kAIExpandSuite, "Expand", art, err);
    if (record == nullptr)
        return err;
    if (steps < 1)
        return kBadParameterErr;
    Host* host = Host::instance();
    if (record->type == kAIArtTypeTextFrame && (flags & kExpandText) != 0)
        if (TextFrameObject* frame = host->text().frameOf(record))
            return record->document->replaceByPaths(record, glyphOutlines(host->text(), *frame)) !=
                           nullptr
                       ? kNoErr
                       : kBadParameterErr;
    return record->document->replaceByGroup(record) != nullptr ? kNoErr : kBadParameterErr;
}

AIErr TransformArt(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t flags)
{
    SPErr err;
    ArtRecord* record = artOf(kAITransformArtSuite, "TransformArt", art, err);
    if (record == nullptr)
        return err;
    if (matrix == nullptr || record->layer != nullptr)
        return kBadParameterErr;
    art::transform(record, *matrix, lineScale, flags);
    return kNoErr;
}

} // namespace

const AIExpandSuite gExpandSuite = {Expand};
const AITransformArtSuite gTransformArtSuite = {TransformArt};

} // namespace host
} // namespace orv
