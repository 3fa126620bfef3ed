// ICMP echo on this platform: the echo request the reachability probe sends, the check of a
// reply, and the socket it is sent on. Linux offers two kinds of ICMP socket: a datagram
// ("ping") socket for the groups that net.ipv4.ping_group_range admits, whose replies come
// without an IP header and whose echo identifier the kernel assigns; and a raw socket
// (CAP_NET_RAW, as root), on which IPv4 replies come with their IP header and the identifier
// is ours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orv
{
namespace plat
{

enum IcmpSocketKind
{
    NoIcmpSocket = 0,
    DatagramIcmpSocket = 1,
    RawIcmpSocket = 2
};

// The Internet checksum (RFC 1071) of the bytes taken as big-endian 16-bit words, to be
// stored big-endian.
uint16_t __calcChecksumMac(const uint8_t* bytes, size_t length);

// The 56 payload bytes of the echo request with the sequence number: 99 minus the number
// modulo 100, right-aligned in 28 characters, then " bottles of beer on the wall".
std::string icmpEchoPayload(uint16_t sequenceNumber);

// The 64-byte echo request for AF_INET (type 8, with its checksum) or AF_INET6 (type 128, the
// checksum left 0 for the kernel); empty for any other family.
std::string icmpEchoRequest(int family, uint16_t identifier, uint16_t sequenceNumber);

// Whether the packet is the echo reply to one of our requests: type 0 (IPv4, checksum
// correct) or 129 (IPv6), code 0, our identifier and a sequence number below the next one
// to be sent. With an IP header (IPv4 on a raw socket) the header is checked and, on
// success, removed from the packet.
bool validateIcmpEchoReply(std::string& packet, int family, bool withIpHeader, uint16_t identifier,
                           uint16_t nextSequenceNumber);

// Whether the packet is a well-formed echo reply (IPv4 with a correct checksum, or IPv6) that
// carries another identifier: the answer to somebody else's ping, which a raw socket sees too.
bool isOtherEchoReply(const std::string& packet, int family, bool withIpHeader,
                      uint16_t identifier);

// What openIcmpSocket makes its sockets with: socket(2), unless a test puts another function
// in its place to stand for a machine that refuses one kind of socket or both. Null puts
// socket(2) back.
using IcmpSocketFunction = int (*)(int domain, int type, int protocol);
void __setIcmpSocketFunction(IcmpSocketFunction function);

// Opens an ICMP socket for AF_INET or AF_INET6: a datagram socket where the system allows
// it, else a raw one, which is made to pass only echo replies and error reports (not echo
// requests, neither our own nor others'). The descriptor, or -1 with error set to the errno
// of the last attempt.
int openIcmpSocket(int family, IcmpSocketKind& kind, int& error);

} // namespace plat
} // namespace orv
