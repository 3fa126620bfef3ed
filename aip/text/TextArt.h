// The text-frame facet of a host-side art object: it finds the art's text-engine frame through
// "AI Text Frame Suite" on every call (nothing is interned or cached) and reads and sets the
// frame's kind, rows, columns, gutters, spacing, row order, orientation and optical alignment,
// and hands out its story, its text range and its lines.
//
// An art object's own facet (Art::text()) does not own the art; the frames that ranges,
// stories and lines hand out own a new art object each and are deleted by their receiver.
// Art that is not a text frame answers 0, false, null or an empty list; engine errors pass out
// as ATE::Exception.
#pragma once

#include "platform/sdk/ATEWrappers.h"
#include "utils/Vector.h"

#include <cstdint>

namespace orv
{
namespace aip
{

class Art;
class TextLine;
class TextRange;
class TextStory;

class TextArt
{
public:
    // Acquires "AI Text Frame Suite" and the engine's suites.
    TextArt(Art* art, bool ownsArt);
    ~TextArt();

    // A copy of the frame (a reference of its own); a null frame without art or frame.
    ATE::ITextFrame iTextFrame() const;
    TextStory* parentStory() const;
    TextRange* textRange() const;
    // Never null: empty without art or frame.
    orv::utils::Vector<TextLine*>* textLines() const;
    // The engine's kind and orientation; -1 (no kind at all) without art or frame.
    ATE::TextFrameType frameType() const;
    bool selected() const;
    ATE::LineOrientation lineOrientation() const;
    void setLineOrientation(ATE::LineOrientation orientation);
    int32_t rowCount() const;
    void setRowCount(int32_t count);
    int32_t columnCount() const;
    void setColumnCount(int32_t count);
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

    // The host-side frame of an engine frame: a new object over a new art object on the
    // frame's art, which it owns; null for a null frame or one the suite gives no art for.
    static TextArt* __of(const ATE::ITextFrame& frame);
    // The frames of an engine iterator (those without art left out).
    static orv::utils::Vector<TextArt*>* __listOf(ATE::ITextFramesIterator frames);

private:
    TextArt(const TextArt&) = delete;
    TextArt& operator=(const TextArt&) = delete;

    // The art's engine frame, a reference of its own; null without art or when the suite
    // reports an error.
    ATE::ITextFrame __frame() const;

    Art* __art;
    bool __ownsArt;
};

} // namespace aip
} // namespace orv
