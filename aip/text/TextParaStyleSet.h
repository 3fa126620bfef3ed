// A document's named paragraph styles as the engine shows them.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IParaStyles and throw ATE::Exception on its errors. Objects answered are
// acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class TextParaStyle;
class TextRange;

class TextParaStyleSet : public InternedText<TextParaStyleSet, ATE::IParaStyles,
                                             ATE::ParaStylesSuite, &__orvplugin_sParaStyles>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IParaStyles iParaStyles() const;
    int32_t size() const;
    void showAllStyles() const;
    void showOnlyUnreferencedStyles() const;
    // Nothing for a null range.
    void showOnlyStylesReferencedIn(const TextRange* range) const;
    // Nothing for a null style, or a position outside 0 to the engine's size - 1.
    void moveStyleTo(const TextParaStyle* style, int32_t position);

private:
    friend class InternedText<TextParaStyleSet, ATE::IParaStyles, ATE::ParaStylesSuite,
                              &__orvplugin_sParaStyles>;
    explicit TextParaStyleSet(const ATE::ParaStylesRef& ref);
    ~TextParaStyleSet();
    static orv::utils::Map<ATE::ParaStylesRef, TextParaStyleSet*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
