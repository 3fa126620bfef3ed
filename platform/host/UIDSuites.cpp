// "AI UID Suite" 1008, "AI UIDREF Suite" 1008, "AI UID Pool Suite" 1007 and
// "AI UID Utils Suite" 1009.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

using Kind = Dictionaries::Kind;

// Resolves a UID handle through the host's dictionaries. err is set from enter, or to
// kBadParameterErr for an unknown handle, and null is returned in both cases.
UIDRecord* uidOf(const char* suite, const char* function, AIUIDRef uid, SPErr& err)
{
    Host* host = enter(suite, function, err);
    if (host == nullptr)
        return nullptr;
    UIDRecord* record = host->dictionaries().findUID(uid);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// Works like uidOf, but for UIDREF handles.
UIDREFRecord* refOf(const char* suite, const char* function, AIUIDREFRef ref, SPErr& err)
{
    Host* host = enter(suite, function, err);
    if (host == nullptr)
        return nullptr;
    UIDREFRecord* record = host->dictionaries().findUIDREF(ref);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// Hands a new reference of the identifier to the caller.
AIErr handOut(UIDRecord* uid, AIUIDRef* out)
{
    // *out is cleared before the null-UID check, so the caller sees a null handle alongside
    // kNotFoundErr.
    if (out == nullptr)
        return kBadParameterErr;
    *out = nullptr;
    if (uid == nullptr)
        return kNotFoundErr;
    // Each successful hand-out retains the identifier once, giving the caller its own reference to
    // release.
    Host::instance()->dictionaries().retain(uid);
    *out = uid->handle();
    return kNoErr;
}

int32_t UIDAddRef(AIUIDRef uid)
{
    SPErr err;
    Host* host = enter(kAIUIDSuite, "AddRef", err);
    // Returns 0 when the host cannot be entered; otherwise it returns whatever the dictionaries'
    // addRef returns.
    return host == nullptr ? 0 : host->dictionaries().addRef(Kind::UID, uid);
}

int32_t UIDRelease(AIUIDRef uid)
{
    SPErr err;
    // Release goes through enterRelease, which also takes the kind and handle, unlike AddRef's
    // plain enter.
    Host* host = enterRelease(kAIUIDSuite, Kind::UID, uid, err);
    return host == nullptr ? 0 : host->dictionaries().release(Kind::UID, uid);
}

AIErr GetName(AIUIDRef uid, ai::UnicodeString& name)
{
    SPErr err;
    UIDRecord* record = uidOf(kAIUIDSuite, "GetName", uid, err);
    if (record == nullptr)
        return err;
    setText(name, record->name);
    return kNoErr;
}

AIErr NewUIDREF(AIUIDRef uid, AIUIDREFRef* ref)
{
    SPErr err;
    UIDRecord* record = uidOf(kAIUIDSuite, "NewUIDREF", uid, err);
    if (record == nullptr)
        return err;
    if (ref == nullptr)
        return kBadParameterErr;
    *ref = Host::instance()->dictionaries().newUIDREF(record)->handle();
    return kNoErr;
}

int32_t RefAddRef(AIUIDREFRef ref)
{
    SPErr err;
    Host* host = enter(kAIUIDREFSuite, "AddRef", err);
    return host == nullptr ? 0 : host->dictionaries().addRef(Kind::UIDREF, ref);
}

int32_t RefRelease(AIUIDREFRef ref)
{
    SPErr err;
    Host* host = enterRelease(kAIUIDREFSuite, Kind::UIDREF, ref, err);
    return host == nullptr ? 0 : host->dictionaries().release(Kind::UIDREF, ref);
}

AIErr GetUID(AIUIDREFRef ref, AIUIDRef* uid)
{
    SPErr err;
    UIDREFRecord* record = refOf(kAIUIDREFSuite, "GetUID", ref, err);
    if (record == nullptr)
        return err;
    return handOut(record->uid, uid);
}

AIErr GetPool(const char* name, AIUIDPoolRef* pool)
{
    SPErr err;
    Document* front = frontOf(kAIUIDPoolSuite, "GetPool", err);
    if (front == nullptr)
        return err;
    if (pool == nullptr)
        return kBadParameterErr;
    *pool = nullptr;
    // Only the unnamed pool exists, so a non-empty name gives kNotFoundErr. The pool handle is the
    // front document itself, which GetUIDFromName resolves back through documents().find.
    if (name != nullptr && name[0] != '\0')
        return kNotFoundErr;
    *pool = reinterpret_cast<AIUIDPoolRef>(front);
    return kNoErr;
}

AIErr GetUIDFromName(AIUIDPoolRef pool, const ai::UnicodeString& name, AIUIDRef* uid)
{
    SPErr err;
    Host* host = enter(kAIUIDPoolSuite, "GetUIDFromName", err);
    if (host == nullptr)
        return err;
    Document* document = host->documents().find(pool);
    if (document == nullptr || uid == nullptr)
        return kBadParameterErr;
    // A name with no UID leaves handOut with null, which gives kNotFoundErr with *uid cleared.
    return handOut(document->uidNamed(textOf(name)), uid);
}

AIErr GetArtUID(AIArtHandle art, AIBoolean create, AIUIDRef* uid)
{
    SPErr err;
    ArtRecord* record = artOf(kAIUIDUtilsSuite, "GetArtUID", art, err);
    if (record == nullptr)
        return err;
    // create != 0 lets uidOf make an identifier for the art. Whenever uidOf returns null, handOut
    // reports kNotFoundErr.
    return handOut(record->document->uidOf(record, create != 0), uid);
}

AIErr GetReferencedArt(AIUIDREFRef ref, AIArtHandle* art)
{
    SPErr err;
    UIDREFRecord* record = refOf(kAIUIDUtilsSuite, "GetReferencedArt", ref, err);
    if (record == nullptr)
        return err;
    if (art == nullptr)
        return kBadParameterErr;
    *art = nullptr;
    // A reference whose UID has no art, or whose art is no longer alive, reports kNotFoundErr with
    // *art left null.
    const ArtRecord* found = record->uid != nullptr ? record->uid->art : nullptr;
    if (found == nullptr || !found->alive)
        return kNotFoundErr;
    return answer(art, found);
}

AIErr MakeUniqueName(const ai::UnicodeString& name, ai::UnicodeString& unique)
{
    SPErr err;
    Document* front = frontOf(kAIUIDUtilsSuite, "MakeUniqueName", err);
    if (front == nullptr)
        return err;
    const std::string base = textOf(name);
    // An empty name is rejected, since there would be no base to add suffixes to.
    if (base.empty())
        return kBadParameterErr;
    std::string candidate = base;
    // Example: if "Path" and "Path_2" are taken, the loop tries "Path_2" and then "Path_3", and
    // returns "Path_3". A base that is free is returned unchanged.
    for (int n = 2; front->uidNamed(candidate) != nullptr; ++n)
        candidate = base + "_" + std::to_string(n);
    setText(unique, candidate);
    return kNoErr;
}

AIErr SetArtName(AIArtHandle art, const ai::UnicodeString& name)
{
    SPErr err;
    ArtRecord* record = artOf(kAIUIDUtilsSuite, "SetArtName", art, err);
    if (record == nullptr)
        return err;
    const std::string text = textOf(name);
    UIDRecord* holder = record->document->uidNamed(text);
    // Re-applying the art's own name is allowed, and an empty name never counts as a conflict.
    if (!text.empty() && holder != nullptr && holder != record->uid)
        return kNameInUseErr;
    // The art gets a UID created if it has none, and the name is then set on it. kNoErr is
    // returned once the conflict check has passed.
    record->document->nameUID(record->document->uidOf(record, true), text);
    return kNoErr;
}

} // namespace

const AIUIDSuite gUIDSuite = {UIDAddRef, UIDRelease, GetName, NewUIDREF};
const AIUIDREFSuite gUIDREFSuite = {RefAddRef, RefRelease, GetUID};
const AIUIDPoolSuite gUIDPoolSuite = {GetPool, GetUIDFromName};
const AIUIDUtilsSuite gUIDUtilsSuite = {GetArtUID, GetReferencedArt, MakeUniqueName, SetArtName};

} // namespace host
} // namespace orv
