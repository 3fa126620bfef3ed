#include "core/document/IntArtData.h"

#include "aip/document/Art.h"
#include "core/document/CustomArt.h"
#include "core/paint/PathArt.h"

namespace orv
{
namespace core
{

__IntArtData::__IntArtData(bool facets)
    : refCount(1), handle(nullptr), impl(nullptr), custom(nullptr), path(nullptr)
{
    if (facets)
        makeFacets();
}

__IntArtData::~__IntArtData()
{
    delete custom;
    custom = nullptr;
    delete path;
    path = nullptr;
    delete impl;
    impl = nullptr;
    handle = nullptr;
}

void __IntArtData::makeFacets()
{
    if (custom == nullptr)
        custom = new CustomArt(this);
    if (path == nullptr)
        path = new PathArt(this);
}

} // namespace core
} // namespace orv
