// The mesh facet of an art handle (Art::mesh()): art holding a grid of colour points, made
// cartesian with its patch counts. Without host art every operation gives false or 0 and asks
// the host nothing; the host answers for art of another kind.
#pragma once

#include <cstdint>

namespace orv
{
namespace core
{

class MeshArt
{
public:
    enum MeshType : int32_t
    {
        UnknownMeshType = 0,
        CartesianMeshType = 10,
        PolarMeshType = 20
    };

    // record: the art's shared record (an __IntArtData).
    explicit MeshArt(void* record);
    ~MeshArt();

    // Makes the mesh cartesian with i columns and j rows of patches.
    bool createCartesian(int i, int j);
    MeshType meshType() const;
    // A cartesian mesh's patch counts; false, the arguments unchanged, for any other mesh.
    bool cartesianSize(int& i, int& j) const;

private:
    MeshArt(const MeshArt&) = delete;
    MeshArt& operator=(const MeshArt&) = delete;

    void* __record;
};

} // namespace core
} // namespace orv
