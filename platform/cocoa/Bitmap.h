// A picture in pixels: the representation behind images, what the renderer draws into and what
// a test reads back. Rows run from the top; each pixel is red, green, blue and alpha, 8 bits
// each, not premultiplied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocoa
{

struct Pixel
{
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t alpha;

    bool operator==(const Pixel& other) const
    {
        return red == other.red && green == other.green && blue == other.blue &&
               alpha == other.alpha;
    }
    bool operator!=(const Pixel& other) const { return !(*this == other); }
};

class Bitmap
{
public:
    // A transparent picture of that size (0 × 0 for a negative size).
    Bitmap(int width, int height);

    int width() const { return __width; }
    int height() const { return __height; }
    // Transparent black outside the picture.
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel pixel);
    const std::vector<uint8_t>& bytes() const { return __bytes; }
    std::vector<uint8_t>& bytes() { return __bytes; }

    // Decodes PNG data (any colour type libpng reads); null when the bytes are not a PNG.
    static std::shared_ptr<Bitmap> fromPNG(const void* data, size_t size);
    static std::shared_ptr<Bitmap> readPNG(const std::string& path);
    // Encodes the picture as PNG; false when the file cannot be written.
    bool writePNG(const std::string& path) const;
    std::vector<uint8_t> encodePNG() const;

private:
    int __width;
    int __height;
    std::vector<uint8_t> __bytes;
};

} // namespace cocoa
