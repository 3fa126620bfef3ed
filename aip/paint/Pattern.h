// The host-side object of one pattern: a tile of source art that the host keeps per document
// and uses as paint. It calls the host's pattern suite, and the entry suite to tell the kind
// of pattern resource a handle names. Symbols (Symbol.h) are known to the host by the same
// kind of handle and derive from this class.
//
// A usable flag, as for gradients: set when the object is made (for a new pattern only when
// the host made one), cleared by a successful dispose(), set to the host's answer by valid();
// while it is clear every operation gives its failure value without asking the host. The
// host pattern is never deleted but by dispose().
#pragma once

#include "aip/values/ArtboardRect.h"
#include "platform/sdk/AIArtTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Art;

class Pattern
{
public:
    // A new pattern of the frontmost document; unusable when the host makes none.
    Pattern();
    explicit Pattern(AIPatternHandle pattern);
    Pattern(const Pattern& other);
    Pattern& operator=(const Pattern& other);
    virtual ~Pattern();

    static Pattern* create();

    virtual AIPatternHandle patternHandle() const;
    virtual Pattern* clone() const;
    virtual bool dispose();
    virtual bool valid() const;
    // The kind of pattern resource: 10 a pattern, 20 a symbol, 30 a brush pattern; 0 when the
    // host knows the handle as none of them.
    virtual int32_t patternType() const;
    // A new object on the pattern's source art; null without one or on a host error.
    virtual Art* sourceArt() const;
    // The pattern takes a copy of the art (nothing for null).
    virtual void setSourceArt(const Art* art);
    // "" on a host error.
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    // The bounds of the source art; a default rectangle on a host error.
    virtual ArtboardRect bounds() const;

protected:
    // The kinds of pattern resource.
    enum : int32_t
    {
        PatternKind = 10,
        SymbolKind = 20,
        BrushPatternKind = 30
    };

    struct NoNewPattern
    {
    };
    // Binds no pattern and creates none (for symbols); the object is unusable.
    explicit Pattern(NoNewPattern);

    void __constructCommon();

    mutable bool __usable;
    AIPatternHandle __pattern;
};

} // namespace aip
} // namespace orv
