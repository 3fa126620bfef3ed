/*
 * Implements the record shared by all handles on one piece of art. The record starts with a count
 * of 1 and no art. Its destructor deletes each facet that was made and then the host-side art.
 * Every facet accessor goes through one template, which makes a facet only when the record has
 * facets and hands it the record itself.
 */
#include "core/document/IntArtData.h"

#include "aip/document/Art.h"
#include "core/document/CustomArt.h"
#include "core/paint/MaskArt.h"
#include "core/paint/MeshArt.h"
#include "core/paint/PathArt.h"
#include "core/paint/PlacedArt.h"
#include "core/paint/RasterArt.h"
#include "core/text/TextArt.h"

namespace orv
{
namespace core
{

__IntArtData::__IntArtData(bool facets)
    : refCount(1), handle(nullptr), impl(nullptr), __hasFacets(facets), __custom(nullptr),
      __path(nullptr), __text(nullptr), __placed(nullptr), __raster(nullptr), __mesh(nullptr),
      __mask(nullptr)
{
}

__IntArtData::~__IntArtData()
{
    delete __custom;
    delete __path;
    delete __text;
    delete __placed;
    delete __raster;
    delete __mesh;
    delete __mask;
    delete impl;
    impl = nullptr;
    handle = nullptr;
}

void __IntArtData::makeFacets()
{
    // Only sets the flag. An accessor called before this returned null and made nothing, so each
    // facet is made on the first call after this one.
    __hasFacets = true;
}

template <class Facet> Facet* __IntArtData::__facet(Facet*& slot)
{
    // A record without facets answers null every time. With facets, the first call makes the facet
    // and each later call returns that same object.
    if (slot == nullptr && __hasFacets)
        slot = new Facet(this);
    return slot;
}

CustomArt* __IntArtData::custom()
{
    return __facet(__custom);
}

PathArt* __IntArtData::path()
{
    return __facet(__path);
}

TextArt* __IntArtData::text()
{
    return __facet(__text);
}

PlacedArt* __IntArtData::placed()
{
    return __facet(__placed);
}

RasterArt* __IntArtData::raster()
{
    return __facet(__raster);
}

MeshArt* __IntArtData::mesh()
{
    return __facet(__mesh);
}

MaskArt* __IntArtData::mask()
{
    return __facet(__mask);
}

} // namespace core
} // namespace orv
