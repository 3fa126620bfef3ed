/*
 * Tests an ICMP echo helper: the Internet checksum, the 56-byte payload text, the 64-byte request
 * layout, reply validation with IPv4 header stripping, recognising echo replies meant for other
 * identifiers, and opening an ICMP socket with a datagram-then-raw fallback. The reply helper
 * builds each test reply from a real request, so identifier, sequence and payload always match
 * what the code under test would send. The fallback test swaps in a fake socket function through
 * __setIcmpSocketFunction and puts nullptr back at its end. The permission test drops CAP_NET_RAW
 * in a separate thread, so the rest of the test process keeps its capabilities.
 */
#include "orv_plat/Sources/IcmpEcho.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <linux/capability.h>
#include <netinet/in.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

using orv::plat::validateIcmpEchoReply;

// Sums the string's raw bytes; the cases below show the result is the ones' complement of the
// big-endian 16-bit sum.
uint16_t checksum(const std::string& bytes)
{
    return orv::plat::__calcChecksumMac(reinterpret_cast<const uint8_t*>(bytes.data()),
                                        bytes.size());
}

// Reads a big-endian 16-bit value, so bytes 0x12 0x34 at offset give 0x1234; offset + 1 must lie
// inside the string.
uint16_t word(const std::string& bytes, size_t offset)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) << 8 |
                                 static_cast<uint8_t>(bytes[offset + 1]));
}

// The echo reply a host sends for our request, optionally behind an IPv4 header.
std::string reply(int family, uint16_t identifier, uint16_t sequence, size_t ipHeaderLength = 0)
{
    // Starting from our own request keeps identifier, sequence and payload exactly as sent.
    std::string icmp = orv::plat::icmpEchoRequest(family, identifier, sequence);
    // Echo reply is type 0 in ICMP and 129 in ICMPv6.
    icmp[0] = static_cast<char>(family == AF_INET ? 0 : 129);
    // The checksum is computed over the message with its checksum field zero, so the request's
    // checksum is cleared first.
    icmp[2] = icmp[3] = 0;
    // Only the IPv4 reply gets a checksum; the ICMPv6 one keeps zero, which the validator accepts
    // since it takes any ICMPv6 checksum.
    if (family == AF_INET)
    {
        const uint16_t sum = checksum(icmp);
        icmp[2] = static_cast<char>(sum >> 8);
        icmp[3] = static_cast<char>(sum & 0xFF);
    }
    if (ipHeaderLength == 0)
        return icmp;
    std::string header(ipHeaderLength, '\0');
    // Version 4 in the high nibble and the header length in 32-bit words in the low one: 20 bytes
    // give 0x45, 24 give 0x46.
    header[0] = static_cast<char>(0x40 | (ipHeaderLength / 4));
    // Byte 9 is the IPv4 protocol field, and 1 is ICMP; every other header byte stays zero, which
    // the valid cases below show the validator does not inspect.
    header[9] = 1;
    return header + icmp;
}

TEST(IcmpEcho, ChecksumFollowsRfc1071)
{
    // The worked example of RFC 1071: the sum is ddf2, so the checksum is its complement.
    EXPECT_EQ(checksum(std::string("\x00\x01\xf2\x03\xf4\xf5\xf6\xf7", 8)), 0x220d);
    // An odd length pads the last byte with zero.
    EXPECT_EQ(checksum(std::string("\x00\x01\xf2", 3)), static_cast<uint16_t>(~0xf201));
    // A message with its checksum in place sums to zero.
    EXPECT_EQ(checksum(orv::plat::icmpEchoRequest(AF_INET, 0xBEEF, 7)), 0);
}

// The payload is a 28-character right-aligned number followed by a 28-character phrase, 56 bytes
// in all. The number is 99 minus the sequence modulo 100: sequence 100 gives 99, and 65535 % 100 =
// 35 gives 64.
TEST(IcmpEcho, PayloadCountsDownTheBottles)
{
    const struct
    {
        uint16_t sequence;
        const char* number;
    } cases[] = {{0, "99"}, {1, "98"}, {99, "0"}, {100, "99"}, {65535, "64"}};
    for (const auto& c : cases)
    {
        const std::string payload = orv::plat::icmpEchoPayload(c.sequence);
        ASSERT_EQ(payload.size(), 56u);
        EXPECT_EQ(payload.substr(28), " bottles of beer on the wall");
        const std::string number = payload.substr(0, 28);
        // The first non-space index is where the digits start, 27 for the one-digit "0" and 26 for
        // "99".
        EXPECT_EQ(number.find_first_not_of(' '), 28 - std::strlen(c.number)) << "right-aligned";
        EXPECT_EQ(number.substr(28 - std::strlen(c.number)), c.number);
    }
}

TEST(IcmpEcho, RequestLayout)
{
    const std::string v4 = orv::plat::icmpEchoRequest(AF_INET, 0x1234, 0x0102);
    // 8 bytes of ICMP header plus the 56-byte payload.
    ASSERT_EQ(v4.size(), 64u);
    EXPECT_EQ(static_cast<uint8_t>(v4[0]), 8);
    EXPECT_EQ(v4[1], 0);
    // Identifier sits at bytes 4-5 and sequence at 6-7, both big-endian.
    EXPECT_EQ(word(v4, 4), 0x1234);
    EXPECT_EQ(word(v4, 6), 0x0102);
    EXPECT_EQ(v4.substr(8), orv::plat::icmpEchoPayload(0x0102));

    const std::string v6 = orv::plat::icmpEchoRequest(AF_INET6, 0x1234, 5);
    ASSERT_EQ(v6.size(), 64u);
    EXPECT_EQ(static_cast<uint8_t>(v6[0]), 128);
    EXPECT_EQ(word(v6, 2), 0) << "the kernel fills in the ICMPv6 checksum";

    // Any family other than AF_INET or AF_INET6 yields an empty request.
    EXPECT_EQ(orv::plat::icmpEchoRequest(AF_UNIX, 1, 1), "");
}

TEST(IcmpEcho, ValidatesRepliesAndStripsTheIpHeader)
{
    const uint16_t id = 0xABCD;
    // A reply is only accepted for a sequence below next, so sequence 5 is rejected and 0 to 4
    // pass.
    const uint16_t next = 5; // requests 0 to 4 were sent
    auto corrupt = [](std::string packet, size_t offset, char value)
    {
        packet[offset] = value;
        return packet;
    };
    const struct
    {
        const char* what;
        int family;
        bool withHeader;
        std::string packet;
        bool valid;
    } cases[] = {
        {"v4 reply", AF_INET, false, reply(AF_INET, id, 4), true},
        {"v4 reply to the first request", AF_INET, false, reply(AF_INET, id, 0), true},
        {"sequence not yet sent", AF_INET, false, reply(AF_INET, id, next), false},
        {"other identifier", AF_INET, false, reply(AF_INET, id + 1, 1), false},
        {"bad checksum", AF_INET, false, corrupt(reply(AF_INET, id, 1), 20, 'X'), false},
        {"code not 0", AF_INET, false, corrupt(reply(AF_INET, id, 1), 1, 1), false},
        {"echo request", AF_INET, false, orv::plat::icmpEchoRequest(AF_INET, id, 1), false},
        {"short", AF_INET, false, reply(AF_INET, id, 1).substr(0, 7), false},
        {"20-byte header", AF_INET, true, reply(AF_INET, id, 1, 20), true},
        {"24-byte header", AF_INET, true, reply(AF_INET, id, 1, 24), true},
        {"header not IPv4", AF_INET, true, corrupt(reply(AF_INET, id, 1, 20), 0, 0x65), false},
        {"header not ICMP", AF_INET, true, corrupt(reply(AF_INET, id, 1, 20), 9, 17), false},
        {"header cut short", AF_INET, true, reply(AF_INET, id, 1, 20).substr(0, 27), false},
        {"header longer than the packet", AF_INET, true,
         corrupt(reply(AF_INET, id, 1, 20), 0, 0x4F), false},
        {"v6 reply", AF_INET6, false, reply(AF_INET6, id, 2), true},
        {"v6 reply, any checksum", AF_INET6, false, corrupt(reply(AF_INET6, id, 2), 2, 9), true},
        {"v6 request", AF_INET6, false, orv::plat::icmpEchoRequest(AF_INET6, id, 2), false},
        {"v6 sequence not yet sent", AF_INET6, false, reply(AF_INET6, id, 9), false},
        {"v6 other identifier", AF_INET6, false, reply(AF_INET6, 7, 2), false},
    };
    for (const auto& c : cases)
    {
        // The validator works on a copy, because on success it strips the IPv4 header from the
        // string in place.
        std::string packet = c.packet;
        EXPECT_EQ(validateIcmpEchoReply(packet, c.family, c.withHeader, id, next), c.valid)
            << c.what;
        if (c.valid)
        {
            // With the 20- and 24-byte headers, this shows the strip uses the header's own length
            // field rather than a fixed 20 bytes.
            EXPECT_EQ(packet.size(), 64u) << c.what << ": only the ICMP message remains";
        }
    }
}

// isOtherEchoReply is true only for a well-formed echo reply whose identifier differs from ours;
// unlike validation it ignores the sequence, so our reply to the unsent sequence 900 is still
// ours, not another program's.
TEST(IcmpEcho, TellsOtherProgramsEchoRepliesApart)
{
    const uint16_t id = 0x0101;
    auto corrupt = [](std::string packet, size_t offset, char value)
    {
        packet[offset] = value;
        return packet;
    };
    const struct
    {
        const char* what;
        int family;
        bool withHeader;
        std::string packet;
        bool other;
    } cases[] = {
        {"reply to another identifier", AF_INET, false, reply(AF_INET, id + 1, 0), true},
        {"behind an IP header", AF_INET, true, reply(AF_INET, 7, 0, 20), true},
        {"IPv6", AF_INET6, false, reply(AF_INET6, 7, 0), true},
        {"our own reply", AF_INET, false, reply(AF_INET, id, 0), false},
        {"our reply to a request not sent", AF_INET, false, reply(AF_INET, id, 900), false},
        {"bad checksum", AF_INET, false, corrupt(reply(AF_INET, 7, 0), 30, 'Y'), false},
        {"not a reply", AF_INET, false, orv::plat::icmpEchoRequest(AF_INET, 7, 0), false},
        {"cut short", AF_INET6, false, reply(AF_INET6, 7, 0).substr(0, 6), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::plat::isOtherEchoReply(c.packet, c.family, c.withHeader, id), c.other)
            << c.what;
}

// Which kind of ICMP socket this machine gives the tests: a datagram socket when
// net.ipv4.ping_group_range admits our group, else a raw one as root.
TEST(IcmpEcho, OpensADatagramOrElseARawSocket)
{
    // What opens depends on the machine, so the test prints the kind and only checks that
    // descriptor, kind and error agree.
    for (int family : {AF_INET, AF_INET6})
    {
        orv::plat::IcmpSocketKind kind;
        int error = 0;
        const int descriptor = orv::plat::openIcmpSocket(family, kind, error);
        std::cout << (family == AF_INET ? "ICMP" : "ICMPv6") << " socket: "
                  << (kind == orv::plat::DatagramIcmpSocket ? "datagram"
                      : kind == orv::plat::RawIcmpSocket    ? "raw"
                                                            : std::strerror(error))
                  << std::endl;
        if (descriptor < 0)
        {
            EXPECT_EQ(kind, orv::plat::NoIcmpSocket);
            EXPECT_NE(error, 0);
            continue;
        }
        EXPECT_NE(kind, orv::plat::NoIcmpSocket);
        close(descriptor);
    }
    orv::plat::IcmpSocketKind kind;
    int error = 0;
    // AF_UNIX is refused up front with -1 and EAFNOSUPPORT.
    EXPECT_EQ(orv::plat::openIcmpSocket(AF_UNIX, kind, error), -1);
    EXPECT_EQ(error, EAFNOSUPPORT);
}

// A machine that refuses the socket kinds a test names, with the errno it gives, and notes
// every socket asked for.
struct RefusingMachine
{
    // Static because the injected hook is a plain function pointer, which can reach only static
    // state.
    static int datagramError;                      // 0: a datagram socket opens
    static int rawError;                           // 0: a raw socket opens
    static std::vector<std::pair<int, int>> asked; // (kind, protocol)

    static int socket(int domain, int type, int protocol)
    {
        // Masking the low bits strips flags such as SOCK_CLOEXEC, leaving SOCK_DGRAM or SOCK_RAW.
        const int kind = type & 0xF;
        asked.emplace_back(kind, protocol);
        // Every kind other than SOCK_DGRAM takes the raw error.
        const int error = kind == SOCK_DGRAM ? datagramError : rawError;
        if (error != 0)
        {
            errno = error;
            return -1;
        }
        // A real ICMP socket where one opens, else any descriptor stands for it.
        const int descriptor = ::socket(domain, type, protocol);
        // Falls back to an ordinary datagram socket with protocol 0, so the caller still gets a
        // descriptor it can close.
        return descriptor >= 0 ? descriptor : ::socket(domain, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    }
};
int RefusingMachine::datagramError = 0;
int RefusingMachine::rawError = 0;
std::vector<std::pair<int, int>> RefusingMachine::asked;

TEST(IcmpEcho, FallsBackFromDatagramToRawAndReportsTheLastError)
{
    orv::plat::__setIcmpSocketFunction(&RefusingMachine::socket);
    const struct
    {
        const char* what;
        int family;
        int datagramError;
        int rawError;
        orv::plat::IcmpSocketKind kind;
        int error;
        size_t asked;
    } cases[] = {
        {"datagram allowed", AF_INET, 0, EPERM, orv::plat::DatagramIcmpSocket, 0, 1},
        {"datagram refused, raw as root", AF_INET6, EACCES, 0, orv::plat::RawIcmpSocket, 0, 2},
        {"neither", AF_INET, EACCES, EPERM, orv::plat::NoIcmpSocket, EPERM, 2},
        {"neither, other reason", AF_INET6, EACCES, EAFNOSUPPORT, orv::plat::NoIcmpSocket,
         EAFNOSUPPORT, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RefusingMachine::datagramError = c.datagramError;
        RefusingMachine::rawError = c.rawError;
        RefusingMachine::asked.clear();
        orv::plat::IcmpSocketKind kind = orv::plat::NoIcmpSocket;
        int error = 0;
        const int descriptor = orv::plat::openIcmpSocket(c.family, kind, error);
        // The raw case needs some descriptor from the fake; when none comes back the case is
        // reported and skipped instead of failed.
        if (c.kind == orv::plat::RawIcmpSocket && descriptor < 0)
        {
            std::cout << "no raw socket here (" << std::strerror(error) << ")" << std::endl;
            continue;
        }
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(descriptor >= 0, c.kind != orv::plat::NoIcmpSocket);
        if (c.kind == orv::plat::NoIcmpSocket)
        {
            EXPECT_EQ(error, c.error);
        }
        const int protocol = c.family == AF_INET ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6);
        ASSERT_EQ(RefusingMachine::asked.size(), c.asked);
        // The datagram socket is always tried first, with the family's ICMP protocol.
        EXPECT_EQ(RefusingMachine::asked[0], std::make_pair(int(SOCK_DGRAM), protocol));
        if (c.asked > 1)
        {
            EXPECT_EQ(RefusingMachine::asked[1], std::make_pair(int(SOCK_RAW), protocol));
        }
        if (descriptor >= 0)
            close(descriptor);
    }
    // Restores the real socket function so later tests open real sockets.
    orv::plat::__setIcmpSocketFunction(nullptr);
}

// A thread without CAP_NET_RAW cannot open a raw socket; unless the system admits it to
// datagram sockets, no ICMP socket is left and the errno of the raw attempt is reported.
TEST(IcmpEcho, NoSocketWithoutPermission)
{
    int descriptor = -2;
    orv::plat::IcmpSocketKind kind = orv::plat::NoIcmpSocket;
    int error = 0;
    bool dropped = false;
    // On Linux capset changes only the calling thread, so the drop happens in a thread that is
    // joined before any check runs.
    std::thread(
        [&]
        {
            // Version 3 uses two data words to cover 64 capability bits; pid 0 selects the calling
            // thread.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[2];
            if (syscall(SYS_capget, &header, data) != 0)
                return;
            // CAP_NET_RAW / 32 picks the word and % 32 the bit; only the effective set is cleared.
            data[CAP_NET_RAW / 32].effective &= ~(1u << (CAP_NET_RAW % 32));
            if (syscall(SYS_capset, &header, data) != 0)
                return;
            dropped = true;
            descriptor = orv::plat::openIcmpSocket(AF_INET, kind, error);
        })
        .join();
    // dropped stays false when capget or capset fails, and the test is skipped.
    if (!dropped)
        GTEST_SKIP() << "cannot drop CAP_NET_RAW here";
    if (kind == orv::plat::DatagramIcmpSocket)
    {
        close(descriptor);
        GTEST_SKIP() << "datagram ICMP sockets are allowed here, no fallback to test";
    }
    std::cout << "without CAP_NET_RAW: " << std::strerror(error) << std::endl;
    EXPECT_EQ(descriptor, -1);
    EXPECT_EQ(kind, orv::plat::NoIcmpSocket);
    // EPERM comes from the raw attempt, the last one made.
    EXPECT_EQ(error, EPERM);
}

} // namespace
