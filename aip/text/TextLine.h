// A composed line of a text frame.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ITextLine and throw ATE::Exception on its errors. Objects answered are
// acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"
#include "aip/values/ArtboardPoint.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class TextArt;
class TextGlyphRun;
class TextRange;

class TextLine
    : public InternedText<TextLine, ATE::ITextLine, ATE::TextLineSuite, &__orvplugin_sTextLine>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ITextLine iTextLine() const;
    orv::utils::Vector<TextGlyphRun*>* glyphRuns() const;
    // The line's frame, a host-side frame the receiver deletes; null when there is none.
    TextArt* textFrame() const;
    TextRange* textRange() const;
    int32_t baselineCount() const;
    // The baseline's ends, scaled by the current document's scale when a document is open;
    // false (the points untouched) for an index outside 0 to baselineCount() - 1.
    bool baseline(int32_t index, ArtboardPoint& start, ArtboardPoint& end) const;

private:
    friend class InternedText<TextLine, ATE::ITextLine, ATE::TextLineSuite, &__orvplugin_sTextLine>;
    explicit TextLine(const ATE::TextLineRef& ref);
    ~TextLine();
    static orv::utils::Map<ATE::TextLineRef, TextLine*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
