// The public HTTP GET: its callbacks run on the main thread inside an application context of
// the plug-in, its error codes are narrowed to the public table, and Async gives a request of
// its own thread only while the plug-in is up.
#include "core/net/InternetGET.h"

#include "core/net/InternetRequestFixture.h"

#include <gtest/gtest.h>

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

using namespace test;
using Recorder = test::Recorder<InternetGET>;

class InternetGETTest : public InternetRequestTest
{
};

class InternetGETWithPluginTest : public InternetRequestWithPluginTest
{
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
