// The unique identifiers of art: "AI UID Suite", "AI UIDREF Suite", "AI UID Pool Suite" and
// "AI UID Utils Suite".
//
// An identifier belongs to a document; it is made for a piece of art on request and stays
// with that art (and is saved with the document) until the art goes; it may carry a name,
// unique in its document. Identifiers and identifier references (what entries of kind
// kAIUIDReferenceEntryType hold and what leads back to the art) are reference-counted like
// dictionaries: whoever is handed one owns a reference and gives it back with Release; a
// dead handle is never handed out again and every call with it is refused.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIUIDSuite = "AI UID Suite";
constexpr int32_t kAIUIDSuiteVersion = 1008;
constexpr const char* const kAIUIDREFSuite = "AI UIDREF Suite";
constexpr int32_t kAIUIDREFSuiteVersion = 1008;
constexpr const char* const kAIUIDPoolSuite = "AI UID Pool Suite";
constexpr int32_t kAIUIDPoolSuiteVersion = 1007;
constexpr const char* const kAIUIDUtilsSuite = "AI UID Utils Suite";
constexpr int32_t kAIUIDUtilsSuiteVersion = 1009;

typedef struct AIUIDSuite
{
    // The count left, or -1 (nothing happens) for a handle that names no live identifier.
    int32_t (*AddRef)(AIUIDRef uid);
    int32_t (*Release)(AIUIDRef uid);
    // Empty for an identifier without a name.
    AIErr (*GetName)(AIUIDRef uid, ai::UnicodeString& name);
    // A new reference to the identifier, for the caller.
    AIErr (*NewUIDREF)(AIUIDRef uid, AIUIDREFRef* ref);
} AIUIDSuite;

typedef struct AIUIDREFSuite
{
    int32_t (*AddRef)(AIUIDREFRef ref);
    int32_t (*Release)(AIUIDREFRef ref);
    // The identifier referred to, with a new reference for the caller.
    AIErr (*GetUID)(AIUIDREFRef ref, AIUIDRef* uid);
} AIUIDREFSuite;

typedef struct AIUIDPoolSuite
{
    // The frontmost document's pool (name "" or null; no other pool exists).
    AIErr (*GetPool)(const char* name, AIUIDPoolRef* pool);
    // The identifier of the pool with exactly that name, with a new reference for the caller;
    // kNotFoundErr and null when none has it.
    AIErr (*GetUIDFromName)(AIUIDPoolRef pool, const ai::UnicodeString& name, AIUIDRef* uid);
} AIUIDPoolSuite;

typedef struct AIUIDUtilsSuite
{
    // The art's identifier with a new reference for the caller; made when the art has none and
    // create is true (else kNotFoundErr and null).
    AIErr (*GetArtUID)(AIArtHandle art, AIBoolean create, AIUIDRef* uid);
    // The art that carries the identifier referred to; kNotFoundErr and null once it is gone.
    AIErr (*GetReferencedArt)(AIUIDREFRef ref, AIArtHandle* art);
    // A name no identifier of the frontmost document has yet: the name itself when it is free,
    // else the name followed by "_" and the smallest number from 2 that makes it free. An empty
    // name is kBadParameterErr.
    AIErr (*MakeUniqueName)(const ai::UnicodeString& name, ai::UnicodeString& unique);
    // The art's identifier (made when missing) takes the name; kNameInUseErr when another
    // identifier of the document has it.
    AIErr (*SetArtName)(AIArtHandle art, const ai::UnicodeString& name);
} AIUIDUtilsSuite;
