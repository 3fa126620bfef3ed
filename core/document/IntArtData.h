// The record that all handles on one piece of art share: the count of handles, the host art
// handle it is registered under (null for an empty handle), the host-side art it owns and the
// typed facets made with it. A facet finds the host-side art through the record on every call,
// so it follows the record when the host replaces the art.
//
// Records that bind art (and the default empty handle's) have facets; a record left empty by a
// failed constructor has none. Each facet is made on its first use and lives as long as the
// record: most handles, such as those a layer group makes for every member it resolves, never
// ask for one.
#pragma once

#include "aip/document/Recycled.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>

namespace orv
{
namespace aip
{
class Art;
}

namespace core
{

class CustomArt;
class PathArt;
class PlacedArt;
class RasterArt;
class MeshArt;
class MaskArt;
class TextArt;

class __IntArtData : public orv::aip::Recycled<__IntArtData>
{
public:
    // Count 1, no art; with facets when asked.
    explicit __IntArtData(bool facets);
    // Deletes the facets made, then the host-side art.
    virtual ~__IntArtData();

    // Gives the record its facets (each made when first asked for).
    void makeFacets();
    // Whether a facet has been made (someone may hold it).
    bool facetMade() const
    {
        return __custom != nullptr || __path != nullptr || __text != nullptr ||
               __placed != nullptr || __raster != nullptr || __mesh != nullptr || __mask != nullptr;
    }

    // The facets, made on first use; null for a record without facets.
    CustomArt* custom();
    PathArt* path();
    // The text-frame facet.
    TextArt* text();
    PlacedArt* placed();
    RasterArt* raster();
    MeshArt* mesh();
    MaskArt* mask();

    int32_t refCount;
    AIArtHandle handle;
    orv::aip::Art* impl;

private:
    __IntArtData(const __IntArtData&) = delete;
    __IntArtData& operator=(const __IntArtData&) = delete;

    template <class Facet> Facet* __facet(Facet*& slot);

    bool __hasFacets;
    CustomArt* __custom;
    PathArt* __path;
    TextArt* __text;
    PlacedArt* __placed;
    RasterArt* __raster;
    MeshArt* __mesh;
    MaskArt* __mask;
};

} // namespace core
} // namespace orv
