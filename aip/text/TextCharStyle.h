// A named character style of a document: name, parent and features.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ICharStyle and throw ATE::Exception on its errors. Objects answered are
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

class TextCharFeatures;

class TextCharStyle : public InternedText<TextCharStyle, ATE::ICharStyle, ATE::CharStyleSuite,
                                          &__orvplugin_sCharStyle>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ICharStyle iCharStyle() const;
    // UTF-8; what the engine writes into 511 UTF-16 units.
    std::string name() const;
    bool setName(const std::string& name);
    // Null when the style has no parent (the engine is not asked for it).
    TextCharStyle* parent() const;
    bool hasParent() const;
    // False for a null parent.
    bool setParent(const TextCharStyle* parent);
    TextCharFeatures* features() const;
    // Nothing for null features.
    void setFeatures(const TextCharFeatures* features);
    void replaceOrAddFeatures(const TextCharFeatures* features);

private:
    friend class InternedText<TextCharStyle, ATE::ICharStyle, ATE::CharStyleSuite,
                              &__orvplugin_sCharStyle>;
    explicit TextCharStyle(const ATE::CharStyleRef& ref);
    ~TextCharStyle();
    static orv::utils::Map<ATE::CharStyleRef, TextCharStyle*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
