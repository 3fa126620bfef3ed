// The host-side object of one artboard, named by its index in the current document's artboard
// list: it means whatever artboard the host keeps at that index. A valid flag is set at
// construction and cleared only by a successful dispose(); while it is clear every operation
// but properties() answers its empty value without asking the host.
//
// Changes (bounds, ruler origin, name) are made on the artboard's properties record and written
// back into the list at the index.
#pragma once

#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "platform/sdk/AIArtboardProperties.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Artboard
{
public:
    explicit Artboard(int32_t index);
    Artboard(const Artboard& other);
    virtual ~Artboard();

    virtual Artboard* clone() const;
    virtual int32_t artboardID() const;
    // A new properties record (the caller's): the artboard's while valid, else the host's
    // defaults.
    virtual ai::ArtboardProperties* properties() const;
    virtual bool dispose();
    virtual bool sameAs(const Artboard* other) const;
    virtual ArtboardRect bounds() const;
    virtual void setBounds(const ArtboardRect& bounds);
    // The ruler origin as the host keeps it (its vertical coordinate not negated).
    virtual ArtboardPoint rulerOrigin() const;
    virtual void setRulerOrigin(const ArtboardPoint& origin);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual bool active() const;

private:
    Artboard& operator=(const Artboard&) = delete;

    // Changes the artboard's properties record and writes it back at the index.
    template <class Change> void __update(Change change);

    bool __valid;
    int32_t __index;
};

} // namespace aip
} // namespace orv
