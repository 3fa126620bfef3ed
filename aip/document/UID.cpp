/*
 * Implements UID, the interned wrapper of a host identifier. Operations that need the document
 * open a DocumentScope, which acquires the identifier suites and shares one document handle across
 * nested scopes through the globals record. Without a document, acquire answers null and the
 * destructor gives back no host reference. Names are escaped on the way to the host and unescaped
 * on the way back, using digit steps and a map built on first use.
 */
#include "aip/document/UID.h"

#include "aip/document/Art.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "utils/Strings.h"

namespace orv
{
namespace aip
{

namespace
{

void acquireSuites()
{
    Suite::AcquireIfMissing(kAIUIDSuite, kAIUIDSuiteVersion, __orvplugin_sAIUID);
    Suite::AcquireIfMissing(kAIUIDREFSuite, kAIUIDREFSuiteVersion, __orvplugin_sAIUIDREF);
    Suite::AcquireIfMissing(kAIUIDPoolSuite, kAIUIDPoolSuiteVersion, __orvplugin_sAIUIDPool);
    Suite::AcquireIfMissing(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion, __orvplugin_sAIUIDUtils);
    Suite::AcquireIfMissing(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
    Illustrator::acquireDocumentSuite();
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
}

// The document every identifier operation works in: asked of the host by the outermost
// operation and kept in the globals record until that one leaves, so nested operations share
// it and nothing is kept between host calls.
class DocumentScope
{
public:
    // Suites are acquired even without the globals record. Only the outermost scope asks the host
    // for the document, and each entered scope adds one use.
    DocumentScope() : __globals(liveGlobals()), __entered(false)
    {
        acquireSuites();
        if (__globals == nullptr)
            return;
        if (__globals->uidDocument == nullptr)
        {
            AIDocumentHandle document = nullptr;
            if (__orvplugin_sAIDocument == nullptr ||
                __orvplugin_sAIDocument->GetDocument(&document) != kNoErr || document == nullptr)
                return;
            __globals->uidDocument = document;
        }
        ++__globals->uidDocumentUses;
        __entered = true;
    }

    ~DocumentScope()
    {
        // A scope that found no document, or whose globals record has changed since it entered,
        // leaves the count alone. The last scope out clears the document.
        if (!__entered || liveGlobals() != __globals)
            return;
        if (--__globals->uidDocumentUses <= 0)
        {
            __globals->uidDocumentUses = 0;
            __globals->uidDocument = nullptr;
        }
    }

    bool hasDocument() const { return __entered; }

private:
    Globals* __globals;
    bool __entered;
};

// The code points of the escape table besides the digits, "_" and the space, which the fixed
// steps of escaping handle: ASCII punctuation but "_" and ":", then 73 others.
const char32_t kEscaped[] = {
    // ASCII
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7E,
    // Latin-1
    0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAE, 0xAF, 0xB0,
    0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xD7, 0xF7,
    // Spacing modifiers, punctuation, symbols
    0x2C6, 0x2C7, 0x2D8, 0x2D9, 0x2DA, 0x2DB, 0x2DC, 0x2DD, 0x2013, 0x2014, 0x2018, 0x2019,
    0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A,
    0x2044, 0x20AC, 0x2122, 0x2202, 0x2206, 0x220F, 0x2211, 0x221A, 0x221E, 0x222B, 0x2248,
    0x2260, 0x2264, 0x2265, 0x25CA, 0xF8FF, 0xFB01, 0xFB02};

// Encodes a code point as one, two or three UTF-8 bytes; for example, 0xE9 gives C3 A9.
std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Upper-case hex with no leading zeros, built from the low digit up. The do loop makes 0 give "0",
// and 0x1F0 gives "1F0".
std::string hex(char32_t c)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    do
    {
        out.insert(out.begin(), digits[c & 0xF]);
        c >>= 4;
    } while (c != 0);
    return out;
}

// Built on first use and kept in the globals record. Null without that record, and the escape
// steps then skip the map.
const utils::Map<std::string, std::string>* rawToHex()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return nullptr;
    if (globals->uidRawToHexMap == nullptr)
        __initUIDRawToHexMap();
    return globals->uidRawToHexMap;
}

// The digits in the order escaping replaces them; unescaping goes the other way round.
const char* const kDigits[] = {"3", "0", "1", "2", "4", "5", "6", "7", "8", "9"};

} // namespace

// Runs once per globals record. Each entry maps the UTF-8 form of a table code point to "_x", its
// hex and "_"; a code point 0xE9 would give the key C3 A9 and the value "_xE9_".
void __initUIDRawToHexMap()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr || globals->uidRawToHexMap != nullptr)
        return;
    globals->uidRawToHexMap = new utils::Map<std::string, std::string>();
    for (char32_t c : kEscaped)
        globals->uidRawToHexMap->insert(utf8(c), "_x" + hex(c) + "_");
}

std::string UID::__escape(const std::string& name)
{
    // Literal underscores are escaped before spaces become underscores, so the two stay apart.
    std::string text = utils::stringReplaceAll(name, "_", "_x5F_");
    text = utils::stringReplaceAll(text, " ", "_");
    // Each digit d becomes "_x3d_", which holds only 3 and d. Escaping 3 first and each other
    // digit once leaves no escape escaped again; for example, "31" becomes "_x33__x31_".
    for (const char* digit : kDigits)
        text = utils::stringReplaceAll(text, digit, "_x3" + std::string(digit) + "_");
    // The digit 5 of every "_x5F_" made first has been escaped on its own; put them back.
    text = utils::stringReplaceAll(text, "_x_x35_F_", "_x5F_");
    // The map runs after the digits, so the hex digits in its values stay as they are.
    if (const utils::Map<std::string, std::string>* map = rawToHex())
        for (const auto& entry : *map)
            text = utils::stringReplaceAll(text, entry.first, entry.second);
    return text;
}

std::string UID::__unescape(const std::string& name)
{
    std::string text = name;
    // Reverses __escape: the map first, then the digit escapes with 3 last, then "_x5F_".
    if (const utils::Map<std::string, std::string>* map = rawToHex())
        for (const auto& entry : *map)
            text = utils::stringReplaceAll(text, entry.second, entry.first);
    for (const char* digit : {"9", "8", "7", "6", "5", "4", "2", "1", "0", "3"})
        text = utils::stringReplaceAll(text, "_x3" + std::string(digit) + "_", digit);
    return utils::stringReplaceAll(text, "_x5F_", "_");
}

// ---- life

UID::UID(AIUIDRef uid) : Interned(0), __uid(uid)
{
    // The count starts at 0, and the acquire that made the wrapper raises it to 1.
    acquireSuites();
    __register(__uid);
}

UID::~UID()
{
    DocumentScope scope;
    if (__uid == nullptr)
        return;
    __unregister(__uid);
    // The host drops a document's identifiers with the document.
    if (scope.hasDocument() && __orvplugin_sAIUID != nullptr)
        __orvplugin_sAIUID->Release(__uid);
    __uid = nullptr;
}

UID* UID::acquire(AIUIDRef uid)
{
    if (uid == nullptr)
        return nullptr;
    DocumentScope scope;
    return scope.hasDocument() ? Interned::acquire(uid) : nullptr;
}

UID* UID::acquire(AIUIDREFRef ref)
{
    if (ref == nullptr)
        return nullptr;
    DocumentScope scope;
    if (!scope.hasDocument() || __orvplugin_sAIUIDREF == nullptr)
        return nullptr;
    AIUIDRef uid = nullptr;
    // GetUID's result is not checked. On failure uid stays null and __adopt answers null.
    __orvplugin_sAIUIDREF->GetUID(ref, &uid);
    return __adopt(uid);
}

UID* UID::acquire(AIArtHandle art)
{
    if (art == nullptr)
        return nullptr;
    DocumentScope scope;
    if (!scope.hasDocument() || __orvplugin_sAIUIDUtils == nullptr)
        return nullptr;
    AIUIDRef uid = nullptr;
    __orvplugin_sAIUIDUtils->GetArtUID(art, 1, &uid);
    return __adopt(uid);
}

UID* UID::acquire(const std::string& name)
{
    if (liveGlobals() == nullptr)
        return nullptr;
    DocumentScope scope;
    if (!scope.hasDocument() || __orvplugin_sAIUIDPool == nullptr)
        return nullptr;
    AIUIDPoolRef pool = nullptr;
    // Null when the host gives no pool or no identifier under that name. The name is passed
    // unescaped.
    if (__orvplugin_sAIUIDPool->GetPool("", &pool) != kNoErr || pool == nullptr)
        return nullptr;
    AIUIDRef uid = nullptr;
    if (__orvplugin_sAIUIDPool->GetUIDFromName(pool, stdStringToUString(name), &uid) != kNoErr ||
        uid == nullptr)
        return nullptr;
    return __adopt(uid);
}

AIUIDRef UID::uidRef() const
{
    return __uid;
}

// Each call makes a new UIDREF that the caller must give back; artHandle does so through the
// UIDREF suite.
AIUIDREFRef UID::uidREFRef() const
{
    DocumentScope scope;
    AIUIDREFRef ref = nullptr;
    if (scope.hasDocument() && __orvplugin_sAIUID != nullptr)
        __orvplugin_sAIUID->NewUIDREF(__uid, &ref);
    return ref;
}

AIArtHandle UID::artHandle() const
{
    DocumentScope scope;
    if (!scope.hasDocument() || __orvplugin_sAIUIDUtils == nullptr)
        return nullptr;
    AIUIDREFRef ref = uidREFRef();
    AIArtHandle art = nullptr;
    // Called even when ref is null, in which case an error yields null. A non-null ref is given
    // back before returning.
    const AIErr err = __orvplugin_sAIUIDUtils->GetReferencedArt(ref, &art);
    if (ref != nullptr && __orvplugin_sAIUIDREF != nullptr)
        __orvplugin_sAIUIDREF->Release(ref);
    return err == kNoErr ? art : nullptr;
}

Art* UID::art() const
{
    AIArtHandle handle = artHandle();
    return handle != nullptr ? new Art(handle) : nullptr;
}

std::string UID::name() const
{
    if (liveGlobals() == nullptr || __orvplugin_sAIUID == nullptr)
        return std::string();
    ai::UnicodeString name;
    __orvplugin_sAIUID->GetName(__uid, name);
    // Host names come back escaped, so they are unescaped for the caller.
    return __unescape(uStringToStdString(name));
}

void UID::setName(const std::string& name)
{
    if (liveGlobals() == nullptr || name.empty() || __orvplugin_sAIUIDUtils == nullptr)
        return;
    ai::UnicodeString derived;
    // The host may change the escaped name to make it unique. The result goes to the referenced
    // art, and nothing is set without that art.
    if (__orvplugin_sAIUIDUtils->MakeUniqueName(stdStringToUString(__escape(name)), derived) !=
        kNoErr)
        return;
    AIArtHandle art = artHandle();
    if (art != nullptr)
        __orvplugin_sAIUIDUtils->SetArtName(art, derived);
}

int32_t UID::__internalRefCount() const
{
    // Answers what Release answers after giving back the reference just added. 0 when the suite is
    // missing or AddRef fails.
    if (__orvplugin_sAIUID == nullptr || __orvplugin_sAIUID->AddRef(__uid) <= 0)
        return 0;
    return __orvplugin_sAIUID->Release(__uid);
}

} // namespace aip
} // namespace orv
