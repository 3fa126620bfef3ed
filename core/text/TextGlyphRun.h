// A run of glyphs of one composed line, set with one set of character features.
// The public handle: it shares one interned host-side object per engine object with every
// other handle on it (equal handles stand for the same engine object). An empty handle answers
// 0, -1 for counts and sizes, false, an empty text or value, or null, and asks the engine
// nothing; errors of the engine pass out as ATE::Exception.
#pragma once

#include "core/text/Font.h"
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
class TextGlyphRun;
}

namespace core
{

class TextCharFeatures;
class TextLine;

class TextGlyphRun
{
public:
    // The engine's glyph orientation codes 0 to 3; 0 stands for none of them.
    enum GlyphOrientation : int32_t
    {
        HorizontalGlyphs = 10,
        VerticalGlyphs = 20,
        RotatedGlyphs = 30,
        UprightGlyphs = 40
    };

    // Empty.
    TextGlyphRun();
    TextGlyphRun(const TextGlyphRun& other);
    virtual ~TextGlyphRun();

    virtual TextGlyphRun& operator=(const TextGlyphRun& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextGlyphRun& other) const;
    virtual bool operator!=(const TextGlyphRun& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IGlyphRun> ateGlyphRun() const;
    virtual bool isEmpty() const;
    virtual std::unique_ptr<TextLine> textLine() const;
    virtual int glyphCount() const;
    virtual int charCount() const;
    virtual int originsCount() const;
    // The glyph's origin (the engine's coordinates, times the document's scale); false, the
    // point untouched, for an index outside 0 to originsCount() - 1.
    virtual bool origin(int index, ArtboardPoint& origin) const;
    virtual int glyphIDCount() const;
    virtual bool glyphID(int index, int& glyphID) const;
    virtual std::unique_ptr<TextCharFeatures> charFeatures() const;
    virtual GlyphOrientation glyphOrientation() const;
    virtual double ascent() const;
    virtual double descent() const;
    virtual double tracking() const;
    virtual double spaceGlyphWidth() const;
    virtual double distToBaseline() const;
    virtual double underlinePosition() const;
    virtual double underlineThickness() const;
    virtual double minCapHeight() const;
    virtual double maxCapHeight() const;
    virtual std::unique_ptr<Font> flattenedFont() const;
    virtual std::string contents(const std::string& lineEnding) const;

private:
    friend TextGlyphRun __accessCtor(const orv::aip::TextGlyphRun& object);
    friend orv::aip::TextGlyphRun* __accessImpl(const TextGlyphRun& handle);

    explicit TextGlyphRun(const orv::aip::TextGlyphRun& object);

    orv::aip::TextGlyphRun* __impl;
};

} // namespace core
} // namespace orv
