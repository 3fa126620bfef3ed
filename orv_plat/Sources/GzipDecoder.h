// A gzip stream decoded piece by piece as it arrives, from a file or from a network reply.
// Every member of the stream is checked whole: its header (the reserved flag bits must be
// clear, a header checksum must match), its compressed data, and its trailer (the checksum
// and the length of the decoded data). One member may follow another, as gzip allows. A
// stream that ends inside a member, or before its first one, is incomplete, not shorter.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace orv
{
namespace plat
{

class __GzipDecoder
{
public:
    enum class Fault
    {
        None,
        // A header that is not gzip, has reserved flag bits set or fails its checksum.
        Header,
        // Compressed data that cannot be decoded.
        Data,
        // The trailer's checksum or length does not match the decoded data.
        Checksum,
        Length,
        // The stream ended inside a member, or held none.
        Incomplete,
        // The receiver of the decoded data refused it.
        Refused
    };

    // Receives each block of decoded data; false stops the decoding.
    using Sink = std::function<bool(const char* data, std::size_t size)>;

    __GzipDecoder();
    ~__GzipDecoder();

    // Decodes the next bytes of the stream, handing what they decode to to the sink. False
    // once the stream has a fault; later calls then do nothing.
    bool write(const char* data, std::size_t size, const Sink& sink);
    // Says that the stream has ended: false when it is incomplete or had a fault before.
    bool finish();
    Fault fault() const { return __fault; }

private:
    __GzipDecoder(const __GzipDecoder&) = delete;
    __GzipDecoder& operator=(const __GzipDecoder&) = delete;

    struct Stream;
    std::unique_ptr<Stream> __stream;
    Fault __fault;
    // Inside a member whose trailer has not been read yet.
    bool __inMember;
    bool __anyMember;
};

} // namespace plat
} // namespace orv
