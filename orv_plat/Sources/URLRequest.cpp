#include "orv_plat/Sources/URLRequest.h"

#include "orv_plat/Sources/InternetErrors.h"
#include "utils/Strings.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace orv
{
namespace plat
{

namespace
{

constexpr double defaultTimeout = 60.0;
std::atomic<double> requestTimeout{defaultTimeout};

// At most this many redirects are followed, as the system's URL loading does.
constexpr long maximumRedirects = 16;

void initialiseCurlOnce()
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

size_t appendReply(char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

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
    static TestRouting routing;
    return routing;
}

} // namespace

double __internetRequestTimeout()
{
    return requestTimeout;
}

void __setInternetRequestTimeout(double seconds)
{
    requestTimeout = (std::isfinite(seconds) && seconds > 0.0) ? seconds : defaultTimeout;
}

void __setInternetTestRouting(const std::vector<std::string>& routes, const std::string& caFile)
{
    TestRouting& routing = testRouting();
    std::lock_guard<std::mutex> lock(routing.mutex);
    routing.routes = routes;
    routing.caFile = caFile;
}

__URLRequest::__URLRequest(const std::string& url)
    : __url(url), __method("GET"), __cancelled(false), __multi(nullptr)
{
}

__URLRequest::~__URLRequest() {}

void __URLRequest::setHTTPMethod(const std::string& method)
{
    __method = method;
}

void __URLRequest::setValueForHTTPHeaderField(const std::string& value, const std::string& field)
{
    for (auto& header : __headers)
    {
        if (utils::stringLower(header.first) == utils::stringLower(field))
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
    initialiseCurlOnce();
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

void __URLRequest::clearCancel()
{
    std::lock_guard<std::mutex> lock(__mutex);
    __cancelled = false;
}

void __URLRequest::cancel()
{
    std::lock_guard<std::mutex> lock(__mutex);
    __cancelled = true;
    if (__multi != nullptr)
        curl_multi_wakeup(static_cast<CURLM*>(__multi));
}

bool __URLRequest::sendSynchronous(long& statusCode, std::string& body, int32_t& errorCode,
                                   std::string& description)
{
    statusCode = 0;
    body.clear();
    errorCode = __internetErrorNone;
    description.clear();
    initialiseCurlOnce();

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
    {
        errorCode = __internetErrorUnknown;
        description = "The network library could not be started.";
        return false;
    }

    char errorText[CURL_ERROR_SIZE] = "";
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, __url.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maximumRedirects);
    // Every encoding libcurl can decode is offered, and replies arrive decoded.
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendReply);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

    // The time-out bounds silence, not the whole transfer, so that a large download that
    // keeps arriving is not cut off: connecting, and any stretch below one byte a second.
    const double timeout = __internetRequestTimeout();
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::ceil(timeout * 1000.0)));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>(std::ceil(timeout))));

    curl_slist* list = nullptr;
    for (const auto& header : __headers)
        list = curl_slist_append(list, (header.first + ": " + header.second).c_str());
    if (__method == "POST")
    {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, __body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(__body.size()));
        // The body goes at once; servers that do not know "100-continue" would stall it.
        list = curl_slist_append(list, "Expect:");
    }
    else if (__method != "GET")
    {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, __method.c_str());
    }
    std::unique_ptr<curl_slist, ListDeleter> headers(list);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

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
        __multi = multi.get();
    }

    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!finished)
    {
        if (__cancelled)
        {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int stillRunning = 0;
        CURLMcode status = curl_multi_perform(multi.get(), &stillRunning);
        if (status != CURLM_OK)
        {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
        {
            if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
            {
                result = message->data.result;
                finished = true;
            }
        }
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
        __multi = nullptr;
    }
    curl_multi_remove_handle(multi.get(), handle);

    if (result == CURLE_OK)
    {
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &statusCode);
        return true;
    }
    body.clear();
    long verifyResult = 0;
    if (result == CURLE_PEER_FAILED_VERIFICATION)
        curl_easy_getinfo(handle, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
    errorCode = __internetErrorCodeForCurl(result, verifyResult);
    description = errorText[0] != '\0' ? std::string(errorText) : curl_easy_strerror(result);
    if (result == CURLE_ABORTED_BY_CALLBACK)
        description = "The request was cancelled.";
    return false;
}

} // namespace plat
} // namespace orv
