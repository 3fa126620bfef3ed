// A document's named character styles as the engine shows them.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ICharStyles and throw ATE::Exception on its errors. Objects answered are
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

class TextCharStyle;
class TextRange;

class TextCharStyleSet : public InternedText<TextCharStyleSet, ATE::ICharStyles,
                                             ATE::CharStylesSuite, &__orvplugin_sCharStyles>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ICharStyles iCharStyles() const;
    int32_t size() const;
    void showAllStyles() const;
    void showOnlyUnreferencedStyles() const;
    // Nothing for a null range.
    void showOnlyStylesReferencedIn(const TextRange* range) const;
    // Nothing for a null style, or a position outside 0 to the engine's size - 1.
    void moveStyleTo(const TextCharStyle* style, int32_t position);

private:
    friend class InternedText<TextCharStyleSet, ATE::ICharStyles, ATE::CharStylesSuite,
                              &__orvplugin_sCharStyles>;
    explicit TextCharStyleSet(const ATE::CharStylesRef& ref);
    ~TextCharStyleSet();
    static orv::utils::Map<ATE::CharStylesRef, TextCharStyleSet*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
