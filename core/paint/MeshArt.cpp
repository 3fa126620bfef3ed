/*
 * Implements the mesh facet by resolving the art handle from the shared record and calling the
 * host's mesh suite, which the constructor acquires if it is not yet present. Each method checks
 * for art and for the suite before it makes any host call.
 */
#include "core/paint/MeshArt.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/paint/ArtFacetSupport.h"

namespace orv
{
namespace core
{

namespace
{

const AIMeshSuite* suite()
{
    return __orvplugin_sAIMesh;
}

} // namespace

MeshArt::MeshArt(void* record) : __record(record)
{
    orv::aip::Suite::AcquireIfMissing(kAIMeshSuite, kAIMeshSuiteVersion, __orvplugin_sAIMesh);
}

MeshArt::~MeshArt() {}

bool MeshArt::createCartesian(int i, int j)
{
    AIArtHandle art = facetArtHandle(__record);
    return art != nullptr && suite() != nullptr && suite()->InitCartesian(art, i, j) == kNoErr;
}

MeshArt::MeshType MeshArt::meshType() const
{
    AIArtHandle art = facetArtHandle(__record);
    // Starts at -1, so a host that reports success without writing a kind falls to
    // UnknownMeshType.
    AIMeshKind kind = -1;
    if (art == nullptr || suite() == nullptr || suite()->GetKind(art, &kind) != kNoErr)
        return UnknownMeshType;
    switch (kind)
    {
    case kAICartesianMesh:
        return CartesianMeshType;
    case kAIPolarMesh:
        return PolarMeshType;
    default:
        return UnknownMeshType;
    }
}

bool MeshArt::cartesianSize(int& i, int& j) const
{
    AIArtHandle art = facetArtHandle(__record);
    AIMeshKind kind = -1;
    if (art == nullptr || suite() == nullptr || suite()->GetKind(art, &kind) != kNoErr ||
        kind != kAICartesianMesh)
        return false;
    int32_t columns = 0;
    int32_t rows = 0;
    // i and j are written only after both the kind check and the size query succeed.
    if (suite()->GetSize(art, &columns, &rows) != kNoErr)
        return false;
    i = columns;
    j = rows;
    return true;
}

} // namespace core
} // namespace orv
