// One HTTP(S) request as the platform layer sends it: URL, method, header fields and body,
// sent synchronously over libcurl on the calling thread. It plays the part of the system's
// URL request and URL-loading calls for the framework's GET and POST requests.
//
// Sending follows redirects (HTTP and HTTPS only, at most 16; once on HTTPS, never off it),
// verifies TLS peers against the system's certificate store and gives up on a server that
// stays silent: connecting, and every stretch without data afterwards, may take at most the
// request time-out (60 s unless a test sets another). Every send also has a deadline for the
// whole of it, redirects included (60 s unless the request sets another), so that a server
// that drips its reply cannot hold a request for as long as it likes. A send can be
// cancelled from any thread; it then ends at once. A TLS peer whose certificate or name
// cannot be verified is refused.
//
// Redirects: after a 301, 302 or 303 a POST goes on as a GET without its body and the
// header fields that described it ("Content-Length", "Content-Type"); a 303 turns any
// method but GET and HEAD into a GET. The header fields set on the request go only to the
// origin (scheme, host and port) of the URL they were set for.
//
// Replies: gzip bodies are offered and decoded here, and checked whole; a reply cut inside
// its head or inside a gzip body, or in an encoding that was not offered, fails, and so does
// a reply whose body, as it arrives or once decoded, outgrows the reply size limit.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace plat
{

// Readies the HTTP library, and the TLS library under it, once per process; a send does it
// too. The plug-in's start calls it on the main thread before any request thread runs, so
// that the set-up never races a send and the libraries' own exit handlers are in place before
// the plug-in's (which must stop the request threads first: exit handlers run in the reverse
// order of their registration).
void __prepareInternet();

// Seconds that a connection, or a pause in a reply, may last before the send fails with a
// time-out (-1001): 60 s. Process-wide.
double __internetRequestTimeout();
// For tests only, so that a silent server fails them in about a second rather than a
// minute; the product never calls it. A pause is measured in whole seconds, so values below
// one second give one second. Values that are not a positive number restore 60 s. Affects
// sends that start afterwards.
void __setInternetRequestTimeout(double seconds);

// For tests only, so that requests for the real servers' names reach servers of the test
// run: every send that starts afterwards connects, for each route "name:port:address:port",
// to that address and port in place of the name and port (the request still names the
// original host and verifies a TLS peer for it), and verifies TLS peers against the
// certificate authorities of the PEM file in place of the system's store. Empty values
// restore the product's behaviour; the product never calls it.
void __setInternetTestRouting(const std::vector<std::string>& routes, const std::string& caFile);

// Seconds that a whole send may take, from its start to the last byte of the reply,
// redirects included, unless the request sets its own deadline: 60 s.
constexpr double __defaultInternetDeadline = 60.0;
// For tests only, so that a test of a deadline need not wait a minute: every send that
// starts afterwards has a deadline of at most this many seconds, whatever its request set.
// Values that are not a positive number remove the cap.
void __setInternetDeadlineCap(double seconds);

// The most bytes a reply may have, both as it arrives and once decoded; a larger one fails
// with -1103. 64 MiB: the largest reply the system expects is the download of an update,
// a plug-in archive of a few megabytes, and every reply is held in memory whole (twice,
// while its callback runs), so the bound keeps a hostile server from taking the host's
// memory. Process-wide; a request may set a smaller limit of its own for the kind of reply
// it expects.
constexpr std::size_t __defaultInternetReplyLimit = 64u << 20;
std::size_t __internetReplyLimit();
// For tests only, so that a reply over the limit need not be 64 MiB; 0 restores the
// default. Affects sends that start afterwards.
void __setInternetReplyLimit(std::size_t bytes);

class __URLRequest
{
public:
    // A GET of the URL (UTF-8 text, used as given).
    explicit __URLRequest(const std::string& url);
    virtual ~__URLRequest();

    const std::string& url() const { return __url; }
    void setHTTPMethod(const std::string& method);
    // Sets the field, replacing an earlier value of the same name.
    void setValueForHTTPHeaderField(const std::string& value, const std::string& field);
    void setHTTPBody(const std::string& body);

    // The most bytes this request's reply may have, as it arrives and once decoded; 0 (the
    // default) for the process-wide limit, which also bounds any larger value. Safe from any
    // thread; a send takes the value it finds when it starts.
    void setReplyLimit(std::size_t bytes);
    std::size_t replyLimit() const;
    // Seconds that a whole send of this request may take; values that are not a positive
    // number give the default, 60 s. Safe from any thread; a send takes the value it finds
    // when it starts.
    void setDeadline(double seconds);
    double deadline() const;

    // Whether the request can be sent at all: an absolute http or https URL with a host.
    bool canHandle() const;

    // Sends the request and waits for the whole reply. True when a response arrived, with its
    // status code and body (whatever the status); false otherwise, with the platform error
    // code of the failure (see InternetErrors.h) and a description. Not re-entrant: one send
    // at a time per request.
    bool sendSynchronous(long& statusCode, std::string& body, int32_t& errorCode,
                         std::string& description);

    // Ends the send in progress at once, and every later one until clearCancel(), with the
    // cancelled error. Safe from any thread.
    void cancel();
    bool cancelled() const { return __cancelled; }
    // Lets later sends go out again after a cancel().
    void clearCancel();

private:
    __URLRequest(const __URLRequest&) = delete;
    __URLRequest& operator=(const __URLRequest&) = delete;

    struct Hop;
    // One request and its reply, following no redirect, within the hop's limit and time:
    // CURLE_OK, or the libcurl failure.
    int __transfer(Hop& hop, char* errorText);

    std::string __url;
    std::string __method;
    std::vector<std::pair<std::string, std::string>> __headers;
    std::string __body;

    std::atomic<std::size_t> __replyLimit;
    std::atomic<double> __deadline;

    std::atomic<bool> __cancelled;
    // Guards __multi, the transfer in progress, so that cancel() can wake it.
    std::mutex __mutex;
    void* __multi;
};

} // namespace plat
} // namespace orv
