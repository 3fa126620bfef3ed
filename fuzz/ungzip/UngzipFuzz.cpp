// Un-gzip of any file: a stream it accepts is one that Boost's independent gzip reader
// accepts too, with the same bytes, and whose framing holds (Boost does not check it all):
// no reserved flag bit, a header checksum that matches, a last length no larger than what
// was decoded. A stream it refuses leaves the destination as it was and no temporary file
// behind. The decoder gives the same answer however the stream is cut into pieces (as a
// network reply arrives), and an input that starts with "G" is taken as data to compress,
// repeated as often as its second byte says, which must come back whole: so the fuzzer also
// reaches streams with valid checksums and outputs of many blocks.
#include "fuzz/FuzzSupport.h"

#include "orv_plat/Sources/Files.h"
#include "orv_plat/Sources/GzipDecoder.h"

#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;
namespace io = boost::iostreams;

void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Boost's reader; false when it throws.
bool boostGunzip(const std::string& bytes, std::string& out)
{
    try
    {
        std::istringstream in(bytes);
        std::ostringstream decoded;
        io::filtering_istream stream;
        stream.push(io::gzip_decompressor());
        stream.push(in);
        io::copy(stream, decoded);
        out = decoded.str();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

// The checks of the first member's header that Boost leaves out.
void checkFirstHeader(const std::string& bytes)
{
    ORV_FUZZ_CHECK(bytes.size() >= 18);
    const unsigned char flags = static_cast<unsigned char>(bytes[3]);
    ORV_FUZZ_CHECK((flags & 0xE0) == 0);
    std::size_t end = 10;
    if (flags & 0x04)
        end += 2 +
               (static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8);
    for (const unsigned char text : {0x08, 0x10})
    {
        if (flags & text)
            end = bytes.find('\0', end) + 1;
    }
    if (flags & 0x02)
    {
        ORV_FUZZ_CHECK(end + 2 <= bytes.size());
        const unsigned stored = static_cast<unsigned char>(bytes[end]) |
                                static_cast<unsigned char>(bytes[end + 1]) << 8;
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(end));
        ORV_FUZZ_CHECK((crc & 0xFFFF) == stored);
    }
}

// The length field of the last member (little-endian), which counts that member's bytes only.
uint32_t lastLength(const std::string& bytes)
{
    uint32_t length = 0;
    for (int i = 1; i <= 4; ++i)
        length = length << 8 | static_cast<unsigned char>(bytes[bytes.size() - i]);
    return length;
}

// The stream compressed by zlib in the gzip format.
std::string gzipped(const std::string& plain)
{
    z_stream z{};
    ORV_FUZZ_CHECK(deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK);
    std::string out(deflateBound(&z, static_cast<uLong>(plain.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    ORV_FUZZ_CHECK(deflate(&z, Z_FINISH) == Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// What the decoder makes of the stream fed in pieces of the given size; false when it
// refuses the stream.
bool decodeInPieces(const std::string& stream, std::size_t piece, std::string& out)
{
    orv::plat::__GzipDecoder decoder;
    const auto sink = [&out](const char* block, std::size_t length)
    {
        out.append(block, length);
        return true;
    };
    for (std::size_t at = 0; at < stream.size(); at += piece)
    {
        if (!decoder.write(stream.data() + at, std::min(piece, stream.size() - at), sink))
            return false;
    }
    return decoder.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = orvfuzz::scratchFolder();
    const std::string source = folder + "/in.gz";
    const std::string destination = folder + "/out";
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string plain;
    const bool compressed = size >= 2 && data[0] == 'G';
    if (compressed)
    {
        for (int copy = 0; copy <= data[1] % 64; ++copy)
            plain += input.substr(2);
        input = gzipped(plain);
    }
    write(source, input);
    write(destination, "previous contents");

    bool accepted = false;
    try
    {
        accepted = orv::plat::ungzipFile(source, destination);
        ORV_FUZZ_CHECK(accepted);
    }
    catch (const io::gzip_error&)
    {
    }

    ORV_FUZZ_CHECK(accepted || !compressed);
    std::string whole;
    const bool wholeAccepted = decodeInPieces(input, input.size() + 1, whole);
    ORV_FUZZ_CHECK(wholeAccepted == accepted);
    const std::size_t piece = 1 + (size > 0 ? data[size - 1] % 61 : 0);
    std::string pieces;
    ORV_FUZZ_CHECK(decodeInPieces(input, piece, pieces) == accepted);
    if (accepted)
    {
        ORV_FUZZ_CHECK(pieces == whole);
        ORV_FUZZ_CHECK(!compressed || whole == plain);
    }

    if (accepted)
    {
        std::string expected;
        ORV_FUZZ_CHECK(boostGunzip(input, expected));
        ORV_FUZZ_CHECK(read(destination) == expected);
        checkFirstHeader(input);
        ORV_FUZZ_CHECK(expected.size() >= 0xFFFFFFFFu || lastLength(input) <= expected.size());
    }
    else
    {
        ORV_FUZZ_CHECK(read(destination) == "previous contents");
    }
    std::size_t entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        (void)entry;
        ++entries;
    }
    ORV_FUZZ_CHECK(entries == 2);
    return 0;
}
