/*
 * Finds the text-engine frame of one art object through the text frame suite on each call and
 * passes reads and writes to it. Every query starts from __frame and has a fixed empty answer when
 * no frame comes back. __of and __listOf go the other way, from engine frames to new TextArt
 * objects that each own a new Art over the frame's art handle.
 */
#include "aip/text/TextArt.h"

#include "aip/document/Art.h"
#include "aip/plugin/Suites.h"
#include "aip/text/TextLine.h"
#include "aip/text/TextList.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextArt::TextArt(Art* art, bool ownsArt) : __art(nullptr), __ownsArt(ownsArt)
{
    // The suites are asked for before the art is stored, so the suite pointer that __frame reads
    // has been asked for before any query runs.
    __acquireTextSuites(TextSuiteBlock::WithTextFrame);
    __art = art;
}

TextArt::~TextArt()
{
    // Only an owning facet, such as one made by __of, deletes its art.
    if (__ownsArt && __art != nullptr)
        delete __art;
    __art = nullptr;
}

ATE::ITextFrame TextArt::__frame() const
{
    ATE::TextFrameRef frame = nullptr;
    if (__art == nullptr || __orvplugin_sAITextFrame == nullptr ||
        __orvplugin_sAITextFrame->GetATETextFrame(__art->artHandle(), &frame) != kNoErr)
        frame = nullptr;
    return ATE::ITextFrame(frame);
}

ATE::ITextFrame TextArt::iTextFrame() const
{
    return __frame();
}

TextStory* TextArt::parentStory() const
{
    const ATE::ITextFrame frame = __frame();
    // Without a frame the engine is not asked and the answer is null.
    return frame.IsNull() ? nullptr : __singleText<TextStory>(frame.GetStory());
}

TextRange* TextArt::textRange() const
{
    const ATE::ITextFrame frame = __frame();
    return frame.IsNull() ? nullptr : __singleText<TextRange>(frame.GetTextRange(true));
}

orv::utils::Vector<TextLine*>* TextArt::textLines() const
{
    const ATE::ITextFrame frame = __frame();
    // A new empty vector, not null, so the caller owns and deletes the answer in every case.
    if (frame.IsNull())
        return new orv::utils::Vector<TextLine*>();
    ATE::ITextLinesIterator lines = frame.GetTextLinesIterator();
    // A null or empty iterator gets the same empty answer; only a non-empty one is collected.
    if (lines.IsNull() || lines.IsEmpty())
        return new orv::utils::Vector<TextLine*>();
    return collectText<TextLine>(lines);
}

ATE::TextFrameType TextArt::frameType() const
{
    const ATE::ITextFrame frame = __frame();
    // Without a frame the answer is -1 cast to the enum, so callers compare against it before
    // acting on the kind.
    return frame.IsNull() ? static_cast<ATE::TextFrameType>(-1) : frame.GetType();
}

bool TextArt::selected() const
{
    const ATE::ITextFrame frame = __frame();
    return !frame.IsNull() && frame.GetSelected();
}

ATE::LineOrientation TextArt::lineOrientation() const
{
    const ATE::ITextFrame frame = __frame();
    return frame.IsNull() ? static_cast<ATE::LineOrientation>(-1) : frame.GetLineOrientation();
}

void TextArt::setLineOrientation(ATE::LineOrientation orientation)
{
    ATE::ITextFrame frame = __frame();
    if (!frame.IsNull())
        frame.SetLineOrientation(orientation);
}

// The frame's settings: empty without a frame.
#define ORV_FRAME_SETTING(Type, getter, setter, Get, Set)                                          \
    Type TextArt::getter() const                                                                   \
    {                                                                                              \
        const ATE::ITextFrame frame = __frame();                                                   \
        return frame.IsNull() ? Type() : frame.Get();                                              \
    }                                                                                              \
    void TextArt::setter(Type value)                                                               \
    {                                                                                              \
        ATE::ITextFrame frame = __frame();                                                         \
        if (!frame.IsNull())                                                                       \
            frame.Set(value);                                                                      \
    }
// Each line expands to a getter that answers Type() without a frame (rowCount and columnCount 0,
// the bools false, gutters and spacing 0.0) and a setter that then does nothing.
ORV_FRAME_SETTING(int32_t, rowCount, setRowCount, GetRowCount, SetRowCount)
ORV_FRAME_SETTING(int32_t, columnCount, setColumnCount, GetColumnCount, SetColumnCount)
ORV_FRAME_SETTING(bool, rowMajorOrder, setRowMajorOrder, GetRowMajorOrder, SetRowMajorOrder)
ORV_FRAME_SETTING(double, rowGutter, setRowGutter, GetRowGutter, SetRowGutter)
ORV_FRAME_SETTING(double, columnGutter, setColumnGutter, GetColumnGutter, SetColumnGutter)
ORV_FRAME_SETTING(double, spacing, setSpacing, GetSpacing, SetSpacing)
ORV_FRAME_SETTING(bool, opticalAlignment, setOpticalAlignment, GetOpticalAlignment,
                  SetOpticalAlignment)
#undef ORV_FRAME_SETTING

TextArt* TextArt::__of(const ATE::ITextFrame& frame)
{
    if (frame.IsNull())
        return nullptr;
    AIArtHandle art = nullptr;
    if (__orvplugin_sAITextFrame == nullptr ||
        __orvplugin_sAITextFrame->GetAITextFrame(frame.GetRef(), &art) != kNoErr)
        return nullptr;
    // The second argument makes the new TextArt own the new Art, so deleting the TextArt deletes
    // that Art too.
    return new TextArt(new Art(art), true);
}

namespace
{

// A list of frames, deleted (with their art objects) should an exception leave.
struct FrameList
{
    orv::utils::Vector<TextArt*>* frames = new orv::utils::Vector<TextArt*>();
    ~FrameList()
    {
        if (frames == nullptr)
            return;
        for (TextArt* frame : *frames)
            delete frame;
        delete frames;
    }
};

} // namespace

orv::utils::Vector<TextArt*>* TextArt::__listOf(ATE::ITextFramesIterator frames)
{
    FrameList list;
    if (!frames.IsNull())
        while (frames.IsNotDone())
        {
            ATE::ITextFrame frame = frames.Item();
            // The iterator moves on before __of runs, so each frame is visited once even when __of
            // answers null and the frame is left out.
            frames.Next();
            if (TextArt* made = __of(frame))
                list.frames->push_back(made);
        }
    orv::utils::Vector<TextArt*>* out = list.frames;
    // Nulling the member hands the vector to the caller; the destructor then sees null and deletes
    // nothing.
    list.frames = nullptr;
    return out;
}

} // namespace aip
} // namespace orv
