// The host-side object of one art style (a named set of fills, strokes and effects that the
// host keeps per document). Host art styles belong to the host: the object releases nothing.
// A valid flag, set at construction and refreshed by valid(), keeps every operation from
// asking the host once the style is known to be gone.
#pragma once

#include "platform/sdk/AIArtTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class ArtStyle
{
public:
    explicit ArtStyle(AIArtStyleHandle style);
    ArtStyle(const ArtStyle& other);
    ArtStyle& operator=(const ArtStyle& other);
    virtual ~ArtStyle();

    virtual AIArtStyleHandle styleHandle() const;
    virtual bool valid() const;
    // UTF-8; empty for an anonymous style or when invalid.
    virtual std::string name() const;
    virtual void setName(const std::string& name);

    // 10 or 20 for the host's style types 1 and 2, else 0.
    int32_t styleType() const;
    // The style's attribute flags, remapped to the public values.
    int32_t attributes() const;

private:
    mutable bool __valid;
    AIArtStyleHandle __style;
};

} // namespace aip
} // namespace orv
