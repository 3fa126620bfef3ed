/*
 * Implements the text-frame facet over an art record. Every query first finds the record's
 * host-side text facet through __facet and gives a neutral value when there is none. Host results
 * are wrapped into public handles by the TextHandles templates, and host codes map to public
 * values in steps of ten. __standalone builds a frame that owns a new art record. The two helpers
 * at the end delete the host-side frames they receive, after each has been turned into a
 * standalone frame.
 */
#include "core/text/TextArt.h"

#include "aip/document/Art.h"
#include "aip/plugin/Suites.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextLine.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextStory.h"
#include "core/document/IntArtData.h"
#include "core/text/TextHandles.h"
#include "core/text/TextLine.h"
#include "core/text/TextRange.h"
#include "core/text/TextStory.h"

namespace orv
{
namespace core
{

// Construction always borrows the record; only __standalone marks a frame as owning its record,
// after building it.
TextArt::TextArt(void* record) : __data(static_cast<__IntArtData*>(record)), __ownsRecord(false) {}

TextArt::~TextArt()
{
    // A borrowed record is left to whatever holds it.
    if (__ownsRecord)
        delete __data;
    __data = nullptr;
}

orv::aip::TextArt* TextArt::__facet() const
{
    // A null record or null host-side art both give a null facet, and every query below then takes
    // its neutral branch.
    if (__data == nullptr || __data->impl == nullptr)
        return nullptr;
    return __data->impl->text();
}

std::unique_ptr<ATE::ITextFrame> TextArt::ateTextFrame() const
{
    orv::aip::TextArt* facet = __facet();
    // The engine frame is copied to the heap so the caller owns the result; without a facet a
    // default-constructed frame is returned in place of null.
    return std::unique_ptr<ATE::ITextFrame>(
        facet != nullptr ? new ATE::ITextFrame(facet->iTextFrame()) : new ATE::ITextFrame());
}

std::unique_ptr<TextStory> TextArt::parentStory() const
{
    orv::aip::TextArt* facet = __facet();
    return facet != nullptr ? __textHandle<TextStory>(facet->parentStory()) : nullptr;
}

std::unique_ptr<TextRange> TextArt::textRange() const
{
    orv::aip::TextArt* facet = __facet();
    return facet != nullptr ? __textHandle<TextRange>(facet->textRange()) : nullptr;
}

std::vector<std::shared_ptr<TextLine>> TextArt::textLines() const
{
    orv::aip::TextArt* facet = __facet();
    return facet != nullptr ? __textHandles<TextLine>(facet->textLines())
                            : std::vector<std::shared_ptr<TextLine>>();
}

TextArt::FrameType TextArt::frameType() const
{
    orv::aip::TextArt* facet = __facet();
    // -1 marks a missing facet and, like any code outside 0 to 2, maps to 0; host code 1 gives 20,
    // AreaTextFrame.
    const int32_t code = facet != nullptr ? facet->frameType() : -1;
    return static_cast<FrameType>(code >= 0 && code <= 2 ? 10 * code + 10 : 0);
}

bool TextArt::selected() const
{
    orv::aip::TextArt* facet = __facet();
    return facet != nullptr && facet->selected();
}

TextArt::LineOrientation TextArt::lineOrientation() const
{
    orv::aip::TextArt* facet = __facet();
    const int32_t code = facet != nullptr ? facet->lineOrientation() : -1;
    return static_cast<LineOrientation>(code >= 0 && code <= 2 ? 10 * code + 10 : 0);
}

void TextArt::setLineOrientation(LineOrientation orientation)
{
    orv::aip::TextArt* facet = __facet();
    // Only the three exact values pass. This keeps out a value such as 25, which would divide to
    // the same host code as 20.
    if (facet == nullptr ||
        (orientation != HorizontalLines && orientation != VerticalLeftToRightLines &&
         orientation != VerticalRightToLeftLines))
        return;
    // Reverses the mapping: 30 / 10 - 1 = 2 is passed to the host.
    facet->setLineOrientation(static_cast<ATE::LineOrientation>(orientation / 10 - 1));
}

// The frame's settings, unchanged both ways.
#define ORV_FRAME_SETTING(Type, getter, setter)                                                    \
    Type TextArt::getter() const                                                                   \
    {                                                                                              \
        orv::aip::TextArt* facet = __facet();                                                      \
        return facet != nullptr ? facet->getter() : Type();                                        \
    }                                                                                              \
    void TextArt::setter(Type value)                                                               \
    {                                                                                              \
        if (orv::aip::TextArt* facet = __facet())                                                  \
            facet->setter(value);                                                                  \
    }
// Each line expands to a getter that returns the value-initialized Type (0, false or 0.0) when
// there is no facet, and a setter that then does nothing.
ORV_FRAME_SETTING(int, rowCount, setRowCount)
ORV_FRAME_SETTING(int, columnCount, setColumnCount)
ORV_FRAME_SETTING(bool, rowMajorOrder, setRowMajorOrder)
ORV_FRAME_SETTING(double, rowGutter, setRowGutter)
ORV_FRAME_SETTING(double, columnGutter, setColumnGutter)
ORV_FRAME_SETTING(double, spacing, setSpacing)
ORV_FRAME_SETTING(bool, opticalAlignment, setOpticalAlignment)
#undef ORV_FRAME_SETTING

std::unique_ptr<TextArt> TextArt::__standalone(const orv::aip::TextArt& frame)
{
    // The art is looked up from the engine frame. A null engine frame, a missing frame suite or a
    // host error gives no standalone frame.
    const ATE::ITextFrame engineFrame = frame.iTextFrame();
    AIArtHandle art = nullptr;
    if (engineFrame.IsNull() || __orvplugin_sAITextFrame == nullptr ||
        __orvplugin_sAITextFrame->GetAITextFrame(engineFrame.GetRef(), &art) != kNoErr)
        return nullptr;
    // A record of its own, in no registry: it lives and dies with the frame.
    __IntArtData* record = new __IntArtData(false);
    // The record's life is tied to this frame through __ownsRecord, not through a count, so the
    // count stays 0.
    record->refCount = 0;
    record->handle = art;
    // The record keeps the art handle in a new host-side art of its own, so it does not depend on
    // the host-side frame it was built from.
    record->impl = new orv::aip::Art(art);
    std::unique_ptr<TextArt> standalone(new TextArt(record));
    standalone->__ownsRecord = true;
    return standalone;
}

std::vector<std::shared_ptr<TextArt>> __textFrames(orv::utils::Vector<orv::aip::TextArt*>* list)
{
    std::vector<std::shared_ptr<TextArt>> frames;
    if (list == nullptr)
        return frames;
    // The host-side frames go with the list, whatever happens.
    struct Owner
    {
        orv::utils::Vector<orv::aip::TextArt*>* list;
        // Runs on every way out of the function, including an exception thrown while wrapping; it
        // deletes each host-side frame and then the list.
        ~Owner()
        {
            for (orv::aip::TextArt*& frame : *list)
            {
                delete frame;
                frame = nullptr;
            }
            list->clear();
            delete list;
        }
    } owner{list};
    for (orv::aip::TextArt* frame : *list)
        if (frame != nullptr)
            if (std::unique_ptr<TextArt> standalone = TextArt::__standalone(*frame))
                frames.push_back(std::shared_ptr<TextArt>(standalone.release()));
    return frames;
}

std::unique_ptr<TextArt> __textFrame(orv::aip::TextArt* frame)
{
    if (frame == nullptr)
        return nullptr;
    // Taking ownership first means the frame is deleted after __standalone has copied its art,
    // even when that returns null or throws.
    std::unique_ptr<orv::aip::TextArt> owner(frame);
    return TextArt::__standalone(*frame);
}

} // namespace core
} // namespace orv
