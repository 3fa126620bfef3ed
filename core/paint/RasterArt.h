// The raster facet of an art handle (Art::raster()): art that holds an image. It reads and
// writes the image's record, the file, the matrix and bounds (in the document's scale) and the
// overprint and colourisation of the image. Without host art every operation gives its neutral
// result and asks the host nothing; the host answers for art of another kind.
#pragma once

#include "core/values/ArtboardRect.h"
#include "core/values/Size.h"
#include "core/values/TransformMatrix.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class RasterArt
{
public:
    // The host's raster flags 2, 4 and 8; the host gives them their meaning.
    enum Flags : int32_t
    {
        NoFlags = 0,
        FlagHost2 = 1,
        FlagHost4 = 2,
        FlagHost8 = 4
    };

    // The host's colour spaces 0 to 6 plus one, with AlphaColorSpace set for an image with an
    // alpha channel (AlphaColorSpace | RGBColorSpace …); UnknownColorSpace for one the host
    // does not know.
    enum ColorSpace : int32_t
    {
        NoColorSpace = 0,
        GrayColorSpace = 1,
        RGBColorSpace = 2,
        CMYKColorSpace = 3,
        LabColorSpace = 4,
        SeparationColorSpace = 5,
        NChannelColorSpace = 6,
        IndexedColorSpace = 7,
        AlphaColorSpace = 0x10,
        UnknownColorSpace = 255
    };

    class Record
    {
    public:
        // All zero.
        Record();
        Record(Flags flags, const Size& size, int16_t bitsPerPixel, int32_t byteWidth,
               ColorSpace colorSpace, ColorSpace sourceColorSpace);
        Record(const Record& other);
        virtual ~Record();
        Record& operator=(const Record& other);
        bool operator==(const Record& other) const;
        bool operator!=(const Record& other) const;

        Flags flags;
        Size size;
        int16_t bitsPerPixel;
        int32_t byteWidth;
        ColorSpace colorSpace;
        ColorSpace sourceColorSpace;
    };

    // record: the art's shared record (an __IntArtData).
    explicit RasterArt(void* record);
    ~RasterArt();

    Record info() const;
    // The size is rounded to whole pixels.
    void setInfo(const Record& info);
    std::string filePath() const;
    // Only a file that exists is taken.
    void setFilePath(const std::string& path);
    TransformMatrix matrix() const;
    void setMatrix(const TransformMatrix& matrix);
    ArtboardRect bounds() const;
    void setBounds(const ArtboardRect& bounds);
    bool overprint() const;
    void setOverprint(bool overprint);
    // Whether the image is colourised; additive (cleared first) says whether additively.
    bool colorized(bool& additive) const;
    void clearColorization();

private:
    RasterArt(const RasterArt&) = delete;
    RasterArt& operator=(const RasterArt&) = delete;

    void* __record;
};

RasterArt::Flags operator|(RasterArt::Flags a, RasterArt::Flags b);
RasterArt::Flags& operator|=(RasterArt::Flags& a, RasterArt::Flags b);

} // namespace core
} // namespace orv
