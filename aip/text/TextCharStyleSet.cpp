/*
 * Presents the engine's character-style collection as an interned host object. InternedText
 * supplies acquisition, and __map names the table in globals.refMaps that ties each engine
 * reference to one host object. Every operation forwards through __wrapper() to ICharStyles, and
 * the two that take host objects screen their arguments and unwrap them first.
 */
#include "aip/text/TextCharStyleSet.h"

#include "aip/text/TextCharStyle.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextCharStyleSet::TextCharStyleSet(const ATE::CharStylesRef& ref) : InternedText(ref) {}

TextCharStyleSet::~TextCharStyleSet() {}

void TextCharStyleSet::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::CharStylesRef, TextCharStyleSet*>& TextCharStyleSet::__map(Globals& globals)
{
    return globals.refMaps.charStyleSets;
}

ATE::ICharStyles TextCharStyleSet::iCharStyles() const
{
    return __wrapper();
}

int32_t TextCharStyleSet::size() const
{
    return __wrapper().GetSize();
}

void TextCharStyleSet::showAllStyles() const
{
    __wrapper().ShowAllStyles();
}

void TextCharStyleSet::showOnlyUnreferencedStyles() const
{
    __wrapper().ShowOnlyUnreferencedStyles();
}

void TextCharStyleSet::showOnlyStylesReferencedIn(const TextRange* range) const
{
    if (range != nullptr)
        __wrapper().ShowOnlyStylesReferencedIn(range->iTextRange());
}

void TextCharStyleSet::moveStyleTo(const TextCharStyle* style, int32_t position)
{
    if (style == nullptr || position < 0)
        return;
    // The size is asked anew on each call. With 3 styles, positions 0 to 2 reach the engine and 3
    // returns here without calling it.
    if (position >= __wrapper().GetSize())
        return;
    __wrapper().MoveStyleTo(style->iCharStyle(), position);
}

} // namespace aip
} // namespace orv
