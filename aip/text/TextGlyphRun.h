// A run of glyphs of one composed line, set with one set of character features.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IGlyphRun and throw ATE::Exception on its errors. Objects answered are
// acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"
#include "aip/values/ArtboardPoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class Font;
class TextCharFeatures;
class TextLine;

class TextGlyphRun
    : public InternedText<TextGlyphRun, ATE::IGlyphRun, ATE::GlyphRunSuite, &__orvplugin_sGlyphRun>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IGlyphRun iGlyphRun() const;
    TextLine* textLine() const;
    int32_t glyphCount() const;
    int32_t charCount() const;
    int32_t originsCount() const;
    // The origin, scaled by the current document's scale when a document is open; false (the
    // point untouched) for an index outside 0 to originsCount() - 1.
    bool origin(int32_t index, ArtboardPoint& origin) const;
    int32_t glyphIDCount() const;
    bool glyphID(int32_t index, int32_t& glyphID) const;
    TextCharFeatures* charFeatures() const;
    ATE::GlyphOrientation glyphOrientation() const;
    double ascent() const;
    double descent() const;
    double tracking() const;
    double spaceGlyphWidth() const;
    double distToBaseline() const;
    double underlinePosition() const;
    double underlineThickness() const;
    double minCapHeight() const;
    double maxCapHeight() const;
    // The run's font with one count for the caller; null when the host has no key for it.
    Font* flattenedFont() const;
    std::string contents(const std::string& lineEnding) const;

private:
    friend class InternedText<TextGlyphRun, ATE::IGlyphRun, ATE::GlyphRunSuite,
                              &__orvplugin_sGlyphRun>;
    explicit TextGlyphRun(const ATE::GlyphRunRef& ref);
    ~TextGlyphRun();
    static orv::utils::Map<ATE::GlyphRunRef, TextGlyphRun*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
