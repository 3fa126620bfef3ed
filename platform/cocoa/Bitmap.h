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

class Layout;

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

// What the frameworks keep of a picture (an image's, a drawing's) is always a bitmap of their
// own making, never one whose shared owner a user's code made: a user's code may be closed
// while the frameworks still hold the picture, and its owner would run that code as it goes.
class Bitmap : public std::enable_shared_from_this<Bitmap>
{
public:
    // A transparent picture of that size (0 × 0 for a negative size).
    Bitmap(int width, int height);
    // A copy of the pixels, nobody's until a shared owner makes it its own.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);

    // A new picture of the frameworks' own making (transparent, of that size).
    static std::shared_ptr<Bitmap> make(int width, int height);
    // The picture as the frameworks keep it: the same picture when they made it (under their
    // own shared owner, whoever's pointer it came in), else a copy of their own making. Null
    // stays null.
    static std::shared_ptr<const Bitmap>
    keptByTheFrameworks(const std::shared_ptr<const Bitmap>& bitmap);
    // The same, for a picture the frameworks draw into.
    static std::shared_ptr<Bitmap> keptByTheFrameworks(const std::shared_ptr<Bitmap>& bitmap);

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

    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const;

private:
    int __width;
    int __height;
    std::vector<uint8_t> __bytes;
    // Made by make() (or the frameworks' readers), under their own shared owner.
    bool __frameworksOwn = false;
};

} // namespace cocoa
