/*
 * Wraps a host-side composed line in a counted handle and forwards its queries, turning host
 * results into public handles. Glyph runs come back as a list through __textHandles, the frame
 * through __textFrame, and the range through __textHandle. An empty handle asks the host nothing
 * and answers -1, false, null or an empty list.
 */
#include "core/text/TextLine.h"

#include "aip/text/TextGlyphRun.h"
#include "aip/text/TextLine.h"
#include "aip/text/TextRange.h"
#include "aip/values/ArtboardPoint.h"
#include "core/text/TextArt.h"
#include "core/text/TextGlyphRun.h"
#include "core/text/TextHandles.h"
#include "core/text/TextRange.h"

namespace orv
{
namespace core
{

TextLine::TextLine() : __impl(nullptr) {}

TextLine::TextLine(const TextLine& other) : __impl(orv::aip::TextLine::acquire(other.__impl)) {}

// Acquires through the engine reference, so every handle on one engine line shares one host
// object.
TextLine::TextLine(const orv::aip::TextLine& object)
    : __impl(orv::aip::TextLine::acquire(object.iTextLine().GetRef()))
{
}

TextLine::~TextLine()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextLine& TextLine::operator=(const TextLine& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    // Cleared before acquire so that a throwing acquire leaves the handle empty.
    __impl = nullptr;
    __impl = orv::aip::TextLine::acquire(other.__impl);
    return *this;
}

bool TextLine::operator==(const TextLine& other) const
{
    return __impl == other.__impl;
}

bool TextLine::operator!=(const TextLine& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::ITextLine> TextLine::ateTextLine() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ITextLine>(new ATE::ITextLine(__impl->iTextLine()));
}

bool TextLine::isEmpty() const
{
    return __impl == nullptr;
}

TextLine __accessCtor(const orv::aip::TextLine& object)
{
    return TextLine(object);
}

orv::aip::TextLine* __accessImpl(const TextLine& handle)
{
    return handle.__impl;
}

std::vector<std::shared_ptr<TextGlyphRun>> TextLine::glyphRuns() const
{
    // An empty handle gives an empty vector rather than null; otherwise each run becomes a shared
    // handle.
    return __impl != nullptr ? __textHandles<TextGlyphRun>(__impl->glyphRuns())
                             : std::vector<std::shared_ptr<TextGlyphRun>>();
}

std::unique_ptr<TextArt> TextLine::textFrame() const
{
    return __impl != nullptr ? __textFrame(__impl->textFrame()) : nullptr;
}

std::unique_ptr<TextRange> TextLine::textRange() const
{
    return __impl != nullptr ? __textHandle<TextRange>(__impl->textRange()) : nullptr;
}

int TextLine::baselineCount() const
{
    return __impl != nullptr ? __impl->baselineCount() : -1;
}

bool TextLine::baseline(int index, ArtboardPoint& start, ArtboardPoint& end) const
{
    if (__impl == nullptr)
        return false;
    // Both ends go through locals, so start and end are written together, and only when the host
    // succeeds.
    orv::aip::ArtboardPoint from;
    orv::aip::ArtboardPoint to;
    if (!__impl->baseline(index, from, to))
        return false;
    start = __accessCtor(from);
    end = __accessCtor(to);
    return true;
}

} // namespace core
} // namespace orv
