// One criterion of an art-matching query: the kinds of art to look for, the attributes to
// test, and whether those attributes must be set or clear. The document and art queries
// expand a list of criteria into the host's matching entries.
#pragma once

#include "core/Core.h"

namespace orv
{
namespace core
{

class MatchArtSpec
{
public:
    // No kind, no attribute, searching for set attributes.
    MatchArtSpec();
    MatchArtSpec(MatchArtType type, MatchArtAttribute attribute, MatchArtSearch search);
    MatchArtSpec(const MatchArtSpec&) = default;
    MatchArtSpec& operator=(const MatchArtSpec&) = default;
    virtual ~MatchArtSpec();

    MatchArtType type;
    MatchArtAttribute attribute;
    MatchArtSearch search;
};

} // namespace core
} // namespace orv
