/*
 * Implements the helpers that the art facets share. Each helper takes the opaque record, finds its
 * host art handle and calls the suite function the caller passes in. Geometry is converted between
 * host and public units through the current document's scale: translations and rectangle edges are
 * multiplied by it on reads and divided by it on writes. With the same scale, a value read and
 * written back returns to the host as it was. File paths cross the boundary as UTF-8 strings,
 * converted to and from the host's Unicode strings.
 */
#include "core/paint/ArtFacetSupport.h"

#include "aip/document/Art.h"
#include "aip/document/CurrentDocument.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/TransformMatrix.h"
#include "core/document/IntArtData.h"
#include "utils/Files.h"

namespace orv
{
namespace core
{

AIArtHandle facetArtHandle(const void* record)
{
    // The record is taken to be an __IntArtData. A null record, or one without host-side art,
    // gives a null handle, which every helper below treats as a reason to do nothing.
    const __IntArtData* data = static_cast<const __IntArtData*>(record);
    return data != nullptr && data->impl != nullptr ? data->impl->artHandle() : nullptr;
}

double facetScale()
{
    // Falls back to 1.0 when there is no host instance or no current document, so the conversions
    // then pass coordinates through unchanged.
    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    orv::aip::CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    return document != nullptr ? document->scale() : 1.0;
}

::ai::FilePath hostFilePath(const std::string& path)
{
    return ::ai::FilePath(orv::aip::stdStringToUString(path), true);
}

std::string facetFilePath(const void* record, AIErr (*get)(AIArtHandle, ::ai::FilePath&))
{
    AIArtHandle art = facetArtHandle(record);
    ::ai::FilePath file;
    // Any failure, including an error from the host function, gives an empty string rather than a
    // partial path.
    if (art == nullptr || get == nullptr || get(art, file) != kNoErr)
        return std::string();
    return orv::aip::uStringToStdString(file.GetFullPath(false));
}

void setFacetFilePath(const void* record, AIErr (*set)(AIArtHandle, const ::ai::FilePath&),
                      const std::string& path)
{
    AIArtHandle art = facetArtHandle(record);
    // Nothing is written for an empty path or a file missing on disk. A path whose host conversion
    // comes out empty is also skipped.
    if (art == nullptr || set == nullptr || path.empty() || !orv::utils::fileExists(path))
        return;
    const ::ai::FilePath file = hostFilePath(path);
    if (!file.IsEmpty())
        set(art, file);
}

TransformMatrix facetMatrix(const void* record, AIErr (*get)(AIArtHandle, AIRealMatrix*))
{
    AIArtHandle art = facetArtHandle(record);
    // Starts as the identity so that an unfilled matrix is harmless. On failure the public default
    // is returned instead.
    AIRealMatrix matrix = {1, 0, 0, 1, 0, 0};
    if (art == nullptr || get == nullptr || get(art, &matrix) != kNoErr)
        return TransformMatrix();
    TransformMatrix out = __accessCtor(orv::aip::TransformMatrix(matrix));
    // Only the translation is scaled, because the linear part has no units. With scale 2, a host
    // tx of 50 reads as 100.
    const double scale = facetScale();
    out.tx *= scale;
    out.ty *= scale;
    return out;
}

void setFacetMatrix(const void* record, AIErr (*set)(AIArtHandle, const AIRealMatrix*),
                    const TransformMatrix& matrix)
{
    AIArtHandle art = facetArtHandle(record);
    if (art == nullptr || set == nullptr)
        return;
    AIRealMatrix host = __accessImpl(matrix)->toAIRealMatrix();
    const double scale = facetScale();
    // Inverse of facetMatrix: with scale 2, a public ty of 100 is written as 50.
    host.tx /= scale;
    host.ty /= scale;
    set(art, &host);
}

ArtboardRect facetBounds(const void* record, AIErr (*get)(AIArtHandle, AIRealRect*))
{
    AIArtHandle art = facetArtHandle(record);
    AIRealRect rect = {0, 0, 0, 0};
    if (art == nullptr || get == nullptr || get(art, &rect) != kNoErr)
        return ArtboardRect();
    const double scale = facetScale();
    // All four edges are scaled, so position and size grow together. With scale 2, a host rect
    // with left 10 and right 30 reads as left 20 and right 60.
    const AIRealRect scaled = {rect.left * scale, rect.top * scale, rect.right * scale,
                               rect.bottom * scale};
    return __accessCtor(orv::aip::ArtboardRect(scaled));
}

void setFacetBounds(const void* record, AIErr (*set)(AIArtHandle, const AIRealRect*),
                    const ArtboardRect& bounds)
{
    AIArtHandle art = facetArtHandle(record);
    if (art == nullptr || set == nullptr)
        return;
    const double scale = facetScale();
    // Origin and size are both divided, mirroring the multiplication in facetBounds.
    const ArtboardRect unscaled(ArtboardPoint(bounds.origin.x / scale, bounds.origin.y / scale),
                                Size(bounds.size.width / scale, bounds.size.height / scale));
    const AIRealRect host = __accessImpl(unscaled)->toAIRealRect();
    set(art, &host);
}

} // namespace core
} // namespace orv
