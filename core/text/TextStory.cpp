/*
 * Wraps a host-side story object in a value handle that other text classes hand out. Each handle
 * holds what acquire returns and gives it back through release on destruction or assignment, so
 * copies share one host object. Every query checks for an empty handle and otherwise forwards to
 * the host object, turning results into new core handles through __textHandle, __textHandles,
 * __textFrames or __textFrame. The friends __accessCtor and __accessImpl let other text classes
 * build a handle from a host object or reach its raw pointer.
 */
#include "core/text/TextStory.h"

#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextWord.h"
#include "core/bridge/Converters.h"
#include "core/text/TextArt.h"
#include "core/text/TextHandles.h"
#include "core/text/TextPara.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStorySet.h"
#include "core/text/TextWord.h"

namespace orv
{
namespace core
{

TextStory::TextStory() : __impl(nullptr) {}

TextStory::TextStory(const TextStory& other) : __impl(orv::aip::TextStory::acquire(other.__impl)) {}

// Goes through the engine reference of the given object rather than its address, so the handle
// holds whatever acquire returns for that reference.
TextStory::TextStory(const orv::aip::TextStory& object)
    : __impl(orv::aip::TextStory::acquire(object.iStory().GetRef()))
{
}

TextStory::~TextStory()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextStory& TextStory::operator=(const TextStory& other)
{
    // Without this check a self-assignment would release the held object before acquiring it
    // again.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextStory::acquire(other.__impl);
    return *this;
}

bool TextStory::operator==(const TextStory& other) const
{
    return __impl == other.__impl;
}

bool TextStory::operator!=(const TextStory& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IStory> TextStory::ateStory() const
{
    if (__impl == nullptr)
        return nullptr;
    // Each call makes a new heap wrapper, owned by the caller.
    return std::unique_ptr<ATE::IStory>(new ATE::IStory(__impl->iStory()));
}

bool TextStory::isEmpty() const
{
    return __impl == nullptr;
}

TextStory __accessCtor(const orv::aip::TextStory& object)
{
    return TextStory(object);
}

orv::aip::TextStory* __accessImpl(const TextStory& handle)
{
    // The pointer is handed out without being acquired, so the caller must not release it and may
    // use it only while the handle lives.
    return handle.__impl;
}

std::unique_ptr<TextStory> TextStory::duplicate()
{
    return __impl != nullptr ? __textHandle<TextStory>(__impl->duplicate()) : nullptr;
}

int TextStory::index() const
{
    // Both index and charCount give -1 for an empty handle, which a caller can tell apart from a
    // first story or a story with no characters.
    return __impl != nullptr ? __impl->index() : -1;
}

int TextStory::charCount() const
{
    return __impl != nullptr ? __impl->charCount() : -1;
}

std::unique_ptr<TextRange> TextStory::textRange() const
{
    return __impl != nullptr ? __textHandle<TextRange>(__impl->textRange()) : nullptr;
}

std::unique_ptr<TextRange> TextStory::textRange(int start, int end) const
{
    return __impl != nullptr ? __textHandle<TextRange>(__impl->textRange(start, end)) : nullptr;
}

std::unique_ptr<TextRangeSet> TextStory::selections() const
{
    return __impl != nullptr ? __textHandle<TextRangeSet>(__impl->selections()) : nullptr;
}

std::unique_ptr<TextStorySet> TextStory::stories() const
{
    return __impl != nullptr ? __textHandle<TextStorySet>(__impl->stories()) : nullptr;
}

std::vector<std::shared_ptr<TextArt>> TextStory::textFrames() const
{
    // An empty handle yields an empty vector, not null, so callers can loop without a check;
    // paragraphs, words and runs do the same.
    return __impl != nullptr ? __textFrames(__impl->textFrames())
                             : std::vector<std::shared_ptr<TextArt>>();
}

std::vector<std::shared_ptr<TextPara>> TextStory::paragraphs() const
{
    return __impl != nullptr ? __textHandles<TextPara>(__impl->paragraphs())
                             : std::vector<std::shared_ptr<TextPara>>();
}

std::vector<std::shared_ptr<TextWord>> TextStory::words() const
{
    return __impl != nullptr ? __textHandles<TextWord>(__impl->words())
                             : std::vector<std::shared_ptr<TextWord>>();
}

std::vector<std::shared_ptr<TextRange>> TextStory::runs() const
{
    return __impl != nullptr ? __textHandles<TextRange>(__impl->runs())
                             : std::vector<std::shared_ptr<TextRange>>();
}

std::unique_ptr<TextArt> TextStory::textFrame(int index) const
{
    return __impl != nullptr ? __textFrame(__impl->textFrame(index)) : nullptr;
}

bool TextStory::kerningForRange(const TextRange& range, AutoKernType& kind, int& value) const
{
    if (__impl == nullptr || range.isEmpty())
        return false;
    // The local kind starts at engine code 0 and the kerning at the caller's value; they are
    // copied back only after the engine call succeeds, so a failure leaves kind and value
    // untouched.
    ATE::AutoKernType engineKind = static_cast<ATE::AutoKernType>(0);
    int32_t kerning = value;
    if (!__impl->kerningForRange(__accessImpl(range), engineKind, kerning))
        return false;
    value = kerning;
    // The converter maps the engine's kind code to the public values 10 to 40, which never equal
    // the engine's codes.
    kind = __intKernTypeToPubKernType(engineKind);
    return true;
}

void TextStory::setAutoKerningForRange(const TextRange& range, AutoKernType kind)
{
    if (__impl == nullptr || range.isEmpty())
        return;
    __impl->setAutoKerningForRange(__accessImpl(range), __pubKernTypeToIntKernType(kind));
}

bool TextStory::kerningForChar(int index, AutoKernType& kind, int& value) const
{
    if (__impl == nullptr)
        return false;
    ATE::AutoKernType engineKind = static_cast<ATE::AutoKernType>(0);
    int32_t kerning = value;
    // The index is passed to the engine unchecked.
    if (!__impl->getKerningForChar(index, engineKind, kerning))
        return false;
    value = kerning;
    kind = __intKernTypeToPubKernType(engineKind);
    return true;
}

void TextStory::setKerningForChar(int index, int value)
{
    if (__impl != nullptr)
        __impl->setKerningForChar(index, value);
}

void TextStory::suspendReflow()
{
    // Each call is forwarded once; this handle keeps no count of suspensions.
    if (__impl != nullptr)
        __impl->suspendReflow();
}

void TextStory::resumeReflow()
{
    if (__impl != nullptr)
        __impl->resumeReflow();
}

} // namespace core
} // namespace orv
