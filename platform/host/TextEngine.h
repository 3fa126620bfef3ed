// The simulated text engine: the registry of its objects (TextObjects.h) with their counts, the
// log of every call made through its suites, and the answers a test scripts in advance.
//
// Counting. make() makes an object that nobody holds yet: its maker hands it out (handOut(),
// one caller reference) or keeps it (retain(), one model reference) at once. addRef() and
// release() move the callers' count, retain() and drop() the model's; when both are 0 the
// object is disposed of. A caller's release of an object that is not alive, or that no caller
// holds, is refused and counted (overReleases()). outstanding() counts the references callers
// hold: 0 once every caller has given back what it got.
//
// Calls. Every suite function logs "<kind>.<function>" ("TextRange.GetStart") before it runs,
// whether it then fails or not; a function that the host's fault table makes fail (suite name
// "ATE <kind> Suite", the function's member name) does nothing and answers the injected error.
// Scripted answers: answerNull makes the named function answer a null reference (no error)
// instead of its object, answerValue makes a function that answers a number (a count, a code,
// an item of an array) answer the given value; once, or always until clearScripts().
#pragma once

#include "platform/host/Faults.h"
#include "platform/host/TextObjects.h"
#include "platform/sdk/ATETypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orv
{
namespace host
{

struct ArtRecord;
class Document;
class DocumentText;
struct FontRecord;
class Host;
class TextFrameObject;
class TextStoryObject;

// The engine's font: one per installed font, held by the engine.
class TextFontObject : public TextObject
{
public:
    explicit TextFontObject(FontRecord* record) : TextObject(TextKind::Font), record(record) {}
    FontRecord* const record;
};

class TextEngine
{
public:
    explicit TextEngine(Host& host);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // A new object that nobody holds yet.
    template <class T, class... Args> T* make(Args&&... args)
    {
        T* object = new T(std::forward<Args>(args)...);
        __adopt(object);
        return object;
    }

    // The live object of that kind the reference names, or null.
    TextObject* find(const void* ref, TextKind kind) const;
    template <class T> T* find(const void* ref, TextKind kind) const
    {
        return static_cast<T*>(find(ref, kind));
    }

    // One more caller reference; answers the object, for handing it out.
    template <class T> T* handOut(T* object)
    {
        addRef(object);
        return object;
    }
    void addRef(TextObject* object);
    // False (counted as an over-release) for an object that is not alive or not held by callers.
    bool release(TextObject* object);
    // The model's references.
    void retain(TextObject* object);
    void drop(TextObject* object);
    // Disposes of a live object that nobody holds (one made and then not handed out).
    void settle(TextObject* object);

    size_t live() const { return __live.size(); }
    size_t live(TextKind kind) const;
    int64_t outstanding() const;
    int64_t outstanding(TextKind kind) const;
    int64_t overReleases() const { return __overReleases; }

    void logCall(TextKind kind, const char* function);
    const std::vector<std::string>& calls() const { return __calls; }
    // How often "<kind>.<function>" was called since the log was last cleared.
    size_t callCount(const std::string& call) const;
    void clearCalls() { __calls.clear(); }

    void answerNull(const std::string& call, FaultMode mode = FaultMode::Once);
    void answerValue(const std::string& call, int64_t value, FaultMode mode = FaultMode::Once);
    void clearScripts();
    // For the suites: whether this call is to answer null, or the scripted value.
    bool takeNull(TextKind kind, const char* function);
    bool takeValue(TextKind kind, const char* function, int64_t& value);

    // The engine's font of an installed font (made on first request); the font of a reference.
    TextFontObject* fontOf(FontRecord* record);
    FontRecord* recordOf(const void* fontRef) const;

    // The text of a document (made on first request); null for none.
    DocumentText* documentText(Document* document);
    // The frame of a text-frame art; one that has none yet gets an empty story of point text.
    // Null for other art and for art that is gone.
    TextFrameObject* frameOf(ArtRecord* art);
    // A frame for the art, ending the story given (none: a new story of its own), for tests
    // and the text-frame suite. Any frame the art had goes first.
    TextFrameObject* newFrame(ArtRecord* art, ATE::TextFrameType type,
                              TextStoryObject* threadAfter = nullptr);
    // The frame of a live art, if it has one (nothing is made).
    TextFrameObject* existingFrame(const ArtRecord* art) const;

    // What documents tell the engine: an art is gone, an art was copied, a document closed.
    void artGone(ArtRecord* art);
    void artCopied(const ArtRecord* source, ArtRecord* copy);
    void documentClosed(Document* document);

    Host& host() { return __host; }

private:
    struct Script
    {
        FaultMode mode = FaultMode::Once;
        bool armed = false;
        int64_t value = 0;
    };

    void __adopt(TextObject* object);
    // Disposes of an object that nobody holds any more.
    void __settle(TextObject* object);
    bool __take(std::map<std::string, Script>& scripts, const std::string& call, int64_t* value);

    // Every object ever made, in order; the live ones by address.
    std::vector<std::unique_ptr<TextObject>> __objects;
    std::unordered_set<const TextObject*> __live;
    int64_t __overReleases = 0;
    std::vector<std::string> __calls;
    std::map<std::string, Script> __nulls;
    std::map<std::string, Script> __values;
    std::map<const FontRecord*, TextFontObject*> __fonts;
    Host& __host;
    std::map<const Document*, std::unique_ptr<DocumentText>> __documents;
    std::map<const ArtRecord*, TextFrameObject*> __frames;
};

} // namespace host
} // namespace orv
