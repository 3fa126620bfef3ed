// What the placed, raster, mesh and mask facets of art share. They call their host suites
// with the host handle of the art their record holds, and move geometry across the host
// boundary through the current document's scale: positions read are multiplied by it, positions
// written divided.
#pragma once

#include "core/values/ArtboardRect.h"
#include "core/values/TransformMatrix.h"
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AIGeometryTypes.h"

#include <string>

namespace orv
{
namespace core
{

// The host handle of the art the record (an __IntArtData) holds; null without record,
// host-side art or handle.
AIArtHandle facetArtHandle(const void* record);
// The current document's scale; 1.0 without a current document.
double facetScale();

// The host's path for a UTF-8 path.
::ai::FilePath hostFilePath(const std::string& path);

// The file, matrix and bounds that placed and raster art both have, each through its suite's
// own function (null while the suite is not held). Without art, function or the host's answer
// the reads give "", the identity and an empty rectangle and the writes ask nothing. Only a
// file that exists is written; the full path, not the display form, is read.
std::string facetFilePath(const void* record, AIErr (*get)(AIArtHandle, ::ai::FilePath&));
void setFacetFilePath(const void* record, AIErr (*set)(AIArtHandle, const ::ai::FilePath&),
                      const std::string& path);
TransformMatrix facetMatrix(const void* record, AIErr (*get)(AIArtHandle, AIRealMatrix*));
void setFacetMatrix(const void* record, AIErr (*set)(AIArtHandle, const AIRealMatrix*),
                    const TransformMatrix& matrix);
ArtboardRect facetBounds(const void* record, AIErr (*get)(AIArtHandle, AIRealRect*));
void setFacetBounds(const void* record, AIErr (*set)(AIArtHandle, const AIRealRect*),
                    const ArtboardRect& bounds);

} // namespace core
} // namespace orv
