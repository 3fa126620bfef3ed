// What each kind of exchange with the maker's servers may cost: the most bytes its reply may
// have and the seconds the whole request may take, redirects included. A server that sends
// more is cut off at the limit, and one that drips its reply a few bytes at a time at the
// deadline; either way the request fails at once, nothing of the reply is parsed, and the
// next request of its kind may run.
//
// The figures lie far above what the servers send (a key reply is about 1.5 KB for a 2048-bit
// key and 2.5 KB for a 4096-bit one; an update check's reply and a session's start a few
// hundred bytes), so only a faulty or hostile server meets them.
#pragma once

#include <cstddef>

namespace orv
{
namespace common
{

struct __RequestLimits
{
    std::size_t replyBytes;
    double seconds;
};

inline constexpr __RequestLimits keyRequestLimits{8u << 10, 60.0};
inline constexpr __RequestLimits updateCheckRequestLimits{64u << 10, 60.0};
// The metrics server's replies: a session's start is read, the others are not.
inline constexpr __RequestLimits metricsRequestLimits{16u << 10, 60.0};
// A download of an update may take as many bytes as any reply of the platform (64 MiB) and
// half an hour: 64 MiB arrive in that time over a link of 300 kbit/s. It runs in the
// background, so its deadline holds nobody up; a link silent for a minute ends it anyway.
inline constexpr __RequestLimits downloadRequestLimits{64u << 20, 1800.0};

// Sets the limits on a request (any of the framework's GET and POST requests).
template <class Request> void __limitRequest(Request& request, const __RequestLimits& limits)
{
    request.setReplyLimit(limits.replyBytes);
    request.setDeadline(limits.seconds);
}

} // namespace common
} // namespace orv
