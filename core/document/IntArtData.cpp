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
    : refCount(1), handle(nullptr), impl(nullptr), custom(nullptr), path(nullptr), text(nullptr),
      placed(nullptr), raster(nullptr), mesh(nullptr), mask(nullptr)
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
    delete text;
    text = nullptr;
    delete placed;
    placed = nullptr;
    delete raster;
    raster = nullptr;
    delete mesh;
    mesh = nullptr;
    delete mask;
    mask = nullptr;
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
    if (text == nullptr)
        text = new TextArt(this);
    if (placed == nullptr)
        placed = new PlacedArt(this);
    if (raster == nullptr)
        raster = new RasterArt(this);
    if (mesh == nullptr)
        mesh = new MeshArt(this);
    if (mask == nullptr)
        mask = new MaskArt(this);
}

} // namespace core
} // namespace orv
