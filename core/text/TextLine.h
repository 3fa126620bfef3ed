// A composed line of a text frame.
// The public handle: it shares one interned host-side object per engine object with every
// other handle on it (equal handles stand for the same engine object). An empty handle answers
// 0, -1 for counts and sizes, false, an empty text or value, or null, and asks the engine
// nothing; errors of the engine pass out as ATE::Exception.
#pragma once

#include "core/text/TextAccessors.h"
#include "core/values/ArtboardPoint.h"
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class TextLine;
}

namespace core
{

class TextArt;
class TextGlyphRun;
class TextRange;

class TextLine
{
public:
    // Empty.
    TextLine();
    TextLine(const TextLine& other);
    virtual ~TextLine();

    virtual TextLine& operator=(const TextLine& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextLine& other) const;
    virtual bool operator!=(const TextLine& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ITextLine> ateTextLine() const;
    virtual bool isEmpty() const;
    virtual std::vector<std::shared_ptr<TextGlyphRun>> glyphRuns() const;
    // A standalone frame; null when there is none.
    virtual std::unique_ptr<TextArt> textFrame() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    virtual int baselineCount() const;
    // The ends of the baseline (the engine's coordinates, times the document's scale); false,
    // the points untouched, for an index outside 0 to baselineCount() - 1.
    virtual bool baseline(int index, ArtboardPoint& start, ArtboardPoint& end) const;

private:
    friend TextLine __accessCtor(const orv::aip::TextLine& object);
    friend orv::aip::TextLine* __accessImpl(const TextLine& handle);

    explicit TextLine(const orv::aip::TextLine& object);

    orv::aip::TextLine* __impl;
};

} // namespace core
} // namespace orv
