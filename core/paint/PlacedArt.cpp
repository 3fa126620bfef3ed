/*
 * Gives placed art its facet over the host's placed suite, which the constructor and Create
 * acquire before use. Getters and setters for path, matrix and bounds hand the record and a suite
 * function, or null when the suite is missing, to shared facet helpers. The rest map between the
 * public enums and the host's numbers: place modes and methods differ by a factor of ten, and the
 * two alignment tables convert between pin points and host alignments.
 */
#include "core/paint/PlacedArt.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/document/Art.h"
#include "core/paint/ArtFacetSupport.h"

namespace orv
{
namespace core
{

namespace
{

const AIPlacedSuite* suite()
{
    return __orvplugin_sAIPlaced;
}

void acquire()
{
    orv::aip::Suite::AcquireIfMissing(kAIPlacedSuite, kAIPlacedSuiteVersion, __orvplugin_sAIPlaced);
}

AIPlaceRequestMode hostMode(PlacedArt::PlaceMode mode)
{
    // Each listed mode maps to its value divided by ten; any other value becomes host mode 0.
    switch (mode)
    {
    case PlacedArt::PlaceModeNew:
    case PlacedArt::PlaceModeReplace:
    case PlacedArt::PlaceModeReplaceAsked:
    case PlacedArt::PlaceModeReplaceKeepingSize:
    case PlacedArt::PlaceModeReplaceKeepingTransform:
        return mode / 10;
    default:
        return 0;
    }
}

// The host numbers its alignments down each column, the pin points run along each row.
const AIPlaceAlignment kAlignmentOfPinPoint[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
// Inverse of the table above, indexed by host alignment and giving pin points 1 to 9. Host
// alignment 1 gives pin point 4, and kAlignmentOfPinPoint[4 - 1] gives 1 back.
const int32_t kPinPointOfAlignment[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};

} // namespace

// The record is not owned; the destructor leaves it alone.
PlacedArt::PlacedArt(void* record) : __record(record)
{
    acquire();
}

PlacedArt::~PlacedArt() {}

bool PlacedArt::Create(PlaceMode mode, const std::string& path, bool link, const Art* prep,
                       Art& art)
{
    acquire();
    if (suite() == nullptr)
        return false;
    // Kept in a local so the request's pointer to it stays valid through the host call.
    const ::ai::FilePath file = path.empty() ? ::ai::FilePath() : hostFilePath(path);
    AIPlaceRequestData request = {};
    request.mode = hostMode(mode);
    request.prepArt = prep != nullptr ? prep->aiArtHandle() : nullptr;
    request.newArt = nullptr;
    request.file = path.empty() ? nullptr : &file;
    request.options = 7;
    request.link = link ? 1 : 0;
    request.reserved = 0;
    // Fails when the suite is missing, the host reports an error, or no new art comes back; art is
    // written only on success.
    if (suite()->ExecPlaceRequest(&request) != kNoErr || request.newArt == nullptr)
        return false;
    art = Art(request.newArt);
    return true;
}

PlacedArt::PlacedType PlacedArt::placedType() const
{
    AIArtHandle art = facetArtHandle(__record);
    // Starts at -1 so a value left unset falls to the unknown case.
    int16_t type = -1;
    if (art == nullptr || suite() == nullptr || suite()->GetPlacedType(art, &type) != kNoErr)
        return PlacedTypeUnknown;
    switch (type)
    {
    case 0:
        return PlacedTypeLinked;
    case 1:
        return PlacedTypeEmbedded;
    default:
        return PlacedTypeUnknown;
    }
}

std::string PlacedArt::filePath() const
{
    return facetFilePath(__record,
                         suite() != nullptr ? suite()->GetPlacedFilePath : nullptr);
}

void PlacedArt::setFilePath(const std::string& path)
{
    setFacetFilePath(__record, suite() != nullptr ? suite()->SetPlacedFilePath : nullptr,
                     path);
}

TransformMatrix PlacedArt::matrix() const
{
    return facetMatrix(__record, suite() != nullptr ? suite()->GetPlacedMatrix : nullptr);
}

void PlacedArt::setMatrix(const TransformMatrix& matrix)
{
    setFacetMatrix(__record, suite() != nullptr ? suite()->SetPlacedMatrix : nullptr, matrix);
}

ArtboardRect PlacedArt::bounds() const
{
    return facetBounds(__record, suite() != nullptr ? suite()->GetPlacedBoundingBox : nullptr);
}

void PlacedArt::setBounds(const ArtboardRect& bounds)
{
    setFacetBounds(__record, suite() != nullptr ? suite()->SetPlacedBoundingBox : nullptr, bounds);
}

bool PlacedArt::options(PlaceMethod& method, BoundsPinPointType& alignment, bool& clip) const
{
    AIArtHandle art = facetArtHandle(__record);
    // Starts the method at 4, the highest value the range check below accepts.
    AIPlaceMethod hostMethod = 4;
    AIPlaceAlignment hostAlignment = 0;
    AIBoolean hostClip = 0;
    if (art == nullptr || suite() == nullptr ||
        suite()->GetPlaceOptions(art, &hostMethod, &hostAlignment, &hostClip) != kNoErr)
        return false;
    // Outputs are written in order, so a bad alignment returns false after method is already set.
    // Host method 2 gives 2 * 10 + 10 = 30, and host alignment 5 gives pin point 8.
    if (hostMethod < 0 || hostMethod > 4)
        return false;
    method = static_cast<PlaceMethod>(hostMethod * 10 + 10);
    if (hostAlignment < 0 || hostAlignment > 8)
        return false;
    alignment = static_cast<BoundsPinPointType>(kPinPointOfAlignment[hostAlignment]);
    clip = hostClip != 0;
    return true;
}

void PlacedArt::setOptions(PlaceMethod method, BoundsPinPointType alignment, bool clip)
{
    AIArtHandle art = facetArtHandle(__record);
    if (art == nullptr || suite() == nullptr)
        return;
    // Invalid input is ignored, and so is the host's result. Method 30 sends 30 / 10 - 1 = 2, and
    // pin point 8 sends kAlignmentOfPinPoint[7] = 5.
    if (method < 10 || method > 50 || method % 10 != 0 || alignment < 1 || alignment > 9)
        return;
    suite()->SetPlaceOptions(art, method / 10 - 1, kAlignmentOfPinPoint[alignment - 1],
                             clip ? 1 : 0);
}

} // namespace core
} // namespace orv
