/*
 * Keeps the text objects that the ATE suites hand to plug-ins, each with two counts: caller
 * references (addRef/release) and model references (retain/drop, held by the engine's own maps).
 * An object is disposed by __settle once both counts reach zero. Frames are kept per art record,
 * document text per open document, and one font object per font record. artGone, artCopied and
 * documentClosed keep those maps in step with the art and the documents. Each call can be logged
 * by its "Kind.Function" name, and tests can script null or value answers under the same names.
 */
#include "platform/host/TextEngine.h"

#include "platform/host/Art.h"
#include "platform/host/Document.h"
#include "platform/host/Fonts.h"
#include "platform/host/Host.h"
#include "platform/host/TextModel.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// Both tables expand the same list, and they are indexed by the TextKind's integer value. The
// enumerators must therefore follow ATE_SUITE_LIST's order from 0.
const char* const kSuiteNames[] = {
#define ORV_TEXT_SUITE_NAME(Short, Version) "ATE " #Short " Suite",
    ATE_SUITE_LIST(ORV_TEXT_SUITE_NAME)
#undef ORV_TEXT_SUITE_NAME
};

const char* const kKindNames[] = {
#define ORV_TEXT_KIND_NAME(Short, Version) #Short,
    ATE_SUITE_LIST(ORV_TEXT_KIND_NAME)
#undef ORV_TEXT_KIND_NAME
};

// For a kind whose name is Story and a function GetSize, this gives "Story.GetSize". That string
// is the key for logCall, callCount and the scripts.
std::string callName(TextKind kind, const char* function)
{
    return std::string(textKindName(kind)) + "." + function;
}

} // namespace

const char* textSuiteName(TextKind kind)
{
    return kSuiteNames[static_cast<int32_t>(kind)];
}

const char* textKindName(TextKind kind)
{
    return kKindNames[static_cast<int32_t>(kind)];
}

TextEngine::TextEngine(Host& host) : __host(host) {}

TextEngine::~TextEngine()
{
    // The documents' text goes first; what callers never gave back then goes with the host,
    // without disposing: the objects it names are all going too.
    for (auto& frame : __frames)
        frame.second->art = nullptr;
    __frames.clear();
    __documents.clear();
    __live.clear();
}

void TextEngine::__adopt(TextObject* object)
{
    __objects.emplace_back(object);
    // Nothing here takes the object out of __objects; only __live decides whether a handle is
    // still usable.
    __live.insert(object);
}

TextObject* TextEngine::find(const void* ref, TextKind kind) const
{
    const TextObject* object = static_cast<const TextObject*>(ref);
    // The liveness test comes before kind(), so a disposed object is never read.
    if (ref == nullptr || __live.count(object) == 0 || object->kind() != kind)
        return nullptr;
    return const_cast<TextObject*>(object);
}

void TextEngine::addRef(TextObject* object)
{
    if (object != nullptr && object->__alive)
        ++object->__callerRefs;
}

// A release needs a caller reference. A null, dead or fully released object counts as an
// over-release and returns false, so the model's references can never be released by a caller.
// Example: with 1 caller and 1 model reference, release leaves the object live; a later drop
// disposes it.
bool TextEngine::release(TextObject* object)
{
    if (object == nullptr || !object->__alive || object->__callerRefs <= 0)
    {
        ++__overReleases;
        return false;
    }
    --object->__callerRefs;
    __settle(object);
    return true;
}

void TextEngine::retain(TextObject* object)
{
    if (object != nullptr && object->__alive)
        ++object->__modelRefs;
}

// Extra drops are ignored without being counted.
void TextEngine::drop(TextObject* object)
{
    if (object == nullptr || !object->__alive || object->__modelRefs <= 0)
        return;
    --object->__modelRefs;
    __settle(object);
}

void TextEngine::settle(TextObject* object)
{
    if (object != nullptr && object->__alive)
        __settle(object);
}

void TextEngine::__settle(TextObject* object)
{
    if (object->__callerRefs > 0 || object->__modelRefs > 0)
        return;
    // The object is marked dead and leaves __live before dispose runs, so any call back into the
    // engine during dispose already sees it as gone.
    object->__alive = false;
    __live.erase(object);
    object->dispose();
}

size_t TextEngine::live(TextKind kind) const
{
    return static_cast<size_t>(std::count_if(__live.begin(), __live.end(),
                                             [kind](const TextObject* object)
                                             { return object->kind() == kind; }));
}

int64_t TextEngine::outstanding() const
{
    int64_t total = 0;
    // Only caller references are summed, and only over live objects.
    for (const TextObject* object : __live)
        total += object->__callerRefs;
    return total;
}

int64_t TextEngine::outstanding(TextKind kind) const
{
    int64_t total = 0;
    for (const TextObject* object : __live)
        if (object->kind() == kind)
            total += object->__callerRefs;
    return total;
}

void TextEngine::logCall(TextKind kind, const char* function)
{
    __calls.push_back(callName(kind, function));
}

size_t TextEngine::callCount(const std::string& call) const
{
    return static_cast<size_t>(std::count(__calls.begin(), __calls.end(), call));
}

void TextEngine::answerNull(const std::string& call, FaultMode mode)
{
    // A script replaces any earlier one for the same call name. Once disarms it after its first
    // use; Always keeps it armed.
    __nulls[call] = Script{mode, true, 0};
}

void TextEngine::answerValue(const std::string& call, int64_t value, FaultMode mode)
{
    __values[call] = Script{mode, true, value};
}

void TextEngine::clearScripts()
{
    __nulls.clear();
    __values.clear();
}

bool TextEngine::__take(std::map<std::string, Script>& scripts, const std::string& call,
                        int64_t* value)
{
    auto it = scripts.find(call);
    if (it == scripts.end() || !it->second.armed)
        return false;
    if (value != nullptr)
        *value = it->second.value;
    if (it->second.mode == FaultMode::Once)
        it->second.armed = false;
    return true;
}

bool TextEngine::takeNull(TextKind kind, const char* function)
{
    // The empty check spares building the call name when nothing is scripted.
    return !__nulls.empty() && __take(__nulls, callName(kind, function), nullptr);
}

bool TextEngine::takeValue(TextKind kind, const char* function, int64_t& value)
{
    return !__values.empty() && __take(__values, callName(kind, function), &value);
}

TextFontObject* TextEngine::fontOf(FontRecord* record)
{
    if (record == nullptr)
        return nullptr;
    auto it = __fonts.find(record);
    if (it != __fonts.end())
        return it->second;
    TextFontObject* font = make<TextFontObject>(record);
    // The engine's own retain keeps the cached font live after every caller has released it, so
    // the font stays cached for its record.
    retain(font);
    __fonts[record] = font;
    return font;
}

FontRecord* TextEngine::recordOf(const void* fontRef) const
{
    const TextFontObject* font = static_cast<const TextFontObject*>(find(fontRef, TextKind::Font));
    return font != nullptr ? font->record : nullptr;
}

DocumentText* TextEngine::documentText(Document* document)
{
    if (document == nullptr || !document->isOpen())
        return nullptr;
    std::unique_ptr<DocumentText>& text = __documents[document];
    // Created on first use for an open document, with the host's default font.
    if (text == nullptr)
        text.reset(new DocumentText(*this, document, __host.fonts().defaultFont()));
    return text.get();
}

TextFrameObject* TextEngine::existingFrame(const ArtRecord* art) const
{
    auto it = __frames.find(art);
    return it != __frames.end() ? it->second : nullptr;
}

TextFrameObject* TextEngine::frameOf(ArtRecord* art)
{
    if (art == nullptr || !art->alive || art->type != kAIArtTypeTextFrame)
        return nullptr;
    if (TextFrameObject* frame = existingFrame(art))
        return frame;
    // Text art with no frame yet gets a new point-text frame.
    return newFrame(art, ATE::kPointTextFrame);
}

TextFrameObject* TextEngine::newFrame(ArtRecord* art, ATE::TextFrameType type,
                                      TextStoryObject* threadAfter)
{
    DocumentText* text = art != nullptr ? documentText(art->document) : nullptr;
    if (text == nullptr || !art->alive)
        return nullptr;
    // An existing frame for this art is torn down first, so one art record never has two frames.
    if (existingFrame(art) != nullptr)
        artGone(art);
    TextStoryObject* story =
        threadAfter != nullptr && threadAfter->document == text ? threadAfter : text->newStory();
    TextFrameObject* frame = make<TextFrameObject>(*this, art, story, type);
    // This model reference is the one that artGone drops.
    retain(frame);
    frame->area = art->bounds;
    story->frames.push_back(frame);
    story->changed();
    __frames[art] = frame;
    return frame;
}

void TextEngine::artGone(ArtRecord* art)
{
    auto it = __frames.find(art);
    if (it == __frames.end())
        return;
    TextFrameObject* frame = it->second;
    __frames.erase(it);
    frame->art = nullptr;
    TextStoryObject* story = frame->story;
    std::vector<TextFrameObject*>& frames = story->frames;
    frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
    story->changed();
    // A story that shows in no frame any more leaves its document.
    if (frames.empty() && story->document != nullptr)
        story->document->removeStory(story);
    // Dropping last lets everything above run while the frame is still alive; the drop disposes
    // the frame when no caller still holds it.
    drop(frame);
}

void TextEngine::artCopied(const ArtRecord* source, ArtRecord* copy)
{
    TextFrameObject* original = existingFrame(source);
    if (original == nullptr || copy == nullptr)
        return;
    // The copy gets a fresh story rather than a thread into the original's story.
    TextFrameObject* frame = newFrame(copy, original->type);
    if (frame == nullptr)
        return;
    TextStoryObject* story = frame->story;
    story->text = original->story->text;
    story->chars = original->story->chars;
    story->paras = original->story->paras;
    story->changed();
    frame->orientation = original->orientation;
    frame->rowCount = original->rowCount;
    frame->columnCount = original->columnCount;
    frame->rowMajorOrder = original->rowMajorOrder;
    frame->rowGutter = original->rowGutter;
    frame->columnGutter = original->columnGutter;
    frame->spacing = original->spacing;
    frame->opticalAlignment = original->opticalAlignment;
}

void TextEngine::documentClosed(Document* document)
{
    std::vector<ArtRecord*> arts;
    // Arts are gathered first, because artGone erases entries from __frames, which a loop over
    // __frames would not survive.
    for (const auto& frame : __frames)
        if (frame.first->document == document)
            arts.push_back(const_cast<ArtRecord*>(frame.first));
    for (ArtRecord* art : arts)
        artGone(art);
    __documents.erase(document);
}

} // namespace host
} // namespace orv
