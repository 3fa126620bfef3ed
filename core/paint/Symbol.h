// The public handle of a symbol: a definition made of art whose instances are placed as art.
// It shares the pattern registry and record with Pattern; its own operations work only when
// the record's host-side object is a symbol object, and give their empty results otherwise.
#pragma once

#include "core/document/DocumentTypes.h"
#include "core/paint/Pattern.h"
#include "core/values/ArtboardPoint.h"

#include <memory>

namespace orv
{
namespace aip
{
class Symbol;
}

namespace core
{

class Art;
class Symbol;

// A handle made from a host-side symbol under the registry rules of Pattern.
Symbol __accessCtor(aip::Symbol*& symbol);

class Symbol : public Pattern
{
public:
    // An empty handle.
    Symbol();
    Symbol(const Symbol& other);
    ~Symbol() override;

    // A handle on a new symbol defined by the art; empty for empty art or when the host makes
    // none.
    static std::unique_ptr<Symbol> create(const Art& art);

    bool dispose() override;
    bool valid() const override;
    // The definition art.
    std::unique_ptr<Art> sourceArt() const override;
    void setSourceArt(const Art& art) override;
    // Whether the host's symbol editor works on this symbol.
    bool isBeingEdited() const override;
    // Opens the symbol editor on this symbol, with the art (an instance) or none.
    bool setBeingEdited(const Art* art) override;

    virtual Symbol& operator=(const Symbol& other);
    virtual bool operator==(const Symbol& other) const;
    virtual bool operator!=(const Symbol& other) const;
    // A new instance centred on the point, placed by the paint order relative to the prep
    // art (none: by the order alone); null on failure.
    virtual std::unique_ptr<Art> newInstance(const ArtboardPoint& point, PaintOrder order,
                                             const Art* prep = nullptr) const;

private:
    friend Symbol __accessCtor(aip::Symbol*& symbol);

    explicit Symbol(orv::aip::Symbol*& symbol);
    // The record's host-side object when it is a symbol object; else null.
    orv::aip::Symbol* __symbolImpl() const;
};

} // namespace core
} // namespace orv
