/*
 * Wraps the engine's collection of named paragraph styles. It reports the collection's size,
 * chooses which styles the engine shows, and moves a style to a new position, forwarding each call
 * through __wrapper().
 */
#include "aip/text/TextParaStyleSet.h"

#include "aip/text/TextParaStyle.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextSuites.h"

namespace orv
{
namespace aip
{

TextParaStyleSet::TextParaStyleSet(const ATE::ParaStylesRef& ref) : InternedText(ref) {}

TextParaStyleSet::~TextParaStyleSet() {}

void TextParaStyleSet::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::ParaStylesRef, TextParaStyleSet*>& TextParaStyleSet::__map(Globals& globals)
{
    return globals.refMaps.paraStyleSets;
}

ATE::IParaStyles TextParaStyleSet::iParaStyles() const
{
    return __wrapper();
}

int32_t TextParaStyleSet::size() const
{
    return __wrapper().GetSize();
}

void TextParaStyleSet::showAllStyles() const
{
    __wrapper().ShowAllStyles();
}

void TextParaStyleSet::showOnlyUnreferencedStyles() const
{
    __wrapper().ShowOnlyUnreferencedStyles();
}

void TextParaStyleSet::showOnlyStylesReferencedIn(const TextRange* range) const
{
    // A null range is ignored, so the current filter stays as it was.
    if (range != nullptr)
        __wrapper().ShowOnlyStylesReferencedIn(range->iTextRange());
}

void TextParaStyleSet::moveStyleTo(const TextParaStyle* style, int32_t position)
{
    if (style == nullptr || position < 0)
        return;
    // The position is checked against the engine's size at call time. With 5 styles, positions 0
    // to 4 reach MoveStyleTo, while 5 returns silently.
    if (position >= __wrapper().GetSize())
        return;
    __wrapper().MoveStyleTo(style->iParaStyle(), position);
}

} // namespace aip
} // namespace orv
