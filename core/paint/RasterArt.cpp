/*
 * Translates between the public raster facet and the host raster suite. The constructor acquires
 * the suite when it is missing. Each method resolves the host art from the shared record and
 * returns its neutral result when the art or the suite is absent. info() and setInfo() convert
 * field by field: they shift the flags by one bit, anchor the size at 0,0 and map colour spaces
 * through the two converters below.
 */
#include "core/paint/RasterArt.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/paint/ArtFacetSupport.h"
#include "utils/Numeric.h"

#include <cstdint>
#include <limits>

namespace orv
{
namespace core
{

namespace
{

const AIRasterSuite* suite()
{
    // Null when acquisition failed; every caller checks.
    return __orvplugin_sAIRaster;
}

// Host 0 to 6 (with or without the alpha bit) read as one more; any other as unknown.
RasterArt::ColorSpace publicColorSpace(int32_t host)
{
    // Example: host 0x11 gives 0x10 | 2, which is AlphaColorSpace | RGBColorSpace. Host 7, any bit
    // from 0x20 up, or a negative value reads as UnknownColorSpace.
    const int32_t space = host & 0x0f;
    if (space > 6 || (host & ~0x1f) != 0)
        return RasterArt::UnknownColorSpace;
    return static_cast<RasterArt::ColorSpace>((host & 0x10) | (space + 1));
}

AIRasterColorSpace hostColorSpace(RasterArt::ColorSpace space)
{
    // Inverse of publicColorSpace: IndexedColorSpace (7) gives host 6. NoColorSpace,
    // AlphaColorSpace alone and UnknownColorSpace (255) give kAIRasterNoColorSpace.
    const int32_t low = space & 0x0f;
    if (low == 0 || low > 7 || (space & ~0x1f) != 0)
        return kAIRasterNoColorSpace;
    return static_cast<AIRasterColorSpace>((space & 0x10) | (low - 1));
}

// A size rounded to whole pixels, kept within the record's 32-bit edges.
int32_t pixels(double value)
{
    // Rounds, then clamps the 64-bit result: a width of 3e9 gives the int32 maximum instead of
    // wrapping.
    const int64_t whole = orv::utils::round(value);
    if (whole > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (whole < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

} // namespace

RasterArt::Record::Record()
    : flags(NoFlags), size(), bitsPerPixel(0), byteWidth(0), colorSpace(NoColorSpace),
      sourceColorSpace(NoColorSpace)
{
}

RasterArt::Record::Record(Flags flags_, const Size& size_, int16_t bitsPerPixel_,
                          int32_t byteWidth_, ColorSpace colorSpace_, ColorSpace sourceColorSpace_)
    : flags(flags_), size(size_), bitsPerPixel(bitsPerPixel_), byteWidth(byteWidth_),
      colorSpace(colorSpace_), sourceColorSpace(sourceColorSpace_)
{
}

RasterArt::Record::Record(const Record& other) = default;

RasterArt::Record::~Record() {}

RasterArt::Record& RasterArt::Record::operator=(const Record& other) = default;

bool RasterArt::Record::operator==(const Record& other) const
{
    return flags == other.flags && size == other.size && bitsPerPixel == other.bitsPerPixel &&
           byteWidth == other.byteWidth && colorSpace == other.colorSpace &&
           sourceColorSpace == other.sourceColorSpace;
}

bool RasterArt::Record::operator!=(const Record& other) const
{
    return !(*this == other);
}

RasterArt::RasterArt(void* record) : __record(record)
{
    orv::aip::Suite::AcquireIfMissing(kAIRasterSuite, kAIRasterSuiteVersion, __orvplugin_sAIRaster);
}

RasterArt::~RasterArt() {}

RasterArt::Record RasterArt::info() const
{
    AIArtHandle art = facetArtHandle(__record);
    AIRasterRecord host = {0, {0, 0, 0, 0}, 0, kAIRasterNoColorSpace, 0, kAIRasterNoColorSpace};
    // Any failure returns the all-zero Record(), not the partly filled host copy.
    if (art == nullptr || suite() == nullptr || suite()->GetRasterInfo(art, &host) != kNoErr)
        return Record();
    const ColorSpace space = publicColorSpace(host.colorSpace);
    // Host flag bits 2, 4 and 8 move down to 1, 2 and 4, so host 6 gives FlagHost2 | FlagHost4.
    // The size is the bounds' right and bottom, and a source space of -1 means the same as
    // colorSpace.
    return Record(
        static_cast<Flags>((host.flags / 2) & 7), Size(host.bounds.right, host.bounds.bottom),
        host.bitsPerPixel, host.byteWidth, space,
        host.originalColorSpace == -1 ? space : publicColorSpace(host.originalColorSpace));
}

void RasterArt::setInfo(const Record& info)
{
    AIArtHandle art = facetArtHandle(__record);
    if (art == nullptr || suite() == nullptr)
        return;
    AIRasterRecord host = {};
    // Public bits above 4 are dropped and the rest move up one bit: FlagHost8 (4) becomes host 8.
    host.flags = static_cast<int16_t>((info.flags & 7) * 2);
    // Left and top are 0, so info() reads the rounded size back from right and bottom.
    host.bounds = {0, 0, pixels(info.size.width), pixels(info.size.height)};
    host.byteWidth = info.byteWidth;
    host.bitsPerPixel = info.bitsPerPixel;
    host.colorSpace = hostColorSpace(info.colorSpace);
    // An unchanged source space goes out as -1, which info() maps back to colorSpace.
    host.originalColorSpace = info.sourceColorSpace == info.colorSpace
                                  ? static_cast<AIRasterColorSpace>(-1)
                                  : hostColorSpace(info.sourceColorSpace);
    suite()->SetRasterInfo(art, &host);
}

std::string RasterArt::filePath() const
{
    // Passes the record and the suite's function, or null without a suite, to the shared facet
    // helper. The matrix and bounds accessors below do the same.
    return facetFilePath(__record,
                         suite() != nullptr ? suite()->GetRasterFilePath : nullptr);
}

void RasterArt::setFilePath(const std::string& path)
{
    setFacetFilePath(__record, suite() != nullptr ? suite()->SetRasterFilePath : nullptr,
                     path);
}

TransformMatrix RasterArt::matrix() const
{
    return facetMatrix(__record, suite() != nullptr ? suite()->GetRasterMatrix : nullptr);
}

void RasterArt::setMatrix(const TransformMatrix& matrix)
{
    setFacetMatrix(__record, suite() != nullptr ? suite()->SetRasterMatrix : nullptr, matrix);
}

ArtboardRect RasterArt::bounds() const
{
    return facetBounds(__record, suite() != nullptr ? suite()->GetRasterBoundingBox : nullptr);
}

void RasterArt::setBounds(const ArtboardRect& bounds)
{
    setFacetBounds(__record, suite() != nullptr ? suite()->SetRasterBoundingBox : nullptr, bounds);
}

bool RasterArt::overprint() const
{
    AIArtHandle art = facetArtHandle(__record);
    AIBoolean overprint = 0;
    // False without art or suite, on a host error, or when the host reports zero.
    return art != nullptr && suite() != nullptr &&
           suite()->GetOverprint(art, &overprint) == kNoErr && overprint != 0;
}

void RasterArt::setOverprint(bool overprint)
{
    AIArtHandle art = facetArtHandle(__record);
    if (art != nullptr && suite() != nullptr)
        suite()->SetOverprint(art, overprint ? 1 : 0);
}

bool RasterArt::colorized(bool& additive) const
{
    // Cleared before any early return, so a failure leaves additive false too.
    additive = false;
    AIArtHandle art = facetArtHandle(__record);
    AIBoolean colorized = 0;
    AIBoolean hostAdditive = 0;
    if (art == nullptr || suite() == nullptr ||
        suite()->IsColorized(art, &colorized, &hostAdditive) != kNoErr)
        return false;
    additive = hostAdditive != 0;
    return colorized != 0;
}

void RasterArt::clearColorization()
{
    AIArtHandle art = facetArtHandle(__record);
    if (art != nullptr && suite() != nullptr)
        suite()->ClearColorization(art);
}

RasterArt::Flags operator|(RasterArt::Flags a, RasterArt::Flags b)
{
    // A combination such as FlagHost2 | FlagHost8 (5) names no enumerator, hence the round trip
    // through int32_t.
    return static_cast<RasterArt::Flags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

RasterArt::Flags& operator|=(RasterArt::Flags& a, RasterArt::Flags b)
{
    a = a | b;
    return a;
}

} // namespace core
} // namespace orv
