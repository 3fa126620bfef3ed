// A paragraph of a story.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IParagraph and throw ATE::Exception on its errors. Objects answered are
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

class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

class TextPara
    : public InternedText<TextPara, ATE::IParagraph, ATE::ParagraphSuite, &__orvplugin_sParagraph>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IParagraph iParagraph() const;
    int32_t length() const;
    TextStory* story() const;
    TextRange* textRange() const;
    TextRangeSet* textRangeSet() const;
    TextRangeSet* selections() const;
    orv::utils::Vector<TextWord*>* words() const;
    std::string contents(const std::string& lineEnding) const;

private:
    friend class InternedText<TextPara, ATE::IParagraph, ATE::ParagraphSuite,
                              &__orvplugin_sParagraph>;
    explicit TextPara(const ATE::ParagraphRef& ref);
    ~TextPara();
    static orv::utils::Map<ATE::ParagraphRef, TextPara*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
