// An ordered set of text ranges.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ITextRanges and throw ATE::Exception on its errors. Objects answered are
// acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class TextCharFeatures;
class TextCharInspector;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextRange;
class TextWord;

class TextRangeSet : public InternedText<TextRangeSet, ATE::ITextRanges, ATE::TextRangesSuite,
                                         &__orvplugin_sTextRanges>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ITextRanges iTextRanges() const;
    int32_t size() const;
    TextRangeSet* selections() const;
    orv::utils::Vector<TextPara*>* paragraphs() const;
    orv::utils::Vector<TextWord*>* words() const;
    orv::utils::Vector<TextRange*>* runs() const;
    TextCharInspector* charInspector() const;
    TextParaInspector* paraInspector() const;
    void clearNamedCharStyle();
    void clearNamedParaStyle();
    TextCharFeatures* uniqueCharFeatures() const;
    TextParaFeatures* uniqueParaFeatures() const;
    bool hasLocalCharFeatures() const;
    TextCharFeatures* localCharFeatures() const;
    // Nothing for null features.
    void setLocalCharFeatures(const TextCharFeatures* features);
    void replaceOrAddLocalCharFeatures(const TextCharFeatures* features);
    void clearLocalCharFeatures();
    bool hasLocalParaFeatures() const;
    TextParaFeatures* localParaFeatures() const;
    void setLocalParaFeatures(const TextParaFeatures* features);
    void replaceOrAddLocalParaFeatures(const TextParaFeatures* features);
    void clearLocalParaFeatures();
    void select(bool addToSelection);
    void deselect();
    void changeCase(ATE::CaseChangeType type);
    // The texts of the ranges one after the other, line breaks written as the line ending.
    std::string contents(const std::string& lineEnding) const;
    // Nothing for a null range.
    void add(const TextRange* range);
    // Null, or nothing, for an index outside 0 to size - 1.
    TextRange* textRange(int32_t index) const;
    void remove(int32_t index);
    void removeAll();

private:
    friend class InternedText<TextRangeSet, ATE::ITextRanges, ATE::TextRangesSuite,
                              &__orvplugin_sTextRanges>;
    explicit TextRangeSet(const ATE::TextRangesRef& ref);
    ~TextRangeSet();
    static orv::utils::Map<ATE::TextRangesRef, TextRangeSet*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
