/*
 * Gives the matching criterion its constructors and destructor. Each constructor only stores
 * values into the three public fields, without checking them.
 */
#include "core/document/MatchArtSpec.h"

namespace orv
{
namespace core
{

MatchArtSpec::MatchArtSpec()
    : type(MatchNoArt), attribute(MatchNoAttributes), search(MatchAttributesSet)
{
}

MatchArtSpec::MatchArtSpec(MatchArtType type_, MatchArtAttribute attribute_, MatchArtSearch search_)
    : type(type_), attribute(attribute_), search(search_)
{
}

MatchArtSpec::~MatchArtSpec() {}

} // namespace core
} // namespace orv
