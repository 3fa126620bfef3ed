// A span of one story, from a start offset to an end offset.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ITextRange and throw ATE::Exception on its errors. Objects answered are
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

class TextArt;
class TextCharFeatures;
class TextCharInspector;
class TextCharStyleSet;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextParaStyleSet;
class TextRangeSet;
class TextStory;
class TextWord;

class TextRange
    : public InternedText<TextRange, ATE::ITextRange, ATE::TextRangeSuite, &__orvplugin_sTextRange>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ITextRange iTextRange() const;
    // A new engine range on the same text, interned and acquired; null when there is none.
    TextRange* duplicate() const;
    int32_t start() const;
    void setStart(int32_t start);
    int32_t end() const;
    void setEnd(int32_t end);
    int32_t size() const;
    void setRange(int32_t start, int32_t end);
    void collapse(ATE::CollapseDirection direction);
    int32_t move(int32_t unit);
    TextStory* story() const;
    // Nothing for a null story.
    void setStory(const TextStory* story);
    // Host-side frames that own their art objects (not interned); the receiver deletes them.
    orv::utils::Vector<TextArt*>* textFrames() const;
    TextCharStyleSet* namedCharStyles() const;
    bool setNamedCharStyle(const std::string& name);
    TextParaStyleSet* namedParaStyles() const;
    bool setNamedParaStyle(const std::string& name);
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
    void insertBefore(const std::string& text);
    void insertAfter(const std::string& text);
    // Nothing for a null range.
    void insertBefore(const TextRange* range);
    void insertAfter(const TextRange* range);
    // The text, its line breaks written as the line ending.
    std::string contents(const std::string& lineEnding) const;
    void fitHeadlines();
    void remove();

private:
    friend class InternedText<TextRange, ATE::ITextRange, ATE::TextRangeSuite,
                              &__orvplugin_sTextRange>;
    explicit TextRange(const ATE::TextRangeRef& ref);
    ~TextRange();
    static orv::utils::Map<ATE::TextRangeRef, TextRange*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
