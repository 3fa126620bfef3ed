/*
 * Stores a picture as a flat vector of 4 bytes per pixel, row by row from the top, and reads and
 * writes it as PNG through libpng's simplified API. make() and the PNG readers mark a bitmap as
 * the frameworks' own, under the shared owner make_shared gives it. keptByTheFrameworks hands back
 * that same owner for such a bitmap and a marked copy for any other. Pixel access clips to the
 * picture, and decoding, encoding and writing report failure as null, empty or false.
 */
#include "platform/cocoa/Bitmap.h"

#include "platform/cocoa/Layout.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace cocoa
{

void Bitmap::__layout(Layout& layout) const
{
    // The shared owner's weak reference to the picture is read only under a lock of that owner,
    // which a walk never takes: an identity, as every weak pointer is.
    using SharedOwner = std::enable_shared_from_this<Bitmap>;
    ORV_LAYOUT(layout, Bitmap, Layout::identity(static_cast<const SharedOwner&>(*this)), __width,
               __height, __bytes, __frameworksOwn);
}

// A width or height that is zero or negative makes both zero, so the byte count never multiplies a
// negative: Bitmap(3, -1) is 0 × 0 with no bytes, while Bitmap(2, 3) holds 2 × 3 × 4 = 24 zero
// bytes, all transparent black.
Bitmap::Bitmap(int width, int height)
    : __width(width > 0 && height > 0 ? width : 0), __height(width > 0 && height > 0 ? height : 0),
      __bytes(size_t(__width) * size_t(__height) * 4, 0)
{
}

// The enable_shared_from_this base is built fresh, so the copy shares no weak owner with the
// original, and __frameworksOwn keeps its default false until make() or keptByTheFrameworks marks
// it.
Bitmap::Bitmap(const Bitmap& other)
    : std::enable_shared_from_this<Bitmap>(), __width(other.__width), __height(other.__height),
      __bytes(other.__bytes)
{
}

// Copies only the size and pixels: the target keeps its own shared owner and its own
// __frameworksOwn mark.
Bitmap& Bitmap::operator=(const Bitmap& other)
{
    __width = other.__width;
    __height = other.__height;
    __bytes = other.__bytes;
    return *this;
}

// make_shared creates the owner that weak_from_this later finds, which is why the mark is set only
// on bitmaps made this way.
std::shared_ptr<Bitmap> Bitmap::make(int width, int height)
{
    std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>(width, height);
    bitmap->__frameworksOwn = true;
    return bitmap;
}

std::shared_ptr<Bitmap> Bitmap::keptByTheFrameworks(const std::shared_ptr<Bitmap>& bitmap)
{
    if (!bitmap)
        return nullptr;
    if (bitmap->__frameworksOwn)
        // Their own shared owner, whoever's pointer it came in.
        if (std::shared_ptr<Bitmap> own = bitmap->weak_from_this().lock())
            return own;
    // Any unmarked bitmap, or a marked one whose weak owner does not lock, is copied pixel for
    // pixel into a new marked bitmap; the caller's pointer is not kept.
    std::shared_ptr<Bitmap> copy = std::make_shared<Bitmap>(*bitmap);
    copy->__frameworksOwn = true;
    return copy;
}

std::shared_ptr<const Bitmap>
Bitmap::keptByTheFrameworks(const std::shared_ptr<const Bitmap>& bitmap)
{
    // Only read: the pointer is not kept, and a copy is made of any other owner's picture.
    return keptByTheFrameworks(std::const_pointer_cast<Bitmap>(bitmap));
}

Pixel Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= __width || y >= __height)
        return Pixel{0, 0, 0, 0};
    // Offset of row y, each __width pixels of 4 bytes: in a 10-wide picture, pixel (3, 2) starts
    // at byte (2 × 10 + 3) × 4 = 92.
    const uint8_t* p = &__bytes[(size_t(y) * size_t(__width) + size_t(x)) * 4];
    return Pixel{p[0], p[1], p[2], p[3]};
}

void Bitmap::setPixel(int x, int y, Pixel pixel)
{
    // Writes outside the picture are dropped without a sign.
    if (x < 0 || y < 0 || x >= __width || y >= __height)
        return;
    uint8_t* p = &__bytes[(size_t(y) * size_t(__width) + size_t(x)) * 4];
    p[0] = pixel.red;
    p[1] = pixel.green;
    p[2] = pixel.blue;
    p[3] = pixel.alpha;
}

std::shared_ptr<Bitmap> Bitmap::fromPNG(const void* data, size_t size)
{
    // The 8-byte PNG signature is checked first, so short data or any other format answers null
    // before libpng's reader starts.
    if (data == nullptr || size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0)
        return nullptr;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return nullptr;
    // Set after begin_read, so that libpng converts any colour type and bit depth to 8-bit RGBA,
    // the layout __bytes uses.
    image.format = PNG_FORMAT_RGBA;
    auto bitmap = Bitmap::make(int(image.width), int(image.height));
    // A header that yields a 0 × 0 bitmap is refused. A row stride of 0 lets libpng derive it from
    // width and format, writing rows straight into the bitmap's bytes.
    if (bitmap->width() == 0 ||
        !png_image_finish_read(&image, nullptr, bitmap->__bytes.data(), 0, nullptr))
    {
        png_image_free(&image);
        return nullptr;
    }
    return bitmap;
}

std::shared_ptr<Bitmap> Bitmap::readPNG(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    // The whole file is read into memory; an unreadable path answers null, and an empty or non-PNG
    // file answers null through fromPNG.
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return fromPNG(bytes.data(), bytes.size());
}

std::vector<uint8_t> Bitmap::encodePNG() const
{
    // A 0 × 0 picture encodes to nothing, which writePNG takes as failure.
    if (__width == 0)
        return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(__width);
    image.height = png_uint_32(__height);
    image.format = PNG_FORMAT_RGBA;
    // The first call, with a null buffer, only asks libpng for the encoded size; the second fills
    // a buffer of that size, and the resize keeps just the bytes written.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, __bytes.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, __bytes.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

bool Bitmap::writePNG(const std::string& path) const
{
    const std::vector<uint8_t> bytes = encodePNG();
    if (bytes.empty())
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs even when fwrite fell short, and either failure answers false.
    return std::fclose(file) == 0 && written;
}

} // namespace cocoa
