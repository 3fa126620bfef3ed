// The failures of the framework's HTTP requests. A failed request reports a platform error
// code (the URL-loading system's codes: -1001 timed out, -1004 cannot connect …) and a
// public code in steps of ten that callers test; one table holds both and the libcurl
// failures behind each.
#pragma once

#include <cstdint>

namespace orv
{
namespace plat
{

// Codes the requests give outside libcurl's failures.
constexpr int32_t __internetErrorNone = 0;
// The request could not be sent at all, or it failed without a known cause.
constexpr int32_t __internetErrorUnknown = -1;
constexpr int32_t __internetErrorCancelled = -999;
// A response whose status is not 2xx.
constexpr int32_t __internetErrorBadServerResponse = -1011;
// A reply cut short: inside its head, or inside a compressed body.
constexpr int32_t __internetErrorConnectionLost = -1005;
// A reply whose body is in an encoding that was not offered, or that does not decode.
constexpr int32_t __internetErrorCannotParseResponse = -1017;
// A reply larger than the requests accept.
constexpr int32_t __internetErrorDataTooLarge = -1103;
// A redirect that would leave HTTPS for a connection without TLS.
constexpr int32_t __internetErrorInsecureRedirect = -1022;

// The platform code of a libcurl result (a CURLcode); CURLE_OK gives 0 and a failure the
// table does not know gives __internetErrorUnknown. A server certificate that could not be
// verified is told apart by the verification result of the TLS library (an X509_V_ERR_*
// code, libcurl's CURLINFO_SSL_VERIFYRESULT): expired, not yet valid, unknown root, or
// untrusted for any other reason.
int32_t __internetErrorCodeForCurl(int curlCode, long verifyResult = 0);

// The public code of a platform code: 0 for 0, the table's code for a code it lists, 10 for
// any other. The unknown failure (-1) is -1 for a GET and 10 for a POST.
int32_t __internetPublicErrorCode(int32_t platformCode, bool post);

} // namespace plat
} // namespace orv
