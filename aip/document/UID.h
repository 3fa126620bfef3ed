// The host-side wrapper of a persistent unique identifier of art: the only code that calls the
// host's UID, UIDREF, UID pool and UID utilities suites. An identifier is saved with its
// document and leads back to its art; it may carry a name, which the host keeps escaped.
//
// Wrappers are interned (Interned.h) in the uids map of the globals record. Every operation
// that needs a document runs inside the document scope: the first (outermost) operation asks
// the host for the current document and keeps it in the globals record (uidDocument) until it
// leaves; without a document it answers its failure value at once.
//
// Names: setName escapes a name before the host derives the name it sets, and name() unescapes
// what the host keeps: "_" is written "_x5F_", a space "_", digits and the 103 characters of
// the escape table (uidRawToHexMap) "_x" plus their code point in upper-case hexadecimal plus
// "_". Spaces come back as "_".
#pragma once

#include "aip/document/Interned.h"
#include "platform/sdk/AIArtTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Art;

// Fills the globals record's escape table (raw character, as UTF-8, to its escape).
void __initUIDRawToHexMap();

class UID : public Interned<UID, AIUIDRef>
{
public:
    // Wraps and registers a host identifier the wrapper takes over; count 0.
    explicit UID(AIUIDRef uid);

    using Interned::acquire;
    // The interned wrapper with one count for the caller; null without a document.
    static UID* acquire(AIUIDRef uid);
    // The identifier an identifier reference refers to.
    static UID* acquire(AIUIDREFRef ref);
    // The art's identifier, made when the art has none.
    static UID* acquire(AIArtHandle art);
    // The identifier of the current document with exactly this (host) name.
    static UID* acquire(const std::string& name);

    AIUIDRef uidRef() const;
    // A new identifier reference for the caller to release; null without a document.
    AIUIDREFRef uidREFRef() const;
    // The art that carries the identifier; null when none (any more) or without a document.
    AIArtHandle artHandle() const;
    // A new host-side art (the caller's) on that art, or null.
    Art* art() const;
    // The unescaped name; empty without one.
    std::string name() const;
    // Escapes the name, has the host derive the name to set from it and gives it to the art.
    // Nothing for an empty name.
    void setName(const std::string& name);

    int32_t __internalRefCount() const;

    static std::string __escape(const std::string& name);
    static std::string __unescape(const std::string& name);

private:
    friend class Interned<UID, AIUIDRef>;

    ~UID();
    UID(const UID&) = delete;
    UID& operator=(const UID&) = delete;

    AIUIDRef __uid;
};

} // namespace aip
} // namespace orv
