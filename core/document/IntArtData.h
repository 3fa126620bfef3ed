// The record that all handles on one piece of art share: the count of handles, the host art
// handle it is registered under (null for an empty handle), the host-side art it owns and the
// typed facets made with it. A facet finds the host-side art through the record on every call,
// so it follows the record when the host replaces the art.
//
// The custom-art facet is made for every record that binds art (and for the default empty
// handle's); a record left empty by a failed constructor has none. The path, text, placed,
// raster, mesh and mask facets are made with it.
#pragma once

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

class __IntArtData
{
public:
    // Count 1, no art; with facets when asked.
    explicit __IntArtData(bool facets);
    // Deletes the facets, then the host-side art.
    virtual ~__IntArtData();

    void makeFacets();

    int32_t refCount;
    AIArtHandle handle;
    orv::aip::Art* impl;
    CustomArt* custom;
    PathArt* path;
    // The text-frame facet.
    TextArt* text;
    PlacedArt* placed;
    RasterArt* raster;
    MeshArt* mesh;
    MaskArt* mask;

private:
    __IntArtData(const __IntArtData&) = delete;
    __IntArtData& operator=(const __IntArtData&) = delete;
};

} // namespace core
} // namespace orv
