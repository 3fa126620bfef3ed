#include "orv_plat/Sources/GzipDecoder.h"

#include <zlib.h>

#include <cstring>

namespace orv
{
namespace plat
{

namespace
{

// zlib decodes gzip members only (no zlib or raw streams) with this window, and checks the
// header flags and checksum, the data checksum and the length itself.
constexpr int gzipWindowBits = 15 + 16;
constexpr std::size_t outputBlock = 16384;

__GzipDecoder::Fault faultOf(const z_stream& stream, int status)
{
    if (status != Z_DATA_ERROR || stream.msg == nullptr)
        return __GzipDecoder::Fault::Data;
    const char* message = stream.msg;
    if (std::strcmp(message, "incorrect data check") == 0)
        return __GzipDecoder::Fault::Checksum;
    if (std::strcmp(message, "incorrect length check") == 0)
        return __GzipDecoder::Fault::Length;
    if (std::strstr(message, "header") != nullptr ||
        std::strcmp(message, "unknown compression method") == 0)
        return __GzipDecoder::Fault::Header;
    return __GzipDecoder::Fault::Data;
}

} // namespace

struct __GzipDecoder::Stream
{
    z_stream z;
    bool ready;
    unsigned char output[outputBlock];
};

__GzipDecoder::__GzipDecoder()
    : __stream(new Stream()), __fault(Fault::None), __inMember(false), __anyMember(false)
{
    std::memset(&__stream->z, 0, sizeof __stream->z);
    __stream->ready = inflateInit2(&__stream->z, gzipWindowBits) == Z_OK;
    if (!__stream->ready)
        __fault = Fault::Data;
}

__GzipDecoder::~__GzipDecoder()
{
    if (__stream->ready)
        inflateEnd(&__stream->z);
}

bool __GzipDecoder::write(const char* data, std::size_t size, const Sink& sink)
{
    if (__fault != Fault::None)
        return false;
    z_stream& z = __stream->z;
    while (size > 0)
    {
        // zlib counts its input in 32-bit units.
        const std::size_t chunk = size < (1u << 30) ? size : (1u << 30);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = static_cast<uInt>(chunk);
        data += chunk;
        size -= chunk;
        for (;;)
        {
            if (!__inMember)
            {
                if (z.avail_in == 0)
                    break;
                // The next member begins: after the first, one whose trailer was read.
                if (__anyMember && inflateReset(&z) != Z_OK)
                {
                    __fault = Fault::Data;
                    return false;
                }
                __inMember = true;
            }
            const uInt before = z.avail_in;
            z.next_out = __stream->output;
            z.avail_out = outputBlock;
            const int status = inflate(&z, Z_NO_FLUSH);
            const std::size_t produced = outputBlock - z.avail_out;
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            {
                __fault = faultOf(z, status);
                return false;
            }
            if (produced > 0 && !sink(reinterpret_cast<const char*>(__stream->output), produced))
            {
                __fault = Fault::Refused;
                return false;
            }
            if (status == Z_STREAM_END)
            {
                __inMember = false;
                __anyMember = true;
                continue;
            }
            // Everything taken and nothing held back (a full block may have more behind it).
            if (z.avail_in == 0 && z.avail_out != 0)
                break;
            if (produced == 0 && z.avail_in == before)
            {
                // No input left and nothing more to give; input that zlib cannot take at
                // all is not a stream it can decode.
                if (before == 0)
                    break;
                __fault = Fault::Data;
                return false;
            }
        }
    }
    return true;
}

bool __GzipDecoder::finish()
{
    if (__fault != Fault::None)
        return false;
    // write has taken every byte zlib could give; a member is over only once its trailer
    // has been read.
    if (__inMember || !__anyMember)
    {
        __fault = Fault::Incomplete;
        return false;
    }
    return true;
}

} // namespace plat
} // namespace orv
