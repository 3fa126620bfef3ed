/*
 * Tests the internet request layer: the form body built from a PersistentDictionary, the mapping
 * from libcurl failures to platform and public error codes, and InternetGET and InternetPOST runs
 * against a loopback HTTP server, both synchronous and asynchronous. Callbacks are
 * FunctionCallback wrappers made by a Recorder, which copies the request's state while each
 * callback runs, because a finished run leaves nothing readable on the request. Asynchronous
 * results reach the main run loop, so tests pump it until a condition holds. The fixture's
 * TearDown waits until __runsInProgress is zero, so no request thread outlives its test.
 */
#include "orv_plat/Sources/InternetErrors.h"
#include "orv_plat/Sources/InternetForm.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentString.h"
#include "orv_plat/Sources/URLRequest.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"
#include "platform/cocoa/RunLoop.h"
#include "support/DropMainLoopWork.h"
#include "support/LoopbackHttpServer.h"
#include "json/Json.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/x509_vfy.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace
{

using cocoa::RunLoop;
using orv::plat::InternetGET;
using orv::plat::InternetPOST;
using orvtest::LoopbackHttpServer;

// Adapts a std::function to the Callback interface; clone wraps a copy of the function, so a
// clone's captured references point to the same variables as the original.
class FunctionCallback : public orv::utils::Callback
{
public:
    explicit FunctionCallback(std::function<void()> function) : function(std::move(function)) {}
    void execute() const override { function(); }
    FunctionCallback* clone() const override { return new FunctionCallback(function); }

    std::function<void()> function;
};

// What one callback saw of its request while it ran.
struct Seen
{
    // runs counts calls; the other fields are overwritten on each call and so hold the last call's
    // view.
    int runs = 0;
    bool onMainThread = false;
    bool running = false;
    std::string content;
    int32_t errorCode = 0;
    int32_t platformErrorCode = 0;
    std::string error;
};

// Records what the success and failure callbacks of one request see; R is InternetGET or
// InternetPOST.
template <class R> struct Recorder
{
    // Must be set before run, since each callback dereferences it.
    R* request = nullptr;
    Seen success;
    Seen failure;

    // The lambda captures this and seen by reference, so the Recorder must outlive every run of
    // the request.
    orv::utils::Callback* callback(Seen& seen)
    {
        return new FunctionCallback(
            [this, &seen]
            {
                ++seen.runs;
                seen.onMainThread = RunLoop::isMainThread();
                seen.running = request->running();
                seen.content = request->content();
                seen.errorCode = request->errorCode();
                seen.platformErrorCode = request->platformErrorCode();
                seen.error = request->error();
            });
    }
    int runs() const { return success.runs + failure.runs; }
};

std::unique_ptr<orv::plat::PersistentDictionary> dictionary(const std::string& json)
{
    return std::make_unique<orv::plat::PersistentDictionary>(orv::json::parse(json));
}

// A port on 127.0.0.1 that nobody listens on.
int closedPort()
{
    // sin_port stays 0 from the value-initialisation, so bind takes any free port; the socket is
    // closed without listen, leaving that port with no listener.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

bool pumpMainUntil(const std::function<bool()>& condition, double seconds = 10.0)
{
    return RunLoop::mainRunLoop()->runUntil(condition, seconds);
}

LoopbackHttpServer::Response echoBody(const LoopbackHttpServer::Request& request)
{
    return {200, "got:" + request.body};
}

class InternetRequest : public ::testing::Test
{
protected:
    // A server that fails to start aborts the test before its body runs.
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override
    {
        // Puts back the timeout a test may have shortened, so it does not carry into later tests.
        orv::plat::__setInternetRequestTimeout(0);
        // Nothing may be left running into the next test.
        EXPECT_TRUE(
            pumpMainUntil([] { return __q9m33mtCocoaInternetRequest::__runsInProgress() == 0; }));
        server.stop();
    }

    // Routes: /missing gives 404, /broken 500, any POST echoes its body after "got:", and anything
    // else gets a 13-byte body with an embedded NUL, which checks that content keeps bytes after a
    // NUL.
    LoopbackHttpServer server{
        [](const LoopbackHttpServer::Request& request)
        {
            if (request.target == "/missing")
                return LoopbackHttpServer::Response{404, "no such page"};
            if (request.target == "/broken")
                return LoopbackHttpServer::Response{500, "oops"};
            if (request.method == "POST")
                return echoBody(request);
            return LoopbackHttpServer::Response{200, std::string("body\0with nul", 13)};
        }};
};

// --- the form body ------------------------------------------------------------------------

TEST(InternetForm, EncodesEveryMemberByKindInNameOrder)
{
    const struct
    {
        const char* json;
        const char* body;
    } cases[] = {
        // Member order is the byte order of the names, whatever the order of the text.
        {R"({"b": true, "a": "x y", "c": 2.5})", "a=x%20y&b=1&c=2.5"},
        // Characters that would split or add a field, or read as a space, are encoded.
        {R"({"v": "1/2+3=4&5"})", "v=1%2F2%2B3%3D4%265"},
        {R"({"v": "a b&c=d+e"})", "v=a%20b%26c%3Dd%2Be"},
        // UTF-8 bytes, upper-case hexadecimal; the unreserved characters stay as they are.
        {"{\"v\": \"\xC3\xA9t\xC3\xA9 \xE6\x97\xA5\"}", "v=%C3%A9t%C3%A9%20%E6%97%A5"},
        {R"j({"v": "AZaz09-._~!*'()"})j", "v=AZaz09-._~%21%2A%27%28%29"},
        // Names are encoded like values.
        {R"({"first name": "x", "a&b=c": "y"})", "a%26b%3Dc=y&first%20name=x"},
        // Booleans; a JSON null is sent as its name alone.
        {R"({"no": false, "yes": true, "nothing": null})", "no=0&nothing=&yes=1"},
        // Integers exactly, doubles in their shortest exact form.
        {R"({"a": 42, "b": 1234567, "c": -3, "d": 0.1, "e": 9007199254740993,
            "f": 9223372036854775807, "g": 1.5e-7})",
         "a=42&b=1234567&c=-3&d=0.1&e=9007199254740993&f=9223372036854775807&g=0.00000015"},
        // Containers as their compact JSON text, encoded.
        {R"({"o": {"k": [1, "x y"], "b": false}})",
         "o=%7B%22b%22%3Afalse%2C%22k%22%3A%5B1%2C%22x%20y%22%5D%7D"},
        {R"({})", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        auto form = dictionary(c.json);
        // The node is used only to check that the case's text parsed, and is released again at
        // once.
        orv::json::Node* node = form->dataNode();
        ASSERT_NE(node, nullptr) << "the case's text does not parse";
        node->release();
        EXPECT_EQ(orv::plat::__internetFormBody(form.get()), c.body);
    }
}

TEST(InternetForm, IsEmptyWithoutAnObject)
{
    // A null dictionary and a dictionary whose root is a string both give an empty body.
    EXPECT_EQ(orv::plat::__internetFormBody(nullptr), "");
    auto notAnObject =
        std::make_unique<orv::plat::PersistentDictionary>(orv::json::Node::createStr("k", "a=b"));
    EXPECT_EQ(orv::plat::__internetFormBody(notAnObject.get()), "");
}

// --- error codes --------------------------------------------------------------------------

TEST(InternetErrors, MapsLibcurlFailuresAndPublicCodes)
{
    // Columns: libcurl result, certificate verify result, platform code, and public code for a GET
    // and for a POST. For example, CURLE_OPERATION_TIMEDOUT maps to -1001, which both kinds report
    // as 50.
    const struct
    {
        int curl;
        long verify;
        int32_t platform;
        int32_t get;
        int32_t post;
    } cases[] = {
        {CURLE_OK, 0, 0, 0, 0},
        {CURLE_ABORTED_BY_CALLBACK, 0, -999, 20, 20},
        {CURLE_URL_MALFORMAT, 0, -1000, 30, 30},
        {CURLE_UNSUPPORTED_PROTOCOL, 0, -1002, 40, 40},
        {CURLE_OPERATION_TIMEDOUT, 0, -1001, 50, 50},
        {CURLE_COULDNT_RESOLVE_HOST, 0, -1003, 80, 80},
        {CURLE_COULDNT_CONNECT, 0, -1004, 90, 90},
        {CURLE_RECV_ERROR, 0, -1005, 100, 100},
        {CURLE_TOO_MANY_REDIRECTS, 0, -1007, 110, 110},
        {CURLE_GOT_NOTHING, 0, -1011, 130, 130},
        {CURLE_WEIRD_SERVER_REPLY, 0, -1017, 130, 130},
        // Unverifiable servers are refused; the certificate's fault picks the code.
        {CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_CERT_HAS_EXPIRED, -1201, 170, 170},
        {CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_CERT_NOT_YET_VALID, -1204, 160, 160},
        {CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, -1203, 180, 180},
        {CURLE_PEER_FAILED_VERIFICATION, 0, -1202, 10, 10},
        {CURLE_SSL_CONNECT_ERROR, 0, -1200, 10, 10},
        // A failure without a known cause: -1, which only a GET reports as such.
        {CURLE_OUT_OF_MEMORY, 0, -1, -1, 10},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.curl);
        // The verify result matters only for CURLE_PEER_FAILED_VERIFICATION; with 0 that failure
        // gives -1202.
        const int32_t platform = orv::plat::__internetErrorCodeForCurl(c.curl, c.verify);
        EXPECT_EQ(platform, c.platform);
        EXPECT_EQ(orv::plat::__internetPublicErrorCode(platform, false), c.get);
        EXPECT_EQ(orv::plat::__internetPublicErrorCode(platform, true), c.post);
    }
    // Codes from elsewhere: both bad-response codes share one public code; unknown ones are
    // "other".
    EXPECT_EQ(orv::plat::__internetPublicErrorCode(-1100, false), 190);
    // The second bad-response code: -1205 gives 150 for a POST.
    EXPECT_EQ(orv::plat::__internetPublicErrorCode(-1205, true), 150);
    EXPECT_EQ(orv::plat::__internetPublicErrorCode(-12345, false), 10);
}

// --- synchronous runs ---------------------------------------------------------------------

TEST_F(InternetRequest, GetSucceedsWithTheBodyReadableOnlyInTheCallback)
{
    Recorder<InternetGET> seen;
    InternetGET get(server.url("/data"), seen.callback(seen.success), seen.callback(seen.failure),
                    false);
    seen.request = &get;
    EXPECT_FALSE(get.asynchronous());

    // Synchronous: run returns only after the callback has finished.
    get.run();
    ASSERT_EQ(seen.success.runs, 1);
    EXPECT_EQ(seen.failure.runs, 0);
    EXPECT_TRUE(seen.success.running);
    EXPECT_EQ(seen.success.content, std::string("body\0with nul", 13));
    EXPECT_EQ(seen.success.errorCode, 0);
    // The run is over: nothing of it is left.
    EXPECT_FALSE(get.running());
    EXPECT_EQ(get.content(), "");
    EXPECT_EQ(get.errorCode(), 0);
    EXPECT_EQ(get.platformErrorCode(), 0);
    EXPECT_EQ(get.error(), "");

    // Runs again, sending the same request.
    get.run();
    // The same object can run again and sends the same GET.
    EXPECT_EQ(seen.success.runs, 2);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].method, "GET");
    EXPECT_EQ(server.requests()[1].target, "/data");
}

TEST_F(InternetRequest, PostSendsTheFormAsItWasWhenMade)
{
    // The form's members are out of order here; the body comes out sorted.
    auto form = dictionary(R"({"b": true, "a": "x y", "c": 2.5})");
    Recorder<InternetPOST> seen;
    InternetPOST post(server.url("/submit"), form.get(), seen.callback(seen.success),
                      seen.callback(seen.failure), false);
    seen.request = &post;
    // Later changes to the dictionary are not sent.
    delete form->getOrCreateStringMember("d", "late");

    post.run();
    ASSERT_EQ(seen.success.runs, 1);
    EXPECT_EQ(seen.success.content, "got:a=x%20y&b=1&c=2.5");
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/submit");
    EXPECT_EQ(request.headers.at("content-type"),
              "application/x-www-form-urlencoded; charset=utf-8");
    // 17 is the length of "a=x%20y&b=1&c=2.5": 7 + 1 + 3 + 1 + 5.
    EXPECT_EQ(request.headers.at("content-length"), "17");
    EXPECT_EQ(request.body, "a=x%20y&b=1&c=2.5");

    // Without a dictionary the body is empty.
    Recorder<InternetPOST> empty;
    // A null failure callback is allowed when only success is expected.
    InternetPOST bare(server.url("/submit"), nullptr, empty.callback(empty.success), nullptr,
                      false);
    empty.request = &bare;
    bare.run();
    EXPECT_EQ(empty.success.content, "got:");
    EXPECT_EQ(server.requests().at(1).headers.at("content-length"), "0");
}

TEST_F(InternetRequest, FailuresReportTheirCodesAndText)
{
    const int refused = closedPort();
    const struct
    {
        std::string url;
        int32_t platform;
        int32_t get;
        int32_t post;
        const char* error; // exact text, when the request gives one
    } cases[] = {
        // A reply whose status is not 2xx is a failure; its body is not content.
        {server.url("/missing"), -1011, 130, 130, "The server answered with HTTP status 404."},
        {server.url("/broken"), -1011, 130, 130, "The server answered with HTTP status 500."},
        {"http://127.0.0.1:" + std::to_string(refused) + "/", -1004, 90, 90, nullptr},
        {"ftp://127.0.0.1/file", -1, -1, 10, "NSURLConnection can't handle the request"},
        {"not a url", -1, -1, 10, "NSURLConnection can't handle the request"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        Recorder<InternetGET> get;
        InternetGET getRequest(c.url, get.callback(get.success), get.callback(get.failure), false);
        get.request = &getRequest;
        getRequest.run();

        auto form = dictionary(R"({"k": "v"})");
        Recorder<InternetPOST> post;
        InternetPOST postRequest(c.url, form.get(), post.callback(post.success),
                                 post.callback(post.failure), false);
        post.request = &postRequest;
        postRequest.run();

        // Both kinds must fail once each, with empty content and some error text.
        for (const Seen* failure : {&get.failure, &post.failure})
        {
            ASSERT_EQ(failure->runs, 1);
            EXPECT_EQ(failure->platformErrorCode, c.platform);
            EXPECT_EQ(failure->content, "");
            if (c.error != nullptr)
                EXPECT_EQ(failure->error, c.error);
            else
                EXPECT_NE(failure->error, "");
        }
        EXPECT_EQ(get.success.runs + post.success.runs, 0);
        EXPECT_EQ(get.failure.errorCode, c.get);
        EXPECT_EQ(post.failure.errorCode, c.post);
        // After the run the request's own code and text are back to zero and empty; only the
        // callback saw them.
        EXPECT_EQ(getRequest.errorCode(), 0);
        EXPECT_EQ(getRequest.error(), "");
    }
}

TEST_F(InternetRequest, SilentServerTimesOut)
{
    // The silent server accepts connections but never answers, so only the timeout ends the
    // request.
    server.setSilent(true);
    orv::plat::__setInternetRequestTimeout(1.0);
    Recorder<InternetGET> seen;
    InternetGET get(server.url("/"), seen.callback(seen.success), seen.callback(seen.failure),
                    false);
    seen.request = &get;
    const auto start = std::chrono::steady_clock::now();
    get.run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(seen.failure.runs, 1);
    EXPECT_EQ(seen.failure.platformErrorCode, -1001);
    EXPECT_EQ(seen.failure.errorCode, 50);
    // At least 0.9 s shows the 1-second timeout was waited out; under 10 s shows it ended the
    // request.
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 10.0);
}

TEST_F(InternetRequest, RequestWithoutCallbacksIsStillSent)
{
    // With no callbacks the request still goes out and the run still finishes.
    InternetGET get(server.url("/quiet"), nullptr, nullptr, false);
    get.run();
    EXPECT_FALSE(get.running());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/quiet");
}

// --- asynchronous runs --------------------------------------------------------------------

TEST_F(InternetRequest, AsyncCallbacksRunOnTheMainThreadWhileTheWorkerWaits)
{
    Recorder<InternetGET> get;
    InternetGET getRequest(server.url("/data"), get.callback(get.success),
                           get.callback(get.failure), true);
    get.request = &getRequest;
    Recorder<InternetPOST> post;
    InternetPOST postRequest(server.url("/missing"), nullptr, post.callback(post.success),
                             post.callback(post.failure), true);
    post.request = &postRequest;
    EXPECT_TRUE(getRequest.asynchronous());

    // Asynchronous runs return at once, before any answer.
    getRequest.run();
    postRequest.run();
    EXPECT_TRUE(getRequest.running());
    // A second run while one is in progress does nothing.
    getRequest.run();
    // Callbacks run only while the main loop is pumped, and both requests must finish within the
    // default 10 s.
    ASSERT_TRUE(pumpMainUntil([&] { return !getRequest.running() && !postRequest.running(); }));

    ASSERT_EQ(get.success.runs, 1);
    EXPECT_TRUE(get.success.onMainThread);
    // The worker had not reset the request yet: it waits for the callback.
    EXPECT_TRUE(get.success.running);
    EXPECT_EQ(get.success.content, std::string("body\0with nul", 13));
    ASSERT_EQ(post.failure.runs, 1);
    EXPECT_TRUE(post.failure.onMainThread);
    EXPECT_EQ(post.failure.errorCode, 130);
    EXPECT_EQ(get.failure.runs + post.success.runs, 0);
    // Two requests, not three: the repeated run added none.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(getRequest.content(), "");
    EXPECT_EQ(postRequest.errorCode(), 0);
}

// A hand-over the main loop drops unrun (a reset; the host letting go of a plug-in's work as it
// unloads) gives back the worker it held and lets the request's thread go on.
TEST_F(InternetRequest, AHandOverDroppedUnrunGivesBackWhatItHeld)
{
    Recorder<InternetGET> get;
    InternetGET getRequest(server.url("/data"), get.callback(get.success),
                           get.callback(get.failure), true);
    get.request = &getRequest;
    getRequest.run();
    // Exactly one hand-over must be queued and then dropped without running.
    ASSERT_EQ(orv::test::dropMainLoopWorkWhenItComes(), 1u) << "no hand-over came";
    EXPECT_TRUE(pumpMainUntil([&] { return !getRequest.running(); }))
        << "the request's thread still waits for a hand-over that was dropped";
    // Neither callback runs, yet the request must still finish.
    EXPECT_EQ(get.runs(), 0);
}

TEST_F(InternetRequest, FreeingARequestInFlightRunsNoCallback)
{
    enum Stage
    {
        WhileSending,        // the server has not answered
        WhileWaitingForMain, // the answer is in, the main thread has not taken it
        InItsOwnCallback,    // the callback frees the request
    };
    for (Stage stage : {WhileSending, WhileWaitingForMain, InItsOwnCallback})
    {
        SCOPED_TRACE(stage);
        // Only the first stage needs a silent server, to keep the request waiting for an answer.
        server.setSilent(stage == WhileSending);
        const std::size_t requestsBefore = server.requests().size();
        int runs = 0;
        auto* request = new InternetGET(server.url("/data"), nullptr, nullptr, true);
        // Captures request by reference, so in the last stage it deletes whichever request the
        // variable holds when it runs, and nulls it to end the pump below.
        auto count = [&runs, &request, stage]
        {
            ++runs;
            if (stage == InItsOwnCallback)
            {
                delete request;
                request = nullptr;
            }
        };
        delete request;
        request = new InternetGET(server.url("/data"), new FunctionCallback(count),
                                  new FunctionCallback(count), true);
        request->run();

        if (stage == WhileSending)
        {
            ASSERT_TRUE(server.waitForConnections(1, 10.0));
        }
        else if (stage == WhileWaitingForMain)
        {
            // The server has the request; the pause below lets the answer come back.
            ASSERT_TRUE(server.waitForRequests(requestsBefore + 1, 10.0));
            // Time for the reply to arrive and the hand-over to be queued.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (stage != InItsOwnCallback)
        {
            // Exactly this request's run is still in progress when it is freed.
            EXPECT_EQ(__q9m33mtCocoaInternetRequest::__runsInProgress(), 1u);
            delete request;
            // The thread ends without the main thread's help.
            for (int i = 0; i < 500 && __q9m33mtCocoaInternetRequest::__runsInProgress() != 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_EQ(__q9m33mtCocoaInternetRequest::__runsInProgress(), 0u);
            // A hand-over already queued finds the request gone.
            RunLoop::mainRunLoop()->runUntil([] { return false; }, 0.2);
            EXPECT_EQ(runs, 0);
        }
        else
        {
            // The callback ran once and freed the request from inside itself.
            ASSERT_TRUE(pumpMainUntil([&] { return request == nullptr; }));
            EXPECT_EQ(runs, 1);
        }
        // Each stage starts with a fresh server.
        server.stop();
        ASSERT_TRUE(server.start());
    }
}

// The stop flags are never cleared, so this test runs in a process of its own.
TEST(InternetRequestStop, StopsCallbacksOfOneKindAndEndsItsThreads)
{
    // The threadsafe style starts the child afresh rather than forking a process that already has
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto scenario = []
    {
        auto fail = [](const char* what)
        {
            std::fprintf(stderr, "failed: %s\n", what);
            std::exit(1);
        };
        LoopbackHttpServer server;
        LoopbackHttpServer silent;
        if (!server.start() || !silent.start())
            fail("servers");
        silent.setSilent(true);

        int getRuns = 0;
        int postRuns = 0;
        auto getCounter = [&] { return new FunctionCallback([&] { ++getRuns; }); };
        auto postCounter = [&] { return new FunctionCallback([&] { ++postRuns; }); };

        // A GET in flight when the GETs stop: its thread is cancelled and joined.
        InternetGET inFlight(silent.url(), getCounter(), getCounter(), true);
        inFlight.run();
        if (!silent.waitForConnections(1, 10.0))
            fail("in-flight GET connection");
        // The in-flight GET's thread must already be cancelled and joined when stopAllCallbacks
        // returns, with no pumping.
        InternetGET::stopAllCallbacks();
        if (__q9m33mtCocoaInternetRequest::__runsInProgress() != 0)
            fail("in-flight GET thread still running");
        if (inFlight.running())
            fail("in-flight GET still running");

        // Later GETs are still sent, without callbacks; POSTs still call back.
        InternetGET get(server.url("/g"), getCounter(), getCounter(), false);
        get.run();
        InternetPOST post(server.url("/p"), nullptr, postCounter(), postCounter(), true);
        post.run();
        if (!RunLoop::mainRunLoop()->runUntil([&] { return !post.running(); }, 10.0))
            fail("POST did not end");
        // The two requests are /g and /p on the answering server; only the POST's callback ran.
        if (server.requests().size() != 2 || getRuns != 0 || postRuns != 1)
            fail("after stopping GETs");

        InternetPOST::stopAllCallbacks();
        // After POSTs are stopped too, the rerun is still sent, as the third request, but no
        // callback runs.
        post.run();
        if (!RunLoop::mainRunLoop()->runUntil([&] { return !post.running(); }, 10.0))
            fail("second POST did not end");
        if (server.requests().size() != 3 || postRuns != 1)
            fail("after stopping POSTs");
        // Reached only if every check passed; each failure exits with 1 and names its step on
        // stderr.
        std::exit(0);
    };
    // The empty pattern matches any stderr output, so only the exit code decides.
    EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

} // namespace
