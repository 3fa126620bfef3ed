// The text-frame facet of a piece of art: through it a caller reads the frame's kind, story,
// text range and lines, and reads and sets its rows, columns, gutters, spacing, row order,
// line orientation and optical alignment. Every art record carries one (Art::text()); the
// frames that ranges, stories and lines hand out are standalone: each owns an art record of its
// own, deleted with the frame, while the art stays in the document.
//
// Not a shared handle: no count and no virtual functions. Art that is not a text frame answers
// 0, false, null or an empty list; errors of the text engine pass out as ATE::Exception.
// Counts, flags, gutters and spacing pass unscaled.
#pragma once

#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv
{
namespace aip
{
class TextArt;
}

namespace core
{

class TextLine;
class TextRange;
class TextStory;
class __IntArtData;

class TextArt
{
public:
    enum FrameType : int32_t
    {
        PointTextFrame = 10,
        AreaTextFrame = 20,
        PathTextFrame = 30
    };

    enum LineOrientation : int32_t
    {
        HorizontalLines = 10,
        VerticalLeftToRightLines = 20,
        VerticalRightToLeftLines = 30
    };

    // The facet of an art record (an __IntArtData), which it does not own.
    explicit TextArt(void* record);
    // Deletes the record when it owns it.
    ~TextArt();

    // Never null: a null frame when the art has none.
    std::unique_ptr<ATE::ITextFrame> ateTextFrame() const;
    std::unique_ptr<TextStory> parentStory() const;
    std::unique_ptr<TextRange> textRange() const;
    std::vector<std::shared_ptr<TextLine>> textLines() const;
    // 0 (none of the kinds) for art that is not a text frame.
    FrameType frameType() const;
    bool selected() const;
    // 0 for art that is not a text frame.
    LineOrientation lineOrientation() const;
    // 10, 20, 30; any other value does nothing.
    void setLineOrientation(LineOrientation orientation);
    int rowCount() const;
    void setRowCount(int count);
    int columnCount() const;
    void setColumnCount(int count);
    bool rowMajorOrder() const;
    void setRowMajorOrder(bool rowMajor);
    double rowGutter() const;
    void setRowGutter(double gutter);
    double columnGutter() const;
    void setColumnGutter(double gutter);
    double spacing() const;
    void setSpacing(double spacing);
    bool opticalAlignment() const;
    void setOpticalAlignment(bool optical);

    // A standalone frame on the host-side frame's art, or null when the host gives no art for
    // its engine frame.
    static std::unique_ptr<TextArt> __standalone(const orv::aip::TextArt& frame);

private:
    TextArt(const TextArt&) = delete;
    TextArt& operator=(const TextArt&) = delete;

    // The host-side facet of the record's art; null without record, art or facet.
    orv::aip::TextArt* __facet() const;

    __IntArtData* __data;
    bool __ownsRecord;
};

} // namespace core
} // namespace orv
