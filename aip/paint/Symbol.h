// The host-side object of one symbol: a definition made of art whose instances are placed as
// art. The host knows a symbol by a pattern handle, so the class derives from Pattern and
// keeps its naming and measuring; it replaces what the symbol suite does differently
// (deleting, validating, the definition art) and adds placing instances.
#pragma once

#include "aip/paint/Pattern.h"
#include "aip/values/ArtboardPoint.h"
#include "platform/sdk/AIArtTypes.h"

namespace orv
{
namespace aip
{

class Art;

class Symbol : public Pattern
{
public:
    // No symbol; unusable.
    Symbol();
    explicit Symbol(AIPatternHandle symbol);
    // A new symbol defined by the art; unusable without art or when the host makes none.
    explicit Symbol(const Art* art);
    Symbol(const Symbol& other);
    ~Symbol() override;

    // Null for null art; otherwise a new object, usable or not.
    static Symbol* create(const Art* art);

    Pattern* clone() const override;
    bool dispose() override;
    bool valid() const override;
    // The definition art.
    Art* sourceArt() const override;
    void setSourceArt(const Art* art) override;
    // A new instance centred on the point, placed by the host paint order relative to the
    // prep art (null: by the order alone); null on failure.
    virtual Art* newInstance(const ArtboardPoint& point, AIPaintOrder order, const Art* prep) const;
};

} // namespace aip
} // namespace orv
