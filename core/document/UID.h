// The public handle of a persistent unique identifier of art: saved with its document, stored
// in dictionaries and arrays, and leading back to its art while the art lives. An identifier
// may carry a name, which the host keeps escaped (setName and name() escape and unescape it;
// spaces come back as "_").
//
// A handle shares the interned host-side wrapper of its identifier (there is no record of its
// own); two live handles are equal exactly when they are the same host identifier. Main thread
// only.
#pragma once

#include "platform/sdk/AIArtTypes.h"

#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class UID;
}

namespace core
{

class Art;

class UID
{
public:
    // An empty identifier.
    UID();
    UID(const UID& other);
    // The identifier the host names; empty for null or without an open document.
    explicit UID(AIUIDRef uid);
    // The identifier of the current document with exactly this (host) name; empty for none.
    explicit UID(const std::string& name);
    virtual ~UID();

    virtual UID& operator=(const UID& other);
    virtual bool operator==(const UID& other) const;
    virtual bool operator!=(const UID& other) const;
    virtual AIUIDRef aiUIDRef() const;
    virtual bool isEmpty() const;
    // A new handle on the art that carries the identifier; null when none (any more).
    virtual std::unique_ptr<Art> art() const;
    virtual std::string name() const;
    void setName(const std::string& name);

private:
    friend orv::aip::UID* __accessImpl(const UID& uid);
    friend UID __accessCtor(const orv::aip::UID& uid);

    explicit UID(const orv::aip::UID& uid);

    orv::aip::UID* __data;
};

// The host-side wrapper behind a handle (null for an empty one), and a handle sharing the
// interned wrapper of a wrapper's identifier (its count raised; the caller keeps its own).
orv::aip::UID* __accessImpl(const UID& uid);
UID __accessCtor(const orv::aip::UID& uid);

} // namespace core
} // namespace orv
