// The public HTTP GET: its callbacks run on the main thread inside an application context of
// the plug-in, its error codes are narrowed to the public table, and Async gives a request of
// its own thread only while the plug-in is up.
#include "core/InternetGET.h"

#include "aip/Suite.h"
#include "core/Callback.h"
#include "core/Globals.h"
#include "core/IntPluginSubclass.h"
#include "orv_plat/LoopbackHttpServer.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/q9m33mtCocoaInternetRequest.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace orv
{
namespace core
{
namespace
{

using cocoa::RunLoop;
using orvtest::LoopbackHttpServer;

const std::string body("body\0with nul", 13);

// What one callback saw of its request while it ran.
struct Seen
{
    int runs = 0;
    bool onMainThread = false;
    size_t contextDepth = 0;
    bool running = false;
    std::string content;
    int32_t errorCode = 0;
    int32_t platformErrorCode = 0;
    std::string error;
};

// Records what the success and failure callbacks of one request see; frees the request inside
// its callback when asked to.
struct Recorder
{
    InternetGET* request = nullptr;
    host::Host* host = nullptr;
    bool deleteRequest = false;
    Seen success;
    Seen failure;

    void record(Seen& seen)
    {
        ++seen.runs;
        seen.onMainThread = RunLoop::isMainThread();
        seen.contextDepth = host != nullptr ? host->contexts().depth() : 0;
        seen.running = request->running();
        seen.content = request->content();
        seen.errorCode = request->errorCode();
        seen.platformErrorCode = request->platformErrorCode();
        seen.error = request->error();
        if (deleteRequest)
        {
            delete request;
            request = nullptr;
        }
    }
    void succeeded() { record(success); }
    void failed() { record(failure); }
    int runs() const { return success.runs + failure.runs; }

    __Callback<Recorder> onSuccess() { return {this, &Recorder::succeeded}; }
    __Callback<Recorder> onFailure() { return {this, &Recorder::failed}; }
};

// A callback that clones to nothing, so that the request gets no callback of that kind.
class NoCallback : public Callback
{
public:
    void execute() const override {}
    Callback* clone() const override { return nullptr; }
};

// A port on 127.0.0.1 that nobody listens on.
int closedPort()
{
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

SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

class InternetGETTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::mainRunLoop()->reset();
        // Another test of this process may have run a plug-in's pre-shut-down, which stops the
        // callbacks of every GET for good.
        orv::plat::__stopAllCallbacksGET = false;
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        // Nothing may be left running into the next test.
        EXPECT_TRUE(
            pumpMainUntil([] { return __q9m33mtCocoaInternetRequest::__runsInProgress() == 0; }));
        server.stop();
        RunLoop::mainRunLoop()->reset();
    }

    LoopbackHttpServer server{[](const LoopbackHttpServer::Request& request)
                              {
                                  if (request.target == "/missing")
                                      return LoopbackHttpServer::Response{404, "no such page"};
                                  return LoopbackHttpServer::Response{200, body};
                              }};
};

// A plug-in object over the simulated host, whose facade pushes the contexts.
class InternetGETWithPluginTest : public InternetGETTest
{
protected:
    void SetUp() override
    {
        InternetGETTest::SetUp();
        record = host.driver().attach("Requests", quietEntry, "/plugins/Requests.aip");
        plugin.reset(new __IntPluginSubclass(record->ref(), "Requests"));
        ASSERT_NE(globals(), nullptr);
    }
    void TearDown() override
    {
        InternetGETTest::TearDown();
        EXPECT_TRUE(host.contexts().balanced());
        plugin->shutdown();
        aip::Suite::releaseAll();
        plugin.reset();
    }

    host::Host host;
    host::PluginRecord* record = nullptr;
    std::unique_ptr<__IntPluginSubclass> plugin;
};

TEST(InternetGETErrorCode, PassesThePublicCodesAndNarrowsEveryOtherToMinusOne)
{
    for (int32_t code = 0; code <= 190; code += 10)
        EXPECT_EQ(__narrowInternetErrorCode(code), code);
    for (int32_t code : {-1, 1, 5, 9, 11, 185, 195, 200, 210, -10, -999, -1011, INT_MIN, INT_MAX})
        EXPECT_EQ(__narrowInternetErrorCode(code), -1) << code;
}

TEST_F(InternetGETWithPluginTest, SynchronousRunCallsBackInsideAPushedContext)
{
    const struct
    {
        std::string url;
        bool succeeds;
        int32_t errorCode;
        int32_t platformErrorCode;
        const char* error; // exact text, when the request gives one
    } cases[] = {
        {server.url("/data"), true, 0, 0, ""},
        {server.url("/missing"), false, 130, -1011, "The server answered with HTTP status 404."},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", false, 90, -1004, nullptr},
        // The platform's -1 is outside the public table and stays -1.
        {"not a url", false, -1, -1, "NSURLConnection can't handle the request"},
    };
    const size_t before = host.contexts().depth();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        Recorder seen;
        seen.host = &host;
        InternetGET get(c.url, seen.onSuccess(), seen.onFailure());
        seen.request = &get;
        EXPECT_FALSE(get.asynchronous());
        get.run();

        ASSERT_EQ(seen.runs(), 1);
        const Seen& ran = c.succeeds ? seen.success : seen.failure;
        ASSERT_EQ(ran.runs, 1);
        EXPECT_TRUE(ran.onMainThread);
        EXPECT_EQ(ran.contextDepth, before + 1);
        EXPECT_TRUE(ran.running);
        EXPECT_EQ(ran.content, c.succeeds ? body : "");
        EXPECT_EQ(ran.errorCode, c.errorCode);
        EXPECT_EQ(ran.platformErrorCode, c.platformErrorCode);
        if (c.error != nullptr)
            EXPECT_EQ(ran.error, c.error);
        else
            EXPECT_NE(ran.error, "");

        // The context is popped and the run's results are gone.
        EXPECT_EQ(host.contexts().depth(), before);
        EXPECT_FALSE(get.running());
        EXPECT_EQ(get.content(), "");
        EXPECT_EQ(get.errorCode(), 0);
        EXPECT_EQ(get.platformErrorCode(), 0);
        EXPECT_EQ(get.error(), "");
    }
}

TEST_F(InternetGETWithPluginTest, RequestWithoutCallbacksIsSentAndPushesNoContext)
{
    const int64_t pushes = host.contexts().pushes();
    InternetGET bare(server.url("/bare"));
    bare.run();
    InternetGET cloneless(server.url("/cloneless"), NoCallback(), NoCallback());
    cloneless.run();

    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].target, "/bare");
    EXPECT_EQ(server.requests()[1].target, "/cloneless");
    EXPECT_EQ(host.contexts().pushes(), pushes);
}

TEST_F(InternetGETTest, AsyncWithoutAPluginGivesASynchronousRequest)
{
    ASSERT_EQ(globals(), nullptr);
    Recorder seen;
    std::unique_ptr<InternetGET> get(
        InternetGET::Async(server.url("/data"), seen.onSuccess(), seen.onFailure()));
    seen.request = get.get();
    EXPECT_FALSE(get->asynchronous());
    get->run();
    // Synchronous: the callback has run by the time run() returns, without a context to push.
    ASSERT_EQ(seen.success.runs, 1);
    EXPECT_EQ(seen.success.content, body);

    std::unique_ptr<InternetGET> bare(InternetGET::Async(server.url("/bare")));
    EXPECT_FALSE(bare->asynchronous());
    bare->run();
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].target, "/bare");
}

TEST_F(InternetGETWithPluginTest, AsyncRunsOnAThreadOfItsOwnAndCallsBackOnTheMainThread)
{
    const size_t before = host.contexts().depth();
    Recorder seen;
    seen.host = &host;
    std::unique_ptr<InternetGET> get(
        InternetGET::Async(server.url("/data"), seen.onSuccess(), seen.onFailure()));
    seen.request = get.get();
    std::unique_ptr<InternetGET> bare(InternetGET::Async(server.url("/bare")));
    EXPECT_TRUE(get->asynchronous());
    EXPECT_TRUE(bare->asynchronous());
    // The flag was only up while Async constructed: a request made directly is synchronous.
    EXPECT_FALSE(globals()->internetGETAsync);
    EXPECT_FALSE(InternetGET(server.url("/")).asynchronous());

    get->run();
    bare->run();
    EXPECT_TRUE(get->running());
    get->run(); // ignored while running
    EXPECT_EQ(seen.runs(), 0) << "callbacks wait for the main loop";

    ASSERT_TRUE(pumpMainUntil([&] { return !get->running() && !bare->running(); }));
    ASSERT_EQ(seen.success.runs, 1);
    EXPECT_EQ(seen.failure.runs, 0);
    EXPECT_TRUE(seen.success.onMainThread);
    EXPECT_EQ(seen.success.contextDepth, before + 1);
    EXPECT_TRUE(seen.success.running) << "the worker waits for its callback";
    EXPECT_EQ(seen.success.content, body);
    EXPECT_EQ(host.contexts().depth(), before);
    EXPECT_EQ(server.requests().size(), 2u);
}

// The request owns what its platform request calls back into; freeing it inside its callback,
// or while its thread waits for a reply, must leave nothing behind that a callback reaches.
TEST_F(InternetGETWithPluginTest, RequestFreedInsideItsCallbackOrInFlight)
{
    const size_t before = host.contexts().depth();
    for (bool asynchronous : {false, true})
    {
        SCOPED_TRACE(asynchronous ? "asynchronous" : "synchronous");
        Recorder seen;
        seen.host = &host;
        seen.deleteRequest = true;
        seen.request =
            asynchronous
                ? InternetGET::Async(server.url("/data"), seen.onSuccess(), seen.onFailure())
                : new InternetGET(server.url("/data"), seen.onSuccess(), seen.onFailure());
        seen.request->run();
        ASSERT_TRUE(pumpMainUntil([&] { return seen.request == nullptr; }));
        EXPECT_EQ(seen.success.runs, 1);
        EXPECT_EQ(seen.success.contextDepth, before + 1);
        EXPECT_EQ(host.contexts().depth(), before) << "the context is popped all the same";
    }

    LoopbackHttpServer silent;
    ASSERT_TRUE(silent.start());
    silent.setSilent(true);
    Recorder seen;
    InternetGET* get = InternetGET::Async(silent.url("/"), seen.onSuccess(), seen.onFailure());
    seen.request = get;
    get->run();
    ASSERT_TRUE(silent.waitForConnections(1, 10.0));
    delete get;
    pumpMainUntil([] { return __q9m33mtCocoaInternetRequest::__runsInProgress() == 0; });
    silent.stop();
    pumpMainUntil([] { return false; }, 0.1);
    EXPECT_EQ(seen.runs(), 0);
}

} // namespace
} // namespace core
} // namespace orv
