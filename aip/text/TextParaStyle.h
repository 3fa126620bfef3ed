// A named paragraph style of a document: name, parent and features.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IParaStyle and throw ATE::Exception on its errors. Objects answered are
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

class TextParaFeatures;

class TextParaStyle : public InternedText<TextParaStyle, ATE::IParaStyle, ATE::ParaStyleSuite,
                                          &__orvplugin_sParaStyle>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IParaStyle iParaStyle() const;
    // UTF-8; what the engine writes into 511 UTF-16 units.
    std::string name() const;
    bool setName(const std::string& name);
    // Null when the style has no parent (the engine is not asked for it).
    TextParaStyle* parent() const;
    bool hasParent() const;
    // False for a null parent.
    bool setParent(const TextParaStyle* parent);
    TextParaFeatures* features() const;
    // Nothing for null features.
    void setFeatures(const TextParaFeatures* features);
    void replaceOrAddFeatures(const TextParaFeatures* features);

private:
    friend class InternedText<TextParaStyle, ATE::IParaStyle, ATE::ParaStyleSuite,
                              &__orvplugin_sParaStyle>;
    explicit TextParaStyle(const ATE::ParaStyleRef& ref);
    ~TextParaStyle();
    static orv::utils::Map<ATE::ParaStyleRef, TextParaStyle*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
