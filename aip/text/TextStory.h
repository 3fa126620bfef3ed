// A story: the running text of one or more threaded frames.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::IStory and throw ATE::Exception on its errors. Objects answered are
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
class TextPara;
class TextRange;
class TextRangeSet;
class TextStorySet;
class TextWord;

class TextStory : public InternedText<TextStory, ATE::IStory, ATE::StorySuite, &__orvplugin_sStory>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::IStory iStory() const;
    // A new story with the same text (the engine's Duplicate), interned and acquired.
    TextStory* duplicate();
    int32_t index() const;
    int32_t charCount() const;
    TextRange* textRange() const;
    TextRange* textRange(int32_t start, int32_t end) const;
    TextRangeSet* selections() const;
    TextStorySet* stories() const;
    // Host-side frames that own their art objects; the receiver deletes them.
    orv::utils::Vector<TextArt*>* textFrames() const;
    orv::utils::Vector<TextPara*>* paragraphs() const;
    orv::utils::Vector<TextWord*>* words() const;
    orv::utils::Vector<TextRange*>* runs() const;
    // The frame at the index, a host-side frame the receiver deletes; null for a negative
    // index or a frame without art.
    TextArt* textFrame(int32_t index) const;
    // False for a null range; the kerning value is written only on true.
    bool kerningForRange(const TextRange* range, ATE::AutoKernType& kind, int32_t& value) const;
    void setAutoKerningForRange(const TextRange* range, ATE::AutoKernType kind);
    // False, writing nothing, for an index outside the story.
    bool getKerningForChar(int32_t index, ATE::AutoKernType& kind, int32_t& value) const;
    void setKerningForChar(int32_t index, int32_t value);
    void suspendReflow();
    void resumeReflow();

private:
    friend class InternedText<TextStory, ATE::IStory, ATE::StorySuite, &__orvplugin_sStory>;
    explicit TextStory(const ATE::StoryRef& ref);
    ~TextStory();
    static orv::utils::Map<ATE::StoryRef, TextStory*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
