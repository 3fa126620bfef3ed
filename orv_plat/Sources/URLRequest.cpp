/*
 * Sends one HTTP or HTTPS request through libcurl and follows redirects by hand, so that each hop
 * is checked for scheme, for a step down from TLS and for origin before any fields or body go on.
 * sendSynchronous copies the request's settings, fixes the reply limit and one steady-clock
 * deadline for the whole chain, and calls __transfer once per hop. __transfer drives a fresh easy
 * handle inside its own multi handle, which lets cancel() wake its poll. onHeader and onBody
 * assemble each reply into a Reply that decodes gzip itself and refuses bodies past the limit.
 * Process-wide settings live in atomics or a mutex-guarded static and are read at each send.
 */
#include "orv_plat/Sources/URLRequest.h"

#include "orv_plat/Sources/GzipDecoder.h"
#include "orv_plat/Sources/InternetErrors.h"
#include "utils/Strings.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace orv
{
namespace plat
{

namespace
{

constexpr double defaultTimeout = 60.0;
// Bounds connecting and stalls only; the whole send is bounded by the deadline.
std::atomic<double> requestTimeout{defaultTimeout};
std::atomic<std::size_t> replyLimit{__defaultInternetReplyLimit};
// 0: no cap.
std::atomic<double> deadlineCap{0.0};

// Rejects NaN, infinities, zero and negatives; the setters then fall back to their default.
bool positive(double seconds)
{
    return std::isfinite(seconds) && seconds > 0.0;
}

// At most this many redirects are followed, as the system's URL loading does.
constexpr int maximumRedirects = 16;

// These deleters let unique_ptr free libcurl objects on every early return.
struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter
{
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Set by tests only (__setInternetTestRouting); read at the start of each send.
struct TestRouting
{
    std::mutex mutex;
    std::vector<std::string> routes;
    std::string caFile;
};
TestRouting& testRouting()
{
    // A function-local static is built once, on first use, with thread-safe initialisation.
    static TestRouting routing;
    return routing;
}

std::string trimmed(const std::string& text)
{
    // Text made only of white space gives an empty string.
    const std::string::size_type first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool sameField(const std::string& a, const std::string& b)
{
    // HTTP field names compare without regard to case.
    return utils::stringLower(a) == utils::stringLower(b);
}

// One reply as it arrives: its head, which must end with its blank line, and its body,
// decoded here and held within the limit.
struct Reply
{
    std::size_t limit = 0;
    std::string body;
    std::size_t received = 0;
    bool headComplete = false;
    std::string encoding;
    std::unique_ptr<__GzipDecoder> gzip;
    // Why the body was refused, when it was.
    bool tooLarge = false;
    bool undecodable = false;

    bool append(const char* data, std::size_t size)
    {
        // Written as size > limit - size() so that the sum cannot overflow. body.size() never
        // exceeds limit, so the subtraction cannot wrap.
        if (size > limit - body.size())
        {
            tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    }
};

// libcurl calls this once per header line, line end included. Returning anything but size * count
// aborts the transfer.
size_t onHeader(char* data, size_t size, size_t count, void* target)
{
    Reply& reply = *static_cast<Reply*>(target);
    const std::string line(data, size * count);
    // Each head (an interim 1xx one, then the reply's own) starts with its status line.
    if (line.compare(0, 5, "HTTP/") == 0)
    {
        // A new status line starts a new head. An interim 1xx head's blank line and its encoding
        // therefore do not count for the final reply.
        reply.headComplete = false;
        reply.encoding.clear();
    }
    else if (line == "\r\n" || line == "\n")
    {
        // sendSynchronous checks this flag to catch a reply that ended before its head did.
        reply.headComplete = true;
    }
    else
    {
        const std::string::size_type colon = line.find(':');
        if (colon != std::string::npos &&
            sameField(trimmed(line.substr(0, colon)), "Content-Encoding"))
            reply.encoding = utils::stringLower(trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

// Returning fewer bytes than given makes libcurl stop with a write error. sendSynchronous tests
// tooLarge and undecodable before the error code, so the real reason is reported.
size_t onBody(char* data, size_t size, size_t count, void* target)
{
    Reply& reply = *static_cast<Reply*>(target);
    const std::size_t bytes = size * count;
    reply.received += bytes;
    // The limit applies to raw bytes on the wire as well. With a limit of 1000, a 1200-byte
    // compressed body is refused even if it would decode to less.
    if (reply.received > reply.limit)
    {
        reply.tooLarge = true;
        return 0;
    }
    if (reply.encoding.empty() || reply.encoding == "identity")
        return reply.append(data, bytes) ? bytes : 0;
    if (reply.encoding != "gzip" && reply.encoding != "x-gzip")
    {
        reply.undecodable = true;
        return 0;
    }
    // The decoder is made on the first gzip chunk. Its presence later tells sendSynchronous to
    // call finish().
    if (!reply.gzip)
        reply.gzip.reset(new __GzipDecoder());
    // Each decoded block goes through append, so the decoded body is held within the same limit.
    const bool decoded = reply.gzip->write(data, bytes,
                                           [&reply](const char* block, std::size_t length)
                                           { return reply.append(block, length); });
    // A decoder failure caused by the limit stays a size error, not a decoding one.
    if (!decoded && !reply.tooLarge)
        reply.undecodable = true;
    return decoded ? bytes : 0;
}

// The origin of a URL: scheme, host and port, in lower case; empty when it cannot be read.
std::string originOf(const std::string& url)
{
    // The parts are joined with "|": scheme "HTTPS", host "Host" and no port give
    // "https|host|443|". CURLU_DEFAULT_PORT fills in the scheme's port, so an explicit 443 and no
    // port compare equal.
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(),
                                CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::string();
    std::string origin;
    for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT})
    {
        char* value = nullptr;
        // A part that cannot be read, such as a missing host, makes the whole origin empty.
        if (curl_url_get(parsed.get(), part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK)
            return std::string();
        origin += utils::stringLower(value) + "|";
        curl_free(value);
    }
    return origin;
}

bool isRedirect(long status)
{
    // 300 and 304 are not in this set, so such replies are returned as final.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isWebScheme(const std::string& url)
{
    const std::string origin = originOf(url);
    // Tested on the joined origin, so the "|" keeps "http" from matching "https".
    return origin.compare(0, 5, "http|") == 0 || origin.compare(0, 6, "https|") == 0;
}

bool isSecureScheme(const std::string& url)
{
    return originOf(url).compare(0, 6, "https|") == 0;
}

} // namespace

// One request and reply exchange. sendSynchronous fills the first seven fields, and __transfer
// fills status, redirect, verifyResult and reply.
struct __URLRequest::Hop
{
    // What the reply may hold, and the milliseconds left of the send's deadline.
    std::size_t limit = 0;
    long millisecondsLeft = 0;
    std::string url;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    // Points either at the request's body or at an empty string, and both outlive the transfer, as
    // CURLOPT_POSTFIELDS needs.
    const std::string* body = nullptr;
    long status = 0;
    std::string redirect;
    // Why the TLS library did not trust the server, when it did not.
    long verifyResult = 0;
    Reply reply;
};

void __prepareInternet()
{
    // The static local makes curl_global_init run once, for the first caller; its result is not
    // checked.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

double __internetRequestTimeout()
{
    return requestTimeout;
}

void __setInternetRequestTimeout(double seconds)
{
    // An invalid value restores the 60-second default.
    requestTimeout = positive(seconds) ? seconds : defaultTimeout;
}

void __setInternetDeadlineCap(double seconds)
{
    // An invalid value removes the cap.
    deadlineCap = positive(seconds) ? seconds : 0.0;
}

void __setInternetTestRouting(const std::vector<std::string>& routes, const std::string& caFile)
{
    TestRouting& routing = testRouting();
    std::lock_guard<std::mutex> lock(routing.mutex);
    routing.routes = routes;
    routing.caFile = caFile;
}

std::size_t __internetReplyLimit()
{
    return replyLimit;
}

void __setInternetReplyLimit(std::size_t bytes)
{
    // Zero restores the default limit.
    replyLimit = bytes != 0 ? bytes : __defaultInternetReplyLimit;
}

__URLRequest::__URLRequest(const std::string& url)
    : __url(url), __method("GET"), __replyLimit(0), __deadline(0.0), __cancelled(false),
      __multi(nullptr)
{
}

void __URLRequest::setReplyLimit(std::size_t bytes)
{
    __replyLimit = bytes;
}

std::size_t __URLRequest::replyLimit() const
{
    const std::size_t processLimit = __internetReplyLimit();
    const std::size_t own = __replyLimit;
    // A request's own limit can only lower the process limit. Own 5000 with process 1000 gives
    // 1000; own 0 gives the process limit.
    return own != 0 ? std::min(own, processLimit) : processLimit;
}

void __URLRequest::setDeadline(double seconds)
{
    __deadline = positive(seconds) ? seconds : 0.0;
}

double __URLRequest::deadline() const
{
    const double own = __deadline;
    // An unset deadline takes the default. A cap then lowers it: own 120 s with a cap of 30 s
    // gives 30 s.
    const double seconds = own > 0.0 ? own : __defaultInternetDeadline;
    const double cap = deadlineCap;
    return cap > 0.0 ? std::min(seconds, cap) : seconds;
}

__URLRequest::~__URLRequest() {}

void __URLRequest::setHTTPMethod(const std::string& method)
{
    __method = method;
}

void __URLRequest::setValueForHTTPHeaderField(const std::string& value, const std::string& field)
{
    // The first field with the same name, in any case, gets the new value and keeps its original
    // spelling, so a name never appears twice.
    for (auto& header : __headers)
    {
        if (sameField(header.first, field))
        {
            header.second = value;
            return;
        }
    }
    __headers.emplace_back(field, value);
}

void __URLRequest::setHTTPBody(const std::string& body)
{
    __body = body;
}

bool __URLRequest::canHandle() const
{
    __prepareInternet();
    // CURLU_NON_SUPPORT_SCHEME lets any scheme parse, so the test below decides. Only http or
    // https with a non-empty host is accepted.
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, __url.c_str(),
                                CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return false;
    char* scheme = nullptr;
    char* host = nullptr;
    bool usable = false;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK)
    {
        const std::string name = utils::stringLower(scheme);
        usable = (name == "http" || name == "https") && host[0] != '\0';
    }
    curl_free(scheme);
    curl_free(host);
    return usable;
}

// sendSynchronous never resets the flag, so a request stays cancelled until this is called.
void __URLRequest::clearCancel()
{
    std::lock_guard<std::mutex> lock(__mutex);
    __cancelled = false;
}

void __URLRequest::cancel()
{
    std::lock_guard<std::mutex> lock(__mutex);
    __cancelled = true;
    // __multi is set only while a transfer runs. The wakeup ends curl_multi_poll early so that the
    // loop sees the flag.
    if (__multi != nullptr)
        curl_multi_wakeup(static_cast<CURLM*>(__multi));
}

// Returns a CURLcode as int. errorText must be CURL_ERROR_SIZE bytes and start empty.
int __URLRequest::__transfer(Hop& hop, char* errorText)
{
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        return CURLE_FAILED_INIT;

    CURL* handle = easy.get();
    const std::size_t limit = hop.limit;
    hop.reply.limit = limit;
    curl_easy_setopt(handle, CURLOPT_URL, hop.url.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // No other protocol can be used, whatever URL a hop carries.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are followed by sendSynchronous, which decides what goes to the next URL.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // A length announced beyond the limit (or beyond any number) fails at once.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    // Bodies arrive as sent and are decoded by onBody, which checks them whole.
    curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &hop.reply);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &hop.reply);

    // The time-out bounds silence: connecting, and any stretch below one byte a second. The
    // deadline bounds the whole, so that a reply dripping a few bytes a second ends too.
    const double timeout = __internetRequestTimeout();
    // Connecting gets whichever is less of the time-out and the time left: with 60 s and 5000 ms
    // left, 5000 ms.
    curl_easy_setopt(
        handle, CURLOPT_CONNECTTIMEOUT_MS,
        std::min(hop.millisecondsLeft, static_cast<long>(std::ceil(timeout * 1000.0))));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than one byte a second for ceil(timeout) seconds, and never under 1 s, aborts the hop.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>(std::ceil(timeout))));
    // The hop as a whole may use only what is left of the send's deadline.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, hop.millisecondsLeft);

    curl_slist* list = nullptr;
    for (const auto& header : hop.headers)
        list = curl_slist_append(list, (header.first + ": " + header.second).c_str());
    list = curl_slist_append(list, "Accept-Encoding: gzip");
    if (hop.method == "POST")
    {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl does not copy the POST body; hop.body points at storage that lives past this
        // call.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, hop.body->data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(hop.body->size()));
        // The body goes at once; servers that do not know "100-continue" would stall it.
        list = curl_slist_append(list, "Expect:");
    }
    else if (hop.method != "GET")
    {
        // Any method other than GET and POST is sent as given, with no body.
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, hop.method.c_str());
    }
    // libcurl keeps using the list during the transfer, so it is freed only when this function
    // returns.
    std::unique_ptr<curl_slist, ListDeleter> headers(list);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    // The routes are copied under the lock, so a concurrent change to the test routing does not
    // alter them mid-send. libcurl copies string options such as CAINFO.
    curl_slist* routes = nullptr;
    {
        TestRouting& routing = testRouting();
        std::lock_guard<std::mutex> lock(routing.mutex);
        for (const std::string& route : routing.routes)
            routes = curl_slist_append(routes, route.c_str());
        if (!routing.caFile.empty())
            curl_easy_setopt(handle, CURLOPT_CAINFO, routing.caFile.c_str());
    }
    std::unique_ptr<curl_slist, ListDeleter> connectTo(routes);
    if (connectTo)
        curl_easy_setopt(handle, CURLOPT_CONNECT_TO, connectTo.get());

    curl_multi_add_handle(multi.get(), handle);
    {
        std::lock_guard<std::mutex> lock(__mutex);
        // Published under the lock so that cancel() can reach the handle.
        __multi = multi.get();
    }

    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!finished)
    {
        // Checked at each turn, so a cancel made before or during the transfer ends it here.
        if (__cancelled)
        {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int stillRunning = 0;
        // Does whatever work is ready without blocking, and reports how many transfers remain.
        CURLMcode status = curl_multi_perform(multi.get(), &stillRunning);
        if (status != CURLM_OK)
        {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        // All queued messages are drained. Only the completion of this handle ends the loop.
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
        {
            if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
            {
                result = message->data.result;
                finished = true;
            }
        }
        // Nothing is running and no completion was reported, so the hop counts as having got
        // nothing.
        if (!finished && stillRunning == 0)
        {
            result = CURLE_GOT_NOTHING;
            finished = true;
        }
        // Sleeps until there is something to do, libcurl's own timers fall due, or cancel()
        // wakes it.
        if (!finished)
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }

    {
        std::lock_guard<std::mutex> lock(__mutex);
        // Cleared before the multi handle is freed, so cancel() never wakes a freed handle.
        __multi = nullptr;
    }
    curl_multi_remove_handle(multi.get(), handle);

    if (result == CURLE_OK)
    {
        // Status and the redirect target are read only after success. CURLINFO_REDIRECT_URL gives
        // the Location resolved against this URL even though libcurl does not follow it.
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &hop.status);
        char* location = nullptr;
        if (curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
            location != nullptr)
            hop.redirect = location;
    }
    else if (result == CURLE_PEER_FAILED_VERIFICATION)
    {
        // The TLS verification result helps map the error to a more exact code.
        curl_easy_getinfo(handle, CURLINFO_SSL_VERIFYRESULT, &hop.verifyResult);
    }
    return result;
}

bool __URLRequest::sendSynchronous(long& statusCode, std::string& body, int32_t& errorCode,
                                   std::string& description)
{
    // Every output is reset first, so a failure leaves no value from an earlier call.
    statusCode = 0;
    body.clear();
    errorCode = __internetErrorNone;
    description.clear();
    __prepareInternet();

    const auto fail = [&](int32_t code, const std::string& text)
    {
        errorCode = code;
        description = text;
        return false;
    };

    // Working copies, because redirects may change the method and fields without altering the
    // request itself.
    std::string url = __url;
    std::string method = __method;
    std::vector<std::pair<std::string, std::string>> headers = __headers;
    // A body set with setHTTPBody is sent only with POST.
    bool withBody = __method == "POST";
    const std::string noBody;
    const std::size_t limit = replyLimit();
    const double seconds = deadline();
    using Clock = std::chrono::steady_clock;
    // A single deadline covers every hop of the redirect chain.
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    const auto pastDeadline = [&]
    {
        return fail(__internetErrorCodeForCurl(CURLE_OPERATION_TIMEDOUT),
                    "The request took longer than its " + utils::dtoa(seconds) + " seconds.");
    };
    for (int redirects = 0;; ++redirects)
    {
        // The time left is measured again before each hop; none left fails before any network
        // work.
        const long left = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        if (left <= 0)
            return pastDeadline();
        Hop hop;
        hop.limit = limit;
        hop.millisecondsLeft = left;
        hop.url = url;
        hop.method = method;
        hop.headers = headers;
        hop.body = withBody ? &__body : &noBody;
        char errorText[CURL_ERROR_SIZE] = "";
        const int result = __transfer(hop, errorText);

        // The order of the checks matters: refusals made by onBody show up as write errors, so
        // cancel, size and decoding are tested before the general error.
        if (result == CURLE_ABORTED_BY_CALLBACK)
            return fail(__internetErrorCodeForCurl(result), "The request was cancelled.");
        if (hop.reply.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            return fail(__internetErrorDataTooLarge,
                        "The reply is larger than " + std::to_string(hop.reply.limit) + " bytes.");
        if (hop.reply.undecodable)
            return fail(__internetErrorCannotParseResponse,
                        "The reply's body could not be decoded.");
        if (result == CURLE_FAILED_INIT && errorText[0] == '\0')
            return fail(__internetErrorUnknown, "The network library could not be started.");
        // A time-out after the deadline is reported as the deadline. A time-out before it came
        // from the connect or stall limit.
        if (result == CURLE_OPERATION_TIMEDOUT && Clock::now() >= end)
            return pastDeadline();
        if (result != CURLE_OK)
            return fail(__internetErrorCodeForCurl(result, hop.verifyResult),
                        errorText[0] != '\0' ? std::string(errorText)
                                             : curl_easy_strerror(static_cast<CURLcode>(result)));
        // libcurl takes a reply that ends early for a whole one.
        if (!hop.reply.headComplete)
            return fail(__internetErrorConnectionLost, "The reply ended inside its header.");
        // finish() fails when the gzip stream stopped before its end.
        if (hop.reply.gzip && !hop.reply.gzip->finish())
            return fail(__internetErrorConnectionLost, "The reply ended inside its body.");

        // A redirect status with no Location is returned as the final reply.
        if (!isRedirect(hop.status) || hop.redirect.empty())
        {
            statusCode = hop.status;
            body = std::move(hop.reply.body);
            return true;
        }
        // Counts redirects already followed: after 16 of them, a 17th one fails.
        if (redirects == maximumRedirects)
            return fail(__internetErrorCodeForCurl(CURLE_TOO_MANY_REDIRECTS),
                        "More than " + std::to_string(maximumRedirects) + " redirects.");
        // A Location with no readable origin fails here as well.
        if (!isWebScheme(hop.redirect))
            return fail(__internetErrorCodeForCurl(CURLE_UNSUPPORTED_PROTOCOL),
                        "A redirect to a URL that is not HTTP or HTTPS.");
        // What was asked for over TLS must arrive over TLS.
        if (isSecureScheme(url) && !isSecureScheme(hop.redirect))
            return fail(__internetErrorInsecureRedirect,
                        "A redirect from HTTPS to a URL that is not HTTPS.");

        // As browsers do: a POST answered by 301, 302 or 303 goes on as a GET, and 303
        // turns any method but HEAD into a GET; the body and its fields stay behind.
        if ((method == "POST" && hop.status != 307 && hop.status != 308) ||
            (hop.status == 303 && method != "GET" && method != "HEAD"))
        {
            method = "GET";
            withBody = false;
            std::vector<std::pair<std::string, std::string>> kept;
            for (const auto& header : headers)
            {
                if (!sameField(header.first, "Content-Length") &&
                    !sameField(header.first, "Content-Type"))
                    kept.push_back(header);
            }
            // The other fields are kept for the next hop unless the origin check below drops them
            // all.
            headers = kept;
        }
        // The fields the request was given were meant for its own server only.
        if (originOf(hop.redirect) != originOf(url))
            headers.clear();
        url = hop.redirect;
    }
}

} // namespace plat
} // namespace orv
