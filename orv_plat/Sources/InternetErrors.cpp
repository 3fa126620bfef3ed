#include "orv_plat/Sources/InternetErrors.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include <initializer_list>

namespace orv
{
namespace plat
{

namespace
{

struct ErrorRow
{
    int32_t platformCode;
    int32_t publicCode;
    // The libcurl failures reported with this platform code.
    std::initializer_list<CURLcode> curlCodes;
};

// Rows without libcurl failures are codes that this platform's sends never produce, or
// produce only after a closer look (the certificate rows); they stay so that a code handed
// over from elsewhere still maps as callers expect.
const ErrorRow errorTable[] = {
    {-999, 20, {CURLE_ABORTED_BY_CALLBACK}},    // cancelled
    {-1000, 30, {CURLE_URL_MALFORMAT}},         // bad URL
    {-1002, 40, {CURLE_UNSUPPORTED_PROTOCOL}},  // unsupported URL
    {-1001, 50, {CURLE_OPERATION_TIMEDOUT}},    // timed out
    {-1009, 60, {}},                            // not connected to the Internet
    {-1006, 70, {CURLE_COULDNT_RESOLVE_PROXY}}, // DNS lookup failed
    {-1003, 80, {CURLE_COULDNT_RESOLVE_HOST}},  // cannot find host
    {-1004, 90, {CURLE_COULDNT_CONNECT}},       // cannot connect to host
    // The connection was lost.
    {-1005,
     100,
     {CURLE_SEND_ERROR, CURLE_RECV_ERROR, CURLE_PARTIAL_FILE, CURLE_HTTP2, CURLE_HTTP2_STREAM,
      CURLE_HTTP3}},
    {-1007, 110, {CURLE_TOO_MANY_REDIRECTS}}, // too many redirects
    {-1010, 120, {}},                         // redirect to a non-existent location
    {-1011, 130, {CURLE_GOT_NOTHING}},        // bad server response (also a non-2xx status)
    {-1017, 130, {CURLE_WEIRD_SERVER_REPLY, CURLE_BAD_CONTENT_ENCODING}}, // cannot parse
    {-1013, 140, {CURLE_LOGIN_DENIED, CURLE_AUTH_ERROR}}, // user authentication required
    {-1205, 150, {}},                                     // client certificate rejected
    {-1204, 160, {}},                                     // server certificate not yet valid
    {-1201, 170, {}},                                     // server certificate has a bad date
    {-1203, 180, {}},                                     // server certificate has an unknown root
    {-1100, 190, {}},                                     // file does not exist
    // Public code 10 ("other") for the rows below.
    // The secure connection failed: handshake, ciphers, local certificate store.
    {-1200,
     10,
     {CURLE_SSL_CONNECT_ERROR, CURLE_SSL_CIPHER, CURLE_SSL_CACERT_BADFILE, CURLE_SSL_CRL_BADFILE,
      CURLE_SSL_ENGINE_NOTFOUND, CURLE_SSL_ENGINE_SETFAILED, CURLE_SSL_ENGINE_INITFAILED}},
    // The server's certificate is not trusted; such a server is refused.
    {-1202,
     10,
     {CURLE_PEER_FAILED_VERIFICATION, CURLE_SSL_ISSUER_ERROR, CURLE_SSL_PINNEDPUBKEYNOTMATCH,
      CURLE_SSL_INVALIDCERTSTATUS}},
    {-1206, 10, {CURLE_SSL_CLIENTCERT, CURLE_SSL_CERTPROBLEM}}, // client certificate required
    {-1103, 10, {CURLE_FILESIZE_EXCEEDED}},                     // data too large
    {-1022, 10, {}}, // a secure connection is required (a redirect off HTTPS)
};

// The certificate rows for the verification results that have one of their own.
int32_t certificateCode(long verifyResult)
{
    switch (verifyResult)
    {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return -1201;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return -1204;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return -1203;
    default:
        return -1202;
    }
}

} // namespace

int32_t __internetErrorCodeForCurl(int curlCode, long verifyResult)
{
    if (curlCode == CURLE_OK)
        return __internetErrorNone;
    if (curlCode == CURLE_PEER_FAILED_VERIFICATION)
        return certificateCode(verifyResult);
    for (const ErrorRow& row : errorTable)
    {
        for (CURLcode code : row.curlCodes)
        {
            if (code == curlCode)
                return row.platformCode;
        }
    }
    return __internetErrorUnknown;
}

int32_t __internetPublicErrorCode(int32_t platformCode, bool post)
{
    if (platformCode == __internetErrorNone)
        return 0;
    // Callers of a GET have always told "not sent at all" apart by -1; a POST reports it as
    // any other failure.
    if (platformCode == __internetErrorUnknown)
        return post ? 10 : -1;
    for (const ErrorRow& row : errorTable)
    {
        if (row.platformCode == platformCode)
            return row.publicCode;
    }
    return 10;
}

} // namespace plat
} // namespace orv
