/*
 * Builds ICMP echo requests, checks the replies that come back and opens the socket they travel
 * on. A request is an 8-byte header followed by the 56-byte payload, and only the IPv4 checksum is
 * filled in. A reply is checked in one shared pass: any IPv4 header is stripped, then the
 * checksum, type and code are verified, and the two public checks add their identifier and
 * sequence tests on top. Sockets come from a replaceable function held atomically, so a test can
 * swap it while sockets are being opened.
 */
#include "orv_plat/Sources/IcmpEcho.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <linux/icmp.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv
{
namespace plat
{

namespace
{

// Header plus payload give the 64-byte request: 8 + 56.
const size_t echoHeaderSize = 8;
const size_t echoPayloadSize = 56;

uint16_t readBigEndian16(const std::string& bytes, size_t offset)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(bytes[offset]) << 8) |
                                 static_cast<uint8_t>(bytes[offset + 1]));
}

void writeBigEndian16(std::string& bytes, size_t offset, uint16_t value)
{
    bytes[offset] = static_cast<char>(value >> 8);
    bytes[offset + 1] = static_cast<char>(value & 0xFF);
}

} // namespace

// Adds the bytes as big-endian 16-bit words in 32 bits, pads an odd last byte with a zero low
// byte, folds the carries back in and complements. For example, 08 00 sums to 0x0800, giving
// 0xF7FF.
uint16_t __calcChecksumMac(const uint8_t* bytes, size_t length)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2)
        sum += static_cast<uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (length % 2 != 0)
        sum += static_cast<uint32_t>(bytes[length - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

// The number is padded to 28 characters and the tail " bottles of beer on the wall" is 28 more, so
// 56 in all. Sequence 150 gives 150 % 100 = 50, so 49.
std::string icmpEchoPayload(uint16_t sequenceNumber)
{
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%28zd bottles of beer on the wall",
                                     static_cast<ssize_t>(99 - sequenceNumber % 100));
    return std::string(text, static_cast<size_t>(length));
}

std::string icmpEchoRequest(int family, uint16_t identifier, uint16_t sequenceNumber)
{
    if (family != AF_INET && family != AF_INET6)
        return std::string();
    const std::string payload = icmpEchoPayload(sequenceNumber);
    // The packet layout relies on exactly 56 payload bytes, so any other size yields no request.
    if (payload.size() != echoPayloadSize)
        return std::string();
    std::string packet(echoHeaderSize, '\0');
    // The code byte and the checksum stay zero while the checksum is computed over the whole
    // packet; the result is then stored at offset 2.
    packet[0] = static_cast<char>(family == AF_INET ? ICMP_ECHO : ICMP6_ECHO_REQUEST);
    writeBigEndian16(packet, 4, identifier);
    writeBigEndian16(packet, 6, sequenceNumber);
    packet += payload;
    if (family == AF_INET)
        writeBigEndian16(
            packet, 2,
            __calcChecksumMac(reinterpret_cast<const uint8_t*>(packet.data()), packet.size()));
    return packet;
}

namespace
{

// The ICMP message of the packet when it is an echo reply in good form (header and checksum
// checked), whoever it answers; false otherwise.
bool echoReplyMessage(const std::string& packet, int family, bool withIpHeader, std::string& icmp)
{
    size_t headerLength = 0;
    if (family == AF_INET && withIpHeader)
    {
        // 20 bytes is the shortest IPv4 header.
        if (packet.size() < 20 + echoHeaderSize)
            return false;
        const uint8_t first = static_cast<uint8_t>(packet[0]);
        // The high nibble must be version 4, and the protocol byte at offset 9 must be ICMP.
        if (first < 0x40 || first > 0x4F || static_cast<uint8_t>(packet[9]) != IPPROTO_ICMP)
            return false;
        // The low nibble counts 32-bit words: 0x45 gives 20 bytes.
        headerLength = (first & 0x0F) * 4u;
    }
    if (packet.size() < headerLength + echoHeaderSize)
        return false;

    icmp = packet.substr(headerLength);
    const uint8_t type = static_cast<uint8_t>(icmp[0]);
    if (family == AF_INET)
    {
        // The checksum is verified by zeroing its field, recomputing and restoring the received
        // value.
        const uint16_t received = readBigEndian16(icmp, 2);
        writeBigEndian16(icmp, 2, 0);
        const uint16_t computed =
            __calcChecksumMac(reinterpret_cast<const uint8_t*>(icmp.data()), icmp.size());
        writeBigEndian16(icmp, 2, received);
        if (received != computed || type != ICMP_ECHOREPLY)
            return false;
    }
    else if (family != AF_INET6 || type != ICMP6_ECHO_REPLY)
        return false;
    // An echo reply must carry code 0.
    return icmp[1] == 0;
}

} // namespace

bool validateIcmpEchoReply(std::string& packet, int family, bool withIpHeader, uint16_t identifier,
                           uint16_t nextSequenceNumber)
{
    std::string icmp;
    if (!echoReplyMessage(packet, family, withIpHeader, icmp) ||
        readBigEndian16(icmp, 4) != identifier || readBigEndian16(icmp, 6) >= nextSequenceNumber)
        return false;
    // On success the caller keeps only the ICMP message, without any IP header.
    packet = icmp;
    return true;
}

bool isOtherEchoReply(const std::string& packet, int family, bool withIpHeader, uint16_t identifier)
{
    std::string icmp;
    return echoReplyMessage(packet, family, withIpHeader, icmp) &&
           readBigEndian16(icmp, 4) != identifier;
}

namespace
{
// Null means socket(2) is used.
std::atomic<IcmpSocketFunction> socketFunction{nullptr};

int makeSocket(int domain, int type, int protocol)
{
    const IcmpSocketFunction function = socketFunction.load();
    return function != nullptr ? function(domain, type, protocol)
                               : ::socket(domain, type, protocol);
}
} // namespace

void __setIcmpSocketFunction(IcmpSocketFunction function)
{
    socketFunction.store(function);
}

int openIcmpSocket(int family, IcmpSocketKind& kind, int& error)
{
    kind = NoIcmpSocket;
    error = EAFNOSUPPORT;
    if (family != AF_INET && family != AF_INET6)
        return -1;
    const int protocol = family == AF_INET ? IPPROTO_ICMP : IPPROTO_ICMPV6;

    // The datagram socket is tried first and the raw one is the fallback. The error reported is
    // the raw attempt's errno.
    int descriptor = makeSocket(family, SOCK_DGRAM | SOCK_CLOEXEC, protocol);
    if (descriptor >= 0)
    {
        kind = DatagramIcmpSocket;
        return descriptor;
    }
    descriptor = makeSocket(family, SOCK_RAW | SOCK_CLOEXEC, protocol);
    if (descriptor < 0)
    {
        error = errno;
        return -1;
    }
    // A raw socket sees every ICMP message of the machine: our own echo requests to a local
    // address, neighbour discovery and the like. Only echo replies and error reports can
    // concern us.
    bool filtered;
    if (family == AF_INET)
    {
        icmp_filter filter;
        // Set bits in ICMP_FILTER are blocked, so the complement of the wanted types blocks
        // everything else.
        filter.data =
            ~((1u << ICMP_ECHOREPLY) | (1u << ICMP_DEST_UNREACH) | (1u << ICMP_SOURCE_QUENCH) |
              (1u << ICMP_TIME_EXCEEDED) | (1u << ICMP_PARAMETERPROB));
        filtered = setsockopt(descriptor, SOL_RAW, ICMP_FILTER, &filter, sizeof filter) == 0;
    }
    else
    {
        icmp6_filter filter;
        ICMP6_FILTER_SETBLOCKALL(&filter);
        ICMP6_FILTER_SETPASS(ICMP6_ECHO_REPLY, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_DST_UNREACH, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_PACKET_TOO_BIG, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_TIME_EXCEEDED, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_PARAM_PROB, &filter);
        filtered =
            setsockopt(descriptor, IPPROTO_ICMPV6, ICMP6_FILTER, &filter, sizeof filter) == 0;
    }
    // A raw socket whose filter could not be set is closed rather than returned unfiltered.
    if (!filtered)
    {
        error = errno;
        close(descriptor);
        return -1;
    }
    kind = RawIcmpSocket;
    return descriptor;
}

} // namespace plat
} // namespace orv
